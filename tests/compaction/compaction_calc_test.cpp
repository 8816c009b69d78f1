/*
 * Exercises Calculate and the step that gathers curve points. Calculate reads the water-content
 * grid (wt), the density grid (den) and the mould diameter and height texts. It writes rounded
 * results back into both grids and returns ok or an error. Grids builds the three grids at the
 * window's sizes; each test fills input cells, runs Calculate and compares cell texts. Later
 * results are taken from the rounded texts of earlier ones. A refusal leaves every cell as it was.
 * GatherPoints, ReadPoints and CountSamples copy the leading samples into the curve-point grid.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include <cmath>

#include "common/numbers.h"
#include "compaction/compaction_calc.h"
#include "platform/grid/gridmodel.h"

using namespace compaction;

namespace {

// The window's two input grids and its curve-point grid.
struct Grids {
  // Water grid: rows 1-4 hold the can name and the three masses, rows 5-7 the results; columns 1-6
  // are samples.
  GridModel wt{8, 7, 1, 1};
  // Density grid: row 0 assumed water content, rows 1-2 masses, rows 3-6 results.
  GridModel den{7, 7, 0, 1};
  GridModel data{7, 2, 1, 0};

  // Row 2 takes can plus wet soil, row 3 can plus dry soil and row 4 the can alone.
  void water(int c, const char* wet, const char* dry, const char* can) {
    wt.setText(2, c, wet);
    wt.setText(3, c, dry);
    wt.setText(4, c, can);
  }
  // Row 1 takes wet soil plus mould and row 2 the mould alone.
  void mould(int c, const char* mouldSoil, const char* mould) {
    den.setText(1, c, mouldSoil);
    den.setText(2, c, mould);
  }
  // Every text of both input grids, row by row, so a before/after comparison shows whether
  // Calculate wrote anything. The curve-point grid is left out.
  QStringList snapshot() const {
    QStringList all;
    for (const GridModel* g : {&wt, &den})
      for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) all << g->text(r, c);
    return all;
  }
};

// Water 145.20 - 132.70 = 12.50 and dry soil 132.70 - 32.70 = 100.00 give 12.50 %, which den row 3
// repeats. Wet soil 5800 - 4000 = 1800.00 over 943.69 cm^3 gives 1.907, shown "1.91". The dry
// density is 1.91 / 1.125 = 1.698, shown "1.70".
TEST(Calculate, OneSampleGivesWaterContentAndDensities) {
  Grids g;
  g.water(1, "145.20", "132.70", "32.70");
  g.mould(1, "5800", "4000");
  const CalcResult res = Calculate(g.wt, g.den, "10.16", "11.64");
  ASSERT_TRUE(res.ok);
  EXPECT_TRUE(res.enablePage1());
  EXPECT_EQ(num::FormatMask(res.volume, u"#0.00"), "943.69");
  EXPECT_EQ(g.wt.text(5, 1), "12.50");
  EXPECT_EQ(g.wt.text(6, 1), "100.00");
  EXPECT_EQ(g.wt.text(7, 1), "12.50");
  EXPECT_EQ(g.den.text(3, 1), "12.50");
  EXPECT_EQ(g.den.text(4, 1), "1800.00");
  EXPECT_EQ(g.den.text(5, 1), "1.91");
  EXPECT_EQ(g.den.text(6, 1), "1.70");
}

TEST(Calculate, VolumeIsFormedInTheGivenOrder) {
  // Pi is taken as 4 atan(1) and the product is formed in this order, so the double matches
  // exactly. 10.16^2 x 11.64 x pi / 4 = 943.69.
  EXPECT_EQ(num::FormatMask(MouldVolume(10.16, 11.64), u"#0.00"), "943.69");
  EXPECT_DOUBLE_EQ(MouldVolume(10.16, 11.64), 10.16 * 10.16 * (11.64 * 4 * std::atan(1.0)) / 4);
}

TEST(Calculate, LaterStepsReadTheRoundedTexts) {
  // Wet density 1798.88 / 943.69 = 1.90620 shows "1.91"; the dry density is
  // taken from that text: 1.91 / 1.25 = 1.528 -> "1.53" (from the unrounded
  // wet density it would be 1.52).
  Grids g;
  g.water(1, "157.70", "132.70", "32.70");
  g.mould(1, "5798.88", "4000");
  ASSERT_TRUE(Calculate(g.wt, g.den, "10.16", "11.64").ok);
  EXPECT_EQ(g.wt.text(7, 1), "25.00");
  EXPECT_EQ(g.den.text(5, 1), "1.91");
  EXPECT_EQ(g.den.text(6, 1), "1.53");
}

// Every result cell (wt rows 5-7, den rows 3-6, columns 1-6) first gets kFiveBlanks. Only column
// 2, the one with readings, is then computed, so the stale "old" texts vanish everywhere else.
TEST(Calculate, ComputedRowsStartAsFiveBlanks) {
  Grids g;
  for (int c = 1; c <= 6; ++c)
    for (int r = 5; r <= 7; ++r) g.wt.setText(r, c, "old");
  for (int c = 1; c <= 6; ++c)
    for (int r = 3; r <= 6; ++r) g.den.setText(r, c, "old");
  g.water(2, "145.20", "132.70", "32.70");
  ASSERT_TRUE(Calculate(g.wt, g.den, "", "").ok);  // no mould mass: no volume needed
  EXPECT_EQ(g.wt.text(7, 2), "12.50");
  for (int c : {1, 3, 4, 5, 6}) {
    for (int r = 5; r <= 7; ++r) EXPECT_EQ(g.wt.text(r, c), kFiveBlanks) << r << "," << c;
  }
  for (int c = 1; c <= 6; ++c)
    for (int r = 3; r <= 6; ++r) EXPECT_EQ(g.den.text(r, c), kFiveBlanks) << r << "," << c;
}

// The blank water content reads as 0 in den row 3, shown "0.00". The dry density then equals the
// wet one: 1.91 / 1.00.
TEST(Calculate, MouldWithoutWaterReadingsGetsZeroWaterContent) {
  Grids g;
  g.mould(1, "5800", "4000");
  ASSERT_TRUE(Calculate(g.wt, g.den, "10.16", "11.64").ok);
  EXPECT_EQ(g.wt.text(7, 1), kFiveBlanks);
  EXPECT_EQ(g.den.text(3, 1), "0.00");
  EXPECT_EQ(g.den.text(5, 1), "1.91");
  EXPECT_EQ(g.den.text(6, 1), "1.91");
}

// A blank wet mass leaves the mass of water blank. The dry soil is still 100.00, and the blank
// water reads as 0, giving 0.00 %.
TEST(Calculate, EmptyWetMassKeepsBlanksInMassOfWater) {
  Grids g;
  g.water(1, "", "132.70", "32.70");
  ASSERT_TRUE(Calculate(g.wt, g.den, "10.16", "11.64").ok);
  EXPECT_EQ(g.wt.text(5, 1), kFiveBlanks);
  EXPECT_EQ(g.wt.text(6, 1), "100.00");
  EXPECT_EQ(g.wt.text(7, 1), "0.00");
}

// Nothing is clamped: dry soil 132.70 - 140.00 = -7.30, and 12.50 / -7.30 x 100 = -171.23.
TEST(Calculate, NegativeMassesAreShownAsComputed) {
  Grids g;
  g.water(1, "145.20", "132.70", "140.00");  // can heavier than can + dry soil
  ASSERT_TRUE(Calculate(g.wt, g.den, "10.16", "11.64").ok);
  EXPECT_EQ(g.wt.text(6, 1), "-7.30");
  EXPECT_EQ(g.wt.text(7, 1), "-171.23");
}

// A water content of -100 % makes 1 + w/100 zero, so the dry density is not divided out and stays
// blank. The wet density is still written.
TEST(Calculate, WaterContentOfMinusHundredLeavesDryDensityBlank) {
  Grids g;
  g.water(1, "1", "101", "1");  // water -100.00, dry soil 100.00
  g.mould(1, "5800", "4000");
  ASSERT_TRUE(Calculate(g.wt, g.den, "10.16", "11.64").ok);
  EXPECT_EQ(g.den.text(3, 1), "-100.00");
  EXPECT_EQ(g.den.text(5, 1), "1.91");
  EXPECT_EQ(g.den.text(6, 1), kFiveBlanks);
}

struct MouldCase { const char* dia; const char* height; };

// An empty, blank, non-numeric, zero or negative diameter or height refuses the whole calculation
// with "Data not complete". The snapshot shows no cell changes, including the "kept" text planted
// in a result cell.
TEST(Calculate, MouldWithoutDiameterOrHeightStopsWithAMessage) {
  const MouldCase cases[] = {{"", "11.64"}, {"10.16", ""},  {"0", "11.64"}, {"10.16", "0.00"},
                             {"   ", "   "}, {"abc", "11.64"}, {"-10.16", "11.64"}, {"10.16", "-1"}};
  for (const auto& mc : cases) {
    Grids g;
    g.water(1, "145.20", "132.70", "32.70");
    g.mould(1, "5800", "4000");
    g.den.setText(3, 2, "kept");
    const QStringList before = g.snapshot();
    const CalcResult res = Calculate(g.wt, g.den, mc.dia, mc.height);
    EXPECT_FALSE(res.ok) << mc.dia << " / " << mc.height;
    EXPECT_FALSE(res.enablePage1());
    ASSERT_TRUE(res.error.has_value());
    EXPECT_EQ(res.error->title, "Data not complete");
    EXPECT_TRUE(res.error->text.contains("Dia. of Mold")) << res.error->text.toStdString();
    EXPECT_EQ(g.snapshot(), before) << "nothing is written";
  }
}

// A typed value whose leading number is too large for a double is neither 0
// nor infinity: Calculate stops before writing anything and names the cell.
struct OutOfRangeCase {
  bool density;  // the cell is in MSHDensity, else in MSHWt
  int row, col;
  const char* dia;
  const char* height;
  const char* text;  // put into the cell (row > 0)
  // The exact message expected: the field's caption, then the sample number, which is the column.
  const char* named;
};

// All six samples are full. Then one read cell, or the diameter or height, gets an overflowing
// number. Calculate checks every cell it reads before writing any, so it returns a "Warning"
// naming that cell and the grids match the snapshot.
TEST(Calculate, ANumberTooLargeForADoubleStopsAndNamesTheCell) {
  const OutOfRangeCase cases[] = {
      {false, 2, 3, "10.16", "11.64", "1e400",
       "Mass of Can + Wet Soil, (g) of sample 3 is not a number the program can use."},
      {false, 3, 1, "10.16", "11.64", "-1E+400",
       "Mass of Can + Dry Soil, (g) of sample 1 is not a number the program can use."},
      {false, 4, 6, "10.16", "11.64", " 2e999 g",
       "Mass of Can, (g) of sample 6 is not a number the program can use."},
      {true, 1, 2, "10.16", "11.64", "1e400",
       "Mass of Wet Soil + Mold, (g) of sample 2 is not a number the program can use."},
      {true, 2, 1, "10.16", "11.64", "9e9999",
       "Mass of Mold, (g) of sample 1 is not a number the program can use."},
      {false, 0, 0, "1e400", "11.64", "",
       "Dia. of Mold (cm) is not a number the program can use."},
      {false, 0, 0, "10.16", "-1e400", "",
       "Ht. of Mold (cm) is not a number the program can use."},
  };
  for (const auto& oc : cases) {
    Grids g;
    for (int c = 1; c <= 6; ++c) {
      g.water(c, "145.20", "132.70", "32.70");
      g.mould(c, "5800", "4000");
    }
    // Cases with row 0 put nothing into the grids; their overflowing number is the diameter or
    // height argument.
    if (oc.row > 0) (oc.density ? g.den : g.wt).setText(oc.row, oc.col, oc.text);
    g.den.setText(3, 2, "kept");
    const QStringList before = g.snapshot();
    const CalcResult res = Calculate(g.wt, g.den, oc.dia, oc.height);
    EXPECT_FALSE(res.ok) << oc.named;
    EXPECT_FALSE(res.enablePage1());
    ASSERT_TRUE(res.error.has_value()) << oc.named;
    EXPECT_EQ(res.error->title, "Warning");
    EXPECT_EQ(res.error->text, oc.named);
    EXPECT_EQ(g.snapshot(), before) << "nothing is written: " << oc.named;
  }
}

// Only the cells Calculate reads can stop it; large numbers in range and
// other texts are computed with as before (a non-number reads as 0).
TEST(Calculate, OutOfRangeTextWhereNothingIsReadDoesNotStopIt) {
  Grids g;
  g.water(1, "145.20", "132.70", "32.70");
  g.mould(1, "5800", "4000");
  g.wt.setText(1, 1, "1e400");   // the can number is a name
  g.den.setText(0, 1, "1e400");  // the assumed water content is not read
  // Sample 2 has a wet mass of 1e300, large but in range, and a dry mass "abc" that reads as 0;
  // neither stops the calculation.
  g.water(2, "1e300", "abc", "32.70");
  const CalcResult res = Calculate(g.wt, g.den, "10.16", "11.64");
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(g.wt.text(7, 1), "12.50");
  EXPECT_EQ(g.wt.text(6, 2), kFiveBlanks);  // no dry mass: no dry soil
  EXPECT_EQ(num::Val(g.wt.text(5, 2)), 1e300);  // 1e300 - 0
  // Without a mould mass the mould size is not read.
  Grids noMould;
  noMould.water(1, "145.20", "132.70", "32.70");
  EXPECT_TRUE(Calculate(noMould.wt, noMould.den, "1e400", "").ok);
}

// With six full samples, den row 3 repeats wt row 7 in every column and no density result stays
// blank.
TEST(Calculate, SixFullColumns) {
  Grids g;
  const char* wet[] = {"145.20", "150.10", "152.30", "149.80", "151.00", "148.60"};
  const char* dry[] = {"132.70", "134.20", "133.90", "129.90", "128.70", "124.80"};
  const char* soil[] = {"5750", "5850", "5930", "5960", "5940", "5900"};
  for (int c = 1; c <= 6; ++c) {
    g.water(c, wet[c - 1], dry[c - 1], "32.70");
    g.mould(c, soil[c - 1], "4000");
  }
  ASSERT_TRUE(Calculate(g.wt, g.den, "10.16", "11.64").ok);
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(g.den.text(3, c), g.wt.text(7, c));
    for (int r = 3; r <= 6; ++r) EXPECT_NE(g.den.text(r, c), kFiveBlanks);
  }
  EXPECT_EQ(g.wt.text(7, 6), "25.84");  // 23.80 / 92.10 x 100
  EXPECT_EQ(g.den.text(5, 6), "2.01");  // 1900.00 / 943.69
  EXPECT_EQ(g.den.text(6, 6), "1.60");  // 2.01 / 1.2584
}

// Grids with only 3 and 2 columns, and a density grid without result rows, still succeed for
// sample 1. Calculate stays within each grid's own size.
TEST(Calculate, SmallerGridsAreNotReadPastTheirEnd) {
  GridModel wt(8, 3, 1, 1), den(3, 2, 0, 1);
  wt.setText(2, 1, "145.20");
  wt.setText(3, 1, "132.70");
  wt.setText(4, 1, "32.70");
  den.setText(1, 1, "5800");
  den.setText(2, 1, "4000");
  EXPECT_TRUE(Calculate(wt, den, "10.16", "11.64").ok);
  EXPECT_EQ(wt.text(7, 1), "12.50");
}

// Columns given a mould mass, the number of points expected, and the height each copied row should
// get.
struct GatherCase {
  std::vector<int> mouldCols;
  int n;
  int rowHeight;  // (2415 - 700) / n, rounded to a whole twip
};

// Only samples from column 1 up to the first column without a mould mass count. {1, 2, 4} stops at
// the gap in column 3 and gives 2; {2, 3} gives 0 because column 1 is empty. The curve-point grid
// gets n + 1 rows, and each row k of it takes den rows 3 and 6 of column k. Heights: 1715 / 2 =
// 857.5 -> 858, 1715 / 3 = 571.7 -> 572, 1715 / 4 = 428.75 -> 429, 1715 / 6 = 285.8 -> 286.
TEST(GatherPoints, LeadingSamplesWithAMouldMassUpToTheFirstGap) {
  const GatherCase cases[] = {{{1, 2, 4}, 2, 858},       {{1, 2, 3, 5}, 3, 572},
                              {{2, 3}, 0, -1},           {{}, 0, -1},
                              {{1, 2, 3, 4, 5, 6}, 6, 286}, {{1, 2, 3, 4}, 4, 429}};
  for (const auto& gc : cases) {
    Grids g;
    for (int c : gc.mouldCols) {
      g.den.setText(2, c, "4000");
      // Column c gets water content "1c.00" and density "1.7c", so every point differs, e.g.
      // column 2 gives 12.00 and 1.72.
      g.den.setText(3, c, QStringLiteral("1%1.00").arg(c));
      g.den.setText(6, c, QStringLiteral("1.7%1").arg(c));
    }
    EXPECT_EQ(CountSamples(g.den), gc.n);
    EXPECT_EQ(GatherPoints(g.den, g.data, kDataGridHeight), gc.n);
    EXPECT_EQ(g.data.rows(), gc.n + 1);
    for (int k = 1; k <= gc.n; ++k) {
      EXPECT_EQ(g.data.text(k, 0), g.den.text(3, k));
      EXPECT_EQ(g.data.text(k, 1), g.den.text(6, k));
      EXPECT_EQ(g.data.rowHeight(k), gc.rowHeight) << gc.n;
    }
  }
}

TEST(GatherPoints, CopiesTextsAsTheyStandAndReadsTheirValues) {
  Grids g;
  g.den.setText(2, 1, "4000");
  g.den.setText(3, 1, "12.50");
  g.den.setText(6, 1, "1.70");
  g.den.setText(2, 2, "4000");
  g.den.setText(3, 2, kFiveBlanks);
  g.den.setText(6, 2, "x");
  g.data.setRowHeight(1, 123);
  ASSERT_EQ(GatherPoints(g.den, g.data), 2);
  EXPECT_EQ(g.data.rowHeight(1), 123) << "the curve step leaves the heights";
  // Texts are copied unchanged, even kFiveBlanks and "x". ReadPoints keeps the text in wText and
  // reads its value with Val, so an unreadable text becomes 0.
  const auto pts = ReadPoints(g.data);
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_EQ(pts[0].wText, "12.50");
  EXPECT_DOUBLE_EQ(pts[0].w, 12.5);
  EXPECT_DOUBLE_EQ(pts[0].d, 1.7);
  EXPECT_EQ(pts[1].wText, kFiveBlanks);
  EXPECT_EQ(pts[1].w, 0);
  EXPECT_EQ(pts[1].d, 0);
}

}  // namespace
