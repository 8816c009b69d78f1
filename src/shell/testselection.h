#pragma once
// The test windows the toolbar's entries open. Each test registers a factory
// for its test code once at start (the program's registry). Choosing an
// entry closes every open test window, makes the entry's window, shows it at
// the workspace's top left corner and opens it for the entry (title, status,
// save button, test code and material, load). An entry whose test has no
// window does nothing.

#include <QString>
#include <functional>

class TestWindow;

namespace shell {

using WindowFactory = std::function<TestWindow*()>;

// Sets (or, with an empty factory, removes) the window of a test code.
void RegisterTestWindow(const QString& testCode, WindowFactory factory);
bool HasTestWindow(const QString& testCode);

// What a toolbar entry does. Returns the window opened, or nullptr for an
// unknown key or a test without a window (nothing is closed then).
TestWindow* SelectTestEntry(const QString& entryKey);

}  // namespace shell
