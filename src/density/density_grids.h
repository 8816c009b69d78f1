#pragma once
// The six grids of the field density window as the window shows them: their
// rows and columns, captions, column widths, row heights, alignment and the
// shading of computed cells, and named rows shared by the window, the
// calculation, the editors and the report page.
//
// Every grid has one fixed caption row (row 0) and one fixed caption column
// (column 0); columns 1-6 are determinations (the two calibration grids) or
// test holes 1-6 (the other four). Typed rows come first, computed rows
// follow them.

#include <QRect>
#include <QString>
#include <QVector>

class GridModel;

namespace density {

inline constexpr int kCols = 7;       // caption column + six data columns
inline constexpr int kDataCols = 6;   // columns 1..6
inline constexpr int kGridWidthTw = 9255;

enum class GridId { Wsand, Dsand, Wsoil, Volume, Water, Summary };
// In the order the window lays them out.
inline constexpr GridId kAllGrids[] = {GridId::Wsand,  GridId::Dsand, GridId::Wsoil,
                                       GridId::Volume, GridId::Water, GridId::Summary};

// MSHWsand, "Mass of Sand in Cone" (cone calibration; column = determination).
namespace wsand {
inline constexpr int kInitial = 1;   // initial mass of sand + jar + cone, g
inline constexpr int kFinal = 2;     // final mass of sand + jar + cone, g
inline constexpr int kCone = 3;      // mass of sand in cone, g
inline constexpr int kAverage = 4;   // average of row 3, the same text in every column
inline constexpr int kRows = 5;
}  // namespace wsand

// MSHDsand, "Density of Sand used Mold" (column = determination).
namespace dsand {
inline constexpr int kDiameter = 1;    // mould diameter, cm
inline constexpr int kHeight = 2;      // mould height, cm
inline constexpr int kEmptyMould = 3;  // empty mould + baseplate, g
inline constexpr int kMouldSand = 4;   // mould + sand + baseplate, g
inline constexpr int kSandMass = 5;    // mass of sand, g
inline constexpr int kVolume = 6;      // mould volume, cm^3
inline constexpr int kDensity = 7;     // average sand density, g/cm^3, in every column
inline constexpr int kRows = 8;
}  // namespace dsand

// MSHWsoil, "Mass of Wet Soil" (column = test hole).
namespace wsoil {
inline constexpr int kWetSoilPan = 1;  // wet soil + pan, g
inline constexpr int kPan = 2;         // pan, g
inline constexpr int kWetSoil = 3;     // wet soil, g
inline constexpr int kRows = 4;
}  // namespace wsoil

// MSHVolume, "Volume of Hole from Sand Cone Method" (column = test hole).
namespace volume {
inline constexpr int kInitial = 1;      // initial mass of sand + jar + cone, g
inline constexpr int kFinal = 2;        // final mass of sand + jar + cone, g
inline constexpr int kCone = 3;         // sand in cone, copied from the calibration
inline constexpr int kSandInHole = 4;   // sand in hole, g
inline constexpr int kSandDensity = 5;  // sand density, copied from the calibration
inline constexpr int kHoleVolume = 6;   // hole volume, cm^3
inline constexpr int kRows = 7;
}  // namespace volume

// MSHWater, "Water Content of Soil" (column = test hole).
namespace water {
inline constexpr int kWetSoilCan = 1;   // wet soil + can, g
inline constexpr int kDrySoilCan = 2;   // dry soil + can, g
inline constexpr int kCan = 3;          // can, g
inline constexpr int kWater = 4;        // water, g
inline constexpr int kDrySoil = 5;      // dry soil, g
inline constexpr int kWaterContent = 6; // water content, %
inline constexpr int kRows = 7;
}  // namespace water

// MSHSummary, "Summary" (column = test hole).
namespace summary {
inline constexpr int kMaxDryDensity = 1;  // from the compaction test, g/cm^3 (typed or filled)
inline constexpr int kWetDensity = 2;     // g/cm^3
inline constexpr int kDryDensity = 3;     // g/cm^3
inline constexpr int kCompaction = 4;     // percent compaction, %
inline constexpr int kRows = 5;
}  // namespace summary

// The column part of every grid's layout text: column 0 has no caption of
// its own, columns 1-6 are captioned and centred.
inline const QString kColumnPart = QStringLiteral("|^1 |^2 |^3|^4 |^5 |^6  ");

struct GridSpec {
  GridId id;
  QString name;          // the control's name, "MSHWsand"
  QString frameCaption;  // caption of the frame around it
  int tab = 0;           // page of the tab control
  QRect frameTw;         // the frame on its page: left, top, width, height
  int rows = 0;
  int lastInputRow = 0;  // rows 1..lastInputRow are typed, the rest computed
  int heightTw = 0;      // the grid's height; its width is kGridWidthTw
  int captionWidthTw = 0;  // column 0
  int dataWidthTw = 0;     // each of columns 1-6, rounded to whole twips
  QString rowPart;       // ";" then the captions of column 0 from row 0 on
  QVector<int> mergeRows;  // rows whose equal neighbouring texts show as one cell
};

const GridSpec& Spec(GridId id);

// The layout text: the column part joined to the grid's row part.
QString FormatString(GridId id);
// Height of every row: the grid's height over its row count, halves to even.
int RowHeightTw(GridId id);
// The caption of a row without its trailing blanks ("Mass of Can, (g)").
QString RowCaption(GridId id, int row);
// True for the shaded cells: computed rows of columns 1-6.
bool IsComputed(GridId id, int row, int col);

// Gives a grid model its shape: 7 columns and the grid's rows, one fixed row
// and column, captions, widths and heights, data columns and the corner
// centred, computed cells shaded, every data cell empty and the current cell
// on row 1, column 1.
void ShapeGrid(GridModel& grid, GridId id);

}  // namespace density
