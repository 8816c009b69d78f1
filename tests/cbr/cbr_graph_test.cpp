// The two graphs drawn on recording image surfaces of the boxes' sizes:
// what lands where, in which colour. With SOILLAB_SCREENSHOTS set, each
// graph is also kept there as a PNG (outer box with the plot box inside).

#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>
#include <algorithm>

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
  // Penetration labels 0.1 .. 0.4: nx = 0.3 / 0.1 + 1 = 4, the last one twice.
  EXPECT_NEAR(sc.nx, 4, 1e-12);
  int fours = 0;
  for (const DrawRecord& r : b.outer.textRecords()) fours += r.text == QStringLiteral("0.4");
  EXPECT_EQ(fours, 2);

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
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const DrawRecord& r) {
    return r.line == tangent && r.color == QColor(Qt::black);
  }));
  EXPECT_DOUBLE_EQ(tangent.y1(), kPlotHeightTw);
  EXPECT_EQ(CountColor(lines, kGuideColor), 0);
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
