#pragma once
// The grading graph: percent passing (0 to 100 %, upwards) over the grain
// size on a logarithmic axis of four decades, 100 mm at the left edge down to
// 0.01 mm at the right edge.
//
// On the window it spans two boxes: the outer box picgraph1 (every text:
// scale numbers, sieve names, axis titles; and its border) and the plot box
// picGraph inside it (every line: decade grid, percent lines, dotted sieve
// marks, the sieve points and the curve). The routines draw on any surface in
// the boxes' own twips and change nothing but the surfaces.
//
// The sieve points and the curve are drawn through a GradingScale and a
// GradingStyle, so the report's landscape chart page draws the same data at
// its own scale and weights.

#include <QString>
#include <cmath>
#include <cstdint>

#include "platform/surface/surface.h"
#include "sieve/sieve_plot.h"

namespace sieve {

// The boxes as designed, twips.
inline constexpr double kGraphOuterWidth = 9255;   // picgraph1
inline constexpr double kGraphOuterHeight = 4575;
inline constexpr double kGraphPlotLeft = 1320;     // picGraph inside picgraph1
inline constexpr double kGraphPlotTop = 360;
inline constexpr double kGraphPlotWidth = 7545;
inline constexpr double kGraphPlotHeight = 3375;
// picgraph1's own top inside its frame: the scale numbers stand that far
// below the plot's height.
inline constexpr double kGraphOuterTopInFrame = 240;

// Colours (&HBBGGRR).
inline constexpr uint32_t kGraphOuterBack = 0xE0E0E0;  // picgraph1
inline constexpr uint32_t kGraphGridColor = 0xC0C0C0;  // light grey
inline constexpr uint32_t kGraphMarkColor = 0x808080;  // grey: dotted sieve marks
inline constexpr uint32_t kGraphBlue = 0xFF0000;       // titles and curve
inline constexpr uint32_t kGraphPointFill = 0x0080FF;  // orange

inline const QString kGrainSizeTitle = QStringLiteral("Grain Size (mm)");
inline const QString kPassingTitle = QStringLiteral("Percent Passing (%)");

// Where a size and a percent passing stand.
//   x(d) = left + decade x (2 - log10 d): 100 mm at left, 0.01 mm four decades on;
//   y(p) = bottom - tenPercent x p / 10: 0 % at bottom.
struct GradingScale {
  double left = 0;
  double decade = 0;
  double bottom = 0;
  double tenPercent = 0;
  double x(double sizeMm) const { return left + decade * (2 - std::log10(sizeMm)); }
  double y(double percent) const { return bottom - tenPercent * percent / 10; }
};

// The window's plot box of plotWidth x plotHeight twips: decade W = the whole
// number nearest the width, divided by 4 with the remainder dropped; ten
// percent T = the nearest whole height divided by 10 likewise; 0 % at the
// bottom edge.
GradingScale WindowGradingScale(double plotWidth = kGraphPlotWidth,
                                double plotHeight = kGraphPlotHeight);

// The report's landscape chart page of Wp x Hp twips: the plot spans 1.5/11
// to 10/11 of the width and 4.5/16 to 13/16 of the height; the decade is the
// plot's rounded width divided by 4, the remainder dropped.
GradingScale ChartPageScale(double pageWidth, double pageHeight);

// How the points and the curve are drawn.
struct GradingStyle {
  double pointRadius = 35;  // twips
  int pointOutlineWidth = 1;
  surface::DrawStyle pointOutlineStyle = surface::DrawStyle::Dot;
  QColor curveColor = QColor(0, 0, 255);
  int curveWidth = 1;
};
// The window's: points of 35 twips with a dotted outline, a blue curve 1 pixel wide.
GradingStyle WindowGradingStyle();

struct GradingBoxes {
  surface::Surface& outer;  // picgraph1
  surface::Surface& plot;   // picGraph
  double plotLeft = kGraphPlotLeft;
  double plotTop = kGraphPlotTop;
};

// Clears both boxes and draws the empty graph: the outer box's border, the
// decade grid and its numbers, the percent lines and numbers, the axis
// titles, the dotted sieve marks with their names and the plot's border.
// Leaves the plot box dotted, 1 pixel, black.
void DrawGradingChartFrame(const GradingBoxes& boxes);

// The sieve points: filled orange circles with a black outline.
void DrawGradingPoints(surface::Surface& s, const GradingScale& scale,
                       const std::vector<GradingMarker>& markers, const GradingStyle& style);

// The curve: a straight segment between each pair of consecutive rows.
void DrawGradingCurve(surface::Surface& s, const GradingScale& scale,
                      const std::vector<QPointF>& curve, const GradingStyle& style);

// The whole plot as "Plot Graph" draws it: the frame, then the points, then
// the curve over them.
void DrawGradingGraph(const GradingBoxes& boxes, const GradingGraphData& data);

// The vertical axis title the report's chart page pastes (the window's
// picture Image3): "Percent Passing (%)" in black on white, reading
// upwards, 555 x 1800 twips (37 x 120 pixels as designed), drawn eight times
// finer so it stays sharp on paper.
inline constexpr double kPassingPictureWidth = 555;
inline constexpr double kPassingPictureHeight = 1800;
surface::Picture PercentPassingPicture();

// The five result boxes as the window shows them on the plot (D60, D30, D10
// at its left edge above the 60, 30 and 10 % lines; Cu and Cc at its top
// right), for a drawing of the graph without the window's own boxes.
void DrawResultBoxes(surface::Surface& plot, const DiameterBoxes& boxes);

}  // namespace sieve
