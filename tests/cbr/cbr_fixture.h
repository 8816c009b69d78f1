#pragma once
// The CBR window's grids as text models, shaped as the window opens them,
// with helpers to type readings into them.

#include <QStringList>

#include "cbr/cbr_calc.h"
#include "cbr/cbr_grids.h"
#include "platform/grid/gridmodel.h"
#include "print_qstring.h"

namespace cbrtest {

struct Grids {
  GridModel water, compaction, swellHead, swell, penetrationHead, penetration, lpc;

  Grids() {
    cbr::ShapeWaterGrid(water);
    cbr::ShapeCompactionGrid(compaction);
    cbr::ShapeSwellHeadGrid(swellHead, compaction);
    cbr::ShapeSwellGrid(swell);
    cbr::ShapePenetrationHeadGrid(penetrationHead, compaction);
    cbr::ShapePenetrationGrid(penetration, penetrationHead);
    cbr::ShapeResultsGrid(lpc);
  }
  cbr::CalcGrids calc() { return {water, compaction, lpc, swell, penetration}; }

  // Can number and the three masses of one can (column 1..6).
  void can(int c, const char* no, const char* wet, const char* dry, const char* tare) {
    water.setText(1, c, no);
    water.setText(2, c, wet);
    water.setText(3, c, dry);
    water.setText(4, c, tare);
  }
  // Blows, diameter, height, mould + soil and mould of one specimen.
  void specimen(int c, const char* blows, const char* dia, const char* height,
                const char* mouldSoil, const char* mould) {
    compaction.setText(2, c, blows);
    compaction.setText(3, c, dia);
    compaction.setText(4, c, height);
    compaction.setText(5, c, mouldSoil);
    compaction.setText(6, c, mould);
  }
  // A swell reading row (3..7): date, time and the dial readings of moulds 1..3.
  void swellRow(int r, const char* date, const char* time, const char* d1, const char* d2,
                const char* d3) {
    swell.setText(r, 0, date);
    swell.setText(r, 1, time);
    swell.setText(r, 3, d1);
    swell.setText(r, 5, d2);
    swell.setText(r, 7, d3);
  }
  // A penetration row: penetration and the dial readings of moulds 1..3.
  void penetrationRow(int r, const QString& p, const QString& d1, const QString& d2,
                      const QString& d3) {
    if (penetration.rows() <= r) penetration.setRows(r + 1);
    penetration.setText(r, 0, p);
    penetration.setText(r, 1, d1);
    penetration.setText(r, 4, d2);
    penetration.setText(r, 7, d3);
  }

  static QStringList Texts(const GridModel& g) {
    QStringList all;
    for (int r = 0; r < g.rows(); ++r)
      for (int c = 0; c < g.cols(); ++c) all << g.text(r, c);
    return all;
  }
  QStringList snapshot() const {
    QStringList all;
    for (const GridModel* g : {&water, &compaction, &swell, &penetration, &lpc}) all << Texts(*g);
    return all;
  }
};

}  // namespace cbrtest
