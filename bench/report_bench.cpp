// The compaction report: page 1 drawn on the preview surface (frame, header
// block, body, brand names, logos and approver read as the preview does),
// and the printed document (cover page and report page) written to a PDF.
// Targets: median under 50 ms and under 200 ms.
//
//   build/bin/soillab_bench --benchmark_filter=Report
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "store/branddb.h"
#include "compaction/curve_step.h"
#include "compaction_report/compaction_page.h"
#include "platform/grid/gridmodel.h"
#include "report/report_pages.h"

namespace {

// A program folder with a brand folder filled in, for the lifetime of a run.
struct Folder : bench::BrandedFolder {
  Folder() : BrandedFolder(QStringLiteral("Dr. Prasert Wongsa")) {
    branddb::LogoNames n;
    n.dep = QStringLiteral("Soil and Materials Testing Section");
    n.ins = QStringLiteral("Regional Highway Laboratory 4");
    n.cov1 = n.dep;
    n.cov2 = n.ins;
    n.cov3 = QStringLiteral("Khon Kaen");
    branddb::WriteLogoNames(n, nullptr);
  }
};

// The report of a full compaction window: readings, results, the graph
// pictures the preview pastes and the curve that paper draws again.
std::shared_ptr<const compaction::CompactionReportBody> Report() {
  auto s = std::make_shared<compaction::CompactionReportData>();
  s->testCode = QStringLiteral("StdSoil");
  s->material = QStringLiteral("Soil");
  compaction::CompactionReportData& c = *s;
  report::HeaderSnapshot& h = c.header;
  h.labName = QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน\r\nStandard Compaction Test");
  h.statusPath = QStringLiteral("Database File is /home/lab/TALU_Highway 3012.mdb");
  h.client = QStringLiteral("Department of Rural Roads");
  h.reportNo = QStringLiteral("CT-2024/017");
  h.project = QStringLiteral("Widening of Highway 3012, km 14+200 - km 21+650");
  h.location = QStringLiteral("Borrow pit B2");
  h.soil = QStringLiteral("Lateritic gravel");
  h.testDate = QDate(2024, 3, 9);
  h.tester = QStringLiteral("Somchai Jaidee");
  h.checker = QStringLiteral("Malee Srisuk");
  c.MSHWt = report::GridTexts(8, QVector<QString>(7));
  c.MSHDensity = report::GridTexts(7, QVector<QString>(7));
  for (int col = 1; col <= 6; ++col) {
    for (int r = 1; r < 8; ++r) c.MSHWt[r][col] = QString::number(20.0 + r * 7.31 + col, 'f', 2);
    for (int r = 0; r < 7; ++r) c.MSHDensity[r][col] = QString::number(1.0 + r * 3.17 + col, 'f', 2);
  }
  c.cboLayer = QStringLiteral("3");
  c.cboBlow = QStringLiteral("25");
  c.cboWt = QStringLiteral("2.5 kg");
  c.txtDia = QStringLiteral("10.16");
  c.txtHeight = QStringLiteral("11.64");
  c.txtOMC = QStringLiteral("17.8");
  c.txtDmax = QStringLiteral("1.71");
  c.picgraph1 = QImage(457, 305, QImage::Format_RGB32);
  c.picgraph1.fill(QColor(224, 224, 224));
  c.picGraph = QImage(305, 225, QImage::Format_RGB32);
  c.picGraph.fill(Qt::white);
  GridModel den(7, 7, 0, 1), data(7, 2, 1, 0);
  const char* w[] = {"10.08", "12.00", "14.00", "16.00", "18.00", "19.61"};
  const char* d[] = {"1.64", "1.72", "1.79", "1.80", "1.76", "1.70"};
  for (int col = 1; col <= 6; ++col) {
    den.setText(2, col, QStringLiteral("4000"));
    den.setText(3, col, QString::fromLatin1(w[col - 1]));
    den.setText(6, col, QString::fromLatin1(d[col - 1]));
  }
  compaction::SplineTables tables;
  compaction::CurveStepOptions o;
  o.testCode = s->testCode;
  o.material = s->material;
  c.curve = compaction::RunCurveStep(den, data, tables, o);
  return std::make_shared<compaction::CompactionReportBody>(s);
}

void BM_ReportCompactionPreviewPage(benchmark::State& state) {
  Folder folder;
  // The preview window's page: screen density times the device pixel ratio.
  bench::PreviewPage(state, *Report(), 1, double(state.range(0)));
}
BENCHMARK(BM_ReportCompactionPreviewPage)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_ReportCompactionPrintToPdf(benchmark::State& state) {
  Folder folder;
  bench::PrintToPdf(state, *Report(), folder.file(QStringLiteral("report.pdf")));
}
BENCHMARK(BM_ReportCompactionPrintToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
