/*
 * Forwards preview requests to the preview window code and reports whether that window is
 * currently open.
 */
#include "report/preview.h"

#include "report/preview_window.h"

namespace report {

void ShowPreview(std::shared_ptr<const ReportBody> body, std::function<void()> onClosed,
                 ReportSource source) {
  OpenPreviewWindow(std::move(body), std::move(onClosed), std::move(source));
}

bool PreviewIsOpen() { return PreviewWindow() != nullptr; }

}  // namespace report
