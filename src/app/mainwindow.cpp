/*
 * Builds and runs the main window: a multi-document workspace for the test windows and the project
 * dialog, File, Setting and Help menus whose commands run through RunGuarded, and a fixed cool bar
 * with a project indicator and a toolbar of test drop-downs. The current project is the shared
 * gCurrentFile; New, Open, the recent entry and the copy commands change it, and the recent entry
 * keeps its own copy of the path in its data, which recentPath reads back. The indicator starts
 * red and the toolbar disabled, and SetProjectOpen switches both on. Closing the window writes the
 * recent-file record and closes every test window.
 */
#include "app/mainwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "app/aboutdialog.h"
#include "app/apphooks.h"
#include "common/artwork.h"
#include "store/projectdb.h"
#include "app/projectdialog.h"
#include "app/projectfiles.h"
#include "app/recentfile.h"
#include "shell/testselection.h"
#include "shell/testwindows.h"
#include "common/colors.h"
#include "platform/dialogs/guard.h"
#include "common/programfolder.h"
#include "common/state.h"
#include "common/twips.h"
#include "platform/dialogs/dialogs.h"

namespace {

// A QPointer, so MainWindow() yields nullptr once the window is destroyed.
QPointer<mdiBack> gMainWindow;

// Designed sizes in twips; each is converted with twips::ToPx where it is used.
constexpr int kCoolBarHeightTw = 630;
constexpr int kIndicatorWidthTw = 1440;
constexpr int kIndicatorHeightTw = 360;
constexpr int kButtonWidthTw = 1560;
constexpr int kButtonHeightTw = 570;

const QString kErrorTitle = QStringLiteral("Error");
const QString kFileNotFound = QStringLiteral("File Not Found");

// The toolbar's drop-down buttons: caption and key.
struct TestButton {
  const char* key;
  const char* caption;
  const char* entryStem;  // the keys of its entries begin with this
};
// Entry keys come from entryStem, not key: the "Sieve Analysis" button is keyed mnuSei but its
// entries are mnuSie1 and mnuSie2.
constexpr TestButton kTestButtons[] = {
    {"mnuAtt", "Atterberg Limits", "mnuAtt"}, {"mnuSei", "Sieve Analysis", "mnuSie"},
    {"mnuSpe", "Specific Gravity", "mnuSpe"}, {"mnuStd", "Std. Compaction", "mnuStd"},
    {"mnuMod", "Mod. Compaction", "mnuMod"},  {"mnuCBR", "CBR", "mnuCBR"},
    {"mnuDen", "Field Density", "mnuDen"},
};

// A menu caption shows "&" literally only when doubled; a tab would start a
// shortcut column.
QString MenuText(QString path) {
  // Example: "C:\A&B\tC" becomes "C:\A&&B C", which the menu shows as "C:\A&B C".
  path.replace(QLatin1Char('&'), QStringLiteral("&&"));
  path.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return path;
}

// Example: lastChosen "/x/a.ext" opens the dialog in "/x" with "a.ext" filled in; with an empty
// lastChosen, directory and name are left at their defaults.
dlg::FileRequest ProjectFileRequest(const QString& title, bool save, const QString& lastChosen) {
  dlg::FileRequest r;
  r.save = save;
  r.title = title;
  r.filter = projectfiles::DialogFilter();
  r.confirmOverwrite = false;  // the copy commands ask about the real target themselves
  // The file dialogs share one memory: each starts with the name last chosen
  // in any of them, in its folder.
  if (!lastChosen.isEmpty()) {
    const QFileInfo last(lastChosen);
    r.directory = last.path();
    r.fileName = last.fileName();
  }
  return r;
}

}  // namespace

mdiBack* MainWindow() { return gMainWindow.data(); }

// A null control is ignored. The colour is set on Window and on the control's own background role,
// and auto-fill is switched on so that it is actually painted.
void SetBackColor(QWidget* control, uint32_t bgr) {
  if (!control) return;
  QPalette pal = control->palette();
  pal.setColor(QPalette::Window, vb::Color(bgr));
  pal.setColor(control->backgroundRole(), vb::Color(bgr));  // a bar's child may paint with Button
  control->setPalette(pal);
  control->setAutoFillBackground(true);
  control->update();
}

mdiBack::mdiBack(QWidget* parent) : QMainWindow(parent) {
  // Set first, so MainWindow() already answers while the menus and bars are being built.
  gMainWindow = this;
  setObjectName(QStringLiteral("mdiBack"));
  setWindowTitle(QStringLiteral(
      "Terrakinex Soil Laboratory Test Recorder 1.0 [Soil and Crushed Rock Testing for Road Works]"));
  setWindowIcon(artwork::AppIcon());
  // The bars are fixed: no menu for hiding them.
  setContextMenuPolicy(Qt::NoContextMenu);

  m_workspace = new QMdiArea(this);
  testwindows::SetWorkspace(m_workspace);
  m_workspace->setObjectName(QStringLiteral("workspace"));
  m_workspace->setBackground(vb::Color(vb::kAppWorkspace));
  m_workspace->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  m_workspace->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(m_workspace);

  // Must run before the lines below: buildMenus creates mnuRecent and mnuDot for loadRecentRecord,
  // and buildCoolBar creates StatusBar1 and tbrLab.
  buildMenus();
  buildCoolBar();

  // Load: red indicator, toolbar off until a project is current, recent entry.
  SetBackColor(StatusBar1, kNoProjectColor);
  StatusBar1->setToolTip(QStringLiteral("No project file is open"));
  tbrLab->setEnabled(false);
  loadRecentRecord();
}

mdiBack::~mdiBack() {
  // The test windows go with the workspace; forget them first.
  testwindows::CloseAll();
}

void mdiBack::buildMenus() {
  QMenuBar* bar = menuBar();

  QMenu* mnuFile = bar->addMenu(QStringLiteral("File"));
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  addCommand(mnuFile, "mnuNew", QStringLiteral("New File"), &mdiBack::mnuNew_Click);
  addCommand(mnuFile, "mnuOpen", QStringLiteral("Open File"), &mdiBack::mnuOpen_Click);
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuDash1"));
  addCommand(mnuFile, "mnuAs", QStringLiteral("Save File As..."), &mdiBack::mnuAs_Click);
  addCommand(mnuFile, "mnuTo", QStringLiteral("Save File To..."), &mdiBack::mnuTo_Click);
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuD1"));
  addCommand(mnuFile, "mnuSum", QStringLiteral("Overall Results"), &mdiBack::mnuSum_Click);
  mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuD"));
  // Starts with no caption; loadRecentRecord fills it in, or hides it together with mnuDot.
  mnuRecent = addCommand(mnuFile, "mnuRecent", QString(), &mdiBack::mnuRecent_Click);
  mnuDot = mnuFile->addSeparator();
  mnuDot->setObjectName(QStringLiteral("mnuDot"));
  addCommand(mnuFile, "mnuExit", QStringLiteral("Exit"), &mdiBack::mnuExit_Click);

  QMenu* mnuData = bar->addMenu(QStringLiteral("Setting"));
  mnuData->setObjectName(QStringLiteral("mnuData"));
  addCommand(mnuData, "mnuLogoT", QStringLiteral("Head Logo and Name"), &mdiBack::mnuLogoT_Click);
  addCommand(mnuData, "mnuLogoC", QStringLiteral("Cover Logo and Name"), &mdiBack::mnuLogoC_Click);
  mnuData->addSeparator()->setObjectName(QStringLiteral("mnuDott"));
  addCommand(mnuData, "mnuOpr", QStringLiteral("Personnel Name"), &mdiBack::mnuOpr_Click);

  QMenu* mnuUtility = bar->addMenu(QStringLiteral("Help"));
  mnuUtility->setObjectName(QStringLiteral("mnuUtility"));
  addCommand(mnuUtility, "mnuManual", QStringLiteral("User's Guide"), &mdiBack::mnuManual_Click);
  mnuUtility->addSeparator()->setObjectName(QStringLiteral("mnuDash2"));
  addCommand(mnuUtility, "mnuAbout", QStringLiteral("About Terrakinex"), &mdiBack::mnuAbout_Click);
}

QAction* mdiBack::addCommand(QMenu* menu, const char* name, const QString& caption,
                             void (mdiBack::*handler)()) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromLatin1(name));
  // The member-function pointer is captured, so this one helper wires every menu handler.
  connect(action, &QAction::triggered, this, [this, handler] { RunGuarded([this, handler] { (this->*handler)(); }, this); });
  return action;
}

void mdiBack::buildCoolBar() {
  CoolBar1 = new QToolBar(QStringLiteral("CoolBar1"), this);
  CoolBar1->setObjectName(QStringLiteral("CoolBar1"));
  CoolBar1->setMovable(false);
  CoolBar1->setFloatable(false);
  // With the context menu switched off in the constructor, this leaves no way to hide the bar.
  CoolBar1->toggleViewAction()->setEnabled(false);
  CoolBar1->setMinimumHeight(twips::ToPx(kCoolBarHeightTw));
  addToolBar(Qt::TopToolBarArea, CoolBar1);

  // Band 1: the project indicator.
  auto* band1 = new QWidget(CoolBar1);
  auto* band1Layout = new QHBoxLayout(band1);
  band1Layout->setContentsMargins(6, 0, 8, 0);
  StatusBar1 = new QFrame(band1);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFrameShape(QFrame::Panel);
  StatusBar1->setFrameShadow(QFrame::Sunken);
  StatusBar1->setFixedSize(twips::ToPx(kIndicatorWidthTw), twips::ToPx(kIndicatorHeightTw));
  band1Layout->addWidget(StatusBar1, 0, Qt::AlignVCenter);
  CoolBar1->addWidget(band1);
  CoolBar1->addSeparator();

  // Band 2: the test toolbar.
  tbrLab = new QToolBar(QStringLiteral("tbrLab"), CoolBar1);
  tbrLab->setObjectName(QStringLiteral("tbrLab"));
  tbrLab->setOrientation(Qt::Horizontal);
  tbrLab->setMovable(false);
  tbrLab->setFloatable(false);
  tbrLab->setToolButtonStyle(Qt::ToolButtonTextOnly);
  tbrLab->setMinimumHeight(twips::ToPx(kButtonHeightTw));
  // Each button gets two entries keyed stem + "1" (Soil) and stem + "2" (Crushed Rock), e.g.
  // mnuAtt1 and mnuAtt2.
  for (const TestButton& b : kTestButtons) {
    auto* button = new QToolButton(tbrLab);
    button->setObjectName(QString::fromLatin1(b.key));
    button->setText(QString::fromLatin1(b.caption));
    button->setToolTip(QString::fromLatin1(b.caption) + QStringLiteral(": choose Soil or Crushed Rock"));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The face does nothing; its arrow opens the menu of the two materials.
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMinimumSize(twips::ToPx(kButtonWidthTw), twips::ToPx(kButtonHeightTw));
    auto* menu = new QMenu(button);
    menu->setObjectName(QString::fromLatin1(b.key) + QStringLiteral("Menu"));
    const QString stem = QString::fromLatin1(b.entryStem);
    const struct {
      const char* caption;
      const char* suffix;
    } entries[] = {{"Soil", "1"}, {"Crushed Rock", "2"}};
    for (const auto& e : entries) {
      QAction* entry = menu->addAction(QString::fromLatin1(e.caption));
      const QString key = stem + QString::fromLatin1(e.suffix);
      entry->setObjectName(key);
      entry->setData(key);
      connect(entry, &QAction::triggered, this,
              [this, key] {
                // The check is made when the entry fires, so it follows the toolbar's state at
                // that moment.
                if (!tbrLab->isEnabled()) return;  // no project is current yet
                RunGuarded([key] { shell::SelectTestEntry(key); }, this);
              });
    }
    button->setMenu(menu);
    tbrLab->addWidget(button);
    tbrLab->addSeparator();
  }
  CoolBar1->addWidget(tbrLab);
}

// An empty path from the record hides both the entry and its separator.
void mdiBack::loadRecentRecord() {
  const QString path = recentfile::Load();
  mnuRecent->setText(MenuText(path));
  mnuRecent->setData(path);
  const bool shown = !path.isEmpty();
  mnuRecent->setVisible(shown);
  mnuDot->setVisible(shown);
}

QString mdiBack::recentPath() const { return mnuRecent->data().toString(); }

// Called once gCurrentFile is set; the entry's data is what recentPath and the copy commands read
// afterwards.
void mdiBack::ShowRecentFile() {
  mnuDot->setVisible(true);
  mnuRecent->setVisible(true);
  mnuRecent->setText(MenuText(gCurrentFile));
  mnuRecent->setData(gCurrentFile);
}

void mdiBack::SetProjectOpen() {
  SetBackColor(StatusBar1, kProjectColor);
  StatusBar1->setToolTip(QStringLiteral("Project file: ") + gCurrentFile);
  tbrLab->setEnabled(true);
  m_projectOpen = true;
}

dlg::FileAnswer mdiBack::askProjectFile(const QString& title, bool save) {
  const dlg::FileAnswer chosen = dlg::AskFile(ProjectFileRequest(title, save, m_lastChosenFile), this);
  // A cancelled or empty answer leaves the remembered name unchanged.
  if (!chosen.cancelled && !chosen.path.isEmpty()) m_lastChosenFile = chosen.path;
  return chosen;
}

void mdiBack::closeEvent(QCloseEvent* event) {
  // With no current project, nothing is recorded.
  if (!gCurrentFile.isEmpty()) {
    QString error;
    // The program closes in any case; the user is told what was not kept.
    if (!recentfile::Save(gCurrentFile, &error)) {
      dlg::MsgBox(QStringLiteral("The recent-file record could not be written:\n%1\n%2")
                      .arg(RecentFilePath(), error),
                  dlg::Buttons::Ok, dlg::Icon::Warning, kErrorTitle, this);
    }
  }
  testwindows::CloseAll();
  event->accept();
}

// ---- File menu -------------------------------------------------------------

void mdiBack::mnuNew_Click() {
  // Cancelling here is reported as an error, unlike Open, which returns silently.
  const dlg::FileAnswer chosen = askProjectFile(QStringLiteral("New File"), true);
  if (chosen.cancelled) {
    dlg::MsgBox(QStringLiteral("Cancel was selected."), dlg::Buttons::Ok, dlg::Icon::Critical,
                kErrorTitle, this);
    return;
  }
  const QString target = projectfiles::TargetPath(chosen.path);
  QString error;
  // Three failures: the target already exists, creation fails with its own message, or creation
  // fails with no message and a generic one is used.
  if (QFileInfo::exists(target)) {
    error = QStringLiteral("The file %1 already exists.").arg(target);
  } else if (projectdb::CreateProjectFile(target, &error)) {
    error.clear();
  } else if (error.isEmpty()) {
    error = QStringLiteral("The project file %1 could not be made.").arg(target);
  }
  if (!error.isEmpty()) {
    // The project that was current stays current.
    dlg::MsgBox(error, dlg::Buttons::Ok, dlg::Icon::Critical, kErrorTitle, this);
    return;
  }
  // The indicator is not switched on here; the project dialog's projectAccepted signal calls
  // SetProjectOpen once the user confirms.
  gCurrentFile = target;
  showProjectDialog();
  ShowRecentFile();
  testwindows::CloseAll();
}

void mdiBack::mnuOpen_Click() {
  const dlg::FileAnswer chosen = askProjectFile(QStringLiteral("Open File"), false);
  if (chosen.cancelled) return;
  // The file is checked before anything changes, so a bad choice leaves the current project as it
  // was.
  if (!projectdb::CheckProjectFile(chosen.path, nullptr)) {
    dlg::MsgBox(kFileNotFound, dlg::Buttons::Ok, dlg::Icon::Information, kErrorTitle, this);
    return;
  }
  makeCurrent(chosen.path);
}

void mdiBack::mnuRecent_Click() {
  const QString path = recentPath();
  // A file that is gone or is no project leaves the current project as it
  // was: later loads and saves must never go to a file that did not open.
  if (path.isEmpty() || !projectdb::CheckProjectFile(path, nullptr)) {
    dlg::MsgBox(kFileNotFound, dlg::Buttons::Ok, dlg::Icon::Information, kErrorTitle, this);
    return;
  }
  makeCurrent(path);
}

// Shared by Open and the recent entry once the file has passed CheckProjectFile; any open test
// windows are closed so they do not carry over.
void mdiBack::makeCurrent(const QString& path) {
  gCurrentFile = path;
  SetProjectOpen();
  ShowRecentFile();
  testwindows::CloseAll();
}

void mdiBack::mnuAs_Click() { copyCurrentFile(QStringLiteral("Save File As..."), true); }

void mdiBack::mnuTo_Click() { copyCurrentFile(QStringLiteral("Save File To..."), false); }

// The source is the recent entry's path, not gCurrentFile. Save As (switchToCopy true) makes the
// copy current; Save To keeps the source current.
void mdiBack::copyCurrentFile(const QString& dialogTitle, bool switchToCopy) {
  const QString source = recentPath().trimmed();
  if (source.isEmpty()) {
    dlg::MsgBox(QStringLiteral("Please select menu of New File or Open File before."), dlg::Buttons::Ok,
                dlg::Icon::Information, QStringLiteral("Warning"), this);
    return;
  }
  // From here gCurrentFile is the recent entry's path, even if the dialog below is cancelled.
  gCurrentFile = source;
  const dlg::FileAnswer chosen = askProjectFile(dialogTitle, true);
  if (chosen.cancelled) return;
  if (!projectdb::CheckProjectFile(source, nullptr)) {
    dlg::MsgBox(kFileNotFound, dlg::Buttons::Ok, dlg::Icon::Information, kErrorTitle, this);
    return;
  }
  const QString target = projectfiles::TargetPath(chosen.path);
  // Checked before the replace question, so a copy can never overwrite its own source.
  if (projectfiles::SameFile(source, target)) {
    dlg::MsgBox(QStringLiteral("The file cannot be copied onto itself:\n") + target, dlg::Buttons::Ok,
                dlg::Icon::Warning, kErrorTitle, this);
    return;
  }
  if (QFileInfo::exists(target)) {
    const dlg::Answer a =
        dlg::MsgBox(QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(target),
                    dlg::Buttons::YesNo, dlg::Icon::Question, dialogTitle, this);
    if (a != dlg::Answer::Yes) return;
  }
  QString error;
  if (!projectfiles::CopyProjectFile(source, target, &error)) {
    dlg::MsgBox(error, dlg::Buttons::Ok, dlg::Icon::Critical, kErrorTitle, this);
    return;
  }
  // Save File To stops here; only Save As switches gCurrentFile, the recent entry and the windows
  // over to the copy.
  if (!switchToCopy) return;
  gCurrentFile = target;
  ShowRecentFile();
  testwindows::CloseAll();
}

void mdiBack::mnuSum_Click() { OpenSummary(); }

void mdiBack::mnuExit_Click() { close(); }

void mdiBack::showProjectDialog() {
  // Created at most once while it lives: WA_DeleteOnClose deletes the sub-window with the dialog,
  // the QPointer then reads null, and the next call builds a new one.
  if (!m_projectDialog) {
    m_projectDialog = new frmProject(m_workspace);
    connect(m_projectDialog, &frmProject::projectAccepted, this, &mdiBack::SetProjectOpen);
    QMdiSubWindow* sub = m_workspace->addSubWindow(m_projectDialog, Qt::FramelessWindowHint);
    sub->setObjectName(QStringLiteral("frmProjectFrame"));
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(m_projectDialog->size());
    sub->move(m_projectDialog->placement());
  }
  // Re-showing an existing dialog also raises its sub-window and makes it active.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(m_projectDialog->parentWidget())) {
    sub->show();
    sub->raise();
    m_workspace->setActiveSubWindow(sub);
  }
  m_projectDialog->show();
  m_projectDialog->focusFirstBox();
}

// ---- Setting and Help menus ------------------------------------------------

void mdiBack::mnuLogoT_Click() { OpenPreferences(0); }
// The numbers are the preferences window's tab indices: 0 Head, 1 Cover, 2 Personnel.
void mdiBack::mnuLogoC_Click() { OpenPreferences(1); }
void mdiBack::mnuOpr_Click() { OpenPreferences(2); }

void mdiBack::mnuManual_Click() {
  // Opened with the desktop's program for PDF files. A missing guide, or no
  // such program, ends the command without a word.
  const QString path = QFileInfo(BrandFolder() + QStringLiteral("/UserGuide.pdf")).absoluteFilePath();
  if (!QFileInfo(path).isFile()) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void mdiBack::mnuAbout_Click() {
  // Modal; it returns once the About window is closed.
  frmAbout about(this);
  about.exec();
}
