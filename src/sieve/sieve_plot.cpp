/*
 * Runs the Plot Graph command on the window's grids. PlotGraph checks the sieve cells and edit
 * boxes, copies the grading points into MSHData, then either smooths them into MSH2 and MSH3 or
 * uses them as they are. The curve it keeps in the result is what GraphDataFrom later reads back
 * from the grids. Diameters come from the edited boxes, CurveDiameter or CharacteristicDiameter,
 * and BoxTexts makes the box texts from them; every refusal passes through refused.
 */
#include "sieve/sieve_plot.h"

#include <cmath>

#include "common/numbers.h"
#include "platform/grid/gridmodel.h"
#include "sieve/sieve_calc.h"
#include "sieve/sieve_catalogue.h"
#include "sieve/sieve_grids.h"

namespace sieve {
namespace {

CalcMessage outOfRange(const QString& what) {
  return CalcMessage{kTitleWarning,
                     what + QStringLiteral(" is not a number the program can use.")};
}

QString diameterText(const std::optional<double>& d) {
  return d ? num::Str(*d) : QString();
}

// Keeps the points PlotGraph may already have read, but drops the curve, the three diameters and
// both enable flags, and rebuilds the boxes from empty texts.
PlotResult refused(PlotResult res, CalcMessage message) {
  res.ok = false;
  res.error = std::move(message);
  res.graph = GradingGraphData{};
  res.mD60.clear();
  res.mD30.clear();
  res.mD10.clear();
  res.boxes = BoxTexts(QString(), QString(), QString());
  res.enableView = false;
  res.enableClassify = false;
  return res;
}

}  // namespace

// Stops at the first blank or pan name, but a name without a catalogue size is only skipped, so
// the sieves after it still get markers.
std::vector<GradingMarker> ReadMarkers(const GridModel& g) {
  std::vector<GradingMarker> out;
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r) {
    const QString name = TrimBlanks(g.text(r, kColName));
    if (name.isEmpty() || name == kPan) break;
    const std::optional<double> size = MarkerSize(name);
    if (!size) continue;
    out.push_back(GradingMarker{name, *size, g.value(r, kColPassing)});
  }
  return out;
}

GradingGraphData GraphDataFrom(const GridModel& MSHSieve, const GridModel& MSHData,
                               const GridModel& MSH3, bool smoothed) {
  GradingGraphData data;
  data.smoothed = smoothed;
  data.markers = ReadMarkers(MSHSieve);
  const GridModel& source = smoothed ? MSH3 : MSHData;
  data.curve.reserve(size_t(std::max(source.rows() - 1, 0)));
  for (int r = 1; r < source.rows(); ++r) {
    const double size = source.value(r, 0);
    if (!(size > 0)) continue;  // no place on a log axis
    data.curve.emplace_back(size, source.value(r, 1));
  }
  return data;
}

std::optional<double> CharacteristicDiameter(const std::vector<SizePercent>& pts, double p) {
  // Example: points (4.75, 90), (2.0, 50), (0.425, 20) and p = 30: the first point at or below 30
  // is the third, so d1 = 2.0, d2 = 0.425, P1 = 50, P2 = 20, log D = 0.301 + (-0.372 - 0.301) x 20
  // / 30 = -0.147, D about 0.712.
  if (pts.empty() || !(pts.back().percent <= p)) return std::nullopt;  // finer than the finest
  for (size_t i = 0; i < pts.size(); ++i) {
    if (!(pts[i].percent <= p)) continue;
    if (pts[i].percent == p) {
      if (!(pts[i].size > 0)) return std::nullopt;
      return pts[i].size;
    }
    if (i == 0) return std::nullopt;  // coarser than the largest sieve
    const double d1 = pts[i - 1].size, d2 = pts[i].size;
    const double p1 = pts[i - 1].percent, p2 = pts[i].percent;
    // P1 lies above p and P2 below it, so P1 > P2 fails only on NaN; with both sizes above 0 it
    // keeps log10 and the division defined.
    if (!(d1 > 0) || !(d2 > 0) || !(p1 > p2)) return std::nullopt;
    // log D = log d1 + (log d2 - log d1) (P1 - p) / (P1 - P2)
    const double logD = std::log10(d1) + (std::log10(d2) - std::log10(d1)) * (p1 - p) / (p1 - p2);
    const double d = std::pow(10.0, logD);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
  }
  return std::nullopt;
}

QString CurveDiameter(const std::vector<SizePercent>& rows, double p) {
  for (size_t i = 0; i < rows.size(); ++i) {
    // Example: rows passing 70, 62 and 58 with p = 60: the first row below 60 is the third, so the
    // text of the second (62) is returned.
    if (!(rows[i].percent < p)) continue;
    if (i == 0) return QString();  // coarser than the largest sieve
    return rows[i - 1].sizeText;
  }
  // The curve ends on the finest sieve: exactly at p there, that is its size.
  if (!rows.empty() && rows.back().percent == p) return rows.back().sizeText;
  return QString();
}

// Counts only the unbroken run from row 1 whose opening reads above 0, and copies texts, not
// values, so MSHData holds the cells as shown.
int GatherGradingPoints(const GridModel& g, GridModel& MSHData) {
  int n = 0;
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r) {
    if (!(g.value(r, kColOpening) > 0)) break;
    ++n;
  }
  MSHData.setRows(n + 1);
  for (int r = 1; r <= n; ++r) {
    MSHData.setText(r, 0, g.text(r, kColOpening));
    MSHData.setText(r, 1, g.text(r, kColPassing));
  }
  return n;
}

DiameterBoxes BoxTexts(const QString& mD60, const QString& mD30, const QString& mD10) {
  DiameterBoxes b;
  b.txtD60 = kD60Label + num::FormatText(mD60, kMaskDiameter);
  b.txtD30 = kD30Label + num::FormatText(mD30, kMaskDiameter);
  b.txtD10 = kD10Label + num::FormatText(mD10, kMaskDiameter);
  const double d60 = num::Val(mD60), d30 = num::Val(mD30), d10 = num::Val(mD10);
  b.unlockD10 = !(d10 > 0);
  // Cu = D60 / D10; Cc = D30^2 / (D10 x D60)
  b.txtCu = kCuLabel;
  // Example: D60 0.9 and D10 0.15 give Cu = 6.00; with D30 0.4, Cc = 0.16 / 0.135 = 1.185...,
  // shown through the 0.00 mask.
  if (d60 > 0 && d10 > 0) b.txtCu += num::FormatMask(d60 / d10, kMaskCoefficient);
  b.txtCc = kCcLabel;
  if (d60 > 0 && d30 > 0 && d10 > 0)
    b.txtCc += num::FormatMask(d30 * d30 / (d10 * d60), kMaskCoefficient);
  return b;
}

QString AfterEquals(const QString& boxText) {
  const qsizetype eq = boxText.indexOf(u'=');
  return eq < 0 ? boxText : boxText.mid(eq + 1);
}

PlotResult PlotGraph(const GridModel& MSHSieve, GridModel& MSHData, GridModel& MSH2,
                     GridModel& MSH3, const PlotOptions& o) {
  PlotResult res;
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r) {
    // The opening is range-checked before the > 0 test ends the loop, so the row ending the run is
    // checked too; all of this precedes GatherGradingPoints, so a bad cell leaves MSHData
    // untouched.
    if (num::OutOfRange(MSHSieve.text(r, kColOpening)))
      return refused(res, outOfRange(QStringLiteral("Sieve Opening (mm) of row %1").arg(r)));
    if (!(MSHSieve.value(r, kColOpening) > 0)) break;
    if (num::OutOfRange(MSHSieve.text(r, kColPassing)))
      return refused(res, outOfRange(QStringLiteral("Percent Passing (%) of row %1").arg(r)));
  }
  const int n = GatherGradingPoints(MSHSieve, MSHData);
  res.points = ReadRows(MSHData);
  if (n < 2)
    return refused(res, CalcMessage{kTitleIncomplete,
                                    QStringLiteral("The grading curve needs at least two sieves "
                                                   "with an opening (the pan does not count).")});
  for (int r = 1; r <= n; ++r) {
    if (TrimBlanks(MSHData.text(r, 1)).isEmpty())
      return refused(res, CalcMessage{kTitleIncomplete,
                                      QStringLiteral("Sieve %1 has no percent passing. Please "
                                                     "press Calculate first.")
                                          .arg(TrimBlanks(MSHSieve.text(r, kColName)))});
  }
  if (o.editDiameters) {
    const std::pair<const QString*, const char*> boxes[] = {
        {&o.boxD60, "D60"}, {&o.boxD30, "D30"}, {&o.boxD10, "D10"}};
    // The boxes are checked before smoothing, so an out-of-range box refuses before MSH2 and MSH3
    // are rewritten.
    for (const auto& [text, label] : boxes)
      if (num::OutOfRange(AfterEquals(*text)))
        return refused(res, outOfRange(QString::fromLatin1(label)));
  }

  std::vector<SizePercent> curveRows;
  if (o.smooth) {
    if (auto err = SmoothCurve(res.points, MSH2, MSH3, o.step)) return refused(res, *err);
    curveRows = ReadRows(MSH3);
  } else {
    curveRows = res.points;
  }
  // The curve drawn is the rows just read (what GraphDataFrom reads back).
  res.graph.smoothed = o.smooth;
  res.graph.markers = ReadMarkers(MSHSieve);
  // Keeps sizes above 0 only, the same filter GraphDataFrom applies, so the window's graph and the
  // report's chart page draw one curve.
  res.graph.curve.reserve(curveRows.size());
  for (const SizePercent& row : curveRows)
    if (row.size > 0) res.graph.curve.emplace_back(row.size, row.percent);

  if (o.editDiameters) {
    res.mD60 = AfterEquals(o.boxD60);
    res.mD30 = AfterEquals(o.boxD30);
    res.mD10 = AfterEquals(o.boxD10);
  } else if (o.smooth) {
    res.mD60 = CurveDiameter(curveRows, 60);
    res.mD30 = CurveDiameter(curveRows, 30);
    res.mD10 = CurveDiameter(curveRows, 10);
  } else {
    res.mD60 = diameterText(CharacteristicDiameter(curveRows, 60));
    res.mD30 = diameterText(CharacteristicDiameter(curveRows, 30));
    res.mD10 = diameterText(CharacteristicDiameter(curveRows, 10));
  }
  res.boxes = BoxTexts(res.mD60, res.mD30, res.mD10);
  res.ok = true;
  res.enableView = true;
  res.enableClassify = true;
  return res;
}

}  // namespace sieve
