#include "cbr/cbr_calc.h"

#include <QDate>
#include <cmath>

#include "common/dates.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace cbr {
namespace {

// Ends the run with its "Error Warning".
struct Stop {
  QString text;
};

const char* const kWaterNames[] = {"", "Can No.", "Mass of Can + Wet Soil, (g)",
                                   "Mass of Can + Dry Soil, (g)", "Mass of Can, (g)",
                                   "Moisture Content, (%)"};
const char* const kCompactionNames[] = {"", "", "Number of Blows per Layer/Layers",
                                        "Diameter of Sample, (cm)", "Height of Sample, (cm)",
                                        "Mass of Mold + Compacted Soil, (g)", "Mass of Mold, (g)",
                                        "Wet Density, (g/cm^3)", "Dry Density, (g/cm^3)"};

QString WaterCell(int r, int c) {
  return QStringLiteral("%1 of column %2").arg(QString::fromLatin1(kWaterNames[r])).arg(c);
}
QString CompactionCell(int r, int c) {
  return QStringLiteral("%1 of column %2").arg(QString::fromLatin1(kCompactionNames[r])).arg(c);
}
// Swell rows 3..7 are readings 1..5.
QString SwellCell(int r, int c) {
  const int reading = r - SwellGrid::kInitial + 1;
  if (c == SwellGrid::kDate) return QStringLiteral("The date of swell reading %1").arg(reading);
  if (c == SwellGrid::kTime) return QStringLiteral("The time of swell reading %1").arg(reading);
  return QStringLiteral("The swell dial reading (mm) of mould %1 in swell reading %2")
      .arg((c - 1) / 2)
      .arg(reading);
}
QString PenetrationCell(int r, int c) {
  return QStringLiteral("The dial reading (Div) of mould %1 in penetration row %2")
      .arg((c + 2) / 3)
      .arg(r + 1);
}

// The leading number of a cell; a number too large for a double stops the run.
double Read(const GridModel& g, int r, int c, const QString& name) {
  const QString t = g.text(r, c);
  if (num::OutOfRange(t)) throw Stop{QStringLiteral("%1 is not a number the program can use.").arg(name)};
  return num::Val(t);
}

// Writes a result through its mask; a result too large for a double stops the run.
void Put(GridModel& g, int r, int c, double v, const QString& mask, const QString& what) {
  if (!std::isfinite(v)) throw Stop{QStringLiteral("Overflow: %1 is too large to compute.").arg(what)};
  g.setText(r, c, num::FormatMask(v, mask));
}

double Divide(double num, double den, const QString& why) {
  if (den == 0) throw Stop{QStringLiteral("Division by zero: %1.").arg(why)};
  return num / den;
}

// Water contents of the columns first..first+2; a pass stops at the first
// blank can number. Marks the columns computed in this run.
void WaterContents(GridModel& w, int first, bool computed[7]) {
  bool stopped = false;
  for (int c = first; c < first + 3; ++c) {
    computed[c] = false;
    stopped = stopped || IsBlank(w.text(WaterGrid::kCanNo, c));
    if (stopped || IsBlank(w.text(WaterGrid::kCanWet, c)) || IsBlank(w.text(WaterGrid::kCanDry, c)) ||
        IsBlank(w.text(WaterGrid::kCan, c))) {
      w.setText(WaterGrid::kWaterContent, c, QString());
      continue;
    }
    const double m2 = Read(w, WaterGrid::kCanWet, c, WaterCell(WaterGrid::kCanWet, c));
    const double m3 = Read(w, WaterGrid::kCanDry, c, WaterCell(WaterGrid::kCanDry, c));
    const double m4 = Read(w, WaterGrid::kCan, c, WaterCell(WaterGrid::kCan, c));
    // water content w = (M2 - M3) / (M3 - M4) x 100
    const double wc = Divide(m2 - m3, m3 - m4,
                             QStringLiteral("the mass of can + dry soil equals the mass of can "
                                            "in column %1").arg(c)) * 100;
    Put(w, WaterGrid::kWaterContent, c, wc, kMaskTwo, WaterCell(WaterGrid::kWaterContent, c));
    computed[c] = true;
  }
}

// Wet and dry densities of the columns first..first+2; a pass stops at the
// first blank number of blows. The dry density is formed from the rounded
// wet density and the water content of the same column, only when that water
// content was computed in this run. Marks the columns computed.
void Densities(GridModel& d, const GridModel& w, int first, const bool waterComputed[7],
               bool computed[7]) {
  bool stopped = false;
  for (int c = first; c < first + 3; ++c) {
    computed[c] = false;
    stopped = stopped || IsBlank(d.text(CompactionGrid::kBlows, c));
    if (stopped) {
      d.setText(CompactionGrid::kWetDensity, c, QString());
      d.setText(CompactionGrid::kDryDensity, c, QString());
      continue;
    }
    computed[c] = true;
    bool blank = false;
    for (int r = CompactionGrid::kDiameter; r <= CompactionGrid::kMould; ++r)
      blank = blank || IsBlank(d.text(r, c));
    if (blank) {
      d.setText(CompactionGrid::kWetDensity, c, QString());
      d.setText(CompactionGrid::kDryDensity, c, QString());
      continue;
    }
    const double D = Read(d, CompactionGrid::kDiameter, c, CompactionCell(CompactionGrid::kDiameter, c));
    const double H = Read(d, CompactionGrid::kHeight, c, CompactionCell(CompactionGrid::kHeight, c));
    // mould volume V = pi x D x D / 4 x H, left to right
    const double volume = (4 * std::atan(1.0)) * D * D / 4 * H;
    const double mass = Read(d, CompactionGrid::kMouldSoil, c, CompactionCell(CompactionGrid::kMouldSoil, c)) -
                        Read(d, CompactionGrid::kMould, c, CompactionCell(CompactionGrid::kMould, c));
    // wet density = (mould + soil - mould) / V
    const double wet = Divide(mass, volume,
                              QStringLiteral("the diameter or the height of the sample in "
                                             "column %1 is 0").arg(c));
    Put(d, CompactionGrid::kWetDensity, c, wet, kMaskTwo, CompactionCell(CompactionGrid::kWetDensity, c));
    if (!waterComputed[c]) {
      d.setText(CompactionGrid::kDryDensity, c, QString());
      continue;
    }
    // dry density = wet density / (1 + w / 100), both as shown
    const double shownWet = num::Val(d.text(CompactionGrid::kWetDensity, c));
    const double shownW = num::Val(w.text(WaterGrid::kWaterContent, c));
    const double dry = Divide(shownWet, 1 + shownW / 100,
                              QStringLiteral("the water content of column %1 is -100 %").arg(c));
    Put(d, CompactionGrid::kDryDensity, c, dry, kMaskTwo, CompactionCell(CompactionGrid::kDryDensity, c));
  }
}

void ClearSwellRow(GridModel& s, int r) {
  s.setText(r, SwellGrid::kElapsed, QString());
  for (int m = 1; m <= kMoulds; ++m) s.setText(r, SwellGrid::SwellCol(m), QString());
}

QDate ReadDate(const GridModel& s, int r) {
  const QDate d = dates::FromStored(s.text(r, SwellGrid::kDate));
  if (!d.isValid())
    throw Stop{QStringLiteral("%1 is not a date (dd/mm/yyyy).").arg(SwellCell(r, SwellGrid::kDate))};
  return d;
}

// Elapsed hours and swell of the readings that follow the initial one, up to
// the first reading without a date.
void Swell(GridModel& s, const GridModel& d) {
  int last = SwellGrid::kInitial;
  while (last < SwellGrid::kLast && !IsBlank(s.text(last + 1, SwellGrid::kDate))) ++last;
  for (int r = last + 1; r <= SwellGrid::kLast; ++r) ClearSwellRow(s, r);
  if (last == SwellGrid::kInitial) {
    ClearSwellRow(s, SwellGrid::kInitial);
    return;
  }
  const int r0 = SwellGrid::kInitial;
  for (int r = r0 + 1; r <= last; ++r) {
    // elapsed hours = 24 x days between the dates + whole hours of the time difference
    const QDate d0 = ReadDate(s, r0);
    const QDate dr = ReadDate(s, r);
    const double t0 = Read(s, r0, SwellGrid::kTime, SwellCell(r0, SwellGrid::kTime));
    const double tr = Read(s, r, SwellGrid::kTime, SwellCell(r, SwellGrid::kTime));
    const double elapsed = double(d0.daysTo(dr)) * 24 + std::floor(tr - t0);
    if (!std::isfinite(elapsed))
      throw Stop{QStringLiteral("Overflow: the elapsed time of swell reading %1 is too large to "
                                "compute.").arg(r - r0 + 1)};
    s.setText(r, SwellGrid::kElapsed, num::Str(elapsed));
    for (int m = 1; m <= kMoulds; ++m) {
      const int dial = SwellGrid::DialCol(m), swell = SwellGrid::SwellCol(m);
      const QString heightText = d.text(CompactionGrid::kHeight, m);
      const double height =
          IsBlank(heightText) ? 0 : Read(d, CompactionGrid::kHeight, m, CompactionCell(CompactionGrid::kHeight, m));
      if (height == 0 || IsBlank(s.text(r0, dial))) {
        // No swell without the sample's height or the initial reading.
        for (int k = r0; k <= SwellGrid::kLast; ++k) s.setText(k, swell, QString());
        continue;
      }
      if (IsBlank(s.text(r, dial))) {
        s.setText(r, swell, QString());
      } else {
        // swell % = (dial - initial dial) mm / height cm x 10
        const double rise = Read(s, r, dial, SwellCell(r, dial)) - Read(s, r0, dial, SwellCell(r0, dial));
        Put(s, r, swell, rise / height * kSwellFactor, kMaskTwo,
            QStringLiteral("the swell of mould %1 in swell reading %2").arg(m).arg(r - r0 + 1));
      }
      s.setText(r0, swell, QStringLiteral("0.00"));
    }
    s.setText(r0, SwellGrid::kElapsed, QStringLiteral("0"));
  }
}

// Loads and stresses of every penetration row, mould by mould; a blank dial
// reading clears that mould's load and stress in the row.
void LoadsAndStresses(GridModel& p, double k) {
  const int rows = p.rows();
  for (int r = 0; r < rows; ++r) {
    for (int m = 1; m <= kMoulds; ++m) {
      const int dial = PenetrationGrid::DialCol(m);
      const int load = PenetrationGrid::LoadCol(m), stress = PenetrationGrid::StressCol(m);
      if (IsBlank(p.text(r, dial))) {
        p.setText(r, load, QString());
        p.setText(r, stress, QString());
        continue;
      }
      // load = K x dial reading; stress = load as shown / 3 in^2
      Put(p, r, load, k * Read(p, r, dial, PenetrationCell(r, dial)), kMaskOne,
          QStringLiteral("the load of mould %1 in penetration row %2").arg(m).arg(r + 1));
      Put(p, r, stress, num::Val(p.text(r, load)) / kPistonAreaSqIn, kMaskTwo,
          QStringLiteral("the stress of mould %1 in penetration row %2").arg(m).arg(r + 1));
    }
  }
}

}  // namespace

CalcResult Calculate(const CalcGrids& g, const QString& txtKText, Soaking soaking) {
  CalcResult res;
  if (IsBlank(txtKText)) {
    res.error = CalcMessage{kTitleWarning, kNoKConstant};
    return res;
  }
  try {
    bool waterComputed[7] = {}, densityComputed[7] = {};
    WaterContents(g.MSHWater, 1, waterComputed);
    WaterContents(g.MSHWater, 4, waterComputed);
    const int dryRow = CompactionGrid::kDryDensity, lpcRow = ResultsGrid::kDryDensity;
    Densities(g.MSHCompaction, g.MSHWater, 1, waterComputed, densityComputed);
    for (int c = 1; c <= 3; ++c)
      g.mshLPC.setText(lpcRow, c, densityComputed[c] ? g.MSHCompaction.text(dryRow, c) : QString());
    Densities(g.MSHCompaction, g.MSHWater, 4, waterComputed, densityComputed);
    for (int c = 4; c <= 6; ++c)
      if (densityComputed[c]) g.mshLPC.setText(lpcRow, c - 3, g.MSHCompaction.text(dryRow, c));
    if (soaking == Soaking::Both) {
      // The unsoaked and the soaked specimen side by side.
      g.mshLPC.setText(lpcRow, 1, g.MSHCompaction.text(dryRow, 1));
      g.mshLPC.setText(lpcRow, 2, g.MSHCompaction.text(dryRow, 4));
    }
    if (soaking == Soaking::Soaked || soaking == Soaking::Both) Swell(g.MSHSwell, g.MSHCompaction);
    if (num::OutOfRange(txtKText)) throw Stop{QStringLiteral("K Constant is not a number the program can use.")};
    LoadsAndStresses(g.MSHPenetrate1, num::Val(txtKText));
  } catch (const Stop& stop) {
    res.error = CalcMessage{kTitleErrorWarning, stop.text};
    return res;
  }
  res.ok = true;
  return res;
}

void PenetrationIntervals(GridModel& p) {
  p.setRows(kIntervalRows);
  for (int r = 0; r < kIntervalRows; ++r) {
    p.setText(r, PenetrationGrid::kPenetration, num::FormatMask(r * kIntervalIn, kMaskPenetration));
    ShadePenetrationRow(p, r);
  }
  p.setCurrent(kIntervalRows - 1, PenetrationGrid::kPenetration);
}

}  // namespace cbr
