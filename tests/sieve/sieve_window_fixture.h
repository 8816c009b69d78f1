#pragma once
// A project file in a temporary program folder, the sieve analysis window
// on it, message boxes answered by the test, and reading the file back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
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
#include "print_qstring.h"
#include "shell/testwindows.h"
#include "sieve/frmsieve.h"
#include "store/projectdb.h"
#include "support/dialog_script.h"
#include "support/testsupport.h"

namespace sievetest {

class SieveWindowTest : public testsupport::WindowTest<frmSieve> {
 protected:
  SieveWindowTest() : WindowTest(QStringLiteral("SieSoil")) {}

  static QStringList Selected(const frmSieve& w) {
    QStringList out;
    for (int i = 0; i < w.lstSieve->count(); ++i)
      if (w.lstSieve->item(i)->isSelected()) out << w.lstSieve->item(i)->text();
    return out;
  }
};

}  // namespace sievetest
