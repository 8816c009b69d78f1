// The monotone piecewise cubic: through every point, never turning back
// between two points (no overshoot), tangents scaled back where the data
// steepen sharply, and refusals where no curve can be formed.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "fit/monotone_cubic.h"

namespace {

struct Data {
  const char* label;
  std::vector<double> x, y;
};
void PrintTo(const Data& d, std::ostream* os) {
  *os << d.label << " (";
  for (size_t i = 0; i < d.x.size(); ++i) *os << (i ? ", " : "") << d.x[i] << " " << d.y[i];
  *os << ")";
}

class MonotoneCubic : public ::testing::TestWithParam<Data> {};

// Through every point; between two points the curve stays within their
// values and runs their way (rising, falling or level), sampled finely.
TEST_P(MonotoneCubic, ThroughThePointsWithoutOvershoot) {
  const Data& d = GetParam();
  const auto m = fit::MonotoneCubicTangents(d.x, d.y);
  ASSERT_TRUE(m);
  ASSERT_EQ(m->size(), d.x.size());
  for (size_t k = 0; k + 1 < d.x.size(); ++k) {
    const double x1 = d.x[k], x2 = d.x[k + 1], y1 = d.y[k], y2 = d.y[k + 1];
    auto at = [&](double X) { return fit::MonotoneCubicAt(x1, x2, y1, y2, (*m)[k], (*m)[k + 1], X); };
    EXPECT_DOUBLE_EQ(at(x1), y1) << "point " << k;
    EXPECT_NEAR(at(x2), y2, 1e-12) << "point " << k + 1;
    const double lo = std::min(y1, y2), hi = std::max(y1, y2);
    double before = y1;
    constexpr int kSamples = 1000;
    for (int j = 1; j <= kSamples; ++j) {
      const double v = at(x1 + (x2 - x1) * j / kSamples);
      ASSERT_GE(v, lo - 1e-12) << "segment " << k << " sample " << j;
      ASSERT_LE(v, hi + 1e-12) << "segment " << k << " sample " << j;
      if (y2 < y1) {
        ASSERT_LE(v, before + 1e-12) << "segment " << k << " rises at sample " << j;
      }
      if (y2 > y1) {
        ASSERT_GE(v, before - 1e-12) << "segment " << k << " falls at sample " << j;
      }
      before = v;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MonotoneCubic,
    ::testing::Values(
        // A grading: sizes falling, sieves far apart (a natural spline dips
        // to 70.4 % at 2.79 mm here and climbs back to 84.8 %).
        Data{"WidelySpacedSieves", {4.75, 2.0, 0.425, 0.075}, {90.0, 75.9, 49.8, 9.6}},
        // The same data with x rising.
        Data{"Rising", {0.075, 0.425, 2.0, 4.75}, {9.6, 49.8, 75.9, 90.0}},
        // Steep between two flat stretches: the tangents must be scaled back.
        Data{"StepBetweenFlats", {0, 1, 2, 3, 4}, {0, 0.1, 3, 3.1, 3.1}},
        // A peak: the curve stays at or below it on both sides.
        Data{"Peak", {0, 1, 2}, {0, 1, 0}},
        Data{"TwoPoints", {2.0, 0.425}, {80, 20}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(MonotoneCubicTangents, MeanOfSecantsScaledBackOntoTheCircle) {
  // Secants 0.1, 2.9, 0.1: the first and last widths have a tangent ratio of
  // 15, so both their tangents are scaled by 3 / sqrt(1 + 225).
  const auto m = fit::MonotoneCubicTangents({0, 1, 2, 3}, {0, 0.1, 3, 3.1});
  ASSERT_TRUE(m);
  const double r = std::sqrt(226.0);
  const std::vector<double> expected = {0.3 / r, 4.5 / r, 4.5 / r, 0.3 / r};
  ASSERT_EQ(m->size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR((*m)[k], expected[k], 1e-15) << k;
}

TEST(MonotoneCubicTangents, ZeroWhereTheDataTurnOrLevel) {
  const auto peak = fit::MonotoneCubicTangents({0, 1, 2}, {0, 1, 0});
  ASSERT_TRUE(peak);
  EXPECT_EQ((*peak)[0], 1);
  EXPECT_EQ((*peak)[1], 0);
  EXPECT_EQ((*peak)[2], -1);
  const auto level = fit::MonotoneCubicTangents({0, 1, 2, 3}, {5, 5, 4, 4});
  ASSERT_TRUE(level);
  EXPECT_EQ(*level, std::vector<double>({0, 0, 0, 0}));
  // A level width is level all along.
  for (double X : {0.25, 0.5, 0.75}) EXPECT_EQ(fit::MonotoneCubicAt(0, 1, 5, 5, 0, 0, X), 5);
}

TEST(MonotoneCubicTangents, RefusesWhatCannotBeFormed) {
  EXPECT_FALSE(fit::MonotoneCubicTangents({}, {}));
  EXPECT_FALSE(fit::MonotoneCubicTangents({4.75}, {90})) << "one point";
  EXPECT_FALSE(fit::MonotoneCubicTangents({4.75, 2.0, 2.0, 0.425}, {90, 60, 55, 30}))
      << "two points at one x";
  EXPECT_FALSE(fit::MonotoneCubicTangents({4.75, NAN}, {90, 60})) << "not a number";
  EXPECT_FALSE(fit::MonotoneCubicTangents({1e-300, 0}, {1e300, -1e300})) << "secant overflows";
  // The shorter list counts.
  const auto m = fit::MonotoneCubicTangents({4.75, 2.0, 0.425}, {90, 60});
  ASSERT_TRUE(m);
  EXPECT_EQ(m->size(), 2u);
}

}  // namespace
