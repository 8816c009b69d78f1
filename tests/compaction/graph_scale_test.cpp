/*
 * Tests ComputeGraphScale, which turns curve points into the compaction graph's density levels,
 * water-content units and twip mapping. It also tests the air-void helpers that parse a percentage
 * and Gs and trace the line across the plotted densities. Points are built from "#0.00" texts, so
 * inputs are rounded the way window values are. Failures come back as ok false with an error whose
 * text the tests match by word.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "common/numbers.h"
#include "compaction/graph_scale.h"

using namespace compaction;

namespace {

// Rounds each pair through "#0.00" before CurvePoint::FromTexts, so 12.3 becomes "12.30".
std::vector<CurvePoint> Points(std::initializer_list<std::pair<double, double>> pts) {
  std::vector<CurvePoint> out;
  for (const auto& [w, d] : pts)
    out.push_back(CurvePoint::FromTexts(num::FormatMask(w, u"#0.00"), num::FormatMask(d, u"#0.00")));
  return out;
}

// Five points with water contents 12.3 to 19.8 and densities 1.70 to 1.85, used as the reference
// graph.
std::vector<CurvePoint> GraphExample() {
  return Points({{12.3, 1.70}, {14.6, 1.78}, {16.9, 1.85}, {18.4, 1.80}, {19.8, 1.72}});
}

// Lowest density 1.70 gives y0 1.69, and the raw step is (1.85 - 1.69) / 8 = 0.02. Thirteen levels
// of 3375 / 13 twips run from 1.71 to 1.95. For the point (16.9, 1.85): x = (16.9 - 12) * 508.33 =
// 2490.8, and y = 3375 - 8 * 259.6 = 1298.1.
TEST(GraphScale, DensityStepsAndOriginFollowThePoints) {
  const GraphScaleResult res = ComputeGraphScale(GraphExample());
  ASSERT_TRUE(res.ok);
  const GraphScale& g = res.scale;
  EXPECT_DOUBLE_EQ(g.y0, 1.70 - 0.01);
  EXPECT_NEAR(g.rawStep, 0.02, 1e-12);
  EXPECT_DOUBLE_EQ(g.s, 0.02);
  EXPECT_DOUBLE_EQ(g.h, 3375.0 / 13);
  EXPECT_EQ(num::FormatMask(g.d1, u"#0.00"), "1.71");
  EXPECT_EQ(num::FormatMask(g.d13, u"#0.00"), "1.95");
  ASSERT_EQ(g.levels.size(), 13u);
  for (int k = 1; k <= 13; ++k) {
    const auto& lv = g.levels[size_t(k - 1)];
    EXPECT_EQ(lv.label, num::FormatMask(1.69 + k * 0.02, u"#0.00")) << k;
    EXPECT_DOUBLE_EQ(lv.gridY, k * g.h);
    EXPECT_DOUBLE_EQ(lv.labelY, 3375 - k * g.h);
  }
  EXPECT_EQ(g.levels.front().label, "1.71");
  EXPECT_EQ(g.levels.back().label, "1.95");
  EXPECT_EQ(g.levels[2].widthText, "0.60");  // Format(3 x 0.2, "#0.00")
  EXPECT_EQ(g.w0, 12);
  EXPECT_EQ(g.m, 9);
  EXPECT_NEAR(g.u, 508.33, 0.005);
  ASSERT_EQ(g.units.size(), 9u);  // every unit labelled
  EXPECT_EQ(g.units.front().label, " 13 ");
  EXPECT_EQ(g.units.back().label, " 21 ");
  EXPECT_EQ(g.units.back().widthText, "18");
  EXPECT_DOUBLE_EQ(g.units[3].gridX, 4 * g.u);
  const QPointF p = g.map(16.9, 1.85);
  EXPECT_NEAR(p.x(), 2490.8, 0.05);
  EXPECT_NEAR(p.y(), 1298.1, 0.05);
  EXPECT_NEAR(g.Y(g.y0), 3375, 1e-9);  // bottom edge
  EXPECT_NEAR(g.Y(g.d13), 0, 1e-9);    // top edge
}

// Doubling the picture to 9150 by 6750 doubles both coordinates, so 4575 and 3375 are the default
// width and height; a zero width is refused.
TEST(GraphScale, MapsForAnyPictureBoxSize) {
  const GraphScaleResult res = ComputeGraphScale(GraphExample(), 9150, 6750);
  ASSERT_TRUE(res.ok);
  const QPointF p = res.scale.map(16.9, 1.85);
  EXPECT_NEAR(p.x(), 2 * 2490.8, 0.1);
  EXPECT_NEAR(p.y(), 2 * 1298.1, 0.1);
  EXPECT_FALSE(ComputeGraphScale(GraphExample(), 0, 3375).ok);
}

// The water-content range, the expected unit count m and the unit indices that get a label.
struct UnitCase {
  double wMin, wMax;
  int m;
  std::vector<int> ks;
};

// Every unit is labelled up to 10 units, every second one at 13 and 20 units, and every fourth at
// 24. The unit width is always 4575 / m.
TEST(GraphScale, WaterContentUnitsThinOutOnWideRanges) {
  const UnitCase cases[] = {
      {8.2, 30.5, 24, {4, 8, 12, 16, 20, 24}},
      {10.0, 21.5, 13, {2, 4, 6, 8, 10, 12}},
      {12.3, 19.8, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {10.0, 18.9, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {10.0, 28.0, 20, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
  };
  for (const auto& uc : cases) {
    const auto res = ComputeGraphScale(Points({{uc.wMin, 1.70}, {(uc.wMin + uc.wMax) / 2, 1.85},
                                               {uc.wMax, 1.75}}));
    ASSERT_TRUE(res.ok);
    EXPECT_EQ(res.scale.m, uc.m) << uc.wMin << ".." << uc.wMax;
    std::vector<int> ks;
    for (const auto& un : res.scale.units) ks.push_back(un.k);
    EXPECT_EQ(ks, uc.ks) << uc.wMin << ".." << uc.wMax;
    EXPECT_DOUBLE_EQ(res.scale.u, 4575.0 / uc.m);
  }
}

// The step keeps its whole part, so the first level is 0.99 + 1.25 = 2.24.
TEST(GraphScale, DensityStepKeepsItsWholePart) {
  // Densities 1.00 .. 10.99: y0 0.99, raw (10.99 - 0.99) / 8 = 1.25.
  const auto res = ComputeGraphScale(Points({{12, 1.00}, {14, 5.00}, {16, 10.99}}));
  ASSERT_TRUE(res.ok);
  EXPECT_NEAR(res.scale.rawStep, 1.25, 1e-12);
  EXPECT_DOUBLE_EQ(res.scale.s, 1.25);
  EXPECT_EQ(res.scale.levels.front().label, "2.24");
}

struct StepCase {
  std::vector<double> densities;
  bool ok;
  double s;
};

// A raw step that rounds to 0.00 is refused with a message quoting 0.03 g/cm^3. A raw 0.005 rounds
// up to 0.01 and is accepted.
TEST(GraphScale, DensityStepIsAtLeastOneHundredth) {
  const StepCase cases[] = {
      {{1.80, 1.81, 1.82}, false, 0},  // raw 0.00375 rounds to 0.00
      {{1.80, 1.80, 1.80}, false, 0},  // raw 0.00125
      {{1.80, 1.83, 1.81}, true, 0.01},  // raw 0.005 rounds up to 0.01
      {{1.70, 1.78, 1.85}, true, 0.02},
      {{1.50, 2.10, 1.90}, true, 0.08},  // raw 0.0775
  };
  for (const auto& sc : cases) {
    const auto res = ComputeGraphScale(
        Points({{12, sc.densities[0]}, {14, sc.densities[1]}, {16, sc.densities[2]}}));
    EXPECT_EQ(res.ok, sc.ok) << sc.densities[0] << "," << sc.densities[1];
    if (sc.ok) {
      EXPECT_DOUBLE_EQ(res.scale.s, sc.s);
    } else {
      ASSERT_TRUE(res.error.has_value());
      EXPECT_TRUE(res.error->text.contains("0.03 g/cm^3")) << res.error->text.toStdString();
    }
  }
  // rawStep is still filled in when the scale is refused.
  const auto flat = ComputeGraphScale(Points({{12, 1.80}, {14, 1.81}, {16, 1.82}}));
  EXPECT_NEAR(flat.scale.rawStep, 0.00375, 1e-12);
}

// Empty input, all-zero densities, all-zero water contents and a water content of 5000 are each
// refused; the last also carries an error.
TEST(GraphScale, RefusesPointsWithoutPositiveValues) {
  EXPECT_FALSE(ComputeGraphScale({}).ok);
  EXPECT_FALSE(ComputeGraphScale(Points({{12, 0}, {14, 0}, {16, 0}})).ok);
  EXPECT_FALSE(ComputeGraphScale(Points({{0, 1.70}, {0, 1.80}, {0, 1.85}})).ok);
  const auto wide = ComputeGraphScale(Points({{12, 1.70}, {5000, 1.80}, {16, 1.85}}));
  EXPECT_FALSE(wide.ok);
  ASSERT_TRUE(wide.error.has_value());
}

TEST(GraphScale, IgnoresZeroWaterContentForTheOrigin) {
  // A sample without water readings has water content 0.00: it is plotted
  // left of the plot, the origin comes from the positive ones.
  const auto res = ComputeGraphScale(Points({{0, 1.70}, {14.6, 1.78}, {16.9, 1.85}}));
  // The origin 14 comes from 14.6, the lowest positive water content, giving 4 units.
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.scale.w0, 14);
  EXPECT_EQ(res.scale.m, 4);
}

TEST(GraphLabels, OptimumMarks) {
  // MDD is shown with two decimals and OMC with one, each with its unit.
  EXPECT_EQ(MddLabel(1.8502), "MDD = 1.85 g/cm^3");
  EXPECT_EQ(OmcLabel(16.9), "OMC = 16.9 %");
  EXPECT_EQ(OmcLabel(14.31), "OMC = 14.3 %");
}

TEST(AirVoid, WaterContentOnTheLine) {
  // The water content on the line is ((1 - a/100) / d - 1 / Gs) * 100.
  EXPECT_NEAR(AirVoidWaterContent(1.95, 2.65, 20), (0.8 / 1.95 - 1 / 2.65) * 100, 1e-12);
  EXPECT_EQ(num::FormatMask(AirVoidWaterContent(1.95, 2.65, 20), u"#0.00"), "3.29");
  EXPECT_EQ(num::FormatMask(AirVoidWaterContent(1.95, 2.65, 0), u"#0.00"), "13.55");
  EXPECT_EQ(num::FormatMask(AirVoidWaterContent(1.70, 2.65, 0), u"#0.00"), "21.09");
  // Air content a keeps its factor on the first term only: the water content
  // drops by a/100 / d x 100, not in proportion.
  EXPECT_NEAR(AirVoidWaterContent(1.95, 2.65, 0) - AirVoidWaterContent(1.95, 2.65, 20),
              20 / 1.95, 1e-12);
  // On the line, the air volume of a unit volume of soil is a/100:
  // 1 - d/Gs - d w/100 = a/100.
  for (double a : {0.0, 5.0, 10.0, 20.0, 40.0}) {
    // Checks the identity across air contents from 0 to 40 percent.
    const double d = 1.8, gs = 2.7;
    const double w = AirVoidWaterContent(d, gs, a);
    EXPECT_NEAR(1 - d / gs - d * w / 100, a / 100, 1e-12) << a;
  }
}

struct PercentCase {
  const char* text;
  bool ok;
  double a;
};

// A percentage needs a % sign and a value from 0 to below 100: 80 passes and 100 fails. Spaces
// before the value or the sign are allowed; a minus sign or a letter in place of a digit is
// refused.
TEST(AirVoid, PercentageTexts) {
  const PercentCase cases[] = {
      {"0%", true, 0},    {" 0%", true, 0},    {"20%", true, 20},  {"40%", true, 40},
      {"80%", true, 80},  {"12.5%", true, 12.5}, {"20 %", true, 20}, {"20", false, 0},
      {"%", false, 0},    {"x%", false, 0},    {"", false, 0},     {"100%", false, 0},
      {"-5%", false, 0},  {"2O%", false, 0},
  };
  for (const auto& pc : cases) {
    const auto a = AirVoidPercent(pc.text);
    EXPECT_EQ(a.has_value(), pc.ok) << pc.text;
    if (a) {
      EXPECT_DOUBLE_EQ(*a, pc.a) << pc.text;
    }
  }
}

// The label prints Gs at its shortest ("2.650" as 2.65, " 2.7 " as 2.7) but keeps the percentage
// text as typed, leading space included. widthLabel differs only by two spaces before "Line".
TEST(AirVoid, LabelTexts) {
  const GraphScale g = ComputeGraphScale(GraphExample()).scale;
  struct { const char* sr; const char* gs; const char* label; const char* width; } cases[] = {
      {"0%", "2.65", "Zero Air Void Line (Gs = 2.65)", "Zero Air Void  Line (Gs = 2.65)"},
      {" 0%", "2.650", "Zero Air Void Line (Gs = 2.65)", "Zero Air Void  Line (Gs = 2.65)"},
      {"40%", "2.65", "40% Air Void Line (Gs = 2.65)", "40% Air Void  Line (Gs = 2.65)"},
      {" 20%", " 2.7 ", " 20% Air Void Line (Gs = 2.7)", " 20% Air Void  Line (Gs = 2.7)"},
  };
  for (const auto& c : cases) {
    const AirVoidLine line = ComputeAirVoidLine(c.sr, c.gs, g);
    ASSERT_TRUE(line.ok) << c.sr;
    EXPECT_EQ(line.label, c.label);
    EXPECT_EQ(line.widthLabel, c.width);
  }
}

TEST(AirVoid, LineSpansThePlottedDensitiesOnly) {
  const GraphScale g = ComputeGraphScale(GraphExample()).scale;
  // At the top level 1.95 the zero-air line is at 13.55 and at y0 1.69 it reaches 21.44.
  const AirVoidLine zero = ComputeAirVoidLine("0%", "2.65", g);
  ASSERT_TRUE(zero.ok);
  ASSERT_FALSE(zero.points.empty());
  EXPECT_EQ(num::FormatMask(zero.points.front().y(), u"#0.00"), "1.95");
  EXPECT_EQ(num::FormatMask(zero.points.front().x(), u"#0.00"), "13.55");
  // 13 levels at (d13 - d1) / 1000 a step: 1083 steps below the top edge,
  // then the bottom edge.
  EXPECT_EQ(zero.points.size(), 1085u);
  EXPECT_DOUBLE_EQ(zero.points.back().y(), g.y0);
  EXPECT_EQ(num::FormatMask(zero.points.back().x(), u"#0.00"), "21.44");
  for (const QPointF& p : zero.points) {
    EXPECT_LE(p.y(), g.d13 + 1e-12);
    EXPECT_GE(p.y(), g.y0 - 1e-12);
    EXPECT_NEAR(p.x(), AirVoidWaterContent(p.y(), 2.65, 0), 1e-12);
  }
  // Densities fall steadily, so the line is drawn as one chain.
  for (size_t k = 1; k < zero.points.size(); ++k)
    EXPECT_LT(zero.points[k].y(), zero.points[k - 1].y());

  const AirVoidLine twenty = ComputeAirVoidLine("20%", "2.65", g);
  ASSERT_TRUE(twenty.ok);
  EXPECT_EQ(num::FormatMask(twenty.points.front().x(), u"#0.00"), "3.29");
}

TEST(AirVoid, WideDensityStepDoesNotOverflow) {
  // s = 1.25: the old 16-bit dot count would have overflowed.
  const GraphScale g = ComputeGraphScale(Points({{12, 1.00}, {14, 5.00}, {16, 10.99}})).scale;
  // A step of 1.25 gives the same 1085 points, ending at y0.
  const AirVoidLine line = ComputeAirVoidLine("0%", "2.65", g);
  ASSERT_TRUE(line.ok);
  EXPECT_EQ(line.points.size(), 1085u);
  EXPECT_DOUBLE_EQ(line.points.back().y(), g.y0);
}

// Blank, zero, negative or non-numeric Gs and a percentage without its sign or value are refused.
// The result has ok false, no points, an empty label and an error naming the field.
TEST(AirVoid, NoLineWithoutGsOrPercentage) {
  const GraphScale g = ComputeGraphScale(GraphExample()).scale;
  struct { const char* sr; const char* gs; const char* word; } cases[] = {
      {"0%", "", "Gs"},       {"0%", "   ", "Gs"},   {"20%", "0", "Gs"},
      {"20%", "-2.65", "Gs"}, {"20%", "abc", "Gs"},  {"20", "2.65", "percentage"},
      {"abc%", "2.65", "percentage"},
  };
  for (const auto& c : cases) {
    const AirVoidLine line = ComputeAirVoidLine(c.sr, c.gs, g);
    EXPECT_FALSE(line.ok) << c.sr << " " << c.gs;
    EXPECT_TRUE(line.points.empty());
    EXPECT_TRUE(line.label.isEmpty());
    ASSERT_TRUE(line.error.has_value());
    EXPECT_TRUE(line.error->text.contains(c.word)) << line.error->text.toStdString();
  }
}

}  // namespace
