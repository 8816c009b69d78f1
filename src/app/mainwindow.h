#pragma once
// mdiBack: the main window. A workspace for the test windows and the project
// information dialog, the File / Setting / Help menus, and the cool bar with
// the project indicator and the test toolbar.

#include <QMainWindow>
#include <QPointer>
#include <cstdint>

#include "app/projectdialog.h"
#include "platform/dialogs/dialogs.h"

class QAction;
class QFrame;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;

class mdiBack : public QMainWindow {
  Q_OBJECT
 public:
  // The indicator's colours (&HBBGGRR): no project current / a project current.
  static constexpr uint32_t kNoProjectColor = 0x0000FF;  // RGB(255, 0, 0)
  static constexpr uint32_t kProjectColor = 0x32CD32;    // RGB(50, 205, 50)

  explicit mdiBack(QWidget* parent = nullptr);
  ~mdiBack() override;

  // The workspace that holds the test windows.
  QMdiArea* workspace() const { return m_workspace; }

  // The project path the File menu's recent entry names ("" when it is
  // hidden). "Overall Results" works on this file.
  QString recentPath() const;

  // Shows the recent entry (and the separator below it) with gCurrentFile.
  void ShowRecentFile();

  // A project file has become current: the indicator turns lime green and
  // the test toolbar is enabled. Nothing turns them back.
  void SetProjectOpen();
  bool isProjectOpen() const { return m_projectOpen; }

  // The project information dialog while it is open, else nullptr.
  frmProject* projectDialog() const { return m_projectDialog; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenus();
  void buildCoolBar();
  void loadRecentRecord();
  QAction* addCommand(QMenu* menu, const char* name, const QString& caption,
                      void (mdiBack::*handler)());

  // File menu.
  void mnuNew_Click();
  void mnuOpen_Click();
  void mnuRecent_Click();
  void mnuAs_Click();
  void mnuTo_Click();
  void mnuSum_Click();
  void mnuExit_Click();
  // Setting and Help menus.
  void mnuLogoT_Click();
  void mnuLogoC_Click();
  void mnuOpr_Click();
  void mnuManual_Click();
  void mnuAbout_Click();

  // A checked project file becomes the current project.
  void makeCurrent(const QString& path);
  void copyCurrentFile(const QString& dialogTitle, bool switchToCopy);
  // Shows the project file dialog; remembers the chosen name for the next.
  dlg::FileAnswer askProjectFile(const QString& title, bool save);
  void showProjectDialog();

  QMdiArea* m_workspace = nullptr;
  QToolBar* CoolBar1 = nullptr;
  QFrame* StatusBar1 = nullptr;
  QToolBar* tbrLab = nullptr;
  QAction* mnuRecent = nullptr;
  QAction* mnuDot = nullptr;
  QPointer<frmProject> m_projectDialog;
  QString m_lastChosenFile;  // the name last chosen in a project file dialog
  bool m_projectOpen = false;
};

// The main window while it exists, else nullptr.
mdiBack* MainWindow();

// Sets the background colour (&HBBGGRR) of a bar or panel.
void SetBackColor(QWidget* control, uint32_t bgr);
