// The compaction window: Calculate on six full sample columns, the curve
// step's spline, maximum and graph drawn into the window's picture boxes,
// and loading the window from a project file. Target: median under 10 ms
// each.
#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "bench_support.h"
#include "common/catalogue.h"
#include "compaction/compaction_graph.h"
#include "compaction/frmcompaction.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/picturebox.h"

namespace {

void FillWindow(frmCompaction& w) {
  w.setEntry(*catalogue::FindEntry("mnuStd1"));
  const char* wet[] = {"145.20", "150.10", "152.30", "149.80", "151.00", "148.60"};
  const char* dry[] = {"134.90", "137.80", "137.50", "133.40", "132.90", "129.60"};
  const char* soil[] = {"5700", "5820", "5930", "5960", "5930", "5880"};
  w.txtDia->setText("10.16");
  w.txtHeight->setText("11.64");
  GridModel* wt = w.MSHWt->model();
  GridModel* den = w.MSHDensity->model();
  for (int c = 1; c <= 6; ++c) {
    wt->setText(1, c, QString::number(c));
    wt->setText(2, c, wet[c - 1]);
    wt->setText(3, c, dry[c - 1]);
    wt->setText(4, c, "32.70");
    den->setText(0, c, QString::number(8 + 2 * c));
    den->setText(1, c, soil[c - 1]);
    den->setText(2, c, "4000");
  }
}

// A project file whose compaction table holds six samples.
struct Project : bench::WindowProject<frmCompaction> {
  Project() : WindowProject("mnuStd1", FillWindow) {}
};

void BM_WindowCalculate(benchmark::State& state) {
  frmCompaction w;
  FillWindow(w);
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdCal_Click());
}
BENCHMARK(BM_WindowCalculate)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Points, spline, maximum and the whole graph with the zero-air-voids line,
// drawn into the window's two picture boxes.
void BM_CurveAndGraphInPictureBoxes(benchmark::State& state) {
  frmCompaction w;
  FillWindow(w);
  w.cmdCal_Click();
  compaction::SplineTables tables;
  compaction::CurveStepOptions o;
  o.airVoidLine = true;
  o.airVoidText = "0%";
  o.gsText = "2.65";
  GridModel data(7, 2, 1, 0);
  const compaction::GraphBoxes boxes{w.picgraph1->surface(), w.picGraph->surface()};
  for (auto _ : state) {
    const compaction::CurveStepResult step =
        compaction::RunCurveStep(*w.MSHDensity->model(), data, tables, o);
    compaction::DrawCompactionGraph(boxes, step);
    benchmark::DoNotOptimize(w.picGraph->surface().image().constBits());
  }
}
BENCHMARK(BM_CurveAndGraphInPictureBoxes)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The button as the technician presses it: the same, plus the result boxes
// and the summary record written to the project file.
void BM_CurveButtonWithSummary(benchmark::State& state) {
  Project project;
  frmCompaction w;
  FillWindow(w);
  w.cmdCal_Click();
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdOMC_Click());
}
BENCHMARK(BM_CurveButtonWithSummary)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_LoadWindowFromProject(benchmark::State& state) {
  Project project;
  bench::LoadWindow<frmCompaction>(state, project.path, "mnuStd1");
}
BENCHMARK(BM_LoadWindowFromProject)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A fresh window (its own load: grids, empty graph, person lists) filled
// from the project file, as each toolbar choice does.
void BM_OpenAndLoadWindow(benchmark::State& state) {
  Project project;
  bench::OpenAndLoadWindow<frmCompaction>(state, project.path, "mnuStd1");
}
BENCHMARK(BM_OpenAndLoadWindow)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
