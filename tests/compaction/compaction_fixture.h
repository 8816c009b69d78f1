#pragma once
// A project file in a temporary program folder, the compaction window on
// it, message boxes answered by the test, and reading the file back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

#include "support/window_fixture.h"
#include "common/catalogue.h"
#include "common/state.h"
#include "shell/testwindows.h"
#include "store/projectdb.h"
#include "compaction/frmcompaction.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialogs.h"
#include "platform/grid/gridwidget.h"
#include "support/qt_print.h"
#include "support/testsupport.h"

namespace comptest {

// Readings of six samples that give a full compaction curve (densities from
// 1.64 to 1.80 g/cm^3, water contents from 10.08 to 19.61 %).
struct Sample {
  const char* can;
  const char* wet;
  const char* dry;
  const char* tare;
  const char* assumed;
  const char* soilMould;
  const char* mould;
};
inline const Sample kSamples[6] = {
    {"A1", "145.20", "134.90", "32.70", "10", "5700", "4000"},
    {"A2", "150.10", "137.80", "32.70", "12", "5820", "4000"},
    {"A3", "152.30", "137.50", "32.70", "14", "5930", "4000"},
    {"A4", "149.80", "133.40", "32.70", "16", "5960", "4000"},
    {"A5", "151.00", "132.90", "32.70", "18", "5930", "4000"},
    {"A6", "148.60", "129.60", "32.70", "20", "5880", "4000"},
};

// Fills the window's inputs with kSamples (no editors involved).
inline void FillReadings(frmCompaction& w, int samples = 6) {
  w.txtDia->setText(QStringLiteral("10.16"));
  w.txtHeight->setText(QStringLiteral("11.64"));
  GridModel* wt = w.MSHWt->model();
  GridModel* den = w.MSHDensity->model();
  for (int i = 1; i <= samples; ++i) {
    const Sample& s = kSamples[i - 1];
    wt->setText(1, i, QString::fromLatin1(s.can));
    wt->setText(2, i, QString::fromLatin1(s.wet));
    wt->setText(3, i, QString::fromLatin1(s.dry));
    wt->setText(4, i, QString::fromLatin1(s.tare));
    den->setText(0, i, QString::fromLatin1(s.assumed));
    den->setText(1, i, QString::fromLatin1(s.soilMould));
    den->setText(2, i, QString::fromLatin1(s.mould));
  }
}


class CompactionTest : public testsupport::WindowTest<frmCompaction> {
 protected:
  CompactionTest() : WindowTest(QStringLiteral("StdSoil")) {}
};

}  // namespace comptest
