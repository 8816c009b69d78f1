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
#include "app/projectdb.h"
#include "app/testwindows.h"
#include "common/programfolder.h"
#include "common/state.h"
#include "platform/dialogs/dialogs.h"
#include "support/testsupport.h"

namespace shelltest {

// Answers the dialogs: file dialogs from a queue (cancel when it is empty),
// message boxes with `answer`. Records what was asked.
class DialogScript {
 public:
  DialogScript() {
    dlg::SetMessageHandler([this](const dlg::MessageCall& call) {
      messages.push_back(call);
      return answer;
    });
    dlg::SetFileHandler([this](const dlg::FileRequest& request) {
      fileRequests.push_back(request);
      dlg::FileAnswer a;
      if (!files.empty()) {
        a = files.front();
        files.pop_front();
      }
      return a;
    });
  }
  ~DialogScript() {
    dlg::SetMessageHandler(nullptr);
    dlg::SetFileHandler(nullptr);
  }
  void choose(const QString& path) {
    dlg::FileAnswer a;
    a.cancelled = false;
    a.path = path;
    files.push_back(a);
  }
  void cancel() { files.push_back(dlg::FileAnswer{}); }

  std::vector<dlg::MessageCall> messages;
  std::vector<dlg::FileRequest> fileRequests;
  std::deque<dlg::FileAnswer> files;
  dlg::Answer answer = dlg::Answer::Ok;
};

inline QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

class ShellTest : public ::testing::Test {
 protected:
  ShellTest() : folder(false) { gCurrentFile.clear(); }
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
