#pragma once
// A project file in a temporary program folder, the field density window on
// it, message boxes answered by the test, and reading the file back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <memory>
#include <vector>

#include "support/window_fixture.h"
#include "common/catalogue.h"
#include "common/state.h"
#include "density/frmdensity.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialogs.h"
#include "platform/grid/gridwidget.h"
#include "shell/testwindows.h"
#include "store/projectdb.h"
#include "support/dialog_script.h"
#include "support/qt_print.h"
#include "support/testsupport.h"

namespace densitytest {

// One complete test typed into the window: two cone determinations (1700
// and 1698 g), one mould (943.69 cm^3, 1350 g of sand) and two test holes.
// Hole 1: wet soil 2400 g, 1259.44 cm^3, w = 15.00 %; hole 2: wet soil
// 2380 g, 1275.00 cm^3, w = 12.00 %.
inline void FillReadings(frmDensity& w) {
  GridModel* ws = w.MSHWsand->model();
  GridModel* ds = w.MSHDsand->model();
  GridModel* so = w.MSHWsoil->model();
  GridModel* vo = w.MSHVolume->model();
  GridModel* wa = w.MSHWater->model();
  ws->setText(1, 1, "6000");
  ws->setText(2, 1, "4300");
  ws->setText(1, 2, "6010");
  ws->setText(2, 2, "4312");
  ds->setText(1, 1, "10.16");
  ds->setText(2, 1, "11.64");
  ds->setText(3, 1, "4000");
  ds->setText(4, 1, "5350");
  const char* hole[2][7] = {{"2600", "200", "7000", "3500", "150", "135", "35"},
                            {"2580", "200", "7022.25", "3500", "147", "135", "35"}};
  for (int c = 1; c <= 2; ++c) {
    const char* const* h = hole[c - 1];
    so->setText(1, c, h[0]);
    so->setText(2, c, h[1]);
    vo->setText(1, c, h[2]);
    vo->setText(2, c, h[3]);
    wa->setText(1, c, h[4]);
    wa->setText(2, c, h[5]);
    wa->setText(3, c, h[6]);
  }
}

class DensityTest : public testsupport::WindowTest<frmDensity> {
 protected:
  DensityTest() : WindowTest(QStringLiteral("DenSoil")) {}
  // The compaction test of a table has saved its maximum dry density (each
  // record holds it, as that window saves it).
  void storeMdd(const QString& compactionTable, const QString& mdd) const {
    const QString column = compactionTable.left(3).toLower() + QStringLiteral("_mdd");
    for (int r = 1; r <= 6; ++r) store(compactionTable, r, {{column, mdd}});
  }
};

}  // namespace densitytest
