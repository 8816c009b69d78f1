#pragma once
// The smoothed grading curve: a natural cubic spline through the grading
// points (percent passing over the grain size in mm), evaluated at a fixed
// step of size from the coarsest point to the finest.
//
// The spline keeps its working values as texts, as the rest of the window
// does: every value of MSH2 is written through "##0.0#####0" (seven
// decimals) and read back by the next step; each curve row of MSH3 holds the
// size "##0.0#0" and the percent passing "##0.0#####0".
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

// Checks that a spline can be walked through the points: at least two, sizes
// above 0 and falling from point to point, a step above 0 that gives a walk
// of reasonable length.
std::optional<CalcMessage> CheckSplinePoints(const std::vector<SizePercent>& points,
                                             double step = kCurveStep);

// Second derivatives: fills MSH2 (Rows = n + 1). Row i: 0 a(i) = x(i) - x(i-1),
// 1 b(i) = 2 (x(i+1) - x(i-1)) then the eliminated diagonal, 2 c(i) = x(i+1) -
// x(i), 3 d(i) = 6 ((y(i+1) - y(i)) / c(i) - (y(i) - y(i-1)) / a(i)) then the
// eliminated right-hand side, 4 M(i) (the natural ends "0.0000000"). Two
// points give a single segment with both second derivatives 0.
std::optional<CalcMessage> SplineSecondDerivatives(const std::vector<SizePercent>& points,
                                                   GridModel& MSH2);

// Value of segment i (0-based: between points i and i + 1) at size X, with
// the second derivatives read from MSH2 column 4.
double SplineValue(const std::vector<SizePercent>& points, const GridModel& MSH2, int segment,
                   double X);

// Walks the spline into MSH3 (Rows = curve rows + 1); see the top of this file.
std::optional<CalcMessage> SplineCurve(const std::vector<SizePercent>& points,
                                       const GridModel& MSH2, double step, GridModel& MSH3);

// Second derivatives and walk in one call.
std::optional<CalcMessage> SmoothCurve(const std::vector<SizePercent>& points, GridModel& MSH2,
                                       GridModel& MSH3, double step = kCurveStep);

}  // namespace sieve
