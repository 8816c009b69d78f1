/*
 * FitPolynomial refuses a bad degree or too few different x, sums the powers of the points into a
 * Workspace and fills the normal matrix, its right-hand side and an identity. Eliminate then turns
 * that identity into the inverse, and Solve multiplies it by the right-hand side. The coefficients
 * are copied into the result, shifted up by one when the fit goes through the origin. Evaluate
 * reads them back as a polynomial.
 */
#include "fit/normal_equations.h"

#include <cmath>

namespace fit {
namespace {

const QString kTitleIncomplete = QStringLiteral("Data not complete");
const QString kTitleWarning = QStringLiteral("Warning");

}  // namespace

// Values count as the same only when exactly equal; repeated x values count once.
int CountDistinctX(const std::vector<Point>& points, bool skipZero) {
  std::vector<double> seen;
  for (const Point& p : points) {
    // Through the origin a point at x = 0 adds nothing to any sum the fit uses, so it does not
    // count towards the m different values.
    if (skipZero && p.x == 0) continue;
    bool known = false;
    for (double s : seen) known = known || s == p.x;
    if (!known) seen.push_back(p.x);
  }
  return int(seen.size());
}

bool Eliminate(Workspace& ws) {
  const int m = ws.m;
  // The diagonal is copied before any row changes, so each pivot is measured against its original
  // entry.
  double diagonal[7] = {};
  for (int p = 1; p <= m; ++p) diagonal[p] = std::fabs(ws.normal[p][p]);
  // Forward pass: zeros below the diagonal.
  for (int p = 1; p <= m; ++p) {
    const double d = ws.normal[p][p];
    // The negated comparison also refuses a NaN pivot.
    if (!std::isfinite(d) || !(std::fabs(d) > kPivotTolerance * diagonal[p])) return false;
    for (int r = p + 1; r <= m; ++r) {
      const double f = ws.normal[r][p] / d;
      // Columns left of p in row p are already 0, so the loop starts at p.
      for (int c = p; c <= m; ++c) ws.normal[r][c] -= f * ws.normal[p][c];
      // All columns of the inverse are updated, because the identity fills every one of them.
      for (int c = 1; c <= m; ++c) ws.inverse[r][c] -= f * ws.inverse[p][c];
    }
  }
  // Normalising pass: ones on the diagonal.
  for (int p = 1; p <= m; ++p) {
    // d is copied first, since normal[p][p] becomes 1 partway through the loop below.
    const double d = ws.normal[p][p];
    for (int c = 1; c <= m; ++c) {
      ws.normal[p][c] /= d;
      ws.inverse[p][c] /= d;
    }
  }
  // Backward pass: zeros above the diagonal.
  for (int p = 2; p <= m; ++p) {
    const double d = ws.normal[p][p];
    for (int r = 1; r <= p - 1; ++r) {
      // normal[p][p] is 1 after the normalising pass, so f is simply the entry above the pivot.
      const double f = ws.normal[r][p] / d;
      for (int c = p; c <= m; ++c) ws.normal[r][c] -= f * ws.normal[p][c];
      for (int c = 1; c <= m; ++c) ws.inverse[r][c] -= f * ws.inverse[p][c];
    }
  }
  return true;
}

void Solve(Workspace& ws) {
  for (int i = 1; i <= ws.m; ++i) {
    ws.solution[i] = 0;
    for (int j = 1; j <= ws.m; ++j) ws.solution[i] = ws.inverse[i][j] * ws.rhs[j] + ws.solution[i];
  }
}

FitResult FitPolynomial(const std::vector<Point>& points, int degree, bool throughOrigin) {
  FitResult res;
  // Degree 5 with its constant term needs 6 unknowns and passes; degree 6 would need 7 and is
  // refused.
  const int m = throughOrigin ? degree : degree + 1;
  if (degree < 1 || m > kMaxUnknowns) {
    res.error = CalcMessage{kTitleWarning, QStringLiteral("A curve of this degree cannot be fitted.")};
    return res;
  }
  if (CountDistinctX(points, throughOrigin) < m) {
    res.error = CalcMessage{
        kTitleIncomplete,
        throughOrigin
            ? QStringLiteral("The curve needs at least %1 different values of x other than 0.").arg(m)
            : QStringLiteral("The curve needs at least %1 different values of x.").arg(m)};
    return res;
  }

  // Power sums: element k of sumXPow holds the sum of x^k (k = 1..2 degree),
  // element k of sumXPowY the sum of x^k y.
  Workspace ws;
  ws.m = m;
  for (const Point& p : points) {
    // The largest entry needs S(2 degree), so for degree 5 the sums reach x^10, the last element
    // of sumXPow.
    for (int k = 1; k <= 2 * degree; ++k) ws.sumXPow[k] += std::pow(p.x, k);
    for (int k = 1; k <= degree; ++k) ws.sumXPowY[k] += std::pow(p.x, k) * p.y;
    ws.sumY += p.y;
  }
  // Normal matrix: A(i, j) = S(i + j - 2) with the constant term (S(0) being
  // the number of points), S(i + j) through the origin; b(i) = sum x^(i-1) y
  // or sum x^i y.
  const int shift = throughOrigin ? 0 : -2;
  for (int i = 1; i <= m; ++i) {
    for (int j = 1; j <= m; ++j) {
      // With the constant term, i = j = 1 gives k = 0 (the number of points) and i = 1, j = 2
      // gives the sum of x; through the origin, i = j = 1 gives the sum of x^2.
      const int k = i + j + shift;
      ws.normal[i][j] = k == 0 ? double(points.size()) : ws.sumXPow[k];
      ws.inverse[i][j] = i == j ? 1 : 0;
    }
    const int kb = throughOrigin ? i : i - 1;
    ws.rhs[i] = kb == 0 ? ws.sumY : ws.sumXPowY[kb];
  }

  const QString singular =
      QStringLiteral("The points do not define a curve: its normal equations are singular.");
  if (!Eliminate(ws)) {
    res.error = CalcMessage{kTitleWarning, singular};
    return res;
  }
  Solve(ws);
  for (int i = 1; i <= m; ++i) {
    if (!std::isfinite(ws.solution[i])) {
      res.error = CalcMessage{kTitleWarning, singular};
      return res;
    }
    // Through the origin coef[0] keeps its 0 and c(i) goes to a(i); otherwise c(i) goes to a(i-1).
    res.coef[throughOrigin ? i : i - 1] = ws.solution[i];
  }
  res.ok = true;
  return res;
}

double Evaluate(const Coefficients& a, double x) {
  return a[0] + a[1] * x + a[2] * std::pow(x, 2) + a[3] * std::pow(x, 3) +
         a[4] * std::pow(x, 4) + a[5] * std::pow(x, 5);
}

}  // namespace fit
