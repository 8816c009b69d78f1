#pragma once
#include <functional>

#include <memory>

#include "report/report_body.h"

namespace report {

// Opens the one preview window on a report, or brings it to the front when it
// is already open. `onClosed` runs when the preview closes (the test window
// puts its button colours back). A null body shows a blank sheet. With a
// source, the page switch and the print run draw from a fresh copy of the
// window's values while the window is open, and from the last copy after.
void ShowPreview(std::shared_ptr<const ReportBody> body, std::function<void()> onClosed = {},
                 ReportSource source = {});

// True while the preview window is open.
bool PreviewIsOpen();

}  // namespace report
