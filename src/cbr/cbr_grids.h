#pragma once
// The seven grids of the CBR window as text models: their shapes, captions,
// column widths and shading, the names of their rows and columns, and what
// the test conditions change in them (the soaking condition's captions, the
// compaction source's table and columns). The window, the report and the
// calculations share these names; no widget is touched here.
//
// Columns 1..3 of the water and density grids are the three moulds before
// soaking (the unsoaked specimens under "Both"), columns 4..6 the same moulds
// after soaking (the soaked specimens). In the penetration grid mould m owns
// columns 3m - 2 (dial reading), 3m - 1 (load) and 3m (stress); in the
// results grid column m is mould m.

#include <QString>
#include <optional>

class GridModel;

namespace cbr {

inline constexpr int kMoulds = 3;
inline constexpr int kSpecimens = 6;  // columns 1..6 of the water and density grids

// MSHWater: water content of the six cans.
struct WaterGrid {
  static constexpr int kRows = 6, kCols = 7, kFixedRows = 1, kFixedCols = 1;
  static constexpr int kWidthTw = 9255, kHeightTw = 1455;
  static constexpr int kCaptionWidthTw = 2700;
  // Rows.
  static constexpr int kCondition = 0, kCanNo = 1, kCanWet = 2, kCanDry = 3, kCan = 4,
                       kWaterContent = 5;
};

// MSHCompaction: density of the six specimens.
struct CompactionGrid {
  static constexpr int kRows = 9, kCols = 7, kFixedRows = 2, kFixedCols = 1;
  static constexpr int kWidthTw = 9255, kHeightTw = 2175;
  static constexpr int kCaptionWidthTw = 2700;
  // Rows.
  static constexpr int kCondition = 0, kMouldNo = 1, kBlows = 2, kDiameter = 3, kHeight = 4,
                       kMouldSoil = 5, kMould = 6, kWetDensity = 7, kDryDensity = 8;
};

// MSHHswell: the column headings laid over MSHSwell's three fixed rows.
struct SwellHeadGrid {
  static constexpr int kRows = 4, kCols = 9, kFixedRows = 3, kFixedCols = 0;
  static constexpr int kWidthTw = 6975, kHeightTw = 735;
};

// MSHSwell: the swell readings; rows 3..7 are the five readings, row 3 the
// initial one.
struct SwellGrid {
  static constexpr int kRows = 8, kCols = 9, kFixedRows = 3, kFixedCols = 0;
  static constexpr int kWidthTw = 6975, kHeightTw = 1935;
  static constexpr int kDateWidthTw = 1100;
  static constexpr int kInitial = 3, kLast = 7;
  // Columns.
  static constexpr int kDate = 0, kTime = 1, kElapsed = 2;
  static constexpr int DialCol(int mould) { return 2 * mould + 1; }   // 3, 5, 7 (mm)
  static constexpr int SwellCol(int mould) { return 2 * mould + 2; }  // 4, 6, 8 (%)
};

// MSHPenetrate: the column headings above MSHPenetrate1.
struct PenetrationHeadGrid {
  static constexpr int kRows = 5, kCols = 10, kFixedRows = 4, kFixedCols = 0;
  static constexpr int kWidthTw = 9255, kHeightTw = 975;
};

// MSHPenetrate1: one row per penetration, no fixed rows.
struct PenetrationGrid {
  static constexpr int kCols = 10;
  static constexpr int kWidthTw = 9255, kHeightTw = 1215;
  // The project file keeps 20 penetration records: the grid never grows past them.
  static constexpr int kMaxRows = 20;
  static constexpr int kPenetration = 0;
  static constexpr int DialCol(int mould) { return 3 * mould - 2; }  // 1, 4, 7 (divisions)
  static constexpr int LoadCol(int mould) { return 3 * mould - 1; }  // 2, 5, 8 (lb)
  static constexpr int StressCol(int mould) { return 3 * mould; }    // 3, 6, 9 (lb/in^2)
};

// mshLPC: dry density and CBR of each mould (column m = mould m).
struct ResultsGrid {
  static constexpr int kRows = 4, kCols = 4, kFixedRows = 1, kFixedCols = 1;
  static constexpr int kWidthTw = 3975, kHeightTw = 975;
  static constexpr int kCaptionWidthTw = 1650;
  // Rows.
  static constexpr int kDryDensity = 1, kCbr01 = 2, kCbr02 = 3;
};

// How a grid merges equal neighbouring texts (the grid model does not merge
// yet; the window's grids take these once they can).
struct GridMerge {
  bool mergeCells = false;   // equal neighbours may merge
  int mergeRowsUpTo = -1;    // rows 0..mergeRowsUpTo merge across
  bool mergeAllCols = false; // every column merges down
};
inline constexpr GridMerge kWaterMerge{true, 0, false};
inline constexpr GridMerge kCompactionMerge{true, 0, false};
inline constexpr GridMerge kSwellHeadMerge{true, 1, true};
inline constexpr GridMerge kPenetrationHeadMerge{true, 1, true};

// Captions that other code compares with or prints.
inline const QString kBeforeSoaking = QStringLiteral("Before Soaking");
inline const QString kAfterSoaking = QStringLiteral("After Soaking");
inline const QString kUnsoakedCaption = QStringLiteral("Unsoaked");
inline const QString kSoakedCaption = QStringLiteral("Soaked");
// The results grid's format string: row 0 the mould numbers, column 0 the
// quantities.
inline const QString kResultsFormat = QStringLiteral(
    "|^1 |^2 |^3 ;Mold No. |Dry Density (g/cm^3)  |CBR at 0.1 in. (%) |CBR at 0.2 in. (%)");

// Gives each grid its shape as the window opens it: rows, columns, fixed
// rows and columns, captions, column widths and row heights (twips),
// alignment and the shading of computed cells.
void ShapeWaterGrid(GridModel& MSHWater);
void ShapeCompactionGrid(GridModel& MSHCompaction);
// The mould numbers are copied from MSHCompaction row 1.
void ShapeSwellHeadGrid(GridModel& MSHHswell, const GridModel& MSHCompaction);
void ShapeSwellGrid(GridModel& MSHSwell);
void ShapePenetrationHeadGrid(GridModel& MSHPenetrate, const GridModel& MSHCompaction);
// One empty row, its load and stress cells shaded; the column widths of MSHPenetrate.
void ShapePenetrationGrid(GridModel& MSHPenetrate1, const GridModel& MSHPenetrate);
void ShapeResultsGrid(GridModel& mshLPC);

// Shades the load and stress cells (columns 2, 3, 5, 6, 8, 9) of one
// penetration row.
void ShadePenetrationRow(GridModel& MSHPenetrate1, int row);

// The soaking condition ("Unsoaked", "Soaked", "Both"); None until one is chosen.
enum class Soaking { None, Unsoaked, Soaked, Both };

// The stored form in cbr_typ: "0" unsoaked, "1" soaked, "2" both, "" none.
QString SoakingCode(Soaking s);
// The condition of a stored cbr_typ text (blanks around it ignored); None for
// any other text.
Soaking SoakingFromCode(const QString& code);

// What choosing a soaking condition does to the grids: the condition row of
// MSHWater and MSHCompaction and the mould headings of mshLPC. Returns
// whether MSHSwell is enabled (not for "Unsoaked"). No cell but the captions
// changes; None changes nothing and returns true.
bool ApplySoaking(Soaking s, GridModel& MSHWater, GridModel& MSHCompaction, GridModel& mshLPC);

// The compaction test whose optimum moisture content and maximum dry density
// the CBR test refers to.
enum class CompactionSource { Standard, Modified };

struct CompactionSourceQuery {
  QString table;      // STDSOIL, STDCRUSH, MODSOIL or MODCRUSH
  QString omcColumn;  // std_omc / mod_omc
  QString mddColumn;  // std_mdd / mod_mdd
  QString typeText;   // txtCompaction: "Standard Compaction" / "Modified Compaction"
};

// The table and columns to read for a source and material ("Soil" or
// "Crush"); nothing for another material. The window copies the first row's
// two texts unchanged into txtOMC, txtMDD, txtOMC1 and txtMDD1.
std::optional<CompactionSourceQuery> CompactionSourceFor(CompactionSource source,
                                                         const QString& material);

// txtCompaction before a compaction source is chosen.
inline const QString kCompactionBanner = QStringLiteral("Type of Compaction\r\n");

}  // namespace cbr
