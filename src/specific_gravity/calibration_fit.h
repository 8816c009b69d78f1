#pragma once
// The flask calibration curve: the mass of the flask filled with water (y,
// grams) against the water temperature (x, degrees Celsius), fitted by least
// squares in one of three forms:
//   exponential  y = a e^(b x)   (least squares on ln y, R squared in grams)
//   linear       y = a + b x
//   quadratic    y = a + b x + c x^2
//
// Some sums are kept in single precision, as the coefficients shown in the
// equation depend on it in their last digits: each single-precision sum adds
// a term worked out in double and rounds the total to single after each
// addition. The calculation reads the curve from single-precision copies of
// the coefficients (fitA, fitB, fitC); the graph draws it from the doubles.
//
// Pure arithmetic: nothing here writes the shared curve coefficients (the
// Plot Graph command does, see specific_gravity_calc.h).

#include <QString>
#include <optional>
#include <vector>

#include "common/message.h"

class GridModel;

namespace specific_gravity {

enum class CurveForm { Exponential, Linear, Quadratic, Automatic };

// One calibration point as its two cells read.
struct CalibrationPoint {
  double temperature = 0;  // x, degrees Celsius (column 2)
  double mass = 0;         // y, g (column 1)
};

// Rows 1..7 of MSHCalibration, in order (a cell that is not a number reads 0).
std::vector<CalibrationPoint> ReadCalibrationPoints(const GridModel& MSHCalibration);

// The number of points the curve is fitted to: the leading points up to the
// first one whose mass reads 0 (0 to 7). A point with a mass and no
// temperature is fitted at 0 degrees.
int CountUsedPoints(const std::vector<CalibrationPoint>& points);

// A fitted curve and the texts the window shows for it.
struct CalibrationCurve {
  CurveForm form = CurveForm::Linear;  // Exponential, Linear or Quadratic
  double a = 0, b = 0, c = 0;          // c: quadratic only
  double r2 = 0;                       // coefficient of determination
  float fitA = 0, fitB = 0, fitC = 0;  // a, b, c rounded to single precision
  QString formula;  // txtFormula: " y = 661.23e^(-0.000254x)", ...
  QString rText;    // txtR: " 0.9988"

  // The mass on the curve at temperature x, from the double coefficients
  // (the graph's curve).
  double MassAt(double x) const;
};

struct FitResult {
  bool ok = false;
  std::optional<CalcMessage> error;  // title "Error": why the points give no curve
  CalibrationCurve curve;
};

// Each fit refuses, with a message, points that cannot determine its curve
// or its R squared: no point, fewer than two different temperatures (three
// for the quadratic), masses all equal, a mass not above 0 (exponential), a
// zero pivot, or any result that is not a finite number.
FitResult FitExponential(const std::vector<CalibrationPoint>& used);
FitResult FitLinear(const std::vector<CalibrationPoint>& used);
FitResult FitQuadratic(const std::vector<CalibrationPoint>& used);
// The fit of one of the three forms (Automatic is refused).
FitResult FitCurve(CurveForm form, const std::vector<CalibrationPoint>& used);

// The equation texts: " y = " a "e^(" b "x)", " y = " a " + (" b "x)" and the
// linear text followed by " + (" c "x^2)", a through "#0.00", b and c through
// "#0.000000".
QString ExponentialFormula(double a, double b);
QString LinearFormula(double a, double b);
QString QuadraticFormula(double a, double b, double c);
// " " and R squared through "#0.0000".
QString RSquaredText(double r2);

}  // namespace specific_gravity
