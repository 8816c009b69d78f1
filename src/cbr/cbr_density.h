#pragma once
// CBR against dry density: the graphs of the labels "CBR at 0.1 in." and
// "CBR at 0.2 in." and the design CBR of "CBR Value from Graph", read off
// the quadratic through the three moulds at a percentage of the maximum dry
// density.
//
// The routines read the results grid and the two box texts and return the
// graph as plain data (dry densities in g/cm^3, CBR in %; the scale maps
// them to the plot box's twips), the design CBR text and the summary entry.
// Drawing is cbr_graph's.

#include <QLineF>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "cbr/cbr_curves.h"
#include "cbr/cbr_summary.h"
#include "common/message.h"
#include "fit/normal_equations.h"

class GridModel;

namespace cbr {

enum class Penetration { At01, At02 };  // 0.1 in, 0.2 in

// Curve step along the dry density axis, g/cm^3.
inline constexpr double kDensityStep = 0.001;
// Beyond this many 0.1 g/cm^3 divisions the densities cannot be drawn.
inline constexpr double kMaxDensityDivisions = 1000;

// The scales of the CBR - dry density graph.
struct DensityScale {
  double plotWidth = kPlotWidthTw;    // W3
  double plotHeight = kPlotHeightTw;  // H3
  double yMax = 0;   // largest of the six CBR values (and 0)
  double sY = 0.5;   // CBR per division
  int nY = 1;        // CBR divisions
  double dy = 0;     // H3 / nY
  double xMin = 0;   // left end: the smallest density cut to one decimal
  double xMax = 0;   // right end: the largest density cut to one decimal, plus 0.1
  double nX = 1;     // 0.1 g/cm^3 divisions, not rounded
  double dx = 0;     // W3 / nX
  double X(double d) const { return (d - xMin) * dx / 0.1; }
  double Y(double c) const { return plotHeight - c * dy / sY; }
};

// The vertical scale for the largest CBR: 0.5 % a division below 5, 1 below
// 10, 5 below 50, 10 below 100, 25 below 250, 50 below 500, 100 above.
void SetCbrScale(DensityScale& scale, double yMax);
// A density cut to one decimal for the axis ends (1.88 -> 1.8).
double CutToOneDecimal(double density);

struct DensityGraph {
  DensityScale scale;
  Penetration penetration = Penetration::At01;
  std::array<double, 3> density{};  // moulds 1..3
  std::array<double, 3> cbr{};      // at the graph's penetration
  fit::Coefficients coef{};         // a0, a1, a2
  std::vector<QLineF> segments;     // (density, CBR), from the smallest density to the largest
  // The design CBR's marking: guide lines to (designDensity, designCbr) and its text.
  bool design = false;
  double designDensity = 0;
  double designCbr = 0;
  QString designText;  // "CBR Value = 12.3%"
};

struct DensityGraphResult {
  bool ok = false;
  std::optional<CalcMessage> error;  // nothing to draw
  DensityGraph graph;
};

// A "CBR at" label: the three moulds' CBR at that penetration against their
// dry density, on the vertical scale of all six CBR values, with the fitted
// quadratic. Needs the three dry densities (all different) and the six CBR
// values of the load-penetration curves. Leaves a0..a2 in gCoef0..gCoef2.
DensityGraphResult RunDensityGraph(const GridModel& mshLPC, Penetration penetration);

struct DesignCbrResult {
  bool ok = false;                   // a design CBR was computed
  std::optional<CalcMessage> error;  // why not
  bool graphDrawn = false;           // the graph of the governing penetration stands
  DensityGraph graph;
  QString txtCBR;                    // the design CBR, "#0.0"; empty without one
  std::optional<SummaryEntry> summary;  // only with a design CBR
};

// "CBR Value from Graph": the graph of the governing penetration (0.1 in
// when mould 1's CBR there is greater than at 0.2 in, else 0.2 in), the
// design density x = p / 100 x MDD with p the leading number of the
// percentage text and MDD that of txtMDD, and the design CBR
// (a0 + a1 x) + a2 x^2 marked on the graph. Without a positive percentage,
// a maximum dry density or a graph: a message, txtCBR empty and no summary
// entry (the stored CBR stays as it was).
DesignCbrResult RunDesignCbr(const GridModel& mshLPC, const QString& cboCBRText,
                             const QString& txtMDDText, const QString& material);

}  // namespace cbr
