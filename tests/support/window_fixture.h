#pragma once
// A project file in a temporary program folder, message boxes answered by
// the test, and one test window opened on the file as test selection opens
// it: the fixture of the tests of each test's window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <memory>
#include <vector>

#include "common/catalogue.h"
#include "common/state.h"
#include "platform/db/connection.h"
#include "platform/dialogs/dialogs.h"
#include "shell/testwindows.h"
#include "store/projectdb.h"
#include "support/testsupport.h"

namespace testsupport {

template <class Window>
class WindowTest : public ::testing::Test {
 protected:
  // A fresh project file; gTestCode and gMaterial name the test for soil.
  explicit WindowTest(const QString& testCode, const QString& fileName = QStringLiteral("TALU_Test.mdb"))
      : folder(false) {
    dlg::SetMessageHandler([this](const dlg::MessageCall& call) {
      messages.push_back(call);
      return answer;
    });
    path = folder.file(fileName);
    QString error;
    EXPECT_TRUE(projectdb::CreateProjectFile(path, &error)) << error.toStdString();
    gCurrentFile = path;
    gTestCode = testCode;
    gMaterial = catalogue::kSoil;
    gGridClicked = false;
  }
  ~WindowTest() override {
    window.reset();
    testwindows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dlg::SetMessageHandler(nullptr);
    gCurrentFile.clear();
    gTestCode.clear();
    gMaterial.clear();
  }

  // A window of its own (not inside a main window), opened for gTestCode and
  // the material (gMaterial when none is named): loaded from the file.
  Window& openWindow(const QString& material = QString()) {
    window = std::make_unique<Window>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    const QString m = material.isEmpty() ? gMaterial : material;
    if (const catalogue::TestEntry* e = catalogue::FindEntry(gTestCode, m)) window->openFor(*e);
    return *window;
  }

  // The rows of a table of the project file.
  db::Recordset table(const QString& name) const { return ReadProjectTable(path, name); }
  // Writes values into one record of the project file.
  void store(const QString& name, int record, const QVector<projectdb::FieldValue>& values) const {
    StoreProjectRecord(path, name, record, values);
  }
  // Runs a raw statement on the project file (to damage it).
  void exec(const QString& sql) const { ExecOnProject(path, sql); }
  QByteArray fileBytes() const {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Save refused with one message, an error naming `field`, and the file
  // left as it was.
  void expectSaveRefused(Window& w, const QString& field) {
    const QByteArray before = fileBytes();
    EXPECT_FALSE(w.save());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Error");
    EXPECT_TRUE(messages[0].text.contains(field)) << messages[0].text.toStdString();
    EXPECT_EQ(fileBytes(), before);
  }

  ProgramFolderFixture folder;
  QString path;
  std::vector<dlg::MessageCall> messages;
  dlg::Answer answer = dlg::Answer::Ok;
  std::unique_ptr<Window> window;
};

}  // namespace testsupport
