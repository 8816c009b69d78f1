#pragma once
// A monotone piecewise cubic through a row of points (Fritsch-Carlson): a
// cubic Hermite curve whose tangents are chosen so that the curve never
// turns back between two points. Where the data fall, the curve falls;
// where two neighbouring points are level, the curve is level between them;
// at a point where the data turn, the curve's tangent is 0. It passes
// through every point and has a continuous slope.
//
// Tangents m(k), with the widths h(k) = x(k+1) - x(k) and the secant slopes
// d(k) = (y(k+1) - y(k)) / h(k):
//   1. m(0) = d(0), m(n-1) = d(n-2), inside m(k) = (d(k-1) + d(k)) / 2;
//   2. m(k) = 0 inside where d(k-1) and d(k) differ in sign or either is 0;
//   3. for each width with d(k) != 0, a = m(k) / d(k), b = m(k+1) / d(k):
//      when a^2 + b^2 > 9 both tangents are scaled by 3 / sqrt(a^2 + b^2).
// The points may run either way in x (sizes falling from point to point are
// as good as rising ones).

#include <optional>
#include <vector>

namespace fit {

// The tangents for points (x[i], y[i]) in their order (the shorter of the
// two lists counts). Nothing when there are fewer than two points, when two
// neighbouring points share an x, or when a value is not finite: no curve
// can be formed through them.
std::optional<std::vector<double>> MonotoneCubicTangents(const std::vector<double>& x,
                                                         const std::vector<double>& y);

// The cubic between (x1, y1) and (x2, y2) with tangents m1 and m2 at X
// (cubic Hermite form); X = x1 gives y1 and X = x2 gives y2.
double MonotoneCubicAt(double x1, double x2, double y1, double y2, double m1, double m2, double X);

}  // namespace fit
