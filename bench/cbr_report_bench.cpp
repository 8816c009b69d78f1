// The CBR report of a soaked test with three moulds, thirteen penetration
// rows and the design CBR: each page drawn on the preview surface (page 1
// with its frame and header block, page 2 with its frame, table and both
// graphs), and the printed document (cover page and both pages) written to
// a PDF. Targets: median under 50 ms a page and under 200 ms the document.
//
//   build/bin/soillab_bench --benchmark_filter=CbrReport
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "cbr/cbr_calc.h"
#include "cbr/cbr_curves.h"
#include "cbr/cbr_density.h"
#include "cbr/cbr_grids.h"
#include "cbr_report/cbr_pages.h"
#include "common/numbers.h"
#include "common/programfolder.h"
#include "platform/grid/gridmodel.h"
#include "report/report_pages.h"
#include "store/brandlist.h"

namespace {

report::GridTexts Texts(const GridModel& g) {
  report::GridTexts t(g.rows());
  for (int r = 0; r < g.rows(); ++r) {
    t[r].resize(g.cols());
    for (int c = 0; c < g.cols(); ++c) t[r][c] = g.text(r, c);
  }
  return t;
}

std::shared_ptr<const cbr::CbrReportBody> Report() {
  GridModel water, comp, penHead, swell, pen, lpc;
  cbr::ShapeWaterGrid(water);
  cbr::ShapeCompactionGrid(comp);
  cbr::ShapeSwellGrid(swell);
  cbr::ShapePenetrationHeadGrid(penHead, comp);
  cbr::ShapePenetrationGrid(pen, penHead);
  cbr::ShapeResultsGrid(lpc);
  const char* masses[] = {"7500", "7300", "7050", "7560", "7350", "7110"};
  for (int c = 1; c <= 6; ++c) {
    water.setText(1, c, QString::number(c));
    water.setText(2, c, "150");
    water.setText(3, c, "130");
    water.setText(4, c, "30");
    comp.setText(2, c, "56/5");
    comp.setText(3, c, "15.2");
    comp.setText(4, c, "11.7");
    comp.setText(5, c, masses[c - 1]);
    comp.setText(6, c, "3200");
  }
  const char* dates[] = {"01/02/2024", "02/02/2024", "03/02/2024", "04/02/2024", "05/02/2024"};
  for (int r = 3; r <= 7; ++r) {
    swell.setText(r, 0, dates[r - 3]);
    swell.setText(r, 1, "8");
    for (int d : {3, 5, 7}) swell.setText(r, d, QString::number(1 + 0.1 * r));
  }
  const int dials[3][13] = {{0, 12, 30, 50, 68, 84, 98, 110, 121, 131, 140, 148, 155},
                            {0, 6, 16, 28, 39, 49, 58, 66, 73, 80, 86, 91, 96},
                            {0, 3, 8, 14, 20, 26, 31, 36, 40, 44, 48, 51, 54}};
  pen.setRows(13);
  for (int r = 0; r < 13; ++r) {
    pen.setText(r, 0, num::FormatMask(r * 0.025, u"0.000"));
    for (int m = 1; m <= 3; ++m) pen.setText(r, 3 * m - 2, QString::number(dials[m - 1][r]));
  }
  cbr::Calculate({water, comp, lpc, swell, pen}, "10", cbr::Soaking::Soaked);
  std::array<double, 3> corrections{0, 0, 0};
  auto curves = cbr::RunLoadPenetrationCurves(pen, lpc, {false, false, false}, corrections, "Soil");
  auto design = cbr::RunDesignCbr(lpc, "95%", "1.70", "Soil");

  auto d = std::make_shared<cbr::CbrReportData>();
  d->testCode = QStringLiteral("CBRSoil");
  d->material = QStringLiteral("Soil");
  d->header.statusPath = QStringLiteral("Database File is /home/lab/TALU_Highway 3012.mdb");
  d->header.client = QStringLiteral("Department of Rural Roads");
  d->header.project = QStringLiteral("Widening of Highway 3012");
  d->header.location = QStringLiteral("Borrow pit B2");
  d->header.soil = QStringLiteral("Lateritic gravel");
  d->header.testDate = QDate(2024, 3, 9);
  d->header.tester = QStringLiteral("Somchai Jaidee");
  d->header.checker = QStringLiteral("Malee Srisuk");
  d->soaking = cbr::Soaking::Soaked;
  d->compaction = cbr::CompactionSource::Standard;
  d->txtOMC = QStringLiteral("18.0");
  d->txtMDD = QStringLiteral("1.70");
  d->txtCompaction = QStringLiteral("Standard Compaction");
  d->txtK = QStringLiteral("10");
  d->txtWeight = QStringLiteral("4.5");
  d->cboCBR = QStringLiteral("95%");
  d->txtCBR = design.txtCBR;
  d->designComputed = design.ok;
  d->MSHWater = Texts(water);
  d->MSHCompaction = Texts(comp);
  d->MSHSwell = Texts(swell);
  d->MSHPenetrate1 = Texts(pen);
  d->mshLPC = Texts(lpc);
  d->penetrationGraph = curves.graph;
  d->densityGraph = design.graph;
  return std::make_shared<cbr::CbrReportBody>(d);
}

// A program folder with a fresh brand folder, for the lifetime of a run.
struct Folder {
  QTemporaryDir dir;
  Folder() {
    SetProgramFolderForTesting(dir.path());
    MakeFreshBrandList(BrandFolder());
  }
  ~Folder() { SetProgramFolderForTesting(QString()); }
};

void BM_CbrReportPreviewPage(benchmark::State& state) {
  Folder folder;
  const auto body = Report();
  surface::ImageSurface page(QSizeF(1, 1));
  const int n = int(state.range(0));
  for (auto _ : state) {
    report::DrawPreviewPage(page, body.get(), n);
    benchmark::DoNotOptimize(page.image().constBits());
  }
}
BENCHMARK(BM_CbrReportPreviewPage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_CbrReportPrintToPdf(benchmark::State& state) {
  Folder folder;
  const auto body = Report();
  const QString pdf = folder.dir.filePath(QStringLiteral("cbr.pdf"));
  for (auto _ : state) {
    surface::PrinterSurface printer(pdf);
    QString error;
    if (!report::PrintReport(printer, *body, &error)) state.SkipWithError("PDF not written");
  }
}
BENCHMARK(BM_CbrReportPrintToPdf)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
