/*
 * Wraps fit::FitPolynomial for the two CBR fits. Each first refuses too few distinct abscissas
 * with a "Data not complete" message. On success it copies the coefficients into the shared gCoef
 * globals, so whichever fit ran last owns them.
 */
#include "cbr/cbr_fits.h"

#include "common/state.h"

namespace cbr {
namespace {

// A fit refused for too few distinct points, with the reason to show.
FitResult Refused(const QString& text) {
  FitResult refused;
  refused.error = CalcMessage{QStringLiteral("Data not complete"), text};
  return refused;
}

}  // namespace

FitResult FitCBRQuadratic(const std::array<Point, 3>& moulds) {
  const std::vector<Point> points(moulds.begin(), moulds.end());
  if (fit::CountDistinctX(points, false) < 3)
    return Refused(QStringLiteral(
        "The CBR - dry density curve needs three moulds with different dry densities."));
  FitResult res = fit::FitPolynomial(points, 2, false);
  if (res.ok) {
    gCoef0 = res.coef[0];
    gCoef1 = res.coef[1];
    gCoef2 = res.coef[2];
  }
  return res;
}

FitResult FitPenetrationQuintic(const std::vector<Point>& readings) {
  if (fit::CountDistinctX(readings, true) < 5)
    return Refused(QStringLiteral(
        "The load-penetration curve needs readings at five or more different penetrations "
        "above 0 in."));
  FitResult res = fit::FitPolynomial(readings, 5, true);
  if (res.ok) {
    // The constant term is stored as 0 rather than read from res.coef[0].
    gCoef0 = 0;
    gCoef1 = res.coef[1];
    gCoef2 = res.coef[2];
    gCoef3 = res.coef[3];
    gCoef4 = res.coef[4];
    gCoef5 = res.coef[5];
  }
  return res;
}

}  // namespace cbr
