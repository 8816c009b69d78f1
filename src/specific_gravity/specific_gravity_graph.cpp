#include "specific_gravity/specific_gravity_graph.h"

#include <algorithm>
#include <cmath>

#include "common/colors.h"
#include "platform/surface/rotatedtitle.h"

namespace specific_gravity {

using surface::LineForm;
using surface::Surface;

void DrawCalibrationAxisTitles(const CalibrationBoxes& b) {
  Surface& outer = b.outer;
  const double H1 = b.plot.height();
  outer.setForeColor(vb::Color(kGraphBlue));
  outer.setFontName(QStringLiteral("Times New Roman"));
  outer.setFontSize(10);
  // The vertical title runs upwards from its start; its length is measured
  // in the plot box's own font.
  outer.setCurrent(250, b.plotTop + (H1 + b.plot.textWidth(kMassAxisTitle)) / 2 + 150);
  surface::PrintRotatedTitle(outer, kMassAxisTitle, QStringLiteral("Times New Roman"), 14, 0, 900);
  outer.setCurrent((outer.width() - outer.textWidth(kTemperatureAxisTitle)) / 2 + 250,
                   outer.height() - outer.textHeight(QStringLiteral("W")) - 200);
  outer.print(kTemperatureAxisTitle);
  outer.setFontName(QStringLiteral("MS Sans Serif"));
  outer.setFontSize(8);
  outer.setForeColor(Qt::black);
}

void DrawCalibrationFrame(const CalibrationBoxes& b) {
  b.outer.cls();
  b.plot.cls();
  b.plot.line(0, 0, b.plot.width() - 50, b.plot.height() - 50, LineForm::Box);
  b.outer.setDrawWidth(2);
  b.outer.line(10, 10, b.outer.width() - 80, b.outer.height() - 80, LineForm::Box);
  b.outer.setDrawWidth(1);
  DrawCalibrationAxisTitles(b);
}

void PlotCalibrationCurve(Surface& plot, const CalibrationScale& g, const CalibrationCurve& curve) {
  auto x = [&](int j) { return j * 0.1 + g.xLo; };
  for (int i = 2; i <= g.curveSteps; ++i) {
    const double x0 = x(i - 1), x1 = x(i);
    plot.line(g.X(x0), g.Y(curve.MassAt(x0)), g.X(x1), g.Y(curve.MassAt(x1)));
  }
}

void DrawCalibrationGraph(const CalibrationBoxes& b, const CalibrationGraphData& data) {
  if (!data.plotted) {
    DrawCalibrationFrame(b);
    return;
  }
  const CalibrationScaleResult scaled =
      ComputeCalibrationScale(data.points, data.used, b.plot.width(), b.plot.height());
  DrawCalibrationFrame(b);
  if (!scaled.ok) return;
  const CalibrationScale& g = scaled.scale;
  Surface& outer = b.outer;
  Surface& plot = b.plot;
  const double L1 = b.plotLeft, T1 = b.plotTop, W1 = g.plotWidth, H1 = g.plotHeight;

  // Grid and labels: temperatures under the plot, centred on their lines;
  // masses left of it, left-aligned at one x, centred on their lines.
  plot.setForeColor(vb::Color(kGraphGridColor));
  for (double x : g.verticalLines) plot.line(x, 0, x, H1);
  for (const CalibrationScale::Label& l : g.temperatureLabels) {
    outer.setCurrent(L1 + l.at - outer.textWidth(l.widthText) / 2, T1 + H1 + 100);
    outer.print(l.text);
  }
  for (double y : g.horizontalLines) plot.line(0, y, W1, y);
  const double halfLine = outer.textHeight(QStringLiteral("1")) / 2;
  // The column of mass labels is as wide as "000.00", or as its widest
  // label where the masses have more whole digits (a 1000 mL flask), so
  // that every label ends 100 twips short of the plot.
  double labelWidth = 0;
  for (const CalibrationScale::Label& l : g.massLabels)
    labelWidth = std::max({labelWidth, outer.textWidth(l.widthText), outer.textWidth(l.text)});
  for (const CalibrationScale::Label& l : g.massLabels) {
    outer.setCurrent(L1 - labelWidth - 100, T1 + l.at - halfLine);
    outer.print(l.text);
  }

  // Border.
  plot.setForeColor(Qt::black);
  plot.line(0, 0, W1 - 50, 0);
  plot.line(0, 0, 0, H1 - 50);
  plot.line(W1 - 50, 0, W1 - 50, H1 - 50);
  plot.line(W1 - 50, H1 - 50, 0, H1 - 50);

  // Markers on every row that holds a reading; an empty row (0 g at 0
  // degrees) would lie off the plot.
  for (const CalibrationPoint& p : data.points) {
    if (p.mass == 0 && p.temperature == 0) continue;
    const double X = g.X(p.temperature), Y = g.Y(p.mass);
    if (!std::isfinite(X) || !std::isfinite(Y)) continue;
    plot.setFillStyle(surface::FillStyle::Solid);
    plot.setFillColor(vb::Color(kMarkerFill));
    plot.circle(X, Y, kMarkerRadiusTw, vb::Color(kGraphBlue));
    plot.setFillStyle(surface::FillStyle::Transparent);
    plot.pset(X, Y);
  }

  if (data.curve) {
    plot.setForeColor(vb::Color(kGraphBlue));
    PlotCalibrationCurve(plot, g, *data.curve);
    plot.setForeColor(Qt::black);
  }
}

}  // namespace specific_gravity
