// CBR arithmetic and graphs: Calculate on three moulds with swell and
// thirteen penetration rows, the load-penetration curves of three moulds
// (fits and drawing on the window's picture boxes), and the CBR - dry
// density graph with the design CBR. Target: median well under 10 ms each.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "cbr/cbr_calc.h"
#include "cbr/cbr_curves.h"
#include "cbr/cbr_density.h"
#include "cbr/cbr_graph.h"
#include "cbr/cbr_grids.h"
#include "common/colors.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"
#include "platform/surface/imagesurface.h"

namespace {

// Grids are shaped before any readings are filled. The head grid is shaped from compaction, and
// the penetration grid from the head grid, so that order must hold.
struct CbrGrids {
  GridModel water, compaction, swell, penetrationHead, penetration, lpc;
  CbrGrids() {
    cbr::ShapeWaterGrid(water);
    cbr::ShapeCompactionGrid(compaction);
    cbr::ShapeSwellGrid(swell);
    cbr::ShapePenetrationHeadGrid(penetrationHead, compaction);
    cbr::ShapePenetrationGrid(penetration, penetrationHead);
    cbr::ShapeResultsGrid(lpc);
    // One mass for each of compaction columns 1 to 6.
    const char* const masses[] = {"7600", "7450", "7300", "7650", "7500", "7350"};
    bench::FillCbrReadings(water, compaction, swell, penetration, masses);
  }
  // A new CalcGrids is built from the members on every call, in the order water, compaction, lpc,
  // swell, penetration.
  cbr::CalcGrids calc() { return {water, compaction, lpc, swell, penetration}; }
};

// The outer box is made with the graph background colour, and the plot box at its own size.
// boxes() pairs them the way the draw calls expect.
struct PictureBoxes {
  surface::ImageSurface outer{QSizeF(cbr::kGraphWidthTw, cbr::kGraphHeightTw), 15.0, 1.0,
                              vb::Color(cbr::kGraphBack)};
  surface::ImageSurface plot{QSizeF(cbr::kPlotWidthTw, cbr::kPlotHeightTw)};
  cbr::GraphBoxes boxes() { return {outer, plot}; }
};

void BM_CbrCalculate(benchmark::State& state) {
  CbrGrids g;
  for (auto _ : state) {
    // The same grids are calculated again on each iteration, with "10" as text and soaked mode.
    auto res = cbr::Calculate(g.calc(), "10", cbr::Soaking::Soaked);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_CbrCalculate)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_CbrLoadPenetrationCurves(benchmark::State& state) {
  CbrGrids g;
  // Calculate runs once, untimed, before the curves read penetration and lpc.
  cbr::Calculate(g.calc(), "10", cbr::Soaking::Soaked);
  PictureBoxes boxes;
  // Zero correction for each of the three moulds.
  std::array<double, 3> corrections{0, 0, 0};
  for (auto _ : state) {
    // Here the three flags are all true, while the density benchmark prepares lpc with all three
    // false.
    auto res = cbr::RunLoadPenetrationCurves(g.penetration, g.lpc, {true, true, true}, corrections, "Soil");
    // Drawing is inside the loop, so it is timed with the fits.
    cbr::DrawPenetrationGraph(boxes.boxes(), res.graph);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_CbrLoadPenetrationCurves)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_CbrDensityGraphsAndDesignCbr(benchmark::State& state) {
  CbrGrids g;
  cbr::Calculate(g.calc(), "10", cbr::Soaking::Soaked);
  std::array<double, 3> corrections{0, 0, 0};
  // The curves are run once, untimed, to fill lpc before the density graphs read it.
  cbr::RunLoadPenetrationCurves(g.penetration, g.lpc, {false, false, false}, corrections, "Soil");
  PictureBoxes boxes;
  for (auto _ : state) {
    // Both graphs are drawn into the same boxes, so the design graph draws over the At01 graph on
    // each iteration.
    auto at01 = cbr::RunDensityGraph(g.lpc, cbr::Penetration::At01);
    cbr::DrawDensityGraph(boxes.boxes(), at01.graph);
    // The design CBR is taken at "95%" with "1.80" as text.
    auto design = cbr::RunDesignCbr(g.lpc, "95%", "1.80", "Soil");
    cbr::DrawDensityGraph(boxes.boxes(), design.graph);
    benchmark::DoNotOptimize(design);
  }
}
BENCHMARK(BM_CbrDensityGraphsAndDesignCbr)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
