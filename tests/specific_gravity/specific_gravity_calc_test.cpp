// Plot Graph (the automatic choice, the shared curve coefficients, refusals)
// and Calculate (water density table, K, Gs per trial and the average, the
// summary entry, and the readings that are refused).
#include <gtest/gtest.h>

#include <cmath>

#include "common/numbers.h"
#include "common/state.h"
#include "sg_fixture.h"
#include "specific_gravity/specific_gravity_calc.h"

using namespace specific_gravity;
using sgtest::Points;

namespace {

// --- Plot Graph -------------------------------------------------------------

PlotResult Plot(const Points& points, CurveForm form) {
  // Each call builds a new grid, so no calibration rows carry over from one plot to the next. Only
  // the shared values gCoef0 to gCoef3 and gR2 outlive the call, which is why several tests reset
  // them first.
  GridModel g;
  sgtest::FillCalibration(g, points);
  return PlotCalibration(g, form);
}

// Sets every shared value to -99 so a test can tell whether a plot wrote it. A later check that a
// value still equals -99 shows it was left alone.
void ResetShared() {
  gCoef0 = gCoef1 = gCoef2 = gCoef3 = -99;
  gR2 = -99;
}

// Each 10 degrees multiplies the mass by e^0.2 = 1.2214, starting from 100 (100, 122.14, 149.18,
// ...). So the exponential form y = 100.00e^(0.020000x) has the highest R squared here.
const Points kExponentialData = {{"0", "100.00"}, {"10", "122.14"}, {"20", "149.18"},
                                 {"30", "182.21"}, {"40", "222.55"}};
// Nearly linear: single-precision sums lift the linear R squared above 1.
const Points kLinearData = {{"20", "665.2"}, {"22", "664.8"}, {"24", "664.4"}, {"26", "664.0"}};
// Exactly linear: linear and quadratic both reach 1.
const Points kTieData = {{"20", "665.0"}, {"25", "664.0"}, {"30", "663.0"}};

// One case of the automatic choice. chosen is Automatic when no form wins outright, and formula is
// then expected to be empty.
struct AutoCase {
  const char* name;
  const Points* points;
  CurveForm chosen;  // Automatic: no single best form
  const char* formula;
};

// Gives a readable name for a failing parameter in the test output, instead of a byte dump.
void PrintTo(const AutoCase& c, std::ostream* os) {
  *os << c.name << " (" << c.points->size() << " points) -> \"" << c.formula << '"';
}

// Parameterised over AutoCase; the cases are listed in the INSTANTIATE_TEST_SUITE_P below.
class AutomaticChoice : public ::testing::TestWithParam<AutoCase> {};

TEST_P(AutomaticChoice, PlotsTheFormWithTheHighestRSquared) {
  const AutoCase& c = GetParam();
  ResetShared();
  // The sentinels must be in place before this plot, so the gR2 check in the tie branch can tell
  // whether the plot wrote it.
  const PlotResult r = Plot(*c.points, CurveForm::Automatic);
  // The streamed message is only evaluated when ok is false, so r.error is present whenever it is
  // read.
  ASSERT_TRUE(r.ok) << r.error->text.toStdString();
  EXPECT_EQ(r.selected, c.chosen);
  EXPECT_EQ(r.formula, QString::fromUtf8(c.formula));
  EXPECT_TRUE(r.enableCalculate);
  EXPECT_TRUE(r.graph.plotted);
  // The graph's curve and the result's curve are both present only when a form was chosen; the tie
  // leaves both empty.
  EXPECT_EQ(r.graph.curve.has_value(), c.chosen != CurveForm::Automatic);
  EXPECT_EQ(r.curve.has_value(), c.chosen != CurveForm::Automatic);
  if (!r.curve) {
    EXPECT_TRUE(r.rText.isEmpty());
    EXPECT_EQ(gR2, 0);  // the three values were held apart
    return;
  }
  // The chosen form as its own Plot Graph gives it.
  const PlotResult own = Plot(*c.points, c.chosen);
  // Automatic must report exactly what a direct plot of the chosen form reports. This covers
  // formula text, R text and the gR2 it leaves behind.
  EXPECT_EQ(r.formula, own.formula);
  EXPECT_EQ(r.rText, own.rText);
  EXPECT_EQ(gR2, own.curve->r2);
}

// The name lambda turns each case's name into the test name, e.g. Plot/AutomaticChoice.Quadratic.
INSTANTIATE_TEST_SUITE_P(
    Plot, AutomaticChoice,
    ::testing::Values(
        AutoCase{"Quadratic", &sgtest::kFivePoints, CurveForm::Quadratic,
                 " y = 666.20 + (0.049148x) + (-0.003719x^2)"},
        AutoCase{"Exponential", &kExponentialData, CurveForm::Exponential,
                 " y = 100.00e^(0.020000x)"},
        AutoCase{"Linear", &kLinearData, CurveForm::Linear, " y = 669.20 + (-0.200039x)"},
        AutoCase{"Tie", &kTieData, CurveForm::Automatic, ""}),
    [](const ::testing::TestParamInfo<AutoCase>& i) { return std::string(i.param.name); });

TEST(PlotGraph, AutomaticComparesTheThreeRSquaredInSinglePrecision) {
  const PlotResult r = Plot(sgtest::kFivePoints, CurveForm::Automatic);
  ASSERT_TRUE(r.ok);
  // Exact float equality is deliberate, since the three R squared values are compared in single
  // precision. The quadratic's 0.99970 beats the linear 0.98401 and the exponential 0.98381, so
  // kFivePoints picks the quadratic.
  EXPECT_EQ(r.rExponential, 0.9838133454322815f);
  EXPECT_EQ(r.rLinear, 0.9840093851089478f);
  EXPECT_EQ(r.rQuadratic, 0.9997028112411499f);
  const PlotResult tie = Plot(kTieData, CurveForm::Automatic);
  // Linear and quadratic both land on exactly 1.0f for the tie data. Neither is higher, so no form
  // is chosen.
  EXPECT_EQ(tie.rLinear, 1.0f);
  EXPECT_EQ(tie.rQuadratic, 1.0f);
}

TEST(PlotGraph, SharedCoefficientsHoldTheFittedCurve) {
  ResetShared();
  const PlotResult q = Plot(sgtest::kFivePoints, CurveForm::Quadratic);
  ASSERT_TRUE(q.ok);
  // A quadratic plot leaves its a, b, c and r2 in gCoef0, gCoef1, gCoef2 and gR2.
  EXPECT_EQ(gCoef0, q.curve->a);
  EXPECT_EQ(gCoef1, q.curve->b);
  EXPECT_EQ(gCoef2, q.curve->c);
  EXPECT_EQ(gR2, q.curve->r2);

  // A linear fit leaves c alone.
  const PlotResult l = Plot(sgtest::kFivePoints, CurveForm::Linear);
  EXPECT_EQ(gCoef0, l.curve->a);
  EXPECT_EQ(gCoef1, l.curve->b);
  // The linear fit writes only a, b and gR2. gCoef2 keeps the c of the quadratic plot before it.
  EXPECT_EQ(gCoef2, q.curve->c);
  EXPECT_EQ(gR2, l.curve->r2);
  // Neither fit writes gCoef3, so it still holds the sentinel from ResetShared.
  EXPECT_EQ(gCoef3, -99);

  // An automatic pass without a choice leaves the quadratic fit's a, b, c
  // and gR2 = 0.
  ResetShared();
  // The second ResetShared means the values checked below come only from the final automatic pass.
  // They are compared with tq, a direct quadratic plot of the same points.
  ASSERT_TRUE(Plot(kTieData, CurveForm::Automatic).ok);
  const PlotResult tq = Plot(kTieData, CurveForm::Quadratic);
  ResetShared();
  Plot(kTieData, CurveForm::Automatic);
  EXPECT_EQ(gCoef0, tq.curve->a);
  EXPECT_EQ(gCoef1, tq.curve->b);
  EXPECT_EQ(gCoef2, tq.curve->c);
  // Automatic still fits the quadratic and leaves its coefficients, but with no single winner it
  // sets gR2 to 0.
  EXPECT_EQ(gR2, 0);

  // Automatic choosing the linear form: its a, b and R squared, the
  // quadratic fit's c.
  ResetShared();
  // Both calls fit the quadratic on the same points, so gCoef2 can be compared with lq's c. gCoef0
  // and gR2 come from the linear form automatic chose.
  const PlotResult lq = Plot(kLinearData, CurveForm::Quadratic);
  const PlotResult auto_ = Plot(kLinearData, CurveForm::Automatic);
  ASSERT_EQ(auto_.selected, CurveForm::Linear);
  EXPECT_EQ(gCoef0, auto_.curve->a);
  EXPECT_EQ(gCoef2, lq.curve->c);
  EXPECT_EQ(gR2, auto_.curve->r2);
}

TEST(PlotGraph, GraphDataHoldsEveryRowAndTheFittedCount) {
  const PlotResult r =
      Plot({{"20", "665.70"}, {"25", "665.10"}, {"30", ""}, {"35", "663.40"}}, CurveForm::Linear);
  ASSERT_TRUE(r.ok);
  // Fitting stops at the blank mass of row 3, so only two points are fitted. The point at 35
  // degrees is still carried in graph.points[3].
  EXPECT_EQ(r.graph.used, 2);
  // The graph keeps seven point entries whatever the number of filled rows.
  ASSERT_EQ(r.graph.points.size(), 7u);
  EXPECT_DOUBLE_EQ(r.graph.points[3].mass, 663.4);
  ASSERT_TRUE(r.graph.curve.has_value());
  EXPECT_EQ(r.graph.curve->form, CurveForm::Linear);
}

// One plot that must be refused. mentions is only a fragment of the error text, checked with
// contains.
struct PlotRefusal {
  const char* name;
  Points points;
  CurveForm form;
  const char* mentions;  // a part of the message
};

void PrintTo(const PlotRefusal& c, std::ostream* os) {
  *os << c.name << " (" << c.points.size() << " points)";
}

class PlotRefusals : public ::testing::TestWithParam<PlotRefusal> {};

// A refusal reports an error titled Error and keeps Calculate disabled. It plots nothing, leaves
// the formula empty and writes 0 over the -99 sentinel in gR2.
TEST_P(PlotRefusals, FailWithAnErrorAndAnEmptyGraph) {
  const PlotRefusal& c = GetParam();
  ResetShared();
  const PlotResult r = Plot(c.points, c.form);
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.error.has_value());
  EXPECT_EQ(r.error->title, "Error");
  EXPECT_TRUE(r.error->text.contains(QString::fromUtf8(c.mentions))) << r.error->text.toStdString();
  EXPECT_FALSE(r.enableCalculate);
  EXPECT_FALSE(r.graph.plotted);
  EXPECT_TRUE(r.formula.isEmpty());
  EXPECT_EQ(gR2, 0);
}

// 1e400 and -1e999 overflow a double, so those readings are reported as not numbers. 0 and 900
// degrees are refused for their spread, and an empty grid is refused at point 1.
INSTANTIATE_TEST_SUITE_P(
    Plot, PlotRefusals,
    ::testing::Values(
        // Automatic fits every form, so one that cannot be fitted refuses all.
        PlotRefusal{"NegativeMassAutomatic",
                    {{"20", "665.70"}, {"25", "-665.10"}, {"30", "664.30"}},
                    CurveForm::Automatic, "above 0"},
        PlotRefusal{"TwoTemperaturesAutomatic", {{"20", "665.70"}, {"25", "665.10"}},
                    CurveForm::Automatic, "three"},
        PlotRefusal{"OnePoint", {{"20", "665.70"}}, CurveForm::Linear, "two"},
        PlotRefusal{"EmptyFirstRow", {}, CurveForm::Exponential, "point 1"},
        PlotRefusal{"MassTooLarge", {{"20", "665.70"}, {"25", "1e400"}}, CurveForm::Linear,
                    "Flask + Water (g) of point 2 is not a number"},
        PlotRefusal{"TemperatureTooLarge", {{"20", "665.70"}, {"25", "665.1"}, {"-1e999", "664"}},
                    CurveForm::Linear, "Temperature (celsius) of point 3"},
        PlotRefusal{"TemperaturesTooSpread", {{"0", "665.70"}, {"900", "600.1"}},
                    CurveForm::Linear, "degrees"}),
    [](const ::testing::TestParamInfo<PlotRefusal>& i) { return std::string(i.param.name); });

// --- Water density and K -------------------------------------------------------

TEST(WaterDensity, TableByWholeDegree) {
  // Density of water, g/cm^3, 0..99 degrees Celsius.
  const float table[100] = {
      0.9999f, 0.9999f, 1.0000f, 1.0000f, 1.0000f, 1.0000f, 1.0000f, 0.9999f, 0.9999f, 0.9999f,
      0.9997f, 0.9996f, 0.9995f, 0.9994f, 0.9993f, 0.9991f, 0.9990f, 0.9988f, 0.9986f, 0.9984f,
      0.9982f, 0.9980f, 0.9978f, 0.9976f, 0.9973f, 0.9971f, 0.9968f, 0.9965f, 0.9963f, 0.9960f,
      0.9957f, 0.9954f, 0.9951f, 0.9947f, 0.9944f, 0.9941f, 0.9937f, 0.9934f, 0.9930f, 0.9926f,
      0.9922f, 0.9919f, 0.9915f, 0.9911f, 0.9907f, 0.9902f, 0.9898f, 0.9894f, 0.9890f, 0.9885f,
      0.9881f, 0.9876f, 0.9872f, 0.9867f, 0.9862f, 0.9857f, 0.9852f, 0.9848f, 0.9842f, 0.9838f,
      0.9832f, 0.9827f, 0.9822f, 0.9817f, 0.9811f, 0.9806f, 0.9800f, 0.9795f, 0.9789f, 0.9784f,
      0.9778f, 0.9772f, 0.9767f, 0.9761f, 0.9755f, 0.9749f, 0.9743f, 0.9737f, 0.9731f, 0.9724f,
      0.9718f, 0.9712f, 0.9706f, 0.9699f, 0.9693f, 0.9686f, 0.9680f, 0.9673f, 0.9667f, 0.9660f,
      0.9653f, 0.9647f, 0.9640f, 0.9633f, 0.9626f, 0.9619f, 0.9612f, 0.9605f, 0.9598f, 0.9591f};
  // Indexed by whole degree 0 to 99. Outside that range WaterDensity returns 0 rather than reading
  // past the table.
  for (int t = 0; t < 100; ++t) EXPECT_EQ(WaterDensity(t), table[t]) << t;
  EXPECT_EQ(WaterDensity(-1), 0);
  EXPECT_EQ(WaterDensity(100), 0);
}

// Inside 0 to 99.9 the fraction is dropped (25.5 gives 25). 100 and above, and any negative value
// including -0.5, give no whole degree, although -0.5 would truncate to 0.
TEST(WaterDensity, WholeDegreesOfTheTemperatureValue) {
  const std::pair<double, std::optional<int>> cases[] = {
      {25.5, 25}, {8, 8}, {5.5, 5}, {0.5, 0}, {99.9, 99}, {36, 36},
      {100, std::nullopt}, {-5, std::nullopt}, {-0.5, std::nullopt}, {1e300, std::nullopt}};
  for (const auto& [t, whole] : cases) EXPECT_EQ(WholeDegrees(t), whole) << t;
}

// At 36 degrees K = 0.9937 / 0.9982343 = 0.99546, written 1.0015-style as 0.9955. At 46 degrees
// 0.9898 / 0.9982343 = 0.99155 gives 0.9916.
TEST(WaterDensity, CorrectionFactorTexts) {
  // K = density(T) / 0.9982343, written "0.0000"; 20 degrees gives 0.99997.
  const std::pair<int, const char*> cases[] = {{10, "1.0015"}, {15, "1.0009"}, {20, "1.0000"},
                                               {25, "0.9989"}, {30, "0.9975"}, {36, "0.9955"},
                                               {46, "0.9916"}};
  for (const auto& [t, k] : cases)
    EXPECT_EQ(num::FormatMask(CorrectionFactor(t), u"0.0000"), k) << t;
  // These pin the table entries that the 36 and 46 degree factors above are built from.
  EXPECT_EQ(WaterDensity(36), 0.9937f);
  EXPECT_EQ(WaterDensity(46), 0.9898f);
}

// --- Calculate ------------------------------------------------------------------

// The curve Wa = -0.2 T + 680.43 (675.43 g at 25 degrees).
CalculateInput LinearCurve(const QString& material = QStringLiteral("Soil")) {
  // A curve as Plot Graph would hand it on: formula text, chosen form and fitted a and b. At 25
  // degrees it gives Wa = 680.43 - 5 = 675.43 g.
  CalculateInput in;
  in.formula = QStringLiteral(" y = 680.43 + (-0.200000x)");
  in.selected = CurveForm::Linear;
  in.fitA = 680.43f;
  in.fitB = -0.2f;
  in.material = material;
  return in;
}

// Starts at row 1 so the header row is skipped; returns the column's cells top to bottom.
QStringList Column(const GridModel& g, int c) {
  QStringList out;
  for (int r = 1; r < g.rows(); ++r) out << g.text(r, c);
  return out;
}

TEST(Calculate, ThreeTrialsAndTheAverageOfTheWrittenValues) {
  GridModel g;
  sgtest::FillTrials(g, sgtest::kThreeTrials);
  const CalculateResult r = CalculateGs(g, LinearCurve());
  ASSERT_TRUE(r.ok) << r.message->text.toStdString();
  EXPECT_EQ(r.trials, 3);
  EXPECT_EQ(Column(g, 1), QStringList({"25", "675.43", "706.71", "C1", "85.32", "35.20", "50.12",
                                       "0.9989", "2.66", "2.64"}));
  EXPECT_EQ(Column(g, 2), QStringList({"26.5", "675.13", "706.70", "C2", "86.10", "35.40", "50.70",
                                       "0.9986", "2.65", "2.64"}));
  EXPECT_EQ(Column(g, 3), QStringList({"24", "675.63", "706.30", "C3", "84.95", "35.10", "49.85",
                                       "0.9991", "2.60", "2.64"}));
  // The average is taken of the written 2.66, 2.65 and 2.60 (7.91 / 3 = 2.637, so 2.64). The
  // unrounded trials would give 2.63.
  EXPECT_EQ(r.average, "2.64");
  ASSERT_TRUE(r.summary.has_value());
  // The Soil material sends the average to record " 1" of table SUMMARY, keyed by sum_ID, in
  // column sum_Gs.
  EXPECT_EQ(r.summary->table, "SUMMARY");
  EXPECT_EQ(r.summary->idColumn, "sum_ID");
  EXPECT_EQ(r.summary->recordText, " 1");
  EXPECT_EQ(r.summary->column, "sum_Gs");
  EXPECT_EQ(r.summary->value, "2.64");
  EXPECT_TRUE(r.enablePreview);
}

TEST(Calculate, EachCurveFormGivesTheFlaskWaterMass) {
  struct Case {
    CurveForm form;
    float a, b, c;
    const char* wa;
  } cases[] = {
      {CurveForm::Linear, 680.43f, -0.2f, 0, "675.43"},
      // 669.3759 e^(-0.000261923 x 25)
      {CurveForm::Exponential, 669.3759155f, -0.000261923f, 0, "665.01"},
      // 666.19867 + 0.0491476 x 25 - 0.003719029 x 625
      {CurveForm::Quadratic, 666.1986694f, 0.0491476f, -0.003719029f, "665.10"},
  };
  for (const Case& c : cases) {
    GridModel g;
    sgtest::FillTrials(g, {sgtest::kThreeTrials[0]});
    CalculateInput in = LinearCurve();
    in.selected = c.form;
    in.fitA = c.a;
    in.fitB = c.b;
    in.fitC = c.c;
    ASSERT_TRUE(CalculateGs(g, in).ok);
    // The trial is at 25 degrees, so each form's Wa is its curve evaluated at x = 25.
    EXPECT_EQ(g.text(kFlaskWaterRow, 1), c.wa) << int(c.form);
  }
}

TEST(Calculate, SpecificGravityBelowOneHasNoLeadingZeroTheAverageHasOne) {
  GridModel g;
  // Ws = 10 and Ws + Wa - Wb = 10.51, so Gs = 0.9989 x 10 / 10.51 = 0.950.
  sgtest::FillTrials(g, {{"25", "674.92", "", "45.00", "35.00"}});
  const CalculateResult r = CalculateGs(g, LinearCurve());
  ASSERT_TRUE(r.ok);
  // The Gs row drops the leading zero while the average row keeps it.
  EXPECT_EQ(g.text(kGsRow, 1), ".95");
  EXPECT_EQ(g.text(kAverageRow, 1), "0.95");
  // The average is written across the row, into column 3 as well, even though only one trial
  // exists.
  EXPECT_EQ(g.text(kAverageRow, 3), "0.95");
}

TEST(Calculate, FractionalTemperatureUsesItsWholeDegree) {
  GridModel g;
  sgtest::FillTrials(g, {{"25.5", "706.71", "", "85.32", "35.20"}, {"8", "706.71", "", "85.32", "35.20"}});
  ASSERT_TRUE(CalculateGs(g, LinearCurve()).ok);
  EXPECT_EQ(g.text(kCorrectionRow, 1), "0.9989");  // 25 degrees
  // 8 degrees is 8 degrees (0.9999 / 0.9982343), not a look-up of 80.
  EXPECT_EQ(g.text(kCorrectionRow, 2), "1.0017");
}

// Readings against Wa = -0.2 T + 680.43 whose specific gravities are 2.60
// at 24 degrees, 2.66 at 25 and 2.80 at 28.
const std::vector<sgtest::TrialReadings> kStopReadings = {
    sgtest::kThreeTrials[2], sgtest::kThreeTrials[0], {"28", "707.01", "C4", "85.00", "35.00"}};

// The temperatures typed over kStopReadings after a Calculate of all three.
struct StopCase {
  const char* name;
  const char* temperatures[3];
  int trials;            // trials computed; 0: refused
  const char* gs[3];     // row 9 afterwards
  const char* average;   // row 10
};

void PrintTo(const StopCase& c, std::ostream* os) {
  *os << c.name << " (T = \"" << c.temperatures[0] << "\", \"" << c.temperatures[1] << "\", \""
      << c.temperatures[2] << "\")";
}

class StopAtTrialWithoutTemperature : public ::testing::TestWithParam<StopCase> {};

// The first trial without a temperature ends the trials: it and every trial
// after it are left out, their computed cells cleared.
TEST_P(StopAtTrialWithoutTemperature, LaterTrialsAreNotComputed) {
  const StopCase& c = GetParam();
  GridModel g;
  sgtest::FillTrials(g, kStopReadings);
  // A first full Calculate fills trial 3's computed cells, e.g. Gs 2.80. This lets the test show
  // that the second pass clears them.
  ASSERT_TRUE(CalculateGs(g, LinearCurve()).ok);
  ASSERT_EQ(g.text(kGsRow, 3), "2.80");
  for (int col = 1; col <= 3; ++col)
    g.setText(kTrialTemperatureRow, col, QString::fromLatin1(c.temperatures[col - 1]));
  // Snapshot of every cell, used to prove that a refusal writes nothing.
  const QStringList before = Column(g, 1) + Column(g, 2) + Column(g, 3);

  const CalculateResult r = CalculateGs(g, LinearCurve());
  if (c.trials == 0) {
    EXPECT_FALSE(r.ok);
    ASSERT_TRUE(r.message.has_value());
    EXPECT_EQ(r.message->title, "Data not complete");
    EXPECT_TRUE(r.message->text.contains("temperature of trial 1")) << r.message->text.toStdString();
    EXPECT_FALSE(r.summary.has_value());
    EXPECT_FALSE(r.enablePreview);
    EXPECT_EQ(Column(g, 1) + Column(g, 2) + Column(g, 3), before);  // nothing written
    return;
  }
  ASSERT_TRUE(r.ok) << r.message->text.toStdString();
  EXPECT_EQ(r.trials, c.trials);
  for (int col = 1; col <= 3; ++col) {
    EXPECT_EQ(g.text(kGsRow, col), QString::fromLatin1(c.gs[col - 1])) << col;
    EXPECT_EQ(g.text(kAverageRow, col), QString::fromLatin1(c.average)) << col;
    // Columns at or after the stop must have their computed rows emptied, not left holding the
    // earlier results.
    if (col > c.trials) {
      for (int row : {kFlaskWaterRow, kDrySoilRow, kCorrectionRow, kGsRow})
        EXPECT_EQ(g.text(row, col), QString()) << row << "," << col;
    }
    // Typed readings are never cleared, even in columns that are left out.
    EXPECT_EQ(g.text(kFlaskWaterSoilRow, col), kStopReadings[col - 1].flaskWaterSoil);  // inputs stay
  }
  EXPECT_EQ(r.average, QString::fromLatin1(c.average));
  ASSERT_TRUE(r.summary.has_value());
  EXPECT_EQ(r.summary->value, QString::fromLatin1(c.average));
  EXPECT_TRUE(r.enablePreview);
}

// Blank, all-space and "0" temperatures all count as missing. In ZeroThird the average is (2.60 +
// 2.66) / 2 = 2.63.
INSTANTIATE_TEST_SUITE_P(
    Calculate, StopAtTrialWithoutTemperature,
    ::testing::Values(
        // Not (2.60 + 2.80) / 2 = 2.70: trial 3 comes after the stop.
        StopCase{"BlankSecond", {"24", "", "28"}, 1, {"2.60", "", ""}, "2.60"},
        StopCase{"SeedBlanksSecond", {"24", "   ", "28"}, 1, {"2.60", "", ""}, "2.60"},
        StopCase{"ZeroSecond", {"24", "0", "28"}, 1, {"2.60", "", ""}, "2.60"},
        StopCase{"ZeroThird", {"24", "25", "0"}, 2, {"2.60", "2.66", ""}, "2.63"},
        // A trial after the stop is not read at all.
        StopCase{"UnusableAfterTheStop", {"24", "", "1E999"}, 1, {"2.60", "", ""}, "2.60"},
        StopCase{"BlankFirst", {"", "25", "28"}, 0, {}, ""}),
    [](const ::testing::TestParamInfo<StopCase>& i) { return std::string(i.param.name); });

// Soil goes to record " 1" and Crush to " 2". An empty material gives no summary entry, but
// Preview is still enabled.
TEST(Calculate, SummaryRecordFollowsTheMaterial) {
  const std::pair<const char*, std::optional<QString>> cases[] = {
      {"Soil", QStringLiteral(" 1")}, {"Crush", QStringLiteral(" 2")}, {"", std::nullopt}};
  for (const auto& [material, record] : cases) {
    GridModel g;
    sgtest::FillTrials(g, sgtest::kThreeTrials);
    const CalculateResult r = CalculateGs(g, LinearCurve(QString::fromUtf8(material)));
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.enablePreview);
    EXPECT_EQ(r.summary.has_value(), record.has_value()) << material;
    if (record) {
      EXPECT_EQ(r.summary->recordText, *record);
    }
  }
}

// One Calculate that must be refused: its trials, the formula text, and the expected message title
// and text fragment.
struct Refused {
  const char* name;
  std::vector<sgtest::TrialReadings> trials;
  const char* formula;
  const char* title;
  const char* mentions;
};

void PrintTo(const Refused& c, std::ostream* os) {
  *os << c.name << " (" << c.trials.size() << " trials, title \"" << c.title << "\")";
}

class CalculateRefusals : public ::testing::TestWithParam<Refused> {};

TEST_P(CalculateRefusals, MessageAndNothingWritten) {
  const Refused& c = GetParam();
  GridModel g;
  sgtest::FillTrials(g, c.trials);
  // Puts text in the average row so that even a write to the average would show up in the
  // comparison.
  g.setText(kAverageRow, 1, QStringLiteral("old"));
  QStringList before;
  for (int col = 1; col <= 3; ++col) before << Column(g, col);
  // Only the formula is changed from LinearCurve. An all-space formula is treated as no curve
  // plotted.
  CalculateInput in = LinearCurve();
  in.formula = QString::fromUtf8(c.formula);
  const CalculateResult r = CalculateGs(g, in);
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.message.has_value());
  EXPECT_EQ(r.message->title, QString::fromUtf8(c.title));
  EXPECT_TRUE(r.message->text.contains(QString::fromUtf8(c.mentions))) << r.message->text.toStdString();
  EXPECT_FALSE(r.summary.has_value());
  EXPECT_FALSE(r.enablePreview);
  QStringList after;
  for (int col = 1; col <= 3; ++col) after << Column(g, col);
  // Any refusal leaves every cell of all three columns exactly as typed.
  EXPECT_EQ(after, before);
}

// Same text as LinearCurve's formula, so these cases pass the plotted-curve check and fail later.
const char* const kCurve = " y = 680.43 + (-0.200000x)";

// Message texts are checked exactly as the program writes them. A temperature of 100 or -5 has no
// row in the density table. A reading of 1e400 or 1E999 cannot be parsed as a usable number.
INSTANTIATE_TEST_SUITE_P(
    Calculate, CalculateRefusals,
    ::testing::Values(
        Refused{"NoCurvePlotted", sgtest::kThreeTrials, "  ", "Warning",
                "กรุณากดปุ่ม Plot Graph Calibration ก่อน"},
        Refused{"NoTrialTemperature",
                {{"", "706.71", "", "85.32", "35.20"}, {"0", "706.71", "", "85.32", "35.20"}},
                kCurve, "Data not complete", "temperature of trial 1"},
        Refused{"TemperatureOfOneHundred",
                {sgtest::kThreeTrials[0], {"100", "706.71", "", "85.32", "35.20"}}, kCurve,
                "Warning", "trial 2 (100 degrees Celsius) is outside the water density table"},
        Refused{"NegativeTemperature", {{"-5", "706.71", "", "85.32", "35.20"}}, kCurve, "Warning",
                "outside the water density table"},
        // Ws + Wa - Wb = 50.12 + 675.43 - 725.55 = 0.
        Refused{"NothingDisplaced",
                {sgtest::kThreeTrials[0], sgtest::kThreeTrials[1], {"25", "725.55", "", "85.32", "35.20"}},
                kCurve, "Warning", "trial 3 cannot be computed"},
        Refused{"ReadingTooLarge", {{"25", "706.71", "", "1e400", "35.20"}}, kCurve, "Warning",
                "Mass of Dry Soil + Container, (g) of trial 1 is not a number the program can use."},
        Refused{"TemperatureTooLarge", {sgtest::kThreeTrials[0], {"1E999", "706.71", "", "85", "35"}},
                kCurve, "Warning",
                "Temperature, (Degree Celsius) of trial 2 is not a number the program can use."}),
    [](const ::testing::TestParamInfo<Refused>& i) { return std::string(i.param.name); });

TEST(Calculate, CurveWithoutAValueRefusesInsteadOfWritingInfinity) {
  GridModel g;
  sgtest::FillTrials(g, {sgtest::kThreeTrials[0]});
  CalculateInput in = LinearCurve();
  in.selected = CurveForm::Exponential;
  in.fitA = 669.0f;
  // 669 e^(100 x 25) overflows the float. The trial is refused and the Wa cell stays empty instead
  // of holding inf.
  in.fitB = 100.0f;  // e^(2500) overflows
  const CalculateResult r = CalculateGs(g, in);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(g.text(kFlaskWaterRow, 1), "");
}

TEST(Calculate, AutomaticStillSelectedKeepsTheFlaskWaterCell) {
  GridModel g;
  sgtest::FillTrials(g, {sgtest::kThreeTrials[0]});
  g.setText(kFlaskWaterRow, 1, QStringLiteral("675.43"));
  CalculateInput in = LinearCurve();
  in.selected = CurveForm::Automatic;
  // With Automatic still selected, the typed Wa cell is neither recomputed nor cleared. Its 675.43
  // is used as is and gives Gs 2.66, as in kThreeTrials.
  ASSERT_TRUE(CalculateGs(g, in).ok);
  EXPECT_EQ(g.text(kFlaskWaterRow, 1), "675.43");
  EXPECT_EQ(g.text(kGsRow, 1), "2.66");
}

}  // namespace
