#pragma once
// A project file in a temporary program folder, the Atterberg limits window
// on it, message boxes answered by the test, and reading the file back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "support/window_fixture.h"
#include "atterberg/frmatterberg.h"
#include "common/catalogue.h"
#include "common/state.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialogs.h"
#include "platform/grid/gridwidget.h"
#include "shell/testwindows.h"
#include "store/projectdb.h"
#include "support/qt_print.h"
#include "support/testsupport.h"

namespace atttest {

// Three cup trials and two thread trials of a lean clay.
struct CupTrial {
  const char* blows;
  const char* wet;  // mass of can + wet soil, g
  const char* dry;  // mass of can + dry soil, g
  const char* can;
};
inline const CupTrial kCupTrials[3] = {
    {"34", "38.62", "32.10", "18.25"},
    {"26", "40.11", "32.95", "18.40"},
    {"17", "41.35", "33.20", "18.10"},
};
struct ThreadTrial {
  const char* wet;
  const char* dry;
  const char* can;
};
inline const ThreadTrial kThreadTrials[2] = {
    {"26.84", "25.62", "20.30"},
    {"27.10", "25.80", "20.15"},
};

// What they give, worked by hand: water 6.52, 7.16, 8.15 g over dry soil
// 13.85, 14.55, 15.10 g; the least-squares line through (log10 N, w) gives
// w = 49.956 % at 25 blows and falls 23.15 % per tenfold of blows; the
// thread trials give 22.93 % and 23.01 %, mean 22.97 %.
inline const char* const kWaterContents[3] = {"47.08", "49.21", "53.97"};
inline const char* const kPlasticLimits[2] = {"22.93", "23.01"};
inline constexpr char kLL[] = "49.96";
inline constexpr char kPL[] = "22.97";
inline constexpr char kPI[] = "26.99";
inline constexpr char kFI[] = "23.15";

// Fills the window's input cells with the trials (no editors involved).
inline void FillReadings(frmAtterberg& w) {
  GridModel* ll = w.MSHLL->model();
  GridModel* pl = w.MSHPL->model();
  for (int c = 1; c <= 3; ++c) {
    const CupTrial& t = kCupTrials[c - 1];
    ll->setText(1, c, QString::fromLatin1(t.blows));
    ll->setText(2, c, QString::fromLatin1(t.wet));
    ll->setText(3, c, QString::fromLatin1(t.dry));
    ll->setText(4, c, QString::fromLatin1(t.can));
  }
  for (int c = 1; c <= 2; ++c) {
    const ThreadTrial& t = kThreadTrials[c - 1];
    pl->setText(1, c, QString::fromLatin1(t.wet));
    pl->setText(2, c, QString::fromLatin1(t.dry));
    pl->setText(3, c, QString::fromLatin1(t.can));
  }
}

class AtterbergWindowTest : public testsupport::WindowTest<frmAtterberg> {
 protected:
  AtterbergWindowTest() : WindowTest(QStringLiteral("AttSoil")) {}
};

}  // namespace atttest
