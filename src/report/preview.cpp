#include "report/preview.h"

namespace report {

// The preview window comes with the report pages; until then nothing opens.
void ShowPreview(const ReportSnapshot&, std::function<void()>) {}
bool PreviewIsOpen() { return false; }

}  // namespace report
