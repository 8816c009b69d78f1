/*
 * Keeps a process-wide record of open test windows by name, plus the workspace they are shown in,
 * both held in function-local statics. Show closes any window under the same name, then records
 * and displays the new one; Close removes the entry and deletes the window.
 */
#include "shell/testwindows.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include "common/catalogue.h"

namespace testwindows {
namespace {

// QPointer entries turn null when a window is deleted elsewhere, so Find then returns nullptr.
QHash<QString, QPointer<QWidget>>& Open() {
  static QHash<QString, QPointer<QWidget>> open;
  return open;
}

QPointer<QMdiArea>& Workspace() {
  static QPointer<QMdiArea> workspace;
  return workspace;
}

}  // namespace

const QStringList& Names() {
  static const QStringList names = catalogue::WindowNames();
  return names;
}

void SetWorkspace(QMdiArea* workspace) { Workspace() = workspace; }

void Register(const QString& name, QWidget* window) { Open().insert(name, window); }

QWidget* Find(const QString& name) {
  const auto it = Open().constFind(name);
  return it == Open().constEnd() ? nullptr : it->data();
}

QMdiSubWindow* Show(const QString& name, QWidget* window) {
  Close(name);
  if (!window) return nullptr;
  window->setObjectName(name);
  Register(name, window);
  QMdiArea* workspace = Workspace();
  if (!workspace) {
    window->move(0, 0);
    window->show();
    return nullptr;
  }
  QMdiSubWindow* sub = workspace->addSubWindow(window, Qt::FramelessWindowHint);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->resize(window->size());
  sub->move(0, 0);
  sub->show();
  return sub;
}

void Close(const QString& name) {
  // take() drops the entry even when its window is already gone.
  QPointer<QWidget> window = Open().take(name);
  if (!window) return;
  // In the workspace the parent is the subwindow frame, so deleting the frame also deletes the
  // window.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    sub->hide();
    delete sub;  // takes the window with it
  } else {
    window->hide();
    delete window.data();
  }
}

void CloseAll() {
  // Reaches only windows recorded under one of the catalogue's names.
  for (const QString& name : Names()) Close(name);
}

}  // namespace testwindows
