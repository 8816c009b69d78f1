// The sieve analysis report: page 1 and the landscape chart page drawn on
// the preview surface (frame, header block, brand names, logos and approver
// read as the preview does), and the printed document (cover page, page 1
// and the chart page) written to a PDF. The chart carries the smoothed curve
// of ten sieves, its longest. Targets: median under 50 ms per page and under
// 200 ms for the document.
//
//   build/bin/soillab_bench --benchmark_filter=SieveReport
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "platform/grid/gridmodel.h"
#include "report/report_pages.h"
#include "sieve/sieve_calc.h"
#include "sieve/sieve_graph.h"
#include "sieve/sieve_grids.h"
#include "sieve/sieve_plot.h"
#include "sieve_report/sieve_page.h"

namespace {

std::shared_ptr<const sieve::SieveReportBody> Report() {
  GridModel g;
  sieve::ShapeSieveGrid(g);
  sieve::BuildSieveSet(g, {0, 2, 3, 5, 6, 8, 12, 16, 18, 19});
  const char* withSoil[] = {"520.5", "565.2", "588.4", "602.3", "640.7",
                            "655.1", "701.9", "640.2", "560.8", "340.6"};
  for (int r = 1; r <= 10; ++r) {
    g.setText(r, sieve::kColMassSieve, QStringLiteral("500"));
    g.setText(r, sieve::kColMassSieveSoil, QString::fromLatin1(withSoil[r - 1]));
  }
  // Total dry soil 1000.00 and wash loss 25.00 match txtGsoil and txtWl below, and 1000.00 − 25.00
  // = 975.00 gives txtDwp, so the report's boxes agree with the rows Calculate fills.
  const sieve::CalcResult calc = sieve::Calculate(g, QStringLiteral("1000.00"), QStringLiteral("25.00"));
  sieve::WorkGrids work;
  sieve::PlotOptions o;
  // Smoothing gives the ten-sieve set its longest curve, the heaviest case for the chart page.
  o.smooth = true;
  // PlotGraph writes into the work grids, and GraphDataFrom reads MSHData and MSH3 from them
  // later, so work must stay alive and untouched until then.
  const sieve::PlotResult plot = sieve::PlotGraph(g, work.MSHData, work.MSH2, work.MSH3, o);

  auto d = std::make_shared<sieve::SieveReportData>();
  d->testCode = QStringLiteral("SieSoil");
  d->material = QStringLiteral("Soil");
  report::HeaderSnapshot& h = d->header;
  h.labName = QStringLiteral("การทดสอบหาขนาดเม็ดดินด้วยวิธีร่อนผ่านตะแกรงมาตรฐาน\r\nSieve Analysis Test");
  h.statusPath = QStringLiteral("Database File is /home/lab/TALU_Highway 3012.mdb");
  h.client = QStringLiteral("Department of Rural Roads");
  h.reportNo = QStringLiteral("SA-2024/017");
  h.project = QStringLiteral("Widening of Highway 3012, km 14+200 - km 21+650");
  h.location = QStringLiteral("Borrow pit B2");
  h.soil = QStringLiteral("Lateritic gravel");
  h.testDate = QDate(2024, 3, 9);
  h.tester = QStringLiteral("Somchai Jaidee");
  h.checker = QStringLiteral("Malee Srisuk");
  d->txtGsoil = QStringLiteral("1000.00");
  d->txtDwp = QStringLiteral("975.00");
  d->txtWl = QStringLiteral("25.00");
  d->wetSieving = true;
  d->txtP4 = calc.txtP4;
  d->txtP200 = calc.txtP200;
  d->txtErr = calc.txtErr;
  // Each row is sized first and then filled with push_back, so it holds every cell of the grid,
  // header row and first column included, in column order.
  d->MSHSieve.resize(g.rows());
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.cols(); ++c) d->MSHSieve[r].push_back(g.text(r, c));
  d->txtD10 = plot.boxes.txtD10;
  d->txtD30 = plot.boxes.txtD30;
  d->txtD60 = plot.boxes.txtD60;
  d->txtCu = plot.boxes.txtCu;
  d->txtCc = plot.boxes.txtCc;
  d->txtLL = QStringLiteral("30");
  d->txtPL = QStringLiteral("20");
  d->txtSuscs = QStringLiteral("GW-GC");
  d->txtNuscs = QStringLiteral("Well-graded gravel with clay and sand");
  d->txtSaash = QStringLiteral("A-2-4(0)");
  d->txtMtype = QStringLiteral("Silty gravel and sand");
  d->graph = sieve::GraphDataFrom(g, work.MSHData, work.MSH3, true);
  d->Image3 = sieve::PercentPassingPicture();
  return std::make_shared<sieve::SieveReportBody>(d);
}

// The page is 1 or 2, the chart page. range(0) is the benchmark's Arg, passed on as the device
// pixel ratio. The branded folder lasts the whole call, so the brand names, logos and approver are
// there while the page is drawn.
void PreviewPage(benchmark::State& state, int page) {
  bench::BrandedFolder folder(QStringLiteral("Dr. Prasert Wongsa"));
  bench::PreviewPage(state, *Report(), page, double(state.range(0)));
}
void BM_SieveReportPreviewPage1(benchmark::State& state) { PreviewPage(state, 1); }
// Each page runs once at ratio 1 and once at ratio 2, seven repetitions each, and only the
// aggregates are reported.
BENCHMARK(BM_SieveReportPreviewPage1)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);
void BM_SieveReportPreviewChartPage(benchmark::State& state) { PreviewPage(state, 2); }
BENCHMARK(BM_SieveReportPreviewChartPage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)
    ->Repetitions(7)->ReportAggregatesOnly(true);

void BM_SieveReportPrintToPdf(benchmark::State& state) {
  // The PDF path comes from the folder, so the file is written inside that folder's lifetime.
  bench::BrandedFolder folder(QStringLiteral("Dr. Prasert Wongsa"));
  bench::PrintToPdf(state, *Report(), folder.file(QStringLiteral("sieve.pdf")));
}
BENCHMARK(BM_SieveReportPrintToPdf)->Unit(benchmark::kMillisecond)->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
