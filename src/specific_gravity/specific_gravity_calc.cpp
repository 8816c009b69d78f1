#include "specific_gravity/specific_gravity_calc.h"

#include <array>
#include <cmath>
#include <vector>

#include "common/catalogue.h"
#include "common/numbers.h"
#include "common/records.h"
#include "common/state.h"
#include "common/text.h"
#include "platform/grid/gridmodel.h"
#include "specific_gravity/specific_gravity_grids.h"

namespace specific_gravity {
namespace {

const QString kErrorTitle = QStringLiteral("Error");
const QString kWarningTitle = QStringLiteral("Warning");
const QString kIncompleteTitle = QStringLiteral("Data not complete");

// Density of water, g/cm^3, by tens (rows) and units (columns) of degrees Celsius.
constexpr float kWaterDensity[10][10] = {
    {0.9999f, 0.9999f, 1.0000f, 1.0000f, 1.0000f, 1.0000f, 1.0000f, 0.9999f, 0.9999f, 0.9999f},
    {0.9997f, 0.9996f, 0.9995f, 0.9994f, 0.9993f, 0.9991f, 0.9990f, 0.9988f, 0.9986f, 0.9984f},
    {0.9982f, 0.9980f, 0.9978f, 0.9976f, 0.9973f, 0.9971f, 0.9968f, 0.9965f, 0.9963f, 0.9960f},
    {0.9957f, 0.9954f, 0.9951f, 0.9947f, 0.9944f, 0.9941f, 0.9937f, 0.9934f, 0.9930f, 0.9926f},
    {0.9922f, 0.9919f, 0.9915f, 0.9911f, 0.9907f, 0.9902f, 0.9898f, 0.9894f, 0.9890f, 0.9885f},
    {0.9881f, 0.9876f, 0.9872f, 0.9867f, 0.9862f, 0.9857f, 0.9852f, 0.9848f, 0.9842f, 0.9838f},
    {0.9832f, 0.9827f, 0.9822f, 0.9817f, 0.9811f, 0.9806f, 0.9800f, 0.9795f, 0.9789f, 0.9784f},
    {0.9778f, 0.9772f, 0.9767f, 0.9761f, 0.9755f, 0.9749f, 0.9743f, 0.9737f, 0.9731f, 0.9724f},
    {0.9718f, 0.9712f, 0.9706f, 0.9699f, 0.9693f, 0.9686f, 0.9680f, 0.9673f, 0.9667f, 0.9660f},
    {0.9653f, 0.9647f, 0.9640f, 0.9633f, 0.9626f, 0.9619f, 0.9612f, 0.9605f, 0.9598f, 0.9591f},
};

// The rows of a trial that Calculate writes.
constexpr int kTrialResultRows[] = {kFlaskWaterRow, kDrySoilRow, kCorrectionRow, kGsRow};

CalcMessage NotUsable(const QString& what) {
  return CalcMessage{kWarningTitle,
                     what + QStringLiteral(" is not a number the program can use.")};
}

QString TrialCell(int row, int trial) {
  return SpecificCaptions()[row - 1] + QStringLiteral(" of trial %1").arg(trial);
}

// The first calibration cell (rows 1..7) whose number is too large for a double.
std::optional<CalcMessage> OutOfRangeCalibrationCell(const GridModel& g) {
  for (int r = 1; r <= kCalibrationPoints; ++r) {
    if (num::OutOfRange(g.text(r, kMassCol)))
      return NotUsable(QStringLiteral("Flask + Water (g) of point %1").arg(r));
    if (num::OutOfRange(g.text(r, kTemperatureCol)))
      return NotUsable(QStringLiteral("Temperature (celsius) of point %1").arg(r));
  }
  return std::nullopt;
}

void PublishCoefficients(const CalibrationCurve& k) {
  gCoef0 = k.a;
  gCoef1 = k.b;
  if (k.form == CurveForm::Quadratic) gCoef2 = k.c;
}

PlotResult Refused(const CalcMessage& why, CurveForm selected) {
  PlotResult r;
  r.error = why;
  r.selected = selected;
  return r;
}

}  // namespace

PlotResult PlotCalibration(const GridModel& g, CurveForm selected) {
  gR2 = 0;
  if (auto bad = OutOfRangeCalibrationCell(g)) {
    bad->title = kErrorTitle;
    return Refused(*bad, selected);
  }
  const std::vector<CalibrationPoint> points = ReadCalibrationPoints(g);
  const int used = CountUsedPoints(points);
  const std::vector<CalibrationPoint> fitted(points.begin(), points.begin() + used);

  PlotResult res;
  res.selected = selected;
  CurveForm form = selected;
  std::optional<FitResult> chosen;
  if (selected == CurveForm::Automatic) {
    // Every form is fitted; a form that cannot be fitted refuses the command.
    FitResult fits[3];
    const CurveForm forms[3] = {CurveForm::Exponential, CurveForm::Linear, CurveForm::Quadratic};
    for (int i = 0; i < 3; ++i) {
      fits[i] = FitCurve(forms[i], fitted);
      if (!fits[i].ok) return Refused(*fits[i].error, selected);
    }
    for (const FitResult& f : fits) PublishCoefficients(f.curve);
    gR2 = 0;
    res.rExponential = float(fits[0].curve.r2);
    res.rLinear = float(fits[1].curve.r2);
    res.rQuadratic = float(fits[2].curve.r2);
    const float e = res.rExponential, l = res.rLinear, q = res.rQuadratic;
    if (e > l && e > q) form = CurveForm::Exponential;
    else if (l > e && l > q) form = CurveForm::Linear;
    else if (q > e && q > l) form = CurveForm::Quadratic;
    if (form != CurveForm::Automatic)
      chosen = fits[form == CurveForm::Exponential ? 0 : form == CurveForm::Linear ? 1 : 2];
  } else {
    chosen = FitCurve(form, fitted);
    if (!chosen->ok) return Refused(*chosen->error, selected);
  }

  const CalibrationScaleResult scaled = ComputeCalibrationScale(points, used);
  if (!scaled.ok) return Refused(*scaled.error, selected);

  res.graph.plotted = true;
  res.graph.points = points;
  res.graph.used = used;
  if (chosen) {
    // The chosen form is plotted as if its own option had been selected.
    gR2 = 0;
    PublishCoefficients(chosen->curve);
    gR2 = chosen->curve.r2;
    res.selected = form;
    res.curve = chosen->curve;
    res.formula = chosen->curve.formula;
    res.rText = chosen->curve.rText;
    res.graph.curve = chosen->curve;
  }
  res.enableCalculate = true;
  res.ok = true;
  return res;
}

float WaterDensity(int wholeDegrees) {
  if (wholeDegrees < 0 || wholeDegrees > 99) return 0;
  return kWaterDensity[wholeDegrees / 10][wholeDegrees % 10];
}

std::optional<int> WholeDegrees(double temperature) {
  if (!std::isfinite(temperature)) return std::nullopt;
  const double whole = std::floor(temperature);
  if (whole < 0 || whole > 99) return std::nullopt;
  return int(whole);
}

double CorrectionFactor(int wholeDegrees) { return WaterDensity(wholeDegrees) / kWaterDensity20; }

CalculateResult CalculateGs(GridModel& g, const CalculateInput& in) {
  CalculateResult res;
  if (IsBlank(in.formula)) {
    res.message = CalcMessage{kWarningTitle, kNoCurveWarning};
    return res;
  }
  auto refuse = [&res](const CalcMessage& m) {
    res.message = m;
    return res;
  };

  // Every trial is worked out first and written only when all of them can be.
  struct Trial {
    QString wa, ws, k, gs;
  };
  std::array<std::optional<Trial>, kTrials + 1> trials;  // by trial column
  int n = 0;
  double sum = 0;
  for (int c = 1; c <= kTrials; ++c) {
    if (num::OutOfRange(g.text(kTrialTemperatureRow, c)))
      return refuse(NotUsable(TrialCell(kTrialTemperatureRow, c)));
    const double T = g.value(kTrialTemperatureRow, c);
    // No reading ends the trials: this one and those after it are not
    // computed (nor read).
    if (T == 0) break;
    for (int row : {kFlaskWaterSoilRow, kDrySoilContainerRow, kContainerRow})
      if (num::OutOfRange(g.text(row, c))) return refuse(NotUsable(TrialCell(row, c)));
    const std::optional<int> degrees = WholeDegrees(T);
    if (!degrees)
      return refuse(CalcMessage{
          kWarningTitle,
          QStringLiteral("The temperature of trial %1 (%2 degrees Celsius) is outside the "
                         "water density table, which holds 0 to 99 degrees.")
              .arg(c)
              .arg(g.text(kTrialTemperatureRow, c).trimmed())});

    Trial t;
    // Wa: mass of flask + water at T from the calibration curve, evaluated
    // from the single-precision coefficients.
    double wa = 0;
    switch (in.selected) {
      case CurveForm::Exponential:  // Wa = a e^(b T)
        wa = in.fitA * std::exp(in.fitB * T);
        break;
      case CurveForm::Linear:  // Wa = b T + a
        wa = in.fitB * T + in.fitA;
        break;
      case CurveForm::Quadratic:  // Wa = c T^2 + (b T + a)
        wa = in.fitC * std::pow(T, 2) + (in.fitB * T + in.fitA);
        break;
      default:
        break;
    }
    if (in.selected == CurveForm::Automatic) {
      t.wa = g.text(kFlaskWaterRow, c);  // no form chosen: the cell keeps its text
    } else {
      if (!std::isfinite(wa))
        return refuse(CalcMessage{kWarningTitle,
                                  QStringLiteral("The calibration curve gives no mass of flask + "
                                                 "water at the temperature of trial %1.")
                                      .arg(c)});
      t.wa = num::FormatMask(wa, u"#0.00");
    }
    // Ws: dry soil = (dry soil + container) - container.
    t.ws = num::FormatMask(g.value(kDrySoilContainerRow, c) - g.value(kContainerRow, c), u"#0.00");
    // K = density of water at T / density at 20 degrees Celsius.
    t.k = num::FormatMask(CorrectionFactor(*degrees), u"0.0000");
    // Gs at 20 degrees = K Ws / (Ws + Wa - Wb), from the texts as written.
    const double Wa = num::Val(t.wa), Ws = num::Val(t.ws), K = num::Val(t.k);
    const double Wb = g.value(kFlaskWaterSoilRow, c);
    // The water the soil displaces; zero to within the rounding of the sum
    // leaves no specific gravity.
    const double displaced = Ws + Wa - Wb;
    if (std::fabs(displaced) <= 1e-9 * (std::fabs(Ws) + std::fabs(Wa) + std::fabs(Wb)))
      return refuse(CalcMessage{
          kWarningTitle,
          QStringLiteral("The specific gravity of trial %1 cannot be computed: dry soil + "
                         "(flask + water) - (flask + water + soil) is 0 g (%2 + %3 - %4).")
              .arg(c)
              .arg(t.ws, t.wa, num::Str(Wb))});
    const double gs = K * Ws / displaced;
    if (!std::isfinite(gs))
      return refuse(CalcMessage{
          kWarningTitle,
          QStringLiteral("The specific gravity of trial %1 cannot be computed.").arg(c)});
    t.gs = num::FormatMask(gs, u"#.00");
    sum += num::Val(t.gs);
    trials[c] = t;
    ++n;
  }
  if (n == 0)
    return refuse(CalcMessage{kIncompleteTitle,
                              QStringLiteral("Please enter the temperature of trial 1 before "
                                             "Calculate: the trials are computed in turn, up "
                                             "to the first without a temperature.")});

  // The average of the specific gravities as written (two decimals).
  res.average = num::FormatMask(sum / n, u"#0.00");
  for (int c = 1; c <= kTrials; ++c) {
    if (trials[c]) {
      const Trial& t = *trials[c];
      g.setText(kFlaskWaterRow, c, t.wa);
      g.setText(kDrySoilRow, c, t.ws);
      g.setText(kCorrectionRow, c, t.k);
      g.setText(kGsRow, c, t.gs);
    } else {
      for (int row : kTrialResultRows) g.setText(row, c, QString());
    }
    g.setText(kAverageRow, c, res.average);
  }

  if (const int record = catalogue::SummaryRecord(in.material); record > 0) {
    SummaryEntry e;
    e.recordText = RecordText(record);
    e.value = res.average;
    res.summary = e;
  }
  res.trials = n;
  res.enablePreview = true;
  res.ok = true;
  return res;
}

}  // namespace specific_gravity
