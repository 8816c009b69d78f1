// The flow curve graph on its two picture boxes: the water content scale,
// where each stage draws and in which colour, the empty frame before any
// plot, and the same drawing on a region of a report page.
//
// Set SOILLAB_SCREENSHOTS to keep flow_outer.png, flow_plot.png and
// flow_graph.png there for a look.
#include <gtest/gtest.h>

#include "print_qstring.h"

#include <QDir>
#include <QPainter>
#include <cmath>

#include "atterberg/atterberg_graph.h"
#include "common/colors.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/regionsurface.h"
#include "support/drawn_records.h"
#include "support/keep.h"

using namespace atterberg;
using surface::DrawRecord;
using surface::ImageSurface;

using testsupport::FindText;
using testsupport::OfKind;

namespace {

using K = DrawRecord::Kind;

// Three trials around 25 blows and the curve fitted to them.
FlowGraphData Plotted() {
  FlowGraphData d;
  d.plotted = true;
  d.points = {{34, 47.08}, {26, 49.21}, {17, 53.97}};
  d.largestWater = 53.97;
  d.curve = *FitFlowCurve(d.points);
  d.liquidLimit = d.curve.LiquidLimit();
  return d;
}

struct Boxes {
  ImageSurface outer{QSizeF(kOuterWidthTw, kOuterHeightTw), 15.0, 1.0, vb::Color(kOuterBack)};
  ImageSurface plot{QSizeF(kPlotWidthTw, kPlotHeightTw), 15.0, 1.0, vb::Color(vb::kWindowBackground)};
  Boxes() {
    outer.setRecording(true);
    plot.setRecording(true);
  }
  void draw(const FlowGraphData& d) { DrawFlowGraph(outer, plot, d); }

  // Both boxes as the window shows them: the plot pasted into the outer box.
  QImage composed() {
    QImage img = outer.image().copy();
    QPainter p(&img);
    p.drawImage(QPointF(kPlotLeftTw / 15, kPlotTopTw / 15), plot.image());
    return img;
  }
  void keep() {
    testsupport::KeepPicture(outer.image(), QStringLiteral("flow_outer.png"));
    testsupport::KeepPicture(plot.image(), QStringLiteral("flow_plot.png"));
    testsupport::KeepPicture(composed(), QStringLiteral("flow_graph.png"));
  }
};

}  // namespace

TEST(FlowScale, TopStandsTenAboveTheLargestWaterContent) {
  struct Case {
    double largest;
    int lines;
  } cases[] = {{0, 2},     {-5, 2},   {45.3, 6}, {49.4, 6}, {49.5, 7}, {48.5, 6},
               {50, 7},    {10.5, 3}, {1989, 200}, {5000, 200}, {1e300, 200}};
  for (const Case& c : cases) {
    const FlowScale s = FlowScaleFor(c.largest);
    EXPECT_EQ(s.lines, c.lines) << c.largest;
    EXPECT_DOUBLE_EQ(s.top, 10.0 * c.lines) << c.largest;
  }
}

TEST(FlowScale, BlowsOnALogAxisFromTenToAHundred) {
  EXPECT_DOUBLE_EQ(BlowsX(10, 5055), 0);
  EXPECT_DOUBLE_EQ(BlowsX(100, 5055), 5055);
  EXPECT_NEAR(BlowsX(25, 5055), std::log10(2.5) * 5055, 1e-9);
  const FlowScale s = FlowScaleFor(45.3);  // top 60
  EXPECT_DOUBLE_EQ(WaterY(0, 3255, s), 3255);
  EXPECT_DOUBLE_EQ(WaterY(60, 3255, s), 0);
  EXPECT_DOUBLE_EQ(WaterY(30, 3255, s), 3255.0 / 2);
}

TEST(FlowGraph, BeforeAnyPlotOnlyFramesAndTitles) {
  Boxes b;
  b.draw(FlowGraphData{});
  b.keep();
  // Plot box: its frame alone.
  const auto plotDrawn = b.plot.records();
  ASSERT_EQ(OfKind(plotDrawn, K::Box).size(), 1u);
  EXPECT_EQ(OfKind(plotDrawn, K::Box)[0].line, QLineF(0, 0, kPlotWidthTw - 50, kPlotHeightTw - 50));
  EXPECT_TRUE(OfKind(plotDrawn, K::Segment).empty());
  EXPECT_TRUE(OfKind(plotDrawn, K::Text).empty());
  // Outer box: its two-pixel frame and the two titles in blue.
  const auto outerDrawn = b.outer.records();
  const auto boxes = OfKind(outerDrawn, K::Box);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].line, QLineF(10, 10, kOuterWidthTw - 80, kOuterHeightTw - 80));
  EXPECT_EQ(boxes[0].drawWidth, 2);
  QStringList texts;
  for (const DrawRecord& r : OfKind(outerDrawn, K::Text)) {
    texts << r.text;
    EXPECT_EQ(r.color, vb::Color(kFlowTitleColor)) << r.text.toStdString();
  }
  EXPECT_EQ(texts, QStringList({kWaterAxisTitle, kBlowsAxisTitle}));
  // The outer box is left as the scale labels want it.
  EXPECT_EQ(b.outer.fontName(), "MS Sans Serif");
  EXPECT_EQ(b.outer.fontSize(), 8);
  EXPECT_EQ(b.outer.foreColor(), QColor(Qt::black));
  EXPECT_EQ(b.outer.drawWidth(), 1);
}

TEST(FlowGraph, TitlesStandWhereTheBoxesPutThem) {
  Boxes b;
  b.draw(FlowGraphData{});
  const DrawRecord* upright = FindText(b.outer.records(), kWaterAxisTitle);
  const DrawRecord* across = FindText(b.outer.records(), kBlowsAxisTitle);
  ASSERT_TRUE(upright && across);
  EXPECT_EQ(upright->font.escapement, 900);
  EXPECT_EQ(upright->font.name, "Times New Roman");
  // Started at x = 400, centred on the plot's height by the title's length
  // in the plot box's font.
  const double length = b.plot.textWidth(kWaterAxisTitle);
  EXPECT_DOUBLE_EQ(upright->at.x(), 400);
  EXPECT_DOUBLE_EQ(upright->at.y(), kPlotTopTw + kPlotHeightTw - (kPlotHeightTw - length) / 2);
  // Centred under the plot, 500 twips above the box's foot, 10 points.
  EXPECT_EQ(across->font.size, 10);
  EXPECT_NEAR(across->bounds.center().x(), kPlotLeftTw + kPlotWidthTw / 2, 1e-6);
  EXPECT_DOUBLE_EQ(across->at.y(), kOuterHeightTw - 500);
}

TEST(FlowGraph, ScaleLabelsAndGrid) {
  Boxes b;
  const FlowGraphData d = Plotted();  // largest 53.97: lines 7, top 70
  b.draw(d);
  b.keep();
  const double L = kPlotLeftTw, T = kPlotTopTw, W = kPlotWidthTw, H = kPlotHeightTw;
  b.outer.setFontName("MS Sans Serif");
  b.outer.setFontSize(8);
  const double tw100 = b.outer.textWidth("100");

  // Blow labels under the plot, each centred by the width of "100", then
  // the water labels 10 .. 70 beside it and 0 at its foot.
  std::vector<DrawRecord> labels = OfKind(b.outer.records(), K::Text);
  labels.erase(labels.begin(), labels.begin() + 2);  // the two titles
  ASSERT_EQ(labels.size(), 8u + 2 + 7 + 1);
  const int blows[] = {90, 80, 70, 60, 50, 40, 30, 20};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(labels[i].text, QStringLiteral(" %1 ").arg(blows[i]));
    EXPECT_NEAR(labels[i].at.x(), L + std::log10(blows[i] / 10.0) * W - tw100 / 2, 1e-6) << i;
    EXPECT_DOUBLE_EQ(labels[i].at.y(), T + H + 100) << i;
  }
  EXPECT_EQ(labels[8].text, " 10 ");
  EXPECT_NEAR(labels[8].at.x(), L - tw100 / 2, 1e-6);
  EXPECT_EQ(labels[9].text, " 100 ");
  EXPECT_NEAR(labels[9].at.x(), L + W - tw100 / 2, 1e-6);
  for (int k = 1; k <= 7; ++k) {
    const DrawRecord& r = labels[size_t(9 + k)];
    EXPECT_EQ(r.text, QStringLiteral(" %1 ").arg(10 * k));
    EXPECT_DOUBLE_EQ(r.at.x(), L - 400) << k;
    EXPECT_NEAR(r.at.y(), T + H - H * k / 7 - tw100 / 4, 1e-6) << k;
  }
  EXPECT_EQ(labels[17].text, " 0 ");
  EXPECT_DOUBLE_EQ(labels[17].at.x(), L - 350);
  EXPECT_NEAR(labels[17].at.y(), T + H - tw100 / 2, 1e-6);
  for (const DrawRecord& r : labels) {
    EXPECT_EQ(r.color, QColor(Qt::black));
    EXPECT_EQ(r.font.name, "MS Sans Serif");
    EXPECT_EQ(r.font.size, 8);
  }

  // Grey grid: eight blow lines and seven water lines, the last on the foot.
  std::vector<QLineF> grid;
  for (const DrawRecord& r : OfKind(b.plot.records(), K::Segment))
    if (r.color == vb::Color(kFlowGridColor)) grid.push_back(r.line);
  ASSERT_EQ(grid.size(), 15u);
  EXPECT_NEAR(grid[0].x1(), std::log10(9.0) * W, 1e-9);
  EXPECT_EQ(grid[7].y2(), H);
  EXPECT_EQ(grid[8], QLineF(0, H / 7, W, H / 7));
  EXPECT_EQ(grid[14], QLineF(0, H, W, H));
}

TEST(FlowGraph, TrialsCurveAndLiquidLimitReading) {
  Boxes b;
  const FlowGraphData d = Plotted();
  b.draw(d);
  const double W = kPlotWidthTw, H = kPlotHeightTw, top = 70;
  auto X = [&](double n) { return std::log10(n / 10) * W; };
  auto Y = [&](double w) { return H - w * H / top; };
  const auto drawn = b.plot.records();

  // A black circle of 30 twips at each trial.
  const auto circles = OfKind(drawn, K::Circle);
  ASSERT_EQ(circles.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(circles[i].at.x(), X(d.points[i].blows), 1e-9);
    EXPECT_NEAR(circles[i].at.y(), Y(d.points[i].water), 1e-9);
    EXPECT_EQ(circles[i].radius, 30);
    EXPECT_EQ(circles[i].color, QColor(Qt::black));
  }

  // The black border over the grid, the blue curve, the two red marks.
  std::vector<DrawRecord> black, blue, red;
  for (const DrawRecord& r : OfKind(drawn, K::Segment)) {
    if (r.color == QColor(Qt::black)) black.push_back(r);
    if (r.color == vb::Color(kFlowTitleColor)) blue.push_back(r);
    if (r.color == vb::Color(kFlowMarkColor)) red.push_back(r);
  }
  ASSERT_EQ(black.size(), 4u);
  EXPECT_EQ(black[3].line, QLineF(W - 50, H - 50, 0, H - 50));
  ASSERT_EQ(blue.size(), 1u);
  const double a = d.curve.a, b2 = d.curve.b;
  EXPECT_NEAR(blue[0].line.y1(), Y(a + b2), 1e-9);
  EXPECT_NEAR(blue[0].line.y2(), Y(a + 2 * b2), 1e-9);
  EXPECT_EQ(blue[0].line.x2(), W);
  ASSERT_EQ(red.size(), 2u);
  const double x25 = X(25), y25 = Y(d.liquidLimit);
  EXPECT_NEAR(red[0].line.x1(), x25, 1e-9);
  EXPECT_NEAR(red[0].line.y2(), y25, 1e-9);
  EXPECT_EQ(red[1].line.x2(), 0);
  // The curve passes through the reading at 25 blows.
  EXPECT_NEAR(blue[0].line.pointAt(std::log10(2.5)).y(), y25, 1e-6);

  // The two labels, bold and dark red.
  const DrawRecord* n25 = FindText(drawn, " N = 25");
  const DrawRecord* ll = FindText(drawn, "LL = 49.96 %");
  ASSERT_TRUE(n25 && ll);
  for (const DrawRecord* r : {n25, ll}) {
    EXPECT_TRUE(r->font.bold);
    EXPECT_EQ(r->color, vb::Color(kFlowLabelColor));
  }
  EXPECT_NEAR(n25->at.x(), x25, 1e-9);
  EXPECT_EQ(ll->at.x(), 50);
  EXPECT_NEAR(ll->bounds.bottom(), y25, 1e-6);
  // The plot box is back to regular black text.
  EXPECT_FALSE(b.plot.fontBold());
  EXPECT_EQ(b.plot.foreColor(), QColor(Qt::black));
}

TEST(FlowGraph, EachPlotStartsAfresh) {
  // A second plot shows nothing of the first: both boxes are cleared.
  Boxes b;
  FlowGraphData first = Plotted();
  first.points.push_back({12, 58});
  b.draw(first);
  b.outer.clearRecords();
  b.plot.clearRecords();
  b.draw(Plotted());
  EXPECT_EQ(OfKind(b.plot.records(), K::Clear).size(), 1u);
  EXPECT_EQ(OfKind(b.plot.records(), K::Circle).size(), 3u);
  Boxes fresh;
  fresh.draw(Plotted());
  EXPECT_EQ(b.composed(), fresh.composed());
}

TEST(FlowGraph, PointsOffTheScaleAreClippedNotRefused) {
  Boxes b;
  FlowGraphData d = Plotted();
  d.points = {{5, 70}, {150, 30}, {1e12, 10}};
  d.curve = *FitFlowCurve(d.points);
  d.liquidLimit = d.curve.LiquidLimit();
  b.draw(d);
  EXPECT_EQ(OfKind(b.plot.records(), K::Circle).size(), 3u);
  EXPECT_EQ(b.plot.image().size(), QSize(337, 217));
}

TEST(FlowGraph, ARegionOfAPageDrawsTheSameCalls) {
  // The report page draws each box in a region of the page by the same
  // routine: the calls, in the box's own twips, are those of the window.
  Boxes b;
  const FlowGraphData d = Plotted();
  b.draw(d);
  ImageSurface page(QSizeF(11900, 16840));
  surface::RegionSurface outer(page, QRectF(500, 9000, kOuterWidthTw, kOuterHeightTw),
                               QSizeF(kOuterWidthTw, kOuterHeightTw), vb::Color(kOuterBack));
  outer.setRecording(true);
  DrawFlowOuterBox(outer, d);
  const auto& a = b.outer.records();
  const auto& r = outer.records();
  ASSERT_EQ(a.size(), r.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].kind, r[i].kind) << i;
    EXPECT_EQ(a[i].text, r[i].text) << i;
    EXPECT_EQ(a[i].bounds, r[i].bounds) << i;
    EXPECT_EQ(a[i].color, r[i].color) << i;
  }
}
