#pragma once
// The compaction curve: a natural cubic spline through the curve points in
// their grid order, walked at a fine water-content interval, and the highest
// point of the walk (maximum dry density and optimum moisture content).
//
// The spline keeps its working values in two text tables, as the rest of the
// test does: every intermediate value is written through "##0.0#####0"
// (seven decimals) into MSH2 and read back, and each curve row is written
// into MSH3 (water content "##0.0#0", density "##0.0#####0"). The values read
// back from those texts are what the maximum and the graph use.

#include <QString>
#include <optional>
#include <vector>

#include "compaction/compaction_calc.h"
#include "platform/grid/gridmodel.h"

namespace compaction {

inline const QString kMaskSpline = QStringLiteral("##0.0#####0");
inline const QString kMaskCurveX = QStringLiteral("##0.0#0");
inline const QString kMaskOmc = QStringLiteral("#0.0");
inline const QString kMaskMdd = QStringLiteral("#0.00");
// The walk's interval in % of water content, as the window is designed.
inline constexpr double kCurveInterval = 0.01;
// Refuse a walk longer than this (an interval far too fine for the points).
inline constexpr long long kMaxCurveRows = 200000;

// The spline's two working tables. MSH2 (5 columns, row 0 fixed): per point
// row i: 0 h(i-1), 1 diagonal (reduced), 2 h(i), 3 right-hand side (reduced),
// 4 second derivative M(i). MSH3 (2 columns, row 0 fixed): the curve rows.
// The window keeps one of these for its lifetime; tables left by an earlier
// run are overwritten by the next.
struct SplineTables {
  GridModel MSH2{2, 5, 1, 0};
  GridModel MSH3{2, 2, 1, 0};
};

// One curve row: the texts of MSH3 and the values read back from them.
struct CurveRow {
  QString wText;
  QString dText;
  double w = 0;
  double d = 0;
};

struct CurveResult {
  bool ok = false;
  std::optional<Message> error;
  std::vector<double> secondDerivatives;  // M(1..n), read back from MSH2 column 4
  std::vector<CurveRow> rows;             // MSH3 rows 1..Rows-1, in walk order
  // The highest curve row (ties go to the later row; the search starts at 0).
  double mdd = 0;  // maximum dry density, g/cm^3, unrounded
  double omc = 0;  // its water content, %, unrounded
  QString omcText;  // txtOMC: "#0.0"
  QString mddText;  // txtDmax: "#0.00"
};

// Checks that a spline can pass through the points: at least three, each
// with a water content and a dry density text, no two neighbours with the
// same water content, an interval above 0 that gives a
// walk of reasonable length.
std::optional<Message> CheckCurvePoints(const std::vector<CurvePoint>& points,
                                        double interval = kCurveInterval);

// Coefficient step: fills MSH2 (Rows = n + 1) with the tridiagonal system and
// its solution. Returns an error (and leaves the second derivatives unset)
// when the points cannot carry a spline or a pivot is 0.
std::optional<Message> SplineCoefficients(const std::vector<CurvePoint>& points,
                                          GridModel& MSH2);

// Value of the spline on interval i (0-based: between points i and i + 1) at
// water content x, with the second derivatives read from MSH2 column 4.
double SplineValue(const std::vector<CurvePoint>& points, const GridModel& MSH2, int interval,
                   double x);

// Evaluation step: walks the water content from the first point to the last
// at `interval`, one row per step, into MSH3 (Rows = curve rows + 1). The
// first interval yields x(1), x(1) + d, ... and then x(2) itself; every later
// interval starts one step after its first point and reaches its end point
// only when its width is a whole number of steps. A falling interval is
// walked downwards. MSH2 must hold the coefficients of the same points.
std::optional<Message> SplineCurve(const std::vector<CurvePoint>& points, const GridModel& MSH2,
                                   double interval, GridModel& MSH3);

// The spline's value at water content t, "##0.0#####0", when an interval
// (ends included, either direction) holds t; nothing otherwise.
std::optional<QString> SplineValueText(const std::vector<CurvePoint>& points,
                                       const GridModel& MSH2, double t);

// The curve rows held in MSH3 rows 1..Rows-1.
std::vector<CurveRow> ReadCurveRows(const GridModel& MSH3);

// The highest row: d >= the maximum so far replaces it (ties go to the later
// row); the maximum starts at 0 and its water content at 0.
void FindMaximum(const std::vector<CurveRow>& rows, double* mdd, double* omc);

// Coefficients, walk and maximum in one call. On error nothing is computed
// (the tables may hold the partial work) and the result carries the message.
CurveResult ComputeCurve(const std::vector<CurvePoint>& points, SplineTables& tables,
                         double interval = kCurveInterval);
// The same on a scratch pair of tables.
CurveResult ComputeCurve(const std::vector<CurvePoint>& points, double interval = kCurveInterval);

}  // namespace compaction
