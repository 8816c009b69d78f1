#pragma once
#include <functional>

#include <memory>

#include "report/report_body.h"

namespace report {

// Opens the one preview window on a report, or brings it to the front when it
// is already open. `onClosed` runs when the preview closes (the test window
// puts its button colours back). A null body shows a blank sheet.
void ShowPreview(std::shared_ptr<const ReportBody> body, std::function<void()> onClosed = {});

// True while the preview window is open.
bool PreviewIsOpen();

}  // namespace report
