// The natural cubic spline's table: second derivatives through the rounded
// table values, straight segments for two points, refusals.
#include <gtest/gtest.h>

#include "fit/natural_spline.h"
#include "platform/grid/gridmodel.h"

namespace {

TEST(NaturalSpline, SecondDerivativesOfFivePoints) {
  GridModel table(2, 5, 1, 0);
  ASSERT_TRUE(fit::NaturalSplineTable({10.3, 12.1, 14.2, 16.4, 18.6}, {1.72, 1.80, 1.84, 1.81, 1.74},
                                      table));
  ASSERT_EQ(table.rows(), 6);
  const char* m[] = {"0.0000000", "-0.0149387", "-0.0170757", "-0.0081278", "0.0000000"};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(table.text(i, 4), m[i - 1]) << i;
  // Through the points themselves, and between them on the curve.
  EXPECT_DOUBLE_EQ(fit::NaturalSplineAt(10.3, 12.1, 1.72, 1.80, 0, -0.0149387, 10.3), 1.72);
  EXPECT_NEAR(fit::NaturalSplineAt(10.3, 12.1, 1.72, 1.80, 0, -0.0149387, 12.1), 1.80, 1e-12);
}

TEST(NaturalSpline, TwoPointsAreAStraightSegment) {
  GridModel table(2, 5, 1, 0);
  ASSERT_TRUE(fit::NaturalSplineTable({4.75, 0.075}, {90, 10}, table));
  EXPECT_EQ(table.text(1, 4), "0.0000000");
  EXPECT_EQ(table.text(2, 4), "0.0000000");
  EXPECT_NEAR(fit::NaturalSplineAt(4.75, 0.075, 90, 10, 0, 0, 2.4125), 50, 1e-9);
}

TEST(NaturalSpline, RefusesWhatCannotBeFormed) {
  GridModel table(2, 5, 1, 0);
  EXPECT_FALSE(fit::NaturalSplineTable({10, 12, 12, 14}, {1.7, 1.8, 1.8, 1.75}, table))
      << "two equal neighbouring x";
  EXPECT_FALSE(fit::NaturalSplineTable({10}, {1.7}, table)) << "one point";
  EXPECT_FALSE(fit::NaturalSplineTable({}, {}, table));
}

}  // namespace
