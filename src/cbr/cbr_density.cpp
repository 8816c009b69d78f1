/*
 * Reads the three moulds' dry densities and CBR values from the results grid, builds the CBR–dry
 * density graph for one penetration, and, for the design CBR, evaluates the fitted quadratic at a
 * percentage of the maximum dry density. ReadPoints and MakeGraph throw a Refusal for a blank,
 * out-of-range or undrawable input, and RunDensityGraph and RunDesignCbr catch it and return its
 * message instead of a graph. MakeGraph sets both scales before fitting, so a scale refusal is
 * reported before any refusal from the fit.
 */
#include "cbr/cbr_density.h"

#include <algorithm>
#include <cmath>

#include "cbr/cbr_calc.h"
#include "cbr/cbr_grids.h"
#include "common/numbers.h"
#include "cbr/cbr_fits.h"
#include "platform/grid/gridmodel.h"

namespace cbr {
namespace {

// Carries a message out of the nested reading, scaling and fitting steps to the two Run routines,
// which turn it into the result's error. It is never allowed out of this file.
struct Refusal {
  CalcMessage message;
};

// The three moulds' dry densities and their six CBR values, as the results
// grid shows them.
struct MouldPoints {
  std::array<double, 3> density{};
  std::array<double, 3> cbr01{}, cbr02{};
};

// OutOfRange is checked before Val, so a number too large becomes a refusal that names the value
// instead of reaching the graph.
double ReadResult(const GridModel& lpc, int r, int m, const QString& name) {
  const QString t = lpc.text(r, m);
  if (num::OutOfRange(t))
    throw Refusal{{kTitleWarning, QStringLiteral("%1 is not a number the program can use.").arg(name)}};
  return num::Val(t);
}

// The moulds are read in order, and the first one lacking something stops the reading. A blank dry
// density is reported before blank CBR cells, so the message names only that mould and that gap.
MouldPoints ReadPoints(const GridModel& lpc) {
  MouldPoints pts;
  for (int m = 1; m <= kMoulds; ++m) {
    if (IsBlank(lpc.text(ResultsGrid::kDryDensity, m)))
      throw Refusal{{kTitleIncomplete,
                     QStringLiteral("The CBR - dry density curve needs the dry density of all "
                                    "three moulds: mould %1 has none.").arg(m)}};
    if (IsBlank(lpc.text(ResultsGrid::kCbr01, m)) || IsBlank(lpc.text(ResultsGrid::kCbr02, m)))
      throw Refusal{{kTitleIncomplete,
                     QStringLiteral("Mould %1 has no CBR yet: draw the load-penetration curves "
                                    "first.").arg(m)}};
    pts.density[m - 1] = ReadResult(lpc, ResultsGrid::kDryDensity, m,
                                    QStringLiteral("The dry density of mould %1").arg(m));
    pts.cbr01[m - 1] = ReadResult(lpc, ResultsGrid::kCbr01, m,
                                  QStringLiteral("The CBR at 0.1 in. of mould %1").arg(m));
    pts.cbr02[m - 1] = ReadResult(lpc, ResultsGrid::kCbr02, m,
                                  QStringLiteral("The CBR at 0.2 in. of mould %1").arg(m));
  }
  return pts;
}

DensityGraph MakeGraph(const MouldPoints& pts, Penetration penetration) {
  DensityGraph g;
  g.penetration = penetration;
  DensityScale& sc = g.scale;
  // One vertical scale for both penetrations: from all six values.
  double yMax = 0;
  for (double c : pts.cbr01) yMax = std::max(yMax, c);
  for (double c : pts.cbr02) yMax = std::max(yMax, c);
  SetCbrScale(sc, yMax);
  // SetCbrScale caps nY near 1e6, so it stays an int. Here any count above kMaxDensityDivisions is
  // refused rather than drawn.
  if (!(sc.nY <= kMaxDensityDivisions))
    throw Refusal{{kTitleWarning, QStringLiteral("The CBR values are too large to draw.")}};

  // The starting values 0 and 100 take part in the max and the min. For densities 1.72, 1.85 and
  // 1.93, xMin is 1.7, xMax is 1.9 + 0.1 = 2.0, and nX = (2.0 - 1.7) / 0.1, about 3, left
  // unrounded.
  const double dMax = std::max({0.0, pts.density[0], pts.density[1], pts.density[2]});
  const double dMin = std::min({100.0, pts.density[0], pts.density[1], pts.density[2]});
  sc.xMax = CutToOneDecimal(dMax) + 0.1;
  sc.xMin = CutToOneDecimal(dMin);
  sc.nX = (sc.xMax - sc.xMin) / 0.1;
  if (!(sc.nX > 0 && sc.nX <= kMaxDensityDivisions))
    throw Refusal{{kTitleWarning, QStringLiteral("The dry densities lie too far apart to draw.")}};
  sc.dx = sc.plotWidth / sc.nX;

  g.density = pts.density;
  g.cbr = penetration == Penetration::At01 ? pts.cbr01 : pts.cbr02;
  std::array<fit::Point, 3> moulds;
  for (int m = 0; m < 3; ++m) moulds[m] = {g.density[m], g.cbr[m]};
  // The fit refuses fewer than three different densities, and its message is passed on unchanged.
  const fit::FitResult fit = FitCBRQuadratic(moulds);
  if (!fit.ok) throw Refusal{*fit.error};
  g.coef = fit.coef;

  // The curve from the smallest mould density to the largest, 0.001 g/cm^3 a step.
  const double from = std::min({g.density[0], g.density[1], g.density[2]});
  const double to = std::max({g.density[0], g.density[1], g.density[2]});
  // The rounded span sets the count of steps: densities 1.72 to 1.93 give 210 segments, each 0.001
  // wide.
  const int steps = int(num::CIntRound((to - from) / kDensityStep));
  g.segments.reserve(size_t(steps));
  for (int i = 1; i <= steps; ++i) {
    // Both ends are computed from i rather than accumulated, so rounding error does not drift
    // along the curve.
    const double xa = from + (i - 1) * kDensityStep, xb = from + i * kDensityStep;
    g.segments.emplace_back(xa, fit::Evaluate(g.coef, xa), xb, fit::Evaluate(g.coef, xb));
  }
  return g;
}

}  // namespace

// Below 5 the count comes from floor(yMax / 0.5). From 5 up it comes from yMax rounded to R. For
// example, yMax 4.3 gives sY 0.5 and nY 9, while yMax 37.6 gives sY 5, R 38 and nY 7 + 1 = 8. The
// 1e6 cap keeps the int conversion in range.
void SetCbrScale(DensityScale& sc, double yMax) {
  sc.yMax = yMax;
  const double R = std::nearbyint(yMax);  // halves to even
  if (yMax < 5) {
    sc.sY = 0.5;
    sc.nY = int(std::min(std::floor(yMax / 0.5), 1e6)) + 1;
  } else {
    double step = 100;
    if (yMax < 10) step = 1;
    else if (yMax < 50) step = 5;
    else if (yMax < 100) step = 10;
    else if (yMax < 250) step = 25;
    else if (yMax < 500) step = 50;
    sc.sY = step;
    sc.nY = int(std::min(std::floor(R / step), 1e6)) + 1;
  }
  sc.dy = sc.plotHeight / sc.nY;
}

// Outside 1..10 the value is floored to tenths, so 12.37 gives 12.3 and -0.25 gives -0.3.
double CutToOneDecimal(double d) {
  // Between 1 and 10 the first three characters of the number's text: the
  // units, the point and the first decimal.
  if (d >= 1 && d < 10) return num::Val(QStringView(num::Str(d)).left(3));
  return std::floor(d * 10) / 10;
}

// On a refusal, ok stays false and the graph keeps its defaults.
DensityGraphResult RunDensityGraph(const GridModel& lpc, Penetration penetration) {
  DensityGraphResult res;
  try {
    res.graph = MakeGraph(ReadPoints(lpc), penetration);
  } catch (const Refusal& r) {
    res.error = r.message;
    return res;
  }
  res.ok = true;
  return res;
}

// The graph is made before the two box texts are checked, so a missing percentage or maximum dry
// density still leaves graphDrawn true. Equal CBR values at 0.1 and 0.2 in choose 0.2 in.
DesignCbrResult RunDesignCbr(const GridModel& lpc, const QString& cboCBRText,
                             const QString& txtMDDText, const QString& material) {
  DesignCbrResult res;
  try {
    const MouldPoints pts = ReadPoints(lpc);
    // Mould 1 decides: 0.1 in only when its CBR there is the greater.
    const Penetration governing =
        pts.cbr01[0] > pts.cbr02[0] ? Penetration::At01 : Penetration::At02;
    res.graph = MakeGraph(pts, governing);
    res.graphDrawn = true;

    if (IsBlank(cboCBRText) || num::OutOfRange(cboCBRText) || !(num::Val(cboCBRText) > 0))
      throw Refusal{{kTitleIncomplete,
                     QStringLiteral("Choose or type the percentage of the maximum dry density "
                                    "(for example 95%).")}};
    if (IsBlank(txtMDDText) || num::OutOfRange(txtMDDText) || !(num::Val(txtMDDText) > 0))
      throw Refusal{{kTitleIncomplete,
                     QStringLiteral("There is no maximum dry density: choose the compaction test "
                                    "(Standard Proctor or Modified Proctor) first.")}};
    const double p = num::Val(cboCBRText);
    const double mdd = num::Val(txtMDDText);
    // design density x = p / 100 x MDD; design CBR = (a0 + a1 x) + a2 x^2
    const double x = (p / 100) * mdd;
    const fit::Coefficients& a = res.graph.coef;
    const double v = (a[0] + a[1] * x) + a[2] * std::pow(x, 2);
    // An overflowing quadratic is refused here rather than formatted into txtCBR.
    if (!std::isfinite(v))
      throw Refusal{{kTitleWarning, QStringLiteral("The design CBR is too large to compute.")}};
    res.txtCBR = num::FormatMask(v, kMaskOne);
    DensityGraph& g = res.graph;
    g.design = true;
    g.designDensity = x;
    g.designCbr = v;
    g.designText = QStringLiteral("CBR Value = ") + res.txtCBR + QStringLiteral("%");
  } catch (const Refusal& r) {
    res.error = r.message;
    res.txtCBR.clear();
    return res;
  }
  res.ok = true;
  // This is reached only after every check has passed, so a refused design CBR never yields a
  // summary entry.
  res.summary = SummaryEntryFor(material, res.txtCBR);
  return res;
}

}  // namespace cbr
