#pragma once
// The CBR report: page 1 (type of compaction and CBR, the CBR solution, the
// water content and dry density tables, the results of testing with the
// swelling table, and the signature block) below the shared page frame and
// header block; page 2 (its own frame, the penetration table, and below it
// the load-penetration graph beside the CBR - dry density graph, or beside
// the results in words while no design CBR was computed). One routine per
// page serves the preview and paper.
//
// The graphs are drawn again from the window's graph data by the window's
// own graph routines through regions of the page, so paper gets them at its
// own resolution; they are scaled down when the page has less room than the
// picture boxes' size.

#include <QRectF>
#include <QString>

#include "cbr/cbr_report_data.h"
#include "platform/surface/surface.h"
#include "report/brand.h"
#include "report/report_body.h"

namespace cbr {

// Top of page 1's body, below the header block, and of page 2's table.
inline constexpr double kPage1BodyTop = 3800;
inline constexpr double kPage2BodyTop = 3000;
// Left and right margins of both pages.
inline constexpr double kReportMargin = 500;

// Page 1's body on a surface whose page frame and header block are drawn.
// `approver` is printed in the signature block ("()" when empty).
void DrawCbrPage1(surface::Surface& s, const CbrReportData& data, const QString& approver);

// Page 2 on a surface that holds the page's geometry: frame, penetration
// table, graphs and results. `brand` gives the frame's names and logos.
void DrawCbrPage2(surface::Surface& s, const CbrReportData& data, const report::BrandData& brand);

// Where page 2 puts its graphs: the outer box of each (the plot box lies
// inside it at the same proportions) and the left edge of the results in
// words. The graphs stand 400 twips below the table; they shrink, both by
// one factor, to end above the page's foot line and to stand side by side
// on a narrow page.
struct Page2Layout {
  double tableBottom = 0;
  double scale = 1;
  QRectF leftGraph;
  QRectF rightGraph;
  double textLeft = 0;
};
Page2Layout LayoutPage2(const surface::Surface& s, int penetrationRows);

// The statement of page 1's results: the design CBR at the percentage of
// the maximum dry density once it was computed in the window, otherwise the
// larger CBR of mould 1 (of the soaked specimen under "Both"). A CBR that is
// missing is left out, never printed as 0.
QString ResultStatement(const CbrReportData& data);

// The CBR report: two portrait pages.
class CbrReportBody : public report::ReportBody {
 public:
  explicit CbrReportBody(std::shared_ptr<const CbrReportData> data);
  void drawPage(int page, surface::Surface& s, const report::PageContext& context) const override;

 private:
  std::shared_ptr<const CbrReportData> data_;
};

}  // namespace cbr
