#pragma once
// frmCBR: the window of the California Bearing Ratio test, on the test
// window shell. Page 0 "Compaction Data" takes the water contents and
// densities of the three moulds before and after soaking; page 1 "CBR Data"
// the swell readings (dates through the swell date picker) and the
// penetration readings with the proving-ring constant and the surcharge;
// page 2 "Load - Penetration Curve" draws the moulds' curves with their
// origin corrections and shows each mould's dry density and CBR; page 3
// "CBR Determination" draws CBR against dry density and reads the design CBR
// at a percentage of the maximum dry density of the chosen compaction test.
//
// The soaking condition ("Unsoaked", "Soaked", "Both") stands beside the
// pages. The commands enable one another and nothing disables them again:
// Calculate enables "Load-Penetration Curve"; that enables "CBR Value from
// Graph" and Print Preview, and the page "CBR Determination" once moulds 2
// and 3 have a dry density.
//
// Test selection opens the window (the registry's "CBRSoil"), the project
// loader fills it, toolbar button 1 saves it.

#include <QString>
#include <array>
#include <optional>

#include "cbr/cbr_curves.h"
#include "cbr/cbr_density.h"
#include "cbr/cbr_graph.h"
#include "cbr/cbr_grids.h"
#include "shell/testwindow.h"

class CellEditor;
class GridWidget;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QRadioButton;

namespace surface {
class PictureBox;
}

class frmCBR : public TestWindow {
  Q_OBJECT
 public:
  explicit frmCBR(QWidget* parent = nullptr);
  ~frmCBR() override;

  // ---- Controls ----
  // Beside the pages: the soaking condition.
  TitleBox* Text2 = nullptr;  // "Type of CBR"
  QRadioButton* optUnsoak = nullptr;
  QRadioButton* optSoak = nullptr;
  QRadioButton* optBoth = nullptr;
  // Page 0.
  CaptionFrame* fraWater = nullptr;       // "Water Content Determination"
  CaptionFrame* fraCompaction = nullptr;  // "Dry Density Determination"
  GridWidget* MSHWater = nullptr;         // 6 x 7
  GridWidget* MSHCompaction = nullptr;    // 9 x 7
  // Page 1.
  CaptionFrame* fraSwell = nullptr;        // "Swelling Data"
  CaptionFrame* fraPenetration = nullptr;  // "Penetration Data"
  GridWidget* MSHHswell = nullptr;         // headings over MSHSwell
  GridWidget* MSHSwell = nullptr;          // 8 x 9
  GridWidget* MSHPenetrate = nullptr;      // headings above MSHPenetrate1
  GridWidget* MSHPenetrate1 = nullptr;     // one row per penetration
  QLineEdit* txtK = nullptr;               // "K Constant", lb/div
  QLineEdit* txtWeight = nullptr;          // "Surcharge", kg
  QPushButton* cmdPen = nullptr;           // "Penetration Intervals"
  QDateEdit* dtpSwell = nullptr;           // the swell date picker
  // Page 2.
  surface::PictureBox* picGraph = nullptr;   // outer box of the load-penetration graph
  surface::PictureBox* picgraph1 = nullptr;  // its plot box
  CaptionFrame* Frame6 = nullptr;            // the legend
  CaptionFrame* Frame7 = nullptr;            // "Correction of Curves"
  QCheckBox* chkMold1 = nullptr;
  QCheckBox* chkMold2 = nullptr;
  QCheckBox* chkMold3 = nullptr;
  QLabel* lblMold1 = nullptr;
  QLabel* lblMold2 = nullptr;
  QLabel* lblMold3 = nullptr;
  GridWidget* mshLPC = nullptr;              // dry density and CBR of each mould
  QPushButton* cmdLPen = nullptr;            // "Load-Penetration Curve"
  TitleBox* Text4 = nullptr;                 // "Type of Compaction"
  QRadioButton* optStd = nullptr;            // "Standard Proctor"
  QRadioButton* optMod = nullptr;            // "Modified Proctor"
  QLineEdit* txtOMC = nullptr;
  QLineEdit* txtMDD = nullptr;
  // Page 3.
  CaptionFrame* Frame4 = nullptr;
  surface::PictureBox* picGraph2 = nullptr;  // outer box of the CBR - dry density graph
  surface::PictureBox* picGraph3 = nullptr;  // its plot box
  TitleBox* txtCompaction = nullptr;         // the compaction type
  CaptionFrame* fraParameters = nullptr;     // "Compaction Parameters"
  QLineEdit* txtOMC1 = nullptr;
  QLineEdit* txtMDD1 = nullptr;
  CaptionFrame* Frame8 = nullptr;
  QLabel* lbl01 = nullptr;                   // "CBR at 0.1 in."
  QLabel* lbl02 = nullptr;                   // "CBR at 0.2 in."
  CaptionFrame* Frame11 = nullptr;           // "CBR at" .. "of MDD is" .. "%"
  QComboBox* cboCBR = nullptr;               // "95%", "90%"
  QLineEdit* txtCBR = nullptr;               // the design CBR
  QPushButton* cmdCBR = nullptr;             // "CBR Value from Graph"
  // The floating editors, one per input grid.
  QLineEdit* txtData = nullptr;   // MSHWater
  QLineEdit* txtData1 = nullptr;  // MSHCompaction
  QLineEdit* txtData2 = nullptr;  // MSHSwell
  QLineEdit* txtData3 = nullptr;  // MSHPenetrate1
  CellEditor* waterEditor = nullptr;
  CellEditor* compactionEditor = nullptr;
  CellEditor* swellEditor = nullptr;
  CellEditor* penetrationEditor = nullptr;

  // ---- Handlers (each also runs on its control's event) ----
  // A soaking option chosen: captions, the swell grid's enabled state.
  void setSoaking(cbr::Soaking s);
  cbr::Soaking soaking() const;
  // A compaction option chosen: OMC and MDD read from that test's table.
  // False (after a message) when they could not be read.
  bool chooseCompaction(cbr::CompactionSource source);
  std::optional<cbr::CompactionSource> compactionSource() const;
  // "Calculate". False when refused (the message has been shown).
  bool cmdCal_Click();
  // "Penetration Intervals": nine rows 0.000 to 0.200 in, the editor on the last.
  void cmdPen_Click();
  // "Load-Penetration Curve". False when refused.
  bool cmdLPen_Click();
  // A "Mold No." label (or its correction box): mould m alone. False when
  // refused or skipped.
  bool lblMold_Click(int mould);
  // "CBR at 0.1 in." / "CBR at 0.2 in.". False when refused.
  bool lblDensity_Click(cbr::Penetration at);
  // "CBR Value from Graph". False when no design CBR was computed.
  bool cmdCBR_Click();
  // The swell date picker opened on the current cell of MSHSwell, and a date
  // picked in it (written into the cell it was opened on).
  void openSwellDatePicker();
  void swellDatePicked(const QDate& date);

  // The zero offsets of the three moulds' curves, in.
  const std::array<double, 3>& moldCorrection() const { return moldCorrection_; }
  // True once "CBR Value from Graph" gave the design CBR shown in txtCBR.
  bool designComputed() const { return designComputed_; }

 protected:
  void resetForLoad() override;
  bool afterLoad(const db::Recordset& records, QString* error) override;
  bool recordsToSave(QVector<QVector<projectdb::FieldValue>>* records,
                     QString* error) const override;
  std::shared_ptr<report::ReportData> makeReportData() const override;
  // Closing the preview changes nothing here.
  void previewClosed() override;
  void paintEvent(class QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildRightColumn();
  void buildPage0(QWidget* page);
  void buildPage1(QWidget* page);
  void buildPage2(QWidget* page);
  void buildPage3(QWidget* page);
  void shapeGrids();
  void fixGridBars();
  void buildEditors();
  void clearGraphs();
  // Hides the four text editors; each enters what was typed into it.
  void hideTextEditors();
  // The text editor whose box is `box`, or nullptr.
  CellEditor* editorOf(QObject* box) const;
  // A box hidden with text typed into it by hand and not yet entered: the
  // trimmed text goes into the cell it was typed for, as Enter would store it
  // (without moving on).
  void enterTypedText(CellEditor* editor);
  // What was typed into the boxes is forgotten (Escape, a load).
  void dropTypedText();
  void setLabelHover(QLabel* label, bool on);
  cbr::GraphBoxes penetrationBoxes();
  cbr::GraphBoxes densityBoxes();

  QButtonGroup* soakingGroup_ = nullptr;
  QButtonGroup* compactionGroup_ = nullptr;
  std::array<double, 3> moldCorrection_{0, 0, 0};
  // The graphs the boxes show, drawn again on the report.
  std::optional<cbr::PenetrationGraph> penetrationGraph_;
  std::optional<cbr::DensityGraph> densityGraph_;
  bool designComputed_ = false;
  // The swell cell the date picker was opened on.
  int pickerRow_ = -1, pickerCol_ = -1;
  bool settingPicker_ = false;
};

// The open CBR window, or nullptr.
frmCBR* CbrWindow();
