// The CBR window: its buttons as the technician presses them (Calculate,
// "Load-Penetration Curve" with its graph and summary entry, "CBR Value
// from Graph" with its graph and summary entry) and loading the window from
// a project file holding three moulds, five swell readings and thirteen
// penetration rows. Target: median under 10 ms each.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include "cbr/frmcbr.h"
#include "common/catalogue.h"
#include "common/numbers.h"
#include "common/state.h"
#include "platform/grid/gridwidget.h"
#include "store/projectdb.h"

namespace {

void FillWindow(frmCBR& w) {
  w.setEntry(*catalogue::FindEntry("mnuCBR1"));
  const char* masses[] = {"7500", "7300", "7050", "7560", "7350", "7110"};
  GridModel* water = w.MSHWater->model();
  GridModel* comp = w.MSHCompaction->model();
  for (int c = 1; c <= 6; ++c) {
    water->setText(1, c, QString::number(c));
    water->setText(2, c, "150");
    water->setText(3, c, "130");
    water->setText(4, c, "30");
    comp->setText(2, c, "56/5");
    comp->setText(3, c, "15.2");
    comp->setText(4, c, "11.7");
    comp->setText(5, c, masses[c - 1]);
    comp->setText(6, c, "3200");
  }
  const char* dates[] = {"01/02/2024", "02/02/2024", "03/02/2024", "04/02/2024", "05/02/2024"};
  GridModel* swell = w.MSHSwell->model();
  for (int r = 3; r <= 7; ++r) {
    swell->setText(r, 0, dates[r - 3]);
    swell->setText(r, 1, "8");
    for (int d : {3, 5, 7}) swell->setText(r, d, QString::number(1 + 0.1 * r));
  }
  const int dials[3][13] = {{0, 12, 30, 50, 68, 84, 98, 110, 121, 131, 140, 148, 155},
                            {0, 6, 16, 28, 39, 49, 58, 66, 73, 80, 86, 91, 96},
                            {0, 3, 8, 14, 20, 26, 31, 36, 40, 44, 48, 51, 54}};
  GridModel* pen = w.MSHPenetrate1->model();
  pen->setRows(13);
  for (int r = 0; r < 13; ++r) {
    pen->setText(r, 0, num::FormatMask(r * 0.025, u"0.000"));
    for (int m = 1; m <= 3; ++m) pen->setText(r, 3 * m - 2, QString::number(dials[m - 1][r]));
  }
  w.txtK->setText("10");
  w.txtWeight->setText("4.5");
  w.setSoaking(cbr::Soaking::Soaked);
}

// A project file holding the readings, and the window's shared state on it.
struct Project {
  QTemporaryDir dir;
  QString path = dir.filePath("TALU_Bench.mdb");
  Project() {
    QString error;
    projectdb::CreateProjectFile(path, &error);
    gCurrentFile = path;
    gTestCode = "CBRSoil";
    gMaterial = "Soil";
    frmCBR w;
    FillWindow(w);
    w.save();
  }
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
  frmCBR w;
  w.setEntry(*catalogue::FindEntry("mnuCBR1"));
  QString error;
  for (auto _ : state) benchmark::DoNotOptimize(w.loadFrom(project.path, &error));
}
BENCHMARK(BM_CbrLoadWindowFromProject)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A fresh window (grids, person lists) filled from the project file, as each
// toolbar choice does.
void BM_CbrOpenAndLoadWindow(benchmark::State& state) {
  Project project;
  QString error;
  for (auto _ : state) {
    frmCBR w;
    w.setEntry(*catalogue::FindEntry("mnuCBR1"));
    benchmark::DoNotOptimize(w.loadFrom(project.path, &error));
  }
}
BENCHMARK(BM_CbrOpenAndLoadWindow)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
