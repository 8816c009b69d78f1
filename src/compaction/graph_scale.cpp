/*
 * Turns the compaction curve points into the graph's scale and the air-void line as plain numbers
 * and texts, and leaves all drawing to the window. ComputeGraphScale has to run first, because its
 * y0, s, d1 and d13 bound the densities that ComputeAirVoidLine walks. Each function reports a
 * refusal by leaving ok false and setting a message. It returns early, so fields past that point
 * keep their defaults.
 */
#include "compaction/graph_scale.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace compaction {
namespace {

// Start value for the smallest positive density and water content. If it is still 9999 after the
// scans, no point had a positive value, and the scale is refused.
constexpr double kNoSmallest = 9999;

// Labels every unit up to 10 units, every second unit up to 20, and every fourth above that, so
// the labels under the plot stay apart. For example, m = 14 labels k = 2, 4, ..., 14.
bool unitShown(int k, int m) {
  if (m <= 10) return true;
  if (m <= 20) return k % 2 == 0;
  return k % 4 == 0;
}

}  // namespace

GraphScaleResult ComputeGraphScale(const std::vector<CurvePoint>& points, double plotWidth,
                                   double plotHeight) {
  GraphScaleResult res;
  GraphScale& g = res.scale;
  g.plotWidth = plotWidth;
  g.plotHeight = plotHeight;
  // The negated comparisons also refuse NaN sizes. The sizes are stored first, so a refused result
  // still carries them.
  if (!(plotWidth > 0) || !(plotHeight > 0)) {
    res.error = Message{kTitleWarning, QStringLiteral("The graph box has no size.")};
    return res;
  }

  // Density range: the largest starts at 0, the smallest positive at 9999.
  double largest = 0, smallest = kNoSmallest;
  for (const CurvePoint& p : points) {
    if (p.d >= largest) largest = p.d;
    if (p.d <= smallest && p.d > 0) smallest = p.d;
  }
  double largestW = 0, smallestW = kNoSmallest;
  for (const CurvePoint& p : points) {
    if (p.w >= largestW) largestW = p.w;
    if (p.w <= smallestW && p.w > 0) smallestW = p.w;
  }
  if (largest <= 0 || smallest == kNoSmallest || largestW <= 0 || smallestW == kNoSmallest) {
    res.error = Message{kTitleIncomplete,
                        QStringLiteral("The graph needs points with a water content and a dry "
                                       "density above 0. Please Calculate first.")};
    return res;
  }
  g.largestDensity = largest;
  g.smallestDensity = smallest;
  g.largestWater = largestW;
  g.smallestWater = smallestW;

  // Example: densities from 1.70 to 1.86 give y0 = 1.69, a raw step of 0.17 / 8 = 0.02125 and s =
  // 0.02. The top edge, level 13, is then 1.69 + 13 x 0.02 = 1.95, which leaves room above the
  // largest point.
  g.y0 = smallest - 0.01;
  g.rawStep = (largest - g.y0) / 8;
  // The step is the raw step rounded to two decimals, whole part included.
  g.s = num::Val(num::FormatMask(g.rawStep, kMaskTwo));
  // A zero step would make Y(d) divide by zero, so the scale stops here.
  if (!(g.s > 0)) {
    res.error = Message{kTitleWarning,
                        QStringLiteral("The dry densities of the points lie too close together "
                                       "to scale the graph (from %1 to %2 g/cm^3). The highest "
                                       "and the lowest must differ by 0.03 g/cm^3 or more.")
                            .arg(num::FormatMask(smallest, kMaskTwo),
                                 num::FormatMask(largest, kMaskTwo))};
    return res;
  }
  g.h = plotHeight / kLevels;
  g.d1 = g.y0 + 1 * g.s;
  g.d13 = g.y0 + kLevels * g.s;
  // labelY equals Y(density), so each label sits at its own density. gridY counts from the top
  // instead, but k runs over all 13 levels, so the same set of lines is drawn.
  for (int k = 1; k <= kLevels; ++k) {
    GraphScale::Level lv;
    lv.k = k;
    lv.gridY = k * g.h;
    lv.labelY = plotHeight - k * g.h;
    lv.density = g.y0 + k * g.s;
    lv.label = num::FormatMask(lv.density, kMaskTwo);
    lv.widthText = num::FormatMask(k * 0.2, kMaskTwo);
    g.levels.push_back(lv);
  }

  // Example: water contents from 12.3 to 20.8 give w0 = 12 and m = 20 - 12 + 2 = 10, so the plot
  // spans 12 % to 22 % and every unit is labelled. The + 2 keeps the largest point more than one
  // unit inside the right edge.
  const double w0 = std::floor(smallestW);
  const double m = std::floor(largestW) - w0 + 2;
  // The negated test also refuses a NaN spread. It runs before the int casts below.
  if (!(m <= kMaxUnits)) {
    res.error = Message{kTitleWarning,
                        QStringLiteral("The water contents of the points spread too widely to "
                                       "draw the graph (from %1 to %2 %).")
                            .arg(num::Str(smallestW), num::Str(largestW))};
    return res;
  }
  g.w0 = int(w0);
  g.m = int(m);
  g.u = plotWidth / g.m;
  for (int k = 1; k <= g.m; ++k) {
    if (!unitShown(k, g.m)) continue;
    GraphScale::Unit un;
    un.k = k;
    un.gridX = k * g.u;
    un.water = g.w0 + k;
    // Unit labels count from w0 + 1, so the left edge at w0 has no label.
    un.label = QStringLiteral(" %1 ").arg(un.water);
    un.widthText = QString::number(2 * k);
    g.units.push_back(un);
  }
  res.ok = true;
  return res;
}

QString MddLabel(double mdd) {
  return QStringLiteral("MDD = ") + num::FormatMask(mdd, u"#0.00") + QStringLiteral(" g/cm^3");
}

QString OmcLabel(double omc) {
  return QStringLiteral("OMC = ") + num::FormatMask(omc, u"#0.0") + QStringLiteral(" %");
}

// Example: d = 1.80, Gs = 2.65 and a = 0 give (0.5556 - 0.3774) x 100 = 17.8 %. A larger a gives a
// lower water content. Callers here pass only d > 0 and Gs > 0.
double AirVoidWaterContent(double d, double gs, double airPercent) {
  return ((1 - airPercent / 100) / d - 1 / gs) * 100;
}

// Only the text before the first '%' is read, and anything after it is ignored.
std::optional<double> AirVoidPercent(const QString& cboSrText) {
  const qsizetype p = cboSrText.indexOf(u'%');
  if (p < 0) return std::nullopt;
  const QString before = cboSrText.left(p);
  if (!num::IsNumeric(before)) return std::nullopt;
  const double a = num::Val(before);
  if (!(a >= 0 && a < 100)) return std::nullopt;
  return a;
}

AirVoidLine ComputeAirVoidLine(const QString& cboSrText, const QString& gsText,
                               const GraphScale& scale) {
  AirVoidLine line;
  const double gs = num::Val(gsText);
  // A Gs that is NaN or not above 0 is refused before 1 / Gs is taken.
  if (!(gs > 0)) {
    line.error = Message{kTitleWarning,
                         QStringLiteral("The specific gravity (Gs) is missing or not above 0, so the "
                                        "air-void line is not drawn.")};
    return line;
  }
  const std::optional<double> a = AirVoidPercent(cboSrText);
  if (!a) {
    line.error = Message{kTitleWarning,
                         QStringLiteral("The air-void percentage must be a number from 0 to "
                                        "below 100 followed by \"%\" (for example 20%), so the "
                                        "air-void line is not drawn.")};
    return line;
  }
  line.gs = gs;
  line.airPercent = *a;
  const QString gsStr = num::Str(gs);
  // Only the text 0%, after trimming, gets the zero-air-void wording. The other labels repeat the
  // combo text untrimmed.
  if (cboSrText.trimmed() == QStringLiteral("0%")) {
    line.label = QStringLiteral("Zero Air Void Line (Gs = %1)").arg(gsStr);
    line.widthLabel = QStringLiteral("Zero Air Void  Line (Gs = %1)").arg(gsStr);
  } else {
    line.label = cboSrText + QStringLiteral(" Air Void Line (Gs = %1)").arg(gsStr);
    line.widthLabel = cboSrText + QStringLiteral(" Air Void  Line (Gs = %1)").arg(gsStr);
  }

  // From the top edge down to the bottom edge, (d13 - d1) / 1000 a step, and
  // the bottom edge itself.
  const double span = scale.d13 - scale.d1;
  // Example with y0 = 1.69 and s = 0.02: span = 0.24, each step is 0.00024, and steps = floor(0.26
  // / 0.00024) = 1083. So d runs from 1.95 down to 1.69008, and the bottom edge 1.69 is appended.
  // The 1e-9 keeps floor from losing the last step when the quotient falls just under a whole
  // number.
  if (span > 0 && scale.d13 > scale.y0) {
    const double steps = std::floor((scale.d13 - scale.y0) / (span / 1000) + 1e-9);
    const long long count = static_cast<long long>(std::min(steps, 100000.0));
    line.points.reserve(size_t(count) + 1);
    for (long long k = 0; k <= count; ++k) {
      const double d = scale.d13 - span * double(k) / 1000;
      // Stops before d reaches 0, where the water content would divide by zero.
      if (!(d > 0)) break;
      line.points.emplace_back(AirVoidWaterContent(d, gs, *a), d);
    }
    // The line reaches the bottom edge.
    if (scale.y0 > 0 && !line.points.empty() && line.points.back().y() - scale.y0 > 1e-12)
      line.points.emplace_back(AirVoidWaterContent(scale.y0, gs, *a), scale.y0);
  }
  // A scale without a positive span still gives ok, with an empty point list.
  line.ok = true;
  return line;
}

}  // namespace compaction
