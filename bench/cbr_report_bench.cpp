// The CBR report of a soaked test with three moulds, thirteen penetration
// rows and the design CBR: each page drawn on the preview surface (page 1
// with its frame and header block, page 2 with its frame, table and both
// graphs), and the printed document (cover page and both pages) written to
// a PDF. Targets: median under 50 ms a page and under 200 ms the document.
//
//   build/bin/soillab_bench --benchmark_filter=CbrReport
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "cbr/cbr_calc.h"
#include "cbr/cbr_curves.h"
#include "cbr/cbr_density.h"
#include "cbr/cbr_grids.h"
#include "cbr_report/cbr_pages.h"
#include "platform/grid/gridmodel.h"
#include "report/report_pages.h"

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
  const char* const masses[] = {"7500", "7300", "7050", "7560", "7350", "7110"};
  bench::FillCbrReadings(water, comp, swell, pen, masses);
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

void BM_CbrReportPreviewPage(benchmark::State& state) {
  bench::BrandedFolder folder;
  bench::PreviewPage(state, *Report(), int(state.range(0)));
}
BENCHMARK(BM_CbrReportPreviewPage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_CbrReportPrintToPdf(benchmark::State& state) {
  bench::BrandedFolder folder;
  bench::PrintToPdf(state, *Report(), folder.file(QStringLiteral("cbr.pdf")));
}
BENCHMARK(BM_CbrReportPrintToPdf)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
