// CBR against dry density: the scales, the quadratic curve between the
// moulds, and the design CBR at a percentage of the maximum dry density.

#include <gtest/gtest.h>

#include "cbr/cbr_density.h"
#include "cbr_fixture.h"
#include "common/state.h"

using namespace cbr;

namespace {

// mshLPC filled as Calculate and the load-penetration curves leave it.
struct Lpc {
  // The grid has the shape ShapeResultsGrid gives the results grid.
  GridModel m;
  // Row 1 holds the dry densities, row 2 the CBR at 0.1 in and row 3 the CBR at 0.2 in, for mould
  // columns 1..3.
  Lpc(const char* const d[3], const char* const at01[3], const char* const at02[3]) {
    ShapeResultsGrid(m);
    for (int c = 1; c <= 3; ++c) {
      m.setText(1, c, d[c - 1]);
      m.setText(2, c, at01[c - 1]);
      m.setText(3, c, at02[c - 1]);
    }
  }
};

const char* const kDensities[3] = {"1.80", "1.85", "1.90"};
// Mould 2 has the highest CBR at both penetrations, so the fitted quadratic peaks between the
// outer moulds.
const char* const kAt01[3] = {"10.0", "15.0", "12.0"};
const char* const kAt02[3] = {"9.0", "14.0", "11.0"};

TEST(DensityScale, VerticalScaleFromTheLargestCbr) {
  struct Case {
    double yMax, sY;
    int nY;
    double top;
  };
  // Each case pins the step and step count for a largest CBR. The top always lies above yMax: 4.0
  // gets 4.5, not 4.0, and 0 still gets one step of 0.5.
  const Case cases[] = {{4.9, 0.5, 10, 5.0}, {4.0, 0.5, 9, 4.5},    {5, 1, 6, 6.0},
                        {9.4, 1, 10, 10.0},  {9.5, 1, 11, 11.0},    {47.6, 5, 10, 50.0},
                        {49.6, 5, 11, 55.0}, {0, 0.5, 1, 0.5},      {99.9, 10, 11, 110},
                        {120, 25, 5, 125},   {260, 50, 6, 300},     {600, 100, 7, 700}};
  for (const Case& tc : cases) {
    DensityScale sc;
    SetCbrScale(sc, tc.yMax);
    EXPECT_EQ(sc.sY, tc.sY) << tc.yMax;
    EXPECT_EQ(sc.nY, tc.nY) << tc.yMax;
    EXPECT_DOUBLE_EQ(sc.nY * sc.sY, tc.top) << tc.yMax;
  }
}

TEST(DensityScale, AxisEndsCutToOneDecimal) {
  // The function truncates and does not round: 1.88 and 1.65 both lose their second decimal, and
  // 0.95 becomes 0.9.
  EXPECT_DOUBLE_EQ(CutToOneDecimal(1.88), 1.8);
  EXPECT_DOUBLE_EQ(CutToOneDecimal(1.65), 1.6);
  EXPECT_DOUBLE_EQ(CutToOneDecimal(2), 2);
  EXPECT_DOUBLE_EQ(CutToOneDecimal(0.95), 0.9);
  EXPECT_DOUBLE_EQ(CutToOneDecimal(12.34), 12.3);
  const char* d[3] = {"1.65", "1.72", "1.88"};
  const DensityGraphResult res = RunDensityGraph(Lpc(d, kAt01, kAt02).m, Penetration::At01);
  ASSERT_TRUE(res.ok);
  // Densities 1.65 to 1.88 give an axis from 1.6 to 1.9, which is three divisions of 0.1.
  EXPECT_DOUBLE_EQ(res.graph.scale.xMin, 1.6);
  EXPECT_NEAR(res.graph.scale.xMax, 1.9, 1e-12);
  EXPECT_NEAR(res.graph.scale.nX, 3, 1e-9);
}

TEST(DensityGraph, CurveRunsBetweenTheSmallestAndLargestDensity) {
  // Mould 1 has the lower CBR but the higher density: the curve still spans
  // the three moulds.
  const char* d[3] = {"1.90", "1.85", "1.80"};
  const char* at01[3] = {"10.0", "15.0", "12.0"};
  // The density fit must not disturb a coefficient left by the penetration fit.
  gCoef3 = 5;  // left by a load-penetration fit
  const DensityGraphResult res = RunDensityGraph(Lpc(d, at01, kAt02).m, Penetration::At01);
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(gCoef3, 5);
  const auto& seg = res.graph.segments;
  ASSERT_EQ(seg.size(), 100u);
  EXPECT_NEAR(seg.front().x1(), 1.80, 1e-12);
  EXPECT_NEAR(seg.back().x2(), 1.90, 1e-12);
  EXPECT_NEAR(seg.front().y1(), 12, 1e-6);
  // 100 segments span 1.80 to 1.90 in steps of 0.001. Segment 49 therefore ends at 1.85, where the
  // curve passes mould 2's 15.
  EXPECT_NEAR(seg[49].x2(), 1.85, 1e-9);
  EXPECT_NEAR(seg[49].y2(), 15, 1e-6);
  EXPECT_NEAR(seg.back().y2(), 10, 1e-6);
  EXPECT_EQ(res.graph.coef[0], gCoef0);
}

TEST(DensityGraph, BothPenetrationsShareTheVerticalScale) {
  // The 31.0 at 0.2 in is the largest CBR of either penetration. It sets step 5 for both graphs,
  // so their step counts match.
  const char* at02[3] = {"9.0", "14.0", "31.0"};
  const DensityGraphResult a = RunDensityGraph(Lpc(kDensities, kAt01, at02).m, Penetration::At01);
  const DensityGraphResult b = RunDensityGraph(Lpc(kDensities, kAt01, at02).m, Penetration::At02);
  ASSERT_TRUE(a.ok && b.ok);
  EXPECT_EQ(a.graph.scale.nY, b.graph.scale.nY);
  EXPECT_EQ(a.graph.scale.sY, 5);
  // Index 2 is mould 3, read from the row of the chosen penetration.
  EXPECT_EQ(a.graph.cbr[2], 12);
  EXPECT_EQ(b.graph.cbr[2], 31);
}

TEST(DensityGraph, MissingOrEqualDensitiesAndMissingCbrAreRefused) {
  struct Case {
    const char* name;
    const char* d[3];
    const char* at01[3];
  };
  const Case cases[] = {
      {"mould 1 without a dry density", {"", "1.85", "1.90"}, {"10.0", "15.0", "12.0"}},
      {"two moulds at one density", {"1.85", "1.85", "1.90"}, {"10.0", "15.0", "12.0"}},
      {"curves not drawn yet", {"1.80", "1.85", "1.90"}, {"", "", ""}},
      {"a density too large for a double", {"1.80", "1e400", "1.90"}, {"10.0", "15.0", "12.0"}},
  };
  for (const Case& tc : cases) {
    // If the unchanged 77 survives, the refusal came before any coefficient was written.
    gCoef0 = 77;
    const DensityGraphResult res = RunDensityGraph(Lpc(tc.d, tc.at01, kAt02).m, Penetration::At01);
    EXPECT_FALSE(res.ok) << tc.name;
    ASSERT_TRUE(res.error) << tc.name;
    EXPECT_FALSE(res.error->text.isEmpty()) << tc.name;
    EXPECT_EQ(gCoef0, 77) << tc.name;
  }
}

TEST(DesignCbr, GoverningPenetrationIsMouldOnes) {
  struct Case {
    const char* c1;
    const char* c4;
    Penetration governing;
  };
  // Only mould 1 decides. A tie or a higher value at 0.2 in picks 0.2 in; otherwise 0.1 in is
  // chosen.
  const Case cases[] = {{"12.0", "12.0", Penetration::At02},
                        {"12.1", "12.0", Penetration::At01},
                        {"10.0", "11.0", Penetration::At02}};
  for (const Case& tc : cases) {
    const char* at01[3] = {tc.c1, "15.0", "12.0"};
    const char* at02[3] = {tc.c4, "14.0", "11.0"};  // moulds 2 and 3 favour 0.1 in
    const DesignCbrResult res = RunDesignCbr(Lpc(kDensities, at01, at02).m, "95%", "1.85", "Soil");
    ASSERT_TRUE(res.ok);
    EXPECT_EQ(res.graph.penetration, tc.governing) << tc.c1 << " " << tc.c4;
  }
}

TEST(DesignCbr, DesignDensityFromTheWholePercentage) {
  struct Case {
    const char* percent;
    const char* mdd;
    double x;
  };
  // The design density is percent / 100 x MDD, for example 0.95 x 1.85 = 1.7575. A fractional
  // percentage, stray spaces and trailing units after the MDD are all accepted.
  const Case cases[] = {{"95%", "1.850", 1.7575}, {"90%", "1.850", 1.665},
                        {"100%", "1.85", 1.85},   {"95.5%", "2", 1.91},
                        {" 95 %", "1.85", 1.7575}, {"9%", "1.85", 0.1665},
                        {"95%", "1.85 g/cm^3", 1.7575}};
  for (const Case& tc : cases) {
    const DesignCbrResult res =
        RunDesignCbr(Lpc(kDensities, kAt01, kAt02).m, tc.percent, tc.mdd, "Soil");
    ASSERT_TRUE(res.ok) << tc.percent;
    EXPECT_NEAR(res.graph.designDensity, tc.x, 1e-12) << tc.percent << " of " << tc.mdd;
  }
}

TEST(DesignCbr, ValueShownMarkedAndSummarised) {
  // CBR at 0.1 in governs: the parabola through (1.80, 10), (1.85, 15),
  // (1.90, 12) gives 15 at 100 % of 1.85 and -18 at 2.00.
  DesignCbrResult res = RunDesignCbr(Lpc(kDensities, kAt01, kAt02).m, "100%", "1.85", "Soil");
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.txtCBR, "15.0");
  EXPECT_TRUE(res.graph.design);
  EXPECT_EQ(res.graph.designText, "CBR Value = 15.0%");
  ASSERT_TRUE(res.summary);
  EXPECT_EQ(res.summary->value, "15.0");
  EXPECT_EQ(res.summary->recordText, " 1");
  // The quadratic is extrapolated beyond the moulds' range. "Crush" is summarised under record "
  // 2", where "Soil" uses " 1".
  res = RunDesignCbr(Lpc(kDensities, kAt01, kAt02).m, "100%", "2.00", "Crush");
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.txtCBR, "-18.0");
  EXPECT_EQ(res.summary->recordText, " 2");
  EXPECT_FALSE(RunDesignCbr(Lpc(kDensities, kAt01, kAt02).m, "95%", "1.85", "Other").summary);
}

TEST(DesignCbr, WithoutPercentageOrMddTheStoredCbrStays) {
  struct Case {
    const char* percent;
    const char* mdd;
  };
  // Blank, non-numeric, negative, zero or overflowing percentages, and blank or non-numeric MDDs,
  // are all refused with "Data not complete". The density graph still stands.
  const Case cases[] = {{" ", "1.85"}, {"", "1.85"}, {"abc", "1.85"}, {"-5%", "1.85"},
                        {"0%", "1.85"}, {"95%", "   "}, {"95%", "n/a"}, {"1e400%", "1.85"}};
  for (const Case& tc : cases) {
    const DesignCbrResult res = RunDesignCbr(Lpc(kDensities, kAt01, kAt02).m, tc.percent, tc.mdd, "Soil");
    EXPECT_FALSE(res.ok) << tc.percent << " / " << tc.mdd;
    ASSERT_TRUE(res.error);
    EXPECT_EQ(res.error->title, "Data not complete");
    EXPECT_TRUE(res.txtCBR.isEmpty());
    EXPECT_FALSE(res.summary);
    EXPECT_TRUE(res.graphDrawn) << "the graph still stands";
    EXPECT_FALSE(res.graph.design);
  }
  // With no CBR at either penetration there is nothing to plot, so not even the graph is drawn.
  const char* blank[3] = {"", "", ""};
  const DesignCbrResult none = RunDesignCbr(Lpc(kDensities, blank, blank).m, "95%", "1.85", "Soil");
  EXPECT_FALSE(none.ok);
  EXPECT_FALSE(none.graphDrawn);
  EXPECT_FALSE(none.summary);
}

}  // namespace
