#pragma once
// The program's registry of tests: for each test code, the window the test
// toolbar opens and the body its report is drawn with. Adding a test adds
// one line here.

// Registers every test's window and report body. Runs once at start.
void RegisterTests();
