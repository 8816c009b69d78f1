// The two graphs drawn on recording image surfaces of the boxes' sizes:
// what lands where, in which colour. With SOILLAB_SCREENSHOTS set, each
// graph is also kept there as a PNG (outer box with the plot box inside).

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "cbr/cbr_calc.h"
#include "cbr/cbr_curves.h"
#include "cbr/cbr_density.h"
#include "cbr/cbr_graph.h"
#include "cbr_fixture.h"
#include "common/colors.h"
#include "common/numbers.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/regionsurface.h"
#include "support/drawn_records.h"
#include "support/testsupport.h"

using namespace cbr;
using cbrtest::Grids;
using surface::DrawRecord;

using testsupport::FindText;
using testsupport::OfKind;

namespace {

struct Boxes {
  surface::ImageSurface outer{QSizeF(kGraphWidthTw, kGraphHeightTw), 15.0, 1.0, vb::Color(kGraphBack)};
  surface::ImageSurface plot{QSizeF(kPlotWidthTw, kPlotHeightTw), 15.0, 1.0,
                             vb::Color(vb::kWindowBackground)};
  Boxes() {
    outer.setRecording(true);
    plot.setRecording(true);
  }
  GraphBoxes boxes() { return {outer, plot}; }

  void keep(const QString& name) {
    const QString dir = testsupport::ScreenshotFolder();
    if (dir.isEmpty()) return;
    QImage all = outer.image().copy();
    QPainter p(&all);
    p.drawImage(QPointF(kPlotLeftTw / 15, kPlotTopTw / 15), plot.image());
    p.end();
    all.save(QDir(dir).filePath(name + QStringLiteral(".png")));
  }
};

int CountColor(const std::vector<DrawRecord>& records, uint32_t bgr) {
  return int(std::count_if(records.begin(), records.end(),
                           [&](const DrawRecord& r) { return r.color == vb::Color(bgr); }));
}

// A soaked test of three moulds read to 0.300 in, through Calculate.
struct SoakedTest {
  Grids g;
  SoakedTest() {
    const char* dials[3][13] = {
        {"0", "12", "30", "50", "68", "84", "98", "110", "121", "131", "140", "148", "155"},
        {"0", "6", "16", "28", "39", "49", "58", "66", "73", "80", "86", "91", "96"},
        {"0", "3", "8", "14", "20", "26", "31", "36", "40", "44", "48", "51", "54"}};
    for (int r = 0; r < 13; ++r)
      g.penetrationRow(r, num::FormatMask(r * 0.025, u"0.000"), dials[0][r], dials[1][r], dials[2][r]);
    const char* masses[] = {"7600", "7450", "7300"};
    for (int c = 1; c <= 3; ++c) {
      g.can(c, "C", "150", "130", "30");
      g.specimen(c, "56/5", "15.2", "11.7", masses[c - 1], "3200");
    }
    EXPECT_TRUE(Calculate(g.calc(), "10", Soaking::Soaked).ok);
  }
};

TEST(PenetrationGraph, ThreeMouldsOnSharedScales) {
  SoakedTest t;
  std::array<double, 3> corrections{0, 0, 0};
  const CurvesResult res =
      RunLoadPenetrationCurves(t.g.penetration, t.g.lpc, {true, false, false}, corrections, "Soil");
  ASSERT_TRUE(res.ok);
  Boxes b;
  DrawPenetrationGraph(b.boxes(), res.graph);
  b.keep(QStringLiteral("cbr_load_penetration"));

  const PenetrationScale& sc = res.graph.scale;
  EXPECT_EQ(sc.s, 100);  // 1550 lb / 3 = 516.67 lb/in^2
  EXPECT_EQ(sc.n, 6);
  // Titles: the rotated one beside the plot, the other under it.
  const DrawRecord* vertical = FindText(b.outer, kStressAxisTitle);
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(vertical->font.escapement, 900);
  EXPECT_EQ(vertical->color, vb::Color(kAxisTitleColor));
  EXPECT_DOUBLE_EQ(vertical->at.x(), 200);
  EXPECT_DOUBLE_EQ(vertical->at.y(),
                   kPlotTopTw + kPlotHeightTw - (kPlotHeightTw - b.plot.textWidth(kStressAxisTitle)) / 2 + 100);
  const DrawRecord* horizontal = FindText(b.outer, kPenetrationAxisTitle);
  ASSERT_NE(horizontal, nullptr);
  EXPECT_DOUBLE_EQ(horizontal->at.y(), kPlotTopTw + kPlotHeightTw + 350);
  // Stress numbers 0 .. 600 printed as numbers, the top one level with the plot's top.
  for (int v = 0; v <= 600; v += 100)
    ASSERT_NE(FindText(b.outer, QStringLiteral(" %1 ").arg(v)), nullptr) << v;
  const DrawRecord* top = FindText(b.outer, QStringLiteral(" 600 "));
  EXPECT_DOUBLE_EQ(top->at.y(), kPlotTopTw - b.outer.textHeight(QStringLiteral("1")) / 2);
  EXPECT_DOUBLE_EQ(top->at.x(), kPlotLeftTw - 450);
  const DrawRecord* zero = FindText(b.outer, QStringLiteral(" 0 "));
  EXPECT_DOUBLE_EQ(zero->at.x(), kPlotLeftTw - 450 + b.outer.textWidth(QStringLiteral("00")));
  // Penetration labels 0.1 .. 0.4: nx = 0.3 / 0.1 + 1 = 4; the last grid
  // line's label would stand on the end label and is left out.
  EXPECT_NEAR(sc.nx, 4, 1e-12);
  int fours = 0;
  for (const DrawRecord& r : b.outer.textRecords()) fours += r.text == QStringLiteral("0.4");
  EXPECT_EQ(fours, 1);

  // Markers: twelve readings for each mould.
  const auto circles = OfKind(b.plot, DrawRecord::Kind::Circle);
  EXPECT_EQ(circles.size(), 24u);
  EXPECT_EQ(std::count_if(circles.begin(), circles.end(),
                          [](const DrawRecord& r) { return r.fillStyle == surface::FillStyle::Solid; }),
            12);
  const auto boxes = OfKind(b.plot, DrawRecord::Kind::Box);
  EXPECT_EQ(boxes.size(), 13u);  // the plot's frame and twelve squares
  // Curves in the moulds' colours, 298 steps each; the ticked mould's tangent in black.
  const auto lines = OfKind(b.plot, DrawRecord::Kind::Segment);
  for (int m = 0; m < 3; ++m) EXPECT_EQ(CountColor(lines, kMouldColor[m]), 298) << m;
  const MouldCurve& m1 = res.graph.curves[0];
  ASSERT_TRUE(m1.tangentDrawn);
  const QLineF tangent(sc.X(m1.tangent.x1()), sc.Y(m1.tangent.y1()), sc.X(m1.tangent.x2()),
                       sc.Y(m1.tangent.y2()));
  EXPECT_DOUBLE_EQ(tangent.y1(), kPlotHeightTw);
  // Drawn from where it crosses the bottom of the plot's frame, along its line.
  const double slope = tangent.dy() / tangent.dx();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawRecord& r) {
    return r.color == QColor(Qt::black) && std::abs(r.line.y1() - (kPlotHeightTw - 50)) < 1e-6 &&
           std::abs(r.line.y1() - tangent.y1() - slope * (r.line.x1() - tangent.x1())) < 1e-6 &&
           std::abs(r.line.dy() / r.line.dx() - slope) < 1e-9;
  }));
  EXPECT_EQ(CountColor(lines, kGuideColor), 0);
}

// Readings every `step` in up to (rows - 1) x step, each mould's stress
// rising in a straight line (lb/in^2 per inch), through the curves.
CurvesResult StraightReadings(double step, int rows, std::array<bool, 3> ticked = {},
                              std::array<double, 3> rate = {1500, 1500, 1500}) {
  Grids g;
  for (int r = 0; r < rows; ++r) {
    g.penetrationRow(r, num::FormatMask(r * step, u"0.000"), "", "", "");
    for (int m = 1; m <= 3; ++m)
      g.penetration.setText(r, 3 * m, num::FormatMask(rate[m - 1] * r * step, u"#0.00"));
  }
  std::array<double, 3> corrections{0, 0, 0};
  return RunLoadPenetrationCurves(g.penetration, g.lpc, ticked, corrections, "Soil");
}

// The labels under the penetration axis, left to right.
std::vector<DrawRecord> PenetrationLabels(const surface::Surface& outer) {
  std::vector<DrawRecord> labels;
  for (const DrawRecord& r : outer.textRecords())
    if (r.at.y() == kPlotTopTw + kPlotHeightTw + 50) labels.push_back(r);
  std::sort(labels.begin(), labels.end(),
            [](const DrawRecord& a, const DrawRecord& b) { return a.at.x() < b.at.x(); });
  return labels;
}

TEST(PenetrationGraph, EachPenetrationLabelOnceAndNoneBeyondTheEndLabel) {
  struct Case {
    const char* name;
    double step;
    int rows;
    QStringList labels;  // left to right, the end label last
  } cases[] = {
      // nx = 5.75: the end label reads 0.575 as "0.6"; the grid line at 0.6 lies beyond it.
      {"last 0.475 in", 0.025, 20, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
      // nx = 4: the last grid line stands on the end label.
      {"last 0.300 in", 0.025, 13, {"0.1", "0.2", "0.3", "0.4"}},
      // nx = 3.5 and 5.5: a grid line beyond the edge with the end label's text.
      {"last 0.250 in", 0.025, 11, {"0.1", "0.2", "0.3", "0.4"}},
      {"last 0.450 in", 0.05, 10, {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6"}},
      // nx = 5.05: the grid line at 0.5 just left of the end label, both "0.5".
      {"last 0.405 in", 0.045, 10, {"0.1", "0.2", "0.3", "0.4", "0.5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CurvesResult res = StraightReadings(c.step, c.rows);
    ASSERT_TRUE(res.ok);
    Boxes b;
    DrawPenetrationGraph(b.boxes(), res.graph);
    const std::vector<DrawRecord> labels = PenetrationLabels(b.outer);
    QStringList texts;
    for (const DrawRecord& r : labels) texts << r.text;
    EXPECT_EQ(texts, c.labels);
    ASSERT_FALSE(labels.empty());
    // The end label centred on the plot's right edge, each other one wholly left of it.
    const PenetrationScale& sc = res.graph.scale;
    const DrawRecord& end = labels.back();
    EXPECT_DOUBLE_EQ(end.at.x(), kPlotLeftTw + sc.nx * sc.dx - b.outer.textWidth(end.text) / 2);
    for (size_t k = 0; k + 1 < labels.size(); ++k)
      EXPECT_LE(labels[k].at.x() + b.outer.textWidth(labels[k].text), labels[k + 1].at.x()) << k;
    if (QString::fromLatin1(c.name) == "last 0.475 in") b.keep(QStringLiteral("cbr_axis_0475"));
  }
}

// A ticked mould's tangent, drawn from the offset 0.6 in to the right, is
// cut at the plot's black frame, 50 twips inside the box's right and
// bottom edges.
TEST(PenetrationGraph, TheTangentStaysInsideThePlotFrame) {
  // Mould 1 rises a third as fast as the others: its tangent leaves the
  // plot through the right side.
  const CurvesResult res = StraightReadings(0.025, 13, {true, false, false}, {500, 1500, 1500});
  ASSERT_TRUE(res.ok);
  const MouldCurve& m1 = res.graph.curves[0];
  ASSERT_TRUE(m1.tangentDrawn);
  const PenetrationScale& sc = res.graph.scale;
  // Unclipped it would start on the box's bottom edge and end past its right edge.
  ASSERT_GT(sc.X(m1.tangent.x2()), kPlotWidthTw);
  Boxes b;
  DrawPenetrationGraph(b.boxes(), res.graph);
  b.keep(QStringLiteral("cbr_tangent_clipped"));
  const QRectF frame(0, 0, kPlotWidthTw - 50, kPlotHeightTw - 50);
  auto inside = [&](const QPointF& p) {
    return p.x() >= frame.left() - 1e-6 && p.x() <= frame.right() + 1e-6 && p.y() >= frame.top() - 1e-6 &&
           p.y() <= frame.bottom() + 1e-6;
  };
  std::vector<QLineF> black;
  for (const DrawRecord& r : OfKind(b.plot, DrawRecord::Kind::Segment))
    if (r.color == QColor(Qt::black)) black.push_back(r.line);
  // The frame's four sides and the tangent.
  ASSERT_EQ(black.size(), 5u);
  const QLineF& drawn = black.back();
  EXPECT_TRUE(inside(drawn.p1())) << drawn.x1() << "," << drawn.y1();
  EXPECT_TRUE(inside(drawn.p2())) << drawn.x2() << "," << drawn.y2();
  // It is the tangent's own line, from the frame's bottom to its right side.
  const QLineF full(sc.X(m1.tangent.x1()), sc.Y(m1.tangent.y1()), sc.X(m1.tangent.x2()), sc.Y(m1.tangent.y2()));
  EXPECT_NEAR(drawn.y1(), frame.bottom(), 1e-6);
  EXPECT_NEAR(drawn.x2(), frame.right(), 1e-6);
  const double slope = full.dy() / full.dx();
  EXPECT_NEAR(drawn.dy() / drawn.dx(), slope, 1e-9);
  EXPECT_NEAR(drawn.y1() - full.y1(), slope * (drawn.x1() - full.x1()), 1e-6);
}

TEST(PenetrationGraph, OneMouldWithItsGuideLines) {
  SoakedTest t;
  std::array<double, 3> corrections{0, 0, 0};
  const OneMouldResult res = RunOneMouldCurve(2, t.g.penetration, t.g.lpc, true, corrections);
  ASSERT_TRUE(res.ok);
  Boxes b;
  DrawPenetrationGraph(b.boxes(), res.graph);
  b.keep(QStringLiteral("cbr_one_mould"));
  const auto circles = OfKind(b.plot, DrawRecord::Kind::Circle);
  EXPECT_EQ(circles.size(), 12u);
  const auto lines = OfKind(b.plot, DrawRecord::Kind::Segment);
  EXPECT_EQ(CountColor(lines, kMouldColor[0]), 0);
  EXPECT_EQ(CountColor(lines, kMouldColor[1]), 298);
  EXPECT_EQ(CountColor(lines, kGuideColor), 4);
  const MouldCurve& c = res.graph.curves[0];
  const DrawRecord* at01 = FindText(b.plot, QStringLiteral(" ") + num::FormatMask(c.ya, u"#0.00"));
  ASSERT_NE(at01, nullptr);
  EXPECT_DOUBLE_EQ(at01->at.x(), 0);
  EXPECT_EQ(at01->color, vb::Color(kGuideColor));
  // The stress axis is the three moulds' even on mould 2's own graph.
  EXPECT_EQ(res.graph.scale.s, 100);
  EXPECT_EQ(b.plot.foreColor(), QColor(Qt::black));
}

TEST(PenetrationGraph, DrawingTheSameDataTwiceGivesTheSameCalls) {
  SoakedTest t;
  std::array<double, 3> corrections{0, 0, 0};
  const CurvesResult res =
      RunLoadPenetrationCurves(t.g.penetration, t.g.lpc, {true, true, true}, corrections, "Soil");
  ASSERT_TRUE(res.ok);
  Boxes b;
  DrawPenetrationGraph(b.boxes(), res.graph);
  const auto first = b.plot.records();
  const auto firstOuter = b.outer.records();
  b.plot.clearRecords();
  b.outer.clearRecords();
  DrawPenetrationGraph(b.boxes(), res.graph);
  ASSERT_EQ(b.plot.records().size(), first.size());
  ASSERT_EQ(b.outer.records().size(), firstOuter.size());
  for (size_t k = 0; k < first.size(); ++k) {
    EXPECT_EQ(b.plot.records()[k].line, first[k].line) << k;
    EXPECT_EQ(b.plot.records()[k].color, first[k].color) << k;
  }
}

TEST(DensityGraph, DesignCbrMarkedOnTheGoverningCurve) {
  SoakedTest t;
  std::array<double, 3> corrections{0, 0, 0};
  ASSERT_TRUE(RunLoadPenetrationCurves(t.g.penetration, t.g.lpc, {false, false, false},
                                       corrections, "Soil").ok);
  const DesignCbrResult res = RunDesignCbr(t.g.lpc, "95%", "1.80", "Soil");
  ASSERT_TRUE(res.ok) << res.error->text.toStdString();
  Boxes b;
  DrawDensityGraph(b.boxes(), res.graph);
  b.keep(QStringLiteral("cbr_design"));

  const DensityScale& sc = res.graph.scale;
  ASSERT_NE(FindText(b.outer, kCbrAxisTitle), nullptr);
  EXPECT_EQ(FindText(b.outer, kCbrAxisTitle)->font.escapement, 900);
  ASSERT_NE(FindText(b.outer, kDensityAxisTitle), nullptr);
  // CBR labels right-aligned 80 twips left of the plot.
  const QString topLabel = num::FormatMask(sc.nY * sc.sY, u"#0.0");
  const DrawRecord* top = FindText(b.outer, topLabel);
  ASSERT_NE(top, nullptr);
  EXPECT_DOUBLE_EQ(top->at.x() + b.outer.textWidth(topLabel), kPlotLeftTw - 80);
  // The origin label centred under the plot's left edge.
  const QString origin = num::FormatMask(sc.xMin, u"#0.0");
  const DrawRecord* left = FindText(b.outer, origin);
  ASSERT_NE(left, nullptr);
  EXPECT_DOUBLE_EQ(left->at.x(), kPlotLeftTw - b.outer.textWidth(origin) / 2);

  const auto circles = OfKind(b.plot, DrawRecord::Kind::Circle);
  EXPECT_EQ(circles.size(), 3u);
  const uint32_t curve = res.graph.penetration == Penetration::At01 ? kCbr01Color : kCbr02Color;
  const auto lines = OfKind(b.plot, DrawRecord::Kind::Segment);
  EXPECT_EQ(CountColor(lines, curve), int(res.graph.segments.size()));
  EXPECT_EQ(CountColor(lines, kGuideColor), 2);
  const DrawRecord* text = FindText(b.plot, QStringLiteral("CBR Value = ") + res.txtCBR + QStringLiteral("%"));
  ASSERT_NE(text, nullptr);
  EXPECT_DOUBLE_EQ(text->at.x(), 100);
  EXPECT_DOUBLE_EQ(text->at.y(), sc.Y(res.graph.designCbr) - b.plot.textHeight(QStringLiteral("D")));
  EXPECT_EQ(b.plot.foreColor(), QColor(Qt::black));
}

TEST(DensityGraph, WideDensitySpreadLabelsTheEvenLines) {
  GridModel lpc;
  ShapeResultsGrid(lpc);
  const char* d[] = {"1.50", "2.10", "2.80"};
  for (int m = 1; m <= 3; ++m) {
    lpc.setText(1, m, d[m - 1]);
    lpc.setText(2, m, QString::number(10 * m) + ".0");
    lpc.setText(3, m, QString::number(8 * m) + ".0");
  }
  const DensityGraphResult res = RunDensityGraph(lpc, Penetration::At02);
  ASSERT_TRUE(res.ok);
  Boxes b;
  DrawDensityGraph(b.boxes(), res.graph);
  b.keep(QStringLiteral("cbr_density_wide"));
  EXPECT_NEAR(res.graph.scale.nX, 14, 1e-9);
  for (const char* label : {"1.7", "1.9", "2.1", "2.9", "1.5"})
    EXPECT_NE(FindText(b.outer, label), nullptr) << label;
  for (const char* label : {"1.6", "1.8", "2.8"}) EXPECT_EQ(FindText(b.outer, label), nullptr) << label;
  const auto circles = OfKind(b.plot, DrawRecord::Kind::Circle);
  ASSERT_EQ(circles.size(), 3u);
  EXPECT_EQ(circles[0].fillStyle, surface::FillStyle::Solid);
}

}  // namespace

namespace {

// The report draws the graphs at their place on a page, through one region
// of the page for each box.
TEST(PenetrationGraph, DrawsThroughRegionsOfAPage) {
  SoakedTest t;
  std::array<double, 3> corrections{0, 0, 0};
  const CurvesResult res =
      RunLoadPenetrationCurves(t.g.penetration, t.g.lpc, {true, false, false}, corrections, "Soil");
  ASSERT_TRUE(res.ok);
  surface::ImageSurface page(QSizeF(8000, 6000), 7.5, 2.0);
  const QRectF outerRect(500, 500, kGraphWidthTw, kGraphHeightTw);
  surface::RegionSurface outer(page, outerRect, QSizeF(kGraphWidthTw, kGraphHeightTw),
                               vb::Color(kGraphBack));
  surface::RegionSurface plot(page, QRectF(500 + kPlotLeftTw, 500 + kPlotTopTw, kPlotWidthTw, kPlotHeightTw),
                              QSizeF(kPlotWidthTw, kPlotHeightTw), vb::Color(vb::kWindowBackground));
  DrawPenetrationGraph({outer, plot}, res.graph);
  const QString dir = testsupport::ScreenshotFolder();
  if (!dir.isEmpty()) page.image().save(QDir(dir).filePath("cbr_load_penetration_page.png"));
  // The outer box's back colour shows left of the plot, where the stress numbers stand.
  const QImage& img = page.image();
  const QPoint leftOfPlot((500 + 100) / 7.5, (500 + 2000) / 7.5);
  EXPECT_EQ(img.pixelColor(leftOfPlot), vb::Color(kGraphBack));
}

}  // namespace
