// The compaction graph drawn on two recording image surfaces of the boxes'
// sizes: what lands where, and in which colour.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/colors.h"
#include "common/numbers.h"
#include "compaction/compaction_graph.h"
#include "platform/surface/imagesurface.h"
#include "support/qt_print.h"
#include "support/drawn_records.h"

using namespace compaction;
using surface::DrawRecord;

using testsupport::FindText;
using testsupport::OfKind;

namespace {

// Five points rounded to two places through FormatMask, then made into CurvePoints from those
// texts; the peak is (16.9, 1.85).
std::vector<CurvePoint> GraphExample() {
  std::vector<CurvePoint> pts;
  const double p[][2] = {{12.3, 1.70}, {14.6, 1.78}, {16.9, 1.85}, {18.4, 1.80}, {19.8, 1.72}};
  for (const auto& xy : p)
    pts.push_back(CurvePoint::FromTexts(num::FormatMask(xy[0], u"#0.00"),
                                        num::FormatMask(xy[1], u"#0.00")));
  return pts;
}

// Two recording surfaces: the outer box in the graph's background colour, and the plot box.
// Recording keeps every drawing call, so tests can look up texts, lines and circles by kind.
struct Boxes {
  surface::ImageSurface outer{QSizeF(6855, 4575), 15.0, 1.0, vb::Color(kGraphOuterBack)};
  surface::ImageSurface plot{QSizeF(kPlotWidth, kPlotHeight)};
  Boxes() {
    outer.setRecording(true);
    plot.setRecording(true);
  }
  GraphBoxes boxes() { return {outer, plot}; }
  void clearRecords() {
    outer.clearRecords();
    plot.clearRecords();
  }
};

// The density title is drawn vertically (escapement 900, a quarter turn in tenths of a degree) at
// x 500. The water-content title sits under the plot. Both are red. The plot rectangle stops 50
// short of its box's far edges; the outer one is inset 10 and drawn with width 2. The pen then
// goes back to width 1.
TEST(CompactionGraph, FrameHoldsTheRectanglesAndTheAxisTitles) {
  Boxes b;
  DrawGraphFrame(b.boxes());
  const DrawRecord* vertical = FindText(b.outer, kDensityAxisTitle);
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(vertical->font.escapement, 900);
  EXPECT_EQ(vertical->font.name, "Times New Roman");
  EXPECT_EQ(vertical->color, vb::Color(0xFF0000));
  EXPECT_DOUBLE_EQ(vertical->at.x(), 500);
  // The title's middle is level with the middle of the plot box.
  const double width = b.plot.textWidth(kDensityAxisTitle);
  // The vertical text runs upward from its start point, so a start (height - width) / 2 above the
  // plot's bottom centres it on the plot's height.
  EXPECT_DOUBLE_EQ(vertical->at.y(), kPlotTop + kPlotHeight - (kPlotHeight - width) / 2);

  const DrawRecord* horizontal = FindText(b.outer, kWaterAxisTitle);
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(horizontal->font.escapement, 0);
  EXPECT_EQ(horizontal->color, vb::Color(0xFF0000));
  EXPECT_GT(horizontal->at.y(), kPlotTop + kPlotHeight);  // under the plot
  // Afterwards the outer box writes black "MS Sans Serif" 8.
  EXPECT_EQ(b.outer.font().name, "MS Sans Serif");
  EXPECT_EQ(b.outer.fontSize(), 8);
  EXPECT_EQ(b.outer.foreColor(), QColor(Qt::black));

  const auto plotBoxes = OfKind(b.plot, DrawRecord::Kind::Box);
  ASSERT_EQ(plotBoxes.size(), 1u);
  EXPECT_EQ(plotBoxes[0].line, QLineF(0, 0, kPlotWidth - 50, kPlotHeight - 50));
  const auto outerBoxes = OfKind(b.outer, DrawRecord::Kind::Box);
  ASSERT_EQ(outerBoxes.size(), 1u);
  EXPECT_EQ(outerBoxes[0].line, QLineF(10, 10, 6855 - 80, 4575 - 80));
  EXPECT_EQ(outerBoxes[0].drawWidth, 2);
  EXPECT_EQ(b.outer.drawWidth(), 1);
}

TEST(CompactionGraph, ScaleLabelsGridAndBorder) {
  Boxes b;
  DrawGraphFrame(b.boxes());
  const GraphScale g = ComputeGraphScale(GraphExample()).scale;
  // The frame's records are cleared so only the calls of DrawScaleAndAxes are counted.
  b.clearRecords();
  DrawScaleAndAxes(b.boxes(), g);

  const double halfLine = b.plot.textHeight() / 2;
  for (const auto& lv : g.levels) {
    const DrawRecord* label = FindText(b.outer, lv.label);
    ASSERT_NE(label, nullptr) << lv.label.toStdString();
    // Density labels are right-aligned 200 left of the plot, measured by widthText rather than the
    // label. Each is centred on its level line, k x h above the plot's bottom.
    EXPECT_DOUBLE_EQ(label->at.x(), kPlotLeft - 200 - b.outer.textWidth(lv.widthText));
    EXPECT_DOUBLE_EQ(label->at.y(), kPlotTop + kPlotHeight - lv.k * g.h - halfLine);
    EXPECT_EQ(label->color, QColor(Qt::black));
  }
  // The example's density levels run from 1.71 to 1.95; in steps of 0.02 that makes the 13 grey
  // level lines below.
  EXPECT_NE(FindText(b.outer, "1.71"), nullptr);
  EXPECT_NE(FindText(b.outer, "1.95"), nullptr);
  // Water-content labels " 13 " to " 21 " stand 200 below the plot, level k = w - 12 at x k x u
  // less the measured text width.
  for (int w = 13; w <= 21; ++w) {
    const DrawRecord* label = FindText(b.outer, QStringLiteral(" %1 ").arg(w));
    ASSERT_NE(label, nullptr) << w;
    const int k = w - 12;
    EXPECT_DOUBLE_EQ(label->at.x(), kPlotLeft + k * g.u - b.outer.textWidth(QString::number(2 * k)));
    EXPECT_DOUBLE_EQ(label->at.y(), kPlotTop + kPlotHeight + 200);
  }

  // 13 grey levels, 9 grey unit lines, then the black border of four lines.
  const auto lines = OfKind(b.plot, DrawRecord::Kind::Segment);
  ASSERT_EQ(lines.size(), 13u + 9u + 4u);
  for (size_t i = 0; i < 22; ++i) EXPECT_EQ(lines[i].color, vb::Color(0xC0C0C0)) << i;
  for (size_t i = 22; i < 26; ++i) EXPECT_EQ(lines[i].color, QColor(Qt::black)) << i;
  // Level lines run the full width at multiples of h from the top; index 13 is the first vertical
  // unit line at x = u.
  EXPECT_EQ(lines[0].line, QLineF(0, g.h, kPlotWidth, g.h));
  EXPECT_EQ(lines[13].line, QLineF(g.u, 0, g.u, kPlotWidth));
}

// The curve is one red segment per pair of consecutive spline rows. Each sample gets a red circle
// of radius 40, filled solid white, plus one point. The optimum gets two blue guides, up from the
// bottom edge and across from the left edge, meeting at the peak. The MDD and OMC texts stand one
// text line from the guides and 30 in from the edges.
TEST(CompactionGraph, CurveMarkersAndOptimumMarks) {
  Boxes b;
  const std::vector<CurvePoint> pts = GraphExample();
  const GraphScale g = ComputeGraphScale(pts).scale;
  const CurveResult curve = ComputeCurve(pts);
  ASSERT_TRUE(curve.ok);
  DrawCurve(b.plot, g, curve.rows);
  const auto segments = OfKind(b.plot, DrawRecord::Kind::Segment);
  ASSERT_EQ(segments.size(), curve.rows.size() - 1);
  EXPECT_EQ(segments.front().color, vb::Color(0xFF0000));
  EXPECT_EQ(segments.front().line.p1(), g.map(curve.rows[0].w, curve.rows[0].d));

  b.clearRecords();
  DrawPointMarkers(b.plot, g, pts);
  const auto circles = OfKind(b.plot, DrawRecord::Kind::Circle);
  ASSERT_EQ(circles.size(), pts.size());
  // The peak sample (16.9, 1.85) maps to about (2490.8, 1298.1) in plot units.
  EXPECT_NEAR(circles[2].at.x(), 2490.8, 0.05);  // (16.9, 1.85)
  EXPECT_NEAR(circles[2].at.y(), 1298.1, 0.05);
  EXPECT_DOUBLE_EQ(circles[2].radius, 40);
  EXPECT_EQ(circles[2].color, vb::Color(0xFF0000));
  EXPECT_EQ(circles[2].fillStyle, surface::FillStyle::Solid);
  EXPECT_EQ(circles[2].fillColor, QColor(Qt::white));
  EXPECT_EQ(OfKind(b.plot, DrawRecord::Kind::Point).size(), pts.size());

  b.clearRecords();
  DrawOptimumMarks(b.plot, g, 1.85, 16.9);
  const auto guides = OfKind(b.plot, DrawRecord::Kind::Segment);
  ASSERT_EQ(guides.size(), 2u);
  const QPointF top = g.map(16.9, 1.85);
  EXPECT_EQ(guides[0].line, QLineF(top.x(), kPlotHeight, top.x(), top.y()));
  EXPECT_EQ(guides[1].line, QLineF(0, top.y(), top.x(), top.y()));
  EXPECT_EQ(guides[0].color, vb::Color(0x0000FF));
  const double lineHeight = b.plot.textHeight("W");
  const DrawRecord* mdd = FindText(b.plot, "MDD = 1.85 g/cm^3");
  ASSERT_NE(mdd, nullptr);
  EXPECT_EQ(mdd->at, QPointF(30, top.y() - lineHeight));
  EXPECT_EQ(mdd->color, QColor(Qt::black));
  const DrawRecord* omc = FindText(b.plot, "OMC = 16.9 %");
  ASSERT_NE(omc, nullptr);
  EXPECT_EQ(omc->at, QPointF(top.x() + 30, kPlotHeight - 30 - lineHeight));
}

// The air-void line for an air content a: w = ((1 - a/100)/d - 1/Gs) x 100,
// as magenta dots from the top edge of the plot down to its bottom edge.
TEST(CompactionGraph, AirVoidLineDotsFollowTheAirContentAcrossThePlotOnly) {
  const GraphScale g = ComputeGraphScale(GraphExample()).scale;
  for (const char* sr : {"0%", "20%", "40%"}) {
    Boxes b;
    // The air content and Gs are given as texts; Val reads "20%" as 20.
    const AirVoidLine line = ComputeAirVoidLine(sr, "2.65", g);
    ASSERT_TRUE(line.ok);
    DrawAirVoidLine(b.boxes(), g, line);
    const auto dots = OfKind(b.plot, DrawRecord::Kind::Point);
    ASSERT_EQ(dots.size(), line.points.size()) << sr;
    const double a = num::Val(QString::fromLatin1(sr));
    for (const DrawRecord& dot : dots) {
      EXPECT_EQ(dot.color, vb::Color(0xFF00FF));
      ASSERT_GE(dot.at.y(), -1e-6) << sr;
      ASSERT_LE(dot.at.y(), kPlotHeight + 1e-6) << sr;
      // Back from the plot to the density and water content.
      const double d = g.y0 + (kPlotHeight - dot.at.y()) / g.h * g.s;
      const double w = g.w0 + dot.at.x() / g.u;
      EXPECT_NEAR(w, ((1 - a / 100) / d - 1 / 2.65) * 100, 1e-9) << sr;
    }
    const DrawRecord* label = FindText(b.outer, line.label);
    ASSERT_NE(label, nullptr) << sr;
    // The label is centred across the plot by the width of widthLabel, one text height above the
    // plot's top.
    EXPECT_DOUBLE_EQ(label->at.x(), kPlotLeft + (kPlotWidth - b.outer.textWidth(line.widthLabel)) / 2);
    EXPECT_DOUBLE_EQ(label->at.y(), kPlotTop - b.outer.textHeight("Z"));
  }
  // With an empty Gs the line is not ok, and drawing it adds nothing to either surface.
  Boxes b;
  DrawAirVoidLine(b.boxes(), g, ComputeAirVoidLine("20%", "", g));
  EXPECT_TRUE(b.plot.records().empty());
  EXPECT_TRUE(b.outer.records().empty());
}

// Runs the whole curve step and draws its graph twice on the same surfaces. Both pictures must be
// equal, so DrawCompactionGraph must cover whatever the first run leaves behind.
TEST(CompactionGraph, ASecondRunDrawsTheSamePicture) {
  const std::vector<CurvePoint> pts = GraphExample();
  GridModel den(7, 7, 0, 1), data(7, 2, 1, 0);
  for (size_t i = 0; i < pts.size(); ++i) {
    const int c = int(i) + 1;
    den.setText(2, c, "4000");
    den.setText(3, c, pts[i].wText);
    den.setText(6, c, pts[i].dText);
  }
  CurveStepOptions o;
  o.airVoidLine = true;
  o.airVoidText = "0%";
  o.gsText = "2.65";
  SplineTables tables;
  const CurveStepResult step = RunCurveStep(den, data, tables, o);
  ASSERT_TRUE(step.ok);
  Boxes b;
  DrawCompactionGraph(b.boxes(), step);
  // copy() keeps images of the first picture that do not change with the second drawing.
  const QImage first = b.plot.image().copy(), firstOuter = b.outer.image().copy();
  // The markers left a white fill and the air-void line a magenta colour
  // behind, which the frame's rectangle takes; the border covers it.
  DrawCompactionGraph(b.boxes(), step);
  EXPECT_EQ(b.plot.image(), first);
  EXPECT_EQ(b.outer.image(), firstOuter);
  // The plot shows its curve in blue and the air-void line in magenta.
  const QImage& img = b.plot.image();
  int blue = 0, magenta = 0;
  // Counts pixels of exactly pure blue and pure magenta; the thresholds are only lower bounds.
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c == QColor(0, 0, 255)) ++blue;
      if (c == QColor(255, 0, 255)) ++magenta;
    }
  EXPECT_GT(blue, 100);
  EXPECT_GT(magenta, 50);
}

}  // namespace
