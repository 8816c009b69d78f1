#pragma once
// The Atterberg limits test's arithmetic on the window's two trial grids:
// Calculate (mass of water, mass of dry soil and water content of every
// trial, the average plastic limit) and Plot Graph (the flow curve fitted to
// the liquid limit trials, the liquid limit at 25 blows, the plastic limit,
// the plasticity and flow indices, and what the flow curve graph shows).
// No widgets: the window passes its grid models and shows the message of a
// refused step.
//
// Every computed cell is written through "#0.00" and read back as text, so
// each later step works on the rounded values the technician sees. Running
// sums and the flow curve's coefficients are single precision, as the
// printed digits depend on it.

#include <QString>
#include <optional>
#include <vector>

#include "atterberg/atterberg_results.h"
#include "common/message.h"

class GridModel;

namespace atterberg {

inline const QString kMaskTwo = QStringLiteral("#0.00");
inline const QString kTitleWarning = QStringLiteral("Warning");

// Blows at which the flow curve gives the liquid limit, and the two blow
// counts over which the flow index is taken.
inline constexpr double kLiquidLimitBlows = 25;
inline constexpr double kFlowIndexBlowsLow = 20;
inline constexpr double kFlowIndexBlowsHigh = 40;

struct CalcResult {
  bool ok = false;
  std::optional<CalcMessage> error;  // why Calculate refused
  int liquidTrials = 0;              // liquid limit trials computed
  int plasticTrials = 0;             // plastic limit trials computed
  // Plot Graph may be enabled.
  bool enablePlot() const { return ok; }
};

// Calculate. For the liquid limit trials of MSHLL (columns from 1 up to the
// first whose number of blows reads 0) and the plastic limit trials of MSHPL
// (up to the first whose can + wet soil reads 0):
//   mass of water = wet - dry, mass of dry soil = dry - can,
//   w = water / dry soil x 100 (from the two masses as written),
// the plastic limit of a trial = its w, and the average plastic limit (the
// single-precision mean of the trials' plastic limits) in row 8 of each
// used column. Computed cells of columns not in use are emptied.
// A dry soil mass of 0 or a reading too large for a number refuses the
// step: every computed cell is emptied and the result carries the message.
CalcResult Calculate(GridModel& MSHLL, GridModel& MSHPL);

// Number of liquid limit trials in use: leading columns whose number of
// blows does not read 0.
int CountLiquidTrials(const GridModel& MSHLL);
// Number of plastic limit trials in use: leading columns whose can + wet
// soil does not read 0.
int CountPlasticTrials(const GridModel& MSHPL);

// One liquid limit trial on the graph.
struct FlowPoint {
  double blows = 0;  // N
  double water = 0;  // w, %
};

// The flow curve w = a + b log10(N); a and b are single precision.
struct FlowCurve {
  int n = 0;  // trials fitted
  float a = 0;
  float b = 0;
  // Water content of the curve at N blows.
  double At(double blows) const;
  // Water content at 25 blows, in double precision.
  double LiquidLimit() const;
  // (w20 - w40) / log10(40 / 20): the slope with its sign turned, positive
  // for the usual curve that falls as the blows rise.
  double FlowIndex() const;
};

// Least squares fit of w on x = log10(N) over the points, the sums Sx, Sy,
// Sxx and Sxy kept in single precision:
//   b = (Sxy n - Sx Sy) / (Sxx n - Sx^2),  a = Sy / n - Sx b / n.
// Nothing when fewer than two blow counts differ, a count is not above 0,
// the denominator is lost in the rounding of the sums, or a coefficient
// cannot be held.
std::optional<FlowCurve> FitFlowCurve(const std::vector<FlowPoint>& points);

// Mean of the plastic limit trials' row 7 (single-precision sum and
// quotient) through "#0.00"; empty when there is no trial.
QString PlasticLimitText(const GridModel& MSHPL);

// The plasticity index from the two result texts as they stand: LL - PL
// written without a mask ("25.5", "20"); "NP" when PL is at or above LL,
// also when LL is 0.00; empty when PL reads 0 or LL is empty (not
// determined).
QString PlasticityIndexText(const QString& liquidLimit, const QString& plasticLimit);

// What the flow curve graph shows. Without `plotted` only the empty frames
// and the axis titles are drawn, as in a freshly opened window.
struct FlowGraphData {
  bool plotted = false;
  double largestWater = 0;          // largest of 0 and row 7 of MSHLL, columns 1-5
  std::vector<FlowPoint> points;    // the trials in use
  FlowCurve curve;
  double liquidLimit = 0;           // at 25 blows
};

struct PlotResult {
  bool ok = false;
  std::optional<CalcMessage> error;   // why Plot Graph refused
  FlowGraphData graph;                // what both graph boxes show afterwards
  AtterbergResults results;           // the four result boxes (all empty when refused)
  std::optional<SummaryEntry> summary;  // the summary update; none when refused or
                                        // for a material other than "Soil" / "Crush"
  // Print Preview may be enabled.
  bool enablePreview() const { return ok; }
};

// Plot Graph: fits the flow curve over the liquid limit trials in use (N from
// row 1, w from row 7 of MSHLL, as they stand), takes the liquid limit at 25
// blows, the plastic limit from row 7 of MSHPL, the plasticity and flow
// indices, the graph to draw and the summary update for `material`. A step
// that cannot be completed (a trial without a water content, a number of
// blows not above 0, fewer than two different blow counts) is refused with a
// message: no result, no summary, and the graph shows its empty frame. When
// the trials lack two different blow counts because they end at a number of
// blows that reads 0 with trials typed after it, the message names that cell.
PlotResult PlotGraph(const GridModel& MSHLL, const GridModel& MSHPL, const QString& material);

}  // namespace atterberg
