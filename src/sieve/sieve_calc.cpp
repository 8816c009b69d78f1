/*
 * Builds the sieve set in the grid, turns the two dry masses into the mass lost through washing,
 * and runs the grading calculation over the grid's sieve rows. BuildSieveSet writes catalogue
 * sieves into the rows, and SelectedListItems maps the row names back to list indexes. Calculate
 * checks the texts, sums every row into the total T, then walks the named rows. Each computed cell
 * is written through its mask and read back with g.value, so the next column works from the shown,
 * rounded text. Every refusal except the empty dry mass goes through refused, which clears the
 * computed columns.
 */
#include "sieve/sieve_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "platform/grid/gridmodel.h"
#include "sieve/sieve_catalogue.h"
#include "sieve/sieve_grids.h"

namespace sieve {
namespace {

// Builds a warning that names the box or cell whose text the number routines cannot use.
CalcMessage outOfRange(const QString& what) {
  return CalcMessage{kTitleWarning,
                     what + QStringLiteral(" is not a number the program can use.")};
}

// Any column other than kColMassSieve gets the Sieve + Soil label; for example, row 3 of the sieve
// column gives "Mass of Sieve (g) of row 3".
QString massCellName(int row, int col) {
  const QString column = col == kColMassSieve ? QStringLiteral("Mass of Sieve (g)")
                                              : QStringLiteral("Mass of Sieve + Soil (g)");
  return QStringLiteral("%1 of row %2").arg(column).arg(row);
}

// A running sum held in single precision: each step adds in double and
// keeps the single-precision result.
void addSingle(float& sum, double v) { sum = float(double(sum) + v); }

// Only the computed columns are emptied; names, openings and typed masses stay.
void clearComputed(GridModel& g) {
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r)
    for (int c = kFirstComputedCol; c <= kLastComputedCol; ++c) g.setText(r, c, QString());
}

// boxesChanged makes the window empty its result boxes too, so a failed run leaves no earlier
// figures beside a cleared grid.
CalcResult refused(GridModel& g, CalcMessage message) {
  clearComputed(g);
  CalcResult res;
  res.error = std::move(message);
  res.boxesChanged = true;
  return res;
}

}  // namespace

SieveSetResult BuildSieveSet(GridModel& g, const std::vector<int>& selected) {
  SieveSetResult res;
  // Every column of the sieve rows is emptied, typed masses included.
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r)
    for (int c = 0; c < kSieveCols; ++c) g.setText(r, c, QString());
  // Out-of-range indexes are dropped, then sorting and dedup make the rows follow list order
  // whatever the selection order, with a repeated index written once.
  std::vector<int> items;
  for (int i : selected)
    if (i >= 0 && i < kCatalogueSize) items.push_back(i);
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  for (int i : items) {
    // The limit is checked before writing: with twelve valid items, ten rows are written, and the
    // eleventh raises the warning and stops; exactly ten gives no warning.
    if (res.count == kMaxSieves) {
      res.warning = CalcMessage{kTitleWarning, QStringLiteral("Maximum number of sieve is 10")};
      break;
    }
    const CatalogueSieve& s = Catalogue()[size_t(i)];
    ++res.count;
    // count doubles as the row number, so sieves fill rows 1..count with no gaps.
    g.setText(res.count, kColName, NameCell(s.name));
    g.setText(res.count, kColOpening, s.openingText);
  }
  return res;
}

std::vector<int> SelectedListItems(const GridModel& g) {
  std::vector<int> out;
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r) {
    const QString name = TrimBlanks(g.text(r, kColName));
    if (name.isEmpty()) continue;
    // Both sides are trimmed, so the trailing blanks of a list literal and the indent of a name
    // cell never block a match; the find keeps a name that appears on two rows from adding its
    // index twice.
    for (int i = 0; i < kCatalogueSize; ++i)
      if (TrimBlanks(ListItemText(i)) == name &&
          std::find(out.begin(), out.end(), i) == out.end())
        out.push_back(i);
  }
  std::sort(out.begin(), out.end());
  return out;
}

WashingLossResult WashingLoss(const QString& gsoilText, const QString& dwpText) {
  WashingLossResult res;
  // Each text is range-checked before Val reads it, and the dry mass is checked first, so its
  // message wins when both are bad.
  if (num::OutOfRange(gsoilText)) {
    res.error = outOfRange(kLabelDryMass);
    return res;
  }
  if (num::OutOfRange(dwpText)) {
    res.error = outOfRange(kLabelAfterWashing);
    return res;
  }
  // mass lost through washing = dry mass of the sample - dry mass after washing
  const double loss = num::Val(gsoilText) - num::Val(dwpText);
  // Two in-range values can still give a non-finite difference, which is refused rather than
  // formatted.
  if (!std::isfinite(loss)) {
    res.error = outOfRange(kLabelWashingLoss);
    return res;
  }
  res.txtWl = num::FormatMask(loss, kMaskMass);
  res.ok = true;
  return res;
}

CalcResult Calculate(GridModel& g, const QString& gsoilText, const QString& wlText) {
  // This refusal returns before refused, so the grid and boxes keep what they show and the window
  // only moves focus to the dry mass.
  if (TrimBlanks(gsoilText).isEmpty()) {
    CalcResult res;
    res.error = CalcMessage{kTitleIncomplete,
                            QStringLiteral("Please input Dry Wt. of Origin Sample before")};
    res.focusDryMass = true;
    return res;
  }
  if (num::OutOfRange(gsoilText)) return refused(g, outOfRange(kLabelDryMass));
  if (num::OutOfRange(wlText)) return refused(g, outOfRange(kLabelWashingLoss));
  const double G = num::Val(gsoilText);
  // Written as !(G > 0) so a NaN dry mass is refused as well.
  if (!(G > 0))
    return refused(g, CalcMessage{kTitleIncomplete,
                                  QStringLiteral("Dry Mass of Original Sample must be greater "
                                                 "than 0.")});
  // Every mass cell is range-checked before any sum, and the message names the first bad cell; at
  // least one non-blank mass is required.
  bool anyMass = false;
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r) {
    for (int c : {kColMassSieve, kColMassSieveSoil}) {
      if (num::OutOfRange(g.text(r, c))) return refused(g, outOfRange(massCellName(r, c)));
      if (!TrimBlanks(g.text(r, c)).isEmpty()) anyMass = true;
    }
  }
  if (!anyMass)
    return refused(g, CalcMessage{kTitleIncomplete,
                                  QStringLiteral("Please enter the masses of the sieves (Mass of "
                                                 "Sieve and Mass of Sieve + Soil) before "
                                                 "Calculate.")});

  // T = (sum of sieve + soil - sum of sieve) + mass lost through washing,
  // every row counted, in single precision.
  float sumWithSoil = 0, sumSieve = 0;
  // Rows without a name are summed too, so a mass typed on an unnamed row still counts in T.
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r) {
    addSingle(sumWithSoil, g.value(r, kColMassSieveSoil));
    addSingle(sumSieve, g.value(r, kColMassSieve));
  }
  const double washLoss = num::Val(wlText);
  // The float conversion can overflow to infinity, which the isfinite checks catch.
  const float T = float(double(sumWithSoil - sumSieve) + washLoss);
  if (!std::isfinite(T) || !std::isfinite(sumWithSoil) || !std::isfinite(sumSieve))
    return refused(g, CalcMessage{kTitleWarning,
                                  QStringLiteral("The masses are too large to compute with.")});
  // For example, sums of 500 and 300 g with 20 g lost through washing give T = 220 g.
  if (!(T > 0))
    return refused(g, CalcMessage{kTitleWarning,
                                  QStringLiteral("The total mass of soil retained (Mass of Sieve "
                                                 "+ Soil less Mass of Sieve, with the mass lost "
                                                 "through washing) is %1 g; it must be greater "
                                                 "than 0.")
                                      .arg(num::FormatMaskSingle(T, kMaskMass))});

  CalcResult res;
  // percent of mass loss = |(T - G) / G x 100|
  const double loss = std::fabs((double(T) - G) / G * 100);
  res.txtErr = std::isfinite(loss) ? num::FormatMask(loss, kMaskLoss) + u'%' : QString();

  // The cumulative sum adds the retained value read back from its cell, so it agrees with the
  // two-decimal column the user sees.
  float cumulative = 0;
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r) {
    const QString name = TrimBlanks(g.text(r, kColName));
    if (name.isEmpty()) continue;
    // retained = (sieve + soil) - sieve; the pan also takes the soil washed out
    double retained = g.value(r, kColMassSieveSoil) - g.value(r, kColMassSieve);
    // Adding the washing loss to the pan makes the retained masses add up to T when every typed
    // mass is on a named row, so the last cumulative percent is 100 and the pan passes 0 %.
    if (name == kPan) retained += washLoss;
    g.setText(r, kColRetained, num::FormatMask(retained, kMaskMass));
    addSingle(cumulative, g.value(r, kColRetained));
    // Checked after each step, because a very large retained mass can push the float sum to
    // infinity partway down the rows.
    if (!std::isfinite(cumulative))
      return refused(g, CalcMessage{kTitleWarning,
                                    QStringLiteral("The masses are too large to compute with.")});
    g.setText(r, kColCumulative, num::FormatMaskSingle(cumulative, kMaskMass));
    // cumulative % retained = cumulative mass / T x 100; passing = 100 - retained %
    g.setText(r, kColCumulativePercent,
              num::FormatMask(g.value(r, kColCumulative) / double(T) * 100, kMaskPercent));
    g.setText(r, kColPassing,
              num::FormatMask(100 - g.value(r, kColCumulativePercent), kMaskPercent));
  }

  // A second pass copies the shown passing text of the key sieves; one missing from the set leaves
  // its box empty, and a name on two rows takes the lower row.
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r) {
    const QString name = TrimBlanks(g.text(r, kColName));
    const QString passing = g.text(r, kColPassing);
    if (name == kNo4) res.txtP4 = passing;
    else if (name == kNo10) res.txtP10 = passing;
    else if (name == kNo40) res.txtP40 = passing;
    else if (name == kNo200) res.txtP200 = passing;
  }
  // total keeps the single-precision T that every percentage was based on.
  res.total = T;
  res.ok = true;
  res.boxesChanged = true;
  res.enableGraph = true;
  return res;
}

}  // namespace sieve
