#pragma once
// The compaction graph on the window's two picture boxes: the outer box
// picgraph1 (frame, axis titles, axis labels, air-void label) and the plot
// box picGraph inside it (grid, border, curve, point markers, guide lines,
// MDD and OMC labels, air-void line).
//
// The operations draw on any surface, in the order the curve step calls
// them: frame, scale and axes, curve, point markers, optimum marks, air-void
// line. Each box keeps its drawing state (colours, fill, font) from one call
// to the next, as a picture box does, so the operations set only what they
// change. Positions are the boxes' twips; the plot box stands at
// (plotLeft, plotTop) inside the outer box.

#include <vector>

#include "compaction/curve_step.h"
#include "compaction/graph_scale.h"
#include "compaction/spline.h"
#include "platform/surface/surface.h"

namespace compaction {

// Colours (&HBBGGRR).
inline constexpr uint32_t kGraphTitleColor = 0xFF0000;  // blue: titles, curve, markers
inline constexpr uint32_t kGraphGridColor = 0xC0C0C0;   // light grey
inline constexpr uint32_t kGraphGuideColor = 0x0000FF;  // red
inline constexpr uint32_t kGraphAirVoidColor = 0xFF00FF;  // magenta
inline constexpr uint32_t kGraphOuterBack = 0xE0E0E0;   // picgraph1's back colour
inline constexpr double kMarkerRadius = 40;             // twips

inline const QString kDensityAxisTitle = QStringLiteral("Dry Density , g/cm^3");
inline const QString kWaterAxisTitle = QStringLiteral("Water Content , %");

struct GraphBoxes {
  surface::Surface& outer;  // picgraph1
  surface::Surface& plot;   // picGraph
  double plotLeft = kPlotLeft;
  double plotTop = kPlotTop;
};

// The two axis titles on the outer box: the rotated "Dry Density , g/cm^3"
// centred on the plot's height and "Water Content , %" under it, in blue;
// the outer box's font is then "MS Sans Serif" 8 and its colour black.
void DrawCompactionAxisTitles(const GraphBoxes& boxes);

// Clears both boxes and draws the empty frame: the axis titles, the plot's
// rectangle (0, 0)-(W - 50, H - 50) and the outer box's rectangle
// (10, 10)-(W1 - 80, H1 - 80) two pixels wide.
void DrawGraphFrame(const GraphBoxes& boxes);

// The grid, the density and water-content labels and the plot's border.
void DrawScaleAndAxes(const GraphBoxes& boxes, const GraphScale& scale);

// The curve: one segment between each pair of consecutive curve rows.
void DrawCurve(surface::Surface& plot, const GraphScale& scale, const std::vector<CurveRow>& rows);

// A dot and a white circle of 40 twips around each curve point.
void DrawPointMarkers(surface::Surface& plot, const GraphScale& scale,
                      const std::vector<CurvePoint>& points);

// Red guide lines to the highest point of the curve, "MDD = ..." above the
// horizontal one and "OMC = ..." at the foot of the vertical one.
void DrawOptimumMarks(surface::Surface& plot, const GraphScale& scale, double mdd, double omc);

// The air-void line as magenta dots on the plot, its label centred over the
// plot on the outer box. Nothing when the line could not be formed.
void DrawAirVoidLine(const GraphBoxes& boxes, const GraphScale& scale, const AirVoidLine& line);

// Everything a successful curve step shows, in order.
void DrawCompactionGraph(const GraphBoxes& boxes, const CurveStepResult& step);

}  // namespace compaction
