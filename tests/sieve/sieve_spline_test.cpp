// The smoothed grading curve: its tangents, the walk at 0.01 mm, the end
// point of every segment, and the diameters read off its rows.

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

TEST(SieveSpline, TangentsOfThreePoints) {
  GridModel MSH2(2, 5, 1, 0);
  std::vector<double> m;
  ASSERT_FALSE(CurveTangents(ThreePoints(), m, MSH2));
  // Secants 30 / 2.75 and 30 / 1.575 (percent per mm, both falling with the
  // size); inside, their mean; at the ends, the end secant.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_DOUBLE_EQ(m[0], 120.0 / 11);
  EXPECT_DOUBLE_EQ(m[1], (120.0 / 11 + 400.0 / 21) / 2);
  EXPECT_DOUBLE_EQ(m[2], 400.0 / 21);
  EXPECT_EQ(MSH2.rows(), 4);
  EXPECT_EQ(MSH2.cols(), kTangentCols);
  EXPECT_EQ(MSH2.text(1, kColWidth), "-2.7500000");
  EXPECT_EQ(MSH2.text(1, kColSecant), "10.9090909");
  EXPECT_EQ(MSH2.text(2, kColWidth), "-1.5750000");
  EXPECT_EQ(MSH2.text(2, kColSecant), "19.0476190");
  EXPECT_EQ(MSH2.text(3, kColWidth), "");
  EXPECT_EQ(MSH2.text(1, kColTangent), "10.9090909");
  EXPECT_EQ(MSH2.text(2, kColTangent), "14.9783550");
  EXPECT_EQ(MSH2.text(3, kColTangent), "19.0476190");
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
  EXPECT_EQ(rows[1].percentText, "89.8910565");
  EXPECT_EQ(rows[2].percentText, "89.7824058");
  EXPECT_EQ(rows[274].sizeText, "2.010");
  EXPECT_EQ(rows[274].percentText, "60.1494881");
  EXPECT_EQ(rows[275].sizeText, "2.000");
  EXPECT_EQ(rows[275].percentText, "60.0000000");
  EXPECT_EQ(rows[276].sizeText, "1.990");
  EXPECT_EQ(rows[276].percentText, "59.8497014");
  EXPECT_EQ(rows[432].sizeText, "0.430");
  EXPECT_EQ(rows[432].percentText, "30.0953025");
  EXPECT_EQ(rows[433].sizeText, "0.425");
  EXPECT_EQ(rows[433].percentText, "30.0000000");
}

struct CurveDiameterCase {
  const char* label;
  std::vector<std::pair<const char*, const char*>> rows;  // size, percent passing
  double p;
  const char* expected;  // "" when not determinable
};
void PrintTo(const CurveDiameterCase& c, std::ostream* os) {
  *os << c.label << " (D" << c.p << " -> \"" << c.expected << "\")";
}

class CurveDiameterRead : public ::testing::TestWithParam<CurveDiameterCase> {};

// The last row at or above p, at the curve's own resolution: no interpolation.
TEST_P(CurveDiameterRead, LastRowAtOrAboveP) {
  const CurveDiameterCase& c = GetParam();
  std::vector<SizePercent> rows;
  for (const auto& [d, p] : c.rows) rows.push_back(SizePercent::FromTexts(d, p));
  EXPECT_EQ(CurveDiameter(rows, c.p), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CurveDiameterRead,
    ::testing::Values(
        CurveDiameterCase{"RowBeforeTheFirstBelow", {{"1.010", "61.0"}, {"1.000", "60.4"},
                                                     {"0.990", "59.7"}}, 60, "1.000"},
        CurveDiameterCase{"RowsAtPTheLastCounts", {{"2.010", "60.5"}, {"2.000", "60.0"},
                                                   {"1.990", "60.0"}, {"1.980", "59.9"}}, 60,
                          "1.990"},
        CurveDiameterCase{"FirstRowBelow", {{"4.750", "55.0"}, {"4.740", "54.0"}}, 60, ""},
        CurveDiameterCase{"NeverReachesP", {{"0.085", "12.1"}, {"0.075", "11.0"}}, 10, ""},
        CurveDiameterCase{"FinestRowExactlyAtP", {{"0.430", "30.1"}, {"0.425", "30.0"}}, 30,
                          "0.425"},
        CurveDiameterCase{"NoRows", {}, 60, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SieveSpline, DiametersFromTheCurveRows) {
  GridModel MSH2(2, 5, 1, 0), MSH3(2, 2, 1, 0);
  ASSERT_FALSE(SmoothCurve(ThreePoints(), MSH2, MSH3));
  const std::vector<SizePercent> rows = ReadRows(MSH3);
  EXPECT_EQ(CurveDiameter(rows, 60), "2.000");
  // The finest sieve's own row gives D30; no row falls to 10 %.
  EXPECT_EQ(CurveDiameter(rows, 30), "0.425");
  EXPECT_EQ(CurveDiameter(rows, 10), "");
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
  // Both tangents are the secant: 60 % over 1.575 mm.
  EXPECT_EQ(MSH2.text(1, kColTangent), "38.0952381");
  EXPECT_EQ(MSH2.text(2, kColTangent), "38.0952381");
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
