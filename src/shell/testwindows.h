#pragma once
// The open test windows. At most one test window is open at a time; every
// change of the current project file and every test selection closes them.
//
// Window names are those of the test catalogue: "frmAtterberg", "frmCBR",
// "frmCompaction", "frmDensity", "frmSieve", "frmSpecific".

#include <QString>
#include <QStringList>

class QWidget;
class QMdiArea;
class QMdiSubWindow;

namespace testwindows {

// The six names, in the order CloseAll() closes them.
const QStringList& Names();

// The workspace test windows are shown in (the main window's); none until
// the main window sets it.
void SetWorkspace(QMdiArea* workspace);

// Shows `window` (which the call takes over) as a borderless child of the
// workspace with its top left corner at the workspace's top left corner, and
// records it under `name`. A window already recorded under that name is
// closed first. Without a workspace the window is shown on its own. Returns
// the workspace child (nullptr without a workspace).
QMdiSubWindow* Show(const QString& name, QWidget* window);

// Records an already shown window under `name`, so the closing rules reach it.
void Register(const QString& name, QWidget* window);

// The open window recorded under `name`, or nullptr.
QWidget* Find(const QString& name);

// Destroys the window recorded under `name` (with its workspace frame),
// without saving and without a question. Nothing happens when it is not open.
// Must not be called from inside that window's own event handlers.
void Close(const QString& name);

// Closes every open test window.
void CloseAll();

}  // namespace testwindows
