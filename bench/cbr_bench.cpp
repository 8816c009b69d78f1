// CBR arithmetic and graphs: Calculate on three moulds with swell and
// thirteen penetration rows, the load-penetration curves of three moulds
// (fits and drawing on the window's picture boxes), and the CBR - dry
// density graph with the design CBR. Target: median well under 10 ms each.
#include <benchmark/benchmark.h>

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

struct CbrGrids {
  GridModel water, compaction, swell, penetrationHead, penetration, lpc;
  CbrGrids() {
    cbr::ShapeWaterGrid(water);
    cbr::ShapeCompactionGrid(compaction);
    cbr::ShapeSwellGrid(swell);
    cbr::ShapePenetrationHeadGrid(penetrationHead, compaction);
    cbr::ShapePenetrationGrid(penetration, penetrationHead);
    cbr::ShapeResultsGrid(lpc);
    const char* masses[] = {"7600", "7450", "7300", "7650", "7500", "7350"};
    for (int c = 1; c <= 6; ++c) {
      water.setText(1, c, "C");
      water.setText(2, c, "150");
      water.setText(3, c, "130");
      water.setText(4, c, "30");
      compaction.setText(2, c, "56/5");
      compaction.setText(3, c, "15.2");
      compaction.setText(4, c, "11.7");
      compaction.setText(5, c, masses[c - 1]);
      compaction.setText(6, c, "3200");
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
    penetration.setRows(13);
    for (int r = 0; r < 13; ++r) {
      penetration.setText(r, 0, num::FormatMask(r * 0.025, u"0.000"));
      for (int m = 1; m <= 3; ++m) penetration.setText(r, 3 * m - 2, QString::number(dials[m - 1][r]));
    }
  }
  cbr::CalcGrids calc() { return {water, compaction, lpc, swell, penetration}; }
};

struct PictureBoxes {
  surface::ImageSurface outer{QSizeF(cbr::kGraphWidthTw, cbr::kGraphHeightTw), 15.0, 1.0,
                              vb::Color(cbr::kGraphBack)};
  surface::ImageSurface plot{QSizeF(cbr::kPlotWidthTw, cbr::kPlotHeightTw)};
  cbr::GraphBoxes boxes() { return {outer, plot}; }
};

void BM_CbrCalculate(benchmark::State& state) {
  CbrGrids g;
  for (auto _ : state) {
    auto res = cbr::Calculate(g.calc(), "10", cbr::Soaking::Soaked);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_CbrCalculate)->Unit(benchmark::kMicrosecond)->Repetitions(15)->ReportAggregatesOnly(true);

void BM_CbrLoadPenetrationCurves(benchmark::State& state) {
  CbrGrids g;
  cbr::Calculate(g.calc(), "10", cbr::Soaking::Soaked);
  PictureBoxes boxes;
  std::array<double, 3> corrections{0, 0, 0};
  for (auto _ : state) {
    auto res = cbr::RunLoadPenetrationCurves(g.penetration, g.lpc, {true, true, true}, corrections, "Soil");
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
  cbr::RunLoadPenetrationCurves(g.penetration, g.lpc, {false, false, false}, corrections, "Soil");
  PictureBoxes boxes;
  for (auto _ : state) {
    auto at01 = cbr::RunDensityGraph(g.lpc, cbr::Penetration::At01);
    cbr::DrawDensityGraph(boxes.boxes(), at01.graph);
    auto design = cbr::RunDesignCbr(g.lpc, "95%", "1.80", "Soil");
    cbr::DrawDensityGraph(boxes.boxes(), design.graph);
    benchmark::DoNotOptimize(design);
  }
}
BENCHMARK(BM_CbrDensityGraphsAndDesignCbr)->Unit(benchmark::kMillisecond)->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
