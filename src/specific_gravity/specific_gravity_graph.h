#pragma once
// The calibration graph on the specific gravity window's two picture boxes:
// the outer box picGraph (frame, axis titles, scale labels) and the plot box
// picgraph1 inside it (grid, border, point markers, curve). The window's
// boxes and the report page (through region surfaces at the graph's place on
// the page) draw it with the same routines, in the boxes' own twips.
//
// Each box keeps its drawing state (colours, fill, font) from one call to
// the next, as a picture box does, so the routines set only what they change.

#include <cstdint>

#include "platform/surface/surface.h"
#include "specific_gravity/calibration_scale.h"

namespace specific_gravity {

// Colours (&HBBGGRR).
inline constexpr uint32_t kGraphBlue = 0xFF0000;       // axis titles, marker outlines, curve
inline constexpr uint32_t kGraphGridColor = 0xC0C0C0;  // grid lines
inline constexpr uint32_t kGraphOuterBack = 0xE0E0E0;  // picGraph's back colour
inline constexpr uint32_t kMarkerFill = 0xFFFFFF;      // inside of a point marker
inline constexpr double kMarkerRadiusTw = 40;

inline const QString kMassAxisTitle = QStringLiteral("Mass of Water + Flask (g)");
inline const QString kTemperatureAxisTitle = QStringLiteral("Temperature (Degree Celsius)");

struct CalibrationBoxes {
  surface::Surface& outer;  // picGraph
  surface::Surface& plot;   // picgraph1
  double plotLeft = kPlotLeftTw;  // L1, T1: the plot box's place in the outer box
  double plotTop = kPlotTopTw;
};

// The two axis titles on the outer box, in blue: "Mass of Water + Flask (g)"
// reading upwards at its left edge, 150 twips below centred on the plot's
// height, and "Temperature (Degree Celsius)" under the plot. The outer box
// then writes black "MS Sans Serif" 8.
void DrawCalibrationAxisTitles(const CalibrationBoxes& boxes);

// Clears both boxes and draws the empty frame: the plot's rectangle
// (0, 0)-(W1 - 50, H1 - 50), the outer box's rectangle (10, 10)-(W - 80,
// H - 80) two pixels wide, and the axis titles. This is the graph of a
// window without a curve.
void DrawCalibrationFrame(const CalibrationBoxes& boxes);

// The curve y = f(x) in 0.1-degree steps from xLo + 0.1 to xLo + K/10, in the
// plot box's fore colour (nothing when K < 2).
void PlotCalibrationCurve(surface::Surface& plot, const CalibrationScale& scale,
                          const CalibrationCurve& curve);

// The whole graph: the frame, the grey grid with its labels, the plot's
// border, a white marker ringed in blue with a black centre on each point
// (also on points past the fitted ones) and, when there is one, the curve in
// blue. Data not plotted (or that cannot be scaled) draws the empty frame.
void DrawCalibrationGraph(const CalibrationBoxes& boxes, const CalibrationGraphData& data);

}  // namespace specific_gravity
