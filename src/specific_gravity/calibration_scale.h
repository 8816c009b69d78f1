#pragma once
// The scale of the calibration graph as plain numbers and texts: mass of
// flask + water (vertical, grams) against water temperature (horizontal,
// degrees Celsius), in the plot box's twips (origin top left, y downwards).
// The graph routine draws the grid lines and labels at the places given
// here; label widths are measured by the drawer.
//
// Horizontal: 2 or 5 degrees per interval, nX intervals from the lowest
// temperature xLo; the axis ends at xLo + nX x step, past the highest one.
// Vertical: ten intervals from yMin = lowest mass (whole grams) - 1 to
// yMax = highest mass (whole grams) + 1. The scale values are single
// precision, as the labels show them.

#include <QString>
#include <optional>
#include <vector>

#include "common/message.h"
#include "specific_gravity/calibration_fit.h"

namespace specific_gravity {

// The plot box picgraph1 inside the outer box picGraph, twips.
inline constexpr double kOuterWidthTw = 5895;
inline constexpr double kOuterHeightTw = 4335;
inline constexpr double kPlotLeftTw = 1320;
inline constexpr double kPlotTopTw = 480;
inline constexpr double kPlotWidthTw = 3855;
inline constexpr double kPlotHeightTw = 3015;
// Refuse more horizontal intervals than this (a spread of about 500 degrees).
inline constexpr int kMaxTemperatureIntervals = 100;

// What the graph shows: the calibration points as the Plot Graph command
// read them and the curve it fitted. The report page draws the same picture
// from it.
struct CalibrationGraphData {
  bool plotted = false;  // false: the empty frame with its titles only
  std::vector<CalibrationPoint> points;  // rows 1..7, all marked
  int used = 0;                          // the leading points that were fitted and scaled
  std::optional<CalibrationCurve> curve; // none: points without a curve
};

struct CalibrationScale {
  double plotWidth = kPlotWidthTw;    // W1
  double plotHeight = kPlotHeightTw;  // H1
  float xLo = 0, xHi = 0;  // lowest and highest temperature of the used points
  float yLo = 0, yHi = 0;  // lowest and highest mass
  int xStep = 2;           // degrees per interval, 2 or 5
  int nX = 1;              // horizontal intervals
  float dx = 0;            // W1 / nX
  float yMin = 0, yMax = 0, yStep = 0;  // mass at the bottom, at the top, per interval
  float dy = 0;                         // H1 / 10
  int curveSteps = 0;  // K: the curve is drawn in 0.1-degree steps from xLo + 0.1 to xLo + K/10

  // A label beside or under the plot: its text, the text whose width places
  // it, and its place in plot twips (x of its middle for the temperatures,
  // y of its middle for the masses).
  struct Label {
    QString text;
    QString widthText;
    double at = 0;
  };
  std::vector<double> verticalLines;    // x of the grid lines i dx, i = 1..nX
  std::vector<double> horizontalLines;  // y of the grid lines i dy, i = 1..10
  std::vector<Label> temperatureLabels; // xLo + k step at k dx, k = 0..nX (the last at W1)
  std::vector<Label> massLabels;        // yMin + i step at H1 - i dy, i = 1..10, then yMin at H1

  double X(double temperature) const { return (temperature - xLo) * dx / xStep; }
  double Y(double mass) const { return plotHeight - (mass - yMin) * dy / yStep; }
};

struct CalibrationScaleResult {
  bool ok = false;
  std::optional<CalcMessage> error;  // title "Error"
  CalibrationScale scale;
};

// The scale from the first `used` points for a plot box of W1 x H1 twips.
// Refused with no used point, with temperatures spread over more than
// kMaxTemperatureIntervals intervals, or with values too large to draw.
CalibrationScaleResult ComputeCalibrationScale(const std::vector<CalibrationPoint>& points,
                                               int used, double plotWidth = kPlotWidthTw,
                                               double plotHeight = kPlotHeightTw);

// A number as a graph label prints it: a blank (or "-") before it, a blank after.
QString NumberLabel(float value);

}  // namespace specific_gravity
