#pragma once
// frmDensity: the window of the field density test by the sand-cone method,
// on the test window shell. Page 0 "Sand Cone Calibration" holds the cone
// (MSHWsand) and sand (MSHDsand) calibrations, page 1 "In Situ Data" the wet
// soil (MSHWsoil) and the sand poured into each hole (MSHVolume), page 2
// "Field Density Determination" the water contents (MSHWater) and the
// summary of densities and percent compaction (MSHSummary). Each grid takes
// its readings through its own floating editor (txtData .. txtData5).
//
// "Standard Proctor" / "Modified Proctor" bring the maximum dry density
// saved by the compaction test of the same material into the summary;
// Calculate fills the computed rows, writes the average percent compaction
// into the summary record and opens Print Preview.
//
// Test selection opens the window (the program's registry), the project
// loader fills it, toolbar button 1 saves it.

#include <QString>
#include <array>

#include "density/density_calc.h"
#include "density/density_grids.h"
#include "shell/testwindow.h"

class CellEditor;
class GridWidget;
class QLabel;
class QRadioButton;

class frmDensity : public TestWindow {
  Q_OBJECT
 public:
  explicit frmDensity(QWidget* parent = nullptr);
  ~frmDensity() override;

  // ---- Controls ----
  QLineEdit* txtPosition = nullptr;  // "Position": where on site the test was made
  QLabel* lblPosition = nullptr;
  QLabel* Text2 = nullptr;           // "Type of Compaction" heading
  QWidget* fraType = nullptr;        // the frame around the two options
  QRadioButton* optStd = nullptr;    // "Standard Proctor"
  QRadioButton* optMod = nullptr;    // "Modified Proctor"
  // Page 0.
  CaptionFrame* FraWsand = nullptr;
  CaptionFrame* FraDsand = nullptr;
  GridWidget* MSHWsand = nullptr;
  GridWidget* MSHDsand = nullptr;
  // Page 1.
  CaptionFrame* FraWsoil = nullptr;
  CaptionFrame* fraVolume = nullptr;
  GridWidget* MSHWsoil = nullptr;
  GridWidget* MSHVolume = nullptr;
  // Page 2.
  CaptionFrame* fraWater = nullptr;
  CaptionFrame* fraSummary = nullptr;  // captioned by the compaction choice
  GridWidget* MSHWater = nullptr;
  GridWidget* MSHSummary = nullptr;
  // The floating editors, children of the window: txtData over MSHWsand,
  // txtData1 over MSHDsand, ... txtData5 over MSHSummary.
  QLineEdit* txtData = nullptr;
  QLineEdit* txtData1 = nullptr;
  QLineEdit* txtData2 = nullptr;
  QLineEdit* txtData3 = nullptr;
  QLineEdit* txtData4 = nullptr;
  QLineEdit* txtData5 = nullptr;

  // The grid and the editor of a grid id.
  GridWidget* grid(density::GridId id) const { return grids_[static_cast<int>(id)]; }
  CellEditor* editor(density::GridId id) const { return editors_[static_cast<int>(id)]; }
  QLineEdit* editorBox(density::GridId id) const { return boxes_[static_cast<int>(id)]; }

  // ---- Handlers (each also runs on its control's event) ----
  // Calculate: the computed rows, the summary entry and Print Preview. False
  // when a reading stopped it (the message has been shown).
  bool cmdCal_Click();
  // The option now chosen: the Summary frame's caption, and the maximum dry
  // density of that compaction test into the holes with a water reading.
  void optStd_Click();
  void optMod_Click();

  // The chosen compaction test.
  density::CompactionType compactionType() const;
  // The result of the last Calculate run in this window.
  const density::CalcResult& lastCalculation() const { return lastCalc_; }

 protected:
  // The first page, today's date, empty grids, neither option chosen, the
  // Summary frame captioned "Summary", Print Preview disabled.
  void resetForLoad() override;
  // The stored option chooses itself (fetching the compaction test's
  // maximum dry density), then the stored maximum dry densities are shown.
  bool afterLoad(const db::Recordset& records, QString* error) override;
  std::shared_ptr<report::ReportData> makeReportData() const override;
  void paintEvent(class QPaintEvent* event) override;

 private:
  void buildHeaderFields();
  void buildRightColumn();
  CaptionFrame* buildGrid(QWidget* page, density::GridId id);
  void buildEditors();
  void shapeGrids();
  void hideEditors(const QStringList& names);
  void hideAllEditors();
  void chooseSource(density::CompactionType type);
  density::Grids models() const;

  std::array<GridWidget*, 6> grids_{};
  std::array<CellEditor*, 6> editors_{};
  std::array<QLineEdit*, 6> boxes_{};
  density::CalcResult lastCalc_;
};

// The open field density window, or nullptr.
frmDensity* DensityWindow();
