#pragma once
// The CBR window's two graphs, each on a pair of picture boxes: the outer
// box (picGraph, picGraph2: frame, axis titles, axis numbers) and the plot
// box inside it (picgraph1, picGraph3: grid, markers, curves, tangents,
// guide lines). The window's boxes and the report page (through region
// surfaces) call the same routines with the data of cbr_curves and
// cbr_density; they change nothing but the two surfaces. Positions are the
// boxes' own twips; the plot box stands at (plotLeft, plotTop) in the outer one.

#include <QString>
#include <cstdint>

#include "cbr/cbr_curves.h"
#include "cbr/cbr_density.h"
#include "platform/surface/surface.h"

namespace cbr {

struct GraphBoxes {
  surface::Surface& outer;
  surface::Surface& plot;
  double plotLeft = kPlotLeftTw;
  double plotTop = kPlotTopTw;
};

// Colours (&HBBGGRR).
inline constexpr uint32_t kGraphBack = 0xE0E0E0;         // the outer boxes
inline constexpr uint32_t kAxisTitleColor = 0xFF0000;    // blue
inline constexpr uint32_t kGridColor = 0xC0C0C0;         // light grey
inline constexpr uint32_t kGuideColor = 0xC000C0;        // guide lines, design CBR
inline constexpr uint32_t kMouldColor[3] = {0x0000FF, 0xFF0000, 0x00C000};  // red, blue, green
inline constexpr uint32_t kCbr01Color = 0x0000FF;        // red: CBR at 0.1 in
inline constexpr uint32_t kCbr02Color = 0x008000;        // green: CBR at 0.2 in
inline constexpr double kMarkerRadiusTw = 30;
inline constexpr double kSquareHalfTw = 25;

inline const QString kStressAxisTitle = QStringLiteral("Resistance of Penetration, lb/in^2");
inline const QString kPenetrationAxisTitle = QStringLiteral("Penetration, in");
inline const QString kCbrAxisTitle = QStringLiteral("California Bearing Ratio, %");
inline const QString kDensityAxisTitle = QStringLiteral("Dry Density, g/cm^3");

// The two titles of the load-penetration graph on the outer box: the
// rotated stress title centred on the plot's height, "Penetration, in"
// centred under it, in blue; afterwards the outer box writes black
// "MS Sans Serif" 8.
void DrawPenetrationAxisTitles(const GraphBoxes& boxes);

// The load-penetration graph: both boxes cleared, titles, frames, the stress
// grid and numbers, the penetration grid and labels, the plot's frame, the
// readings' markers (mould 1 hollow circles, mould 2 filled circles, mould 3
// hollow squares), each mould's curve in its colour with its tangent, and
// for one mould the guide lines to the stresses at the reading points.
void DrawPenetrationGraph(const GraphBoxes& boxes, const PenetrationGraph& graph);

// The titles of the CBR - dry density graph, as DrawPenetrationAxisTitles.
void DrawDensityAxisTitles(const GraphBoxes& boxes);

// The CBR - dry density graph: both boxes cleared, titles, frames, the CBR
// grid and labels, the density grid and labels, the three moulds (hollow
// at 0.1 in, filled at 0.2 in), the curve (red at 0.1 in, green at 0.2 in)
// and, with a design CBR, its guide lines and "CBR Value = ...%".
void DrawDensityGraph(const GraphBoxes& boxes, const DensityGraph& graph);

}  // namespace cbr
