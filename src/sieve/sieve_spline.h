#pragma once
// The smoothed grading curve: a monotone piecewise cubic through the grading
// points (percent passing over the grain size in mm), evaluated at a fixed
// step of size from the coarsest point to the finest. Less soil cannot pass
// a larger opening, so the curve never rises as the size falls between two
// sieves: where the grading falls it falls, where two sieves pass the same
// percentage it is level (fit/monotone_cubic.h).
//
// The curve's tangents are kept in MSH2 for the record, one row per point;
// the walk uses them at full precision. Each curve row of MSH3 holds the size
// "##0.0#0" and the percent passing "##0.0#####0".
//
// Rows of MSH3: the first point; the first segment walked down from it one
// step at a time and closed by the second point itself; every later segment
// walked from one step below its upper point and closed by its lower point
// itself, so the curve ends exactly on the finest sieve (a walked row that
// lands on a segment's end, to the size's three decimals, gives way to the
// end point).

#include <QString>
#include <optional>
#include <vector>

#include "common/message.h"

class GridModel;

namespace sieve {

inline const QString kMaskSpline = QStringLiteral("##0.0#####0");
inline const QString kMaskCurveSize = QStringLiteral("##0.0#0");
// The walk's step in mm (the window's Text6).
inline constexpr double kCurveStep = 0.01;
// Refuse a walk longer than this (a full catalogue gives about 5000 rows).
inline constexpr long long kMaxCurveRows = 100000;

// MSH2 columns, rows 1..n (point i): the width to the next point x(i+1) -
// x(i) and the secant slope (y(i+1) - y(i)) / width (rows 1..n-1), and the
// curve's tangent at the point (rows 1..n), each "##0.0#####0".
enum TangentCol : int { kColWidth = 0, kColSecant = 1, kColTangent = 2 };
inline constexpr int kTangentCols = 3;

// A grading point or a curve row: its texts and the values read back from them.
struct SizePercent {
  QString sizeText;
  QString percentText;
  double size = 0;     // mm
  double percent = 0;  // % passing
  static SizePercent FromTexts(const QString& size, const QString& percent);
};

// The points held in MSHData (or the rows held in MSH3), rows 1..Rows-1.
std::vector<SizePercent> ReadRows(const GridModel& grid);

// Checks that a curve can be walked through the points: at least two, sizes
// above 0 and falling from point to point, a step above 0 that gives a walk
// of reasonable length.
std::optional<CalcMessage> CheckSplinePoints(const std::vector<SizePercent>& points,
                                             double step = kCurveStep);

// The curve's tangents at the points, in `tangents`, and written into MSH2
// (Rows = n + 1, columns above). Two points give a straight segment.
std::optional<CalcMessage> CurveTangents(const std::vector<SizePercent>& points,
                                         std::vector<double>& tangents, GridModel& MSH2);

// Walks the curve with these tangents into MSH3 (Rows = curve rows + 1); see
// the top of this file.
std::optional<CalcMessage> WalkCurve(const std::vector<SizePercent>& points,
                                     const std::vector<double>& tangents, double step,
                                     GridModel& MSH3);

// Tangents and walk in one call.
std::optional<CalcMessage> SmoothCurve(const std::vector<SizePercent>& points, GridModel& MSH2,
                                       GridModel& MSH3, double step = kCurveStep);

}  // namespace sieve
