#pragma once
// The plasticity chart of the soil classification: liquid limit (0 to 100 %)
// across, plasticity index (0 to 70 %) up, with the A-line PI = 0.73 (LL - 20)
// from PI 4 to LL 100, the line LL = 50, the edges of the CL-ML band (PI 4
// and PI 7, from the PI axis to the A-line), the five zone names and the
// sample's point.
//
// On the window it spans two boxes: the outer box picChart1 (axis titles and
// scale numbers) and the plot box picChart inside it (grid, lines, zone
// names, point). The routines draw on any surface in the boxes' own twips and
// change nothing but the surfaces.

#include <QPointF>
#include <cstdint>
#include <optional>

#include "platform/surface/surface.h"

namespace sieve {

// The boxes as designed, twips.
inline constexpr double kChartOuterWidth = 5895;  // picChart1
inline constexpr double kChartOuterHeight = 4095;
inline constexpr double kChartPlotLeft = 960;     // picChart inside picChart1
inline constexpr double kChartPlotTop = 360;
inline constexpr double kChartPlotWidth = 4425;
inline constexpr double kChartPlotHeight = 2895;

// Colours (&HBBGGRR).
inline constexpr uint32_t kChartOuterBack = 0xE0E0E0;
inline constexpr uint32_t kChartGridColor = 0xC0C0C0;
inline constexpr uint32_t kChartLineColor = 0xFF0000;  // blue: A-line, LL 50, band, titles
inline constexpr uint32_t kChartZoneColor = 0x0000C0;  // dark red: zone names
inline constexpr double kSamplePointRadius = 40;       // twips

// LL where the A-line reaches PI 4 and PI 7: 20 + 4 / 0.73 and 20 + 7 / 0.73
// (in tens of percent, as the chart's units count).
inline constexpr double kALineAtPi4 = 320 / 58.4 / 10 + 2;
inline constexpr double kALineAtPi7 = 560 / 58.4 / 10 + 2;

struct ChartBoxes {
  surface::Surface& outer;  // picChart1
  surface::Surface& plot;   // picChart
  double plotLeft = kChartPlotLeft;
  double plotTop = kChartPlotTop;
};

// The chart's units, kept in single precision: unitX = width / 10 (10 % of
// LL), unitY = height / 7 (10 % of PI).
struct ChartUnits {
  float unitX = 0;
  float unitY = 0;
  double height = 0;
  // A point (LL, PI): x = LL / 10 x unitX, y = H - PI / 10 x unitY.
  QPointF map(double ll, double pi) const {
    return QPointF(double(unitX) * ll / 10, height - double(unitY) * pi / 10);
  }
};
ChartUnits ChartUnitsFor(double plotWidth = kChartPlotWidth, double plotHeight = kChartPlotHeight);

// Clears both boxes and draws the chart: the two axis titles, the grid with
// the LL numbers 0..100 under it and the PI numbers 10..70 beside it, the
// LL = 50 line, the A-line, the band edges and the zone names. With a sample
// point (LL, PI) whose PI is not 0, the point too: a black dot of 40 twips.
ChartUnits DrawPlasticityChart(const ChartBoxes& boxes,
                               std::optional<QPointF> sample = std::nullopt);

// The sample's black dot on the plot box (drawn by DrawPlasticityChart).
void DrawSamplePoint(surface::Surface& plot, const ChartUnits& units, double ll, double pi);

}  // namespace sieve
