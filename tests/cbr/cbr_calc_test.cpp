// Calculate and "Penetration Intervals": water contents, densities, the
// results grid's dry densities, elapsed times, swell, loads and stresses.

#include <gtest/gtest.h>

#include <cmath>

#include "cbr_fixture.h"
#include "common/colors.h"

using namespace cbr;
using cbrtest::Grids;

namespace {

// One mould: water content 20.00, dry density 1.69.
void WorkedMould(Grids& g, int c) {
  g.can(c, "A1", "150", "130", "30");
  g.specimen(c, "56/5", "15.2", "11.7", "7500", "3200");
}

// A single mould should fill the water content in row 5 of the water grid, wet and dry density in
// rows 7 and 8 of the compaction grid, and row 1 of the results grid. The run should also enable
// the curves.
TEST(CbrCalculate, OneMouldGivesWaterContentDensityAndStress) {
  Grids g;
  WorkedMould(g, 1);
  // K is "10" and the condition is Soaked, which is the setup most tests below share.
  const CalcResult res = Calculate(g.calc(), "10", Soaking::Soaked);
  ASSERT_TRUE(res.ok);
  EXPECT_TRUE(res.enableCurves());
  EXPECT_EQ(g.water.text(5, 1), "20.00");
  // V = pi x 15.2^2 / 4 x 11.7 = 2123.06 cm^3; 4300 / V = 2.025 -> "2.03";
  // 2.03 / 1.2 = 1.6917 -> "1.69".
  EXPECT_NEAR(4 * std::atan(1.0) * 15.2 * 15.2 / 4 * 11.7, 2123.06, 0.005);
  EXPECT_EQ(g.compaction.text(7, 1), "2.03");
  EXPECT_EQ(g.compaction.text(8, 1), "1.69");
  // Row 1 of the results grid copies the dry density text of the mould column it takes.
  EXPECT_EQ(g.lpc.text(1, 1), "1.69");
}

TEST(CbrCalculate, BlankKConstantWarnsAndChangesNothing) {
  // A K of only spaces counts as blank, the same as an empty one.
  for (const char* k : {"", "   "}) {
    Grids g;
    WorkedMould(g, 1);
    g.penetrationRow(0, "0.025", "25", "", "");
    // Taking the snapshot after the penetration row is added lets the final comparison prove that
    // not even the penetration grid was touched.
    const QStringList before = g.snapshot();
    const CalcResult res = Calculate(g.calc(), k, Soaking::Soaked);
    EXPECT_FALSE(res.ok);
    EXPECT_FALSE(res.enableCurves());
    ASSERT_TRUE(res.error.has_value());
    // The title "Warning" marks a missing input found before any work. Failures during the run use
    // "Error Warning" instead.
    EXPECT_EQ(res.error->title, "Warning");
    EXPECT_EQ(res.error->text, "Please input K-constant before calculation");
    EXPECT_EQ(g.snapshot(), before);
  }
}

TEST(CbrCalculate, WaterPassStopsAtTheFirstBlankCanNumber) {
  Grids g;
  WorkedMould(g, 1);
  // Column 2 has usable masses but no can number. The pass ends here, so column 3 is never read
  // even though it is complete.
  g.can(2, "", "150", "130", "30");
  g.can(3, "A3", "150", "130", "30");
  g.water.setText(5, 3, "99.99");  // from an earlier run
  ASSERT_TRUE(Calculate(g.calc(), "10", Soaking::Soaked).ok);
  EXPECT_EQ(g.water.text(5, 1), "20.00");
  // The blank-numbered column gets an empty water content, not the 20.00 its masses would give.
  EXPECT_EQ(g.water.text(5, 2), "");
  EXPECT_EQ(g.water.text(5, 3), "") << "not computed in this run, so not kept either";
}

TEST(CbrCalculate, DryDensityNeedsAWaterContentOfTheSameRun) {
  Grids g;
  g.specimen(1, "56/5", "15.2", "11.7", "7500", "3200");
  g.water.setText(5, 1, "20.00");  // typed can number missing: this is a stale value
  // This stale dry density must be cleared, because no water content was computed for the column
  // in this run.
  g.compaction.setText(8, 1, "1.50");
  ASSERT_TRUE(Calculate(g.calc(), "10", Soaking::Soaked).ok);
  EXPECT_EQ(g.water.text(5, 1), "");
  // Wet density needs no water content, so it is still computed: 4300 g over 2123.06 cm^3.
  EXPECT_EQ(g.compaction.text(7, 1), "2.03");
  EXPECT_EQ(g.compaction.text(8, 1), "");
  EXPECT_EQ(g.lpc.text(1, 1), "");
}

TEST(CbrCalculate, ResultsGridTakesTheDensitiesOfTheCondition) {
  struct Case {
    const char* name;
    Soaking soaking;
    int filled;            // specimen columns 1..filled
    int expected[3];       // the MSHCompaction column each mshLPC column copies
  };
  // Each case lists the compaction columns the three results columns should copy. Soaked or
  // Unsoaked with six columns takes 4..6, Soaked with only 1..3 filled falls back to them, and
  // Both takes 1, 4 and 6.
  const Case cases[] = {
      {"soaked, six columns", Soaking::Soaked, 6, {4, 5, 6}},
      {"soaked, before soaking only", Soaking::Soaked, 3, {1, 2, 3}},
      {"both, six columns", Soaking::Both, 6, {1, 4, 6}},
      {"unsoaked, six columns", Soaking::Unsoaked, 6, {4, 5, 6}},
  };
  // Each column gets a different specimen mass, so every dry density differs and a match shows
  // exactly which column was copied.
  const char* masses[] = {"7500", "7450", "7400", "7350", "7300", "7250"};
  for (const Case& tc : cases) {
    Grids g;
    for (int c = 1; c <= tc.filled; ++c) {
      g.can(c, "C", "150", "130", "30");
      g.specimen(c, "56/5", "15.2", "11.7", masses[c - 1], "3200");
    }
    ASSERT_TRUE(Calculate(g.calc(), "10", tc.soaking).ok) << tc.name;
    for (int m = 1; m <= 3; ++m) {
      // Checking that the expected cell is non-empty first stops two blank cells from passing as a
      // match.
      EXPECT_FALSE(g.compaction.text(8, tc.expected[m - 1]).isEmpty()) << tc.name;
      EXPECT_EQ(g.lpc.text(1, m), g.compaction.text(8, tc.expected[m - 1])) << tc.name << " " << m;
    }
  }
}

TEST(CbrCalculate, ElapsedTimeAndSwellOfASoakedMould) {
  Grids g;
  WorkedMould(g, 1);
  g.specimen(2, "56/5", "15.2", "", "7500", "3200");  // no height: no swell
  // The first dated reading is the reference. Mould 1's dial goes from 1.00 to 1.50 and mould 2's
  // from 2.00 to 2.50, while mould 3 has none.
  g.swellRow(3, "01/02/2024", "8", "1.00", "2.00", "");
  g.swellRow(4, "03/02/2024", "7.5", "1.50", "2.50", "");
  // This stale value sits in mould 2's swell column, where the missing height should blank it.
  g.swell.setText(4, 6, "9.99");  // from an earlier run
  ASSERT_TRUE(Calculate(g.calc(), "10", Soaking::Soaked).ok);
  // 48 h between the dates + floor(7.5 - 8) = 47.
  EXPECT_EQ(g.swell.text(4, 2), "47");
  // The reference row itself gets 0 hours and 0.00 swell.
  EXPECT_EQ(g.swell.text(3, 2), "0");
  // (1.50 - 1.00) mm / 11.7 cm x 10 = 0.427 -> "0.43".
  EXPECT_EQ(g.swell.text(4, 4), "0.43");
  EXPECT_EQ(g.swell.text(3, 4), "0.00");
  // Mould 2 has readings but no specimen height. Its swell is emptied, not left at the old 9.99.
  EXPECT_EQ(g.swell.text(4, 6), "");
  EXPECT_EQ(g.swell.text(3, 6), "");
  EXPECT_EQ(g.swell.text(4, 8), "") << "mould 3 has no readings";
}

TEST(CbrCalculate, SwellRunsToTheFirstUndatedReading) {
  Grids g;
  WorkedMould(g, 1);
  g.swellRow(3, "01/02/2024", "8", "1.00", "", "");
  g.swellRow(4, "02/02/2024", "8", "1.20", "", "");
  // This undated reading ends the pass quietly. The later dated reading and the stale 72 / 0.34
  // planted below are not used.
  g.swellRow(5, "", "8", "1.30", "", "");
  g.swellRow(6, "04/02/2024", "8", "1.40", "", "");
  g.swell.setText(6, 2, "72");
  g.swell.setText(6, 4, "0.34");
  ASSERT_TRUE(Calculate(g.calc(), "10", Soaking::Both).ok);
  // The readings are 24 h apart at the same hour, 8. The swell is (1.20 - 1.00) / 11.7 x 10 =
  // 0.171, giving "0.17". Soaking::Both computes swell as Soaked does.
  EXPECT_EQ(g.swell.text(4, 2), "24");
  EXPECT_EQ(g.swell.text(4, 4), "0.17");
  // Rows 5 to 7 are blanked, which clears the stale results in row 6.
  for (int r = 5; r <= 7; ++r) {
    EXPECT_EQ(g.swell.text(r, 2), "") << r;
    EXPECT_EQ(g.swell.text(r, 4), "") << r;
  }
}

// With no second dated reading there is nothing to measure swell against. Even the reference row's
// 0 / 0.00 are cleared, unlike a run with two readings.
TEST(CbrCalculate, OnlyTheInitialReadingDatedLeavesNoSwell) {
  Grids g;
  WorkedMould(g, 1);
  g.swellRow(3, "01/02/2024", "8", "1.00", "", "");
  g.swell.setText(3, 2, "0");
  g.swell.setText(3, 4, "0.00");
  ASSERT_TRUE(Calculate(g.calc(), "10", Soaking::Soaked).ok);
  EXPECT_EQ(g.swell.text(3, 2), "");
  EXPECT_EQ(g.swell.text(3, 4), "");
}

// Unsoaked skips the swell pass entirely. The unparsable date is neither read nor reported, and
// "old" survives.
TEST(CbrCalculate, UnsoakedLeavesTheSwellGridAlone) {
  Grids g;
  WorkedMould(g, 1);
  g.swellRow(3, "01/02/2024", "8", "1.00", "", "");
  g.swellRow(4, "not a date", "8", "1.50", "", "");
  g.swell.setText(4, 4, "old");
  const QStringList before = Grids::Texts(g.swell);
  ASSERT_TRUE(Calculate(g.calc(), "10", Soaking::Unsoaked).ok);
  EXPECT_EQ(Grids::Texts(g.swell), before);
}

TEST(CbrCalculate, LoadsAndStressesMouldByMould) {
  Grids g;
  // Row 0 has a penetration but no dial readings, so its load is left empty.
  g.penetrationRow(0, "0.000", "", "", "");
  g.penetrationRow(1, "0.025", "25", "", "30");
  g.penetrationRow(2, "0.050", "", "40", "");
  // Stale load and stress sit where mould 1 has no reading. They must be cleared, not kept.
  g.penetration.setText(2, 2, "123.0");  // mould 1's reading was removed
  g.penetration.setText(2, 3, "41.00");
  ASSERT_TRUE(Calculate(g.calc(), "10", Soaking::Unsoaked).ok);
  // K = 10, dial 25: load 250.0 lb, stress 250.0 / 3 = 83.33 lb/in^2.
  EXPECT_EQ(g.penetration.text(1, 2), "250.0");
  EXPECT_EQ(g.penetration.text(1, 3), "83.33");
  // Mould 3 at row 1: 30 x 10 = 300.0 lb and 300.0 / 3 = 100.00. Mould 2 uses columns 5 and 6, and
  // mould 3 uses 8 and 9.
  EXPECT_EQ(g.penetration.text(1, 8), "300.0");
  EXPECT_EQ(g.penetration.text(1, 9), "100.00");
  EXPECT_EQ(g.penetration.text(1, 5), "");
  // Mould 2 at row 2: 40 x 10 = 400.0 lb and 400.0 / 3 = 133.33.
  EXPECT_EQ(g.penetration.text(2, 5), "400.0");
  EXPECT_EQ(g.penetration.text(2, 6), "133.33");
  EXPECT_EQ(g.penetration.text(2, 2), "");
  EXPECT_EQ(g.penetration.text(2, 3), "");
  EXPECT_EQ(g.penetration.text(0, 2), "");
}

TEST(CbrCalculate, StressIsTakenFromTheLoadAsShown) {
  Grids g;
  // 0.35 x 7 = 2.45 -> "2.5"; 2.5 / 3 = 0.8333 -> "0.83" (from 2.45 it would be "0.82").
  g.penetrationRow(0, "0.025", "7", "", "");
  // A fractional K is accepted as is.
  ASSERT_TRUE(Calculate(g.calc(), "0.35", Soaking::Unsoaked).ok);
  EXPECT_EQ(g.penetration.text(0, 2), "2.5");
  EXPECT_EQ(g.penetration.text(0, 3), "0.83");
}

// A K that parses as no number is read as 0, not refused. So the run succeeds with zero loads and
// stresses, unlike a blank K.
TEST(CbrCalculate, KOfLettersGivesZeroLoads) {
  Grids g;
  g.penetrationRow(0, "0.025", "25", "", "");
  ASSERT_TRUE(Calculate(g.calc(), "abc", Soaking::Unsoaked).ok);
  EXPECT_EQ(g.penetration.text(0, 2), "0.0");
  EXPECT_EQ(g.penetration.text(0, 3), "0.00");
}

TEST(CbrCalculate, FailuresStopTheRunWithAnErrorWarning) {
  struct Case {
    const char* name;
    void (*setup)(Grids&);
    const char* k;
    const char* textPart;
  };
  // The first three cases divide by zero. A water content of -100 % makes 1 + w/100 zero when the
  // dry density is computed.
  const Case cases[] = {
      {"equal masses of can + dry soil and can",
       [](Grids& g) { g.can(2, "A2", "150", "30", "30"); }, "10", "Division by zero"},
      {"a specimen of height 0",
       [](Grids& g) { g.specimen(2, "56/5", "15.2", "0", "7500", "3200"); }, "10",
       "Division by zero"},
      {"a water content of -100 %",
       [](Grids& g) {
         g.can(2, "A2", "30", "130", "30");  // (30 - 130) / (130 - 30) x 100 = -100 %
         g.specimen(2, "56/5", "15.2", "11.7", "7500", "3200");
       },
       "10", "-100"},
      {"a mass too large for a double",
       [](Grids& g) { g.can(2, "A2", "1e400", "130", "30"); }, "10",
       "Mass of Can + Wet Soil, (g) of column 2 is not a number the program can use."},
      {"a water content too large to compute",
       [](Grids& g) { g.can(2, "A2", "1e308", "-1e308", "1"); }, "10", "Overflow"},
      {"a K constant too large for a double", [](Grids&) {}, "1e999",
       "K Constant is not a number the program can use."},
      {"a first swell reading without a date",
       [](Grids& g) {
         // An undated first reading is an error in a Soaked run. An undated later reading, by
         // contrast, only ends the pass.
         g.swellRow(3, "", "8", "1.00", "", "");
         g.swellRow(4, "03/02/2024", "8", "1.50", "", "");
       },
       "10", "The date of swell reading 1 is not a date"},
  };
  for (const Case& tc : cases) {
    Grids g;
    WorkedMould(g, 1);
    g.penetrationRow(0, "0.025", "25", "", "");
    g.penetration.setText(0, 2, "stale");
    tc.setup(g);
    // Soaked is used so the swell case is reached. Column 2 and the swell rows fail after mould
    // 1's water content is written.
    const CalcResult res = Calculate(g.calc(), tc.k, Soaking::Soaked);
    EXPECT_FALSE(res.ok) << tc.name;
    EXPECT_FALSE(res.enableCurves()) << tc.name;
    ASSERT_TRUE(res.error.has_value()) << tc.name;
    EXPECT_EQ(res.error->title, "Error Warning") << tc.name;
    EXPECT_TRUE(res.error->text.contains(tc.textPart)) << tc.name << ": " << res.error->text.toStdString();
    // Column 1 came first and keeps its result; the loads after the failure
    // are not computed.
    EXPECT_EQ(g.water.text(5, 1), "20.00") << tc.name;
    EXPECT_EQ(g.penetration.text(0, 2), "stale") << tc.name;
  }
}

TEST(CbrCalculate, NoResultIsEverInfiniteOrNotANumber) {
  Grids g;
  // Extreme masses and a zero can mass push every intermediate toward overflow or underflow.
  g.can(1, "A1", "1e300", "1e-300", "0");
  g.specimen(1, "5", "1e-200", "1e-200", "1e300", "0");
  // Dial readings near the double limits, times K = 1e10, give loads beyond the double range.
  g.penetrationRow(0, "1", "1e300", "-1e300", "1e-320");
  const CalcResult res = Calculate(g.calc(), "1e10", Soaking::Soaked);
  for (const GridModel* m : {&g.water, &g.compaction, &g.penetration, &g.lpc})
    for (int r = 0; r < m->rows(); ++r)
      for (int c = 0; c < m->cols(); ++c) {
        // Lowercasing catches "inf", "Inf", "nan" and "NaN" in any cell of the four grids.
        const QString t = m->text(r, c).toLower();
        EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << r << "," << c << " " << t.toStdString();
      }
  EXPECT_FALSE(res.ok);
}

TEST(PenetrationIntervals, NineStandardPenetrationsKeepTheReadings) {
  // Both a shorter and a longer grid must end with exactly nine rows.
  for (int rows : {1, 12}) {
    Grids g;
    g.penetration.setRows(rows);
    g.penetration.setText(0, 1, "0");
    // A reading is placed in the first and last rows. Row 0's survives the reshaping.
    g.penetration.setText(rows - 1, 4, "77");
    PenetrationIntervals(g.penetration);
    ASSERT_EQ(g.penetration.rows(), 9) << rows;
    const char* expected[] = {"0.000", "0.025", "0.050", "0.075", "0.100",
                              "0.125", "0.150", "0.175", "0.200"};
    for (int r = 0; r < 9; ++r) {
      EXPECT_EQ(g.penetration.text(r, 0), expected[r]);
      // The load and stress columns of each mould are shaded, while the dial columns 1, 4 and 7
      // stay editable.
      for (int c : {2, 3, 5, 6, 8, 9}) EXPECT_EQ(g.penetration.backColor(r, c), vb::kShaded);
      for (int c : {1, 4, 7}) EXPECT_NE(g.penetration.backColor(r, c), vb::kShaded);
    }
    EXPECT_EQ(g.penetration.text(0, 1), "0");
    // The current cell is left at the last row, column 0.
    EXPECT_EQ(g.penetration.row(), 8);
    EXPECT_EQ(g.penetration.col(), 0);
  }
}

}  // namespace
