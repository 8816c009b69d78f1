// The grading graph and the plasticity chart drawn on recording image
// surfaces of the boxes' sizes: what lands where, and in which colour.
// With SOILLAB_SCREENSHOTS set, the drawn boxes are kept as PNG files.

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <cmath>

#include "print_qstring.h"
#include "sieve_fixture.h"

#include "common/colors.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/regionsurface.h"
#include "sieve/plasticity_chart.h"
#include "sieve/sieve_graph.h"
#include "sieve/sieve_plot.h"
#include "support/drawn_records.h"
#include "support/testsupport.h"

using namespace sieve;
using surface::DrawRecord;

using testsupport::FindText;
using testsupport::OfKind;

namespace {

// Pairs an outer box surface with a plot surface, both recording their draw calls for the
// assertions. The outer box is built with a factor of 15 and a background colour. composed()
// divides twip offsets by the same 15 to place the plot in pixels.
struct GraphBoxSurfaces {
  surface::ImageSurface outer{QSizeF(kGraphOuterWidth, kGraphOuterHeight), 15.0, 1.0,
                              vb::Color(kGraphOuterBack)};
  surface::ImageSurface plot{QSizeF(kGraphPlotWidth, kGraphPlotHeight)};
  GraphBoxSurfaces() {
    // Without recording, records() would stay empty and every search for texts, segments or
    // circles would fail.
    outer.setRecording(true);
    plot.setRecording(true);
  }
  GradingBoxes boxes() { return {outer, plot}; }
  // The plot pasted into the outer box, as the window shows the two.
  QImage composed() {
    // The plot is painted onto a copy, so the outer surface's image stays as it was drawn.
    QImage img = outer.image().copy();
    QPainter p(&img);
    p.drawImage(int(kGraphPlotLeft / 15), int(kGraphPlotTop / 15), plot.image());
    return img;
  }
};

// The same pairing as GraphBoxSurfaces, sized and coloured for the plasticity chart's boxes and
// offset by the chart's plot position.
struct ChartBoxSurfaces {
  surface::ImageSurface outer{QSizeF(kChartOuterWidth, kChartOuterHeight), 15.0, 1.0,
                              vb::Color(kChartOuterBack)};
  surface::ImageSurface plot{QSizeF(kChartPlotWidth, kChartPlotHeight)};
  ChartBoxSurfaces() {
    outer.setRecording(true);
    plot.setRecording(true);
  }
  ChartBoxes boxes() { return {outer, plot}; }
  QImage composed() {
    QImage img = outer.image().copy();
    QPainter p(&img);
    p.drawImage(int(kChartPlotLeft / 15), int(kChartPlotTop / 15), plot.image());
    return img;
  }
};

// With no screenshot folder configured the image is not saved; otherwise it is written under the
// given file name.
void Keep(const QImage& img, const char* name) {
  const QString dir = testsupport::ScreenshotFolder();
  if (dir.isEmpty()) return;
  img.save(QDir(dir).filePath(QString::fromLatin1(name)));
}

// Both endpoints must match within tol in the given order, so a segment recorded from its other
// end does not count.
bool HasSegment(const surface::Surface& s, QLineF line, double tol = 1e-6) {
  for (const DrawRecord& r : s.records())
    if (r.kind == DrawRecord::Kind::Segment &&
        std::fabs(r.line.x1() - line.x1()) < tol && std::fabs(r.line.y1() - line.y1()) < tol &&
        std::fabs(r.line.x2() - line.x2()) < tol && std::fabs(r.line.y2() - line.y2()) < tol)
      return true;
  return false;
}

// The washed sample, calculated and plotted.
PlotResult PlotWashedSample(bool smooth, GridModel& sieveGrid, WorkGrids& work) {
  sievetest::WashedSample(sieveGrid);
  // Calculates with a dry mass of 500.00 and 20.00 lost in washing, the figures of the washed
  // sample, before plotting.
  Calculate(sieveGrid, QStringLiteral("500.00"), QStringLiteral("20.00"));
  PlotOptions o;
  o.smooth = smooth;
  return PlotGraph(sieveGrid, work.MSHData, work.MSH2, work.MSH3, o);
}

// The window scale has x(d) = decade × (2 − log10 d), so 100 mm sits at 0 and 0.01 mm at 4
// decades. The y axis gives y(p) = 3375 − p/10 × 337. Example: y(100) = 3375 − 3370 = 5.
TEST(GradingScale, WindowAndLandscapePage) {
  const GradingScale w = WindowGradingScale();
  EXPECT_EQ(w.decade, 1886);     // 7545 \ 4
  EXPECT_EQ(w.tenPercent, 337);  // 3375 \ 10
  EXPECT_DOUBLE_EQ(w.x(100), 0);
  EXPECT_DOUBLE_EQ(w.x(0.01), 4 * 1886);
  EXPECT_DOUBLE_EQ(w.y(0), 3375);
  EXPECT_DOUBLE_EQ(w.y(100), 5);
  // An A4 sheet turned to landscape.
  const GradingScale p = ChartPageScale(16838, 11906);
  EXPECT_NEAR(p.left, 2296.09, 0.01);
  EXPECT_EQ(p.decade, 3252);
  EXPECT_NEAR(p.bottom, 9673.63, 0.01);
  EXPECT_NEAR(p.tenPercent, 632.51, 0.01);
}

TEST(GradingGraph, FrameTextsAndLines) {
  GraphBoxSurfaces b;
  DrawGradingChartFrame(b.boxes());
  const double W = 1886, T = 337, Ht = kGraphPlotHeight, Wd = kGraphPlotWidth;
  const double Lg = kGraphPlotLeft, Tg = kGraphPlotTop;

  // Scale numbers under the plot, centred on their lines.
  const DrawRecord* last = FindText(b.outer, QStringLiteral("0.01"));
  ASSERT_NE(last, nullptr);
  // "0.01" is centred on a point 10 twips left of the plot's right edge, 440 twips below the
  // plot's height.
  EXPECT_DOUBLE_EQ(last->at.x(), Lg + Wd - 10 - b.outer.textWidth(QStringLiteral("0.01")) / 2);
  EXPECT_DOUBLE_EQ(last->at.y(), Ht + 240 + 200);
  const DrawRecord* hundred = FindText(b.outer, QStringLiteral("100.00"));
  ASSERT_NE(hundred, nullptr);
  // "100.00" is centred four decades left of the right edge, since the axis runs from 100 mm down
  // to 0.01 mm.
  EXPECT_DOUBLE_EQ(hundred->at.x(), Lg + Wd - 4 * W - b.outer.textWidth(QStringLiteral("100.00")) / 2);
  for (const char* label : {"0.10", "1.00", "10.00"}) EXPECT_NE(FindText(b.outer, label), nullptr);
  // Percent numbers beside the plot.
  const DrawRecord* fifty = FindText(b.outer, QStringLiteral(" 50 "));
  ASSERT_NE(fifty, nullptr);
  EXPECT_DOUBLE_EQ(fifty->at.x(), Lg - 400);

  // Titles: "Grain Size (mm)" and the rotated one in blue.
  const DrawRecord* grain = FindText(b.outer, kGrainSizeTitle);
  ASSERT_NE(grain, nullptr);
  EXPECT_EQ(grain->color, vb::Color(0xFF0000));
  EXPECT_DOUBLE_EQ(grain->at.y(), Ht + Tg + 400);
  const DrawRecord* passing = FindText(b.outer, kPassingTitle);
  ASSERT_NE(passing, nullptr);
  EXPECT_EQ(passing->font.escapement, 900);
  EXPECT_EQ(passing->font.name, "Times New Roman");
  EXPECT_EQ(passing->color, vb::Color(0xFF0000));
  EXPECT_DOUBLE_EQ(passing->at.x(), 300);
  EXPECT_DOUBLE_EQ(passing->at.y(),
                   Tg + Ht - (Ht - b.plot.textWidth(QStringLiteral("Percentage Passing (%)"))) / 2);

  // Sieve names over their marks, "#140" a line higher.
  const DrawRecord* no40 = FindText(b.outer, QStringLiteral("#40"));
  ASSERT_NE(no40, nullptr);
  EXPECT_EQ(no40->font.name, "Cordia New");
  // No. 40 is 0.425 mm: 1886 × (2 − log10 0.425) ≈ 1886 × 2.3716 ≈ 4472.9 twips from the plot's
  // left.
  const double x40 = W * (2 - std::log10(0.425));
  EXPECT_NEAR(no40->at.x() + no40->bounds.width() / 2, Lg + x40, 1e-6);
  EXPECT_LT(no40->at.y(), Tg);
  // y = 0 puts "#140" on the top line of the outer box, above the other sieve names.
  EXPECT_DOUBLE_EQ(FindText(b.outer, QStringLiteral("#140"))->at.y(), 0);
  EXPECT_NE(FindText(b.outer, QStringLiteral("3/8''")), nullptr);

  // The heavy decade lines, the dotted sieve mark of No. 40, the percent lines.
  for (int i = 0; i <= 4; ++i) EXPECT_TRUE(HasSegment(b.plot, QLineF(i * W, 0, i * W, Ht))) << i;
  EXPECT_TRUE(HasSegment(b.plot, QLineF(x40, 0, x40, Ht)));
  EXPECT_TRUE(HasSegment(b.plot, QLineF(0, 5 * T, Wd, 5 * T)));
  bool dottedMark = false;
  // Sieve marks are told apart from the heavy decade lines by their dotted style and grey colour
  // at the same x.
  for (const DrawRecord& r : OfKind(b.plot, DrawRecord::Kind::Segment))
    if (std::fabs(r.line.x1() - x40) < 1e-6 && r.drawStyle == surface::DrawStyle::Dot &&
        r.color == vb::Color(0x808080))
      dottedMark = true;
  EXPECT_TRUE(dottedMark);
  // The outer box's border.
  const auto boxes = OfKind(b.outer, DrawRecord::Kind::Box);
  ASSERT_EQ(boxes.size(), 1u);
  // A Box record keeps its two corners in its line field.
  EXPECT_EQ(boxes[0].line, QLineF(10, 10, kGraphOuterWidth - 80, kGraphOuterHeight - 80));
  EXPECT_EQ(boxes[0].drawWidth, 2);
}

TEST(GradingGraph, PointsUnderTheCurveAtTheirSizes) {
  GridModel g;
  WorkGrids work;
  const PlotResult r = PlotWashedSample(false, g, work);
  ASSERT_TRUE(r.ok);
  GraphBoxSurfaces b;
  DrawGradingGraph(b.boxes(), r.graph);
  Keep(b.composed(), "sieve_grading_straight.png");

  const GradingScale sc = WindowGradingScale();
  const auto circles = OfKind(b.plot, DrawRecord::Kind::Circle);
  // Of the four sieves, the three above the pan give points, so circles[1] is No. 40 at 0.425 mm.
  ASSERT_EQ(circles.size(), 3u);  // the pan ends the points
  EXPECT_NEAR(circles[1].at.x(), sc.x(0.425), 1e-9);
  EXPECT_NEAR(circles[1].at.y(), sc.y(49.8), 1e-9);
  EXPECT_EQ(circles[1].radius, 35);
  EXPECT_EQ(circles[1].color, QColor(Qt::black));
  EXPECT_EQ(circles[1].fillStyle, surface::FillStyle::Solid);
  EXPECT_EQ(circles[1].fillColor, vb::Color(0x80FF));

  // Two blue segments join the three points, drawn after the points.
  std::vector<DrawRecord> curve;
  size_t lastCircle = 0, firstCurve = 0;
  const auto& all = b.plot.records();
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i].kind == DrawRecord::Kind::Circle) lastCircle = i;
    if (all[i].kind == DrawRecord::Kind::Segment && all[i].color == vb::Color(0xFF0000) &&
        all[i].drawStyle == surface::DrawStyle::Solid) {
      if (curve.empty()) firstCurve = i;
      curve.push_back(all[i]);
    }
  }
  ASSERT_EQ(curve.size(), 2u);
  // The curve being drawn after every point means it lies on top of the points.
  EXPECT_GT(firstCurve, lastCircle);
  EXPECT_NEAR(curve[0].line.x1(), sc.x(4.75), 1e-9);
  EXPECT_NEAR(curve[1].line.y2(), sc.y(9.6), 1e-9);

  // The picture: orange at a point's centre, away from the curve's own pixels.
  const QImage img = b.plot.image();
  const QPoint centre(int(std::lround(sc.x(0.425) / 15)), int(std::lround(sc.y(49.8) / 15)) + 1);
  EXPECT_EQ(img.pixelColor(centre), vb::Color(0x80FF));

  // Plotted again: the same picture (the frame clears both boxes first).
  const QImage first = b.composed();
  DrawGradingGraph(b.boxes(), r.graph);
  EXPECT_EQ(b.composed(), first);
}

TEST(GradingGraph, SmoothedCurveFollowsTheCurveRows) {
  GridModel g;
  WorkGrids work;
  const PlotResult r = PlotWashedSample(true, g, work);
  ASSERT_TRUE(r.ok);
  GraphBoxSurfaces b;
  DrawGradingGraph(b.boxes(), r.graph);
  DrawResultBoxes(b.plot, r.boxes);
  Keep(b.composed(), "sieve_grading_smoothed.png");
  size_t blue = 0;
  for (const DrawRecord& rec : OfKind(b.plot, DrawRecord::Kind::Segment))
    if (rec.color == vb::Color(0xFF0000) && rec.drawStyle == surface::DrawStyle::Solid) ++blue;
  // The smoothed curve is a polyline through the curve rows, so n rows give n − 1 segments.
  EXPECT_EQ(blue, r.graph.curve.size() - 1);
  EXPECT_NE(FindText(b.plot, r.boxes.txtD60), nullptr);
}

// Points and curve are drawn straight onto a 9255 × 4575 region of a landscape page, with the page
// scale for that size. A larger radius and solid outline are used, and the counts must match the
// window's.
TEST(GradingGraph, DrawsTheSameOnARegionOfAPage) {
  // The report's page draws the window's graph data at the page's scale.
  GridModel g;
  WorkGrids work;
  const PlotResult r = PlotWashedSample(false, g, work);
  surface::ImageSurface page(QSizeF(16838, 11906), 30.0);
  // Recording is switched on for the region, so its records() hold only what was drawn through it.
  surface::RegionSurface region(page, QRectF(500, 500, 9255, 4575), QSizeF(9255, 4575));
  region.setRecording(true);
  GradingStyle st;
  st.pointRadius = 50;
  st.pointOutlineStyle = surface::DrawStyle::Solid;
  const GradingScale sc = ChartPageScale(9255, 4575);
  DrawGradingPoints(region, sc, r.graph.markers, st);
  DrawGradingCurve(region, sc, r.graph.curve, st);
  const auto circles = OfKind(region, DrawRecord::Kind::Circle);
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_EQ(circles[0].radius, 50);
  EXPECT_NEAR(circles[0].at.x(), sc.x(4.75), 1e-9);
  EXPECT_EQ(OfKind(region, DrawRecord::Kind::Segment).size(), 2u);
}

TEST(PlasticityChart, LinesZonesAndNumbers) {
  ChartBoxSurfaces b;
  const ChartUnits u = DrawPlasticityChart(b.boxes(), QPointF(45, 20));
  Keep(b.composed(), "sieve_plasticity_chart.png");
  const double H = kChartPlotHeight;
  // One x unit is 10 percent of liquid limit and one y unit 10 percent of plasticity index. For
  // example, 5 × unitX is LL 50, and the sample at LL 45, PI 20 lands at (4.5 × unitX, H − 2 ×
  // unitY).
  EXPECT_FLOAT_EQ(u.unitX, 442.5f);
  EXPECT_FLOAT_EQ(u.unitY, float(2895.0 / 7));
  const double ux = u.unitX, uy = u.unitY;
  // LL 50, the A-line from PI 4 to LL 100 (PI 58.4), the band's edges.
  EXPECT_TRUE(HasSegment(b.plot, QLineF(5 * ux, 0, 5 * ux, H)));
  EXPECT_TRUE(HasSegment(b.plot, QLineF(kALineAtPi4 * ux, H - 0.4 * uy, 10 * ux, H - 5.84 * uy)));
  EXPECT_TRUE(HasSegment(b.plot, QLineF(0, H - 0.4 * uy, kALineAtPi4 * ux, H - 0.4 * uy)));
  EXPECT_TRUE(HasSegment(b.plot, QLineF(0, H - 0.7 * uy, kALineAtPi7 * ux, H - 0.7 * uy)));
  // The A-line reaches PI 4 at LL = 20 + 4/0.73 ≈ 25.48, which is 2.548 x units.
  EXPECT_NEAR(kALineAtPi4 * 10, 20 + 4 / 0.73, 1e-9);
  // The A-line's points do lie on PI = 0.73 (LL - 20).
  EXPECT_NEAR(0.73 * (100 - 20), 58.4, 1e-12);

  const DrawRecord* ch = FindText(b.plot, QStringLiteral("CH or OH"));
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->color, vb::Color(0xC0));
  EXPECT_NEAR(ch->at.x() + ch->bounds.width() / 2, 7.5 * ux, 1e-6);
  const DrawRecord* clml = FindText(b.plot, QStringLiteral("CL - ML"));
  ASSERT_NE(clml, nullptr);
  // The CL - ML label must sit in the band between the PI 10 line and the PI 4 line.
  EXPECT_GT(clml->at.y(), H - uy);  // below the PI 10 line
  EXPECT_LT(clml->at.y() + clml->bounds.height() / 2, H - 0.4 * uy);
  for (const char* zone : {"MH or OH", "CL or OL", "ML or OL"})
    EXPECT_NE(FindText(b.plot, QString::fromLatin1(zone)), nullptr) << zone;

  const DrawRecord* title = FindText(b.outer, QStringLiteral("Plasticity Index (%)"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->font.escapement, 900);
  EXPECT_DOUBLE_EQ(title->at.x(), 220);
  EXPECT_NE(FindText(b.outer, QStringLiteral("Liquid Limit (%)")), nullptr);
  EXPECT_NE(FindText(b.outer, QStringLiteral(" 100 ")), nullptr);
  EXPECT_NE(FindText(b.outer, QStringLiteral(" 70 ")), nullptr);
  EXPECT_EQ(FindText(b.outer, QStringLiteral(" 80 ")) != nullptr, true);  // an LL number

  // The sample: a black dot of 40 twips at (LL 45, PI 20).
  const auto dots = OfKind(b.plot, DrawRecord::Kind::Circle);
  ASSERT_EQ(dots.size(), 1u);
  EXPECT_EQ(dots[0].radius, 40);
  EXPECT_NEAR(dots[0].at.x(), 4.5 * ux, 1e-3);
  EXPECT_NEAR(dots[0].at.y(), H - 2 * uy, 1e-3);
  EXPECT_EQ(dots[0].fillColor, QColor(Qt::black));
  EXPECT_EQ(dots[0].fillStyle, surface::FillStyle::Solid);
}

// With a plasticity index of 0 no sample dot is drawn, and a second drawing must reproduce the
// same composed image.
TEST(PlasticityChart, NoPointForPlasticityIndexZero) {
  ChartBoxSurfaces b;
  DrawPlasticityChart(b.boxes(), QPointF(30, 0));
  EXPECT_TRUE(OfKind(b.plot, DrawRecord::Kind::Circle).empty());
  // Drawn twice, the same picture.
  const QImage first = b.composed();
  DrawPlasticityChart(b.boxes(), QPointF(30, 0));
  EXPECT_EQ(b.composed(), first);
}

}  // namespace
