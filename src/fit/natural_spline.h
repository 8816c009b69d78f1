#pragma once
// The natural cubic spline through a row of points, as the program works it
// out in its coefficient table: the widths, the diagonal, the right-hand side
// and the second derivatives of each point are written into the table's
// cells through the spline mask ("##0.0#####0") and read back from there, so
// every step works on the rounded values the table holds.
//
// Table layout (rows from 1, one per point): column 0 the width to the left,
// 1 the diagonal, 2 the width to the right, 3 the right-hand side, 4 the
// second derivative M. The ends are natural: M(1) = M(n) = 0.

#include <QString>
#include <vector>

class GridModel;

namespace fit {

inline const QString kSplineMask = QStringLiteral("##0.0#####0");

// Forms the table for points (x[i], y[i]) in their order; two points give a
// straight segment (M = 0 at both). False when a width or a pivot of the
// elimination is 0: the spline cannot be formed through the points in this
// order. The table then holds what was written up to there.
bool NaturalSplineTable(const std::vector<double>& x, const std::vector<double>& y,
                        GridModel& table);

// The spline on the segment from (x1, y1) to (x2, y2) with second
// derivatives m1, m2 at its ends, at X:
// S(X) = m1 B (B^2/h - h)/6 + m2 A (A^2/h - h)/6 + y1 B/h + y2 A/h,
// A = X - x1, B = x2 - X, h = x2 - x1.
double NaturalSplineAt(double x1, double x2, double y1, double y2, double m1, double m2, double X);

}  // namespace fit
