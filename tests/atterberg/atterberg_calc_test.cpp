// Atterberg limits arithmetic: the trials' water contents and the average
// plastic limit (Calculate), the flow curve fit, the liquid limit at 25
// blows, the plastic limit, the plasticity and flow indices and the summary
// entry (Plot Graph), and the readings they refuse.
#include <gtest/gtest.h>

#include "print_qstring.h"

#include <cmath>

#include "atterberg/atterberg_calc.h"
#include "atterberg/atterberg_grids.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

using namespace atterberg;

namespace {

// The window's two trial grids, laid out as the window has them.
struct Grids {
  // Both grids are sized and laid out with the same constants and layout functions as the window,
  // so the row constants used below (kLLBlows, kPLAverage and the rest) name the cells that
  // Calculate and PlotGraph read and write.
  GridModel ll{kLLRows, kGridCols, 1, 1};
  GridModel pl{kPLRows, kGridCols, 1, 1};
  Grids() {
    LayOutLiquidLimitGrid(ll);
    LayOutPlasticLimitGrid(pl);
  }
  // Writes the four typed readings of one liquid limit trial into column c, where c runs from 1 to
  // kTrials; the computed rows below them are left as they are.
  void liquid(int c, const char* blows, const char* wet, const char* dry, const char* can) {
    ll.setText(kLLBlows, c, blows);
    ll.setText(kLLWetCan, c, wet);
    ll.setText(kLLDryCan, c, dry);
    ll.setText(kLLCan, c, can);
  }
  // Writes the three typed readings of one plastic limit trial; the plastic grid has no blows row,
  // so its lead cell is the can + wet soil mass.
  void plastic(int c, const char* wet, const char* dry, const char* can) {
    pl.setText(kPLWetCan, c, wet);
    pl.setText(kPLDryCan, c, dry);
    pl.setText(kPLCan, c, can);
  }
  // A trial as Plot Graph reads it: blows and the water content in row 7.
  void point(int c, const char* blows, const char* w) {
    ll.setText(kLLBlows, c, blows);
    ll.setText(kLLWaterContent, c, w);
  }
  // A plastic limit trial as Plot Graph reads it.
  void plasticLimit(int c, const char* w) {
    // The lead cell must not be empty, because the plastic trials end at the first empty lead
    // cell; any mass will do, since Plot Graph reads only the plastic limit row.
    pl.setText(kPLWetCan, c, "30.00");
    pl.setText(kPLPlasticLimit, c, w);
  }
  // Returns the texts of rows r0 to r1, both included, of column c, so a whole column of computed
  // cells can be checked in one assertion: rows 5 to 7 of MSHLL are water, dry soil and water
  // content, and rows 4 to 8 of MSHPL add the trial's plastic limit and the average.
  QStringList column(const GridModel& g, int c, int r0, int r1) const {
    QStringList out;
    for (int r = r0; r <= r1; ++r) out << g.text(r, c);
    return out;
  }
  // Puts a marker in every computed cell of both grids, so a test can tell whether Calculate
  // overwrote or cleared each cell rather than finding it empty from the start.
  void fillComputed(const char* text) {
    for (int c = 1; c <= kTrials; ++c) {
      for (int r = kLLFirstComputed; r <= kLLLastComputed; ++r) ll.setText(r, c, text);
      for (int r = kPLFirstComputed; r <= kPLLastComputed; ++r) pl.setText(r, c, text);
    }
  }
};

// ---- Calculate -------------------------------------------------------------

TEST(Calculate, FillsWaterContentsOfBothGrids) {
  Grids g;
  g.liquid(1, "25", "45.20", "38.10", "22.30");
  g.plastic(1, "30.55", "28.90", "21.40");
  // Calculate writes its results into the grids in place; the returned value carries only the
  // trial counts, the ok flag and any warning.
  const CalcResult res = Calculate(g.ll, g.pl);
  ASSERT_TRUE(res.ok);
  EXPECT_TRUE(res.enablePlot());
  EXPECT_FALSE(res.error);
  EXPECT_EQ(res.liquidTrials, 1);
  EXPECT_EQ(res.plasticTrials, 1);
  // water 7.10, dry soil 15.80, w = 7.10 / 15.80 x 100 = 44.94
  EXPECT_EQ(g.column(g.ll, 1, 5, 7), QStringList({"7.10", "15.80", "44.94"}));
  // water 1.65, dry soil 7.50, w = 22.00, the trial's plastic limit and the average
  EXPECT_EQ(g.column(g.pl, 1, 4, 8), QStringList({"1.65", "7.50", "22.00", "22.00", "22.00"}));
}

TEST(Calculate, WaterContentComesFromTheRoundedMasses) {
  // water 7.551 -> "7.55", dry soil 16.003 -> "16.00": w = 7.55 / 16.00 x 100
  // = 47.1875 -> "47.19" (the unrounded masses would give 47.18).
  Grids g;
  g.liquid(1, "25", "45.555", "38.004", "22.001");
  // The plastic grid gets the same masses to show that its water content is also worked out from
  // the rounded masses: 47.19, not 47.18.
  g.plastic(1, "45.555", "38.004", "22.001");
  ASSERT_TRUE(Calculate(g.ll, g.pl).ok);
  EXPECT_EQ(g.column(g.ll, 1, 5, 7), QStringList({"7.55", "16.00", "47.19"}));
  EXPECT_EQ(g.pl.text(kPLWaterContent, 1), "47.19");
}

TEST(Calculate, TrialsStopAtTheFirstEmptyLeadCellAndLaterColumnsAreCleared) {
  Grids g;
  g.fillComputed("old");
  g.liquid(1, "35", "40.00", "35.00", "20.00");
  g.liquid(2, "25", "41.00", "35.00", "20.00");
  g.liquid(3, "15", "42.00", "35.00", "20.00");
  g.liquid(4, "   ", "43.00", "35.00", "20.00");  // blows read 0: the trials end here
  g.liquid(5, "10", "44.00", "35.00", "20.00");
  // Plastic trial 4 is left empty, so the plastic trials also end after three, and trial 5's
  // masses are never used.
  g.plastic(1, "30.00", "28.00", "20.00");
  g.plastic(2, "30.10", "28.00", "20.00");
  g.plastic(3, "30.20", "28.00", "20.00");
  g.plastic(5, "30.30", "28.00", "20.00");
  const CalcResult res = Calculate(g.ll, g.pl);
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.liquidTrials, 3);
  EXPECT_EQ(res.plasticTrials, 3);
  // Trial 3: water 42.00 - 35.00 = 7.00, dry soil 35.00 - 20.00 = 15.00, w = 7.00 / 15.00 x 100 =
  // 46.67.
  EXPECT_EQ(g.column(g.ll, 3, 5, 7), QStringList({"7.00", "15.00", "46.67"}));
  for (int c : {4, 5}) {
    EXPECT_EQ(g.column(g.ll, c, 5, 7), QStringList({"", "", ""})) << c;
    EXPECT_EQ(g.column(g.pl, c, 4, 8), QStringList({"", "", "", "", ""})) << c;
  }
  // 25.00, 26.25 and 27.50: the average stands in each used column.
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.pl.text(kPLAverage, c), "26.25") << c;
  // The readings themselves are left as typed.
  EXPECT_EQ(g.ll.text(kLLBlows, 4), "   ");
  // Trial 5 comes after the empty lead cell, so its masses stay in the grid although none of its
  // computed cells are filled.
  EXPECT_EQ(g.ll.text(kLLWetCan, 5), "44.00");
}

TEST(Calculate, AveragePlasticLimitIsASinglePrecisionMean) {
  // 25.00 and 24.35: the single-precision mean 24.674999 is written from its
  // seven-digit form 24.67500, so it rounds up.
  Grids g;
  g.liquid(1, "25", "45.20", "38.10", "22.30");
  g.plastic(1, "30.00", "28.00", "20.00");
  // Water 44.87 - 40.00 = 4.87 over dry soil 40.00 - 20.00 = 20.00 gives 24.35; trial 1 gives 2.00
  // / 8.00 x 100 = 25.00.
  g.plastic(2, "44.87", "40.00", "20.00");
  ASSERT_TRUE(Calculate(g.ll, g.pl).ok);
  EXPECT_EQ(g.pl.text(kPLPlasticLimit, 2), "24.35");
  EXPECT_EQ(g.pl.text(kPLAverage, 1), "24.68");
  EXPECT_EQ(g.pl.text(kPLAverage, 2), "24.68");
}

TEST(Calculate, WithoutPlasticTrialsTheAverageRowIsEmpty) {
  Grids g;
  // The markers show that every average cell is cleared when there is no plastic trial, not just
  // left unwritten.
  g.fillComputed("old");
  g.liquid(1, "25", "45.20", "38.10", "22.30");
  const CalcResult res = Calculate(g.ll, g.pl);
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.plasticTrials, 0);
  for (int c = 1; c <= kTrials; ++c) EXPECT_EQ(g.pl.text(kPLAverage, c), "") << c;
}

// One refused reading: the grid, the cell and the text written over it, and the exact warning text
// that Calculate must give for it.
struct Refusal {
  const char* name;
  bool plastic;       // the reading is in MSHPL
  int row, col;
  const char* text;   // written over the otherwise good readings
  const char* message;
};

// Lets gtest print a case readably in failure output.
std::ostream& operator<<(std::ostream& os, const Refusal& r) {
  return os << r.name << " (" << (r.plastic ? "MSHPL" : "MSHLL") << " row " << r.row << " trial "
            << r.col << " = \"" << r.text << "\")";
}

class CalculateRefuses : public ::testing::TestWithParam<Refusal> {};

// Three good trials are filled in each grid and then a single cell is spoiled; the refusal must
// empty the computed cells of every trial in both grids, not only those of the trial at fault.
TEST_P(CalculateRefuses, EmptiesEveryComputedCellAndNamesTheTrial) {
  const Refusal& p = GetParam();
  Grids g;
  for (int c = 1; c <= 3; ++c) {
    g.liquid(c, "25", "45.20", "38.10", "22.30");
    g.plastic(c, "30.55", "28.90", "21.40");
  }
  g.fillComputed("old");
  (p.plastic ? g.pl : g.ll).setText(p.row, p.col, p.text);
  const CalcResult res = Calculate(g.ll, g.pl);
  EXPECT_FALSE(res.ok);
  EXPECT_FALSE(res.enablePlot());
  ASSERT_TRUE(res.error);
  EXPECT_EQ(res.error->title, "Warning");
  EXPECT_EQ(res.error->text, QString::fromUtf8(p.message));
  for (int c = 1; c <= kTrials; ++c) {
    EXPECT_EQ(g.column(g.ll, c, 5, 7), QStringList({"", "", ""})) << c;
    EXPECT_EQ(g.column(g.pl, c, 4, 8), QStringList({"", "", "", "", ""})) << c;
  }
  // The reading stays as typed.
  EXPECT_EQ((p.plastic ? g.pl : g.ll).text(p.row, p.col), p.text);
}

// Traced cases: dry can "22.30" equals the can mass, so dry soil is 0; can "28.897" against dry
// can 28.90 leaves 0.003, which rounds to 0.00; "1e400" is beyond a double; with a wet mass of
// 1e308, water of about 1e308 over dry soil 15.80, times 100, goes beyond the double range.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculateRefuses,
    ::testing::Values(
        Refusal{"LiquidDrySoilZero", false, kLLDryCan, 2, "22.30",
                "The mass of dry soil of liquid limit trial 2 is 0: its water content cannot be "
                "computed. Please check the mass of can + dry soil and the mass of can."},
        Refusal{"PlasticDrySoilRoundsToZero", true, kPLCan, 3, "28.897",
                "The mass of dry soil of plastic limit trial 3 is 0: its water content cannot be "
                "computed. Please check the mass of can + dry soil and the mass of can."},
        Refusal{"MassTooLarge", false, kLLCan, 3, "1e400",
                "Mass of can, (g) of liquid limit trial 3 is not a number the program can use."},
        Refusal{"BlowsTooLarge", false, kLLBlows, 2, "1e400",
                "Number of Blows of liquid limit trial 2 is not a number the program can use."},
        Refusal{"PlasticLeadTooLarge", true, kPLWetCan, 1, "9e999x",
                "Mass of can + wet soil, (g) of plastic limit trial 1 is not a number the program "
                "can use."},
        Refusal{"MassesBeyondAnyResult", false, kLLWetCan, 1, "1e308",
                "The water content of liquid limit trial 1 cannot be computed from its masses."}),
    [](const ::testing::TestParamInfo<Refusal>& i) { return std::string(i.param.name); });

TEST(Calculate, ReadingsAfterTheLastTrialAreNotRead) {
  // A reading too large for a number in a column past the first empty lead
  // cell is never read, so it does not stop the step.
  Grids g;
  g.liquid(1, "25", "45.20", "38.10", "22.30");
  // Trial 3 follows the empty column 2, so its "1e400" wet mass is never parsed and cannot cause a
  // refusal.
  g.liquid(3, "20", "1e400", "38.10", "22.30");
  EXPECT_TRUE(Calculate(g.ll, g.pl).ok);
}

// ---- Flow curve and results --------------------------------------------------

TEST(FlowCurve, TwoTrialsGiveTheLiquidAndFlowIndex) {
  // For (20, 52.00) and (30, 48.00), b = -4.00 / (log10 30 - log10 20) = -4.00 / 0.17609 =
  // -22.716, and at 25 blows w = 52.00 - 22.716 x 0.09691 = 49.80; swapping the water contents
  // flips the sign of both the slope and the flow index.
  struct Case {
    const char* w20;
    const char* w30;
    const char* ll;
    const char* fi;
  } cases[] = {{"52.00", "48.00", "49.80", "22.72"}, {"48.00", "52.00", "50.20", "-22.72"}};
  for (const Case& c : cases) {
    Grids g;
    g.point(1, "20", c.w20);
    g.point(2, "30", c.w30);
    // The third argument is the material name, which decides the summary record; the flow curve
    // does not depend on it.
    const PlotResult res = PlotGraph(g.ll, g.pl, "Soil");
    ASSERT_TRUE(res.ok) << c.w20;
    EXPECT_EQ(res.results.liquidLimit, c.ll);
    EXPECT_EQ(res.results.flowIndex, c.fi);
    EXPECT_EQ(res.graph.curve.n, 2);
    // FI is the slope with its sign turned.
    EXPECT_NEAR(res.graph.curve.FlowIndex(), -res.graph.curve.b, 1e-4);
  }
}

// The flow curve is w = a + b log10(blows); the test repeats the least squares fit in double
// precision and allows 1e-3 because the program's own fit may be less exact.
TEST(FlowCurve, FitAgreesWithADoublePrecisionLeastSquares) {
  const std::vector<FlowPoint> pts = {{15, 52.30}, {24, 49.10}, {33, 46.80}, {41, 45.95}};
  const std::optional<FlowCurve> f = FitFlowCurve(pts);
  ASSERT_TRUE(f);
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const FlowPoint& p : pts) {
    const double x = std::log10(p.blows);
    sx += x, sy += p.water, sxx += x * x, sxy += x * p.water;
  }
  const double n = double(pts.size());
  const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
  const double a = (sy - b * sx) / n;
  EXPECT_NEAR(f->b, b, 1e-3);
  EXPECT_NEAR(f->a, a, 1e-3);
  // The liquid limit is the fitted water content at 25 blows.
  EXPECT_NEAR(f->LiquidLimit(), a + b * std::log10(25.0), 1e-3);
  // The texts as this program writes them.
  EXPECT_EQ(num::FormatMask(f->LiquidLimit(), u"#0.00"), "48.89");
  EXPECT_EQ(num::FormatMask(f->FlowIndex(), u"#0.00"), "14.92");
}

TEST(FlowCurve, NoFitWithoutTwoDifferentBlowCounts) {
  // An empty list, one point, equal counts and a count of 0 or below all give no curve; counts
  // that are not positive have no logarithm.
  EXPECT_FALSE(FitFlowCurve({}));
  EXPECT_FALSE(FitFlowCurve({{25, 40}}));
  EXPECT_FALSE(FitFlowCurve({{25, 40}, {25, 42}, {25, 41}}));
  EXPECT_FALSE(FitFlowCurve({{25, 40}, {-30, 42}}));
  EXPECT_FALSE(FitFlowCurve({{25, 40}, {0, 42}}));
  // Counts so close that single-precision sums lose their difference.
  EXPECT_FALSE(FitFlowCurve({{25, 40}, {25.001, 42}}));
  // Neighbouring whole counts still fit.
  const auto f = FitFlowCurve({{99, 40}, {100, 39.5}});
  ASSERT_TRUE(f);
  EXPECT_TRUE(std::isfinite(f->LiquidLimit()));
}

TEST(PlasticityIndex, DifferenceOfTheRoundedLimits) {
  struct Case {
    const char* ll;
    const char* pl;
    const char* pi;
  } cases[] = {
      {"45.60", "20.10", "25.5"}, {"40.00", "20.00", "20"},   {"52.37", "23.45", "28.92"},
      {"30.00", "30.00", "NP"},   {"30.00", "35.10", "NP"},   {"45.60", "", ""},
      {"0.00", "20.00", "NP"},    {"-0.00", "0.01", "NP"},    {"-1.50", "20.00", "NP"},
      {"", "20.00", ""},          {"45.60", "0.00", ""},      {"0.00", "0.00", ""},
  };
  // A non-NP index drops trailing zeros: 45.60 - 20.10 gives "25.5", 52.37 - 23.45 gives "28.92".
  // A plastic limit at or above the liquid limit gives "NP", while an empty text on either side or
  // a plastic limit of 0.00 gives an empty index.
  for (const Case& c : cases) EXPECT_EQ(PlasticityIndexText(c.ll, c.pl), c.pi) << c.ll << " " << c.pl;
}

// The plastic limit 23.50 is the mean of the two row 7 values, 23.40 and 23.60, and the index is
// 49.80 - 23.50 = 26.30, written "26.3".
TEST(PlotGraph, ResultsAndSummaryOfASoil) {
  Grids g;
  g.point(1, "20", "52.00");
  g.point(2, "30", "48.00");
  g.plasticLimit(1, "23.40");
  g.plasticLimit(2, "23.60");
  g.pl.setText(kPLAverage, 1, "99.99");  // left from an earlier Calculate: not read
  const PlotResult res = PlotGraph(g.ll, g.pl, "Soil");
  ASSERT_TRUE(res.ok);
  EXPECT_TRUE(res.enablePreview());
  // The four results are the liquid limit, the plastic limit, the plasticity index and the flow
  // index, in that order.
  EXPECT_EQ(res.results, (AtterbergResults{"49.80", "23.50", "26.3", "22.72"}));
  ASSERT_TRUE(res.summary);
  EXPECT_EQ(res.summary->table, "SUMMARY");
  EXPECT_EQ(res.summary->idColumn, "sum_ID");
  EXPECT_EQ(res.summary->recordText, " 1");
  const std::vector<std::pair<QString, QString>> values = {
      {"sum_LL", "49.80"}, {"sum_PL", "23.50"}, {"sum_PI", "26.3"}, {"sum_swelling", "22.72"}};
  // The flow index is stored in the sum_swelling column of the summary.
  EXPECT_EQ(res.summary->values, values);
}

TEST(PlotGraph, SummaryRecordFollowsTheMaterial) {
  Grids g;
  g.point(1, "20", "52.00");
  g.point(2, "30", "48.00");
  // "Crush" gives record " 2". The material name alone picks the record, so the same trials still
  // plot for "Rock", but they produce no summary entry.
  EXPECT_EQ(PlotGraph(g.ll, g.pl, "Crush").summary->recordText, " 2");
  const PlotResult other = PlotGraph(g.ll, g.pl, "Rock");
  EXPECT_TRUE(other.ok);
  EXPECT_FALSE(other.summary);
}

TEST(PlotGraph, WithoutPlasticTrialsPlasticLimitAndIndexStayEmpty) {
  Grids g;
  g.point(1, "20", "52.00");
  g.point(2, "30", "48.00");
  const PlotResult res = PlotGraph(g.ll, g.pl, "Soil");
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.results, (AtterbergResults{"49.80", "", "", "22.72"}));
  // The summary still carries the sum_PL and sum_PI entries, with empty texts, so those columns
  // are written empty rather than left out.
  EXPECT_EQ(res.summary->values[1], std::make_pair(QString("sum_PL"), QString()));
  EXPECT_EQ(res.summary->values[2], std::make_pair(QString("sum_PI"), QString()));
}

TEST(PlotGraph, PlasticLimitAtOrAboveTheLiquidLimitIsNonPlastic) {
  struct Case {
    const char* w20;
    const char* w30;
    const char* pl;
    const char* ll;  // what the flow curve gives at 25 blows
  } cases[] = {
      {"52.00", "48.00", "49.80", "49.80"},
      // Cup trials without water: a liquid limit of 0.00 under any plastic limit.
      {"0.00", "0.00", "20.00", "0.00"},
  };
  // The first case puts the plastic limit exactly at the fitted 49.80; the second has a liquid
  // limit of 0.00 under a plastic limit of 20.00.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("LL ") + c.ll + ", PL " + c.pl);
    Grids g;
    g.point(1, "20", c.w20);
    g.point(2, "30", c.w30);
    g.plasticLimit(1, c.pl);
    const PlotResult res = PlotGraph(g.ll, g.pl, "Soil");
    ASSERT_TRUE(res.ok);
    EXPECT_EQ(res.results.liquidLimit, c.ll);
    EXPECT_EQ(res.results.plasticLimit, c.pl);
    EXPECT_EQ(res.results.plasticityIndex, "NP");
    ASSERT_TRUE(res.summary);
    EXPECT_EQ(res.summary->values[2], std::make_pair(QString("sum_PI"), QString("NP")));
  }
}

TEST(PlotGraph, FitsTheTrialsUpToTheFirstEmptyBlowCount) {
  Grids g;
  g.point(1, "15", "52.30");
  g.point(2, "24", "49.10");
  g.point(3, "33", "46.80");
  // Column 4 has no blow count, so the fit ends after three trials.
  g.point(5, "41", "45.95");            // after the gap: not fitted, not drawn
  g.ll.setText(kLLWaterContent, 5, "88.20");  // but its water content raises the scale
  const PlotResult res = PlotGraph(g.ll, g.pl, "Soil");
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.graph.curve.n, 3);
  ASSERT_EQ(res.graph.points.size(), 3u);
  EXPECT_DOUBLE_EQ(res.graph.points[2].blows, 33);
  EXPECT_DOUBLE_EQ(res.graph.points[2].water, 46.80);
  EXPECT_TRUE(res.graph.plotted);
  // Trial 5 is neither fitted nor drawn, yet its water content still sets the largest value on the
  // graph.
  EXPECT_DOUBLE_EQ(res.graph.largestWater, 88.20);
  EXPECT_DOUBLE_EQ(res.graph.liquidLimit, res.graph.curve.LiquidLimit());
  EXPECT_EQ(res.results.liquidLimit, num::FormatMask(res.graph.liquidLimit, u"#0.00"));
}

// blows and water fill trials 1 to 3. A null plasticRow7 leaves the plastic grid empty; "" fills
// the lead cell but leaves row 7 empty.
struct PlotRefusal {
  const char* name;
  const char* blows[3];
  const char* water[3];
  const char* plasticRow7;  // row 7 of plastic trial 1 (its lead cell is filled)
  const char* message;
};

std::ostream& operator<<(std::ostream& os, const PlotRefusal& r) {
  os << r.name << " (blows";
  for (const char* b : r.blows) os << " \"" << b << "\"";
  os << ", w";
  for (const char* w : r.water) os << " \"" << w << "\"";
  if (r.plasticRow7) os << ", PL \"" << r.plasticRow7 << "\"";
  return os << ")";
}

class PlotGraphRefuses : public ::testing::TestWithParam<PlotRefusal> {};

TEST_P(PlotGraphRefuses, LeavesNoResultAndNoSummary) {
  const PlotRefusal& p = GetParam();
  Grids g;
  for (int c = 1; c <= 3; ++c) g.point(c, p.blows[c - 1], p.water[c - 1]);
  if (p.plasticRow7) g.plasticLimit(1, p.plasticRow7);
  const PlotResult res = PlotGraph(g.ll, g.pl, "Soil");
  EXPECT_FALSE(res.ok);
  EXPECT_FALSE(res.enablePreview());
  ASSERT_TRUE(res.error);
  EXPECT_EQ(res.error->title, "Warning");
  EXPECT_EQ(res.error->text, QString::fromUtf8(p.message));
  // A refusal returns results that are default constructed, so no value from a partial fit leaks
  // out.
  EXPECT_EQ(res.results, AtterbergResults{});
  EXPECT_FALSE(res.summary);
  EXPECT_FALSE(res.graph.plotted);
}

// Both messages are shared by several cases below.
const char* const kNeedsTwo =
    "The flow curve needs at least two liquid limit trials with different numbers of blows.";
const char* const kCannotFit =
    "The flow curve cannot be fitted to these trials: their numbers of blows are too close "
    "together or their water contents too large.";

// "25.0" parses to the same count as "25", so it gives no second count. A lead cell that reads 0,
// is blank or is a word ends the trials, and a message naming that trial is given when good trials
// follow it. 25 and 25.001 are too close for the fit, and 1e39 is beyond single precision.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotGraphRefuses,
    ::testing::Values(
        PlotRefusal{"NoTrial", {"", "", ""}, {"", "", ""}, nullptr, kNeedsTwo},
        PlotRefusal{"OneTrial", {"25", "", ""}, {"44.00", "", ""}, nullptr, kNeedsTwo},
        PlotRefusal{"SameBlows", {"25", "25", "25.0"}, {"44.00", "45.00", "46.00"}, nullptr, kNeedsTwo},
        // The trials end at a lead cell that reads 0 while good trials follow.
        PlotRefusal{"ZeroBlowsInTrial1", {"0", "25", "30"}, {"", "44.00", "45.00"}, nullptr,
                    "The number of blows of liquid limit trial 1 is 0: the liquid limit trials "
                    "end there, and the trials after it are not used. Please enter its number of "
                    "blows."},
        PlotRefusal{"NoBlowsInTrial1", {"   ", "25", "30"}, {"", "44.00", "45.00"}, nullptr,
                    "Liquid limit trial 1 has no number of blows: the liquid limit trials end "
                    "there, and the trials after it are not used. Please enter its number of "
                    "blows."},
        PlotRefusal{"ZeroBlowsInTrial2", {"25", "0.0", "30"}, {"44.00", "45.00", "46.00"}, nullptr,
                    "The number of blows of liquid limit trial 2 is 0: the liquid limit trials "
                    "end there, and the trials after it are not used. Please enter its number of "
                    "blows."},
        PlotRefusal{"WordForBlowsInTrial1", {"n/a", "25", "30"}, {"", "44.00", "45.00"}, nullptr,
                    "The number of blows of liquid limit trial 1 is not a number: the liquid limit "
                    "trials end there, and the trials after it are not used. Please enter its "
                    "number of blows."},
        PlotRefusal{"BlowsTooClose", {"25", "25.001", ""}, {"44.00", "45.00", ""}, nullptr, kCannotFit},
        PlotRefusal{"WaterBeyondSinglePrecision", {"20", "30", ""}, {"1e39", "45.00", ""}, nullptr,
                    kCannotFit},
        PlotRefusal{"NegativeBlows", {"25", "-30", ""}, {"44.00", "45.00", ""}, nullptr,
                    "The number of blows of liquid limit trial 2 must be greater than 0."},
        PlotRefusal{"NotCalculated", {"25", "30", ""}, {"44.00", "  ", ""}, nullptr,
                    "Liquid limit trial 2 has no water content: please press Calculate first."},
        PlotRefusal{"PlasticNotCalculated", {"20", "30", ""}, {"52.00", "48.00", ""}, "",
                    "Plastic limit trial 1 has no plastic limit: please press Calculate first."},
        PlotRefusal{"BlowsTooLarge", {"25", "1e999", ""}, {"44.00", "45.00", ""}, nullptr,
                    "Number of Blows of liquid limit trial 2 is not a number the program can use."}),
    [](const ::testing::TestParamInfo<PlotRefusal>& i) { return std::string(i.param.name); });

TEST(PlotGraph, CalculateThenPlotGraph) {
  // Three cup trials and two thread trials from the readings to the results.
  Grids g;
  // Trial 1: water 38.62 - 32.10 = 6.52, dry soil 32.10 - 18.25 = 13.85, w = 47.08. Plastic trial
  // 1: 1.22 / 5.32 x 100 = 22.93.
  g.liquid(1, "34", "38.62", "32.10", "18.25");
  g.liquid(2, "26", "40.11", "32.95", "18.40");
  g.liquid(3, "17", "41.35", "33.20", "18.10");
  g.plastic(1, "26.84", "25.62", "20.30");
  g.plastic(2, "27.10", "25.80", "20.15");
  ASSERT_TRUE(Calculate(g.ll, g.pl).ok);
  EXPECT_EQ(g.column(g.ll, 1, 5, 7), QStringList({"6.52", "13.85", "47.08"}));
  EXPECT_EQ(g.column(g.ll, 2, 5, 7), QStringList({"7.16", "14.55", "49.21"}));
  EXPECT_EQ(g.column(g.ll, 3, 5, 7), QStringList({"8.15", "15.10", "53.97"}));
  EXPECT_EQ(g.pl.text(kPLPlasticLimit, 1), "22.93");
  EXPECT_EQ(g.pl.text(kPLPlasticLimit, 2), "23.01");
  EXPECT_EQ(g.pl.text(kPLAverage, 2), "22.97");
  const PlotResult res = PlotGraph(g.ll, g.pl, "Soil");
  ASSERT_TRUE(res.ok);
  // The index is 49.96 - 22.97 = 26.99, and both limits are taken from the texts that Calculate
  // wrote.
  EXPECT_EQ(res.results, (AtterbergResults{"49.96", "22.97", "26.99", "23.15"}));
}

}  // namespace
