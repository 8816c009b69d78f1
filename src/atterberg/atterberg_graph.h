#pragma once
// The flow curve graph of the Atterberg limits test on its two picture
// boxes: the outer box picgraph1 (frame, axis titles, scale labels) and the
// plot box picGraph inside it (grid, trial points, border, the fitted flow
// curve and the reading of the liquid limit at 25 blows).
//
// Water content is plotted against the number of blows on a logarithmic
// axis from 10 to 100 blows. Each box is drawn by its own routine from plain
// data, in the box's own twips, so the window's picture boxes and the report
// page (a region of the page for each box, at the printer's resolution) are
// drawn by the same calls. The routines set every colour, width and font
// they use and change nothing but their surface.

#include <QPointF>
#include <QString>

#include "atterberg/atterberg_calc.h"
#include "platform/surface/surface.h"

namespace atterberg {

// The two boxes as the window lays them out, twips.
inline constexpr double kOuterWidthTw = 6975;   // picgraph1
inline constexpr double kOuterHeightTw = 4455;
inline constexpr double kPlotLeftTw = 1320;     // picGraph inside picgraph1
inline constexpr double kPlotTopTw = 360;
inline constexpr double kPlotWidthTw = 5055;
inline constexpr double kPlotHeightTw = 3255;

// Colours (&HBBGGRR).
inline constexpr uint32_t kOuterBack = 0xE0E0E0;        // picgraph1's back colour
inline constexpr uint32_t kFlowTitleColor = 0xFF0000;   // blue: axis titles, flow curve
inline constexpr uint32_t kFlowGridColor = 0xC0C0C0;    // light grey
inline constexpr uint32_t kFlowMarkColor = 0x0000FF;    // red: the marks at 25 blows
inline constexpr uint32_t kFlowLabelColor = 0x000080;   // dark red: the labels at 25 blows
inline constexpr double kTrialRadiusTw = 30;

inline const QString kWaterAxisTitle = QStringLiteral("Water Content , %");
inline const QString kBlowsAxisTitle = QStringLiteral("Number of Blows");

// No more horizontal grid lines than this, whatever the water contents.
inline constexpr int kMaxWaterLines = 200;

// The water content scale: `lines` grid lines 10 % apart, the top of the
// plot at top = 10 x lines. lines = R(largest + 10) \ 10 + 1, R rounding
// halves to even (45.3 -> 60, 49.5 -> 70, 48.5 -> 60, none -> 20).
struct FlowScale {
  int lines = 2;
  double top = 20;
};
FlowScale FlowScaleFor(double largestWater);

// Where a number of blows and a water content fall on a plot box of width W
// and height H: x(N) = log10(N / 10) W, y(w) = H - w H / top.
double BlowsX(double blows, double plotWidth);
double WaterY(double water, double plotHeight, const FlowScale& scale);

// The liquid limit label: "LL = " & Format(LL, "#0.00") & " %".
QString LiquidLimitLabel(double liquidLimit);

// The plot box as the outer box's drawing needs it: its place and size
// inside the outer box and its font (the vertical title is centred on the
// plot's height by its length in that font).
struct PlotPlace {
  double left = kPlotLeftTw;
  double top = kPlotTopTw;
  double width = kPlotWidthTw;
  double height = kPlotHeightTw;
  surface::FontSpec font;
};

// The two axis titles on the outer box, in blue: "Water Content , %" upright
// at x = 400, centred on the plot's height, and "Number of Blows" centred
// under the plot at 500 twips above the box's foot. The outer box is then in
// "MS Sans Serif" 8 and black.
void DrawFlowAxisTitles(surface::Surface& outer, const PlotPlace& plot);

// The outer box: cleared, its frame (10, 10)-(W1 - 80, H1 - 80) two pixels
// wide, the axis titles and, once plotted, the scale labels: 10 to 100
// blows under the plot, 0 to top % beside it.
void DrawFlowOuterBox(surface::Surface& outer, const FlowGraphData& data,
                      const PlotPlace& plot = PlotPlace{});

// The plot box: cleared and framed (0, 0)-(W - 50, H - 50); once plotted the
// grid, a circle at each trial, the border, the flow curve from 10 to 100
// blows, the red marks at 25 blows and the labels " N = 25" and "LL = ...".
void DrawFlowPlotBox(surface::Surface& plot, const FlowGraphData& data);

// Both boxes, the plot box standing at plotPos inside the outer box.
void DrawFlowGraph(surface::Surface& outer, surface::Surface& plot, const FlowGraphData& data,
                   QPointF plotPos = QPointF(kPlotLeftTw, kPlotTopTw));

}  // namespace atterberg
