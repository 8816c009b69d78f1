#pragma once
// The compaction report page: its body below the header block (the test data
// block, the two determination tables, the two graph pictures and the
// signature block), drawn on the preview surface or on the printer by one
// routine. The page frame (letterhead, titles, database line) and the header
// block are drawn before it by the report frame.

#include "platform/surface/surface.h"
#include "report/page_target.h"
#include "report/snapshot.h"

namespace report {

// Y of the body top, twips from the top of the page: the body's rows are
// counted from it in line heights.
constexpr double kCompactionBodyTop = 3800;

// Draws the compaction body on a surface whose page frame and header block
// are already drawn. `approver` is the name printed after "Approved by "
// (empty prints "()"). Leaves the report face at 13 points, not bold,
// DrawWidth 1.
void DrawCompactionBody(surface::Surface& s, const CompactionSnapshot& snap,
                        const QString& approver, PageTarget target);

// The determination tables alone ("Water Content Determination" and
// "Density Determination"), from body top + 2 lines to body top + 19 lines.
void DrawCompactionTables(surface::Surface& s, const CompactionSnapshot& snap);

}  // namespace report
