#pragma once
// "Plot Graph": the grading points, the curve (straight or smoothed), the
// characteristic diameters D60, D30 and D10 read off the curve, and the
// texts of the five result boxes with Cu and Cc. No widgets: the window
// passes its grids and box texts and draws and writes what the result holds.
//
// Diameters. The graph's size axis is logarithmic, so a diameter is read
// between the two bracketing points by linear interpolation in log size:
//   log D = log d1 + (log d2 - log d1) (P1 - p) / (P1 - P2),
// at the first point whose percent passing is at or below p (P2 <= p < P1),
// provided the finest point also passes at or below p. A point exactly at p
// gives its own size. A diameter above the largest sieve (the first point
// already at or below p) or below the finest (the finest point above p) is
// not determinable: its text is empty, never extrapolated and never kept
// from an earlier plot.
//
// The smoothed curve is read at its own resolution, without interpolation:
// the diameter is the size text of the last curve row at or above p, the
// row before the first one below p. Not determinable when already the first
// row is below p, or when the curve never reaches p (its finest row exactly
// at p gives that row's size).
//
//   Cu = D60 / D10;  Cc = D30^2 / (D10 x D60)
// each computed from the diameters at full precision, shown "0.00", and
// left empty unless the diameters it needs are all above 0.

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "common/message.h"
#include "sieve/sieve_spline.h"

class GridModel;

namespace sieve {

// Box texts: "  D60 = " + D in "#0.000"; " Cu = " + Cu in "0.00".
inline const QString kD60Label = QStringLiteral("  D60 = ");
inline const QString kD30Label = QStringLiteral("  D30 = ");
inline const QString kD10Label = QStringLiteral("  D10 = ");
inline const QString kCuLabel = QStringLiteral(" Cu = ");
inline const QString kCcLabel = QStringLiteral(" Cc = ");
inline const QString kMaskDiameter = QStringLiteral("#0.000");
inline const QString kMaskCoefficient = QStringLiteral("0.00");

// A sieve's point on the graph: drawn at the catalogue size of its name.
struct GradingMarker {
  QString name;        // trimmed
  double sizeMm = 0;
  double percent = 0;  // % passing (column 7)
};

// What the grading graph draws over its frame: plain values, so the window's
// picture box and the report's chart page draw the same data.
struct GradingGraphData {
  std::vector<GradingMarker> markers;  // in grid order
  std::vector<QPointF> curve;          // (size mm, % passing), coarse to fine
  bool smoothed = false;
};

// The markers of the sieve grid: rows 1-10 up to the first "Pan" or blank
// name; a name outside the catalogue has no size and no marker.
std::vector<GradingMarker> ReadMarkers(const GridModel& MSHSieve);

// The graph data as the grids hold it after a plot: the markers of MSHSieve
// and the curve through MSHData (straight) or MSH3 (smoothed). Rows whose
// size is not above 0 are left out of the curve.
GradingGraphData GraphDataFrom(const GridModel& MSHSieve, const GridModel& MSHData,
                               const GridModel& MSH3, bool smoothed);

// Diameter at percent passing p read from points in falling size order, by
// the rule at the top of this file; nothing when not determinable.
std::optional<double> CharacteristicDiameter(const std::vector<SizePercent>& points, double p);

// Diameter at percent passing p read from the rows of the smoothed curve,
// coarse to fine, by the rule at the top of this file: the size text of a
// row, empty when not determinable.
QString CurveDiameter(const std::vector<SizePercent>& rows, double p);

// The grading points: MSHSieve rows 1-10 up to the first whose opening does
// not read above 0 (the pan, an empty row), copied as texts (opening, percent
// passing) into MSHData rows 1..n, Rows = n + 1. Returns n.
int GatherGradingPoints(const GridModel& MSHSieve, GridModel& MSHData);

// The result boxes from three diameter texts (empty = not determinable).
struct DiameterBoxes {
  QString txtD60, txtD30, txtD10, txtCu, txtCc;
  bool unlockD10 = false;  // D10 reads 0: the technician may type it
};
DiameterBoxes BoxTexts(const QString& mD60, const QString& mD30, const QString& mD10);

// The text after the first "=" of a box (the whole text when there is none).
QString AfterEquals(const QString& boxText);

struct PlotOptions {
  bool smooth = false;         // chkSmooth ticked
  bool editDiameters = false;  // chkEdit ticked: the boxes' values are taken
  QString boxD60, boxD30, boxD10;  // texts of txtD60, txtD30, txtD10
  double step = kCurveStep;
};

struct PlotResult {
  bool ok = false;
  std::optional<CalcMessage> error;
  std::vector<SizePercent> points;  // MSHData rows 1..n
  GradingGraphData graph;           // empty when refused: the window draws the bare frame
  // The diameters as texts (mD60, mD30, mD10), empty when not determinable;
  // read by the classification.
  QString mD60, mD30, mD10;
  DiameterBoxes boxes;  // also set when refused (labels only)
  bool enableView = false;      // Print Preview
  bool enableClassify = false;  // Classify
};

// The whole command. MSHData receives the grading points; with smoothing,
// MSH2 and MSH3 the smoothed curve's tangents and rows. Refused with a
// message: fewer than two grading points, a grading point without a percent
// passing (Calculate not run), a cell or box out of range, or a smoothed
// curve that cannot be formed. A refused plot computes nothing: no curve, no
// diameters, the boxes showing their labels alone.
PlotResult PlotGraph(const GridModel& MSHSieve, GridModel& MSHData, GridModel& MSH2,
                     GridModel& MSH3, const PlotOptions& options);

}  // namespace sieve
