#pragma once
// The shell that every test window is built on: the title box, the header
// frame "General Data" (client, task number, project, location, sample, test
// date, tester, checker), the tab control SSTData for the test's own pages,
// the "Calculate" and "Print Preview" buttons, the status bar with the
// project path and a clock, and the save / close toolbar.
//
// The controls keep the names other modules use to read and write them
// (txtClient, DTPDate, cboTest, stbDes, ...). Geometry is given in twips
// (15 to a pixel at 96 dpi) relative to the window, a frame, or the tab
// control, as for every window of the program.
//
// The shell also owns the steps every test window goes through: it is opened
// for one toolbar entry (test code, material, table), loaded from the project
// file, saved in one transaction, writes its results into the summary record,
// and hands a snapshot of its values to its report.
//
// A concrete test window derives from TestWindow, adds its pages with
// addPage() and places controls on them in tab-control twips with
// placeOnPage(); it lists its stored controls and cells once in a
// StorageTable (setStorage) and supplies only its own parts: the reset before
// a load, the irregular parts of loading (afterLoad), and its report values
// (makeReportData). It connects cmdCal->clicked to its calculation and may
// replace the Enter chain.

#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/catalogue.h"
#include "common/message.h"
#include "report/report_body.h"
#include "shell/storage.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class QToolBar;


// The title box across the top: two lines (Thai, then English) in white
// bold type on the material's colour.
class TitleBox : public QWidget {
  Q_OBJECT
 public:
  explicit TitleBox(QWidget* parent = nullptr);
  // The text as given, line breaks included (CR LF, CR or LF).
  QString text() const { return text_; }
  void setText(const QString& text);
  // Back colour as &HBBGGRR.
  uint32_t backColor() const { return back_; }
  void setBackColor(uint32_t bgr);

 protected:
  void paintEvent(class QPaintEvent* event) override;

 private:
  QString text_;
  uint32_t back_;
};

// A frame whose caption has a colour and weight of its own, while the
// controls inside keep the window's font and colours.
class CaptionFrame : public QGroupBox {
  Q_OBJECT
 public:
  explicit CaptionFrame(const QString& caption = QString(), QWidget* parent = nullptr);
  // Caption colour as &HBBGGRR.
  void setCaptionColor(uint32_t bgr);
  uint32_t captionColor() const { return color_; }
  void setCaptionBold(bool bold);

 protected:
  void paintEvent(class QPaintEvent* event) override;

 private:
  uint32_t color_ = 0;
  bool bold_ = true;
};

// A status bar of two sunken panels; panels count from 1.
class StatusPanels : public QWidget {
  Q_OBJECT
 public:
  explicit StatusPanels(QWidget* parent = nullptr);
  QString panelText(int panel) const;
  void setPanelText(int panel, const QString& text);
  // Width of a panel in twips.
  void setPanelWidthTw(int panel, int tw);

 protected:
  void resizeEvent(class QResizeEvent* event) override;

 private:
  void layoutPanels();
  QLabel* panel(int panel) const;
  QLabel* p1_;
  QLabel* p2_;
  int w1Tw_ = 8101, w2Tw_ = 1500;
};

class TestWindow : public QWidget {
  Q_OBJECT
 public:
  // Window size in twips.
  static constexpr int kWidthTw = 12030;
  static constexpr int kHeightTw = 8535;
  // Back colours of the action buttons, plain and under the mouse.
  static constexpr uint32_t kButtonBack = 0x80C0FF;
  static constexpr uint32_t kButtonHoverBack = 0xC0E0FF;

  // Builds the shell and runs its load: DTPDate shows today, the person
  // lists are filled from the brand database, the clock starts.
  explicit TestWindow(QWidget* parent = nullptr);
  ~TestWindow() override;

  // ---- Controls, by the names the other modules use ----
  TitleBox* txtLabName = nullptr;
  CaptionFrame* Frame1 = nullptr;  // "General Data"
  QLineEdit* txtClient = nullptr;
  QLineEdit* txtID = nullptr;
  QLineEdit* txtProject = nullptr;
  QLineEdit* txtLocation = nullptr;
  QLineEdit* txtSoil = nullptr;
  QDateEdit* DTPDate = nullptr;
  QComboBox* cboTest = nullptr;
  QComboBox* cboCheck = nullptr;
  // Their labels, for windows that move a field.
  QLabel* lblClient = nullptr;
  QLabel* lblID = nullptr;
  QLabel* lblProject = nullptr;
  QLabel* lblLocation = nullptr;
  QLabel* lblSoil = nullptr;
  QLabel* lblDate = nullptr;
  QLabel* lblTest = nullptr;
  QLabel* lblCheck = nullptr;
  QTabWidget* SSTData = nullptr;
  QPushButton* cmdCal = nullptr;   // "Calculate"
  QPushButton* cmdView = nullptr;  // "Print Preview", disabled at open
  QWidget* Frame2 = nullptr;       // holds stbDes and tblMenu
  StatusPanels* stbDes = nullptr;  // panel 1: "Database File is " + path; panel 2: clock
  QToolBar* tblMenu = nullptr;
  QAction* tblSave = nullptr;      // button 1, "Save File"
  QAction* tblExit = nullptr;      // button 2, "Exit Screen"
  QTimer* Timer1 = nullptr;        // the 1000 ms clock

  // ---- Filled from outside ----
  // Title box text ("Thai" CR LF "English") and back colour (&HBBGGRR).
  void setTitle(const QString& text, uint32_t backColor);
  // Status panel 1.
  void setStatusText(const QString& text);
  QString statusText() const;

  // ---- Building a concrete window ----
  // Geometry in twips: relative to the widget's parent.
  static void PlaceTw(QWidget* w, int left, int top, int width, int height);
  // A frame with a coloured bold caption (&HBBGGRR), placed in twips.
  static CaptionFrame* MakeFrame(QWidget* parent, const QString& caption, uint32_t captionColor,
                                 int left, int top, int width, int height);
  // A label in the window's form font.
  static QLabel* MakeLabel(QWidget* parent, const QString& text, int left, int top, int width,
                           int height);
  // A text box and an editable combo box (no item chosen, empty text) in the
  // form font, named for the other modules.
  static QLineEdit* MakeBox(QWidget* parent, const char* name);
  static QComboBox* MakeCombo(QWidget* parent, const char* name, const QStringList& items);
  // The text colour of a label, box, option or list, and the back colour of
  // a box or panel (&HBBGGRR).
  static void SetTextColor(QWidget* w, uint32_t bgr);
  static void SetBackColor(QWidget* w, uint32_t bgr);
  // The form font (8.25 pt, or `points`), bold if asked.
  static QFont FormFont(double points = 8.25, bool bold = false);
  // The 24 x 24 pointing hand of the action buttons, and the pointer made of it.
  static QIcon HandIcon();
  static QCursor HandCursor();

  // Adds a page to SSTData and returns it. Controls on a page are placed
  // with placeOnPage() in twips relative to the tab control's top-left
  // corner, whatever the height of the tab strip. A control whose parent is
  // not a page is placed in twips inside its parent.
  QWidget* addPage(const QString& caption);
  void placeOnPage(QWidget* child, int left, int top, int width, int height);

  // Enter moves the focus along a chain and selects the whole text of the
  // box it reaches; the last box of a chain has no Enter handling. The
  // default chain is txtClient, txtID, txtProject, txtLocation, txtSoil,
  // cboTest, cboCheck.
  void setEnterChain(const QList<QWidget*>& chain);
  void addEnterChain(const QList<QWidget*>& chain);
  // A click in the box selects its whole text (done for the header boxes).
  void addSelectAllOnClick(QLineEdit* box);
  // A button that takes the hover colour under the mouse (cmdCal, cmdView).
  void addHoverButton(QPushButton* button);
  // The button keeps its plain colour under the mouse (a window whose
  // action buttons have no hover colour).
  void removeHoverButton(QPushButton* button);
  // Back colour of an action button (&HBBGGRR).
  static void SetButtonBack(QPushButton* button, uint32_t bgr);
  static uint32_t ButtonBack(const QPushButton* button);
  // Puts cmdCal and cmdView back to their plain colour (the preview's close
  // does this as well).
  void resetButtonColors();

  // Refills cboTest and cboCheck from the brand database, keeping their text.
  void fillPersonLists();
  // Writes the current time into status panel 2.
  void refreshClock();
  // Gives txtClient the focus (on each activation of the window).
  void focusFirstField();
  // Closes the window (button 2 of the toolbar); nothing is saved.
  void closeWindow();

  // ---- The steps of every test window ----
  // What test selection does once the window is shown: the entry's title and
  // colour, the status text with the project path, the save button, the
  // shared test code and material, then the load from gCurrentFile (a file
  // that cannot be read is reported and the window stays usable).
  void openFor(const catalogue::TestEntry& entry);
  // The entry the window was opened for; it keeps saving to that entry's
  // table whatever the shared test code says later. setEntry() takes the
  // entry without the rest of opening (no title, no load).
  const catalogue::TestEntry& entry() const { return entry_; }
  void setEntry(const catalogue::TestEntry& entry) { entry_ = entry; }
  QString testCode() const { return entry_.code; }
  QString material() const { return entry_.material; }
  QString table() const { return entry_.table; }
  QString prefix() const { return entry_.prefix; }

  // Fills the window from a project file: the reset, the header boxes from
  // HEAD, the sample, names and date from record 1 and the stored controls
  // and cells from the test's table, then the window's own afterLoad. False
  // with the cause when the file cannot be read; `warning` names a stored
  // date that is no date (today's date is shown instead).
  bool loadFrom(const QString& path, QString* error, QString* warning = nullptr);
  // Toolbar button 1: HEAD and every record of the test's table in one
  // transaction. A value too long for its column is refused before anything
  // is written, naming the field. False (after a message) when nothing was
  // written.
  bool save();
  // Writes result columns into the material's summary record. False (after
  // a message) when the record could not be written.
  bool writeSummary(const QVector<projectdb::FieldValue>& values);

  // The controls and cells the window's table stores.
  const shell::StorageTable* storage() const { return storage_.get(); }

  // The header values as the report prints them.
  report::HeaderSnapshot headerSnapshot() const;
  // A snapshot of the window's values made into its test's report; null for
  // a test without a report.
  std::shared_ptr<const report::ReportBody> reportBody() const;
  // "Print Preview": opens the preview on reportBody(); closing the preview
  // puts this window's button colours back. While this window is open the
  // preview's page switch and print take reportBody() afresh. Nothing for a
  // test without a report.
  void showPreview();

  // Shows a message box on the window.
  void showMessage(const QString& title, const QString& text, bool critical = false);
  void showMessage(const CalcMessage& message) { showMessage(message.title, message.text); }

 signals:
  void saveRequested();      // toolbar button 1
  void closeRequested();     // toolbar button 2, just before the window closes
  void previewRequested();   // cmdView
  // The mouse moved over the tab control's own surface (not over a control
  // on a page): windows hide their floating editors on it.
  void tabSurfaceMouseMove();

 protected:
  // ---- What a test window supplies ----
  // The controls and cells its table stores (see StorageTable). The shell
  // itself stores the sample, the tester, the checker and the test date.
  void setStorage(std::unique_ptr<shell::StorageTable> storage);
  // Runs first in every load: the default shows the first page and today's
  // date.
  virtual void resetForLoad();
  // Runs after the stored values are in: the parts of loading no list can
  // say (options that fetch other tables, rows of varying number). False
  // with the cause stops the load.
  virtual bool afterLoad(const db::Recordset& records, QString* error);
  // The records to save: the storage table's values. A window may add to
  // them or refuse (false with the message to show).
  virtual bool recordsToSave(QVector<QVector<projectdb::FieldValue>>* records, QString* error) const;
  // The window's own report values; the shell fills in the test code,
  // material and header. Null: the test has no report.
  virtual std::shared_ptr<report::ReportData> makeReportData() const;
  // Runs when the preview opened from this window closes.
  virtual void previewClosed();
  // Title of the box that reports a failed save.
  void setSaveFailureTitle(const QString& title) { saveFailureTitle_ = title; }
  // The sample, the names and the test date go into records 1..n of the
  // test's table only, for a table whose later records hold rows of another
  // kind; 0 (the default): into every record the save writes.
  void setHeaderRecords(int n) { headerRecords_ = n; }

  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(class QMouseEvent* event) override;
  void paintEvent(class QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void buildShell();
  void buildHeader();
  void relayoutPage(QWidget* page);
  // Shows the next enabled page, step +1 forwards or -1 backwards.
  void turnPage(int step);
  void watchSubWindow();

  catalogue::TestEntry entry_;
  std::unique_ptr<shell::StorageTable> storage_;
  QString saveFailureTitle_ = QStringLiteral("Error");
  int headerRecords_ = 0;
  QHash<QObject*, QPointer<QWidget>> enterNext_;
  QList<QPointer<QPushButton>> hoverButtons_;
  QList<QPointer<QWidget>> pages_;
  QPointer<QWidget> watchedSubWindow_;
  bool closing_ = false;  // closed by its own command, deleted later
};
