/*
 * Builds the compaction curve from the sample points. It checks the points and the walk interval,
 * fills the table MSH2 with a natural spline through (water content, dry density), then walks the
 * water contents to write curve rows into MSH3. From those rows it reads the largest dry density
 * and its water content. ComputeCurve runs these steps in that order and stops at the first
 * message. In MSH2, point i has its column-4 value in row i + 1; curve rows in MSH3 start at row
 * 1.
 */
#include "compaction/spline.h"

#include "fit/natural_spline.h"

#include <cmath>

#include "common/numbers.h"

namespace compaction {
namespace {

// Curve densities and interval widths go through this mask, so the tables hold rounded text rather
// than full doubles.
QString F(double v) { return num::FormatMask(v, kMaskSpline); }

// Width of an interval as the coefficient table holds it (seven decimals).
double tableWidth(double a, double b) { return num::Val(F(b - a)); }

Message cannotForm() {
  return Message{kTitleWarning,
                 QStringLiteral("The compaction curve cannot be formed through these points "
                                "in their sample order. Please check the water contents.")};
}

Message tooFine() {
  return Message{kTitleWarning,
                 QStringLiteral("The interval of the compaction curve is too fine for these "
                                "points.")};
}

// Number of walked steps of each interval (the loop runs while J <= N).
long long walkedSteps(double a, double b, double d) {
  // Example: a = 10, b = 12 and d = 0.5 give 4 steps. A width below one interval gives 0, and the
  // direction of the interval does not matter.
  const double n = std::fabs(b - a) / d;
  if (!(n >= 1)) return 0;
  return static_cast<long long>(std::floor(n));
}

}  // namespace

std::optional<Message> CheckCurvePoints(const std::vector<CurvePoint>& points, double interval) {
  const int n = int(points.size());
  if (n < 3)
    return Message{kTitleIncomplete,
                   QStringLiteral("The compaction curve needs at least three points: samples "
                                  "with a mass of mold from sample 1 on, without a gap, "
                                  "computed by Calculate. Points found: %1.")
                       .arg(n)};
  for (int i = 0; i < n; ++i) {
    if (points[i].wText.trimmed().isEmpty() || points[i].dText.trimmed().isEmpty())
      return Message{kTitleIncomplete,
                     QStringLiteral("Sample %1 has no water content or dry density. Please "
                                    "press Calculate first.")
                         .arg(i + 1)};
  }
  for (int i = 0; i + 1 < n; ++i) {
    // Water contents that differ only beyond the table's seven decimals count as equal, because
    // the coefficient table could not tell them apart.
    if (tableWidth(points[i].w, points[i + 1].w) == 0)
      return Message{kTitleWarning,
                     QStringLiteral("Samples %1 and %2 have the same water content (%3 %); the "
                                    "compaction curve cannot pass through both.")
                         .arg(i + 1)
                         .arg(i + 2)
                         .arg(points[i].wText.trimmed())};
  }
  if (!(interval > 0) || !std::isfinite(interval))
    return Message{kTitleWarning,
                   QStringLiteral("The interval of the compaction curve must be a number "
                                  "greater than 0.")};
  // Starts at 2 and adds each interval's walked steps. For interval widths 2, 2, 2 with d = 0.5
  // the tally is 14, which is the 13 rows SplineCurve writes plus MSH3's row 0.
  long long total = 2;
  for (int i = 0; i + 1 < n; ++i) {
    const double steps = std::fabs(points[i + 1].w - points[i].w) / interval;
    // Checked before counting, so no count can overflow.
    if (!(steps < double(kMaxCurveRows))) return tooFine();
    total += walkedSteps(points[i].w, points[i + 1].w, interval);
  }
  if (total > kMaxCurveRows) return tooFine();
  return std::nullopt;
}

std::optional<Message> SplineCoefficients(const std::vector<CurvePoint>& pts, GridModel& MSH2) {
  // Fewer than three points return CheckCurvePoints' count message, so no spline is fitted through
  // two points.
  if (pts.size() < 3) return CheckCurvePoints(pts);
  std::vector<double> x, y;
  for (const CurvePoint& p : pts) {
    x.push_back(p.w);
    y.push_back(p.d);
  }
  if (!fit::NaturalSplineTable(x, y, MSH2)) return cannotForm();
  return std::nullopt;
}

double SplineValue(const std::vector<CurvePoint>& pts, const GridModel& MSH2, int i, double X) {
  // Interval i uses points i and i + 1 and the column-4 values in MSH2 rows i + 1 and i + 2, which
  // are the table rows of those two points.
  return fit::NaturalSplineAt(pts[size_t(i)].w, pts[size_t(i) + 1].w, pts[size_t(i)].d,
                              pts[size_t(i) + 1].d, MSH2.value(i + 1, 4), MSH2.value(i + 2, 4), X);
}

std::optional<Message> SplineCurve(const std::vector<CurvePoint>& pts, const GridModel& MSH2,
                                   double d, GridModel& MSH3) {
  if (auto err = CheckCurvePoints(pts, d)) return err;
  const int n = int(pts.size());
  std::vector<std::pair<QString, QString>> out;
  auto add = [&](int interval, double X) {
    out.emplace_back(num::FormatMask(X, kMaskCurveX), F(SplineValue(pts, MSH2, interval, X)));
  };

  double X = pts[0].w;
  for (int I = 0; I < n - 1; ++I) {
    const double a = pts[size_t(I)].w, b = pts[size_t(I) + 1].w;
    const long long steps = walkedSteps(a, b, d);
    long long J = 1;
    if (I == 0) {
      // The walk always starts with the row of the first point.
      add(I, X);
      J = 2;
    }
    for (; J <= steps; ++J) {
      // X grows by d on each step and is reset to the exact interval end b afterwards, so rounding
      // drift does not carry into the next interval.
      X = a < b ? X + d : X - d;
      add(I, X);
    }
    X = b;
    // Only the first interval writes its end point. Later intervals write only their walked steps,
    // so a later sample appears as a row only when a step lands on it. Example: points 10, 12, 14,
    // 16 with d = 0.5 give 10 to 12 in five rows, then 12.5 to 14 and 14.5 to 16.
    if (I == 0) add(I, X);
  }

  // Rows are written after the walk is complete, starting at row 1.
  MSH3.setRows(int(out.size()) + 1);
  for (size_t r = 0; r < out.size(); ++r) {
    MSH3.setText(int(r) + 1, 0, out[r].first);
    MSH3.setText(int(r) + 1, 1, out[r].second);
  }
  return std::nullopt;
}

std::optional<QString> SplineValueText(const std::vector<CurvePoint>& pts, const GridModel& MSH2,
                                       double t) {
  // Takes the first interval that holds t, in either direction. A point shared by two intervals is
  // valued in the earlier one, and a t outside every interval gives nothing.
  for (int I = 0; I + 1 < int(pts.size()); ++I) {
    const double a = pts[size_t(I)].w, b = pts[size_t(I) + 1].w;
    if (a == b) continue;
    if ((t >= a && t <= b) || (t <= a && t >= b)) return F(SplineValue(pts, MSH2, I, t));
  }
  return std::nullopt;
}

std::vector<CurveRow> ReadCurveRows(const GridModel& MSH3) {
  std::vector<CurveRow> rows;
  rows.reserve(size_t(std::max(MSH3.rows() - 1, 0)));
  // Row 0 is skipped. Val turns each text back into a number, so the values keep the rounding of
  // the masks.
  for (int r = 1; r < MSH3.rows(); ++r) {
    CurveRow row;
    row.wText = MSH3.text(r, 0);
    row.dText = MSH3.text(r, 1);
    row.w = num::Val(row.wText);
    row.d = num::Val(row.dText);
    rows.push_back(std::move(row));
  }
  return rows;
}

void FindMaximum(const std::vector<CurveRow>& rows, double* mdd, double* omc) {
  double best = 0, bestW = 0;
  for (const CurveRow& r : rows) {
    // Because the test is >=, ties go to the later row. With no rows, both results stay 0.
    if (r.d >= best) {
      best = r.d;
      bestW = r.w;
    }
  }
  *mdd = best;
  *omc = bestW;
}

CurveResult ComputeCurve(const std::vector<CurvePoint>& points, SplineTables& tables,
                         double interval) {
  CurveResult res;
  if (auto err = CheckCurvePoints(points, interval)) {
    res.error = err;
    return res;
  }
  if (auto err = SplineCoefficients(points, tables.MSH2)) {
    res.error = err;
    return res;
  }
  if (auto err = SplineCurve(points, tables.MSH2, interval, tables.MSH3)) {
    res.error = err;
    return res;
  }
  for (int i = 1; i <= int(points.size()); ++i) res.secondDerivatives.push_back(tables.MSH2.value(i, 4));
  res.rows = ReadCurveRows(tables.MSH3);
  // The maximum is taken over the walked rows, so the OMC is always one of the water contents the
  // walk wrote.
  FindMaximum(res.rows, &res.mdd, &res.omc);
  res.omcText = num::FormatMask(res.omc, kMaskOmc);
  res.mddText = num::FormatMask(res.mdd, kMaskMdd);
  res.ok = true;
  return res;
}

// Overload for callers that need only the result; the working tables are thrown away.
CurveResult ComputeCurve(const std::vector<CurvePoint>& points, double interval) {
  SplineTables scratch;
  return ComputeCurve(points, scratch, interval);
}

}  // namespace compaction
