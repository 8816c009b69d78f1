// Sieve analysis: Calculate on a full set of ten sieves, Plot Graph straight
// and smoothed (with D60, D30, D10), the drawing of the grading graph and the
// plasticity chart, and Classify. Target: median well under 10 ms each.
#include <benchmark/benchmark.h>

#include "common/colors.h"
#include "platform/grid/gridmodel.h"
#include "platform/surface/imagesurface.h"
#include "sieve/plasticity_chart.h"
#include "sieve/sieve_calc.h"
#include "sieve/sieve_classify.h"
#include "sieve/sieve_graph.h"
#include "sieve/sieve_grids.h"
#include "sieve/sieve_plot.h"

namespace {

// Ten sieves from 2 in down to the pan: the longest smoothed curve the set
// can give (about 5000 rows).
void FillTenSieves(GridModel& g) {
  sieve::ShapeSieveGrid(g);
  sieve::BuildSieveSet(g, {0, 2, 3, 5, 6, 8, 12, 16, 18, 19});
  const char* withSoil[] = {"520.5", "565.2", "588.4", "602.3", "640.7",
                            "655.1", "701.9", "640.2", "560.8", "340.6"};
  for (int r = 1; r <= 10; ++r) {
    g.setText(r, sieve::kColMassSieve, QStringLiteral("500"));
    g.setText(r, sieve::kColMassSieveSoil, QString::fromLatin1(withSoil[r - 1]));
  }
}

void BM_SieveCalculate(benchmark::State& state) {
  GridModel g;
  FillTenSieves(g);
  for (auto _ : state) {
    auto res = sieve::Calculate(g, QStringLiteral("1000.00"), QStringLiteral("25.00"));
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_SieveCalculate)->Unit(benchmark::kMicrosecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void PlotAndDraw(benchmark::State& state, bool smooth) {
  GridModel g;
  FillTenSieves(g);
  sieve::Calculate(g, QStringLiteral("1000.00"), QStringLiteral("25.00"));
  sieve::WorkGrids work;
  sieve::PlotOptions o;
  o.smooth = smooth;
  surface::ImageSurface outer(QSizeF(sieve::kGraphOuterWidth, sieve::kGraphOuterHeight));
  surface::ImageSurface plot(QSizeF(sieve::kGraphPlotWidth, sieve::kGraphPlotHeight));
  for (auto _ : state) {
    auto res = sieve::PlotGraph(g, work.MSHData, work.MSH2, work.MSH3, o);
    sieve::DrawGradingGraph({outer, plot}, res.graph);
    benchmark::DoNotOptimize(res);
  }
}

void BM_SievePlotStraight(benchmark::State& state) { PlotAndDraw(state, false); }
BENCHMARK(BM_SievePlotStraight)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_SievePlotSmoothed(benchmark::State& state) { PlotAndDraw(state, true); }
BENCHMARK(BM_SievePlotSmoothed)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Classify with the chart and its point drawn.
void BM_SieveClassify(benchmark::State& state) {
  sieve::ClassifyInput in;
  in.txtLL = QStringLiteral("30");
  in.txtPL = QStringLiteral("20");
  in.txtP4 = QStringLiteral("90.0");
  in.txtP10 = QStringLiteral("70.0");
  in.txtP40 = QStringLiteral("49.8");
  in.txtP200 = QStringLiteral("9.6");
  in.mD60 = QStringLiteral("0.784109443884107");
  in.mD30 = QStringLiteral("0.180861840063349");
  in.mD10 = QStringLiteral("0.0763057141103518");
  in.material = QStringLiteral("Soil");
  surface::ImageSurface outer(QSizeF(sieve::kChartOuterWidth, sieve::kChartOuterHeight));
  surface::ImageSurface plot(QSizeF(sieve::kChartPlotWidth, sieve::kChartPlotHeight));
  for (auto _ : state) {
    auto res = sieve::Classify(in);
    sieve::DrawPlasticityChart({outer, plot}, res.chartPoint);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_SieveClassify)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
