#pragma once
// A project file in a temporary program folder, the specific gravity window
// on it, message boxes answered by the test, and reading the file back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "support/window_fixture.h"
#include "common/catalogue.h"
#include "common/state.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialogs.h"
#include "platform/grid/gridwidget.h"
#include "shell/testwindows.h"
#include "specific_gravity/frmspecific.h"
#include "specific_gravity/specific_gravity_grids.h"
#include "store/projectdb.h"
#include "support/qt_print.h"
#include "support/testsupport.h"

namespace sgwin {

// Seven calibration points close to Wa = 680.43 - 0.2 T (a linear fit) and
// three trials read against them: Gs 2.66, 2.65, 2.60, average 2.64.
inline const char* const kTemperatures[7] = {"18", "20", "22", "24", "26", "28", "30"};
inline const char* const kMasses[7] = {"676.83", "676.43", "676.03", "675.63",
                                       "675.23", "674.83", "674.43"};
struct Trial {
  const char* temperature;
  const char* flaskWaterSoil;
  const char* container;
  const char* drySoilContainer;
  const char* containerMass;
};
inline const Trial kTrials[3] = {{"25", "706.71", "C1", "85.32", "35.20"},
                                 {"26.5", "706.70", "C2", "86.10", "35.40"},
                                 {"24", "706.30", "C3", "84.95", "35.10"}};

// Fills both grids' input cells (no editors involved).
inline void FillReadings(frmSpecific& w) {
  using namespace specific_gravity;
  GridModel* cal = w.MSHCalibration->model();
  GridModel* spec = w.MSHSpecific->model();
  for (int r = 1; r <= 7; ++r) {
    cal->setText(r, kMassCol, QString::fromLatin1(kMasses[r - 1]));
    cal->setText(r, kTemperatureCol, QString::fromLatin1(kTemperatures[r - 1]));
  }
  for (int c = 1; c <= 3; ++c) {
    const Trial& t = kTrials[c - 1];
    spec->setText(kTrialTemperatureRow, c, QString::fromLatin1(t.temperature));
    spec->setText(kFlaskWaterSoilRow, c, QString::fromLatin1(t.flaskWaterSoil));
    spec->setText(kContainerNoRow, c, QString::fromLatin1(t.container));
    spec->setText(kDrySoilContainerRow, c, QString::fromLatin1(t.drySoilContainer));
    spec->setText(kContainerRow, c, QString::fromLatin1(t.containerMass));
  }
}

// Plot Graph with the linear form, then Calculate.
inline bool PlotAndCalculate(frmSpecific& w) {
  w.optLin->setChecked(true);
  return w.cmdgraph_Click() && w.cmdCal_Click();
}

class SpecificGravityTest : public testsupport::WindowTest<frmSpecific> {
 protected:
  SpecificGravityTest() : WindowTest(QStringLiteral("SpcSoil")) {}
};

}  // namespace sgwin
