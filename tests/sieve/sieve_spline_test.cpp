// The smoothed grading curve: the natural spline's working columns, the walk
// at 0.01 mm, and the end point of every segment.

#include <gtest/gtest.h>

#include "print_qstring.h"

#include "common/numbers.h"
#include "platform/grid/gridmodel.h"
#include "sieve/sieve_plot.h"
#include "sieve/sieve_spline.h"

using namespace sieve;

namespace {

std::vector<SizePercent> Points(std::initializer_list<std::pair<const char*, const char*>> pts) {
  std::vector<SizePercent> out;
  for (const auto& [d, p] : pts) out.push_back(SizePercent::FromTexts(d, p));
  return out;
}

std::vector<SizePercent> ThreePoints() {
  return Points({{"4.75", "90.0"}, {"2.00", "60.0"}, {"0.425", "30.0"}});
}

TEST(SieveSpline, SecondDerivativesOfThreePoints) {
  GridModel MSH2(2, 5, 1, 0);
  ASSERT_FALSE(SplineSecondDerivatives(ThreePoints(), MSH2));
  EXPECT_EQ(MSH2.rows(), 4);
  EXPECT_EQ(MSH2.text(1, 2), "-2.7500000");  // c1
  EXPECT_EQ(MSH2.text(2, 0), "-2.7500000");  // a2
  EXPECT_EQ(MSH2.text(2, 1), "-8.6500000");  // b2
  EXPECT_EQ(MSH2.text(2, 2), "-1.5750000");  // c2
  EXPECT_EQ(MSH2.text(2, 3), "48.8311688");  // d2
  EXPECT_EQ(MSH2.text(1, 4), "0.0000000");
  EXPECT_EQ(MSH2.text(2, 4), "-5.6452218");
  EXPECT_EQ(MSH2.text(3, 4), "0.0000000");
}

TEST(SieveSpline, WalkClosesEverySegmentOnItsLowerPoint) {
  GridModel MSH2(2, 5, 1, 0), MSH3(2, 2, 1, 0);
  ASSERT_FALSE(SmoothCurve(ThreePoints(), MSH2, MSH3));
  const std::vector<SizePercent> rows = ReadRows(MSH3);
  // 275 rows from 4.75 to 2.01, the row of 2.00, 157 rows from 1.99 to 0.43,
  // and the row of 0.425 that ends the curve on the finest sieve.
  ASSERT_EQ(rows.size(), 434u);
  EXPECT_EQ(MSH3.rows(), 435);
  EXPECT_EQ(rows[0].sizeText, "4.750");
  EXPECT_EQ(rows[0].percentText, "90.0000000");
  EXPECT_EQ(rows[1].percentText, "89.9167827");
  EXPECT_EQ(rows[2].percentText, "89.8335633");
  EXPECT_EQ(rows[274].sizeText, "2.010");
  EXPECT_EQ(rows[274].percentText, "60.1605569");
  EXPECT_EQ(rows[275].sizeText, "2.000");
  EXPECT_EQ(rows[275].percentText, "60.0000000");
  EXPECT_EQ(rows[276].sizeText, "1.990");
  EXPECT_EQ(rows[276].percentText, "59.8388796");
  EXPECT_EQ(rows[432].sizeText, "0.430");
  EXPECT_EQ(rows[432].percentText, "30.1026474");
  EXPECT_EQ(rows[433].sizeText, "0.425");
  EXPECT_EQ(rows[433].percentText, "30.0000000");
}

TEST(SieveSpline, DiametersFromTheCurveRows) {
  GridModel MSH2(2, 5, 1, 0), MSH3(2, 2, 1, 0);
  ASSERT_FALSE(SmoothCurve(ThreePoints(), MSH2, MSH3));
  const std::vector<SizePercent> rows = ReadRows(MSH3);
  EXPECT_DOUBLE_EQ(*CharacteristicDiameter(rows, 60), 2.0);
  // The finest sieve's own row gives D30; no row falls to 10 %.
  EXPECT_DOUBLE_EQ(*CharacteristicDiameter(rows, 30), 0.425);
  EXPECT_FALSE(CharacteristicDiameter(rows, 10));
  // Between two rows: log size, not the coarser row's size.
  const std::optional<double> d45 = CharacteristicDiameter(rows, 45);
  ASSERT_TRUE(d45);
  EXPECT_GT(*d45, 0.425);
  EXPECT_LT(*d45, 2.0);
}

TEST(SieveSpline, SegmentOfWholeStepsHasNoDoubleRow) {
  // 2.00 -> 0.85 is 115 steps of 0.01: the last walked row would fall on
  // 0.85 itself; the end point stands once.
  GridModel MSH2(2, 5, 1, 0), MSH3(2, 2, 1, 0);
  ASSERT_FALSE(SmoothCurve(Points({{"4.75", "95.0"}, {"2.00", "70.0"}, {"0.85", "40.0"}}), MSH2,
                           MSH3));
  const std::vector<SizePercent> rows = ReadRows(MSH3);
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows.back().sizeText, "0.850");
  EXPECT_EQ(rows.back().percentText, "40.0000000");
  EXPECT_NE(rows[rows.size() - 2].sizeText, "0.850");
  EXPECT_EQ(rows[rows.size() - 2].sizeText, "0.860");
}

TEST(SieveSpline, TwoPointsGiveOneSegmentWithoutBending) {
  GridModel MSH2(2, 5, 1, 0), MSH3(2, 2, 1, 0);
  ASSERT_FALSE(SmoothCurve(Points({{"2.00", "80.0"}, {"0.425", "20.0"}}), MSH2, MSH3));
  EXPECT_EQ(MSH2.text(1, 4), "0.0000000");
  EXPECT_EQ(MSH2.text(2, 4), "0.0000000");
  const std::vector<SizePercent> rows = ReadRows(MSH3);
  EXPECT_EQ(rows.front().sizeText, "2.000");
  EXPECT_EQ(rows.back().sizeText, "0.425");
  // Straight in size: halfway in size is halfway in percent.
  for (const SizePercent& r : rows)
    if (r.sizeText == "1.210") {
      EXPECT_NEAR(r.percent, 20 + 60 * (1.21 - 0.425) / 1.575, 1e-6);
    }
}

TEST(SieveSpline, RefusesWhatCannotBeWalked) {
  GridModel MSH2(2, 5, 1, 0), MSH3(2, 2, 1, 0);
  EXPECT_TRUE(SmoothCurve(Points({{"4.75", "90"}}), MSH2, MSH3));
  EXPECT_TRUE(SmoothCurve(Points({{"2.00", "60"}, {"4.75", "90"}}), MSH2, MSH3));
  EXPECT_TRUE(SmoothCurve(Points({{"2.00", "60"}, {"2.00", "50"}}), MSH2, MSH3));
  EXPECT_TRUE(SmoothCurve(Points({{"1e300", "60"}, {"2.00", "50"}}), MSH2, MSH3));
  EXPECT_TRUE(SmoothCurve(Points({{"2.00", "60"}, {"0", "50"}}), MSH2, MSH3));
}

}  // namespace
