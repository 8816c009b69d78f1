// The sieve analysis window: Calculate, Plot Graph (straight and smoothed,
// with D60, D30, D10) drawn into the window's picture boxes, Classify with
// its chart and the summary record written to the project file, and loading
// the window from a project file. Target: median under 10 ms each.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QLineEdit>

#include "bench_support.h"
#include "common/catalogue.h"
#include "platform/grid/gridwidget.h"
#include "sieve/frmsieve.h"
#include "sieve/sieve_calc.h"

namespace {

// Ten sieves from 2 in down to the pan, washed: the longest smoothed curve.
void FillWindow(frmSieve& w) {
  w.setEntry(*catalogue::FindEntry("mnuSie1"));
  GridModel* g = w.MSHSieve->model();
  sieve::BuildSieveSet(*g, {0, 2, 3, 5, 6, 8, 12, 16, 18, 19});
  const char* withSoil[] = {"520.5", "565.2", "588.4", "602.3", "640.7",
                            "655.1", "701.9", "640.2", "560.8", "340.6"};
  for (int r = 1; r <= 10; ++r) {
    g->setText(r, sieve::kColMassSieve, QStringLiteral("500"));
    g->setText(r, sieve::kColMassSieveSoil, QString::fromLatin1(withSoil[r - 1]));
  }
  w.txtGsoil->setText("1000.00");
  w.txtLL->setText("30");
  w.txtPL->setText("20");
}

// A project file holding the readings, and the window's shared state on it.
struct Project : bench::WindowProject<frmSieve> {
  Project() : WindowProject("mnuSie1", FillWindow) {}
};

void BM_SieveWindowCalculate(benchmark::State& state) {
  frmSieve w;
  FillWindow(w);
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdCal_Click());
}
BENCHMARK(BM_SieveWindowCalculate)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void PlotInWindow(benchmark::State& state, bool smooth) {
  frmSieve w;
  FillWindow(w);
  w.cmdCal_Click();
  w.chkSmooth->setChecked(smooth);
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdgraph_Click());
}
void BM_SieveWindowPlotStraight(benchmark::State& state) { PlotInWindow(state, false); }
BENCHMARK(BM_SieveWindowPlotStraight)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);
void BM_SieveWindowPlotSmoothed(benchmark::State& state) { PlotInWindow(state, true); }
BENCHMARK(BM_SieveWindowPlotSmoothed)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The button as the technician presses it: chart, both systems, boxes and
// the summary record.
void BM_SieveWindowClassify(benchmark::State& state) {
  Project project;
  frmSieve w;
  FillWindow(w);
  w.cmdCal_Click();
  w.cmdgraph_Click();
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdClass_Click());
}
BENCHMARK(BM_SieveWindowClassify)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_SieveWindowLoad(benchmark::State& state) {
  Project project;
  bench::LoadWindow<frmSieve>(state, project.path, "mnuSie1");
}
BENCHMARK(BM_SieveWindowLoad)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A fresh window (its own load: grid, list, graph and chart, person lists)
// filled from the project file, as each toolbar choice does.
void BM_SieveWindowOpenAndLoad(benchmark::State& state) {
  Project project;
  bench::OpenAndLoadWindow<frmSieve>(state, project.path, "mnuSie1");
}
BENCHMARK(BM_SieveWindowOpenAndLoad)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
