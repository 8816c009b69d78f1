#pragma once
// The field density report page: its body below the header block, drawn on
// the preview page or on paper by one routine. Six ruled tables show the
// field density window's grids as they stand ("Mass of Sand in Cone" and
// "Density of Sand used Mold" side by side, then "Mass of Wet Soil",
// "Volume from Sand Cone Method", "Water Content of Soil" and "Summary"),
// and the signature block closes the page. The page frame and the header
// block (with its "Position" row) are drawn before it by the report frame.
//
// The body computes nothing and applies no mask: every cell prints as the
// window holds it, centred in its column.

#include <QString>

#include "platform/surface/surface.h"
#include "report/page_target.h"
#include "report/report_body.h"
#include "report/signature.h"
#include "report/snapshot.h"

namespace density {

// What the page is drawn from: a copy of the window's values taken when the
// preview opens. The header carries "Position", the tester and the checker.
struct DensityReportData : report::ReportData {
  report::GridTexts MSHWsand;     // 5 x 7
  report::GridTexts MSHDsand;     // 8 x 7
  report::GridTexts MSHWsoil;     // 4 x 7
  report::GridTexts MSHVolume;    // 7 x 7
  report::GridTexts MSHWater;     // 7 x 7
  report::GridTexts MSHSummary;   // 5 x 7
  // The "Type of Compaction" options: they choose the Summary table's title.
  bool optStd = false;
  bool optMod = false;
};

// Y of the body top, twips from the top of the page: the tables' rows are
// counted from it in line heights.
inline constexpr double kDensityBodyTop = 3800;


// The page's signature block: top at 39 body lines, label lines 1, 3.5 and
// 6 lines below it, 14 points on the preview page and 15 on paper, the
// block size left in force afterwards.
report::SignatureLayout DensitySignatureLayout(report::PageTarget target);

// Draws the body on a surface whose page frame and header block are already
// drawn. `approver` is printed after "Approved by " (empty prints "()").
// Where the preview page and paper differ (the weight of the calibration
// tables' header rows, the first Summary label, the signature size) the
// target chooses. Leaves FontBold off, DrawWidth 1 and the signature
// block's size.
void DrawDensityBody(surface::Surface& s, const DensityReportData& d, const QString& approver,
                     report::PageTarget target);

// The field density report: one portrait page.
class DensityReportBody : public report::ReportBody {
 public:
  explicit DensityReportBody(std::shared_ptr<const DensityReportData> data);
  void drawPage(int page, surface::Surface& s, const report::PageContext& context) const override;

 private:
  std::shared_ptr<const DensityReportData> data_;
};

}  // namespace density
