/*
 * Writes the tridiagonal system for the spline's second derivatives into the table, reduces it by
 * forward elimination and back substitution, and leaves M in column 4. Every value goes into a
 * cell through F and is read back with V, so each later step works on the rounded cell.
 * NaturalSplineAt then evaluates one segment from its end points and the two M values the table
 * gives.
 */
#include "fit/natural_spline.h"

#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace fit {
namespace {

QString F(double v) { return num::FormatMask(v, kSplineMask); }

}  // namespace

bool NaturalSplineTable(const std::vector<double>& xs, const std::vector<double>& ys,
                        GridModel& table) {
  const int n = int(std::min(xs.size(), ys.size()));
  if (n < 2) return false;
  // 1-based point access, as the table's rows count.
  auto x = [&](int i) { return xs[size_t(i - 1)]; };
  auto y = [&](int i) { return ys[size_t(i - 1)]; };
  auto V = [&](int r, int c) { return table.value(r, c); };

  // Rows run from 1 to n, so n + 1 rows are set and row 0 stays unused.
  table.setRows(n + 1);
  table.setText(1, 2, F(x(2) - x(1)));
  for (int i = 2; i <= n - 1; ++i) {
    table.setText(i, 0, F(x(i) - x(i - 1)));
    table.setText(i, 1, F(2 * (x(i + 1) - x(i - 1))));
    table.setText(i, 2, F(x(i + 1) - x(i)));
    // The widths are checked as read back from the cells, because the right-hand side divides by
    // both.
    if (V(i, 2) == 0 || V(i, 0) == 0) return false;
    // For (0,0), (1,1), (2,0): both widths are 1, the diagonal is 4 and this is 6 * (-1 - 1) =
    // -12, so M(2) becomes -12 / 4 = -3.
    table.setText(i, 3, F(6 * ((y(i + 1) - y(i)) / V(i, 2) - (y(i) - y(i - 1)) / V(i, 0))));
  }
  // Forward elimination, each row against the row above as already reduced;
  // each product is formed before its division.
  for (int i = 3; i <= n - 1; ++i) {
    const double pivot = V(i - 1, 1);
    if (pivot == 0) return false;
    table.setText(i, 1, F(V(i, 1) - V(i - 1, 2) * V(i, 0) / pivot));
    table.setText(i, 3, F(V(i, 3) - V(i - 1, 3) * V(i, 0) / pivot));
  }
  // Natural ends.
  table.setText(1, 4, QStringLiteral("0.0000000"));
  table.setText(n, 4, QStringLiteral("0.0000000"));
  // With n = 2 there is no inner point: both M stay 0 and the segment is straight.
  if (n >= 3) {
    if (V(n - 1, 1) == 0) return false;
    table.setText(n - 1, 4, F(V(n - 1, 3) / V(n - 1, 1)));
    // Back substitution.
    for (int k = n - 2; k >= 2; --k) {
      if (V(k, 1) == 0) return false;
      // Works upwards from n - 2, each M using the M(k+1) written just before it.
      table.setText(k, 4, F((V(k, 3) - V(k + 1, 4) * V(k, 2)) / V(k, 1)));
    }
  }
  return true;
}

double NaturalSplineAt(double x1, double x2, double y1, double y2, double m1, double m2, double X) {
  const double h = x2 - x1;
  const double A = X - x1;
  const double B = x2 - X;
  // At X = x1, A = 0 and B = h, so the m1 term is m1 h (h - h) / 6 = 0 and the result is y1.
  return m1 * B * (B * B / h - h) / 6 + m2 * A * (A * A / h - h) / 6 + y1 * B / h + y2 * A / h;
}

}  // namespace fit
