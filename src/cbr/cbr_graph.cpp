#include "cbr/cbr_graph.h"

#include <algorithm>
#include <cmath>

#include <QLineF>
#include <QRectF>

#include "common/colors.h"
#include "common/numbers.h"
#include "platform/surface/rotatedtitle.h"

namespace cbr {
namespace {

using surface::FillStyle;
using surface::LineForm;
using surface::Surface;

// Far outside any box: what lies beyond is cut off anyway, and the painter
// is never handed a coordinate it cannot hold.
constexpr double kFarTw = 1e6;
double Bound(double tw) { return std::clamp(tw, -kFarTw, kFarTw); }

void Line(Surface& s, double x1, double y1, double x2, double y2) {
  s.line(Bound(x1), Bound(y1), Bound(x2), Bound(y2));
}

void AxisTitles(const GraphBoxes& b, const QString& vertical, const QString& horizontal) {
  Surface& outer = b.outer;
  const double W = b.plot.width(), H = b.plot.height();
  outer.setForeColor(vb::Color(kAxisTitleColor));
  outer.setFontName(QStringLiteral("Times New Roman"));
  outer.setFontSize(10);
  // The rotated title runs upwards from its start, centred on the plot's
  // height as its length in the plot box's own font gives it.
  outer.setCurrent(200, b.plotTop + H - (H - b.plot.textWidth(vertical)) / 2 + 100);
  surface::PrintRotatedTitle(outer, vertical, QStringLiteral("Times New Roman"), 14, 0, 900);
  outer.setCurrent(b.plotLeft + (W - outer.textWidth(horizontal)) / 2, b.plotTop + H + 350);
  outer.print(horizontal);
  outer.setFontName(QStringLiteral("MS Sans Serif"));
  outer.setFontSize(8);
  outer.setForeColor(Qt::black);
}

// The outer box's frame, two pixels wide.
void OuterFrame(Surface& outer) {
  outer.setDrawWidth(2);
  outer.line(10, 10, outer.width() - 80, outer.height() - 80, LineForm::Box);
  outer.setDrawWidth(1);
}

// A stress number beside the plot: printed as a number, shifted right by
// the width of the digits it lacks to three.
void StressNumber(Surface& outer, double left, double y, int value) {
  const int digits = int(QString::number(std::abs(value)).size());
  double x = left - 450;
  if (digits == 1) x += outer.textWidth(QStringLiteral("00"));
  else if (digits == 2) x += outer.textWidth(QStringLiteral("0"));
  outer.setCurrent(x, y);
  outer.printValue(value);
}

void CentredLabel(Surface& outer, double x, double y, const QString& label) {
  outer.setCurrent(x - outer.textWidth(label) / 2, y);
  outer.print(label);
}

// The stress numbers and penetration labels around the plot.
void PenetrationNumbers(const GraphBoxes& b, const PenetrationScale& sc) {
  Surface& outer = b.outer;
  const double L = b.plotLeft, T = b.plotTop, H = sc.plotHeight;
  const double half = outer.textHeight(QStringLiteral("1")) / 2;
  for (int i = 0; i < sc.n; ++i) StressNumber(outer, L, T + H - i * sc.dy - half, i * sc.s);
  StressNumber(outer, L, T - half, sc.n * sc.s);
  // The end label stands at the right edge, 0.1 in beyond the last reading.
  // A grid line's label is left out where it would reach into the end label
  // or stand beyond it (the last line lies past the edge when nx is not
  // whole), and where it would repeat the end label's text.
  const QString endLabel = num::FormatMask(sc.nx * 0.1, u"#0.0");
  const double endLeft = L + sc.nx * sc.dx - outer.textWidth(endLabel) / 2;
  const int lines = int(num::CIntRound(sc.nx));
  for (int i = 1; i <= lines; ++i) {
    const QString label = num::FormatMask(i * 0.1, u"#0.0");
    if (label == endLabel || L + i * sc.dx + outer.textWidth(label) / 2 > endLeft) continue;
    CentredLabel(outer, L + i * sc.dx, T + H + 50, label);
  }
  CentredLabel(outer, L + sc.nx * sc.dx, T + H + 50, endLabel);
}

// The part of a line inside a rectangle, edges included; false when the
// line misses it.
bool ClipToRect(QLineF& l, const QRectF& r) {
  const double dx = l.dx(), dy = l.dy();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
  double t0 = 0, t1 = 1;
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;  // parallel to that edge and outside it
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  l = QLineF(l.x1() + t0 * dx, l.y1() + t0 * dy, l.x1() + t1 * dx, l.y1() + t1 * dy);
  return true;
}

// The grey stress and penetration grid and the plot's black frame over it.
void PenetrationGrid(Surface& plot, const PenetrationScale& sc) {
  const double W = sc.plotWidth, H = sc.plotHeight;
  plot.setForeColor(vb::Color(kGridColor));
  for (int i = 0; i < sc.n; ++i) plot.line(0, H - i * sc.dy, W, H - i * sc.dy);
  const int lines = int(num::CIntRound(sc.nx));
  for (int i = 1; i <= lines; ++i) plot.line(i * sc.dx, 0, i * sc.dx, H);
  plot.setForeColor(Qt::black);
  plot.line(0, 0, W - 50, 0);
  plot.line(0, 0, 0, H - 50);
  plot.line(W - 50, 0, W - 50, H - 50);
  plot.line(W - 50, H - 50, 0, H - 50);
}

void Marker(Surface& plot, int mould, double x, double y) {
  x = Bound(x);
  y = Bound(y);
  plot.setForeColor(Qt::black);
  plot.setFillColor(Qt::black);
  switch (mould) {
    case 1:
      plot.setFillStyle(FillStyle::Transparent);
      plot.circle(x, y, kMarkerRadiusTw);
      break;
    case 2:
      plot.setFillStyle(FillStyle::Solid);
      plot.circle(x, y, kMarkerRadiusTw);
      break;
    default:
      plot.setFillStyle(FillStyle::Transparent);
      plot.line(x - kSquareHalfTw, y - kSquareHalfTw, x + kSquareHalfTw, y + kSquareHalfTw,
                LineForm::Box);
      break;
  }
  plot.setFillStyle(FillStyle::Transparent);
}

// The guide lines from both axes to the curve at a reading point, and the
// stress printed above the horizontal one at the plot's left edge.
void Guide(Surface& plot, const PenetrationScale& sc, double x, double y) {
  const double px = sc.X(x), py = sc.Y(y);
  Line(plot, px, sc.plotHeight, px, py);
  Line(plot, 0, py, px, py);
  plot.setCurrent(0, Bound(py - plot.textHeight(QStringLiteral("n"))));
  plot.print(QStringLiteral(" ") + num::FormatMask(y, u"#0.00"));
}

}  // namespace

void DrawPenetrationAxisTitles(const GraphBoxes& b) {
  AxisTitles(b, kStressAxisTitle, kPenetrationAxisTitle);
}

void DrawPenetrationGraph(const GraphBoxes& b, const PenetrationGraph& g) {
  const PenetrationScale& sc = g.scale;
  // The outer box first, then the plot box over it, as the plot box lies
  // over the outer one on the window and on the page.
  b.outer.cls();
  DrawPenetrationAxisTitles(b);
  OuterFrame(b.outer);
  PenetrationNumbers(b, sc);

  Surface& plot = b.plot;
  plot.cls();
  plot.setForeColor(Qt::black);
  plot.line(0, 0, plot.width() - 50, plot.height() - 50, LineForm::Box);
  PenetrationGrid(plot, sc);
  for (const PenetrationReading& r : g.readings)
    for (int m : g.markerMoulds) Marker(plot, m, sc.X(r.penetration), sc.Y(r.stress[m - 1]));
  for (const MouldCurve& c : g.curves) {
    plot.setForeColor(vb::Color(kMouldColor[c.mould - 1]));
    for (const QLineF& s : c.segments) Line(plot, sc.X(s.x1()), sc.Y(s.y1()), sc.X(s.x2()), sc.Y(s.y2()));
    if (c.tangentDrawn) {
      // Within the plot's black frame, which stands 50 twips inside the
      // box's right and bottom edges.
      plot.setForeColor(Qt::black);
      QLineF t(sc.X(c.tangent.x1()), sc.Y(c.tangent.y1()), sc.X(c.tangent.x2()), sc.Y(c.tangent.y2()));
      if (ClipToRect(t, QRectF(0, 0, sc.plotWidth - 50, sc.plotHeight - 50)))
        Line(plot, t.x1(), t.y1(), t.x2(), t.y2());
    }
    if (g.guides) {
      plot.setForeColor(vb::Color(kGuideColor));
      Guide(plot, sc, c.xa, c.ya);
      Guide(plot, sc, c.xb, c.yb);
    }
  }
  plot.setForeColor(Qt::black);
  plot.setFillStyle(FillStyle::Transparent);
}

void DrawDensityAxisTitles(const GraphBoxes& b) { AxisTitles(b, kCbrAxisTitle, kDensityAxisTitle); }

void DrawDensityGraph(const GraphBoxes& b, const DensityGraph& g) {
  Surface& outer = b.outer;
  Surface& plot = b.plot;
  const DensityScale& sc = g.scale;
  const double L = b.plotLeft, T = b.plotTop, W = sc.plotWidth, H = sc.plotHeight;
  const int lines = int(num::CIntRound(sc.nX));

  // The outer box: titles, frame, the CBR labels right-aligned 80 twips left
  // of the plot, the density labels under it (every 0.1 g/cm^3 up to ten
  // divisions, the even ones beyond).
  outer.cls();
  DrawDensityAxisTitles(b);
  OuterFrame(outer);
  const double half = outer.textHeight(QStringLiteral("1")) / 2;
  auto cbrLabel = [&](double y, double value) {
    const QString label = num::FormatMask(value, u"#0.0");
    outer.setCurrent(L - 80 - outer.textWidth(label), y);
    outer.print(label);
  };
  for (int i = 0; i < sc.nY; ++i) cbrLabel(T + H - i * sc.dy - half, i * sc.sY);
  cbrLabel(T - half, sc.nY * sc.sY);
  for (int i = 1; i <= lines; ++i)
    if (sc.nX <= 10 || i % 2 == 0)
      CentredLabel(outer, L + i * sc.dx, T + H + 80, num::FormatMask(sc.xMin + i * 0.1, u"#0.0"));
  if (lines % 2 == 1)
    CentredLabel(outer, L + sc.nX * sc.dx, T + H + 80, num::FormatMask(sc.xMin + sc.nX * 0.1, u"#0.0"));
  CentredLabel(outer, L, T + H + 80, num::FormatMask(sc.xMin, u"#0.0"));

  // The plot box: frame, grey grid (none on the top edge), the moulds, the curve.
  plot.cls();
  plot.setForeColor(Qt::black);
  plot.line(0, 0, W - 50, H - 50, LineForm::Box);
  plot.setForeColor(vb::Color(kGridColor));
  for (int i = 0; i < sc.nY; ++i) plot.line(0, H - i * sc.dy, W, H - i * sc.dy);
  for (int i = 1; i <= lines; ++i) plot.line(i * sc.dx, 0, i * sc.dx, H);
  // The moulds: hollow at 0.1 in, filled black at 0.2 in.
  plot.setForeColor(Qt::black);
  plot.setFillColor(Qt::black);
  plot.setFillStyle(g.penetration == Penetration::At01 ? FillStyle::Transparent : FillStyle::Solid);
  for (int m = 0; m < 3; ++m)
    plot.circle(Bound(sc.X(g.density[m])), Bound(sc.Y(g.cbr[m])), kMarkerRadiusTw);
  plot.setFillStyle(FillStyle::Transparent);
  plot.setForeColor(vb::Color(g.penetration == Penetration::At01 ? kCbr01Color : kCbr02Color));
  for (const QLineF& s : g.segments) Line(plot, sc.X(s.x1()), sc.Y(s.y1()), sc.X(s.x2()), sc.Y(s.y2()));

  if (g.design) {
    plot.setForeColor(vb::Color(kGuideColor));
    const double x = sc.X(g.designDensity), y = sc.Y(g.designCbr);
    Line(plot, x, H, x, y);
    Line(plot, 0, y, x, y);
    plot.setCurrent(100, Bound(y - plot.textHeight(QStringLiteral("D"))));
    plot.print(g.designText);
  }
  plot.setForeColor(Qt::black);
}

}  // namespace cbr
