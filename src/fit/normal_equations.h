#pragma once
// Least-squares polynomial fits by normal equations, the arithmetic every
// curve fit of the program shares: the power sums of the points, the normal
// matrix, its inverse by Gauss-Jordan elimination and the coefficients.
//
// The fits take plain numbers (the window reads its grid cells and hands the
// values over) and never see a widget or a grid. A fit that cannot be solved
// (too few different x values, a pivot that is 0 or only a rounding residue,
// a coefficient that is not finite) is refused with a message and publishes
// nothing.

#include <array>
#include <optional>
#include <vector>

#include "common/message.h"

namespace fit {

// Coefficients a0..a5 of y = a0 + a1 x + a2 x^2 + a3 x^3 + a4 x^4 + a5 x^5.
using Coefficients = std::array<double, 6>;

struct Point {
  double x = 0;
  double y = 0;
};

// At most six unknowns (a fifth-degree polynomial with its constant term).
inline constexpr int kMaxUnknowns = 6;
// A pivot at or below this fraction of its diagonal entry before the
// elimination is taken for a rounding residue: the matrix is singular.
inline constexpr double kPivotTolerance = 1e-14;

// The fit workspace: power sums, the normal matrix A, its inverse, the
// right-hand side b and the solution c = A^-1 b. Matrices and vectors count
// from 1, as the normal equations are written; row and column 0 stay unused.
struct Workspace {
  int m = 0;                           // unknowns, 1..kMaxUnknowns
  std::array<double, 11> sumXPow{};    // element k: sum of x^k
  std::array<double, 6> sumXPowY{};    // element k: sum of x^k y
  double sumY = 0;                     // sum of y
  double normal[7][7] = {};            // A(i, j), i, j = 1..m
  double inverse[7][7] = {};           // identity before the elimination, A^-1 after it
  std::array<double, 7> rhs{};         // b(1..m)
  std::array<double, 7> solution{};    // c(1..m)
};

// Gauss-Jordan reduction of the normal matrix, carried out in parallel on
// the inverse, in three passes (forward, normalising, backward) without row
// exchange: a normal matrix of different x values is symmetric and positive
// definite, so its pivots are positive and need no search. Returns false,
// with the workspace part-reduced, when a pivot is not above
// kPivotTolerance times its diagonal entry or not finite.
bool Eliminate(Workspace& ws);

// c(i) = sum over j of inverse(i, j) b(j), summed in the order of j.
void Solve(Workspace& ws);

struct FitResult {
  bool ok = false;
  std::optional<CalcMessage> error;  // why the fit was refused
  Coefficients coef{};               // a0..a5 (zero beyond the degree)
};

// A least-squares polynomial of the given degree (1..5) through the points,
// with its constant term or forced through the origin (a0 = 0). Needs more
// different x values than unknowns less one (through the origin: different
// x values other than 0). Publishes nothing.
FitResult FitPolynomial(const std::vector<Point>& points, int degree, bool throughOrigin);

// The number of different x values among the points (skipZero: other than 0).
int CountDistinctX(const std::vector<Point>& points, bool skipZero);

// The value of the polynomial at x: a0 + a1 x + ... + a5 x^5.
double Evaluate(const Coefficients& a, double x);

}  // namespace fit
