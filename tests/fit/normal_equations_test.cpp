// The shared least-squares arithmetic: the Gauss-Jordan elimination and the
// general polynomial fit, checked on data whose coefficients are known.

#include <gtest/gtest.h>

#include <cmath>

#include "fit/normal_equations.h"

using namespace fit;

namespace {

TEST(Elimination, LeavesIdentityAndInverse) {
  Workspace ws;
  ws.m = 3;
  const double a[3][3] = {{3, 6, 14}, {6, 14, 36}, {14, 36, 98}};  // points x = 1, 2, 3
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      ws.normal[i][j] = a[i - 1][j - 1];
      ws.inverse[i][j] = i == j ? 1 : 0;
    }
  ASSERT_TRUE(Eliminate(ws));
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      EXPECT_NEAR(ws.normal[i][j], i == j ? 1 : 0, 1e-12) << i << "," << j;
      double product = 0;
      for (int k = 1; k <= 3; ++k) product += a[i - 1][k - 1] * ws.inverse[k][j];
      EXPECT_NEAR(product, i == j ? 1 : 0, 1e-9) << i << "," << j;
    }
}

TEST(Elimination, RefusesAZeroPivotAndARoundingResidue) {
  // Two equal rows: the second pivot is exactly 0.
  Workspace exact;
  exact.m = 2;
  exact.normal[1][1] = 2, exact.normal[1][2] = 4;
  exact.normal[2][1] = 2, exact.normal[2][2] = 4;
  EXPECT_FALSE(Eliminate(exact));
  // Points x = 1.8, 1.8, 1.9 (a quadratic's matrix): the last pivot is only
  // what rounding leaves of zero.
  Workspace residue;
  residue.m = 3;
  const double xs[] = {1.8, 1.8, 1.9};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (double x : xs) residue.normal[i][j] += std::pow(x, i + j - 2);
  EXPECT_FALSE(Eliminate(residue));
}

// y = 1 + x + x^2 + x^3 + x^4 + x^5 at x = 0..20: every coefficient is 1
// (the certified values of the Wampler1 data set, which is made this way).
TEST(PolynomialFit, RecoversAFifthDegreePolynomialWithConstant) {
  std::vector<Point> pts;
  for (int x = 0; x <= 20; ++x) {
    const double xd = x;
    pts.push_back({xd, 1 + xd + xd * xd + std::pow(xd, 3) + std::pow(xd, 4) + std::pow(xd, 5)});
  }
  const FitResult res = FitPolynomial(pts, 5, false);
  ASSERT_TRUE(res.ok);
  for (int k = 0; k <= 5; ++k) EXPECT_NEAR(res.coef[k], 1.0, 1e-5) << "a" << k;
}

// A straight line through the origin: x = 60..70, y = 130..140 gives the
// certified slope 2.07438016528926 (NoInt1), that is 96635 / 46585.
TEST(PolynomialFit, LineThroughTheOriginMatchesTheCertifiedSlope) {
  std::vector<Point> pts;
  for (int x = 60; x <= 70; ++x) pts.push_back({double(x), double(x + 70)});
  const FitResult res = FitPolynomial(pts, 1, true);
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.coef[0], 0);
  EXPECT_NEAR(res.coef[1], 2.07438016528926, 1e-13);
}

TEST(PolynomialFit, ScatteredPointsGiveTheLeastSquaresLine) {
  // Points (0, 1), (1, 3), (2, 2), (3, 5): slope 1.1 and intercept 1.1 by hand.
  const FitResult res = FitPolynomial({{0, 1}, {1, 3}, {2, 2}, {3, 5}}, 1, false);
  ASSERT_TRUE(res.ok);
  EXPECT_NEAR(res.coef[0], 1.1, 1e-12);
  EXPECT_NEAR(res.coef[1], 1.1, 1e-12);
}

TEST(PolynomialFit, TooFewDifferentValuesAreRefusedWithAMessage) {
  struct Case {
    const char* name;
    std::vector<Point> points;
    int degree;
    bool throughOrigin;
  };
  const Case cases[] = {
      {"no points", {}, 2, false},
      {"two x values for a quadratic", {{1, 1}, {2, 2}, {2, 3}, {1, 4}}, 2, false},
      {"zeros do not count through the origin", {{0, 1}, {0, 2}, {1, 1}}, 2, true},
      {"degree 6 is beyond the workspace", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}},
       6, false},
  };
  for (const Case& c : cases) {
    const FitResult res = FitPolynomial(c.points, c.degree, c.throughOrigin);
    EXPECT_FALSE(res.ok) << c.name;
    ASSERT_TRUE(res.error.has_value()) << c.name;
    EXPECT_FALSE(res.error->text.isEmpty()) << c.name;
    for (double a : res.coef) EXPECT_EQ(a, 0) << c.name;
  }
}

TEST(PolynomialFit, NonFiniteSumsAreRefusedNotReturned) {
  const FitResult res = FitPolynomial({{1e200, 1}, {2e200, 2}, {3e200, 3}}, 2, false);
  EXPECT_FALSE(res.ok);
  ASSERT_TRUE(res.error.has_value());
  for (double a : res.coef) EXPECT_TRUE(std::isfinite(a));
}

TEST(Evaluate, SumsEveryTerm) {
  EXPECT_DOUBLE_EQ(Evaluate({1, 2, 3, 4, 5, 6}, 2), 1 + 4 + 12 + 32 + 80 + 192);
  EXPECT_NEAR(Evaluate({-5498, 5940, -1600, 0, 0, 0}, 1.85), 15, 1e-9);
}

}  // namespace
