#include "fit/monotone_cubic.h"

#include <algorithm>
#include <cmath>

namespace fit {

std::optional<std::vector<double>> MonotoneCubicTangents(const std::vector<double>& x,
                                                         const std::vector<double>& y) {
  const size_t n = std::min(x.size(), y.size());
  if (n < 2) return std::nullopt;
  for (size_t k = 0; k < n; ++k)
    if (!std::isfinite(x[k]) || !std::isfinite(y[k])) return std::nullopt;

  std::vector<double> d(n - 1);
  for (size_t k = 0; k + 1 < n; ++k) {
    const double h = x[k + 1] - x[k];
    if (h == 0) return std::nullopt;
    d[k] = (y[k + 1] - y[k]) / h;
    if (!std::isfinite(d[k])) return std::nullopt;
  }

  std::vector<double> m(n);
  m[0] = d[0];
  m[n - 1] = d[n - 2];
  for (size_t k = 1; k + 1 < n; ++k) {
    const bool turns = d[k - 1] == 0 || d[k] == 0 || (d[k - 1] < 0) != (d[k] < 0);
    // Half of each rather than half the sum, which cannot overflow.
    m[k] = turns ? 0 : d[k - 1] / 2 + d[k] / 2;
  }

  // Tangents steeper than the monotone region allows are scaled back onto
  // its circle. Scaling only shrinks a tangent, so a width already settled
  // stays monotone when its right-hand tangent shrinks for the next one.
  for (size_t k = 0; k + 1 < n; ++k) {
    if (d[k] == 0) continue;  // both ends are already 0
    const double a = m[k] / d[k];
    const double b = m[k + 1] / d[k];
    const double r = std::hypot(a, b);
    if (r > 3) {
      const double tau = 3 / r;
      m[k] = tau * a * d[k];
      m[k + 1] = tau * b * d[k];
    }
  }
  return m;
}

double MonotoneCubicAt(double x1, double x2, double y1, double y2, double m1, double m2,
                       double X) {
  const double h = x2 - x1;
  const double t = (X - x1) / h;
  const double s = 1 - t;
  // y1 + (y2 - y1)(3t^2 - 2t^3) + h m1 t(1-t)^2 - h m2 t^2(1-t): written from
  // y1 so that a level width with level tangents gives y1 exactly.
  return y1 + (y2 - y1) * t * t * (3 - 2 * t) + h * t * s * (m1 * s - m2 * t);
}

}  // namespace fit
