#pragma once
#include <functional>

#include "report/snapshot.h"

namespace report {

// Opens the one preview window on the report of snapshot.testCode, or brings
// it to the front when it is already open. `onClosed` runs when the preview
// closes (the test window puts its button colours back).
void ShowPreview(const ReportSnapshot& snapshot, std::function<void()> onClosed = {});

// True while the preview window is open.
bool PreviewIsOpen();

}  // namespace report
