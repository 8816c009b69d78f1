#include "report/preview.h"

#include "report/preview_window.h"

namespace report {

void ShowPreview(const ReportSnapshot& snapshot, std::function<void()> onClosed) {
  OpenPreviewWindow(snapshot, std::move(onClosed));
}

bool PreviewIsOpen() { return PreviewWindow() != nullptr; }

}  // namespace report
