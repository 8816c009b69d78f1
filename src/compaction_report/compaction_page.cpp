#include "compaction_report/compaction_page.h"

namespace report {

void DrawCompactionBody(surface::Surface&, const CompactionSnapshot&, const QString&, PageTarget) {}

}  // namespace report
