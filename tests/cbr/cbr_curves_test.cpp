// The load-penetration curves: scales, the curve and its tangent, the zero
// offset, the CBR at 0.1 in and 0.2 in, and the one-mould graph.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "cbr/cbr_curves.h"
#include "cbr_fixture.h"
#include "common/numbers.h"
#include "common/state.h"

using namespace cbr;
using cbrtest::Grids;

namespace {

using Curve = std::function<double(double)>;

// Penetrations 0.000 .. last (rows 0..n) and the stresses of each mould
// written as Calculate writes them ("#0.00").
void FillStresses(Grids& g, int rows, const Curve& m1, const Curve& m2, const Curve& m3,
                  double step = 0.025) {
  g.penetration.setRows(rows);
  for (int r = 0; r < rows; ++r) {
    const double p = r * step;
    g.penetration.setText(r, 0, num::FormatMask(p, u"0.000"));
    const Curve* curves[] = {&m1, &m2, &m3};
    for (int m = 1; m <= 3; ++m)
      g.penetration.setText(r, 3 * m, num::FormatMask((*curves[m - 1])(p), u"#0.00"));
  }
}

// 6544 p - 13100 p^2: 523.4 lb/in^2 at 0.1 in and 784.8 lb/in^2 at 0.2 in.
double Worked(double p) { return 6544 * p - 13100 * p * p; }
double Linear(double p) { return 1500 * p; }
double Flat(double) { return 0; }

struct CurvesRun {
  Grids g;
  std::array<bool, 3> ticked{false, false, false};
  std::array<double, 3> corrections{0.5, 0.5, 0.5};
  CurvesResult run(const QString& material = "Soil") {
    return RunLoadPenetrationCurves(g.penetration, g.lpc, ticked, corrections, material);
  }
};

TEST(LoadPenetrationCurves, CbrAtTheStandardPenetrations) {
  CurvesRun r;
  FillStresses(r.g, 9, Worked, Linear, Flat);
  r.g.lpc.setText(1, 1, "1.69");
  r.g.lpc.setText(1, 2, "1.75");
  r.g.lpc.setText(1, 3, "1.80");
  const CurvesResult res = r.run();
  ASSERT_TRUE(res.ok) << res.error->text.toStdString();
  // 523.4 / 1000 x 100 = 52.34 and 784.8 / 1500 x 100 = 52.32: both "52.3".
  EXPECT_EQ(r.g.lpc.text(2, 1), "52.3");
  EXPECT_EQ(r.g.lpc.text(3, 1), "52.3");
  EXPECT_EQ(r.g.lpc.text(2, 2), "15.0");
  EXPECT_EQ(r.g.lpc.text(3, 2), "20.0");
  // A mould without stresses fits the zero curve: its CBR is written as 0.0.
  EXPECT_EQ(r.g.lpc.text(2, 3), "0.0");
  EXPECT_EQ(r.g.lpc.text(3, 3), "0.0");
  // Unticked moulds keep their offsets; the coefficients left are mould 3's.
  EXPECT_EQ(r.corrections, (std::array<double, 3>{0.5, 0.5, 0.5}));
  EXPECT_EQ(gMold, 3);
  EXPECT_EQ(gCoef1, 0);
  EXPECT_TRUE(res.enableDesignTab);
  ASSERT_TRUE(res.summary);
  EXPECT_EQ(res.summary->value, "52.3");
  EXPECT_EQ(res.summary->recordText, " 1");
  EXPECT_EQ(res.summary->column, "sum_CBR");
  for (const MouldCurve& c : res.graph.curves) EXPECT_FALSE(c.tangentDrawn) << c.mould;
}

TEST(LoadPenetrationCurves, GoverningCbrOfMouldOneGoesToTheSummary) {
  struct Case {
    const char* at01;
    const char* at02;
    const char* governing;
  };
  const Case cases[] = {{"10.0", "11.0", "11.0"}, {"12.0", "12.0", "12.0"}, {"12.1", "12.0", "12.1"}};
  for (const Case& tc : cases) {
    GridModel lpc;
    ShapeResultsGrid(lpc);
    lpc.setText(2, 1, tc.at01);
    lpc.setText(3, 1, tc.at02);
    lpc.setText(2, 2, "99.0");  // moulds 2 and 3 do not count
    lpc.setText(3, 3, "98.0");
    EXPECT_EQ(GoverningCbrText(lpc), tc.governing) << tc.at01 << " " << tc.at02;
  }
  const auto crush = SummaryEntryFor("Crush", "11.0");
  ASSERT_TRUE(crush);
  EXPECT_EQ(crush->recordText, " 2");
  EXPECT_FALSE(SummaryEntryFor("CRUSH", "11.0"));
}

TEST(LoadPenetrationCurves, PreviewAndSummaryDoNotWaitForMouldsTwoAndThree) {
  CurvesRun r;
  FillStresses(r.g, 9, Worked, Linear, Flat);
  r.g.lpc.setText(1, 1, "1.69");  // mould 3 has no dry density
  r.g.lpc.setText(1, 2, "1.75");
  const CurvesResult res = r.run();
  ASSERT_TRUE(res.ok);
  EXPECT_FALSE(res.enableDesignTab);
  ASSERT_TRUE(res.summary);
  EXPECT_EQ(res.summary->value, "52.3");
  EXPECT_FALSE(r.run("Other").summary);
}

TEST(LoadPenetrationCurves, StressScaleSharedByTheMoulds) {
  struct Case {
    double yMax;
    int s, n;
  };
  const Case cases[] = {{24.5, 10, 3}, {25, 20, 2}, {200, 25, 9}, {180, 25, 8}, {0, 10, 1},
                        {999, 100, 10}, {4999, 500, 10}, {5000, 1000, 6}};
  for (const Case& tc : cases) {
    CurvesRun r;
    FillStresses(r.g, 9, Flat, Flat, Flat);
    r.g.penetration.setText(4, 6, num::FormatMask(tc.yMax, u"#0.00"));  // mould 2 at 0.1 in
    const CurvesResult res = r.run();
    ASSERT_TRUE(res.ok) << tc.yMax;
    EXPECT_EQ(res.graph.scale.s, tc.s) << tc.yMax;
    EXPECT_EQ(res.graph.scale.n, tc.n) << tc.yMax;
    EXPECT_DOUBLE_EQ(res.graph.scale.dy, kPlotHeightTw / tc.n) << tc.yMax;
  }
}

TEST(LoadPenetrationCurves, PenetrationAxisAndCurveLength) {
  struct Case {
    int rows;
    double step;
    double nx;
    size_t segments;
  };
  // 0.200 in: 3 divisions, 200 steps of which the first two are not drawn;
  // 0.500 in: 6 divisions, 500 steps; 0.250 in: 3.5 divisions.
  const Case cases[] = {{9, 0.025, 3, 198}, {21, 0.025, 6, 498}, {11, 0.025, 3.5, 248}};
  for (const Case& tc : cases) {
    CurvesRun r;
    FillStresses(r.g, tc.rows, Worked, Worked, Worked, tc.step);
    const CurvesResult res = r.run();
    ASSERT_TRUE(res.ok);
    EXPECT_NEAR(res.graph.scale.nx, tc.nx, 1e-12);
    EXPECT_DOUBLE_EQ(res.graph.scale.dx, kPlotWidthTw / res.graph.scale.nx);
    for (const MouldCurve& c : res.graph.curves) {
      ASSERT_EQ(c.segments.size(), tc.segments);
      EXPECT_NEAR(c.segments.front().x1(), 0.002, 1e-12);
      EXPECT_NEAR(c.segments.back().x2(), res.graph.scale.lastPenetration, 1e-12);
    }
  }
}

TEST(LoadPenetrationCurves, RowsWithoutAPenetrationAreSkipped) {
  CurvesRun r;
  FillStresses(r.g, 9, Worked, Linear, Flat);
  // Rows added by the editor after the last reading, one holding a stray dial value.
  r.g.penetration.setRows(11);
  r.g.penetration.setText(10, 3, "9000.00");
  const CurvesResult res = r.run();
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.graph.readings.size(), 8u);
  EXPECT_DOUBLE_EQ(res.graph.scale.lastPenetration, 0.2);
  EXPECT_EQ(res.graph.scale.s, 100);  // 784.8 at 0.2 in; 9000 is not a reading
  EXPECT_EQ(r.g.lpc.text(2, 1), "52.3");
}

TEST(LoadPenetrationCurves, TickedMouldsAreReadPastTheirZeroOffset) {
  CurvesRun r;
  // A seating curve: the slope rises from 1000 to its steepest, 2000, at
  // 0.1 in, where the stress is 166.67 lb/in^2: the tangent meets the axis
  // at 0.1 - 166.67 / 2000 = 0.0167 in.
  const Curve seated = [](double p) { return 2000 * p - 1e5 / 3 * (std::pow(p - 0.1, 3) + 0.001); };
  FillStresses(r.g, 9, seated, seated, Flat);
  r.ticked = {true, false, true};
  const CurvesResult res = r.run();
  ASSERT_TRUE(res.ok);
  const MouldCurve& m1 = res.graph.curves[0];
  EXPECT_TRUE(m1.tangentDrawn);
  EXPECT_NEAR(r.corrections[0], 1.0 / 60, 1e-4);
  EXPECT_NEAR(m1.xa, r.corrections[0] + 0.1, 1e-15);
  EXPECT_NEAR(m1.xb, r.corrections[0] + 0.2, 1e-15);
  EXPECT_EQ(r.g.lpc.text(2, 1), num::FormatMask(fit::Evaluate(m1.coef, m1.xa) / 10, u"#0.0"));
  // Mould 2 is not ticked: no tangent, read at 0.1 and 0.2 in, offset kept.
  EXPECT_FALSE(res.graph.curves[1].tangentDrawn);
  EXPECT_DOUBLE_EQ(res.graph.curves[1].xa, 0.1);
  EXPECT_EQ(r.corrections[1], 0.5);
  EXPECT_NE(r.g.lpc.text(2, 1), r.g.lpc.text(2, 2));
  // Mould 3 rises nowhere: its offset is 0 and it has no tangent.
  EXPECT_EQ(r.corrections[2], 0);
  EXPECT_FALSE(res.graph.curves[2].tangentDrawn);
}

TEST(LoadPenetrationCurves, FewerThanFivePenetrationsAreRefusedAndNothingChanges) {
  CurvesRun r;
  FillStresses(r.g, 5, Worked, Worked, Worked);  // 0.000 .. 0.100: four above 0
  r.g.lpc.setText(2, 1, "old");
  gCoef1 = 42;
  const CurvesResult res = r.run();
  EXPECT_FALSE(res.ok);
  ASSERT_TRUE(res.error);
  EXPECT_TRUE(res.error->text.contains("five")) << res.error->text.toStdString();
  EXPECT_EQ(r.g.lpc.text(2, 1), "old");
  EXPECT_EQ(gCoef1, 42);
  EXPECT_FALSE(res.summary);
  // A fresh grid of one empty row is refused the same way.
  CurvesRun empty;
  EXPECT_FALSE(empty.run().ok);
}

TEST(LoadPenetrationCurves, UnusableReadingsAreRefused) {
  struct Case {
    const char* name;
    int row, col;
    const char* text;
  };
  const Case cases[] = {
      {"a penetration too large for a double", 3, 0, "1e400"},
      {"a stress too large for a double", 3, 6, "1e999"},
      {"a last penetration below 0", 8, 0, "-0.2"},
      {"a last penetration beyond 10 in", 8, 0, "250"},
      {"stresses too large to draw", 4, 3, "5e9"},
  };
  for (const Case& tc : cases) {
    CurvesRun r;
    FillStresses(r.g, 9, Worked, Worked, Worked);
    r.g.penetration.setText(tc.row, tc.col, tc.text);
    const CurvesResult res = r.run();
    EXPECT_FALSE(res.ok) << tc.name;
    ASSERT_TRUE(res.error) << tc.name;
    EXPECT_EQ(r.g.lpc.text(2, 1), "") << tc.name;
  }
}

TEST(MouldCurveTrace, TangentIsTheLastRisingStepBelowPointTwo) {
  // Slope 1437.5 + 29000 p - 550000 p^2 + 4e6 p^3 - 1e7 p^4: steepest near
  // 0.05 in (about 1950), a dip at 0.1 in, a lower peak near 0.145 in (about 1850).
  const fit::Coefficients a{0, 1437.5, 14500, -550000.0 / 3, 1e6, -2e6};
  MouldCurve c = TraceMouldCurve(1, a, 0.2, false);
  ASSERT_TRUE(c.tangentFound);
  EXPECT_GT(c.xt, 0.14);
  EXPECT_LT(c.xt, 0.15);
  EXPECT_LT(c.kt, 1900);
}

TEST(MouldCurveTrace, OffsetBelowZeroIsRaisedToTheOrigin) {
  // Concave from the start: the tangent point is the first step, 0.002 in,
  // and its tangent meets the axis just left of the origin.
  MouldCurve c = TraceMouldCurve(1, {0, 1000, -1000, 0, 0, 0}, 0.2, false);
  ASSERT_TRUE(c.tangentFound);
  EXPECT_NEAR(c.xt, 0.002, 1e-12);
  FindZeroOffset(c);
  EXPECT_EQ(c.x0, 0);
  ASSERT_TRUE(c.tangentDrawn);
  // From the origin through the tangent point.
  EXPECT_EQ(c.tangent.p1(), QPointF(0, 0));
  EXPECT_NEAR(c.tangent.y2() / c.tangent.x2(), c.yt / c.xt, 1e-9);
}

TEST(MouldCurveTrace, NoRisingStepGivesNoTangent) {
  for (double last : {0.2, 0.0015}) {
    MouldCurve c = TraceMouldCurve(1, {0, 0, 0, 0, 0, 0}, last, false);
    EXPECT_FALSE(c.tangentFound);
    FindZeroOffset(c);
    EXPECT_EQ(c.x0, 0);
    EXPECT_FALSE(c.tangentDrawn);
  }
}

TEST(MouldCurveTrace, HoldingAtZeroFollowsTheZeroRule) {
  // -205 p + 10000 p^2 is below the axis up to 0.0205 in.
  const fit::Coefficients a{0, -205, 10000, 0, 0, 0};
  const MouldCurve held = TraceMouldCurve(1, a, 0.05, true);
  const MouldCurve free = TraceMouldCurve(2, a, 0.05, false);
  ASSERT_EQ(held.segments.size(), free.segments.size());
  bool dipped = false;
  for (size_t k = 0; k < held.segments.size(); ++k) {
    EXPECT_GE(held.segments[k].y1(), 0);
    dipped = dipped || free.segments[k].y1() < 0;
  }
  EXPECT_TRUE(dipped);
  // The step across the axis: its start is raised, its end above 0 stays.
  const QLineF& cross = held.segments[18];  // 0.020 .. 0.021 in
  EXPECT_EQ(cross.y1(), 0);
  EXPECT_GT(cross.y2(), 0);
}

TEST(OneMouldCurve, MouldsTwoAndThreeNeedADryDensity) {
  Grids g;
  FillStresses(g, 9, Worked, Linear, Flat);
  std::array<double, 3> corrections{0.5, 0.5, 0.5};
  g.lpc.setText(1, 2, "   ");
  const QStringList before = Grids::Texts(g.lpc);
  const OneMouldResult two = RunOneMouldCurve(2, g.penetration, g.lpc, false, corrections);
  EXPECT_TRUE(two.skipped);
  EXPECT_FALSE(two.ok);
  EXPECT_EQ(Grids::Texts(g.lpc), before);
  const OneMouldResult one = RunOneMouldCurve(1, g.penetration, g.lpc, false, corrections);
  ASSERT_TRUE(one.ok);
  EXPECT_EQ(g.lpc.text(2, 1), "52.3");
  EXPECT_EQ(gMold, 1);
}

TEST(OneMouldCurve, OffsetIsAlwaysKeptAndTheTickMovesTheReadings) {
  Grids g;
  const Curve seated = [](double p) { return 2000 * p - 1e5 / 3 * (std::pow(p - 0.1, 3) + 0.001); };
  FillStresses(g, 9, seated, Linear, seated);
  g.lpc.setText(1, 3, "1.80");
  std::array<double, 3> corrections{0, 0, 0};
  const OneMouldResult plain = RunOneMouldCurve(3, g.penetration, g.lpc, false, corrections);
  ASSERT_TRUE(plain.ok);
  EXPECT_NEAR(corrections[2], 1.0 / 60, 1e-4);
  EXPECT_TRUE(plain.graph.curves[0].tangentDrawn);
  EXPECT_TRUE(plain.graph.guides);
  EXPECT_EQ(plain.graph.markerMoulds, std::vector<int>{3});
  const QString uncorrected = g.lpc.text(2, 3);
  const OneMouldResult ticked = RunOneMouldCurve(3, g.penetration, g.lpc, true, corrections);
  ASSERT_TRUE(ticked.ok);
  EXPECT_NEAR(ticked.graph.curves[0].xa, corrections[2] + 0.1, 1e-15);
  EXPECT_NE(g.lpc.text(2, 3), uncorrected);
  RunOneMouldCurve(3, g.penetration, g.lpc, false, corrections);
  EXPECT_EQ(g.lpc.text(2, 3), uncorrected);
  // The stress axis is the same on every mould's graph.
  EXPECT_EQ(plain.graph.scale.n, ticked.graph.scale.n);
}

}  // namespace
