#pragma once
// frmCompaction: the window of the standard and modified compaction test, on
// the test window shell. Page 0 "Properties Determination" takes the
// readings in two grids (water content MSHWt, dry density MSHDensity) through
// their floating cell editors; Calculate fills the computed rows. Page 1
// "Compaction Parameters Determination" shows the curve points (MSHData), the
// compaction graph (picgraph1 with the plot box picGraph inside it), the
// results OMC and MDD and the air-void line controls; "Compaction Curve"
// runs the curve step, which also writes the summary record.
//
// Test selection opens the window (RegisterCompactionWindow), the project
// loader fills it, toolbar button 1 saves it.

#include <QString>

#include "shell/testwindow.h"
#include "compaction/curve_step.h"
#include "compaction/spline.h"
#include "report/snapshot.h"

class CellEditor;
class GridWidget;
class QCheckBox;
class QRadioButton;

namespace surface {
class PictureBox;
}

class frmCompaction : public TestWindow {
  Q_OBJECT
 public:
  explicit frmCompaction(QWidget* parent = nullptr);
  ~frmCompaction() override;

  // ---- Controls ----
  // Header frame additions and the right-hand column.
  QLineEdit* txtDia = nullptr;     // "Dia. of Mold (cm)"
  QLineEdit* txtHeight = nullptr;  // "Ht. of Mold (cm)"
  QComboBox* cboWt = nullptr;      // "Wt. Hammer": "2.5 kg", "4.5 kg"
  QComboBox* cboBlow = nullptr;    // "Blows/Layer": "25", "56"
  QComboBox* cboLayer = nullptr;   // "No.Layers": "3", "5"
  // Page 0.
  CaptionFrame* fraWater = nullptr;    // "Water Content Determination"
  CaptionFrame* fraDensity = nullptr;  // "Dry Density Determination"
  GridWidget* MSHWt = nullptr;         // 8 x 7
  GridWidget* MSHDensity = nullptr;    // 7 x 7
  QLineEdit* txtData = nullptr;        // floating editor over MSHWt
  QLineEdit* txtData1 = nullptr;       // floating editor over MSHDensity
  CellEditor* wtEditor = nullptr;
  CellEditor* densityEditor = nullptr;
  // Page 1.
  CaptionFrame* Frame6 = nullptr;
  CaptionFrame* Frame8 = nullptr;
  surface::PictureBox* picgraph1 = nullptr;  // outer graph box, 6855 x 4575
  surface::PictureBox* picGraph = nullptr;   // plot box inside it, 4575 x 3375
  GridWidget* MSHData = nullptr;             // curve points
  QLineEdit* txtOMC = nullptr;
  QLineEdit* txtDmax = nullptr;
  QRadioButton* optInt = nullptr;  // "Interpolation", always selected
  QCheckBox* chkSatLine = nullptr; // "AV Line"
  QComboBox* cboSr = nullptr;      // "0%" .. "80%"
  QLineEdit* txtGs = nullptr;
  QPushButton* cmdOMC = nullptr;   // "Compaction Curve"

  // ---- Handlers (each also runs on its control's event) ----
  // Calculate: water contents, wet and dry densities. False when refused
  // (the message has been shown).
  bool cmdCal_Click();
  // The curve step: points, spline, OMC and MDD, graph, air-void line,
  // summary entry. False when the step was refused.
  bool cmdOMC_Click();
  // "AV Line" clicked: Gs is fetched from the specific gravity test's table
  // of the material, and emptied again when the box is now unticked.
  void chkSatLine_Click();

  // True while txtOMC and txtDmax show the results of a curve step run in
  // this window (a refused step clears them).
  bool curveStepRan() const { return curveRan_; }

  // The spline's working tables of the last curve step.
  const compaction::SplineTables& splineTables() const { return spline_; }
  const compaction::CurveStepResult& lastCurveStep() const { return lastStep_; }

 protected:
  // First page, empty graph frame with its axis titles, today's date.
  void resetForLoad() override;
  std::shared_ptr<report::ReportData> makeReportData() const override;
  void paintEvent(class QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildHeaderFields();
  void buildPage0(QWidget* page);
  void buildPage1(QWidget* page);
  void layoutGrids();
  void drawEmptyGraph();
  void pageChanged(int page);
  void clearCurveResults();

  compaction::SplineTables spline_;
  compaction::CurveStepResult lastStep_;
  int previousPage_ = 0;
  bool curveRan_ = false;
};

// The open compaction window, or nullptr.
frmCompaction* CompactionWindow();
