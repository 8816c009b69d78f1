#pragma once
// The process-wide signal the program turns off at start.

// A write past the file-size limit of the process (ulimit -f) then fails
// with an error, as a write on a full disk does, instead of the system
// ending the program with SIGXFSZ: a report printed to a PDF file or a
// project file being written reports the failure and the program goes on.
void IgnoreFileSizeSignal();
