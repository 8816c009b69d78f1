#include "atterberg/atterberg_calc.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "atterberg/atterberg_grids.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace atterberg {
namespace {

// The denominator Sxx n - Sx^2 must stand clear of the rounding of the
// single-precision sums, or the slope is noise.
constexpr double kFitTolerance = 4 * FLT_EPSILON;

enum class Test { Liquid, Plastic };

QString TrialName(Test t, int col) {
  return (t == Test::Liquid ? QStringLiteral("liquid limit trial ")
                            : QStringLiteral("plastic limit trial ")) +
         QString::number(col);
}

// "Liquid limit trial 3" at the start of a sentence.
QString TrialNameFirst(Test t, int col) {
  QString s = TrialName(t, col);
  s[0] = s[0].toUpper();
  return s;
}

QString Caption(Test t, int row) {
  const QStringList captions = t == Test::Liquid ? LiquidLimitCaptions() : PlasticLimitCaptions();
  return row >= 1 && row <= captions.size() ? captions[row - 1].trimmed() : QString();
}

CalcMessage Warning(const QString& text) { return CalcMessage{kTitleWarning, text}; }

CalcMessage OutOfRangeMessage(Test t, int row, int col) {
  return Warning(Caption(t, row) + QStringLiteral(" of ") + TrialName(t, col) +
                 QStringLiteral(" is not a number the program can use."));
}

// The first of the given rows of column col whose cell holds a number too
// large to use.
std::optional<CalcMessage> CheckRange(const GridModel& g, Test t, std::initializer_list<int> rows,
                                      int col) {
  for (int r : rows)
    if (num::OutOfRange(g.text(r, col))) return OutOfRangeMessage(t, r, col);
  return std::nullopt;
}

// Number of leading trial columns whose lead cell does not read 0. A lead
// cell too large for a number ends the count with a message.
int CountTrials(const GridModel& g, Test t, int leadRow, std::optional<CalcMessage>* error) {
  int n = 0;
  for (int c = 1; c <= kTrials; ++c) {
    if (num::OutOfRange(g.text(leadRow, c))) {
      if (error) *error = OutOfRangeMessage(t, leadRow, c);
      break;
    }
    if (g.value(leadRow, c) == 0) break;
    ++n;
  }
  return n;
}

// Why the liquid limit trials stop before trials that follow: the lead cell
// of column `stop` reads 0 while a later column has a number of blows.
// Nothing when no trial follows the stop.
std::optional<CalcMessage> TrialsEndAtAZero(const GridModel& MSHLL, int stop) {
  if (stop > kTrials) return std::nullopt;
  bool later = false;
  for (int c = stop + 1; c <= kTrials && !later; ++c) later = MSHLL.value(kLLBlows, c) != 0;
  if (!later) return std::nullopt;
  const QString blows = MSHLL.text(kLLBlows, stop).trimmed();
  QString what;
  if (blows.isEmpty())
    what = TrialNameFirst(Test::Liquid, stop) + QStringLiteral(" has no number of blows");
  else
    what = QStringLiteral("The number of blows of ") + TrialName(Test::Liquid, stop) +
           (num::IsNumeric(blows) ? QStringLiteral(" is 0") : QStringLiteral(" is not a number"));
  return Warning(what + QStringLiteral(": the liquid limit trials end there, and the trials after "
                                       "it are not used. Please enter its number of blows."));
}

// The computed cells of one trial column before they are written.
struct TrialTexts {
  QString water, drySoil, waterContent;
};

// water = wet - dry and dry soil = dry - can through "#0.00", then
// w = water / dry soil x 100 from the two texts as written.
std::optional<CalcMessage> ComputeTrial(double wet, double dry, double can, Test t, int col,
                                        TrialTexts* out) {
  out->water = num::FormatMask(wet - dry, kMaskTwo);
  out->drySoil = num::FormatMask(dry - can, kMaskTwo);
  const double drySoil = num::Val(out->drySoil);
  if (out->water.isEmpty() || out->drySoil.isEmpty())
    return Warning(QStringLiteral("The masses of ") + TrialName(t, col) +
                   QStringLiteral(" are too large to be computed."));
  if (drySoil == 0)
    return Warning(QStringLiteral("The mass of dry soil of ") + TrialName(t, col) +
                   QStringLiteral(" is 0: its water content cannot be computed. Please check the "
                                  "mass of can + dry soil and the mass of can."));
  const double w = num::Val(out->water) / drySoil * 100;
  out->waterContent = num::FormatMask(w, kMaskTwo);
  if (out->waterContent.isEmpty())
    return Warning(QStringLiteral("The water content of ") + TrialName(t, col) +
                   QStringLiteral(" cannot be computed from its masses."));
  return std::nullopt;
}

void ClearRows(GridModel& g, int firstRow, int lastRow, int firstCol) {
  for (int c = firstCol; c <= kTrials; ++c)
    for (int r = firstRow; r <= lastRow; ++r) g.setText(r, c, QString());
}

// Single-precision running sum of row 7 of the first n plastic limit trials
// (each number added in double and the sum held as a single), and the
// single-precision mean.
float PlasticMean(const GridModel& MSHPL, int n) {
  float sum = 0;
  for (int c = 1; c <= n; ++c) sum = float(double(sum) + MSHPL.value(kPLPlasticLimit, c));
  return sum / float(n);
}

}  // namespace

int CountLiquidTrials(const GridModel& MSHLL) {
  return CountTrials(MSHLL, Test::Liquid, kLLBlows, nullptr);
}

int CountPlasticTrials(const GridModel& MSHPL) {
  return CountTrials(MSHPL, Test::Plastic, kPLWetCan, nullptr);
}

CalcResult Calculate(GridModel& MSHLL, GridModel& MSHPL) {
  CalcResult res;
  auto refuse = [&](const CalcMessage& m) {
    ClearRows(MSHLL, kLLFirstComputed, kLLLastComputed, 1);
    ClearRows(MSHPL, kPLFirstComputed, kPLLastComputed, 1);
    res.error = m;
    return res;
  };

  // Everything is computed first and written only when every trial could be.
  std::optional<CalcMessage> error;
  const int nl = CountTrials(MSHLL, Test::Liquid, kLLBlows, &error);
  if (error) return refuse(*error);
  std::vector<TrialTexts> liquid(static_cast<size_t>(nl));
  for (int c = 1; c <= nl; ++c) {
    if (auto m = CheckRange(MSHLL, Test::Liquid, {kLLWetCan, kLLDryCan, kLLCan}, c)) return refuse(*m);
    if (auto m = ComputeTrial(MSHLL.value(kLLWetCan, c), MSHLL.value(kLLDryCan, c),
                              MSHLL.value(kLLCan, c), Test::Liquid, c, &liquid[size_t(c - 1)]))
      return refuse(*m);
  }

  const int np = CountTrials(MSHPL, Test::Plastic, kPLWetCan, &error);
  if (error) return refuse(*error);
  std::vector<TrialTexts> plastic(static_cast<size_t>(np));
  for (int c = 1; c <= np; ++c) {
    if (auto m = CheckRange(MSHPL, Test::Plastic, {kPLDryCan, kPLCan}, c)) return refuse(*m);
    if (auto m = ComputeTrial(MSHPL.value(kPLWetCan, c), MSHPL.value(kPLDryCan, c),
                              MSHPL.value(kPLCan, c), Test::Plastic, c, &plastic[size_t(c - 1)]))
      return refuse(*m);
  }

  // Liquid limit trials; columns no longer in use lose their old results.
  for (int c = 1; c <= nl; ++c) {
    const TrialTexts& t = liquid[size_t(c - 1)];
    MSHLL.setText(kLLWater, c, t.water);
    MSHLL.setText(kLLDrySoil, c, t.drySoil);
    MSHLL.setText(kLLWaterContent, c, t.waterContent);
  }
  ClearRows(MSHLL, kLLFirstComputed, kLLLastComputed, nl + 1);

  // Plastic limit trials: the trial's plastic limit is its water content.
  for (int c = 1; c <= np; ++c) {
    const TrialTexts& t = plastic[size_t(c - 1)];
    MSHPL.setText(kPLWater, c, t.water);
    MSHPL.setText(kPLDrySoil, c, t.drySoil);
    MSHPL.setText(kPLWaterContent, c, t.waterContent);
    MSHPL.setText(kPLPlasticLimit, c, t.waterContent);
  }
  if (np > 0) {
    const QString average = num::FormatMaskSingle(PlasticMean(MSHPL, np), kMaskTwo);
    for (int c = 1; c <= np; ++c) MSHPL.setText(kPLAverage, c, average);
  }
  ClearRows(MSHPL, kPLFirstComputed, kPLLastComputed, np + 1);

  res.ok = true;
  res.liquidTrials = nl;
  res.plasticTrials = np;
  return res;
}

double FlowCurve::At(double blows) const { return double(b) * std::log10(blows) + double(a); }

double FlowCurve::LiquidLimit() const { return At(kLiquidLimitBlows); }

double FlowCurve::FlowIndex() const {
  const double w20 = At(kFlowIndexBlowsLow);
  const double w40 = At(kFlowIndexBlowsHigh);
  return (w20 - w40) / std::log10(kFlowIndexBlowsHigh / kFlowIndexBlowsLow);
}

std::optional<FlowCurve> FitFlowCurve(const std::vector<FlowPoint>& points) {
  const int n = int(points.size());
  if (n < 2) return std::nullopt;
  bool distinct = false;
  for (const FlowPoint& p : points) {
    if (!(p.blows > 0) || !std::isfinite(p.blows) || !std::isfinite(p.water)) return std::nullopt;
    if (p.blows != points.front().blows) distinct = true;
  }
  if (!distinct) return std::nullopt;

  // Each term is added in double and the sum held as a single.
  float sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (const FlowPoint& p : points) {
    const double x = std::log10(p.blows), y = p.water;
    sx = float(double(sx) + x);
    sy = float(double(sy) + y);
    sxx = float(double(sxx) + x * x);
    sxy = float(double(sxy) + x * y);
  }
  const double den = double(sxx) * n - double(sx) * double(sx);
  if (!(den > kFitTolerance * double(sxx) * n)) return std::nullopt;
  FlowCurve f;
  f.n = n;
  f.b = float((double(sxy) * n - double(sx) * double(sy)) / den);
  f.a = float(double(sy) / n - double(sx) * double(f.b) / n);
  if (!std::isfinite(f.a) || !std::isfinite(f.b)) return std::nullopt;
  return f;
}

QString PlasticLimitText(const GridModel& MSHPL) {
  const int n = CountPlasticTrials(MSHPL);
  if (n == 0) return {};
  return num::FormatMaskSingle(PlasticMean(MSHPL, n), kMaskTwo);
}

QString PlasticityIndexText(const QString& liquidLimit, const QString& plasticLimit) {
  // Both limits are read back from their rounded texts.
  const double ll = num::Val(liquidLimit), pl = num::Val(plasticLimit);
  // Without a plastic limit, or before the liquid limit is known, there is
  // no index. A liquid limit of 0.00 is a result: under any plastic limit
  // the soil is non-plastic.
  if (pl == 0 || liquidLimit.trimmed().isEmpty()) return {};
  if (pl >= ll) return kNonPlastic;
  return num::Str(ll - pl);
}

PlotResult PlotGraph(const GridModel& MSHLL, const GridModel& MSHPL, const QString& material) {
  PlotResult res;
  auto refuse = [&](const CalcMessage& m) {
    res.error = m;
    return res;
  };

  // The liquid limit trials in use, each with its water content as it stands.
  std::optional<CalcMessage> error;
  const int nl = CountTrials(MSHLL, Test::Liquid, kLLBlows, &error);
  if (error) return refuse(*error);
  std::vector<FlowPoint> points;
  for (int c = 1; c <= nl; ++c) {
    if (auto m = CheckRange(MSHLL, Test::Liquid, {kLLWaterContent}, c)) return refuse(*m);
    const double blows = MSHLL.value(kLLBlows, c);
    if (!(blows > 0))
      return refuse(Warning(QStringLiteral("The number of blows of ") + TrialName(Test::Liquid, c) +
                            QStringLiteral(" must be greater than 0.")));
    if (MSHLL.text(kLLWaterContent, c).trimmed().isEmpty())
      return refuse(Warning(TrialNameFirst(Test::Liquid, c) +
                            QStringLiteral(" has no water content: please press Calculate first.")));
    points.push_back({blows, MSHLL.value(kLLWaterContent, c)});
  }

  // The plastic limit trials in use must have been calculated too.
  const int np = CountTrials(MSHPL, Test::Plastic, kPLWetCan, &error);
  if (error) return refuse(*error);
  for (int c = 1; c <= np; ++c) {
    if (auto m = CheckRange(MSHPL, Test::Plastic, {kPLPlasticLimit}, c)) return refuse(*m);
    if (MSHPL.text(kPLPlasticLimit, c).trimmed().isEmpty())
      return refuse(Warning(TrialNameFirst(Test::Plastic, c) +
                            QStringLiteral(" has no plastic limit: please press Calculate first.")));
  }

  const bool twoCounts = std::any_of(points.begin(), points.end(), [&](const FlowPoint& p) {
    return p.blows != points.front().blows;
  });
  if (!twoCounts) {
    // Trials that end at a 0 with more trials typed after it: that 0 is the
    // cause to name, not the blow counts.
    if (auto m = TrialsEndAtAZero(MSHLL, nl + 1)) return refuse(*m);
    return refuse(Warning(QStringLiteral(
        "The flow curve needs at least two liquid limit trials with different numbers of "
        "blows.")));
  }
  const std::optional<FlowCurve> curve = FitFlowCurve(points);
  if (!curve)
    return refuse(Warning(QStringLiteral(
        "The flow curve cannot be fitted to these trials: their numbers of blows are too close "
        "together or their water contents too large.")));
  const double ll = curve->LiquidLimit();
  const double fi = curve->FlowIndex();
  if (!std::isfinite(ll) || !std::isfinite(fi))
    return refuse(Warning(QStringLiteral("The liquid limit cannot be computed from these trials.")));

  AtterbergResults& r = res.results;
  r.liquidLimit = num::FormatMask(ll, kMaskTwo);
  r.plasticLimit = PlasticLimitText(MSHPL);
  r.plasticityIndex = PlasticityIndexText(r.liquidLimit, r.plasticLimit);
  r.flowIndex = num::FormatMask(fi, kMaskTwo);

  FlowGraphData& g = res.graph;
  g.plotted = true;
  for (int c = 1; c <= kTrials; ++c) g.largestWater = std::max(g.largestWater, MSHLL.value(kLLWaterContent, c));
  g.points = std::move(points);
  g.curve = *curve;
  g.liquidLimit = ll;

  res.summary = SummaryEntryFor(material, r);
  res.ok = true;
  return res;
}

}  // namespace atterberg
