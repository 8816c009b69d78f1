/*
 * Tests the curve step that follows Calculate. RunCurveStep gathers the calculated samples from
 * den into the curve-point grid and reads them as points. It then picks a scale, fits a spline
 * into the tables, and finds the optimum water content and maximum dry density. On request it adds
 * an air-void line, and it names the summary record for the results. SummaryTargetFor and
 * SummaryEntryFor map a test code and material to SUMMARY columns and a record. A refused step
 * still gathers the points but computes no curve and no summary.
 */
#include <gtest/gtest.h>

#include "support/qt_print.h"

#include "compaction/compaction_calc.h"
#include "compaction/compaction_summary.h"
#include "compaction/curve_step.h"
#include "platform/grid/gridmodel.h"

using namespace compaction;

namespace {

struct SummaryCase {
  const char* testCode;
  const char* material;
  bool found;
  const char* omc;
  const char* mdd;
  const char* record;
};

// Only StdSoil and ModSoil have summary columns, suffixed S or M. Soil picks record " 1" and Crush
// " 2", each with a leading blank. Codes match case-sensitively, and any other material gives
// nothing. SummaryEntryFor carries the OMC and MDD texts unchanged.
TEST(Summary, ColumnsFollowTheTestCodeAndTheRecordTheMaterial) {
  const SummaryCase cases[] = {
      {"StdSoil", "Soil", true, "sum_omcS", "sum_mddS", " 1"},
      {"StdSoil", "Crush", true, "sum_omcS", "sum_mddS", " 2"},
      {"ModSoil", "Soil", true, "sum_omcM", "sum_mddM", " 1"},
      {"ModSoil", "Crush", true, "sum_omcM", "sum_mddM", " 2"},
      {"DenSoil", "Soil", false, "", "", ""},
      {"stdsoil", "Soil", false, "", "", ""},
      {"StdSoil", "Rock", false, "", "", ""},
      {"", "", false, "", "", ""},
  };
  for (const auto& sc : cases) {
    const auto t = SummaryTargetFor(sc.testCode, sc.material);
    ASSERT_EQ(t.has_value(), sc.found) << sc.testCode << "/" << sc.material;
    if (!t) continue;
    EXPECT_EQ(t->table, "SUMMARY");
    EXPECT_EQ(t->idColumn, "sum_ID");
    EXPECT_EQ(t->omcColumn, sc.omc);
    EXPECT_EQ(t->mddColumn, sc.mdd);
    EXPECT_EQ(t->recordText, sc.record);
  }
  const auto e = SummaryEntryFor("StdSoil", "Soil", "18.5", "1.85");
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->omcText, "18.5");
  EXPECT_EQ(e->mddText, "1.85");
  EXPECT_FALSE(SummaryEntryFor("CBRSoil", "Soil", "18.5", "1.85").has_value());
}

// MSHDensity as Calculate leaves it, holding the given points.
struct Window {
  // As Calculate leaves it: mould mass in row 2, water content in row 3, dry density in row 6.
  GridModel den{7, 7, 0, 1};
  GridModel data{7, 2, 1, 0};
  SplineTables tables;

  // Each pair fills the next column from 1 and gets a mould mass, so GatherPoints counts it.
  void points(std::initializer_list<std::pair<const char*, const char*>> pts) {
    int c = 1;
    for (const auto& [w, d] : pts) {
      den.setText(2, c, "4000");
      den.setText(3, c, w);
      den.setText(6, c, d);
      ++c;
    }
  }
};

// StdSoil on soil with 0 % air and Gs 2.65; the air-void line stays off unless a test sets it.
CurveStepOptions Options() {
  CurveStepOptions o;
  o.testCode = "StdSoil";
  o.material = "Soil";
  o.airVoidText = "0%";
  o.gsText = "2.65";
  return o;
}

// Five points give six rows in the curve-point grid and a scale step of 0.02. The curve has 749
// rows, and MSH3 ends with 750. The optimum from the spline, 16.8, differs from the peak sample's
// 16.90.
TEST(CurveStep, GathersScalesSplinesAndNamesTheSummaryEntry) {
  Window w;
  w.points({{"12.30", "1.70"}, {"14.60", "1.78"}, {"16.90", "1.85"}, {"18.40", "1.80"},
            {"19.80", "1.72"}});
  const CurveStepResult r = RunCurveStep(w.den, w.data, w.tables, Options());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(w.data.rows(), 6);
  EXPECT_EQ(w.data.text(3, 0), "16.90");
  EXPECT_EQ(r.points.size(), 5u);
  EXPECT_DOUBLE_EQ(r.scale.s, 0.02);
  EXPECT_EQ(r.curve.rows.size(), 749u);
  EXPECT_EQ(w.tables.MSH3.rows(), 750);
  EXPECT_EQ(r.curve.omcText, "16.8");
  EXPECT_EQ(r.curve.mddText, "1.85");
  EXPECT_FALSE(r.airVoid.has_value()) << "not asked for";
  ASSERT_TRUE(r.summary.has_value());
  EXPECT_EQ(r.summary->target.omcColumn, "sum_omcS");
  EXPECT_EQ(r.summary->target.recordText, " 1");
  EXPECT_EQ(r.summary->omcText, "16.8");
  EXPECT_EQ(r.summary->mddText, "1.85");
}

// An empty Gs gives an air-void result that is not ok and carries an error. The step itself still
// succeeds, and ModSoil on crush still names sum_omcM and record " 2".
TEST(CurveStep, MissingGsLeavesOutOnlyTheAirVoidLine) {
  Window w;
  w.points({{"12.30", "1.70"}, {"14.60", "1.78"}, {"16.90", "1.85"}});
  CurveStepOptions o = Options();
  o.airVoidLine = true;
  o.gsText = "";
  o.testCode = "ModSoil";
  o.material = "Crush";
  const CurveStepResult r = RunCurveStep(w.den, w.data, w.tables, o);
  ASSERT_TRUE(r.ok);
  ASSERT_TRUE(r.airVoid.has_value());
  EXPECT_FALSE(r.airVoid->ok);
  ASSERT_TRUE(r.airVoid->error.has_value());
  ASSERT_TRUE(r.summary.has_value()) << "the results still go to the summary";
  EXPECT_EQ(r.summary->target.omcColumn, "sum_omcM");
  EXPECT_EQ(r.summary->target.recordText, " 2");
  EXPECT_EQ(r.summary->omcText, r.curve.omcText);
}

TEST(CurveStep, AirVoidLineWhenAsked) {
  Window w;
  w.points({{"12.30", "1.70"}, {"14.60", "1.78"}, {"16.90", "1.85"}, {"18.40", "1.80"},
            {"19.80", "1.72"}});
  CurveStepOptions o = Options();
  o.airVoidLine = true;
  o.airVoidText = "20%";
  const CurveStepResult r = RunCurveStep(w.den, w.data, w.tables, o);
  ASSERT_TRUE(r.ok);
  ASSERT_TRUE(r.airVoid.has_value());
  ASSERT_TRUE(r.airVoid->ok);
  EXPECT_EQ(r.airVoid->label, "20% Air Void Line (Gs = 2.65)");
  // At a density of 1.95, ((1 - 0.20) / 1.95 - 1 / 2.65) x 100 = 3.29, the first dot's water
  // content.
  EXPECT_NEAR(r.airVoid->points.front().x(), 3.29, 0.005);
}

// A name for messages, the points to place, and a word the error text must contain.
struct RefusedCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> points;
  const char* word;
};

// Refused when there are fewer than three points or the densities span only 0.02. Also refused
// when two points share a water content, when the texts are still the blanks from Calculate, or
// when no density is above 0. Each refusal leaves no curve rows and no summary, but the
// curve-point grid still gets n + 1 rows.
TEST(CurveStep, RefusedStepsComputeNothing) {
  const RefusedCase cases[] = {
      {"no samples", {}, "three points"},
      {"two samples", {{"12.30", "1.70"}, {"14.60", "1.78"}}, "three points"},
      {"flat densities", {{"12.30", "1.80"}, {"14.60", "1.81"}, {"16.90", "1.82"}}, "0.03"},
      {"equal water contents", {{"12.30", "1.70"}, {"12.30", "1.78"}, {"16.90", "1.85"}},
       "same water content"},
      {"not calculated", {{"     ", "     "}, {"     ", "     "}, {"     ", "     "}}, "Calculate"},
      {"no positive density", {{"12.30", "0.00"}, {"14.60", "-1.00"}, {"16.90", "0.00"}},
       "above 0"},
  };
  for (const auto& rc : cases) {
    Window w;
    int c = 1;
    for (const auto& [wc, dd] : rc.points) {
      w.den.setText(2, c, "4000");
      w.den.setText(3, c, wc);
      w.den.setText(6, c, dd);
      ++c;
    }
    const CurveStepResult r = RunCurveStep(w.den, w.data, w.tables, Options());
    EXPECT_FALSE(r.ok) << rc.name;
    ASSERT_TRUE(r.error.has_value()) << rc.name;
    EXPECT_TRUE(r.error->text.contains(rc.word)) << rc.name << ": " << r.error->text.toStdString();
    EXPECT_FALSE(r.summary.has_value()) << rc.name;
    EXPECT_TRUE(r.curve.rows.empty()) << rc.name;
    EXPECT_EQ(w.data.rows(), int(rc.points.size()) + 1) << "the points are still gathered";
  }
}

// Links Calculate to the curve step: each point's text is the water content in wt row 7.
TEST(CurveStep, FromReadingsToResults) {
  // Six samples typed into the grids, Calculate, then the curve step.
  GridModel wt(8, 7, 1, 1);
  Window w;
  const char* wet[] = {"145.20", "150.10", "152.30", "149.80", "151.00", "148.60"};
  const char* dry[] = {"134.90", "137.80", "137.50", "133.40", "132.90", "129.60"};
  const char* soil[] = {"5700", "5820", "5930", "5960", "5930", "5880"};
  for (int c = 1; c <= 6; ++c) {
    wt.setText(2, c, wet[c - 1]);
    wt.setText(3, c, dry[c - 1]);
    wt.setText(4, c, "32.70");
    w.den.setText(1, c, soil[c - 1]);
    w.den.setText(2, c, "4000");
  }
  ASSERT_TRUE(Calculate(wt, w.den, "10.16", "11.64").ok);
  const CurveStepResult r = RunCurveStep(w.den, w.data, w.tables, Options());
  ASSERT_TRUE(r.ok) << (r.error ? r.error->text.toStdString() : "");
  EXPECT_EQ(r.points.size(), 6u);
  EXPECT_EQ(r.points[0].wText, wt.text(7, 1));
  // The maximum lies among the curve rows and not below the highest point.
  double highest = 0;
  for (const auto& p : r.points) highest = std::max(highest, p.d);
  EXPECT_GE(r.curve.mdd, highest);
  // mddText is mdd written with two fixed decimals.
  EXPECT_EQ(r.curve.mddText, QString::number(r.curve.mdd, 'f', 2));
  // The optimum must lie between the first and last samples' water contents, which increase from
  // column to column here.
  EXPECT_GE(r.curve.omc, r.points.front().w);
  EXPECT_LE(r.curve.omc, r.points.back().w);
}

}  // namespace
