#pragma once
// frmSieve: the window of the sieve analysis test, on the test window shell.
// Page 0 "Data Monitor" takes the sieving method, the sample masses and the
// masses of the sieves (MSHSieve, through its floating editor txtData);
// Calculate fills the computed columns. Page 1 "Particle Size Distribution
// Curve" carries the grading graph (picgraph1 with the plot box picGraph)
// with D60, D30, D10, Cu and Cc on it; "Plot Graph" draws the curve. Page 2
// "Soil Classification" carries the plasticity chart (picChart1 with
// picChart), the key percentages and the limits (typed or imported from the
// Atterberg test of the same material), and the USCS and AASHTO results;
// "Classify" also writes the summary record. The sieve set is picked in the
// list on the right.
//
// Test selection opens the window (the registry's "SieSoil" line), the
// project loader fills it, toolbar button 1 saves it.

#include <QString>

#include "shell/testwindow.h"
#include "sieve/sieve_grids.h"
#include "sieve/sieve_plot.h"

class CellEditor;
class GridWidget;
class QCheckBox;
class QListWidget;
class QRadioButton;

namespace surface {
class PictureBox;
}

class frmSieve : public TestWindow {
  Q_OBJECT
 public:
  explicit frmSieve(QWidget* parent = nullptr);
  ~frmSieve() override;

  // ---- Controls ----
  // Page 0 "Data Monitor".
  CaptionFrame* Frame9 = nullptr;      // the sieving method
  QRadioButton* optYes = nullptr;      // "Wet"
  QRadioButton* optNo = nullptr;       // "Dry"
  CaptionFrame* FraWt = nullptr;       // the sample masses
  QLineEdit* txtGsoil = nullptr;       // dry mass of the original sample, g
  QLineEdit* txtDwp = nullptr;         // dry mass after washing, g
  QLineEdit* txtErr = nullptr;         // percent of mass loss
  QLineEdit* txtWl = nullptr;          // mass lost through washing, g
  CaptionFrame* FraWt1 = nullptr;      // "Percent Passing Determination"
  GridWidget* MSHSieve = nullptr;      // 11 x 8
  QLineEdit* txtData = nullptr;        // floating editor over MSHSieve
  CellEditor* sieveEditor = nullptr;
  // Page 1 "Particle Size Distribution Curve".
  CaptionFrame* Frame6 = nullptr;
  surface::PictureBox* picgraph1 = nullptr;  // outer graph box, 9255 x 4575
  surface::PictureBox* picGraph = nullptr;   // plot box inside it, 7545 x 3375
  QLineEdit* txtD60 = nullptr;
  QLineEdit* txtD30 = nullptr;
  QLineEdit* txtD10 = nullptr;
  QLineEdit* txtCu = nullptr;
  QLineEdit* txtCc = nullptr;
  QCheckBox* chkSmooth = nullptr;      // "Smooth Curve"
  QCheckBox* chkEdit = nullptr;        // "Edit D10, D30, D60"
  QPushButton* cmdgraph = nullptr;     // "Plot Graph"
  // Page 2 "Soil Classification".
  CaptionFrame* Frame2 = nullptr;
  surface::PictureBox* picChart1 = nullptr;  // outer chart box, 5895 x 4095
  surface::PictureBox* picChart = nullptr;   // plot box inside it, 4425 x 2895
  CaptionFrame* Frame7 = nullptr;      // "Required Data"
  QLineEdit* txtP4 = nullptr;
  QLineEdit* txtP10 = nullptr;
  QLineEdit* txtP40 = nullptr;
  QLineEdit* txtP200 = nullptr;
  QLineEdit* txtLL = nullptr;
  QLineEdit* txtPL = nullptr;
  CaptionFrame* Frame3 = nullptr;      // "USCS"
  QLineEdit* txtSuscs = nullptr;       // group symbol
  QLineEdit* txtNuscs = nullptr;       // group name
  CaptionFrame* Frame4 = nullptr;      // "AASHTO"
  QLineEdit* txtSaash = nullptr;       // group and group index
  QLineEdit* txtMtype = nullptr;       // typical names
  QPushButton* cmdClass = nullptr;     // "Classify"
  QPushButton* cmdAtt = nullptr;       // "Import LL - PL"
  // Right-hand column.
  CaptionFrame* Frame10 = nullptr;     // "Select Sieve Size"
  QListWidget* lstSieve = nullptr;     // the twenty sieves, several selectable
  QPushButton* cmdSieve = nullptr;     // "Add/Modified"

  // ---- Handlers (each also runs on its control's event) ----
  // "Add/Modified": the sieve set from the list's selection.
  void cmdSieve_Click();
  // Wet or dry sieving chosen (also when the loader chooses it).
  void optYes_Click();
  void optNo_Click();
  // Enter in txtDwp: the mass lost through washing.
  void txtDwp_Enter();
  // Calculate. False when refused (the message has been shown).
  bool cmdCal_Click();
  // "Plot Graph": points, curve, D60, D30, D10, Cu and Cc. False when refused.
  bool cmdgraph_Click();
  // "Edit D10, D30, D60" ticked or cleared: the diameter boxes unlocked or locked.
  void chkEdit_Click();
  // "Import LL - PL": the limits of the Atterberg test of the same material.
  // False (after a message) when they could not be read.
  bool cmdAtt_Click();
  // "Classify": chart, USCS, AASHTO and the summary record. False when refused,
  // also while the grading has not been plotted since the last Calculate or
  // sieve set.
  bool cmdClass_Click();

  // The window's working values, for the report and the tests.
  const sieve::WorkGrids& workGrids() const { return work_; }
  QString mD60() const { return mD60_; }
  QString mD30() const { return mD30_; }
  QString mD10() const { return mD10_; }

 protected:
  // The state of a freshly opened window: first page, dry sieving, empty
  // grid and result boxes, empty graph and chart, commands locked.
  void resetForLoad() override;
  // The sieve list shows the stored sieve set selected.
  bool afterLoad(const db::Recordset& records, QString* error) override;
  std::shared_ptr<report::ReportData> makeReportData() const override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void buildHeaderFields();
  void buildPage0(QWidget* page);
  void buildPage1(QWidget* page);
  void buildPage2(QWidget* page);
  void buildRightColumn();
  void drawEmptyGraph();
  void drawEmptyChart();
  void showDiameterBoxes(const sieve::DiameterBoxes& boxes);
  // The grading changed: the diameters, Cu and Cc of the last plot go, and
  // Classify waits for the next plot.
  void forgetDiameters();
  void lockDiameterBoxes(bool locked);
  void setWashingBoxes(bool enabled);

  sieve::WorkGrids work_;
  QString mD60_, mD30_, mD10_;
  // The last Plot Graph read the grading the grid holds now.
  bool plotCurrent_ = false;
  // Something beyond the empty frame has been drawn on the graph or chart.
  bool graphDrawn_ = false;
  // What the graph box shows since the last Plot Graph; the report draws it.
  sieve::GradingGraphData graph_;
  bool chartDrawn_ = false;
};

// The open sieve analysis window, or nullptr.
frmSieve* SieveWindow();
