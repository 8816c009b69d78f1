// Field density: Calculate on six full test holes and two calibrations (the
// arithmetic, and the window's button with its summary entry), the window
// loaded from a project file, the report page drawn on the A4 preview
// surface (frame, header block and body), and the printed document (cover
// page and report page) to a PDF.
// Targets: median under 10 ms (Calculate, window load), 50 ms (page) and
// 200 ms (PDF).
//
//   build/bin/soillab_bench --benchmark_filter=Density
#include <benchmark/benchmark.h>

#include <QRadioButton>
#include <QTemporaryDir>

#include "bench_support.h"
#include "report/grid_texts.h"
#include "common/catalogue.h"
#include "common/state.h"
#include "density/density_calc.h"
#include "density/density_grids.h"
#include "density/density_report.h"
#include "density/frmdensity.h"
#include "platform/grid/gridwidget.h"
#include "store/projectdb.h"
#include "platform/grid/gridmodel.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "report/page_frame.h"

namespace {

struct Window {
  GridModel wsand, dsand, wsoil, volume, water, summary;
  Window() {
    using density::GridId;
    density::ShapeGrid(wsand, GridId::Wsand);
    density::ShapeGrid(dsand, GridId::Dsand);
    density::ShapeGrid(wsoil, GridId::Wsoil);
    density::ShapeGrid(volume, GridId::Volume);
    density::ShapeGrid(water, GridId::Water);
    density::ShapeGrid(summary, GridId::Summary);
    for (int c = 1; c <= 3; ++c) {
      wsand.setText(1, c, QString::number(6000 + 5 * c));
      wsand.setText(2, c, QString::number(4300 + 4 * c));
    }
    for (int c = 1; c <= 2; ++c) {
      dsand.setText(1, c, QStringLiteral("10.16"));
      dsand.setText(2, c, QStringLiteral("11.64"));
      dsand.setText(3, c, QStringLiteral("4000"));
      dsand.setText(4, c, QString::number(5350 + 10 * c));
    }
    for (int c = 1; c <= 6; ++c) {
      wsoil.setText(1, c, QString::number(2600 + 20 * c));
      wsoil.setText(2, c, QStringLiteral("200"));
      volume.setText(1, c, QString::number(7000 + 30 * c));
      volume.setText(2, c, QStringLiteral("3500"));
      water.setText(1, c, QString::number(150 + c));
      water.setText(2, c, QStringLiteral("135"));
      water.setText(3, c, QStringLiteral("35"));
      summary.setText(1, c, QStringLiteral("1.75"));
    }
  }
  density::Grids grids() { return {wsand, dsand, wsoil, volume, water, summary}; }
};

density::DensityReportData ReportData() {
  Window w;
  density::Calculate(w.grids(), QStringLiteral("Soil"));
  density::DensityReportData d;
  report::HeaderSnapshot& h = d.header;
  h.labName = QStringLiteral(
      "การทดสอบหาความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย\r\nField Density Test by Sand Cone Method");
  h.statusPath = QStringLiteral("Database File is /home/lab/TALU_Highway 3012.mdb");
  h.client = QStringLiteral("Department of Rural Roads");
  h.reportNo = QStringLiteral("FD-2024/031");
  h.project = QStringLiteral("Widening of Highway 3012, km 14+200 - km 21+650");
  h.location = QStringLiteral("Subgrade, km 14+350");
  h.soil = QStringLiteral("Lateritic gravel");
  h.testDate = QDate(2024, 3, 9);
  h.tester = QStringLiteral("Somchai Jaidee");
  h.checker = QStringLiteral("Malee Srisuk");
  h.position = QStringLiteral("Sta. 14+350, RT 3.5 m");
  d.MSHWsand = report::TextsOf(w.wsand);
  d.MSHDsand = report::TextsOf(w.dsand);
  d.MSHWsoil = report::TextsOf(w.wsoil);
  d.MSHVolume = report::TextsOf(w.volume);
  d.MSHWater = report::TextsOf(w.water);
  d.MSHSummary = report::TextsOf(w.summary);
  d.optStd = true;
  return d;
}

// Six test holes typed into a window's grids.
void FillWindow(frmDensity& w) {
  const Window src;
  const std::pair<const GridModel*, GridWidget*> grids[] = {
      {&src.wsand, w.MSHWsand}, {&src.dsand, w.MSHDsand},   {&src.wsoil, w.MSHWsoil},
      {&src.volume, w.MSHVolume}, {&src.water, w.MSHWater}, {&src.summary, w.MSHSummary}};
  for (const auto& [from, to] : grids)
    for (int r = 1; r < from->rows(); ++r)
      for (int c = 1; c < from->cols(); ++c) to->model()->setText(r, c, from->text(r, c));
}

// A project file whose soil density test holds six holes saved against the
// standard compaction test, which has its maximum dry density.
struct Project : bench::ProjectFile {
  Project() {
    gCurrentFile = path;
    {
      QString error;
      db::Connection conn;
      conn.open(path, &error);
      for (int r = 1; r <= 6; ++r)
        projectdb::UpdateRecord(conn, QStringLiteral("STDSOIL"), r,
                                {{QStringLiteral("std_mdd"), QStringLiteral("1.75")}}, &error);
    }
    bench::SaveThroughWindow<frmDensity>("mnuDen1", [](frmDensity& w) {
      FillWindow(w);
      w.optStd->setChecked(true);
    });
  }
};

void BM_DensityCalculateSixHoles(benchmark::State& state) {
  Window w;
  for (auto _ : state) {
    auto res = density::Calculate(w.grids(), QStringLiteral("Soil"));
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_DensityCalculateSixHoles)->Unit(benchmark::kMicrosecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The button as the technician presses it: every computed cell, and the
// average written into the summary record of the project file.
void BM_DensityCalculateButtonWithSummary(benchmark::State& state) {
  Project project;
  frmDensity w;
  w.setEntry(*catalogue::FindEntry(QStringLiteral("mnuDen1")));
  FillWindow(w);
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdCal_Click());
}
BENCHMARK(BM_DensityCalculateButtonWithSummary)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Loading the window: HEAD, the six records, the stored compaction choice
// reading the compaction test's table, the stored maximum dry densities.
void BM_DensityLoadWindowFromProject(benchmark::State& state) {
  Project project;
  bench::LoadWindow<frmDensity>(state, project.path, "mnuDen1");
}
BENCHMARK(BM_DensityLoadWindowFromProject)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A fresh window (its own set-up: six grids, editors, person lists) filled
// from the project file, as each toolbar choice does.
void BM_DensityOpenAndLoadWindow(benchmark::State& state) {
  Project project;
  bench::OpenAndLoadWindow<frmDensity>(state, project.path, "mnuDen1");
}
BENCHMARK(BM_DensityOpenAndLoadWindow)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_DensityPreviewPage(benchmark::State& state) {
  const density::DensityReportData d = ReportData();
  const report::FrameInput in{QStringLiteral("DenSoil"), d.header, report::BrandData{}};
  surface::ImageSurface page(QSizeF(1, 1));
  for (auto _ : state) {
    page.matchPage(surface::PageGeometry::A4());
    report::DrawPageFrame(page, in, report::PageTarget::Preview);
    density::DrawDensityBody(page, d, QStringLiteral("Dr. Prasert Wongsa"),
                             report::PageTarget::Preview);
  }
}
BENCHMARK(BM_DensityPreviewPage)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_DensityReportToPdf(benchmark::State& state) {
  const density::DensityReportData d = ReportData();
  const report::FrameInput in{QStringLiteral("DenSoil"), d.header, report::BrandData{}};
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("density.pdf"));
  for (auto _ : state) {
    surface::PrinterSurface paper(pdf);
    report::PrintPageFrame(paper, in);
    density::DrawDensityBody(paper, d, QStringLiteral("Dr. Prasert Wongsa"),
                             report::PageTarget::Printer);
    benchmark::DoNotOptimize(paper.endDoc());
  }
}
BENCHMARK(BM_DensityReportToPdf)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
