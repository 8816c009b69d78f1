// Atterberg limits: Calculate on five cup and five thread trials, Plot Graph
// (fit, limits, indices), the flow curve drawn on the window's two picture
// boxes, the report page on the preview surface, and the printed document
// (cover page and report page) to a PDF; and the window itself: loaded from a
// project file, its Calculate and its Plot Graph button (graph, result boxes
// and the summary record written to the file). Targets: medians under 10 ms
// for Calculate, Plot Graph, the graph and the window's load, 50 ms for the
// page, 200 ms for the PDF.
//
//   build/bin/soillab_bench --benchmark_filter=Atterberg
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench_support.h"
#include "report/grid_texts.h"
#include "atterberg/frmatterberg.h"
#include "common/catalogue.h"
#include "common/state.h"
#include "platform/grid/gridwidget.h"
#include "report/report_pages.h"

#include "atterberg/atterberg_calc.h"
#include "atterberg/atterberg_graph.h"
#include "atterberg/atterberg_grids.h"
#include "atterberg/atterberg_report.h"
#include "common/colors.h"
#include "platform/grid/gridmodel.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "report/page_frame.h"

namespace {

using namespace atterberg;

struct Trials {
  GridModel ll, pl;
  Trials() {
    LayOutLiquidLimitGrid(ll);
    LayOutPlasticLimitGrid(pl);
    const char* blows[] = {"41", "33", "26", "21", "15"};
    const char* wet[] = {"38.62", "39.40", "40.11", "40.90", "41.35"};
    const char* wetPl[] = {"26.84", "27.10", "26.95", "27.30", "26.70"};
    for (int c = 1; c <= kTrials; ++c) {
      ll.setText(kLLBlows, c, blows[c - 1]);
      ll.setText(kLLWetCan, c, wet[c - 1]);
      ll.setText(kLLDryCan, c, "32.10");
      ll.setText(kLLCan, c, "18.25");
      pl.setText(kPLWetCan, c, wetPl[c - 1]);
      pl.setText(kPLDryCan, c, "25.62");
      pl.setText(kPLCan, c, "20.30");
    }
  }
};

AtterbergReportData ReportData() {
  Trials t;
  Calculate(t.ll, t.pl);
  const PlotResult plot = PlotGraph(t.ll, t.pl, QStringLiteral("Soil"));
  AtterbergReportData d;
  d.header.labName = QStringLiteral("การทดสอบหาขีดจำกัดอัตเทอร์เบิร์ก\r\nAtterberg Limits Test");
  d.header.statusPath = QStringLiteral("Database File is /home/lab/TALU_Highway 3012.mdb");
  d.header.client = QStringLiteral("Department of Rural Roads");
  d.header.reportNo = QStringLiteral("AL-2024/017");
  d.header.project = QStringLiteral("Widening of Highway 3012");
  d.header.location = QStringLiteral("Borrow pit B2");
  d.header.soil = QStringLiteral("Lateritic clay");
  d.header.testDate = QDate(2024, 3, 9);
  d.header.tester = QStringLiteral("Somchai Jaidee");
  d.header.checker = QStringLiteral("Malee Srisuk");
  d.MSHLL = report::TextsOf(t.ll);
  d.MSHPL = report::TextsOf(t.pl);
  d.results = plot.results;
  d.graph = plot.graph;
  return d;
}

void BM_AtterbergCalculate(benchmark::State& state) {
  Trials t;
  for (auto _ : state) {
    auto res = Calculate(t.ll, t.pl);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_AtterbergCalculate)->Unit(benchmark::kMicrosecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_AtterbergPlotGraph(benchmark::State& state) {
  Trials t;
  Calculate(t.ll, t.pl);
  for (auto _ : state) {
    auto res = PlotGraph(t.ll, t.pl, QStringLiteral("Soil"));
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_AtterbergPlotGraph)->Unit(benchmark::kMicrosecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Plot Graph as the window runs it: the results and both boxes drawn.
void BM_AtterbergPlotAndDraw(benchmark::State& state) {
  Trials t;
  Calculate(t.ll, t.pl);
  surface::ImageSurface outer(QSizeF(kOuterWidthTw, kOuterHeightTw), 15.0, 1.0, vb::Color(kOuterBack));
  surface::ImageSurface plot(QSizeF(kPlotWidthTw, kPlotHeightTw));
  for (auto _ : state) {
    const PlotResult res = PlotGraph(t.ll, t.pl, QStringLiteral("Soil"));
    DrawFlowGraph(outer, plot, res.graph);
    benchmark::DoNotOptimize(outer.image().constBits());
  }
}
BENCHMARK(BM_AtterbergPlotAndDraw)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_AtterbergReportPage(benchmark::State& state) {
  const AtterbergReportData d = ReportData();
  report::FrameInput in;
  in.testCode = QStringLiteral("AttSoil");
  in.header = d.header;
  surface::ImageSurface page(QSizeF(1, 1));
  for (auto _ : state) {
    page.matchPage(surface::PageGeometry::A4());
    report::DrawPageFrame(page, in, report::PageTarget::Preview);
    DrawAtterbergBody(page, d, QStringLiteral("Dr. Prasert Wongsa"), report::PageTarget::Preview);
    benchmark::DoNotOptimize(page.image().constBits());
  }
}
BENCHMARK(BM_AtterbergReportPage)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_AtterbergPrintToPdf(benchmark::State& state) {
  const AtterbergReportData d = ReportData();
  report::FrameInput in;
  in.testCode = QStringLiteral("AttSoil");
  in.header = d.header;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("atterberg.pdf"));
  for (auto _ : state) {
    surface::PrinterSurface paper(pdf);
    report::PrintPageFrame(paper, in);
    DrawAtterbergBody(paper, d, QStringLiteral("Dr. Prasert Wongsa"), report::PageTarget::Printer);
    benchmark::DoNotOptimize(paper.endDoc());
  }
}
BENCHMARK(BM_AtterbergPrintToPdf)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The cover page and the report page as Print writes them, through the
// report body the program registers.
void BM_AtterbergCoverAndReportToPdf(benchmark::State& state) {
  auto d = std::make_shared<AtterbergReportData>(ReportData());
  d->testCode = QStringLiteral("AttSoil");
  d->material = QStringLiteral("Soil");
  const AtterbergReportBody body(d);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("atterberg.pdf"));
  QString error;
  for (auto _ : state) {
    surface::PrinterSurface paper(pdf);
    if (!report::PrintReport(paper, body, &error)) state.SkipWithError("PDF not written");
  }
}
BENCHMARK(BM_AtterbergCoverAndReportToPdf)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The readings of Trials typed into the window.
void FillWindow(frmAtterberg& w) {
  const Trials t;
  for (int r = 1; r < t.ll.rows(); ++r)
    for (int c = 1; c <= kTrials; ++c) w.MSHLL->setText(r, c, t.ll.text(r, c));
  for (int r = 1; r < t.pl.rows(); ++r)
    for (int c = 1; c <= kTrials; ++c) w.MSHPL->setText(r, c, t.pl.text(r, c));
}

// A project file whose Atterberg table holds five trials of each kind.
struct Project : bench::WindowProject<frmAtterberg> {
  Project() : WindowProject("mnuAtt1", FillWindow) {}
};

void BM_AtterbergWindowCalculate(benchmark::State& state) {
  frmAtterberg w;
  FillWindow(w);
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdCal_Click());
}
BENCHMARK(BM_AtterbergWindowCalculate)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Plot Graph as the technician presses it: fit, both picture boxes, the
// result boxes and the summary record written to the project file.
void BM_AtterbergPlotButtonWithSummary(benchmark::State& state) {
  Project project;
  frmAtterberg w;
  w.setEntry(*catalogue::FindEntry(QStringLiteral("mnuAtt1")));
  FillWindow(w);
  w.cmdCal_Click();
  for (auto _ : state) benchmark::DoNotOptimize(w.cmdPlot_Click());
}
BENCHMARK(BM_AtterbergPlotButtonWithSummary)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_AtterbergLoadWindowFromProject(benchmark::State& state) {
  Project project;
  bench::LoadWindow<frmAtterberg>(state, project.path, "mnuAtt1");
}
BENCHMARK(BM_AtterbergLoadWindowFromProject)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A fresh window (its own load: grids, empty graph, person lists) filled
// from the project file, as each toolbar choice does.
void BM_AtterbergOpenAndLoadWindow(benchmark::State& state) {
  Project project;
  bench::OpenAndLoadWindow<frmAtterberg>(state, project.path, "mnuAtt1");
}
BENCHMARK(BM_AtterbergOpenAndLoadWindow)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
