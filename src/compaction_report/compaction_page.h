#pragma once
// The compaction report page: its body below the header block (the
// determination tables, the two graphs, the signature block and the page
// label), drawn on the preview surface or on the printer by one routine.

#include "platform/surface/surface.h"
#include "report/snapshot.h"

namespace report {

// Where a page is drawn. The preview page and the printed sheet differ in a
// few offsets; everything else is the same call sequence.
enum class PageTarget { Preview, Printer };

// Draws the compaction body on a surface whose page frame and header block
// are already drawn. `approver` is the name printed after "Approved by ".
void DrawCompactionBody(surface::Surface& s, const CompactionSnapshot& snap,
                        const QString& approver, PageTarget target);

}  // namespace report
