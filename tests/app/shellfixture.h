#pragma once
// A main window in a temporary program folder, with its message boxes and
// file dialogs answered by the test.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QMdiSubWindow>
#include <QPointer>
#include <QToolBar>
#include <deque>
#include <memory>
#include <vector>

#include "app/mainwindow.h"
#include "app/testregistry.h"
#include "store/projectdb.h"
#include "shell/testwindows.h"
#include "common/programfolder.h"
#include "common/state.h"
#include "platform/dialogs/dialogs.h"
#include "support/dialog_script.h"
#include "support/testsupport.h"

namespace shelltest {

using testsupport::DialogScript;
using testsupport::ReadBytes;
using testsupport::WriteBytes;


class ShellTest : public ::testing::Test {
 protected:
  // The program's own tests and reports are registered, as at start.
  ShellTest() : folder(false) {
    gCurrentFile.clear();
    RegisterTests();
  }
  ~ShellTest() override {
    main.reset();
    testwindows::CloseAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    gCurrentFile.clear();
  }

  // The recent-file record before the main window loads (nullptr: none).
  void setRecord(const QByteArray& bytes) { WriteBytes(RecentFilePath(), bytes); }
  QByteArray record() const { return ReadBytes(RecentFilePath()); }

  mdiBack& openMain() {
    main = std::make_unique<mdiBack>();
    main->resize(1200, 800);
    main->show();
    QCoreApplication::processEvents();
    return *main;
  }

  QAction* action(const char* name) const {
    QAction* a = main->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  void trigger(const char* name) {
    if (QAction* a = action(name)) a->trigger();
    QCoreApplication::processEvents();
  }
  QColor indicator() const {
    return main->findChild<QFrame*>(QStringLiteral("StatusBar1"))->palette().color(QPalette::Window);
  }
  bool toolbarEnabled() const {
    return main->findChild<QToolBar*>(QStringLiteral("tbrLab"))->isEnabled();
  }
  QString recentText() const { return action("mnuRecent")->text(); }
  bool recentShown() const { return action("mnuRecent")->isVisible(); }

  // A complete project file in the program folder.
  QString makeProject(const QString& name) {
    const QString path = folder.file(name);
    QString error;
    EXPECT_TRUE(projectdb::CreateProjectFile(path, &error)) << error.toStdString();
    return path;
  }
  // Makes `path` current through "Open File".
  void openProject(const QString& path) {
    dialogs.choose(path);
    trigger("mnuOpen");
    ASSERT_EQ(gCurrentFile, path);
  }
  // A stand-in test window recorded under `name`.
  QPointer<QWidget> openTestWindow(const QString& name) {
    auto* w = new QWidget;
    w->resize(200, 100);
    testwindows::Show(name, w);
    return w;
  }
  void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  static QColor Red() { return QColor(255, 0, 0); }
  static QColor LimeGreen() { return QColor(50, 205, 50); }

  testsupport::ProgramFolderFixture folder;
  DialogScript dialogs;
  std::unique_ptr<mdiBack> main;
};

}  // namespace shelltest
