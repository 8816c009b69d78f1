#pragma once
// frmSpecific: the window of the specific gravity test of soil solids by the
// flask method, on the test window shell. Tab 0 "Calibration Curve
// Determination" takes the flask calibration points (MSHCalibration) and
// fits the calibration curve ("Plot Graph", in the form the option buttons
// choose), drawn on picGraph with the plot box picgraph1 inside it; tab 1
// "Data Monitor " takes the three trials (MSHSpecific). Calculate gives the
// specific gravity at 20 degrees Celsius of each trial and their average,
// which goes into the summary record. Cells are typed through the floating
// editors txtData and txtData1.
//
// Test selection opens the window, the project loader fills it, toolbar
// button 1 saves it.

#include <QString>

#include "shell/testwindow.h"
#include "specific_gravity/calibration_fit.h"
#include "specific_gravity/calibration_scale.h"

class CellEditor;
class GridWidget;
class QLabel;
class QRadioButton;

namespace surface {
class PictureBox;
}

class frmSpecific : public TestWindow {
  Q_OBJECT
 public:
  explicit frmSpecific(QWidget* parent = nullptr);
  ~frmSpecific() override;

  // ---- Controls ----
  // Tab 0.
  CaptionFrame* FraWsoil = nullptr;          // "Calibration Data"
  GridWidget* MSHCalibration = nullptr;      // 8 x 3: the seven calibration points
  CaptionFrame* fraGraph = nullptr;          // the frame around the graph
  surface::PictureBox* picGraph = nullptr;   // outer graph box, 5895 x 4335
  surface::PictureBox* picgraph1 = nullptr;  // plot box inside it, 3855 x 3015
  QRadioButton* optExp = nullptr;            // "Exponential"
  QRadioButton* optLin = nullptr;            // "Linear"
  QRadioButton* optPol = nullptr;            // "Polynomial"
  QRadioButton* optAut = nullptr;            // "Automatic", selected when the window opens
  QLabel* Image1 = nullptr;                  // the small pictures left of the four options
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image5 = nullptr;
  QLineEdit* txtFormula = nullptr;           // equation of the calibration curve
  QLineEdit* txtR = nullptr;                 // its R squared
  QPushButton* cmdgraph = nullptr;           // "Plot Graph"
  // Tab 1.
  CaptionFrame* Frame3 = nullptr;
  GridWidget* MSHSpecific = nullptr;         // 11 x 4: the three trials
  // The floating editors, children of the window.
  QLineEdit* txtData = nullptr;              // over MSHCalibration
  QLineEdit* txtData1 = nullptr;             // over MSHSpecific
  CellEditor* calibrationEditor = nullptr;
  CellEditor* specificEditor = nullptr;

  // ---- Handlers (each also runs on its control's event) ----
  // The start-up routine: both graph boxes cleared to the empty frame with
  // its axis titles, the equation and R squared boxes emptied, tab 0 shown,
  // Calculate disabled, the grids laid out (their texts kept), the person
  // lists refilled. Runs again when "Automatic" is chosen and when Plot
  // Graph fails.
  void Form_Load();
  // Plot Graph: fits the curve in the chosen form (or the best of the
  // three), draws it, shows its equation and R squared, keeps its
  // coefficients for Calculate and enables Calculate. False when refused
  // (the window is back at its start and the message has been shown).
  bool cmdgraph_Click();
  // A form chosen: the equation and R squared boxes are emptied; choosing
  // "Automatic" also runs the start-up routine.
  void optExp_Click();
  void optLin_Click();
  void optPol_Click();
  void optAut_Click();
  // Calculate: the trials, their average, the summary entry, Print
  // Preview enabled. False when refused (the message has been shown).
  bool cmdCal_Click();

  // The form whose option button is selected.
  specific_gravity::CurveForm selectedForm() const;
  // The curve coefficients kept from the last specific fit, in single
  // precision; Calculate evaluates the curve from them.
  float fitA() const { return fitA_; }
  float fitB() const { return fitB_; }
  float fitC() const { return fitC_; }
  // What the graph boxes show now.
  const specific_gravity::CalibrationGraphData& graphData() const { return graph_; }
  // True once Calculate has run in this window since it was loaded: only
  // then does the save write the average specific gravity.
  bool calculated() const { return calculated_; }

 protected:
  // Empty grids and graph, today's date, the first page.
  void resetForLoad() override;
  std::shared_ptr<report::ReportData> makeReportData() const override;
  void mouseMoveEvent(class QMouseEvent* event) override;

 private:
  void placeHeaderFields();
  void buildCalibrationPage(QWidget* page);
  void buildTrialPage(QWidget* page);
  void buildEditors();
  void clearCurveBoxes();
  void formChosen();

  float fitA_ = 0, fitB_ = 0, fitC_ = 0;
  specific_gravity::CalibrationGraphData graph_;
  bool calculated_ = false;
};

// The open specific gravity window, or nullptr.
frmSpecific* SpecificGravityWindow();
