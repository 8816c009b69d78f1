/*
 * Draws the compaction graph on the outer and plot surfaces in stages: the frame and titles, the
 * scale's grid and labels, the curve segments, point markers, optimum guide lines and the air-void
 * line. Every stage after the frame maps water content and density to plot twips through the
 * GraphScale's X and Y. DrawCompactionGraph calls them in that order, and later stages rely on
 * colours that earlier ones left: the point markers, for example, take the blue that DrawCurve
 * set.
 */
#include "compaction/compaction_graph.h"

#include "common/colors.h"
#include "platform/surface/rotatedtitle.h"

namespace compaction {

using surface::LineForm;
using surface::Surface;

void DrawCompactionAxisTitles(const GraphBoxes& b) {
  Surface& outer = b.outer;
  const double H = b.plot.height();
  // The titles are printed in blue Times New Roman 10 on the outer box.
  outer.setForeColor(vb::Color(kGraphTitleColor));
  outer.setFontName(QStringLiteral("Times New Roman"));
  outer.setFontSize(10);
  // The vertical title runs upwards from its start, its middle level with the
  // middle of the plot; its length is measured in the plot box's font.
  outer.setCurrent(500, b.plotTop + H - (H - b.plot.textWidth(kDensityAxisTitle)) / 2);
  surface::PrintRotatedTitle(outer, kDensityAxisTitle, QStringLiteral("Times New Roman"), 14, 0,
                             900);
  // The water title is centred on the outer box, shifted 70 twips right, with its top one "W"
  // height plus 200 twips above the bottom edge.
  outer.setCurrent((outer.width() - outer.textWidth(kWaterAxisTitle)) / 2 + 70,
                   outer.height() - outer.textHeight(QStringLiteral("W")) - 200);
  outer.print(kWaterAxisTitle);
  // The outer box is left in MS Sans Serif 8 and black, which is the state DrawScaleAndAxes prints
  // its labels in.
  outer.setFontName(QStringLiteral("MS Sans Serif"));
  outer.setFontSize(8);
  outer.setForeColor(Qt::black);
}

void DrawGraphFrame(const GraphBoxes& b) {
  b.plot.cls();
  b.outer.cls();
  DrawCompactionAxisTitles(b);
  // The plot's rectangle takes whatever colour and fill the box holds from an
  // earlier curve step; the border of the scale covers its edges.
  b.plot.line(0, 0, b.plot.width() - 50, b.plot.height() - 50, LineForm::Box);
  b.outer.setDrawWidth(2);
  // The outer rectangle is drawn two wide; the width goes back to 1 so that later lines on this
  // box are thin.
  b.outer.line(10, 10, b.outer.width() - 80, b.outer.height() - 80, LineForm::Box);
  b.outer.setDrawWidth(1);
}

void DrawScaleAndAxes(const GraphBoxes& b, const GraphScale& g) {
  Surface& outer = b.outer;
  Surface& plot = b.plot;
  const double L = b.plotLeft, T = b.plotTop;
  const double W = g.plotWidth, H = g.plotHeight;
  outer.setForeColor(Qt::black);
  plot.setForeColor(vb::Color(kGraphGridColor));
  // Half a line of the plot's font, used to centre each density label on its grid level.
  const double halfLine = plot.textHeight() / 2;
  for (const GraphScale::Level& lv : g.levels) {
    plot.line(0, lv.gridY, W, lv.gridY);
    // Each density label is printed on the outer box with its right edge 200 twips left of the
    // plot. The offset is measured with widthText, not with the printed label.
    outer.setCurrent(L - 200 - outer.textWidth(lv.widthText), T + lv.labelY - halfLine);
    outer.print(lv.label);
  }
  outer.setForeColor(Qt::black);
  for (const GraphScale::Unit& un : g.units) {
    // The line runs past the bottom edge, where the box clips it.
    plot.line(un.gridX, 0, un.gridX, W);
    // Each water-content label ends at its grid line's x and stands 200 twips below the plot's
    // bottom edge.
    outer.setCurrent(L + un.gridX - outer.textWidth(un.widthText), T + H + 200);
    outer.print(un.label);
  }
  plot.setForeColor(Qt::black);
  // The black border lies over the ends of the grey grid lines, inset 50 twips from the right and
  // bottom like the frame's rectangle.
  plot.line(0, 0, W - 50, 0);
  plot.line(0, 0, 0, H - 50);
  plot.line(W - 50, 0, W - 50, H - 50);
  plot.line(W - 50, H - 50, 0, H - 50);
}

void DrawCurve(Surface& plot, const GraphScale& g, const std::vector<CurveRow>& rows) {
  plot.setForeColor(vb::Color(kGraphTitleColor));
  // The loop starts at k = 1, so each row is joined to the one before it: n rows give n - 1
  // segments, and a single row draws nothing.
  for (size_t k = 1; k < rows.size(); ++k)
    plot.line(g.X(rows[k - 1].w), g.Y(rows[k - 1].d), g.X(rows[k].w), g.Y(rows[k].d));
}

void DrawPointMarkers(Surface& plot, const GraphScale& g, const std::vector<CurvePoint>& points) {
  for (const CurvePoint& p : points) {
    const double x = g.X(p.w), y = g.Y(p.d);
    // The dot and the circle's outline take the plot's current colour, the blue that DrawCurve
    // left; the solid white fill is set for the circle.
    plot.pset(x, y);
    plot.setFillStyle(surface::FillStyle::Solid);
    plot.setFillColor(Qt::white);
    plot.circle(x, y, kMarkerRadius);
  }
}

void DrawOptimumMarks(Surface& plot, const GraphScale& g, double mdd, double omc) {
  const double H = g.plotHeight;
  const double x = g.X(omc), y = g.Y(mdd);
  plot.setForeColor(vb::Color(kGraphGuideColor));
  // H is the bottom edge. The vertical guide rises from it to the peak, and the horizontal guide
  // runs from the left edge to the peak.
  plot.line(x, H, x, y);
  plot.line(0, y, x, y);
  plot.setForeColor(Qt::black);
  const double lineHeight = plot.textHeight(QStringLiteral("W"));
  // MDD is printed one line above the horizontal guide, 30 twips from the left. OMC is printed 30
  // twips right of the vertical guide, one line plus 30 twips above the bottom.
  plot.setCurrent(30, y - lineHeight);
  plot.print(MddLabel(mdd));
  plot.setCurrent(x + 30, H - 30 - lineHeight);
  plot.print(OmcLabel(omc));
  plot.setForeColor(Qt::black);
}

void DrawAirVoidLine(const GraphBoxes& b, const GraphScale& g, const AirVoidLine& line) {
  if (!line.ok) return;
  const QColor magenta = vb::Color(kGraphAirVoidColor);
  b.plot.setForeColor(magenta);
  // Each point of the line becomes a single dot in magenta.
  for (const QPointF& p : line.points) b.plot.pset(g.X(p.x()), g.Y(p.y()));
  Surface& outer = b.outer;
  outer.setForeColor(Qt::black);
  // The label is centred over the plot using the width of widthLabel, and its top sits one "Z"
  // height above the plot's top edge.
  outer.setCurrent(b.plotLeft + (g.plotWidth - outer.textWidth(line.widthLabel)) / 2,
                   b.plotTop - outer.textHeight(QStringLiteral("Z")));
  outer.print(line.label);
}

void DrawCompactionGraph(const GraphBoxes& boxes, const CurveStepResult& step) {
  DrawGraphFrame(boxes);
  DrawScaleAndAxes(boxes, step.scale);
  DrawCurve(boxes.plot, step.scale, step.curve.rows);
  DrawPointMarkers(boxes.plot, step.scale, step.points);
  DrawOptimumMarks(boxes.plot, step.scale, step.curve.mdd, step.curve.omc);
  // The air-void line is drawn only when the step computed one; DrawAirVoidLine itself skips a
  // line that failed.
  if (step.airVoid) DrawAirVoidLine(boxes, step.scale, *step.airVoid);
}

}  // namespace compaction
