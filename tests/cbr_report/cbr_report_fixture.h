/*
 * Builds a CBR report data object from fixed readings of three moulds, shaped by Options for the
 * soaking condition, the number of penetration rows, the compaction choice, the curves and the
 * design CBR. The grids are shaped first and the soaking applied to them, then filled with
 * readings, then passed together to cbr::Calculate. The load-penetration curves and the design CBR
 * run only after that, since both read the calculated results grid. The grids' texts are copied
 * into the report last, so the report holds the calculated values.
 */
#pragma once
// CBR report values as the CBR window hands them over, made by the window's
// own arithmetic from the readings of three moulds: soaked, unsoaked or
// both, with 9 to 20 penetration rows, with or without the design CBR.

#include <QString>
#include <algorithm>
#include <memory>

#include "cbr/cbr_calc.h"
#include "cbr/cbr_curves.h"
#include "cbr/cbr_density.h"
#include "cbr/cbr_grids.h"
#include "cbr/cbr_report_data.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace cbrreport {

using cbr::CbrReportData;
using cbr::Soaking;

// The defaults give a soaked test with 9 rows and every option on, so each test changes only the
// fields it cares about.
struct Options {
  Soaking soaking = Soaking::Soaked;
  int rows = 9;                // penetration rows, 0.000 in on
  bool compaction = true;      // "Standard Proctor" chosen (OMC 18.0, MDD 1.70)
  bool curves = true;          // the load-penetration curves were drawn
  bool design = true;          // "CBR Value from Graph" at 95 %
};

// Copies each cell's text row by row into a table of the grid's size; a grid with no rows gives an
// empty table.
inline report::GridTexts Texts(const GridModel& g) {
  report::GridTexts t(g.rows());
  for (int r = 0; r < g.rows(); ++r) {
    t[r].resize(g.cols());
    for (int c = 0; c < g.cols(); ++c) t[r][c] = g.text(r, c);
  }
  return t;
}

inline std::shared_ptr<CbrReportData> MakeData(const Options& o) {
  GridModel water, comp, head, swell, penHead, pen, lpc;
  cbr::ShapeWaterGrid(water);
  cbr::ShapeCompactionGrid(comp);
  cbr::ShapeSwellHeadGrid(head, comp);
  cbr::ShapeSwellGrid(swell);
  cbr::ShapePenetrationHeadGrid(penHead, comp);
  cbr::ShapePenetrationGrid(pen, penHead);
  cbr::ShapeResultsGrid(lpc);
  cbr::ApplySoaking(o.soaking, water, comp, lpc);
  const char* masses[] = {"7500", "7300", "7050", "7560", "7350", "7110"};
  const char* blows[] = {"56/5", "25/5", "10/5"};
  // Columns 1 to 3 are labelled "C" and columns 4 to 6 "S" and get the larger readings; column 5,
  // for example, becomes "S2" with blows "25/5", from (5-1)%3 = 1.
  for (int c = 1; c <= 6; ++c) {
    const bool after = c > 3;
    water.setText(1, c, (after ? QStringLiteral("S") : QStringLiteral("C")) + QString::number((c - 1) % 3 + 1));
    water.setText(2, c, after ? "160" : "150");
    water.setText(3, c, after ? "135" : "130");
    water.setText(4, c, after ? "35" : "30");
    comp.setText(2, c, blows[(c - 1) % 3]);
    comp.setText(3, c, "15.2");
    comp.setText(4, c, "11.7");
    comp.setText(5, c, masses[c - 1]);
    comp.setText(6, c, "3200");
  }
  const char* dates[] = {"01/02/2024", "02/02/2024", "03/02/2024", "04/02/2024", "05/02/2024"};
  for (int r = 3; r <= 7; ++r) {
    swell.setText(r, 0, dates[r - 3]);
    swell.setText(r, 1, "8");
    // Each mould's reading grows with the day; for row 5 and mould 2 it is 2 + 0.1*2*2 = 2.40,
    // written to column 5.
    for (int m = 1; m <= 3; ++m) swell.setText(r, 2 * m + 1, num::FormatMask(m + 0.1 * (r - 3) * m, u"0.00"));
  }
  const int dials[3][13] = {{0, 12, 30, 50, 68, 84, 98, 110, 121, 131, 140, 148, 155},
                            {0, 6, 16, 28, 39, 49, 58, 66, 73, 80, 86, 91, 96},
                            {0, 3, 8, 14, 20, 26, 31, 36, 40, 44, 48, 51, 54}};
  pen.setRows(o.rows);
  for (int r = 0; r < o.rows; ++r) {
    pen.setText(r, 0, num::FormatMask(r * 0.025, u"0.000"));
    for (int m = 1; m <= 3; ++m)
      pen.setText(r, 3 * m - 2, QString::number(dials[m - 1][std::min(r, 12)] + 3 * std::max(0, r - 12)));
  }
  cbr::Calculate({water, comp, lpc, swell, pen}, QStringLiteral("10"), o.soaking);

  auto d = std::make_shared<CbrReportData>();
  d->testCode = QStringLiteral("CBRSoil");
  d->material = QStringLiteral("Soil");
  d->header.statusPath = QStringLiteral("Database File is /data/TALU_Route12.mdb");
  d->header.client = QStringLiteral("Highway Dept.");
  d->header.project = QStringLiteral("Route 12");
  d->header.location = QStringLiteral("km 4+200");
  d->header.reportNo = QStringLiteral("T-01");
  d->header.soil = QStringLiteral("Lateritic soil");
  d->header.testDate = QDate(2024, 3, 5);
  d->header.tester = QStringLiteral("นายสมชาย ใจดี");
  d->header.checker = QStringLiteral("Mr. John O'Brien");
  d->soaking = o.soaking;
  if (o.compaction) {
    d->compaction = cbr::CompactionSource::Standard;
    d->txtOMC = QStringLiteral("18.0");
    d->txtMDD = QStringLiteral("1.70");
    d->txtCompaction = QStringLiteral("Standard Compaction");
  } else {
    d->txtCompaction = cbr::kCompactionBanner;
  }
  d->txtK = QStringLiteral("10");
  d->txtWeight = QStringLiteral("4.5");
  // Stays a single blank unless the design CBR is asked for.
  d->cboCBR = QStringLiteral(" ");
  if (o.curves) {
    std::array<double, 3> corrections{0, 0, 0};
    cbr::CurvesResult curves = cbr::RunLoadPenetrationCurves(pen, lpc, {false, false, false}, corrections,
                                                             QStringLiteral("Soil"));
    // The graph is kept only when the curves succeed; otherwise the report's graph is left unset.
    if (curves.ok) d->penetrationGraph = curves.graph;
  }
  if (o.design) {
    d->cboCBR = QStringLiteral("95%");
    // txtMDD is passed even when no compaction test was chosen, in which case it was never set.
    cbr::DesignCbrResult design = cbr::RunDesignCbr(lpc, d->cboCBR, d->txtMDD, QStringLiteral("Soil"));
    if (design.graphDrawn) d->densityGraph = design.graph;
    d->txtCBR = design.txtCBR;
    d->designComputed = design.ok;
  }
  d->MSHWater = Texts(water);
  d->MSHCompaction = Texts(comp);
  d->MSHSwell = Texts(swell);
  d->MSHPenetrate1 = Texts(pen);
  d->mshLPC = Texts(lpc);
  return d;
}

}  // namespace cbrreport
