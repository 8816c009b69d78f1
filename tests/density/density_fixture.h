#pragma once
// The field density window's six grids as plain models, shaped as the
// window shows them, with helpers that type readings: a cone and a sand
// calibration, and test holes with their wet soil, sand, water content and
// maximum dry density readings.

#include <QString>
#include <QStringList>
#include <ostream>

#include "density/density_calc.h"
#include "density/density_grids.h"
#include "platform/grid/gridmodel.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace fixture {

struct DensityGrids {
  GridModel wsand, dsand, wsoil, volume, water, summary;

  DensityGrids() {
    density::ShapeGrid(wsand, density::GridId::Wsand);
    density::ShapeGrid(dsand, density::GridId::Dsand);
    density::ShapeGrid(wsoil, density::GridId::Wsoil);
    density::ShapeGrid(volume, density::GridId::Volume);
    density::ShapeGrid(water, density::GridId::Water);
    density::ShapeGrid(summary, density::GridId::Summary);
  }

  density::Grids grids() { return {wsand, dsand, wsoil, volume, water, summary}; }
  density::CalcResult calculate(const QString& material = QStringLiteral("Soil")) {
    return density::Calculate(grids(), material);
  }

  // Determination c of the cone calibration.
  void cone(int c, const QString& initial, const QString& final_) {
    wsand.setText(1, c, initial);
    wsand.setText(2, c, final_);
  }
  // Determination c of the sand calibration with the mould.
  void mould(int c, const QString& dia, const QString& height, const QString& empty,
             const QString& full) {
    dsand.setText(1, c, dia);
    dsand.setText(2, c, height);
    dsand.setText(3, c, empty);
    dsand.setText(4, c, full);
  }
  // Test hole c: wet soil + pan and pan; sand before and after; wet soil +
  // can, dry soil + can and can; maximum dry density.
  void hole(int c, const QString& soilPan, const QString& pan, const QString& initial,
            const QString& final_, const QString& wetCan, const QString& dryCan,
            const QString& can, const QString& mdd) {
    wsoil.setText(1, c, soilPan);
    wsoil.setText(2, c, pan);
    volume.setText(1, c, initial);
    volume.setText(2, c, final_);
    water.setText(1, c, wetCan);
    water.setText(2, c, dryCan);
    water.setText(3, c, can);
    summary.setText(1, c, mdd);
  }
  // Every input cell of hole c emptied, as the technician clears a column.
  void clearHole(int c) { hole(c, {}, {}, {}, {}, {}, {}, {}, {}); }

  // One complete test: two cone determinations (1700 and 1698 g), one
  // mould (943.69 cm^3, 1350 g of sand) and test hole 1 against an MDD of
  // 1.75 g/cm^3.
  void oneHoleTest() {
    cone(1, QStringLiteral("6000"), QStringLiteral("4300"));
    cone(2, QStringLiteral("6010"), QStringLiteral("4312"));
    mould(1, QStringLiteral("10.16"), QStringLiteral("11.64"), QStringLiteral("4000"),
          QStringLiteral("5350"));
    hole(1, QStringLiteral("2600"), QStringLiteral("200"), QStringLiteral("7000"),
         QStringLiteral("3500"), QStringLiteral("150"), QStringLiteral("135"),
         QStringLiteral("35"), QStringLiteral("1.75"));
  }

  // Every cell text of the six grids, to compare before and after.
  QStringList snapshot() const {
    QStringList all;
    for (const GridModel* g : {&wsand, &dsand, &wsoil, &volume, &water, &summary})
      for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) all << g->text(r, c);
    return all;
  }
};

}  // namespace fixture
