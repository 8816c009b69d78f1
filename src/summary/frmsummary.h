#pragma once
// frmSummary ("Overall Report"): the modal window of a project's overall
// results. The project's name and location, and one table of the results of
// both materials side by side (limits, fractions, classifications, Gs, OMC
// and MDD of both compactions, design CBR, percent compaction), with an
// asterisk on the fractions of a washed sieving and on an unsoaked CBR.
// "Print" prints the table on one page; "Close" closes the window.
//
// The window reads the project file and writes nothing to it.

#include <QDialog>

#include "summary/summary_page.h"

class CaptionFrame;
class GridWidget;
class QLabel;
class QLineEdit;
class QPushButton;

class frmSummary : public QDialog {
  Q_OBJECT
 public:
  // Client area, twips.
  static constexpr int kWidthTw = 8535;
  static constexpr int kHeightTw = 6120;

  explicit frmSummary(QWidget* parent = nullptr);
  ~frmSummary() override;

  // Form_Load: fills the window from the project file at `path`. False, with
  // the reason, when the file or a table, column or record it needs cannot
  // be read; the window then shows nothing of the project.
  bool Form_Load(const QString& path, QString* error);

  // Print: the printer dialog, then the page from the window's controls as
  // they stand. A cancelled dialog prints nothing; a failed print is aborted
  // and reported.
  void cmdPrint_Click();
  void cmdClose_Click();

  // The page as Print would draw it now.
  summary::SummaryPageData pageData() const;

  QLineEdit* txtProject = nullptr;
  QLineEdit* txtLocation = nullptr;
  CaptionFrame* Frame1 = nullptr;  // "Overall Testing Results "
  GridWidget* mshSum = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdClose = nullptr;
  QLabel* imgLogo = nullptr;  // hidden; holds the logo that Print prints

 protected:
  // Form_Activate: the focus goes to Close.
  void showEvent(QShowEvent* event) override;

 private:
  void build();
  void centre();

  surface::Picture logo_;
};

// "Overall Results": shows the summary of the project file at `path`
// modally. A project that cannot be read (none named, a missing or damaged
// file) is reported in a message naming the cause, and no window is shown.
void ShowSummary(const QString& path, QWidget* parent = nullptr);
