// Page 2 of the CBR report: the frame of a later page, the penetration
// table copied from the window's penetration grid, and below it the
// load-penetration graph with either the CBR - dry density graph (once the
// design CBR was computed) or the results of the moulds in words.

#include <algorithm>
#include <cmath>

#include "cbr/cbr_graph.h"
#include "cbr_report/cbr_pages.h"
#include "cbr_report/cell_text.h"
#include "common/colors.h"
#include "platform/surface/regionsurface.h"
#include "report/grid_texts.h"
#include "report/page_frame.h"

namespace cbr {
namespace {

using report::GridTexts;
using surface::LineEnd;
using surface::LineForm;
using surface::Surface;

// The graphs stand this far below the table; the results' first line a
// little lower.
constexpr double kGraphGap = 400;
constexpr double kTextGap = 500;
// The graphs keep clear of the foot line (status text and page label).
constexpr double kFootLine = 700;
constexpr double kFootClearance = 100;
// Between the two graphs on a narrow page, and between the left graph and
// the results in words.
constexpr double kGraphSpacing = 50;
constexpr double kTextSpacing = 400;


double Lh(const Surface& s) { return s.textHeight(QStringLiteral("n")); }

// The ten columns of the table: column k spans [left + k w, left + (k + 1) w].
struct Columns {
  double left = kReportMargin;
  double w = 0;
  double x(int k) const { return left + k * w; }
};

void Centred(Surface& s, double a, double b, const QString& text, LineEnd end = LineEnd::Stay) {
  PrintInCell(s, a, b, text, end);
}

// The penetration table: a four-line heading over one row per grid row.
void PenetrationTable(Surface& s, const CbrReportData& d, double bottom) {
  const double top = kPage2BodyTop;
  const double right = s.scaleWidth() - kReportMargin;
  Columns c;
  c.w = (right - c.left) / 10;
  double lh = Lh(s);
  const int rows = std::max(1, int(d.MSHPenetrate1.size()));

  s.setDrawWidth(2);
  s.line(c.left, top, right, bottom, LineForm::Box);
  s.line(c.left, top + 4 * lh, right, top + 4 * lh);
  for (int k : {1, 4, 7}) s.line(c.x(k), top, c.x(k), bottom);
  s.setDrawWidth(1);
  for (int k = 1; k <= 9; ++k) s.line(c.x(k), top + lh, c.x(k), bottom);
  s.line(c.left, top + lh, right, top + lh);
  for (int r = 1; r < rows; ++r) s.line(c.left, top + (r + 4) * lh, right, top + (r + 4) * lh);

  s.setFontBold(true);
  s.setCurrentY(top);
  Centred(s, c.x(0), c.x(1), QStringLiteral("Mold No."));
  if (d.soaking == Soaking::Both) {
    Centred(s, c.x(1), c.x(4), kUnsoakedCaption);
    Centred(s, c.x(4), c.x(7), kSoakedCaption, LineEnd::NewLine);
  } else {
    for (int m = 0; m < kMoulds; ++m)
      Centred(s, c.x(1 + 3 * m), c.x(4 + 3 * m), d.mouldNumbers.value(m),
              m == 2 ? LineEnd::NewLine : LineEnd::Stay);
  }
  const QString heads[3][4] = {
      {QStringLiteral("Penetration"), QStringLiteral("Load Dial"), QStringLiteral("Load"), QStringLiteral("Stress")},
      {QString(), QStringLiteral("Reading"), QStringLiteral("P"), QStringLiteral("P/A")},
      {QStringLiteral("(in)"), QStringLiteral("(div)"), QStringLiteral("(lb)"), QStringLiteral("(lb/in^2)")}};
  lh = Lh(s);
  for (int line = 0; line < 3; ++line) {
    s.setCurrentY(top + (line + 1) * lh);
    if (!heads[line][0].isEmpty()) Centred(s, c.x(0), c.x(1), heads[line][0]);
    for (int k : {1, 4, 7})
      for (int j = 0; j < 3; ++j) Centred(s, c.x(k + j), c.x(k + j + 1), heads[line][j + 1]);
  }
  s.setFontBold(false);
  lh = Lh(s);
  for (int r = 0; r < int(d.MSHPenetrate1.size()); ++r) {
    s.setCurrentY(top + (r + 4) * lh);
    for (int col = 0; col < PenetrationGrid::kCols; ++col)
      Centred(s, c.x(col), c.x(col + 1), report::CellText(d.MSHPenetrate1, r, col));
  }
}

// A graph drawn again at its place on the page by the window's routine: the
// outer box, with the plot box over it at its offset, both scaled alike.
template <class Draw>
void GraphAt(Surface& s, const QRectF& outerRect, double scale, Draw draw) {
  const QRectF plotRect(outerRect.left() + kPlotLeftTw * scale, outerRect.top() + kPlotTopTw * scale,
                        kPlotWidthTw * scale, kPlotHeightTw * scale);
  surface::RegionSurface outer(s, outerRect, QSizeF(kGraphWidthTw, kGraphHeightTw), vb::Color(kGraphBack));
  surface::RegionSurface plot(s, plotRect, QSizeF(kPlotWidthTw, kPlotHeightTw),
                              vb::Color(vb::kWindowBackground));
  outer.exclude(plotRect);
  const GraphBoxes boxes{outer, plot};
  outer.cls();
  plot.cls();
  draw(boxes);
}

// The results of the moulds in words, beside the load-penetration graph.
void ResultLines(Surface& s, const CbrReportData& d, const Page2Layout& layout) {
  s.setFontSize(15);
  s.setFontBold(false);
  const double D = s.textHeight(QStringLiteral("D"));
  auto line = [&](const QString& text, bool bold = false) {
    s.setFontBold(bold);
    s.setCurrentX(layout.textLeft);
    s.print(text);
    s.setFontBold(false);
  };
  auto block = [&](int col) {
    line(QStringLiteral("Dry Density is ") + report::CellText(d.mshLPC, ResultsGrid::kDryDensity, col) +
         QStringLiteral("g/cm^3"));
    line(QStringLiteral("CBR Value at 0.1 in. Penetration is ") + report::CellText(d.mshLPC, ResultsGrid::kCbr01, col) +
         QStringLiteral("%"));
    line(QStringLiteral("CBR Value at 0.2 in. Penetration is ") + report::CellText(d.mshLPC, ResultsGrid::kCbr02, col) +
         QStringLiteral("%"));
  };
  if (d.soaking == Soaking::Both) {
    s.setCurrentY(layout.tableBottom + kTextGap + 2 * D);
    line(QStringLiteral("Unsoaked CBR"), true);
    block(1);
    line(QStringLiteral("Soaked CBR"), true);
    block(2);
  } else {
    s.setCurrentY(layout.tableBottom + kTextGap + 4 * D);
    block(1);
  }
  s.setFontSize(13);
}

}  // namespace

Page2Layout LayoutPage2(const Surface& s, int penetrationRows) {
  Page2Layout l;
  l.tableBottom = kPage2BodyTop + Lh(s) * (std::max(penetrationRows, 1) + 4);
  const double top = l.tableBottom + kGraphGap;
  const double room = s.scaleHeight() - kFootLine - kFootClearance - top;
  const double across = (s.scaleWidth() - 2 * kReportMargin - kGraphSpacing) / (2 * kGraphWidthTw);
  l.scale = std::clamp(std::min(room / kGraphHeightTw, across), 0.05, 1.0);
  const double w = kGraphWidthTw * l.scale, h = kGraphHeightTw * l.scale;
  l.leftGraph = QRectF(kReportMargin, top, w, h);
  l.rightGraph = QRectF(s.scaleWidth() - kReportMargin - w, top, w, h);
  l.textLeft = kReportMargin + w + kTextSpacing;
  return l;
}

void DrawCbrPage2(Surface& s, const CbrReportData& d, const report::BrandData& brand) {
  // The frame of a later page, with the paper's numbers on both surfaces.
  report::DrawPageFrame(s, report::FrameInput{d.testCode, d.header, brand},
                        report::PageTarget::Printer, 2);
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontItalic(false);
  s.setFontBold(false);
  s.setFontSize(13);
  s.setDrawWidth(2);
  s.setFontTransparent(true);
  s.setForeColor(Qt::black);

  const Page2Layout layout = LayoutPage2(s, int(d.MSHPenetrate1.size()));
  PenetrationTable(s, d, layout.tableBottom);

  GraphAt(s, layout.leftGraph, layout.scale, [&](const GraphBoxes& boxes) {
    if (d.penetrationGraph) DrawPenetrationGraph(boxes, *d.penetrationGraph);
  });
  if (d.designComputed) {
    GraphAt(s, layout.rightGraph, layout.scale, [&](const GraphBoxes& boxes) {
      if (d.densityGraph) DrawDensityGraph(boxes, *d.densityGraph);
    });
  } else {
    ResultLines(s, d, layout);
  }
  s.setFontSize(13);
  s.setFontBold(false);
}

}  // namespace cbr
