// The flask calibration fits: equation and R squared texts for each form
// (pinned from an independent implementation of the same precision rules),
// coefficients against exact least squares, the points used, and the point
// sets that cannot give a curve.
#include <gtest/gtest.h>

#include <cmath>

#include "sg_fixture.h"
#include "specific_gravity/calibration_fit.h"

using namespace specific_gravity;
using sgtest::Points;

namespace {

// Builds a grid from the rows, reads every calibration point, then keeps only the leading run that
// CountUsedPoints counts. Later points, such as those after an empty mass, never reach the fit.
std::vector<CalibrationPoint> Used(const Points& points) {
  GridModel g;
  sgtest::FillCalibration(g, points);
  const std::vector<CalibrationPoint> all = ReadCalibrationPoints(g);
  return {all.begin(), all.begin() + CountUsedPoints(all)};
}

// One fit to check. The points pointer refers to a shared fixture set. The formula and rText
// fields hold the exact expected texts, including their leading space.
struct TextCase {
  const char* name;
  const Points* points;
  CurveForm form;
  const char* formula;
  const char* rText;
};

// gtest uses this overload to print the parameter in failure output, showing the case name and the
// expected equation.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name << " -> \"" << c.formula << '"'; }

class FitTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(FitTexts, EquationAndRSquaredAsShown) {
  const TextCase& c = GetParam();
  const FitResult r = FitCurve(c.form, Used(*c.points));
  // gtest evaluates the streamed text only when the assertion fails. So error is read only when
  // the fit was refused.
  ASSERT_TRUE(r.ok) << r.error->text.toStdString();
  EXPECT_EQ(r.curve.form, c.form);
  EXPECT_EQ(r.curve.formula, QString::fromUtf8(c.formula));
  EXPECT_EQ(r.curve.rText, QString::fromUtf8(c.rText));
  // Calculate reads the single-precision copies.
  EXPECT_EQ(r.curve.fitA, float(r.curve.a));
  // The linear and exponential forms have only a and b, so fitC is checked only for the quadratic
  // form.
  EXPECT_EQ(r.curve.fitB, float(r.curve.b));
  if (c.form == CurveForm::Quadratic) {
    EXPECT_EQ(r.curve.fitC, float(r.curve.c));
  }
}

// The lambda names each instance after TextCase::name. Those names must therefore be distinct
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Calibration, FitTexts,
    ::testing::Values(
        TextCase{"FiveExponential", &sgtest::kFivePoints, CurveForm::Exponential,
                 " y = 669.38e^(-0.000262x)", " 0.9838"},
        TextCase{"FiveLinear", &sgtest::kFivePoints, CurveForm::Linear,
                 " y = 669.36 + (-0.174000x)", " 0.9840"},
        TextCase{"FiveQuadratic", &sgtest::kFivePoints, CurveForm::Quadratic,
                 " y = 666.20 + (0.049148x) + (-0.003719x^2)", " 0.9997"},
        TextCase{"SevenExponential", &sgtest::kSevenPoints, CurveForm::Exponential,
                 " y = 665.29e^(-0.000262x)", " 0.9943"},
        TextCase{"SevenLinear", &sgtest::kSevenPoints, CurveForm::Linear,
                 " y = 665.27 + (-0.173371x)", " 0.9944"},
        TextCase{"SevenQuadratic", &sgtest::kSevenPoints, CurveForm::Quadratic,
                 " y = 663.42 + (-0.031763x) + (-0.002577x^2)", " 1.0000"},
        TextCase{"HeavyExponential", &sgtest::kHeavyFlask, CurveForm::Exponential,
                 " y = 1257.01e^(-0.000180x)", " 0.9901"},
        // The single-precision sums show in the slope: exact least squares
        // gives -0.225000.
        TextCase{"HeavyLinear", &sgtest::kHeavyFlask, CurveForm::Linear,
                 " y = 1257.00 + (-0.224980x)", " 0.9900"},
        TextCase{"HeavyQuadratic", &sgtest::kHeavyFlask, CurveForm::Quadratic,
                 " y = 1252.92 + (0.098322x) + (-0.006218x^2)", " 1.0000"}),
    [](const ::testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

// Exact least squares of the seven points (rational arithmetic): linear
// a = 665.271638237582, b = -0.17337648627625452; quadratic
// a = 663.4335665042915, b = -0.03270803205291734, c = -0.0025593695073392216;
// ln y on x: ln a = 6.500220759723527, b = -0.00026251649928848395.
TEST(CalibrationFit, CoefficientsAgreeWithExactLeastSquares) {
  const auto used = Used(sgtest::kSevenPoints);
  const FitResult lin = FitLinear(used);
  ASSERT_TRUE(lin.ok);
  // Tolerances are 1e-3 g on the intercept and 1e-4 g per degree on the slope.
  EXPECT_NEAR(lin.curve.a, 665.271638237582, 1e-3);
  EXPECT_NEAR(lin.curve.b, -0.17337648627625452, 1e-4);

  const FitResult exp = FitExponential(used);
  ASSERT_TRUE(exp.ok);
  // The exponential fit is compared on ln a, the intercept of ln y on x. Here 1e-5 in the log is
  // about 665.29 × 1e-5 ≈ 0.007 g on a.
  EXPECT_NEAR(std::log(exp.curve.a), 6.500220759723527, 1e-5);
  EXPECT_NEAR(exp.curve.b, -0.00026251649928848395, 1e-6);

  // The single-precision normal equations move the quadratic's coefficients
  // in their third figure, but not the curve over the points.
  const FitResult quad = FitQuadratic(used);
  ASSERT_TRUE(quad.ok);
  // A curve built from the exact rational coefficients. Only its MassAt is used, to compare curves
  // rather than coefficients.
  CalibrationCurve exact;
  exact.form = CurveForm::Quadratic;
  exact.a = 663.4335665042915;
  exact.b = -0.03270803205291734;
  exact.c = -0.0025593695073392216;
  // The two quadratics must agree within 0.01 g at every used temperature, even though their b and
  // c differ.
  for (const CalibrationPoint& p : used)
    EXPECT_NEAR(quad.curve.MassAt(p.temperature), exact.MassAt(p.temperature), 0.01)
        << p.temperature;
  // On the same points the three-coefficient fit must explain strictly more of the variance than
  // the straight line.
  EXPECT_GT(quad.curve.r2, lin.curve.r2);
}

TEST(CalibrationFit, EquationTextsKeepTheSignInside) {
  // The intercept prints with two decimals and the other coefficients with six, so 661.2345 gives
  // 661.23 and -0.0002541 gives -0.000254.
  EXPECT_EQ(ExponentialFormula(661.2345, -0.0002541), " y = 661.23e^(-0.000254x)");
  // -1/7 prints as -0.142857, and 665.1 is padded to 665.10.
  EXPECT_EQ(LinearFormula(665.1, -1.0 / 7), " y = 665.10 + (-0.142857x)");
  EXPECT_EQ(QuadraticFormula(665.1, 0.05, -0.0037), " y = 665.10 + (0.050000x) + (-0.003700x^2)");
  // R squared prints with four decimals, rounded: 0.998765 gives 0.9988.
  EXPECT_EQ(RSquaredText(0.998765), " 0.9988");
}

TEST(CalibrationFit, PointsStopAtTheFirstEmptyMass) {
  GridModel g;
  sgtest::FillCalibration(g, {{"20", "665.70"}, {"25", "665.10"}, {"30", "664.30"},
                              {"35", "663.40"}, {"40", ""}, {"45", "661.00"}});
  const auto points = ReadCalibrationPoints(g);
  // Seven points come back although only six rows were filled.
  ASSERT_EQ(points.size(), 7u);
  // The count stops at the row at 40 degrees with its empty mass, leaving the four rows from 20 to
  // 35.
  EXPECT_EQ(CountUsedPoints(points), 4);
  EXPECT_DOUBLE_EQ(points[5].temperature, 45);  // read, marked, not fitted
  EXPECT_DOUBLE_EQ(points[5].mass, 661);

  // A mass without a temperature is a point at 0 degrees.
  GridModel g2;
  // The first row has a mass but no temperature. The third row's text has leading blanks and a
  // trailing letter.
  sgtest::FillCalibration(g2, {{"", "666.00"}, {"20", "665.70"}, {"  12a", "665.9"}});
  const auto p2 = ReadCalibrationPoints(g2);
  // All three count because each has a mass.
  EXPECT_EQ(CountUsedPoints(p2), 3);
  EXPECT_DOUBLE_EQ(p2[0].temperature, 0);
  EXPECT_DOUBLE_EQ(p2[2].temperature, 12);  // the leading number of the text
}

// The points are held by value, since each case spells its own rows inline.
struct RefusalCase {
  const char* name;
  Points points;
  bool exponential, linear, quadratic;  // true: this form gives a curve
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << c.name << " (fits: exponential " << c.exponential << ", linear " << c.linear
      << ", quadratic " << c.quadratic << ")";
}

class FitRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(FitRefusals, RefusedWithAMessageNeverANumber) {
  const RefusalCase& c = GetParam();
  const auto used = Used(c.points);
  const std::pair<CurveForm, bool> forms[] = {{CurveForm::Exponential, c.exponential},
                                              {CurveForm::Linear, c.linear},
                                              {CurveForm::Quadratic, c.quadratic}};
  // Each case is tried against all three forms with the same used points.
  for (const auto& [form, fits] : forms) {
    const FitResult r = FitCurve(form, used);
    // The form's integer value is recorded so that a failure shows which form misbehaved.
    SCOPED_TRACE(int(form));
    EXPECT_EQ(r.ok, fits);
    if (fits) {
      // A curve that is accepted must have finite coefficients and a finite R squared.
      EXPECT_TRUE(std::isfinite(r.curve.a) && std::isfinite(r.curve.b) && std::isfinite(r.curve.r2));
      continue;
    }
    // A refused fit carries an error titled "Error" with some text, and leaves the formula empty.
    ASSERT_TRUE(r.error.has_value());
    EXPECT_EQ(r.error->title, "Error");
    EXPECT_FALSE(r.error->text.isEmpty());
    EXPECT_TRUE(r.curve.formula.isEmpty());
  }
}

// NegativeMass is refused only by the exponential form, which fits ln y. TwoTemperatures has only
// two distinct temperatures, so only the quadratic is refused. AllOneMass and HugeTemperatures are
// refused by every form.
INSTANTIATE_TEST_SUITE_P(
    Calibration, FitRefusals,
    ::testing::Values(
        RefusalCase{"NoPoint", {}, false, false, false},
        RefusalCase{"EmptyFirstMass", {{"20", ""}, {"25", "665.10"}}, false, false, false},
        RefusalCase{"OnePoint", {{"20", "665.70"}}, false, false, false},
        RefusalCase{"AllAtOneTemperature", {{"20", "665.70"}, {"20", "665.10"}, {"20", "664.9"}},
                    false, false, false},
        RefusalCase{"AllOneMass", {{"20", "665.70"}, {"25", "665.70"}, {"30", "665.70"}}, false,
                    false, false},
        RefusalCase{"NegativeMass", {{"20", "665.70"}, {"25", "-665.10"}, {"30", "664.30"}}, false,
                    true, true},
        RefusalCase{"TwoTemperatures", {{"20", "665.70"}, {"25", "665.10"}, {"25", "665.00"}},
                    true, true, false},
        RefusalCase{"HugeTemperatures", {{"1e300", "665.70"}, {"2e300", "665.10"}, {"3e300", "664.3"}},
                    false, false, false}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

// Too few temperatures: the message names the temperatures the points are
// at, with their unit, never a bare count that reads as a temperature.
TEST(CalibrationFit, TooFewTemperaturesAreNamedWithTheirUnit) {
  // Each case pairs points and a form with the exact refusal text that is expected.
  const struct {
    Points points;
    CurveForm form;
    const char* text;
  } cases[] = {
      {{{"20", "665.70"}},
       CurveForm::Linear,
       "The linear calibration curve needs points at two or more different temperatures; the "
       "points used are all at 20 degrees Celsius."},
      {{{"22.5", "665.70"}, {"22.5", "665.10"}, {"22.5", "664.9"}},
       CurveForm::Exponential,
       "The exponential calibration curve needs points at two or more different temperatures; "
       "the points used are all at 22.5 degrees Celsius."},
      {{{"25", "665.70"}, {"20", "665.10"}, {"25", "665.00"}},
       CurveForm::Quadratic,
       "The quadratic calibration curve needs points at three or more different temperatures; "
       "the points used are at only two: 20 and 25 degrees Celsius."},
  };
  // In the quadratic case the points at 25, 20 and 25 are named as "20 and 25": distinct values,
  // smallest first.
  for (const auto& c : cases) {
    const FitResult r = FitCurve(c.form, Used(c.points));
    ASSERT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.error->text.toStdString(), c.text);
  }
}

// Automatic chooses among forms elsewhere. FitCurve itself refuses it and returns an error.
TEST(CalibrationFit, AutomaticIsNotAFormToFit) {
  const FitResult r = FitCurve(CurveForm::Automatic, Used(sgtest::kFivePoints));
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.error.has_value());
}

}  // namespace
