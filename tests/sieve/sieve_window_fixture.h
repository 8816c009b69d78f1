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

class SieveWindowTest : public ::testing::Test {
 protected:
  SieveWindowTest() : folder(false) {
    dlg::SetMessageHandler([this](const dlg::MessageCall& call) {
      messages.push_back(call);
      return dlg::Answer::Ok;
    });
    path = folder.file(QStringLiteral("TALU_Test.mdb"));
    QString error;
    EXPECT_TRUE(projectdb::CreateProjectFile(path, &error)) << error.toStdString();
    gCurrentFile = path;
    gTestCode = QStringLiteral("SieSoil");
    gMaterial = QStringLiteral("Soil");
  }
  ~SieveWindowTest() override {
    window.reset();
    testwindows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dlg::SetMessageHandler(nullptr);
    gCurrentFile.clear();
    gTestCode.clear();
    gMaterial.clear();
  }

  // A window of its own, opened as test selection opens it for a material:
  // loaded from the file.
  frmSieve& openWindow(const QString& material = QStringLiteral("Soil")) {
    window = std::make_unique<frmSieve>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (const catalogue::TestEntry* e = catalogue::FindEntry(QStringLiteral("SieSoil"), material))
      window->openFor(*e);
    return *window;
  }

  db::Recordset table(const QString& name) const {
    db::Connection conn;
    QString error;
    db::Recordset rs;
    EXPECT_TRUE(conn.open(path, &error)) << error.toStdString();
    EXPECT_TRUE(projectdb::ReadTable(conn, name, &rs, &error)) << error.toStdString();
    return rs;
  }
  void store(const QString& name, int record, const QVector<projectdb::FieldValue>& values) const {
    db::Connection conn;
    QString error;
    ASSERT_TRUE(conn.open(path, &error)) << error.toStdString();
    ASSERT_TRUE(projectdb::UpdateRecord(conn, name, record, values, &error)) << error.toStdString();
  }
  void exec(const QString& sql) const {
    db::Connection conn;
    QString error;
    ASSERT_TRUE(conn.open(path, &error));
    ASSERT_TRUE(conn.execute(sql, &error)) << error.toStdString();
  }
  static QStringList Selected(const frmSieve& w) {
    QStringList out;
    for (int i = 0; i < w.lstSieve->count(); ++i)
      if (w.lstSieve->item(i)->isSelected()) out << w.lstSieve->item(i)->text();
    return out;
  }

  testsupport::ProgramFolderFixture folder;
  QString path;
  std::vector<dlg::MessageCall> messages;
  std::unique_ptr<frmSieve> window;
};

}  // namespace sievetest
