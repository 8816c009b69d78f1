// The CBR fits: the quadratic of CBR on dry density through the three
// moulds, the fifth-degree load-penetration curve through the origin, what
// each publishes in the shared coefficients and what each refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/state.h"
#include "cbr/cbr_fits.h"

using namespace fit;
using cbr::FitCBRQuadratic;
using cbr::FitPenetrationQuintic;

namespace {

// Fills the shared coefficients with values no fit gives.
void MarkCoefficients() {
  gCoef0 = 101, gCoef1 = 102, gCoef2 = 103, gCoef3 = 104, gCoef4 = 105, gCoef5 = 106;
  gR2 = 0.5;
}

std::vector<Point> StandardPenetrations(double (*stress)(double)) {
  std::vector<Point> pts;
  for (int i = 1; i <= 8; ++i) {
    const double p = 0.025 * i;
    pts.push_back({p, stress(p)});
  }
  return pts;
}

TEST(CbrQuadratic, DensitiesNearOnePointEightGiveTheKnownParabola) {
  MarkCoefficients();
  const FitResult res = FitCBRQuadratic({{{1.80, 10}, {1.85, 15}, {1.90, 12}}});
  ASSERT_TRUE(res.ok);
  EXPECT_NEAR(gCoef0, -5498, 0.001);
  EXPECT_NEAR(gCoef1, 5940, 0.001);
  EXPECT_NEAR(gCoef2, -1600, 0.001);
  // The higher coefficients and the specific gravity's R2 are not touched.
  EXPECT_EQ(gCoef3, 104);
  EXPECT_EQ(gCoef4, 105);
  EXPECT_EQ(gCoef5, 106);
  EXPECT_EQ(gR2, 0.5);
  EXPECT_EQ(res.coef[0], gCoef0);
  EXPECT_EQ(res.coef[1], gCoef1);
  EXPECT_EQ(res.coef[2], gCoef2);
}

TEST(CbrQuadratic, PassesThroughTheThreeMoulds) {
  const std::array<Point, 3> moulds{{{1, 2}, {2, 3}, {3, 5}}};
  ASSERT_TRUE(FitCBRQuadratic(moulds).ok);
  EXPECT_NEAR(gCoef0, 2, 1e-9);
  EXPECT_NEAR(gCoef1, -0.5, 1e-9);
  EXPECT_NEAR(gCoef2, 0.5, 1e-9);
  const std::array<Point, 3> field{{{1.72, 8.4}, {1.65, 5.1}, {1.88, 14.9}}};
  const FitResult res = FitCBRQuadratic(field);
  ASSERT_TRUE(res.ok);
  for (const Point& p : field) EXPECT_NEAR(Evaluate(res.coef, p.x), p.y, 1e-6) << p.x;
}

TEST(CbrQuadratic, RepeatedCallsPublishTheSameCoefficients) {
  const std::array<Point, 3> moulds{{{1.80, 10}, {1.85, 15}, {1.90, 12}}};
  const FitResult first = FitCBRQuadratic(moulds);
  MarkCoefficients();
  const FitResult second = FitCBRQuadratic(moulds);
  EXPECT_EQ(first.coef, second.coef);
  EXPECT_EQ(gCoef0, first.coef[0]);
}

TEST(CbrQuadratic, FewerThanThreeDifferentDensitiesAreRefused) {
  const double almost = std::nextafter(1.8, 2.0);
  const std::array<Point, 3> cases[] = {
      {{{1.85, 10}, {1.85, 15}, {1.90, 12}}},  // two moulds at one density
      {{{0, 0}, {0, 0}, {0, 0}}},              // three empty cells
      {{{1.80, 10}, {almost, 15}, {1.90, 12}}},  // different only in the last bit
  };
  for (const auto& moulds : cases) {
    MarkCoefficients();
    const FitResult res = FitCBRQuadratic(moulds);
    EXPECT_FALSE(res.ok) << moulds[1].x;
    ASSERT_TRUE(res.error.has_value());
    EXPECT_FALSE(res.error->text.isEmpty());
    EXPECT_EQ(gCoef0, 101) << "nothing is published";
    EXPECT_EQ(gCoef1, 102);
    EXPECT_EQ(gCoef2, 103);
  }
}

TEST(PenetrationQuintic, StressesOfAKnownCurveGiveItsCoefficients) {
  MarkCoefficients();
  // 1000 p + 2000 p^2 at 0.025 .. 0.200 in: 26.25, 55, ..., 280.
  const auto pts = StandardPenetrations([](double p) { return 1000 * p + 2000 * p * p; });
  EXPECT_DOUBLE_EQ(pts.back().y, 280);
  const FitResult res = FitPenetrationQuintic(pts);
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(gCoef0, 0);
  EXPECT_NEAR(gCoef1, 1000, 0.001);
  EXPECT_NEAR(gCoef2, 2000, 0.001);
  EXPECT_NEAR(gCoef3, 0, 0.001);
  EXPECT_NEAR(gCoef4, 0, 0.001);
  EXPECT_NEAR(gCoef5, 0, 0.001);
  EXPECT_EQ(gR2, 0.5);
}

TEST(PenetrationQuintic, ZeroPenetrationsAndEmptyStressesChangeNothing) {
  const auto base = StandardPenetrations([](double p) { return 900 * p - 1500 * p * p; });
  const FitResult plain = FitPenetrationQuintic(base);
  ASSERT_TRUE(plain.ok);
  // A zero reading first and an empty row last add nothing to any sum.
  std::vector<Point> padded = base;
  padded.insert(padded.begin(), Point{0, 37});
  padded.push_back(Point{0, 0});
  const FitResult same = FitPenetrationQuintic(padded);
  ASSERT_TRUE(same.ok);
  EXPECT_EQ(plain.coef, same.coef);
  // A mould with no stresses fits the zero curve.
  const auto empty = StandardPenetrations([](double) { return 0.0; });
  const FitResult zero = FitPenetrationQuintic(empty);
  ASSERT_TRUE(zero.ok);
  for (double a : zero.coef) EXPECT_EQ(a, 0);
}

TEST(PenetrationQuintic, FewerThanFiveDifferentPenetrationsAreRefused) {
  const std::vector<Point> cases[] = {
      {},
      {{0, 0}},
      {{0.025, 10}, {0.05, 20}, {0.075, 30}, {0.1, 40}},
      {{0, 0}, {0.025, 10}, {0.05, 20}, {0.05, 21}, {0.075, 30}, {0.1, 40}, {0.1, 41}},
  };
  for (const auto& pts : cases) {
    MarkCoefficients();
    const FitResult res = FitPenetrationQuintic(pts);
    EXPECT_FALSE(res.ok) << pts.size();
    ASSERT_TRUE(res.error.has_value());
    EXPECT_TRUE(res.error->text.contains("five")) << res.error->text.toStdString();
    EXPECT_EQ(gCoef0, 101) << "nothing is published";
    EXPECT_EQ(gCoef5, 106);
  }
  // Five are enough.
  const std::vector<Point> five{{0.025, 10}, {0.05, 20}, {0.075, 30}, {0.1, 40}, {0.125, 50}};
  EXPECT_TRUE(FitPenetrationQuintic(five).ok);
}

}  // namespace
