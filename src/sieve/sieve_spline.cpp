/*
 * Builds the smoothed grading curve in three steps that SmoothCurve runs in order:
 * CheckSplinePoints refuses points the walk cannot use, CurveTangents fits monotone cubic tangents
 * and records them in MSH2, and WalkCurve evaluates each segment step by step into MSH3. The
 * tangents vector passes from the second step to the third and must hold one entry per point.
 * Points come from grid texts through ReadRows.
 */
#include "sieve/sieve_spline.h"

#include "fit/monotone_cubic.h"

#include <cmath>

#include "common/numbers.h"
#include "platform/grid/gridmodel.h"
#include "sieve/sieve_calc.h"

namespace sieve {
namespace {

QString F(double v) { return num::FormatMask(v, kMaskSpline); }

CalcMessage cannotForm() {
  return CalcMessage{kTitleWarning,
                     QStringLiteral("The smoothed grading curve cannot be formed through these "
                                    "sieve openings. Please untick Smooth Curve or check the "
                                    "sieve set.")};
}

// Whole steps of a segment walked from its upper point (the walk runs while
// j <= N, N = length / step).
long long walkedSteps(double upper, double lower, double step) {
  // Example: upper 2.0, lower 0.425, step 0.5 gives n = 3.15 and 3 steps; a segment shorter than
  // one step, or an n that is NaN, gives 0.
  const double n = (upper - lower) / step;
  if (!(n >= 1)) return 0;
  return static_cast<long long>(std::floor(n));
}

}  // namespace

SizePercent SizePercent::FromTexts(const QString& size, const QString& percent) {
  return SizePercent{size, percent, num::Val(size), num::Val(percent)};
}

std::vector<SizePercent> ReadRows(const GridModel& grid) {
  std::vector<SizePercent> rows;
  rows.reserve(size_t(std::max(grid.rows() - 1, 0)));
  for (int r = 1; r < grid.rows(); ++r)
    rows.push_back(SizePercent::FromTexts(grid.text(r, 0), grid.text(r, 1)));
  return rows;
}

std::optional<CalcMessage> CheckSplinePoints(const std::vector<SizePercent>& pts, double step) {
  if (pts.size() < 2)
    return CalcMessage{kTitleIncomplete,
                       QStringLiteral("The grading curve needs at least two sieves with an "
                                      "opening (the pan does not count).")};
  for (size_t i = 0; i < pts.size(); ++i) {
    if (!(pts[i].size > 0)) return cannotForm();
    // Openings must fall from row to row by more than the seven decimals
    // MSH2 keeps of their widths.
    if (i > 0 && !(num::Val(F(pts[i - 1].size - pts[i].size)) > 0))
      return CalcMessage{kTitleWarning,
                         QStringLiteral("The smoothed grading curve needs sieve openings that "
                                        "fall from row to row (rows %1 and %2 do not).")
                             .arg(i)
                             .arg(i + 1)};
  }
  if (!(step > 0) || !std::isfinite(step)) return cannotForm();
  long long total = 2;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    // Checked before counting, so no count can overflow.
    if (!((pts[i].size - pts[i + 1].size) / step < double(kMaxCurveRows))) return cannotForm();
    total += walkedSteps(pts[i].size, pts[i + 1].size, step) + 1;
  }
  if (total > kMaxCurveRows) return cannotForm();
  return std::nullopt;
}

std::optional<CalcMessage> CurveTangents(const std::vector<SizePercent>& pts,
                                         std::vector<double>& tangents, GridModel& MSH2) {
  tangents.clear();
  if (auto err = CheckSplinePoints(pts)) return err;
  std::vector<double> x, y;
  for (const SizePercent& p : pts) {
    x.push_back(p.size);
    y.push_back(p.percent);
  }
  std::optional<std::vector<double>> m = fit::MonotoneCubicTangents(x, y);
  if (!m || m->size() != pts.size()) return cannotForm();
  tangents = std::move(*m);

  const int n = int(pts.size());
  MSH2.setRows(n + 1);
  MSH2.setCols(kTangentCols);
  // Rows = n + 1 and cleared first, so row n, the last point, keeps its width and secant cells
  // blank and no old rows survive.
  MSH2.clearCells();
  for (int i = 1; i <= n; ++i) {
    const size_t k = size_t(i - 1);
    if (i < n) {
      const double width = x[k + 1] - x[k];
      MSH2.setText(i, kColWidth, F(width));
      MSH2.setText(i, kColSecant, F((y[k + 1] - y[k]) / width));
    }
    MSH2.setText(i, kColTangent, F(tangents[k]));
  }
  return std::nullopt;
}

namespace {

// One segment of the curve: from (x1, y1) to (x2, y2) with tangents m1, m2.
struct Segment {
  double x1, x2, y1, y2, m1, m2;
  double at(double X) const { return fit::MonotoneCubicAt(x1, x2, y1, y2, m1, m2, X); }
};

Segment segmentOf(const std::vector<SizePercent>& pts, const std::vector<double>& m, size_t i) {
  return Segment{pts[i].size, pts[i + 1].size, pts[i].percent, pts[i + 1].percent, m[i], m[i + 1]};
}

}  // namespace

std::optional<CalcMessage> WalkCurve(const std::vector<SizePercent>& pts,
                                     const std::vector<double>& tangents, double step,
                                     GridModel& MSH3) {
  if (auto err = CheckSplinePoints(pts, step)) return err;
  if (tangents.size() != pts.size()) return cannotForm();
  const size_t n = pts.size();
  std::vector<std::pair<QString, QString>> out;
  size_t rows = n;
  for (size_t i = 0; i + 1 < n; ++i)
    rows += size_t(walkedSteps(pts[i].size, pts[i + 1].size, step));
  out.reserve(rows);
  Segment seg{};
  // Captures seg by reference, so each row is evaluated on the segment set just before it.
  auto add = [&](double X) {
    out.emplace_back(num::FormatMask(X, kMaskCurveSize), F(seg.at(X)));
  };

  double X = pts[0].size;
  for (size_t i = 0; i + 1 < n; ++i) {
    const double upper = pts[i].size, lower = pts[i + 1].size;
    const long long steps = walkedSteps(upper, lower, step);
    seg = segmentOf(pts, tangents, i);
    const QString lowerText = num::FormatMask(lower, kMaskCurveSize);
    for (long long j = 1; j <= steps; ++j) {
      // The first row of the curve is the first point itself.
      if (i == 0 && j == 1) {
        add(X);
        continue;
      }
      X -= step;
      // A last walked row on the end point itself gives way to the end point.
      if (j == steps && num::FormatMask(X, kMaskCurveSize) == lowerText) continue;
      add(X);
    }
    // A first segment shorter than one step still writes the first point.
    if (i == 0 && steps == 0) add(X);
    // Restarting each segment from the exact point stops the step's rounding drift from carrying
    // across segments.
    X = lower;
    add(X);
  }

  MSH3.setRows(int(out.size()) + 1);
  for (size_t r = 0; r < out.size(); ++r) {
    MSH3.setText(int(r) + 1, 0, out[r].first);
    MSH3.setText(int(r) + 1, 1, out[r].second);
  }
  return std::nullopt;
}

std::optional<CalcMessage> SmoothCurve(const std::vector<SizePercent>& points, GridModel& MSH2,
                                       GridModel& MSH3, double step) {
  // Checked with the caller's step before either grid is written, so this refusal leaves MSH2 and
  // MSH3 as they were; CurveTangents checks again with the default step.
  if (auto err = CheckSplinePoints(points, step)) return err;
  std::vector<double> tangents;
  if (auto err = CurveTangents(points, tangents, MSH2)) return err;
  return WalkCurve(points, tangents, step, MSH3);
}

}  // namespace sieve
