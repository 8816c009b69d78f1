#pragma once
// The specific gravity test's two commands on the window's grid text models:
// Plot Graph (the flask calibration curve of MSHCalibration) and Calculate
// (specific gravity of the soil solids at 20 degrees Celsius for each trial
// of MSHSpecific, and their average). No widgets and no database: the window
// passes its models and box texts, shows the message of a refused step,
// draws the graph data and writes the summary entry that Calculate returns.
//
// Every computed cell is written through its mask and read back as text, so
// each later step works on the rounded values the technician sees:
//   Wa "#0.00", Ws "#0.00", K "0.0000", Gs "#.00" (.95 below 1), average "#0.00".

#include <QString>
#include <optional>

#include "common/message.h"
#include "specific_gravity/calibration_fit.h"
#include "specific_gravity/calibration_scale.h"

class GridModel;

namespace specific_gravity {

// --- Plot Graph -------------------------------------------------------------

struct PlotResult {
  // False: `error` says why (title "Error"). The window then goes back to its
  // start state (empty graph frame, equation and R squared boxes empty,
  // Calculate disabled) and shows the message; the grid keeps its texts.
  bool ok = false;
  std::optional<CalcMessage> error;
  // The option button selected afterwards: the form plotted, or Automatic
  // when no single form had the highest R squared.
  CurveForm selected = CurveForm::Automatic;
  // The fitted curve (fitA, fitB and, for the quadratic, fitC for Calculate);
  // none when Automatic found no single best form.
  std::optional<CalibrationCurve> curve;
  QString formula;  // txtFormula ("" without a curve: Calculate then refuses)
  QString rText;    // txtR
  // Automatic: the three R squared values compared, in single precision.
  float rExponential = 0, rLinear = 0, rQuadratic = 0;
  CalibrationGraphData graph;  // what picGraph and picgraph1 show now
  bool enableCalculate = false;
};

// Plot Graph with the option button `selected`. Fits the points of rows
// 1..7 up to the first empty mass; with Automatic fits all three forms and
// plots the one whose R squared (single precision) is strictly the highest,
// or none on a tie. Writes the shared curve coefficients: each fit sets gR2
// to 0 first; a specific fit leaves a, b (and c) in gCoef0, gCoef1 (gCoef2)
// and its R squared in gR2; an automatic pass leaves the quadratic fit's
// a, b, c and gR2 = 0, then the chosen form's fit sets them as above. A cell
// whose number is too large for a double refuses the command.
PlotResult PlotCalibration(const GridModel& MSHCalibration, CurveForm selected);

// --- Calculate --------------------------------------------------------------

// Density of water in g/cm^3 (single precision) at a whole degree 0..99.
// Returns 0 outside the table.
float WaterDensity(int wholeDegrees);
// Density of water at 20 degrees Celsius, the divisor of K.
inline constexpr double kWaterDensity20 = 0.9982343;
// The whole degrees of a temperature (25.5 -> 25, 8 -> 8); none below 0 or
// from 100 on, which the table does not hold.
std::optional<int> WholeDegrees(double temperature);
// K = density of water at the temperature / density at 20 degrees.
double CorrectionFactor(int wholeDegrees);

// What Calculate reads beside the grid: the window's equation text, the
// selected option button and the single-precision curve coefficients kept
// from the last fit.
struct CalculateInput {
  QString formula;  // txtFormula
  CurveForm selected = CurveForm::Automatic;
  float fitA = 0, fitB = 0, fitC = 0;
  QString material;  // "Soil" or "Crush"
};

// The summary entry Calculate makes: UPDATE table SET column = value WHERE
// idColumn = recordText, every value a bound parameter.
struct SummaryEntry {
  QString table = QStringLiteral("SUMMARY");
  QString idColumn = QStringLiteral("sum_ID");
  QString recordText;  // " 1" for soil, " 2" for crushed rock
  QString column = QStringLiteral("sum_Gs");
  QString value;       // the average as written in row 10 ("#0.00")
};

struct CalculateResult {
  // False: `message` says why; no cell changed, no summary entry, Print
  // Preview keeps its state.
  bool ok = false;
  std::optional<CalcMessage> message;
  int trials = 0;   // trials computed (those before the first without a temperature)
  QString average;  // row 10
  std::optional<SummaryEntry> summary;  // none for a material other than soil or crushed rock
  bool enablePreview = false;
};

// Calculate: for each trial column in turn, up to the first whose
// temperature T is empty or 0 (that trial and those after it are not
// computed, even where they have a temperature):
//   row 2  Wa = the calibration curve at T (the selected form, fitA/B/C)
//   row 7  Ws = dry soil + container - container
//   row 8  K  = water density at the whole degrees of T / 0.9982343
//   row 9  Gs = K Ws / (Ws + Wa - Wb), Wb = flask + water + soil (row 3)
// and row 10 of every trial column = the mean of the row-9 texts of the
// trials computed. The computed cells of the trials not computed are
// emptied. Refused with a message (and nothing written) when no curve has
// been plotted, trial 1 has no temperature, a temperature lies outside the
// water density table, a divisor is 0, a cell's number is too large for a
// double, or a value cannot be formed.
CalculateResult CalculateGs(GridModel& MSHSpecific, const CalculateInput& in);

// Message texts of Calculate.
inline const QString kNoCurveWarning = QStringLiteral("กรุณากดปุ่ม Plot Graph Calibration ก่อน");

}  // namespace specific_gravity
