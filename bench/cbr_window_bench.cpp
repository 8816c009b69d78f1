// The CBR window: its buttons as the technician presses them (Calculate,
// "Load-Penetration Curve" with its graph and summary entry, "CBR Value
// from Graph" with its graph and summary entry) and loading the window from
// a project file holding three moulds, five swell readings and thirteen
// penetration rows. Target: median under 10 ms each.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>

#include "bench_support.h"
#include "cbr/frmcbr.h"
#include "common/catalogue.h"
#include "platform/grid/gridwidget.h"

namespace {

void FillWindow(frmCBR& w) {
  w.setEntry(*catalogue::FindEntry("mnuCBR1"));
  const char* const masses[] = {"7500", "7300", "7050", "7560", "7350", "7110"};
  bench::FillCbrReadings(*w.MSHWater->model(), *w.MSHCompaction->model(), *w.MSHSwell->model(),
                         *w.MSHPenetrate1->model(), masses);
  w.txtK->setText("10");
  w.txtWeight->setText("4.5");
  w.setSoaking(cbr::Soaking::Soaked);
}

// A project file holding the readings, and the window's shared state on it.
struct Project : bench::WindowProject<frmCBR> {
  Project() : WindowProject("mnuCBR1", FillWindow) {}
};

void BM_CbrWindowCalculate(benchmark::State& state) {
  frmCBR w;
  FillWindow(w);
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdCal_Click());
}
BENCHMARK(BM_CbrWindowCalculate)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Fits, graph in the picture boxes, CBR cells and the summary record.
void BM_CbrWindowLoadPenetrationCurves(benchmark::State& state) {
  Project project;
  frmCBR w;
  FillWindow(w);
  w.cmdCal_Click();
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdLPen_Click());
}
BENCHMARK(BM_CbrWindowLoadPenetrationCurves)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The CBR - dry density graph of a label, then the design CBR with its
// graph and summary record.
void BM_CbrWindowDensityGraphAndDesignCbr(benchmark::State& state) {
  Project project;
  frmCBR w;
  FillWindow(w);
  w.cmdCal_Click();
  w.cmdLPen_Click();
  w.txtMDD->setText("1.70");
  w.cboCBR->setEditText("95%");
  for (auto _ : state) {
    w.lblDensity_Click(cbr::Penetration::At01);
    benchmark::DoNotOptimize(w.cmdCBR_Click());
  }
}
BENCHMARK(BM_CbrWindowDensityGraphAndDesignCbr)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_CbrLoadWindowFromProject(benchmark::State& state) {
  Project project;
  bench::LoadWindow<frmCBR>(state, project.path, "mnuCBR1");
}
BENCHMARK(BM_CbrLoadWindowFromProject)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A fresh window (grids, person lists) filled from the project file, as each
// toolbar choice does.
void BM_CbrOpenAndLoadWindow(benchmark::State& state) {
  Project project;
  bench::OpenAndLoadWindow<frmCBR>(state, project.path, "mnuCBR1");
}
BENCHMARK(BM_CbrOpenAndLoadWindow)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
