#pragma once
// The Atterberg limits report page below the header block: the liquid limit
// and plastic limit tables, the boxed summary of the four results, the flow
// curve graph and the signature block, drawn on the preview page or on the
// printer by one routine. The page frame and the header block are drawn
// before it by the report frame.
//
// The flow curve is drawn on the page by the graph routines of the window's
// picture boxes, each box in a region of the page at its place and size, so
// it is as sharp as the rest of the page on paper.

#include <QRectF>
#include <QString>
#include <memory>

#include "atterberg/atterberg_calc.h"
#include "atterberg/atterberg_results.h"
#include "platform/surface/surface.h"
#include "report/page_target.h"
#include "report/report_body.h"
#include "report/snapshot.h"

namespace atterberg {

// What the body is drawn from: a copy of the window's values taken when the
// preview opens. The header (tester and checker for the signature block)
// comes with the common part.
struct AtterbergReportData : report::ReportData {
  report::GridTexts MSHLL;        // 8 x 6, as the window shows it
  report::GridTexts MSHPL;        // 9 x 6
  AtterbergResults results;       // txtLL, txtPL, txtPI, txtFI
  FlowGraphData graph;            // the flow curve graph as last plotted
};


// Where the body's parts stand on a page (twips of the page's scale).
struct AtterbergBodyLayout {
  double left = 500;     // L
  double right = 0;      // R = ScaleWidth - 500
  double top = 0;        // T: 4000 on the preview, 3800 on paper
  double line = 0;       // h: height of "n" at 13 points
  double column = 0;     // c: width of one trial column, (R - L - 3000) / 5
  double summaryTop = 0; // S = T + 19.3 h
  double summaryLeft = 0;// X = L + 3000 + 3 c
  QRectF outerBox;       // picgraph1 at (L, T + 20.25 h), 6975 x 4455
  QRectF plotBox;        // picGraph 60 twips left of its place inside it
  double signatureBase = 0;  // B: 37 h on the preview, 36 h on paper, in lines
  // Points of the signature lines: 15, or less where the installed face
  // runs so wide that the block, right-aligned at R, would reach the graph.
  double signatureSize = 15;
};

// The layout on a surface holding the page's geometry. Sets the surface's
// font to 13 points, not bold, to measure h.
AtterbergBodyLayout LayoutAtterbergBody(surface::Surface& s, report::PageTarget target);

// Draws the body on a surface whose page frame and header block are drawn.
// `approver` is printed in parentheses under "Approved by " (empty prints
// "()"). Leaves the report face at 13 points, not bold, DrawWidth 1.
void DrawAtterbergBody(surface::Surface& s, const AtterbergReportData& d, const QString& approver,
                       report::PageTarget target);

// The Atterberg limits report: one portrait page.
class AtterbergReportBody : public report::ReportBody {
 public:
  explicit AtterbergReportBody(std::shared_ptr<const AtterbergReportData> data);
  void drawPage(int page, surface::Surface& s, const report::PageContext& context) const override;

 private:
  std::shared_ptr<const AtterbergReportData> data_;
};

}  // namespace atterberg
