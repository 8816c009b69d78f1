#include "specific_gravity/calibration_fit.h"

#include <cmath>
#include <set>

#include "common/numbers.h"
#include "platform/grid/gridmodel.h"
#include "specific_gravity/specific_gravity_grids.h"

namespace specific_gravity {
namespace {

const QString kErrorTitle = QStringLiteral("Error");

FitResult Refuse(const QString& text) {
  FitResult r;
  r.error = CalcMessage{kErrorTitle, text};
  return r;
}

// A running single-precision sum: the term in double, the total rounded to
// single after the addition.
float AddSingle(float total, double term) { return float(double(total) + term); }

bool Finite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

QString Grams(double mass) { return num::Str(mass); }

// What every form needs of its points: at least one, enough different
// temperatures, and masses that are not all the same (R squared divides by
// their spread).
std::optional<QString> CheckPoints(const std::vector<CalibrationPoint>& used, int temperatures,
                                   const QString& formName) {
  if (used.empty())
    return QStringLiteral("The calibration curve needs the mass of flask + water of point 1.");
  std::set<double> xs, ys;
  for (const CalibrationPoint& p : used) {
    xs.insert(p.temperature);
    ys.insert(p.mass);
  }
  if (int(xs.size()) < temperatures) {
    // The temperatures the points are at, with their unit: a bare count
    // would read as a temperature.
    const QString at =
        xs.size() == 1
            ? QStringLiteral("all at %1 degrees Celsius").arg(num::Str(*xs.begin()))
            : QStringLiteral("at only two: %1 and %2 degrees Celsius")
                  .arg(num::Str(*xs.begin()), num::Str(*xs.rbegin()));
    return QStringLiteral("The %1 calibration curve needs points at %2 or more different "
                          "temperatures; the points used are %3.")
        .arg(formName, temperatures == 2 ? QStringLiteral("two") : QStringLiteral("three"), at);
  }
  if (ys.size() < 2)
    return QStringLiteral("The masses of flask + water of the points used are all %1 g: "
                          "R squared cannot be computed.")
        .arg(Grams(*ys.begin()));
  return std::nullopt;
}

QString NotComputable(const QString& formName) {
  return QStringLiteral("The %1 calibration curve cannot be computed from these points.")
      .arg(formName);
}

// St = sum of (y - Sy / n)^2: the spread of the masses about their mean.
double TotalSquares(const std::vector<CalibrationPoint>& used, double Sy) {
  const double mean = Sy / double(used.size());
  double St = 0;
  for (const CalibrationPoint& p : used) St += (p.mass - mean) * (p.mass - mean);
  return St;
}

// Sr = sum of (y - f(x))^2: the spread of the masses about the curve.
double ResidualSquares(const std::vector<CalibrationPoint>& used, const CalibrationCurve& curve) {
  double Sr = 0;
  for (const CalibrationPoint& p : used) {
    const double e = p.mass - curve.MassAt(p.temperature);
    Sr += e * e;
  }
  return Sr;
}

}  // namespace

std::vector<CalibrationPoint> ReadCalibrationPoints(const GridModel& g) {
  std::vector<CalibrationPoint> points;
  for (int r = 1; r <= kCalibrationPoints; ++r)
    points.push_back({g.value(r, kTemperatureCol), g.value(r, kMassCol)});
  return points;
}

int CountUsedPoints(const std::vector<CalibrationPoint>& points) {
  int n = 0;
  for (const CalibrationPoint& p : points) {
    if (p.mass == 0) break;
    ++n;
  }
  return n;
}

double CalibrationCurve::MassAt(double x) const {
  switch (form) {
    case CurveForm::Exponential:
      return a * std::exp(b * x);
    case CurveForm::Quadratic:
      return c * (x * x) + (b * x + a);
    default:
      return b * x + a;
  }
}

QString ExponentialFormula(double a, double b) {
  return QStringLiteral(" y = ") + num::FormatMask(a, u"#0.00") + QStringLiteral("e^(") +
         num::FormatMask(b, u"#0.000000") + QStringLiteral("x)");
}

QString LinearFormula(double a, double b) {
  return QStringLiteral(" y = ") + num::FormatMask(a, u"#0.00") + QStringLiteral(" + (") +
         num::FormatMask(b, u"#0.000000") + QStringLiteral("x)");
}

QString QuadraticFormula(double a, double b, double c) {
  return LinearFormula(a, b) + QStringLiteral(" + (") + num::FormatMask(c, u"#0.000000") +
         QStringLiteral("x^2)");
}

QString RSquaredText(double r2) { return QStringLiteral(" ") + num::FormatMask(r2, u"#0.0000"); }

FitResult FitExponential(const std::vector<CalibrationPoint>& used) {
  const QString name = QStringLiteral("exponential");
  if (auto why = CheckPoints(used, 2, name)) return Refuse(*why);
  for (size_t i = 0; i < used.size(); ++i)
    if (!(used[i].mass > 0))
      return Refuse(QStringLiteral("The exponential calibration curve needs masses above 0; "
                                   "point %1 has %2 g.")
                        .arg(i + 1)
                        .arg(Grams(used[i].mass)));

  // Least squares on ln y = ln a + b x.
  const int n = int(used.size());
  float Sx = 0, Sxly = 0;
  double Sly = 0, Sxx = 0, Sy = 0;
  for (const CalibrationPoint& p : used) {
    const double x = p.temperature, ly = std::log(p.mass);
    Sx = AddSingle(Sx, x);
    Sxly = AddSingle(Sxly, x * ly);
    Sly += ly;
    Sxx += x * x;
    Sy += p.mass;
  }
  const double D = n * Sxx - double(Sx) * double(Sx);
  if (!(D != 0) || !std::isfinite(D)) return Refuse(NotComputable(name));
  // ln a = (Sxx Sly - Sx Sxly) / D and b = (n Sxly - Sly Sx) / D, the two
  // products with Sxly rounded to single precision.
  const float P1 = float(double(Sx) * double(Sxly));
  const float P2 = float(n * double(Sxly));
  const double lnA = (Sxx * Sly - P1) / D;
  const double b = (P2 - Sly * Sx) / D;

  FitResult r;
  CalibrationCurve& k = r.curve;
  k.form = CurveForm::Exponential;
  k.a = std::exp(lnA);
  k.b = b;
  // R squared of the masses themselves, not of their logarithms.
  const double St = TotalSquares(used, Sy);
  const double Sr = ResidualSquares(used, k);
  k.r2 = (St - Sr) / St;
  if (!(St > 0) || !Finite({lnA, k.a, k.b, k.r2})) return Refuse(NotComputable(name));
  k.fitA = float(k.a);
  k.fitB = float(k.b);
  k.formula = ExponentialFormula(k.a, k.b);
  k.rText = RSquaredText(k.r2);
  r.ok = true;
  return r;
}

FitResult FitLinear(const std::vector<CalibrationPoint>& used) {
  const QString name = QStringLiteral("linear");
  if (auto why = CheckPoints(used, 2, name)) return Refuse(*why);

  const int n = int(used.size());
  float Sx = 0, Sxy = 0;
  double Sy = 0, Sxx = 0, Syy = 0;
  for (const CalibrationPoint& p : used) {
    const double x = p.temperature, y = p.mass;
    Sx = AddSingle(Sx, x);
    Sxy = AddSingle(Sxy, x * y);
    Sy += y;
    Sxx += x * x;
    Syy += y * y;
  }
  // b = (n Sxy - Sx Sy) / (n Sxx - Sx^2); a = Sy / n - Sx b / n.
  const double N = n * double(Sxy) - double(Sx) * Sy;
  const double D = n * Sxx - double(Sx) * double(Sx);
  const double spread = n * Syy - Sy * Sy;
  if (!(D > 0) || !(spread > 0) || !Finite({N, D, spread})) return Refuse(NotComputable(name));

  FitResult r;
  CalibrationCurve& k = r.curve;
  k.form = CurveForm::Linear;
  k.b = N / D;
  k.a = Sy / n - double(Sx) * k.b / n;
  // R squared: the square of the correlation coefficient.
  k.r2 = std::pow(N / (std::sqrt(D) * std::sqrt(spread)), 2);
  if (!Finite({k.a, k.b, k.r2})) return Refuse(NotComputable(name));
  k.fitA = float(k.a);
  k.fitB = float(k.b);
  k.formula = LinearFormula(k.a, k.b);
  k.rText = RSquaredText(k.r2);
  r.ok = true;
  return r;
}

FitResult FitQuadratic(const std::vector<CalibrationPoint>& used) {
  const QString name = QStringLiteral("quadratic");
  if (auto why = CheckPoints(used, 3, name)) return Refuse(*why);

  // Normal equations of y = a + b x + c x^2, in single precision:
  //   | n     Sx    Sx2 | Sy   |
  //   | Sx    Sx2   Sx3 | Sxy  |
  //   | Sx2   Sx3   Sx4 | Sx2y |
  const int n = int(used.size());
  float Sx = 0, Sx2 = 0, Sx3 = 0, Sx4 = 0, SyS = 0, Sxy = 0, Sx2y = 0;
  double Sy = 0;
  for (const CalibrationPoint& p : used) {
    const double x = p.temperature, y = p.mass;
    Sx = AddSingle(Sx, x);
    Sx2 = AddSingle(Sx2, std::pow(x, 2));
    Sx3 = AddSingle(Sx3, std::pow(x, 3));
    Sx4 = AddSingle(Sx4, std::pow(x, 4));
    SyS = AddSingle(SyS, y);
    Sxy = AddSingle(Sxy, x * y);
    Sx2y = AddSingle(Sx2y, std::pow(x, 2) * y);
    Sy += y;
  }
  const double M[3][4] = {{double(n), Sx, Sx2, SyS}, {Sx, Sx2, Sx3, Sxy}, {Sx2, Sx3, Sx4, Sx2y}};

  // Gaussian elimination without row exchange: every element worked out in
  // double from the entries before elimination, then kept in single.
  const double m2 = M[1][0] / M[0][0];
  const double m3 = M[2][0] / M[0][0];
  const double pivot2 = M[1][1] - m2 * M[0][1];
  if (!(pivot2 != 0) || !std::isfinite(pivot2)) return Refuse(NotComputable(name));
  const float E22 = float(pivot2);
  const float E23 = float(M[1][2] - m2 * M[0][2]);
  const float E24 = float(M[1][3] - m2 * M[0][3]);
  const double p = (M[2][1] - m3 * M[0][1]) / pivot2;
  const float E33 = float((M[2][2] - m3 * M[0][2]) - p * (M[1][2] - m2 * M[0][2]));
  const float E34 = float((M[2][3] - m3 * M[0][3]) - p * (M[1][3] - m2 * M[0][3]));
  if (!(E22 != 0) || !(E33 != 0) || !Finite({double(E22), double(E23), double(E24), p,
                                              double(E33), double(E34)}))
    return Refuse(NotComputable(name));

  FitResult r;
  CalibrationCurve& k = r.curve;
  k.form = CurveForm::Quadratic;
  // Back substitution.
  k.c = E34 / double(E33);
  k.b = (E24 - E23 * k.c) / double(E22);
  k.a = (M[0][3] - M[0][2] * k.c - M[0][1] * k.b) / M[0][0];
  const double St = TotalSquares(used, Sy);
  const double Sr = ResidualSquares(used, k);
  k.r2 = (St - Sr) / St;
  if (!(St > 0) || !Finite({k.a, k.b, k.c, k.r2})) return Refuse(NotComputable(name));
  k.fitA = float(k.a);
  k.fitB = float(k.b);
  k.fitC = float(k.c);
  k.formula = QuadraticFormula(k.a, k.b, k.c);
  k.rText = RSquaredText(k.r2);
  r.ok = true;
  return r;
}

FitResult FitCurve(CurveForm form, const std::vector<CalibrationPoint>& used) {
  switch (form) {
    case CurveForm::Exponential:
      return FitExponential(used);
    case CurveForm::Linear:
      return FitLinear(used);
    case CurveForm::Quadratic:
      return FitQuadratic(used);
    default:
      return Refuse(QStringLiteral("Choose the form of the calibration curve."));
  }
}

}  // namespace specific_gravity
