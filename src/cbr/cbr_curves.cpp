#include "cbr/cbr_curves.h"

#include <cmath>

#include "cbr/cbr_calc.h"
#include "cbr/cbr_grids.h"
#include "common/numbers.h"
#include "common/state.h"
#include "cbr/cbr_fits.h"
#include "platform/grid/gridmodel.h"

namespace cbr {
namespace {

// Ends a step with its message; nothing has been written by then.
struct Refusal {
  CalcMessage message;
};

[[noreturn]] void Refuse(const QString& text) { throw Refusal{{kTitleWarning, text}}; }

double ReadCell(const GridModel& g, int r, int c, const QString& name) {
  const QString t = g.text(r, c);
  if (num::OutOfRange(t)) Refuse(QStringLiteral("%1 is not a number the program can use.").arg(name));
  return num::Val(t);
}

// The readings: rows 1 .. Rows - 1 with a penetration (blank rows are skipped).
std::vector<PenetrationReading> ReadReadings(const GridModel& g) {
  std::vector<PenetrationReading> out;
  for (int r = 1; r < g.rows(); ++r) {
    if (IsBlank(g.text(r, PenetrationGrid::kPenetration))) continue;
    PenetrationReading reading;
    reading.row = r;
    reading.penetration = ReadCell(g, r, PenetrationGrid::kPenetration,
                                   QStringLiteral("The penetration in penetration row %1").arg(r + 1));
    for (int m = 1; m <= kMoulds; ++m)
      reading.stress[m - 1] =
          ReadCell(g, r, PenetrationGrid::StressCol(m),
                   QStringLiteral("The stress of mould %1 in penetration row %2").arg(m).arg(r + 1));
    out.push_back(reading);
  }
  return out;
}

// One stress scale for the three moulds; the penetration axis reaches 0.1 in
// beyond the last reading.
PenetrationScale MakeScale(const std::vector<PenetrationReading>& readings) {
  PenetrationScale sc;
  for (int m = 1; m <= kMoulds; ++m)
    for (const PenetrationReading& r : readings) sc.yMax = std::max(sc.yMax, r.stress[m - 1]);
  sc.s = StressStep(sc.yMax);
  const double whole = std::floor(std::nearbyint(sc.yMax) / sc.s);
  if (!(whole < kMaxStressDivisions))
    Refuse(QStringLiteral("The stresses are too large to draw: the largest is %1 lb/in^2.")
               .arg(num::Str(sc.yMax)));
  sc.n = int(whole) + 1;
  sc.dy = sc.plotHeight / sc.n;
  sc.lastPenetration = readings.empty() ? 0 : readings.back().penetration;
  if (sc.lastPenetration < 0)
    Refuse(QStringLiteral("The last penetration is below 0 in: the graph cannot be drawn."));
  if (sc.lastPenetration > kMaxPenetrationIn)
    Refuse(QStringLiteral("The last penetration is beyond %1 in: the graph cannot be drawn.")
               .arg(num::Str(kMaxPenetrationIn)));
  sc.nx = sc.lastPenetration / 0.1 + 1;
  sc.dx = sc.plotWidth / sc.nx;
  return sc;
}

// Fits mould m through its readings; the coefficients are published in gCoef*.
fit::Coefficients FitMould(int m, const std::vector<PenetrationReading>& readings) {
  std::vector<fit::Point> pts;
  pts.reserve(readings.size());
  for (const PenetrationReading& r : readings) pts.push_back({r.penetration, r.stress[m - 1]});
  gMold = m;
  const fit::FitResult res = FitPenetrationQuintic(pts);
  if (!res.ok) throw Refusal{*res.error};
  return res.coef;
}

// The zero rule of a curve step: a negative start is raised to 0, and then
// a negative end too; after a start that is not negative the end stays.
void ZeroRule(double& y1, double& y2) {
  if (y1 < 0) {
    y1 = 0;
    if (y2 < 0) y2 = 0;
  }
}

}  // namespace

// The curve in 0.001-in steps and the tangent search below 0.2 in.
MouldCurve TraceMouldCurve(int m, const fit::Coefficients& a, double lastPenetration,
                           bool holdAtZero) {
  MouldCurve c;
  c.mould = m;
  c.coef = a;
  const int steps = int(num::CIntRound(lastPenetration / kCurveStepIn));
  std::vector<double> slope(kLastSearchStep + 1, 0.0);
  c.segments.reserve(size_t(std::max(steps - 2, 0)));
  for (int i = 1; i <= steps; ++i) {
    if (i > 2) {
      const double x1 = (i - 1) * kCurveStepIn, x2 = i * kCurveStepIn;
      double y1 = fit::Evaluate(a, x1), y2 = fit::Evaluate(a, x2);
      if (holdAtZero) ZeroRule(y1, y2);
      c.segments.emplace_back(x1, y1, x2, y2);
    }
    if (i >= 2 && i <= kLastSearchStep) {
      // slope of a central step 0.002 in wide around i x 0.001 in
      const double x1 = (i - 1) * kCurveStepIn, x2 = (i + 1) * kCurveStepIn;
      double y1 = fit::Evaluate(a, x1), y2 = fit::Evaluate(a, x2);
      ZeroRule(y1, y2);
      slope[i] = (y2 - y1) / (x2 - x1);
      if (slope[i] > slope[i - 1]) {
        c.tangentFound = true;
        c.xt = (x1 + x2) / 2;
        c.yt = (y1 + y2) / 2;
        c.kt = slope[i];
      }
    }
  }
  return c;
}

// The zero offset where the tangent meets the penetration axis (never below
// 0) and the tangent from it. No rising step: offset 0 and no tangent.
void FindZeroOffset(MouldCurve& c) {
  c.x0 = 0;
  c.tangentDrawn = false;
  if (!c.tangentFound || c.kt == 0) return;
  double x0 = c.xt - c.yt / c.kt;
  if (x0 < 0) x0 = 0;
  // A raised offset gives the line from the origin through the tangent point.
  const double k = c.xt - x0 != 0 ? c.yt / (c.xt - x0) : c.kt;
  if (!std::isfinite(x0) || !std::isfinite(k)) return;
  c.x0 = x0;
  c.tangentDrawn = true;
  c.tangent = QLineF(x0, 0, x0 + kTangentLengthIn, kTangentLengthIn * k);
}

namespace {

// The stresses at 0.1 and 0.2 in (moved by the offset) and their CBR.
void ReadCbr(MouldCurve& c, double offset) {
  c.xa = offset + 0.1;
  c.xb = offset + 0.2;
  c.ya = fit::Evaluate(c.coef, c.xa);
  c.yb = fit::Evaluate(c.coef, c.xb);
  // CBR = stress / standard unit load x 100
  const double cbr01 = c.ya / kUnitLoad01 * 100, cbr02 = c.yb / kUnitLoad02 * 100;
  if (!std::isfinite(cbr01) || !std::isfinite(cbr02))
    Refuse(QStringLiteral("The CBR of mould %1 is too large to compute.").arg(c.mould));
  c.cbr01 = num::FormatMask(cbr01, kMaskOne);
  c.cbr02 = num::FormatMask(cbr02, kMaskOne);
}

void WriteCbr(GridModel& lpc, const MouldCurve& c) {
  lpc.setText(ResultsGrid::kCbr01, c.mould, c.cbr01);
  lpc.setText(ResultsGrid::kCbr02, c.mould, c.cbr02);
}

}  // namespace

int StressStep(double yMax) {
  if (yMax < 25) return 10;
  if (yMax < 50) return 20;
  if (yMax < 250) return 25;
  if (yMax < 500) return 50;
  if (yMax < 1000) return 100;
  if (yMax < 5000) return 500;
  return 1000;
}

QString GoverningCbrText(const GridModel& lpc) {
  const QString at01 = lpc.text(ResultsGrid::kCbr01, 1), at02 = lpc.text(ResultsGrid::kCbr02, 1);
  return num::Val(at01) < num::Val(at02) ? at02 : at01;
}

CurvesResult RunLoadPenetrationCurves(const GridModel& pen, GridModel& lpc,
                                      const std::array<bool, 3>& ticked,
                                      std::array<double, 3>& moldCorrection,
                                      const QString& material) {
  CurvesResult res;
  PenetrationGraph graph;
  std::array<double, 3> offsets = moldCorrection;
  try {
    graph.readings = ReadReadings(pen);
    graph.scale = MakeScale(graph.readings);
    graph.markerMoulds = {1, 2, 3};
    for (int m = 1; m <= kMoulds; ++m) {
      const fit::Coefficients a = FitMould(m, graph.readings);
      MouldCurve c = TraceMouldCurve(m, a, graph.scale.lastPenetration, false);
      FindZeroOffset(c);
      if (ticked[m - 1]) offsets[m - 1] = c.x0;
      else c.tangentDrawn = false;  // only a ticked mould shows its tangent
      ReadCbr(c, ticked[m - 1] ? offsets[m - 1] : 0);
      graph.curves.push_back(std::move(c));
    }
  } catch (const Refusal& r) {
    res.error = r.message;
    return res;
  }
  moldCorrection = offsets;
  for (const MouldCurve& c : graph.curves) WriteCbr(lpc, c);
  res.ok = true;
  res.graph = std::move(graph);
  res.enableDesignTab = !IsBlank(lpc.text(ResultsGrid::kDryDensity, 2)) &&
                        !IsBlank(lpc.text(ResultsGrid::kDryDensity, 3));
  res.summary = SummaryEntryFor(material, GoverningCbrText(lpc));
  return res;
}

OneMouldResult RunOneMouldCurve(int m, const GridModel& pen, GridModel& lpc, bool ticked,
                                std::array<double, 3>& moldCorrection) {
  OneMouldResult res;
  if (m < 1 || m > kMoulds) return res;
  if (m > 1 && IsBlank(lpc.text(ResultsGrid::kDryDensity, m))) {
    res.skipped = true;
    return res;
  }
  PenetrationGraph graph;
  try {
    graph.readings = ReadReadings(pen);
    graph.scale = MakeScale(graph.readings);
    graph.markerMoulds = {m};
    graph.guides = true;
    const fit::Coefficients a = FitMould(m, graph.readings);
    MouldCurve c = TraceMouldCurve(m, a, graph.scale.lastPenetration, m == 1);
    FindZeroOffset(c);
    ReadCbr(c, ticked ? c.x0 : 0);
    graph.curves.push_back(std::move(c));
  } catch (const Refusal& r) {
    res.error = r.message;
    return res;
  }
  moldCorrection[m - 1] = graph.curves.front().x0;
  WriteCbr(lpc, graph.curves.front());
  res.ok = true;
  res.graph = std::move(graph);
  return res;
}

}  // namespace cbr
