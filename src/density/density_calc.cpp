#include "density/density_calc.h"

#include <QStringList>
#include <array>

#include "common/numbers.h"
#include "common/catalogue.h"
#include "common/records.h"
#include "density/density_grids.h"
#include "platform/grid/gridmodel.h"

namespace density {
namespace {

void Clear(GridModel& g, int firstRow, int lastRow, int c) {
  for (int r = firstRow; r <= lastRow; ++r) g.setText(r, c, QString());
}

// A running sum held in single precision: the double sum is rounded to a
// float at each step.
void AddSingle(float& sum, double v) { sum = static_cast<float>(static_cast<double>(sum) + v); }

// The signed text of a single-precision number: one blank in the place of
// the sign when it is 0 or more, no trailing zeros (" 95.5").
QString SignedTextSingle(float v) {
  const QString digits = num::StrSingle(v);
  return v < 0 ? digits : QStringLiteral(" ") + digits;
}

QString ColumnName(GridId id, int c) {
  const bool calibration = id == GridId::Wsand || id == GridId::Dsand;
  return (calibration ? QStringLiteral("determination %1") : QStringLiteral("test hole %1")).arg(c);
}

// The first typed reading that is too large for a double, as a message
// naming it; nothing when every reading can be used.
std::optional<Message> UnusableReading(const Grids& g) {
  const std::array<std::pair<GridId, const GridModel*>, 6> grids = {{
      {GridId::Wsand, &g.MSHWsand},
      {GridId::Dsand, &g.MSHDsand},
      {GridId::Wsoil, &g.MSHWsoil},
      {GridId::Volume, &g.MSHVolume},
      {GridId::Water, &g.MSHWater},
      {GridId::Summary, &g.MSHSummary},
  }};
  for (const auto& [id, model] : grids)
    for (int c = 1; c <= kDataCols; ++c)
      for (int r = 1; r <= Spec(id).lastInputRow; ++r)
        if (num::OutOfRange(model->text(r, c)))
          return Message{kTitleError, QStringLiteral("%1 of %2 is not a number the program can use.")
                                          .arg(RowCaption(id, r), ColumnName(id, c))};
  return std::nullopt;
}

// One run of Calculate: the grids, and the explanations of the results left
// blank.
class CalcRun {
 public:
  explicit CalcRun(const Grids& g) : g_(g) {}

  void ConeCalibration();
  void SandCalibration();
  void WetSoil();
  void HoleVolumes();
  void Densities();
  // Percent compaction of each hole; returns their single-precision total
  // and count.
  std::pair<float, int> PercentCompaction();

  QStringList problems;

 private:
  // Writes a value as plain number text, or through a mask. A value too
  // large for a double leaves the cell blank, with a line saying so; the
  // return tells whether the cell holds the value.
  bool PutPlain(GridModel& m, GridId id, int r, int c, double v);
  bool PutMasked(GridModel& m, GridId id, int r, int c, double v, const QString& mask);
  bool Put(GridModel& m, GridId id, int r, int c, const QString& text);

  const Grids& g_;
  // Holes whose missing volume of hole has been explained already.
  std::array<bool, kDataCols + 1> volumeExplained_{};
};

bool CalcRun::PutPlain(GridModel& m, GridId id, int r, int c, double v) {
  return Put(m, id, r, c, num::Str(v));
}

bool CalcRun::PutMasked(GridModel& m, GridId id, int r, int c, double v, const QString& mask) {
  return Put(m, id, r, c, num::FormatMask(v, mask));
}

bool CalcRun::Put(GridModel& m, GridId id, int r, int c, const QString& text) {
  m.setText(r, c, text);
  if (!text.isEmpty()) return true;
  problems << QStringLiteral("%1 of %2 is too large to compute; it is left blank.")
                  .arg(RowCaption(id, r), ColumnName(id, c));
  return false;
}

// Mass of sand in cone for each determination with an initial mass, and
// their average in every column (blank when there is none).
void CalcRun::ConeCalibration() {
  using namespace wsand;
  GridModel& w = g_.MSHWsand;
  float sum = 0;
  int n = 0;
  for (int c = 1; c <= kDataCols; ++c) {
    if (w.value(kInitial, c) == 0) {
      Clear(w, kCone, kCone, c);
      continue;
    }
    // sand in cone = initial mass - final mass
    if (!PutPlain(w, GridId::Wsand, kCone, c, w.value(kInitial, c) - w.value(kFinal, c))) continue;
    AddSingle(sum, w.value(kCone, c));
    ++n;
  }
  const QString average =
      n > 0 ? num::FormatMaskSingle(sum / static_cast<float>(n), kMaskWide) : QString();
  for (int c = 1; c <= kDataCols; ++c) w.setText(kAverage, c, average);
}

// Mass of sand and mould volume for each determination with a diameter; the
// average sand density over those with a volume, in every column.
void CalcRun::SandCalibration() {
  using namespace dsand;
  GridModel& d = g_.MSHDsand;
  float sum = 0;
  int n = 0;
  for (int c = 1; c <= kDataCols; ++c) {
    if (d.value(kDiameter, c) == 0) {
      Clear(d, kSandMass, kVolume, c);
      continue;
    }
    // mass of sand = (mould + sand + baseplate) - (mould + baseplate)
    const bool mass =
        PutPlain(d, GridId::Dsand, kSandMass, c, d.value(kMouldSand, c) - d.value(kEmptyMould, c));
    // mould volume = D^2 x pi / 4 x H, D and H in cm
    const double dia = d.value(kDiameter, c);
    if (!PutMasked(d, GridId::Dsand, kVolume, c, dia * dia * kPi / 4 * d.value(kHeight, c),
                   kMaskWide) ||
        !mass)
      continue;
    if (d.value(kVolume, c) == 0) {
      d.setText(kVolume, c, QString());
      problems << QStringLiteral(
                      "Determination %1: the volume of the mold is 0 (enter its diameter and "
                      "height), so its density of sand is left out.")
                      .arg(c);
      continue;
    }
    // density of sand = mass of sand / mould volume, from the written texts
    AddSingle(sum, d.value(kSandMass, c) / d.value(kVolume, c));
    ++n;
  }
  const QString average =
      n > 0 ? num::FormatMaskSingle(sum / static_cast<float>(n), kMaskWide) : QString();
  for (int c = 1; c <= kDataCols; ++c) d.setText(kDensity, c, average);
}

void CalcRun::WetSoil() {
  using namespace wsoil;
  GridModel& s = g_.MSHWsoil;
  for (int c = 1; c <= kDataCols; ++c) {
    if (s.value(kWetSoilPan, c) == 0) {
      Clear(s, kWetSoil, kWetSoil, c);
      continue;
    }
    // wet soil = (wet soil + pan) - pan
    PutPlain(s, GridId::Wsoil, kWetSoil, c, s.value(kWetSoilPan, c) - s.value(kPan, c));
  }
}

// The volume of each hole with an initial mass of sand, from the two
// calibration averages of column 1.
void CalcRun::HoleVolumes() {
  using namespace volume;
  GridModel& v = g_.MSHVolume;
  const QString cone = g_.MSHWsand.text(wsand::kAverage, 1);
  const QString sandDensity = g_.MSHDsand.text(dsand::kDensity, 1);
  for (int c = 1; c <= kDataCols; ++c) {
    if (v.value(kInitial, c) == 0) {
      Clear(v, kCone, kHoleVolume, c);
      continue;
    }
    v.setText(kCone, c, cone);
    v.setText(kSandDensity, c, sandDensity);
    if (v.value(kCone, c) == 0) {
      // Without the cone's sand the hole would be credited with it.
      Clear(v, kSandInHole, kSandInHole, c);
      Clear(v, kHoleVolume, kHoleVolume, c);
      problems << QStringLiteral(
                      "Test hole %1: no mass of sand in cone (enter the sand cone calibration), "
                      "so its volume of hole is left blank.")
                      .arg(c);
      volumeExplained_[c] = true;
      continue;
    }
    // sand in hole = initial mass - final mass - sand in cone
    if (!PutPlain(v, GridId::Volume, kSandInHole, c,
                  v.value(kInitial, c) - v.value(kFinal, c) - v.value(kCone, c))) {
      Clear(v, kHoleVolume, kHoleVolume, c);
      volumeExplained_[c] = true;
      continue;
    }
    if (v.value(kSandDensity, c) == 0) {
      Clear(v, kHoleVolume, kHoleVolume, c);
      problems << QStringLiteral(
                      "Test hole %1: no density of sand (enter the density of sand calibration), "
                      "so its volume of hole is left blank.")
                      .arg(c);
      volumeExplained_[c] = true;
      continue;
    }
    // hole volume = sand in hole / sand density
    if (!PutMasked(v, GridId::Volume, kHoleVolume, c,
                   v.value(kSandInHole, c) / v.value(kSandDensity, c), kMaskWide))
      volumeExplained_[c] = true;
  }
}

// Water content, wet and dry density of each hole with a wet soil + can
// reading.
void CalcRun::Densities() {
  GridModel& w = g_.MSHWater;
  GridModel& s = g_.MSHSummary;
  for (int c = 1; c <= kDataCols; ++c) {
    Clear(w, water::kWater, water::kWaterContent, c);
    Clear(s, summary::kWetDensity, summary::kDryDensity, c);
    if (w.value(water::kWetSoilCan, c) == 0) continue;

    // water = (wet soil + can) - (dry soil + can)
    PutMasked(w, GridId::Water, water::kWater, c,
              w.value(water::kWetSoilCan, c) - w.value(water::kDrySoilCan, c), kMaskDensity);
    // dry soil = (dry soil + can) - can
    const bool drySoil = PutPlain(w, GridId::Water, water::kDrySoil, c,
                                  w.value(water::kDrySoilCan, c) - w.value(water::kCan, c));
    if (drySoil && w.value(water::kDrySoil, c) == 0) {
      problems << QStringLiteral(
                      "Test hole %1: the mass of dry soil is 0, so its water content is left "
                      "blank.")
                      .arg(c);
    } else if (drySoil && !w.text(water::kWater, c).isEmpty()) {
      // w = water / dry soil x 100
      PutMasked(w, GridId::Water, water::kWaterContent, c,
                w.value(water::kWater, c) / w.value(water::kDrySoil, c) * 100, kMaskWide);
    }

    // wet density = wet soil / hole volume
    const double wetSoil = g_.MSHWsoil.value(wsoil::kWetSoil, c);
    const double holeVolume = g_.MSHVolume.value(volume::kHoleVolume, c);
    if (wetSoil == 0) {
      problems << QStringLiteral(
                      "Test hole %1: no mass of wet soil, so its wet density is left blank.")
                      .arg(c);
    } else if (holeVolume == 0) {
      if (!volumeExplained_[c])
        problems << QStringLiteral(
                        "Test hole %1: no volume of hole, so its wet density is left blank.")
                        .arg(c);
    } else {
      PutMasked(s, GridId::Summary, summary::kWetDensity, c, wetSoil / holeVolume, kMaskDensity);
    }

    // dry density = wet density / (w / 100 + 1), from the two written texts
    if (s.text(summary::kWetDensity, c).isEmpty() || w.text(water::kWaterContent, c).isEmpty())
      continue;
    const double factor = w.value(water::kWaterContent, c) / 100 + 1;
    if (factor == 0) {
      problems << QStringLiteral(
                      "Test hole %1: the water content is -100 %, so its dry density is left "
                      "blank.")
                      .arg(c);
      continue;
    }
    PutMasked(s, GridId::Summary, summary::kDryDensity, c,
              s.value(summary::kWetDensity, c) / factor, kMaskDensity);
  }
}

std::pair<float, int> CalcRun::PercentCompaction() {
  GridModel& s = g_.MSHSummary;
  bool anyMdd = false, anyDry = false;
  for (int c = 1; c <= kDataCols; ++c) {
    anyMdd = anyMdd || s.value(summary::kMaxDryDensity, c) != 0;
    anyDry = anyDry || !s.text(summary::kDryDensity, c).isEmpty();
  }
  float total = 0;
  int n = 0;
  for (int c = 1; c <= kDataCols; ++c) {
    s.setText(summary::kCompaction, c, QString());
    if (s.text(summary::kDryDensity, c).isEmpty()) continue;
    const double mdd = s.value(summary::kMaxDryDensity, c);
    if (mdd == 0) {
      if (anyMdd)
        problems << QStringLiteral(
                        "Test hole %1: no maximum dry density, so its percent compaction is left "
                        "blank and not averaged.")
                        .arg(c);
      continue;
    }
    // percent compaction = dry density / maximum dry density x 100
    if (!PutMasked(s, GridId::Summary, summary::kCompaction, c,
                   s.value(summary::kDryDensity, c) / mdd * 100, kMaskWide))
      continue;
    AddSingle(total, s.value(summary::kCompaction, c));
    ++n;
  }
  if (n > 0) return {total, n};
  if (!anyDry)
    problems << QStringLiteral(
        "No test hole has a dry density in field, so no percent compaction was computed.");
  else if (!anyMdd)
    problems << QStringLiteral(
        "No maximum dry density: choose \"Standard Proctor\" or \"Modified Proctor\" once the "
        "compaction test is saved, or type it in the Summary, then Calculate again. No percent "
        "compaction was computed.");
  else
    problems << QStringLiteral(
        "No test hole has both a maximum dry density and a dry density in field, so no "
        "percent compaction was computed.");
  return {0, 0};
}

}  // namespace

std::optional<SummaryEntry> SummaryTargetFor(const QString& material) {
  const int record = catalogue::SummaryRecord(material);
  if (record == 0) return std::nullopt;
  SummaryEntry e;
  e.recordText = RecordText(record);
  return e;
}

CalcResult Calculate(const Grids& g, const QString& material) {
  CalcResult res;
  if (auto bad = UnusableReading(g)) {
    res.message = bad;
    return res;
  }

  CalcRun run(g);
  run.ConeCalibration();
  run.SandCalibration();
  run.WetSoil();
  run.HoleVolumes();
  run.Densities();
  const auto [total, n] = run.PercentCompaction();
  if (n > 0) {
    // The average, through its mask and read back as a single-precision number.
    res.averageText = num::FormatMaskSingle(total / static_cast<float>(n), kMaskAverage);
    if (res.averageText.isEmpty()) {
      run.problems << QStringLiteral("The average percent compaction is too large to compute.");
    } else {
      res.holes = n;
      res.summary = SummaryTargetFor(material);
      if (res.summary)
        res.summary->value = SignedTextSingle(static_cast<float>(num::Val(res.averageText)));
    }
  }
  if (!run.problems.isEmpty()) res.message = Message{kTitleIncomplete, run.problems.join(u'\n')};
  res.ok = true;
  return res;
}

QString CompactionTypeText(CompactionType type) {
  switch (type) {
    case CompactionType::Standard: return QStringLiteral("Std");
    case CompactionType::Modified: return QStringLiteral("Mod");
    case CompactionType::None: break;
  }
  return QString();
}

CompactionType CompactionTypeFromText(const QString& text) {
  const QString t = text.trimmed();
  if (t == QLatin1String("Std")) return CompactionType::Standard;
  if (t == QLatin1String("Mod")) return CompactionType::Modified;
  return CompactionType::None;
}

QString SummaryCaption(CompactionType type) {
  switch (type) {
    case CompactionType::Standard:
      return QStringLiteral("Summary (Percent Compaction for Standard Compaction)");
    case CompactionType::Modified:
      return QStringLiteral("Summary (Percent Compaction for Modified Compaction)");
    case CompactionType::None: break;
  }
  return QStringLiteral("Summary");
}

std::optional<MaxDryDensitySource> MaxDryDensitySourceFor(CompactionType type,
                                                          const QString& material) {
  QString suffix;
  if (material == QLatin1String("Soil")) suffix = QStringLiteral("SOIL");
  else if (material == QLatin1String("Crush")) suffix = QStringLiteral("CRUSH");
  else return std::nullopt;
  switch (type) {
    case CompactionType::Standard:
      return MaxDryDensitySource{QStringLiteral("STD") + suffix, QStringLiteral("std_mdd")};
    case CompactionType::Modified:
      return MaxDryDensitySource{QStringLiteral("MOD") + suffix, QStringLiteral("mod_mdd")};
    case CompactionType::None: break;
  }
  return std::nullopt;
}

int FillMaxDryDensity(const GridModel& MSHWater, GridModel& MSHSummary, const QString& mddText) {
  int written = 0;
  for (int c = 1; c <= kDataCols; ++c) {
    if (MSHWater.value(water::kWetSoilCan, c) == 0) continue;
    MSHSummary.setText(summary::kMaxDryDensity, c, mddText);
    ++written;
  }
  return written;
}

}  // namespace density
