#include "report/preview.h"

#include "report/preview_window.h"

namespace report {

void ShowPreview(std::shared_ptr<const ReportBody> body, std::function<void()> onClosed) {
  OpenPreviewWindow(std::move(body), std::move(onClosed));
}

bool PreviewIsOpen() { return PreviewWindow() != nullptr; }

}  // namespace report
