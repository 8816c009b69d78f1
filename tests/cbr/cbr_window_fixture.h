#pragma once
// A project file in a temporary program folder, the CBR window opened on it
// as test selection opens it, message boxes answered by the test, readings
// of three moulds, and reading the file back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "support/window_fixture.h"
#include "cbr/frmcbr.h"
#include "common/catalogue.h"
#include "common/colors.h"
#include "common/numbers.h"
#include "common/state.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialogs.h"
#include "platform/grid/gridwidget.h"
#include "print_qstring.h"
#include "shell/testwindows.h"
#include "store/projectdb.h"
#include "support/dialog_script.h"
#include "support/testsupport.h"

namespace cbrtest {

// Water content and density of one specimen column.
struct Specimen {
  const char *can, *wet, *dry, *tare;
  const char *blows, *dia, *height, *mouldSoil, *mould;
};
// Three moulds compacted with 56, 25 and 10 blows: before soaking water
// content 20.00 %, wet densities 2.03, 1.93 and 1.81, dry densities 1.69,
// 1.61 and 1.51 g/cm^3; after soaking 25.00 %, 2.05, 1.95 and 1.84, dry
// 1.64, 1.56 and 1.47.
inline const Specimen kBefore[3] = {
    {"C1", "150", "130", "30", "56/5", "15.2", "11.7", "7500", "3200"},
    {"C2", "150", "130", "30", "25/5", "15.2", "11.7", "7300", "3200"},
    {"C3", "150", "130", "30", "10/5", "15.2", "11.7", "7050", "3200"},
};
inline const Specimen kAfter[3] = {
    {"S1", "160", "135", "35", "56/5", "15.2", "11.7", "7560", "3200"},
    {"S2", "160", "135", "35", "25/5", "15.2", "11.7", "7350", "3200"},
    {"S3", "160", "135", "35", "10/5", "15.2", "11.7", "7110", "3200"},
};
// Swell readings (rows 3..7): date, time, dial readings of moulds 1..3 (mm).
struct SwellReading {
  const char *date, *time, *d1, *d2, *d3;
};
inline const SwellReading kSwell[5] = {
    {"01/02/2024", "8", "1.00", "2.00", "3.00"},  {"02/02/2024", "8", "1.20", "2.30", "3.40"},
    {"03/02/2024", "7.5", "1.50", "2.60", "3.80"}, {"04/02/2024", "8", "1.60", "2.80", "4.10"},
    {"05/02/2024", "9", "1.65", "2.90", "4.30"},
};
// Load-dial readings at 0.000, 0.025 .. 0.300 in (13 rows).
inline const int kDials[3][13] = {{0, 12, 30, 50, 68, 84, 98, 110, 121, 131, 140, 148, 155},
                                  {0, 6, 16, 28, 39, 49, 58, 66, 73, 80, 86, 91, 96},
                                  {0, 3, 8, 14, 20, 26, 31, 36, 40, 44, 48, 51, 54}};

inline void FillSpecimen(frmCBR& w, int col, const Specimen& s) {
  GridModel* water = w.MSHWater->model();
  GridModel* comp = w.MSHCompaction->model();
  water->setText(1, col, s.can);
  water->setText(2, col, s.wet);
  water->setText(3, col, s.dry);
  water->setText(4, col, s.tare);
  comp->setText(2, col, s.blows);
  comp->setText(3, col, s.dia);
  comp->setText(4, col, s.height);
  comp->setText(5, col, s.mouldSoil);
  comp->setText(6, col, s.mould);
}

// `rows` penetration rows 0.000 .. in 0.025-in steps with the moulds' dial
// readings (rows past the table repeat its last readings plus the row).
inline void FillPenetration(frmCBR& w, int rows) {
  GridModel* pen = w.MSHPenetrate1->model();
  pen->setRows(rows);
  for (int r = 0; r < rows; ++r) {
    pen->setText(r, 0, num::FormatMask(r * 0.025, u"0.000"));
    for (int m = 1; m <= 3; ++m)
      pen->setText(r, 3 * m - 2, QString::number(kDials[m - 1][std::min(r, 12)] + std::max(0, r - 12)));
  }
}

// The readings of a soaked test with three moulds: both halves of the
// water and density grids, five swell readings, K = 10 and `rows`
// penetration rows.
inline void FillReadings(frmCBR& w, int rows = 9, bool after = true) {
  for (int m = 0; m < 3; ++m) {
    FillSpecimen(w, m + 1, kBefore[m]);
    if (after) FillSpecimen(w, m + 4, kAfter[m]);
  }
  GridModel* swell = w.MSHSwell->model();
  for (int i = 0; i < 5; ++i) {
    const SwellReading& s = kSwell[i];
    swell->setText(3 + i, 0, s.date);
    swell->setText(3 + i, 1, s.time);
    swell->setText(3 + i, 3, s.d1);
    swell->setText(3 + i, 5, s.d2);
    swell->setText(3 + i, 7, s.d3);
  }
  w.txtK->setText(QStringLiteral("10"));
  w.txtWeight->setText(QStringLiteral("4.5"));
  FillPenetration(w, rows);
}

class CbrTest : public testsupport::WindowTest<frmCBR> {
 protected:
  CbrTest() : WindowTest(QStringLiteral("CBRSoil")) {}

  QString messageTexts() const {
    QString all;
    for (const auto& m : messages) all += m.title + QStringLiteral(": ") + m.text + u'\n';
    return all;
  }
};

}  // namespace cbrtest
