#pragma once
// The compaction report page: its body below the header block (the test data
// block, the two determination tables, the two graphs and the signature
// block), drawn on the preview surface or on the printer by one routine. The
// page frame (letterhead, titles, database line) and the header block are
// drawn before it by the report frame.
//
// The graphs: the preview page pastes the window's two graph boxes as they
// are shown; paper draws them again with the window's own graph routine at
// the printer's resolution, in the same place and size.

#include "compaction/compaction_report_data.h"
#include "platform/surface/surface.h"
#include "report/page_target.h"
#include "report/report_body.h"

namespace compaction {

// Y of the body top, twips from the top of the page: the body's rows are
// counted from it in line heights.
constexpr double kCompactionBodyTop = 3800;

// Draws the compaction body on a surface whose page frame and header block
// are already drawn. `approver` is the name printed after "Approved by "
// (empty prints "()"). Leaves the report face at 13 points, not bold,
// DrawWidth 1.
void DrawCompactionBody(surface::Surface& s, const CompactionReportData& data,
                        const QString& approver, report::PageTarget target);

// The determination tables alone ("Water Content Determination" and
// "Density Determination"), from body top + 2 lines to body top + 19 lines.
void DrawCompactionTables(surface::Surface& s, const CompactionReportData& data);

// The compaction report: one portrait page.
class CompactionReportBody : public report::ReportBody {
 public:
  explicit CompactionReportBody(std::shared_ptr<const CompactionReportData> data);
  void drawPage(int page, surface::Surface& s, const report::PageContext& context) const override;

 private:
  std::shared_ptr<const CompactionReportData> data_;
};

}  // namespace compaction
