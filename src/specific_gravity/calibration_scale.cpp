#include "specific_gravity/calibration_scale.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace specific_gravity {
namespace {

// Larger values cannot be placed on the graph (nor rounded to whole numbers).
constexpr double kLargestTemperature = 1e6;  // degrees Celsius
constexpr double kLargestMass = 1e7;         // g
constexpr int kMassIntervals = 10;

CalibrationScaleResult Refuse(const QString& text) {
  CalibrationScaleResult r;
  r.error = CalcMessage{QStringLiteral("Error"), text};
  return r;
}

}  // namespace

QString NumberLabel(float value) {
  const QString digits = num::StrSingle(std::fabs(value));
  return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QStringLiteral(" ");
}

CalibrationScaleResult ComputeCalibrationScale(const std::vector<CalibrationPoint>& points,
                                               int used, double plotWidth, double plotHeight) {
  used = std::clamp(used, 0, int(points.size()));
  if (used == 0)
    return Refuse(QStringLiteral("The calibration graph needs the mass of flask + water of "
                                 "point 1."));
  if (!(plotWidth > 0) || !(plotHeight > 0) || !std::isfinite(plotWidth) ||
      !std::isfinite(plotHeight))
    return Refuse(QStringLiteral("The calibration graph has no size."));
  for (int i = 0; i < used; ++i)
    if (!(std::fabs(points[i].temperature) <= kLargestTemperature) ||
        !(std::fabs(points[i].mass) <= kLargestMass))
      return Refuse(QStringLiteral("Point %1 of the calibration lies outside what the graph "
                                   "can show.")
                        .arg(i + 1));

  CalibrationScaleResult res;
  CalibrationScale& g = res.scale;
  g.plotWidth = plotWidth;
  g.plotHeight = plotHeight;

  // The bounds start from the first point, so a flask heavier than 1000 g
  // with its water gets an axis of its own masses.
  g.xLo = g.xHi = float(points[0].temperature);
  g.yLo = g.yHi = float(points[0].mass);
  for (int i = 0; i < used; ++i) {
    const float x = float(points[i].temperature), y = float(points[i].mass);
    if (y >= g.yHi) g.yHi = y;
    if (y <= g.yLo) g.yLo = y;
    if (x >= g.xHi) g.xHi = x;
    if (x <= g.xLo) g.xLo = x;
  }

  // Horizontal: 2 degrees an interval while that needs at most 10 of them,
  // else 5 degrees.
  const float spread = g.xHi - g.xLo;
  const long long r = num::CIntRound(spread);
  if (r / 2 + 1 <= 10) {
    g.nX = int(r / 2 + 1);
    g.xStep = 2;
  } else {
    if (r / 5 + 1 > kMaxTemperatureIntervals)
      return Refuse(QStringLiteral("The calibration temperatures spread over %1 degrees; the "
                                   "graph shows at most %2.")
                        .arg(r)
                        .arg(5 * (kMaxTemperatureIntervals - 1)));
    g.nX = int(r / 5 + 1);
    g.xStep = 5;
  }
  g.dx = float(plotWidth) / float(g.nX);
  for (int i = 1; i <= g.nX; ++i) g.verticalLines.push_back(i * double(g.dx));
  auto temperatureLabel = [](float v, double at) {
    return CalibrationScale::Label{NumberLabel(v), num::StrSingle(v), at};
  };
  for (int i = 1; i <= g.nX; ++i)
    g.temperatureLabels.push_back(
        temperatureLabel(float((i - 1) * g.xStep) + g.xLo, (i - 1) * double(g.dx)));
  g.temperatureLabels.push_back(temperatureLabel(float(g.nX * g.xStep) + g.xLo, plotWidth));

  // Vertical: ten intervals from a gram below the lowest mass to a gram
  // above the highest, both rounded to whole grams.
  g.yMax = float(num::CIntRound(g.yHi) + 1);
  g.yMin = float(num::CIntRound(g.yLo) - 1);
  g.yStep = (g.yMax - g.yMin) / float(kMassIntervals);
  g.dy = float(plotHeight) / float(kMassIntervals);
  const QString widthText = QStringLiteral("000.00");
  for (int i = 1; i <= kMassIntervals; ++i) {
    g.horizontalLines.push_back(i * double(g.dy));
    const float v = float(i) * g.yStep + g.yMin;
    g.massLabels.push_back({num::FormatMaskSingle(v, u"#00.00"), widthText,
                            plotHeight - i * double(g.dy)});
  }
  g.massLabels.push_back({num::FormatMaskSingle(g.yMin, u"#00.00"), widthText, plotHeight});

  // The curve runs in 0.1-degree steps over the temperatures of the points.
  g.curveSteps = int(num::CIntRound(double(spread) / 0.1));
  res.ok = true;
  return res;
}

}  // namespace specific_gravity
