// The specific gravity test: Plot Graph (the three calibration fits of the
// automatic choice and the scale), the calibration graph drawn on the
// window's two picture boxes, Calculate on three trials, the report page on
// the preview surface, and cover page plus report page written to a PDF.
// The window itself: loaded from a project file, and its Plot Graph and
// Calculate buttons (the latter writing the summary record).
// Targets (medians): fit and graph under 10 ms, Calculate under 10 ms, window
// load under 10 ms, report page under 50 ms, cover and report to PDF under
// 200 ms.
//
//   build/bin/soillab_bench --benchmark_filter=SpecificGravity
#include <benchmark/benchmark.h>

#include <QRadioButton>
#include <QTemporaryDir>

#include "bench_support.h"
#include "report/grid_texts.h"
#include "common/catalogue.h"
#include "common/colors.h"
#include "common/state.h"
#include "platform/grid/gridwidget.h"
#include "platform/grid/gridmodel.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "report/page_frame.h"
#include "specific_gravity/frmspecific.h"
#include "specific_gravity/specific_gravity_calc.h"
#include "specific_gravity/specific_gravity_graph.h"
#include "specific_gravity/specific_gravity_grids.h"
#include "specific_gravity/specific_gravity_report.h"

namespace {

using namespace specific_gravity;

void FillCalibration(GridModel& g) {
  LayOutCalibrationGrid(g);
  const char* t[] = {"18.5", "21.0", "23.4", "26.2", "29.8", "33.1", "36.5"};
  const char* m[] = {"661.95", "661.62", "661.27", "660.82", "660.18", "659.55", "658.83"};
  for (int r = 1; r <= 7; ++r) {
    g.setText(r, kTemperatureCol, t[r - 1]);
    g.setText(r, kMassCol, m[r - 1]);
  }
}

void FillTrials(GridModel& g) {
  LayOutSpecificGrid(g);
  const char* rows[][5] = {{"25", "692.30", "C1", "85.32", "35.20"},
                           {"26.5", "692.05", "C2", "86.10", "35.40"},
                           {"24", "691.90", "C3", "84.95", "35.10"}};
  const int inputRows[] = {kTrialTemperatureRow, kFlaskWaterSoilRow, kContainerNoRow,
                           kDrySoilContainerRow, kContainerRow};
  for (int c = 1; c <= 3; ++c)
    for (int i = 0; i < 5; ++i) g.setText(inputRows[i], c, rows[c - 1][i]);
}

CalculateInput InputFrom(const PlotResult& plot) {
  CalculateInput in;
  in.formula = plot.formula;
  in.selected = plot.selected;
  in.fitA = plot.curve->fitA;
  in.fitB = plot.curve->fitB;
  in.fitC = plot.curve->fitC;
  in.material = QStringLiteral("Soil");
  return in;
}

SpecificGravityReportData ReportData() {
  GridModel cal, spec;
  FillCalibration(cal);
  FillTrials(spec);
  const PlotResult plot = PlotCalibration(cal, CurveForm::Automatic);
  CalculateGs(spec, InputFrom(plot));
  SpecificGravityReportData d;
  report::HeaderSnapshot& h = d.header;
  h.labName = QStringLiteral("การทดสอบหาความถ่วงจำเพาะของดิน\r\nSpecific Gravity Test");
  h.statusPath = QStringLiteral("Database File is /home/lab/TALU_Highway 3012.mdb");
  h.client = QStringLiteral("Department of Rural Roads");
  h.reportNo = QStringLiteral("SG-2024/004");
  h.project = QStringLiteral("Widening of Highway 3012, km 14+200 - km 21+650");
  h.location = QStringLiteral("Borrow pit B2");
  h.soil = QStringLiteral("Lateritic gravel");
  h.testDate = QDate(2024, 3, 9);
  h.tester = QStringLiteral("Somchai Jaidee");
  h.checker = QStringLiteral("Malee Srisuk");
  d.MSHCalibration = report::TextsOf(cal);
  d.MSHSpecific = report::TextsOf(spec);
  d.txtFormula = plot.formula;
  d.txtR = plot.rText;
  d.graph = plot.graph;
  return d;
}

report::FrameInput Frame(const SpecificGravityReportData& d) {
  report::FrameInput in;
  in.testCode = QStringLiteral("SpcSoil");
  in.header = d.header;
  in.brand.names.dep = QStringLiteral("Soil and Materials Testing Section");
  in.brand.names.ins = QStringLiteral("Regional Highway Laboratory 4");
  return in;
}

// Plot Graph with Automatic: three fits, the choice and the scale.
void BM_SpecificGravityCalibrationFit(benchmark::State& state) {
  GridModel cal;
  FillCalibration(cal);
  for (auto _ : state) {
    auto res = PlotCalibration(cal, CurveForm::Automatic);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_SpecificGravityCalibrationFit)->Unit(benchmark::kMicrosecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// Plot Graph and the graph drawn on the window's two picture boxes.
void BM_SpecificGravityCalibrationFitAndGraph(benchmark::State& state) {
  GridModel cal;
  FillCalibration(cal);
  surface::ImageSurface outer(QSizeF(kOuterWidthTw, kOuterHeightTw), 15.0, 1.0,
                              vb::Color(kGraphOuterBack));
  surface::ImageSurface plot(QSizeF(kPlotWidthTw, kPlotHeightTw));
  for (auto _ : state) {
    const PlotResult res = PlotCalibration(cal, CurveForm::Automatic);
    DrawCalibrationGraph({outer, plot}, res.graph);
    benchmark::DoNotOptimize(plot.image().constBits());
  }
}
BENCHMARK(BM_SpecificGravityCalibrationFitAndGraph)->Unit(benchmark::kMillisecond)
    ->Repetitions(15)->ReportAggregatesOnly(true);

void BM_SpecificGravityCalculate(benchmark::State& state) {
  GridModel cal, spec;
  FillCalibration(cal);
  FillTrials(spec);
  const CalculateInput in = InputFrom(PlotCalibration(cal, CurveForm::Automatic));
  for (auto _ : state) {
    auto res = CalculateGs(spec, in);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_SpecificGravityCalculate)->Unit(benchmark::kMicrosecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The preview page: the frame with its header block and the body with its graph.
void BM_SpecificGravityReportPreviewPage(benchmark::State& state) {
  const SpecificGravityReportData d = ReportData();
  const report::FrameInput frame = Frame(d);
  surface::ImageSurface page(QSizeF(1, 1));
  for (auto _ : state) {
    page.matchPage(surface::PageGeometry::A4());
    report::DrawPageFrame(page, frame, report::PageTarget::Preview);
    DrawSpecificGravityBody(page, d, QStringLiteral("Dr. Prasert Wongsa"),
                            report::PageTarget::Preview);
    benchmark::DoNotOptimize(page.image().constBits());
  }
}
BENCHMARK(BM_SpecificGravityReportPreviewPage)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The printed document: cover page, then the report page, to a PDF file.
void BM_SpecificGravityCoverAndReportToPdf(benchmark::State& state) {
  const SpecificGravityReportData d = ReportData();
  const report::FrameInput frame = Frame(d);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("specific_gravity.pdf"));
  for (auto _ : state) {
    surface::PrinterSurface paper(pdf);
    report::PrintPageFrame(paper, frame);
    DrawSpecificGravityBody(paper, d, QStringLiteral("Dr. Prasert Wongsa"),
                            report::PageTarget::Printer);
    if (!paper.endDoc()) state.SkipWithError("the PDF could not be written");
  }
}
BENCHMARK(BM_SpecificGravityCoverAndReportToPdf)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// A project file whose specific gravity table holds seven calibration
// points and three trials, saved by the window.
struct Project : bench::WindowProject<frmSpecific> {
  Project()
      : WindowProject("mnuSpe1", [](frmSpecific& w) {
          FillCalibration(*w.MSHCalibration->model());
          FillTrials(*w.MSHSpecific->model());
        }) {}
};

// A fresh window (its own load: grids, empty graph, person lists) filled
// from the project file, as each toolbar choice does.
void BM_SpecificGravityOpenAndLoadWindow(benchmark::State& state) {
  Project project;
  bench::OpenAndLoadWindow<frmSpecific>(state, project.path, "mnuSpe1");
}
BENCHMARK(BM_SpecificGravityOpenAndLoadWindow)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_SpecificGravityLoadWindow(benchmark::State& state) {
  Project project;
  bench::LoadWindow<frmSpecific>(state, project.path, "mnuSpe1");
}
BENCHMARK(BM_SpecificGravityLoadWindow)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

// The two buttons as the technician presses them: Plot Graph with
// "Automatic" (fits, graph in the picture boxes, equation), and Calculate
// with the summary record written to the project file.
void BM_SpecificGravityWindowPlotAndCalculate(benchmark::State& state) {
  Project project;
  frmSpecific w;
  w.setEntry(*catalogue::FindEntry("mnuSpe1"));
  QString error;
  w.loadFrom(project.path, &error);
  for (auto _ : state) {
    w.optAut->setChecked(true);
    benchmark::DoNotOptimize(w.cmdgraph_Click());
    benchmark::DoNotOptimize(w.cmdCal_Click());
  }
}
BENCHMARK(BM_SpecificGravityWindowPlotAndCalculate)->Unit(benchmark::kMillisecond)
    ->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
