/*
 * Works out the water contents and the wet and dry densities of the compaction samples from two
 * grids, then gathers the curve points. Calculate checks every read cell and the mould size before
 * it writes anything. It fills MSHWt's derived rows before MSHDensity's, because the density grid
 * copies the water content the first pass wrote. Results are written through kMaskTwo, so later
 * steps read back masked text. CountSamples and GatherPoints copy the leading run of samples that
 * have a mould mass into MSHData, and ReadPoints turns those rows into curve points.
 */
#include "compaction/compaction_calc.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace compaction {
namespace {

// MSHWt rows.
constexpr int kWetRow = 2, kDryRow = 3, kCanRow = 4, kWaterRow = 5, kDrySoilRow = 6, kWcRow = 7;
// MSHDensity rows.
constexpr int kMouldSoilRow = 1, kMouldRow = 2, kDenWcRow = 3, kWetSoilRow = 4, kWetDenRow = 5,
              kDryDenRow = 6;

// The grid keeps the masked text, not the full double, so later reads of this cell see the masked
// value.
void put(GridModel& g, int r, int c, double v) { g.setText(r, c, num::FormatMask(v, kMaskTwo)); }

// Sample columns start at 1; the last one is kSamples or the grid's last column, whichever is
// smaller.
int lastSampleCol(const GridModel& g) { return std::min(kSamples, g.cols() - 1); }

// The typed cells Calculate reads, with the captions of their rows.
struct ReadCell {
  bool density;  // in MSHDensity, else in MSHWt
  int row;
  const char* caption;
};
// The order here decides which cell of a sample is named first: the can masses come before the
// mould masses.
constexpr ReadCell kReadCells[] = {
    {false, kWetRow, "Mass of Can + Wet Soil, (g)"},
    {false, kDryRow, "Mass of Can + Dry Soil, (g)"},
    {false, kCanRow, "Mass of Can, (g)"},
    {true, kMouldSoilRow, "Mass of Wet Soil + Mold, (g)"},
    {true, kMouldRow, "Mass of Mold, (g)"},
};

Message notUsable(const QString& field) {
  return Message{kTitleWarning,
                 QStringLiteral("%1 is not a number the program can use.").arg(field)};
}

// A typed number too large for a double would be read as 0: the first such
// cell, sample by sample, stops the calculation.
std::optional<Message> outOfRangeCell(const GridModel& MSHWt, const GridModel& MSHDensity) {
  // Columns are the outer loop, so all of sample 1's cells are checked before sample 2's. Cells
  // outside the grid are skipped.
  for (int c = 1; c <= kSamples; ++c)
    for (const ReadCell& cell : kReadCells) {
      const GridModel& g = cell.density ? MSHDensity : MSHWt;
      if (c >= g.cols() || cell.row >= g.rows() || !num::OutOfRange(g.text(cell.row, c))) continue;
      return notUsable(QStringLiteral("%1 of sample %2").arg(QLatin1String(cell.caption)).arg(c));
    }
  return std::nullopt;
}

// A nonzero mould mass in any sample column means densities will be computed, and only then is the
// mould size required.
bool needsVolume(const GridModel& MSHDensity) {
  for (int c = 1; c <= lastSampleCol(MSHDensity); ++c)
    if (MSHDensity.value(kMouldRow, c) != 0) return true;
  return false;
}

}  // namespace

double MouldVolume(double diameter, double height) {
  // The cylinder volume is pi·d²·h/4, with pi written as 4·atan(1). A diameter of 10 and a height
  // of 12 give about 942.48.
  return diameter * diameter * (height * 4 * std::atan(1.0)) / 4;
}

CalcResult Calculate(GridModel& MSHWt, GridModel& MSHDensity, const QString& diaText,
                     const QString& heightText) {
  CalcResult res;
  res.error = outOfRangeCell(MSHWt, MSHDensity);
  if (res.error) return res;
  const bool withDensity = needsVolume(MSHDensity);
  if (withDensity) {
    if (num::OutOfRange(diaText)) res.error = notUsable(QStringLiteral("Dia. of Mold (cm)"));
    else if (num::OutOfRange(heightText)) res.error = notUsable(QStringLiteral("Ht. of Mold (cm)"));
    if (res.error) return res;
  }
  const double dia = num::Val(diaText);
  const double height = num::Val(heightText);
  // Val reads a blank or non-numeric text as 0, so a missing diameter or height stops the
  // calculation here.
  if (withDensity && (!(dia > 0) || !(height > 0))) {
    res.error = Message{kTitleIncomplete,
                        QStringLiteral("Please enter the diameter and the height of the mold "
                                       "(\"Dia. of Mold (cm)\" and \"Ht. of Mold (cm)\"), "
                                       "both greater than 0, before Calculate.")};
    return res;
  }
  const double volume = withDensity ? MouldVolume(dia, height) : 0;
  // Positive inputs can still overflow: a diameter of 1e200 squares to infinity.
  if (withDensity && !(std::isfinite(volume) && volume > 0)) {
    res.error = Message{kTitleWarning, QStringLiteral("The mold volume cannot be formed from "
                                                      "the diameter and the height given.")};
    return res;
  }

  // Water content determination.
  const int wtLast = lastSampleCol(MSHWt);
  // Derived rows are cleared to blanks first, so a sample whose inputs are now zero shows no old
  // result.
  for (int c = 1; c <= wtLast; ++c)
    for (int r = kWaterRow; r <= kWcRow; ++r) MSHWt.setText(r, c, kFiveBlanks);
  for (int c = 1; c <= wtLast; ++c) {
    // Each step reads back the masked text of the step before it. For example, wet 150, dry 130
    // and can 30 give water 20, dry soil 100 and a water content of 20. A sample with 0 dry soil
    // gets no water content.
    if (MSHWt.value(kWetRow, c) != 0)
      put(MSHWt, kWaterRow, c, MSHWt.value(kWetRow, c) - MSHWt.value(kDryRow, c));
    if (MSHWt.value(kDryRow, c) != 0)
      put(MSHWt, kDrySoilRow, c, MSHWt.value(kDryRow, c) - MSHWt.value(kCanRow, c));
    const double drySoil = MSHWt.value(kDrySoilRow, c);
    if (drySoil != 0) put(MSHWt, kWcRow, c, MSHWt.value(kWaterRow, c) / drySoil * 100);
  }

  // Dry density determination.
  const int denLast = lastSampleCol(MSHDensity);
  for (int c = 1; c <= denLast; ++c)
    for (int r = kDenWcRow; r <= kDryDenRow; ++r) MSHDensity.setText(r, c, kFiveBlanks);
  for (int c = 1; c <= denLast; ++c) {
    // Samples with no mould mass are skipped, and their density cells stay blank.
    if (MSHDensity.value(kMouldRow, c) == 0) continue;
    // The column number pairs the two grids, so each sample takes the water content from the same
    // column of MSHWt.
    put(MSHDensity, kDenWcRow, c, MSHWt.value(kWcRow, c));
    put(MSHDensity, kWetSoilRow, c,
        MSHDensity.value(kMouldSoilRow, c) - MSHDensity.value(kMouldRow, c));
    put(MSHDensity, kWetDenRow, c, MSHDensity.value(kWetSoilRow, c) / volume);
    // A water content of -100 % (only from contradictory masses) has no dry
    // density: the cell keeps its blanks.
    const double factor = MSHDensity.value(kDenWcRow, c) / 100 + 1;
    // A wet density of 2.00 and a water content of 20 give a factor of 1.2 and a dry density of
    // 2.00 / 1.2, about 1.67.
    if (factor != 0) put(MSHDensity, kDryDenRow, c, MSHDensity.value(kWetDenRow, c) / factor);
  }
  res.ok = true;
  res.volume = volume;
  return res;
}

CurvePoint CurvePoint::FromTexts(const QString& w, const QString& d) {
  return CurvePoint{w, d, num::Val(w), num::Val(d)};
}

int CountSamples(const GridModel& MSHDensity) {
  int n = 0;
  for (int c = 1; c <= lastSampleCol(MSHDensity); ++c) {
    // Counting stops at the first sample without a mould mass, so a gap ends the run even if later
    // samples hold data.
    if (MSHDensity.value(kMouldRow, c) == 0) break;
    ++n;
  }
  return n;
}

int GatherPoints(const GridModel& MSHDensity, GridModel& MSHData, int dataGridHeight) {
  const int n = CountSamples(MSHDensity);
  // Row 0 is left as the header, with one data row for each counted sample.
  MSHData.setRows(n + 1);
  for (int k = 1; k <= n; ++k) {
    if (dataGridHeight > 0)
      MSHData.setRowHeight(k, int(num::CIntRound(double(dataGridHeight - 700) / n)));
    MSHData.setText(k, 0, MSHDensity.text(kDenWcRow, k));
    MSHData.setText(k, 1, MSHDensity.text(kDryDenRow, k));
  }
  return n;
}

std::vector<CurvePoint> ReadPoints(const GridModel& MSHData) {
  std::vector<CurvePoint> pts;
  // Row 0 is skipped. Each point keeps its texts along with the values Val reads from them.
  for (int r = 1; r < MSHData.rows(); ++r)
    pts.push_back(CurvePoint::FromTexts(MSHData.text(r, 0), MSHData.text(r, 1)));
  return pts;
}

}  // namespace compaction
