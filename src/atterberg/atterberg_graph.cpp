#include "atterberg/atterberg_graph.h"

#include <algorithm>
#include <cmath>

#include "common/colors.h"
#include "common/numbers.h"
#include "platform/surface/rotatedtitle.h"

namespace atterberg {

using surface::LineForm;
using surface::Surface;

namespace {

// Blow counts of the vertical grid lines, 90 down to 20.
constexpr int kGridBlows[] = {90, 80, 70, 60, 50, 40, 30, 20};
constexpr double kLeftBlows = 10, kRightBlows = 100;

}  // namespace

FlowScale FlowScaleFor(double largestWater) {
  const double w = std::max(0.0, largestWater);
  FlowScale s;
  if (!(w < 10.0 * kMaxWaterLines)) {
    s.lines = kMaxWaterLines;
  } else {
    // m = R(w + 10) \ 10 + 1: the top stands at least 10.5 % above w.
    s.lines = std::min(int(num::CIntRound(w + 10) / 10 + 1), kMaxWaterLines);
  }
  s.top = 10.0 * s.lines;
  return s;
}

double BlowsX(double blows, double plotWidth) { return std::log10(blows / 10) * plotWidth; }

double WaterY(double water, double plotHeight, const FlowScale& scale) {
  return plotHeight - water * plotHeight / scale.top;
}

QString LiquidLimitLabel(double liquidLimit) {
  return QStringLiteral("LL = ") + num::FormatMask(liquidLimit, kMaskTwo) + QStringLiteral(" %");
}

void DrawFlowAxisTitles(Surface& outer, const PlotPlace& plot) {
  const double L = plot.left, T = plot.top, W = plot.width, H = plot.height;
  outer.setForeColor(vb::Color(kFlowTitleColor));
  outer.setFontName(QStringLiteral("Times New Roman"));
  outer.setFontSize(10);

  // The upright title runs upwards from its start, centred on the plot's
  // height by its length in the plot box's font.
  const surface::FontSpec own = outer.font();
  outer.setFont(plot.font);
  const double length = outer.textWidth(kWaterAxisTitle);
  outer.setFont(own);
  outer.setCurrent(400, T + H - (H - length) / 2);
  surface::PrintRotatedTitle(outer, kWaterAxisTitle, QStringLiteral("Times New Roman"), 14, 0, 900);

  outer.setCurrent(L + W / 2 - outer.textWidth(kBlowsAxisTitle) / 2, outer.height() - 500);
  outer.print(kBlowsAxisTitle);

  outer.setFontName(QStringLiteral("MS Sans Serif"));
  outer.setFontSize(8);
  outer.setForeColor(Qt::black);
}

void DrawFlowOuterBox(Surface& outer, const FlowGraphData& data, const PlotPlace& plot) {
  outer.cls();
  outer.setDrawStyle(surface::DrawStyle::Solid);
  outer.setFillStyle(surface::FillStyle::Transparent);
  outer.setDrawWidth(2);
  outer.line(10, 10, outer.width() - 80, outer.height() - 80, LineForm::Box, Qt::black);
  outer.setDrawWidth(1);
  DrawFlowAxisTitles(outer, plot);
  if (!data.plotted) return;

  // Scale labels, in black: blows under the plot, water contents beside it.
  const double L = plot.left, T = plot.top, W = plot.width, H = plot.height;
  const FlowScale scale = FlowScaleFor(data.largestWater);
  const double tw100 = outer.textWidth(QStringLiteral("100"));
  auto label = [&](double value, double x, double y) {
    outer.setCurrent(x, y);
    outer.printValue(value);
  };
  for (int blows : kGridBlows) label(blows, L + BlowsX(blows, W) - tw100 / 2, T + H + 100);
  label(kLeftBlows, L - tw100 / 2, T + H + 100);
  label(kRightBlows, L + W - tw100 / 2, T + H + 100);
  for (int k = 1; k <= scale.lines; ++k)
    label(10.0 * k, L - 400, T + H - H * k / scale.lines - tw100 / 4);
  label(0, L - 350, T + H - tw100 / 2);
}

void DrawFlowPlotBox(Surface& plot, const FlowGraphData& data) {
  const double W = plot.width(), H = plot.height();
  plot.cls();
  plot.setDrawStyle(surface::DrawStyle::Solid);
  plot.setFillStyle(surface::FillStyle::Transparent);
  plot.setDrawWidth(1);
  plot.setForeColor(Qt::black);
  plot.line(0, 0, W - 50, H - 50, LineForm::Box);
  if (!data.plotted) return;

  const FlowScale scale = FlowScaleFor(data.largestWater);
  auto X = [&](double blows) { return BlowsX(blows, W); };
  auto Y = [&](double water) { return WaterY(water, H, scale); };

  // Grid: a line at 90 .. 20 blows, and one 10 % of water content apart
  // from top - 10 down to 0.
  const QColor grey = vb::Color(kFlowGridColor);
  for (int blows : kGridBlows) plot.line(X(blows), 0, X(blows), H, LineForm::Segment, grey);
  for (int k = 1; k <= scale.lines; ++k)
    plot.line(0, H * k / scale.lines, W, H * k / scale.lines, LineForm::Segment, grey);

  // The trials; one beyond 10 or 100 blows lies outside and is clipped.
  for (const FlowPoint& p : data.points) plot.circle(X(p.blows), Y(p.water), kTrialRadiusTw, Qt::black);

  // Border over the grid.
  plot.line(0, 0, W - 50, 0, LineForm::Segment, Qt::black);
  plot.line(0, 0, 0, H - 50, LineForm::Segment, Qt::black);
  plot.line(W - 50, 0, W - 50, H - 50, LineForm::Segment, Qt::black);
  plot.line(W - 50, H - 50, 0, H - 50, LineForm::Segment, Qt::black);

  // The flow curve w = a + b log10 N from 10 blows (log 1) to 100 (log 2).
  const double a = data.curve.a, b = data.curve.b;
  plot.line(0, Y(a + b), W, Y(a + 2 * b), LineForm::Segment, vb::Color(kFlowTitleColor));

  // The reading at 25 blows: up from the foot to the curve, across to the axis.
  const double x25 = X(kLiquidLimitBlows), y25 = Y(data.liquidLimit);
  const QColor red = vb::Color(kFlowMarkColor);
  plot.line(x25, H, x25, y25, LineForm::Segment, red);
  plot.line(x25, y25, 0, y25, LineForm::Segment, red);

  plot.setFontBold(true);
  plot.setForeColor(vb::Color(kFlowLabelColor));
  plot.setCurrent(x25, H - plot.textHeight(QStringLiteral("25")) - 50);
  plot.print(QStringLiteral(" N = 25"));
  plot.setCurrent(50, y25 - plot.textHeight(QStringLiteral("LL")));
  plot.print(LiquidLimitLabel(data.liquidLimit));
  plot.setFontBold(false);
  plot.setForeColor(Qt::black);
}

void DrawFlowGraph(Surface& outer, Surface& plot, const FlowGraphData& data, QPointF plotPos) {
  PlotPlace place;
  place.left = plotPos.x();
  place.top = plotPos.y();
  place.width = plot.width();
  place.height = plot.height();
  place.font = plot.font();
  DrawFlowOuterBox(outer, data, place);
  DrawFlowPlotBox(plot, data);
}

}  // namespace atterberg
