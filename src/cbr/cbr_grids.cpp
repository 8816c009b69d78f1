/*
 * Lays out the CBR window's grids as plain text models. Each Shape function sets the size,
 * alignment, column widths, captions and shading of computed cells, then places the current cell
 * on the first input. The heading grids copy mould numbers from MSHCompaction row 1, and
 * ShapePenetrationGrid copies its column widths from the penetration heading grid, so those grids
 * must be shaped first. The soaking functions convert between the stored code and the enum, and
 * they rewrite the condition captions. CompactionSourceFor maps a source and a material to the
 * table and column names to read.
 */
#include "cbr/cbr_grids.h"

#include <cmath>

#include "common/colors.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace cbr {
namespace {

// Row r of column 0 gets entry r, so the list must hold WaterGrid::kRows (6) captions in row
// order, as kCompactionCaptions must hold CompactionGrid::kRows (9).
const char* const kWaterCaptions[] = {"Condition",
                                      "Can No.",
                                      "Mass of Can + Wet Soil, (g)",
                                      "Mass of Can + Dry Soil, (g)",
                                      "Mass of Can, (g)",
                                      "Moisture Content, (%)"};

const char* const kCompactionCaptions[] = {"Condition",
                                           "Mold No.",
                                           "Number of Blows per Layer/Layers",
                                           "Diameter of Sample, (cm)",
                                           "Height of Sample, (cm)",
                                           "Mass of Mold + Compacted Soil, (g)",
                                           "Mass of Mold, (g)",
                                           "Wet Density, (g/cm^3)",
                                           "Dry Density, (g/cm^3)"};

// Widths computed from a grid's width are taken to the nearest twip, halves
// to the even neighbour.
int Twips(double tw) { return int(num::CIntRound(tw)); }

void Shape(GridModel& g, int rows, int cols, int fixedRows, int fixedCols) {
  g.setRows(rows);
  g.setCols(cols);
  g.setFixedRows(fixedRows);
  g.setFixedCols(fixedCols);
}

// Both ranges include their ends, and nothing is shaded when r0 > r1 or c0 > c1.
void Shade(GridModel& g, int r0, int r1, int c0, int c1) {
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) g.setBackColor(r, c, vb::kShaded);
}

// Each of the six specimen columns in row 0 carries its condition, so three neighbouring cells
// hold the same text.
void SetConditionCaptions(GridModel& g, const QString& first, const QString& second) {
  for (int c = 1; c <= 3; ++c) g.setText(0, c, first);
  for (int c = 4; c <= 6; ++c) g.setText(0, c, second);
}

// The six specimen columns of the water and density grids share one width.
void SpecimenColumns(GridModel& g, int width, int captionWidth) {
  g.setColWidth(0, captionWidth);
  // Each column gets a sixth of the space left after the captions. For the water grid, (9255 -
  // 2700) / 6 = 1092.5, which rounds to the even 1092.
  for (int c = 1; c <= kSpecimens; ++c) g.setColWidth(c, Twips((width - captionWidth) / 6.0));
}

// Mould m's number comes from its before-soaking column m and heads both its dial and swell
// columns. For mould 1 that is columns 3 and 4.
void MouldNumbersOverPairs(GridModel& head, const GridModel& MSHCompaction) {
  for (int m = 1; m <= kMoulds; ++m) {
    const QString number = MSHCompaction.text(CompactionGrid::kMouldNo, m);
    head.setText(0, SwellGrid::DialCol(m), number);
    head.setText(0, SwellGrid::SwellCol(m), number);
  }
}

}  // namespace

void ShapeWaterGrid(GridModel& g) {
  Shape(g, WaterGrid::kRows, WaterGrid::kCols, WaterGrid::kFixedRows, WaterGrid::kFixedCols);
  for (int c = 0; c < WaterGrid::kCols; ++c) g.setColAlignment(c, GridModel::AlignCenter);
  SpecimenColumns(g, WaterGrid::kWidthTw, WaterGrid::kCaptionWidthTw);
  for (int r = 0; r < WaterGrid::kRows; ++r) g.setText(r, 0, QString::fromLatin1(kWaterCaptions[r]));
  SetConditionCaptions(g, kBeforeSoaking, kAfterSoaking);
  // Moisture content is computed, so its row is shaded across all six specimens.
  Shade(g, WaterGrid::kWaterContent, WaterGrid::kWaterContent, 1, kSpecimens);
  g.setCurrent(WaterGrid::kCanNo, 1);
}

void ShapeCompactionGrid(GridModel& g) {
  Shape(g, CompactionGrid::kRows, CompactionGrid::kCols, CompactionGrid::kFixedRows,
        CompactionGrid::kFixedCols);
  // Values and the fixed rows centred; the row captions of column 0 to the left.
  g.setColAlignment(0, GridModel::AlignLeft);
  for (int c = 1; c < CompactionGrid::kCols; ++c) g.setColAlignment(c, GridModel::AlignCenter);
  SpecimenColumns(g, CompactionGrid::kWidthTw, CompactionGrid::kCaptionWidthTw);
  for (int r = 0; r < CompactionGrid::kRows; ++r)
    g.setText(r, 0, QString::fromLatin1(kCompactionCaptions[r]));
  SetConditionCaptions(g, kBeforeSoaking, kAfterSoaking);
  // Numbers the columns 1, 2, 3, 1, 2, 3. For c = 4, (4 - 1) % 3 + 1 = 1, so the after-soaking
  // columns repeat the moulds.
  for (int c = 1; c <= kSpecimens; ++c)
    g.setText(CompactionGrid::kMouldNo, c, QString::number((c - 1) % kMoulds + 1));
  // Rows 7 and 8 (wet and dry density) are computed and shaded.
  Shade(g, CompactionGrid::kWetDensity, CompactionGrid::kDryDensity, 1, kSpecimens);
  g.setCurrent(CompactionGrid::kBlows, 1);
}

void ShapeSwellHeadGrid(GridModel& g, const GridModel& MSHCompaction) {
  Shape(g, SwellHeadGrid::kRows, SwellHeadGrid::kCols, SwellHeadGrid::kFixedRows,
        SwellHeadGrid::kFixedCols);
  for (int c = 0; c < SwellHeadGrid::kCols; ++c) g.setColAlignment(c, GridModel::AlignCenter);
  g.setColWidth(0, SwellGrid::kDateWidthTw);
  // Eight equal columns follow the date column: (6975 - 1100) / 8 = 734.375, which rounds to 734.
  for (int c = 1; c < SwellHeadGrid::kCols; ++c)
    g.setColWidth(c, Twips((SwellHeadGrid::kWidthTw - SwellGrid::kDateWidthTw) / 8.0));
  // The three leading columns share the "Mold No." caption with the mould columns in row 0.
  for (int c = 0; c <= 2; ++c) g.setText(0, c, QStringLiteral("Mold No."));
  MouldNumbersOverPairs(g, MSHCompaction);
  // Rows 1 and 2 get the same text in each leading column, so each column reads as one heading
  // down both rows.
  for (int r = 1; r <= 2; ++r) {
    g.setText(r, SwellGrid::kDate, QStringLiteral("Date"));
    g.setText(r, SwellGrid::kTime, QStringLiteral("Time"));
    g.setText(r, SwellGrid::kElapsed, QStringLiteral("Elapsed\r\nTime(hr)"));
  }
  // The middle pair has no trailing blank, so the three headings do not
  // merge into one.
  const QString swelling[] = {QStringLiteral("Swelling "), QStringLiteral("Swelling"),
                              QStringLiteral("Swelling ")};
  for (int m = 1; m <= kMoulds; ++m) {
    g.setText(1, SwellGrid::DialCol(m), swelling[m - 1]);
    g.setText(1, SwellGrid::SwellCol(m), swelling[m - 1]);
    g.setText(2, SwellGrid::DialCol(m), QStringLiteral("mm"));
    g.setText(2, SwellGrid::SwellCol(m), QStringLiteral("%"));
  }
}

void ShapeSwellGrid(GridModel& g) {
  Shape(g, SwellGrid::kRows, SwellGrid::kCols, SwellGrid::kFixedRows, SwellGrid::kFixedCols);
  g.setColWidth(0, SwellGrid::kDateWidthTw);
  for (int c = 1; c < SwellGrid::kCols; ++c)
    g.setColWidth(c, Twips((SwellGrid::kWidthTw - SwellGrid::kDateWidthTw) / 8.0));
  // From the initial reading (row 3) to the last row, the elapsed time and each mould's swell %
  // are computed, so they are shaded.
  for (int r = SwellGrid::kInitial; r < g.rows(); ++r) {
    g.setBackColor(r, SwellGrid::kElapsed, vb::kShaded);
    for (int m = 1; m <= kMoulds; ++m) g.setBackColor(r, SwellGrid::SwellCol(m), vb::kShaded);
  }
  g.setCurrent(SwellGrid::kInitial, SwellGrid::kDate);
}

void ShapePenetrationHeadGrid(GridModel& g, const GridModel& MSHCompaction) {
  Shape(g, PenetrationHeadGrid::kRows, PenetrationHeadGrid::kCols,
        PenetrationHeadGrid::kFixedRows, PenetrationHeadGrid::kFixedCols);
  const double W = PenetrationHeadGrid::kWidthTw;
  // With W = 9255, (9255 - 185) / 10 = 907 twips per column.
  const int narrow = Twips((W - 185) / 10);
  for (int c = 0; c < PenetrationHeadGrid::kCols; ++c) {
    g.setColAlignment(c, GridModel::AlignCenter);
    g.setColWidth(c, narrow);
  }
  // The last column takes what the other nine leave plus 40 twips: 9255 - 9 * 907 + 40 = 1132. The
  // total is then 9295, which is W + 40.
  g.setColWidth(9, Twips(W - 9 * ((W - 185) / 10) + 40));
  g.setText(0, 0, QStringLiteral("Mold No."));
  for (int m = 1; m <= kMoulds; ++m) {
    const QString number = MSHCompaction.text(CompactionGrid::kMouldNo, m);
    // Mould m's number spans its three columns 3m - 2 .. 3m; mould 2 covers columns 4, 5 and 6.
    for (int c = PenetrationGrid::DialCol(m); c <= PenetrationGrid::StressCol(m); ++c)
      g.setText(0, c, number);
  }
  for (int r = 1; r <= 3; ++r) {
    g.setText(r, 0, QStringLiteral("Penetration\r\n  \r\n(in)"));
    for (int m = 1; m <= kMoulds; ++m) {
      g.setText(r, PenetrationGrid::DialCol(m), QStringLiteral("Dial\r\nReading\r\n(Div)"));
      g.setText(r, PenetrationGrid::LoadCol(m), QStringLiteral("Load\r\nP\r\n(lb)"));
      g.setText(r, PenetrationGrid::StressCol(m), QStringLiteral("Stress\r\nP/A\r\n(lb/in^2)"));
    }
  }
}

void ShapePenetrationGrid(GridModel& g, const GridModel& MSHPenetrate) {
  Shape(g, 1, PenetrationGrid::kCols, 0, 0);
  for (int c = 0; c < PenetrationGrid::kCols; ++c) {
    g.setText(0, c, QString());
    // Widths are copied column for column so the data lines up under the headings; the heading
    // grid must already hold its widths.
    g.setColWidth(c, MSHPenetrate.colWidth(c));
  }
  ShadePenetrationRow(g, 0);
  g.setCurrent(0, PenetrationGrid::kPenetration);
}

void ShapeResultsGrid(GridModel& g) {
  Shape(g, ResultsGrid::kRows, ResultsGrid::kCols, ResultsGrid::kFixedRows,
        ResultsGrid::kFixedCols);
  g.setFormatString(kResultsFormat);
  g.setColWidth(0, ResultsGrid::kCaptionWidthTw);
  for (int c = 1; c < ResultsGrid::kCols; ++c)
    g.setColWidth(c, Twips((ResultsGrid::kWidthTw - ResultsGrid::kCaptionWidthTw) / 3.0));
  for (int r = 0; r < ResultsGrid::kRows; ++r)
    g.setRowHeight(r, Twips(ResultsGrid::kHeightTw / 4.0));
}

void ShadePenetrationRow(GridModel& g, int row) {
  for (int m = 1; m <= kMoulds; ++m) {
    g.setBackColor(row, PenetrationGrid::LoadCol(m), vb::kShaded);
    g.setBackColor(row, PenetrationGrid::StressCol(m), vb::kShaded);
  }
}

// None gives the empty string, which SoakingFromCode maps back to None, so every condition
// survives a round trip.
QString SoakingCode(Soaking s) {
  switch (s) {
    case Soaking::Unsoaked: return QStringLiteral("0");
    case Soaking::Soaked: return QStringLiteral("1");
    case Soaking::Both: return QStringLiteral("2");
    case Soaking::None: break;
  }
  return QString();
}

Soaking SoakingFromCode(const QString& code) {
  // Blanks are trimmed first, so " 1 " reads as Soaked; any other text, the empty one included,
  // gives None.
  const QString t = code.trimmed();
  if (t == u"0") return Soaking::Unsoaked;
  if (t == u"1") return Soaking::Soaked;
  if (t == u"2") return Soaking::Both;
  return Soaking::None;
}

bool ApplySoaking(Soaking s, GridModel& MSHWater, GridModel& MSHCompaction, GridModel& mshLPC) {
  // With no condition chosen, every caption stays as it was.
  if (s == Soaking::None) return true;
  const bool both = s == Soaking::Both;
  // Under Both, mould columns 1 and 2 of mshLPC become the unsoaked and soaked specimens and
  // column 3 gets an empty heading. Otherwise the columns keep the numbers 1 to 3.
  const QString headings[3] = {both ? QStringLiteral("Unsoak") : QStringLiteral("1"),
                               both ? QStringLiteral("Soak") : QStringLiteral("2"),
                               both ? QString() : QStringLiteral("3")};
  for (int m = 1; m <= kMoulds; ++m) mshLPC.setText(0, m, headings[m - 1]);
  const QString first = both ? kUnsoakedCaption : kBeforeSoaking;
  const QString second = both ? kSoakedCaption : kAfterSoaking;
  SetConditionCaptions(MSHWater, first, second);
  SetConditionCaptions(MSHCompaction, first, second);
  // Only Unsoaked returns false; Soaked and Both both return true.
  return s != Soaking::Unsoaked;
}

std::optional<CompactionSourceQuery> CompactionSourceFor(CompactionSource source,
                                                         const QString& material) {
  const bool standard = source == CompactionSource::Standard;
  CompactionSourceQuery q;
  // The material must match "Soil" or "Crush" exactly, with the same case; any other text gives no
  // query.
  if (material == u"Soil") q.table = standard ? QStringLiteral("STDSOIL") : QStringLiteral("MODSOIL");
  else if (material == u"Crush") q.table = standard ? QStringLiteral("STDCRUSH") : QStringLiteral("MODCRUSH");
  else return std::nullopt;
  q.omcColumn = standard ? QStringLiteral("std_omc") : QStringLiteral("mod_omc");
  q.mddColumn = standard ? QStringLiteral("std_mdd") : QStringLiteral("mod_mdd");
  q.typeText = standard ? QStringLiteral("Standard Compaction") : QStringLiteral("Modified Compaction");
  return q;
}

}  // namespace cbr
