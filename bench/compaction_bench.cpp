// Compaction arithmetic: Calculate on six full sample columns, and the
// spline walk with its maximum. Target: median well under 10 ms each.
#include <benchmark/benchmark.h>

#include "compaction/compaction_calc.h"
#include "compaction/curve_step.h"
#include "compaction/spline.h"
#include "platform/grid/gridmodel.h"

namespace {

// Columns 1 to 6 get the column number, wet, dry and a common "32.70" in wt rows 1 to 4. Density
// row 0 gets 8 + 2c, which is 10 for column 1 and 20 for column 6. Rows 1 and 2 get the soil mass
// and "4000".
void FillSixColumns(GridModel& wt, GridModel& den) {
  const char* wet[] = {"145.20", "150.10", "152.30", "149.80", "151.00", "148.60"};
  const char* dry[] = {"134.90", "137.80", "137.50", "133.40", "132.90", "129.60"};
  const char* soil[] = {"5700", "5820", "5930", "5960", "5930", "5880"};
  for (int c = 1; c <= 6; ++c) {
    wt.setText(1, c, QString::number(c));
    wt.setText(2, c, wet[c - 1]);
    wt.setText(3, c, dry[c - 1]);
    wt.setText(4, c, "32.70");
    den.setText(0, c, QString::number(8 + 2 * c));
    den.setText(1, c, soil[c - 1]);
    den.setText(2, c, "4000");
  }
}

void BM_CalculateSixColumns(benchmark::State& state) {
  // Both grids are sized so that columns 1 to 6 of the rows written above exist.
  GridModel wt(8, 7, 1, 1), den(7, 7, 0, 1);
  FillSixColumns(wt, den);
  for (auto _ : state) {
    // Diameter and height are passed as text, "10.16" and "11.64", the way the window holds them.
    auto res = compaction::Calculate(wt, den, "10.16", "11.64");
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_CalculateSixColumns)->Unit(benchmark::kMicrosecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Six points from 8 % to 20 %: about 1200 curve rows at 0.01.
void BM_SplineAndMaximum(benchmark::State& state) {
  std::vector<compaction::CurvePoint> pts;
  const char* w[] = {"8.00", "10.40", "12.80", "15.20", "17.60", "20.00"};
  const char* d[] = {"1.62", "1.71", "1.79", "1.82", "1.77", "1.69"};
  // Each point is parsed from a pair of texts, not built from numbers.
  for (int i = 0; i < 6; ++i) pts.push_back(compaction::CurvePoint::FromTexts(w[i], d[i]));
  // The tables are made once and reused on every iteration, so only the spline and maximum are
  // timed.
  compaction::SplineTables tables;
  for (auto _ : state) {
    auto res = compaction::ComputeCurve(pts, tables);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_SplineAndMaximum)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The whole curve step after Calculate: points, scale, spline, maximum,
// air-void line and summary entry.
void BM_CurveStepSixColumns(benchmark::State& state) {
  // data is a separate grid that RunCurveStep receives together with den.
  GridModel wt(8, 7, 1, 1), den(7, 7, 0, 1), data(7, 2, 1, 0);
  FillSixColumns(wt, den);
  // Calculate runs once, untimed, so den holds its results before the curve step reads it.
  compaction::Calculate(wt, den, "10.16", "11.64");
  compaction::SplineTables tables;
  compaction::CurveStepOptions o;
  // The air-void line is on, with "0%" voids and a specific gravity of "2.65", so its work is part
  // of the timing.
  o.airVoidLine = true;
  o.airVoidText = "0%";
  o.gsText = "2.65";
  o.testCode = "StdSoil";
  o.material = "Soil";
  for (auto _ : state) {
    auto res = compaction::RunCurveStep(den, data, tables, o);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_CurveStepSixColumns)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
