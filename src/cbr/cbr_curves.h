#pragma once
// The load-penetration curves of the three moulds ("Load-Penetration Curve")
// and of one mould alone (the "Mold No." labels and their correction boxes):
// the graph's scales, the fifth-degree fit of each mould through the origin,
// the curve in 0.001-in steps, the tangent at the steepest rise below 0.2 in
// with the zero offset where it meets the penetration axis, and the CBR at
// 0.1 in and 0.2 in against the standard unit loads.
//
// The routines read the penetration grid, write the mould's CBR cells of the
// results grid and the zero offsets, and return everything the graph shows
// as plain data (values in inches and lb/in^2; the scale maps them to the
// plot box's twips). Drawing is cbr_graph's.

#include <QLineF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "cbr/cbr_summary.h"
#include "common/message.h"
#include "fit/normal_equations.h"

class GridModel;

namespace cbr {

// The graph boxes: the outer box (picGraph, picGraph2) and the plot box
// inside it (picgraph1, picGraph3), twips.
inline constexpr double kGraphWidthTw = 5175;
inline constexpr double kGraphHeightTw = 4575;
inline constexpr double kPlotLeftTw = 960;
inline constexpr double kPlotTopTw = 240;
inline constexpr double kPlotWidthTw = 3855;
inline constexpr double kPlotHeightTw = 3495;

// Standard unit loads, lb/in^2: CBR = stress / unit load x 100.
inline constexpr double kUnitLoad01 = 1000;  // at 0.1 in
inline constexpr double kUnitLoad02 = 1500;  // at 0.2 in
// Curve and tangent search step, in; the search stays below 0.2 in.
inline constexpr double kCurveStepIn = 0.001;
inline constexpr int kLastSearchStep = 200;
// The tangent runs this far to the right of the zero offset, in.
inline constexpr double kTangentLengthIn = 0.6;
// Beyond these the graph would need more lines than it can draw.
inline constexpr double kMaxPenetrationIn = 10;
inline constexpr int kMaxStressDivisions = 1000;

// The stress step for the largest stress: 10 below 25 lb/in^2, 20 below 50,
// 25 below 250, 50 below 500, 100 below 1000, 500 below 5000, 1000 above.
int StressStep(double yMax);

// The scales of the load-penetration graph.
struct PenetrationScale {
  double plotWidth = kPlotWidthTw;    // W
  double plotHeight = kPlotHeightTw;  // H
  double yMax = 0;          // largest stress of all three moulds
  int s = 10;               // stress per division
  int n = 1;                // stress divisions: whole part of (yMax rounded) / s, plus 1
  double dy = 0;            // H / n
  double lastPenetration = 0;
  double nx = 1;            // 0.1-in divisions: last penetration / 0.1 + 1, not rounded
  double dx = 0;            // W / nx
  double X(double p) const { return p * dx / 0.1; }
  double Y(double v) const { return plotHeight - v * dy / s; }
};

// One penetration reading (a row with a penetration; row 0 is not one).
struct PenetrationReading {
  int row = 0;
  double penetration = 0;           // in
  std::array<double, 3> stress{};   // lb/in^2 of moulds 1..3; a blank cell is 0
};

// One mould's curve, tangent and reading points.
struct MouldCurve {
  int mould = 1;
  fit::Coefficients coef{};
  // The drawn curve: segments (p, stress) from 0.002 in on, 0.001 in long.
  std::vector<QLineF> segments;
  // The tangent point: the last step below 0.2 in whose slope rises over
  // the step before; none when no step rises.
  bool tangentFound = false;
  double xt = 0, yt = 0, kt = 0;
  // The zero offset and the tangent from it, (x0, 0) to (x0 + 0.6, 0.6 k).
  bool tangentDrawn = false;
  double x0 = 0;
  QLineF tangent;
  // Where the CBR is read: 0.1 and 0.2 in, moved right by the offset when
  // the mould's correction box is ticked.
  double xa = 0.1, ya = 0, xb = 0.2, yb = 0;
  QString cbr01, cbr02;  // "#0.0"
};

struct PenetrationGraph {
  PenetrationScale scale;
  std::vector<PenetrationReading> readings;
  std::vector<int> markerMoulds;  // whose readings are marked: 1, 2, 3 or one of them
  std::vector<MouldCurve> curves;
  bool guides = false;            // one mould: guide lines and stresses at the reading points
};

struct CurvesResult {
  bool ok = false;
  std::optional<CalcMessage> error;  // the step was refused: nothing written
  PenetrationGraph graph;
  // The "CBR Determination" tab may be enabled: moulds 2 and 3 have a dry density.
  bool enableDesignTab = false;
  // Mould 1's governing CBR for the summary record (nothing for another material).
  std::optional<SummaryEntry> summary;
};

// "Load-Penetration Curve": fits and draws the three moulds, and for each
// writes its CBR at 0.1 in and 0.2 in into mshLPC rows 2 and 3 ("0.0" for a
// stress of 0). A ticked mould's zero offset is found and kept in its
// moldCorrection; an unticked one keeps its value. Sets gMold and leaves
// mould 3's coefficients in gCoef0..gCoef5. Refused with a message (nothing
// written) when the fit cannot be made or a cell holds a number too large.
CurvesResult RunLoadPenetrationCurves(const GridModel& MSHPenetrate1, GridModel& mshLPC,
                                      const std::array<bool, 3>& ticked,
                                      std::array<double, 3>& moldCorrection,
                                      const QString& material);

struct OneMouldResult {
  bool ok = false;
  bool skipped = false;  // mould 2 or 3 without a dry density: nothing changes
  std::optional<CalcMessage> error;
  PenetrationGraph graph;
};

// A "Mold No." label (and its correction box): mould m alone on the shared
// scales, its tangent always drawn and its offset always kept, guide lines at
// the reading points, and its two CBR cells written. Mould 1's drawn curve
// is held at 0 where it dips below the axis.
OneMouldResult RunOneMouldCurve(int mould, const GridModel& MSHPenetrate1, GridModel& mshLPC,
                                bool ticked, std::array<double, 3>& moldCorrection);

// One mould's curve from its coefficients: the segments drawn up to the last
// penetration (held at 0 where the curve dips below the axis when
// holdAtZero) and the tangent search over the steps below 0.2 in, which
// keeps the last step whose slope rises over the one before.
MouldCurve TraceMouldCurve(int mould, const fit::Coefficients& a, double lastPenetration,
                           bool holdAtZero);
// The zero offset of a traced curve, x0 = xt - yt / kt but not below 0, and
// the tangent from it; offset 0 and no tangent when no step rose.
void FindZeroOffset(MouldCurve& c);

// Mould 1's governing CBR text: at 0.2 in when it is the larger, else at
// 0.1 in (equal values give the 0.1-in text).
QString GoverningCbrText(const GridModel& mshLPC);

}  // namespace cbr
