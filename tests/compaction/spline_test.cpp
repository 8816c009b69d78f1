/*
 * Checks the cubic spline through water-content and dry-density points. SplineCoefficients builds
 * the tridiagonal system in MSH2 and solves its second derivatives into column 4. SplineCurve
 * walks each interval in fixed steps into MSH3, ReadCurveRows reads those rows back, and
 * ComputeCurve chains these steps before FindMaximum picks OMC and MDD. The same SplineTables may
 * serve several runs, and points the spline cannot carry are refused with a message.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "common/numbers.h"
#include "compaction/spline.h"

using namespace compaction;

namespace {

// Builds points from text pairs through FromTexts in the given order, so tests can give falling
// water contents.
std::vector<CurvePoint> Points(std::initializer_list<std::pair<const char*, const char*>> pts) {
  std::vector<CurvePoint> out;
  for (const auto& [w, d] : pts) out.push_back(CurvePoint::FromTexts(w, d));
  return out;
}

// Five points around a clear maximum near 14 %.
std::vector<CurvePoint> FivePoints() {
  // Interval widths are 1.8, 2.1, 2.2 and 2.2.
  return Points({{"10.3", "1.72"}, {"12.1", "1.80"}, {"14.2", "1.84"}, {"16.4", "1.81"},
                 {"18.6", "1.74"}});
}

TEST(Spline, SecondDerivativesOfFivePointsWithNaturalEnds) {
  SplineTables t;
  const auto pts = FivePoints();
  // A returned value is an error; an empty optional means the system was solved.
  ASSERT_FALSE(SplineCoefficients(pts, t.MSH2).has_value());
  EXPECT_EQ(t.MSH2.rows(), 6);
  // Natural ends: the first and last second derivatives are zero.
  const char* expected[] = {"0.0000000", "-0.0149387", "-0.0170757", "-0.0081278", "0.0000000"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(t.MSH2.text(i, 4), expected[i - 1]) << i;
  // The system as the table holds it: widths and the first diagonal.
  EXPECT_EQ(t.MSH2.text(1, 2), "1.8000000");
  // Row 2 holds h1 = 1.8, the diagonal 2 x (1.8 + 2.1) = 7.8 and h2 = 2.1; row 4 column 2 holds h4
  // = 2.2.
  EXPECT_EQ(t.MSH2.text(2, 0), "1.8000000");
  EXPECT_EQ(t.MSH2.text(2, 1), "7.8000000");
  EXPECT_EQ(t.MSH2.text(2, 2), "2.1000000");
  EXPECT_EQ(t.MSH2.text(4, 2), "2.2000000");
}

TEST(Spline, WalksEachIntervalInSteps) {
  SplineTables t;
  const CurveResult r = ComputeCurve(FivePoints(), t);
  ASSERT_TRUE(r.ok);
  // Widths carry three decimals and densities seven; MSH3 has one row more than the curve rows.
  ASSERT_EQ(r.rows.size(), 828u);  // 180 + 209 + 219 + 220
  EXPECT_EQ(t.MSH3.rows(), 829);
  EXPECT_EQ(r.rows.front().wText, "10.300");
  EXPECT_EQ(r.rows.front().dText, "1.7200000");
  EXPECT_EQ(r.rows[178].wText, "12.080");
  EXPECT_EQ(r.rows[179].wText, "12.100");  // the row of x(2) ends the first interval
  EXPECT_EQ(r.rows[179].dText, "1.8000000");
  EXPECT_EQ(r.rows[180].wText, "12.110");  // the next interval starts one step on
  EXPECT_EQ(r.rows[180 + 208].wText, "14.190");  // 2.1 / 0.01 falls just below 210
  EXPECT_EQ(r.rows[180 + 209].wText, "14.210");
  EXPECT_EQ(r.rows[180 + 209 + 218].wText, "16.390");  // 2.2 / 0.01 just below 220
  EXPECT_EQ(r.rows.back().wText, "18.600");  // the last width is just above 220 steps
  EXPECT_EQ(r.rows.back().dText, "1.7400000");
  // MSH3 holds the same texts.
  EXPECT_EQ(t.MSH3.text(1, 0), "10.300");
  EXPECT_EQ(t.MSH3.text(828, 0), "18.600");
  ASSERT_EQ(r.secondDerivatives.size(), 5u);
  // Index 1 is the same value as MSH2 row 2, column 4.
  EXPECT_DOUBLE_EQ(r.secondDerivatives[1], -0.0149387);
}

TEST(Spline, MaximumOfTheWalkedCurveGivesOmcAndMdd) {
  const CurveResult r = ComputeCurve(FivePoints());
  ASSERT_TRUE(r.ok);
  // OMC is the walked width with the highest density; the texts are rounded to 14.3 and 1.84.
  EXPECT_DOUBLE_EQ(r.omc, 14.31);
  EXPECT_DOUBLE_EQ(r.mdd, 1.8401029);
  EXPECT_EQ(r.omcText, "14.3");
  EXPECT_EQ(r.mddText, "1.84");
}

TEST(Spline, FirstIntervalAloneGives180Rows) {
  // 10.3 -> 12.1 at 0.01: 1.8 / 0.01 lies just below 180, so 179 walked rows
  // (10.30 .. 12.08) and then the row of 12.1 itself.
  SplineTables t;
  const auto pts = Points({{"10.3", "1.72"}, {"12.1", "1.80"}, {"14.2", "1.84"}});
  ASSERT_FALSE(SplineCoefficients(pts, t.MSH2).has_value());
  ASSERT_FALSE(SplineCurve(pts, t.MSH2, 0.01, t.MSH3).has_value());
  const auto rows = ReadCurveRows(t.MSH3);
  // The second interval gives 209 rows, 12.11 to 14.19, and the point 14.2 itself gets no row
  // here.
  ASSERT_EQ(rows.size(), 180u + 209u);
  EXPECT_EQ(rows[178].wText, "12.080");
  EXPECT_EQ(rows[179].wText, "12.100");
  EXPECT_EQ(rows[180].wText, "12.110");
}

TEST(Spline, ThreePointsSolveTheMiddleDirectly) {
  // h = 2, 2; diagonal 2 x 4 = 8; right-hand side 6 x (-0.05/2 - 0.10/2) = -0.45.
  SplineTables t;
  const auto pts = Points({{"10", "1.70"}, {"12", "1.80"}, {"14", "1.75"}});
  ASSERT_FALSE(SplineCoefficients(pts, t.MSH2).has_value());
  EXPECT_EQ(t.MSH2.text(2, 1), "8.0000000");
  EXPECT_EQ(t.MSH2.text(2, 3), "-0.4500000");
  // -0.45 / 8 = -0.05625.
  EXPECT_EQ(t.MSH2.text(2, 4), "-0.0562500");
  EXPECT_EQ(t.MSH2.text(1, 4), "0.0000000");
  EXPECT_EQ(t.MSH2.text(3, 4), "0.0000000");
}

TEST(Spline, CurvePassesThroughThePoints) {
  SplineTables t;
  const auto pts = FivePoints();
  ASSERT_FALSE(SplineCoefficients(pts, t.MSH2).has_value());
  for (size_t i = 0; i < pts.size(); ++i) {
    // Evaluates the spline at a width inside the points' range; 9.0 lies below 10.3 and 18.61 lies
    // above 18.6, so both give no value.
    const auto v = SplineValueText(pts, t.MSH2, pts[i].w);
    ASSERT_TRUE(v.has_value());
    EXPECT_NEAR(num::Val(*v), pts[i].d, 1e-7) << i;
  }
  EXPECT_FALSE(SplineValueText(pts, t.MSH2, 9.0).has_value());
  EXPECT_FALSE(SplineValueText(pts, t.MSH2, 18.61).has_value());
}

// Falling points are walked from 18.6 down in 0.01 steps, and every width is below the one before
// it.
TEST(Spline, FallingWaterContentsAreWalkedDownwardsInGridOrder) {
  const auto pts = Points({{"18.6", "1.74"}, {"16.4", "1.81"}, {"14.2", "1.84"}, {"12.1", "1.80"},
                           {"10.3", "1.72"}});
  const CurveResult r = ComputeCurve(pts);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.rows.front().wText, "18.600");
  EXPECT_EQ(r.rows[1].wText, "18.590");
  for (size_t k = 1; k < r.rows.size(); ++k) EXPECT_LT(r.rows[k].w, r.rows[k - 1].w) << k;
  EXPECT_EQ(r.omcText, "14.3");
  EXPECT_EQ(r.mddText, "1.84");
}

// The highest density is the first point, so the first row gives OMC and MDD.
TEST(Spline, AllPointsWetOfOptimumGiveTheFirstRow) {
  const auto pts = Points({{"14.0", "1.85"}, {"16.0", "1.80"}, {"18.0", "1.72"}});
  const CurveResult r = ComputeCurve(pts);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.omcText, "14.0");
  EXPECT_EQ(r.mddText, "1.85");
  EXPECT_EQ(r.rows.front().wText, "14.000");
}

// The search starts from zero and uses >=, so a later equal density wins, and all-negative
// densities leave 0 and 0.
TEST(FindMaximum, TiesGoToTheLaterRowAndTheSearchStartsAtZero) {
  auto row = [](double w, double d) { return CurveRow{num::Str(w), num::Str(d), w, d}; };
  double mdd = -1, omc = -1;
  FindMaximum({row(10, 1.80), row(11, 1.85), row(12, 1.85), row(13, 1.84)}, &mdd, &omc);
  EXPECT_EQ(mdd, 1.85);
  EXPECT_EQ(omc, 12);
  FindMaximum({row(10, -0.5), row(11, -0.2)}, &mdd, &omc);
  EXPECT_EQ(mdd, 0);
  EXPECT_EQ(omc, 0);
  FindMaximum({row(10, 0), row(11, 0)}, &mdd, &omc);  // 0 >= 0: the later row
  EXPECT_EQ(omc, 11);
}

// The intervals give 230, 229, 150 and 140 rows. OMC is 16.8, not 16.9, because the curve peaks
// between points.
TEST(Spline, GraphExamplePointsGive749Rows) {
  const auto pts = Points({{"12.3", "1.70"}, {"14.6", "1.78"}, {"16.9", "1.85"}, {"18.4", "1.80"},
                           {"19.8", "1.72"}});
  const CurveResult r = ComputeCurve(pts);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.rows.size(), 749u);  // 230 + 229 + 150 + 140
  EXPECT_EQ(r.omcText, "16.8");
  EXPECT_EQ(r.mddText, "1.85");
  EXPECT_NEAR(r.mdd, 1.850242, 5e-7);
}

TEST(Spline, FirstIntervalNarrowerThanOneStepStillStartsAtTheFirstPoint) {
  // 10.01 - 10.00 / 0.01 falls just below 1: no walked row in that interval.
  SplineTables t;
  // A stale row from an earlier run with density 9.9 would raise the MDD above 9 if it were read.
  t.MSH3.setRows(2);
  t.MSH3.setText(1, 0, "99.000");
  t.MSH3.setText(1, 1, "9.9000000");
  const auto pts = Points({{"10.00", "1.70"}, {"10.01", "1.71"}, {"12.00", "1.75"}});
  const CurveResult r = ComputeCurve(pts, t);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.rows[0].wText, "10.000");
  EXPECT_EQ(r.rows[1].wText, "10.010");
  EXPECT_LT(r.mdd, 9.0) << "no row of an earlier run takes part";
}

// After a longer six-point run, MSH3 shrinks back to 829 rows and the texts match the first run.
TEST(Spline, ASecondRunOnTheSameTablesGivesTheSameTexts) {
  SplineTables t;
  const CurveResult first = ComputeCurve(FivePoints(), t);
  const auto longer = Points({{"8.0", "1.60"}, {"12.0", "1.80"}, {"16.0", "1.85"}, {"20.0", "1.70"},
                              {"24.0", "1.60"}, {"28.0", "1.50"}});
  ASSERT_TRUE(ComputeCurve(longer, t).ok);
  const CurveResult again = ComputeCurve(FivePoints(), t);
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(t.MSH3.rows(), 829);
  ASSERT_EQ(again.rows.size(), first.rows.size());
  for (size_t k = 0; k < first.rows.size(); ++k) {
    EXPECT_EQ(again.rows[k].wText, first.rows[k].wText);
    EXPECT_EQ(again.rows[k].dText, first.rows[k].dText);
  }
  EXPECT_EQ(again.omcText, first.omcText);
}

struct GuardCase {
  const char* name;
  std::vector<CurvePoint> points;
  double interval;
  const char* messageWord;
};

// Every refusal gives ok false, a message containing the word, no rows and no OMC text. "12.30"
// and "12.3" count as the same water content, and widths that rise then fall cannot form the
// spline.
TEST(Spline, RefusesPointsItCannotCarryWithAMessage) {
  const GuardCase cases[] = {
      {"no points", {}, 0.01, "three points"},
      {"one point", Points({{"12.0", "1.80"}}), 0.01, "three points"},
      {"two points", Points({{"12.0", "1.80"}, {"14.0", "1.85"}}), 0.01, "three points"},
      {"equal neighbours", Points({{"12.30", "1.80"}, {"12.30", "1.82"}, {"14.0", "1.85"}}), 0.01,
       "same water content"},
      {"equal last pair", Points({{"10.0", "1.70"}, {"12.30", "1.80"}, {"12.3", "1.82"}}), 0.01,
       "same water content"},
      {"back and forth", Points({{"10.0", "1.70"}, {"12.0", "1.80"}, {"10.0", "1.75"}}), 0.01,
       "cannot be formed"},
      {"zero interval", FivePoints(), 0.0, "interval"},
      {"negative interval", FivePoints(), -0.01, "interval"},
      {"interval too fine", FivePoints(), 1e-9, "too fine"},
  };
  for (const auto& gc : cases) {
    const CurveResult r = ComputeCurve(gc.points, gc.interval);
    EXPECT_FALSE(r.ok) << gc.name;
    ASSERT_TRUE(r.error.has_value()) << gc.name;
    EXPECT_TRUE(r.error->text.contains(gc.messageWord)) << gc.name << ": "
                                                         << r.error->text.toStdString();
    EXPECT_TRUE(r.rows.empty()) << gc.name;
    EXPECT_TRUE(r.omcText.isEmpty()) << gc.name;
  }
}

TEST(Spline, TooFewPointsMessageNamesTheCount) {
  const CurveResult r = ComputeCurve(Points({{"12.0", "1.80"}, {"14.0", "1.85"}}));
  ASSERT_TRUE(r.error.has_value());
  EXPECT_EQ(r.error->title, "Data not complete");
  // The message ends with the number of points given, here 2.
  EXPECT_TRUE(r.error->text.endsWith("Points found: 2."));
}

}  // namespace
