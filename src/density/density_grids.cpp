/*
 * Holds one layout record per grid in a table indexed by GridId, and derives from it what the
 * window, editors and report read: the layout text, row height, row captions and which cells are
 * computed. ShapeGrid applies a record to a GridModel in one pass, clearing its cells and setting
 * captions, widths, heights and shading. Calling it again resets a grid to its empty, shaped
 * state. The shading uses the same IsComputed test the other code applies, so shaded cells and
 * computed rows stay in step.
 */
#include "density/density_grids.h"

#include "common/colors.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace density {
namespace {

// The calibration grids' data columns are twice the test-hole grids' share,
// so columns 1-3 fill the visible width and 4-6 lie beyond it.
int DataWidth(int shares) { return int(num::CIntRound(shares * (kGridWidthTw - 3000) / 6.0)); }

// Spec indexes this table by the GridId value, so the entries must stay in the enum's order. With
// halves rounded to even, one share is 1042 twips and two are 2085, so 3000 + 3 x 2085 fills the
// 9255-twip width exactly.
const GridSpec kSpecs[] = {
    {GridId::Wsand, QStringLiteral("MSHWsand"), QStringLiteral("Mass of Sand in Cone"), 0,
     QRect(120, 600, 9495, 1815), wsand::kRows, wsand::kFinal, 1440, 3000, DataWidth(2),
     QStringLiteral(";Determination no.  |Initial Mass of Sand + Jar + Cone, (g)|Final Mass of "
                    "Sand + Jar + Cone, (g)|Mass of Sand in Cone, (g)|Average, (g)"),
     {0, wsand::kAverage}},
    {GridId::Dsand, QStringLiteral("MSHDsand"), QStringLiteral("Density of Sand used Mold"), 0,
     QRect(120, 2595, 9495, 2715), dsand::kRows, dsand::kMouldSand, 2295, 3000, DataWidth(2),
     QStringLiteral(";Determination no. |Diameter of Mold, (cm)  |Height of Mold, (cm)  |Mass of "
                    "Empty Mold + Baseplate, (g) |Mass of Mold + Sand + Baseplate, (g) |Mass of "
                    "Sand, (g) |Volume of Mold, (cm^3) |Density of Sand, (g/cm^3)"),
     {0, dsand::kDensity}},
    {GridId::Wsoil, QStringLiteral("MSHWsoil"), QStringLiteral("Mass of Wet Soil"), 1,
     QRect(120, 600, 9495, 1755), wsoil::kRows, wsoil::kPan, 1380, 3010, DataWidth(1),
     QStringLiteral(";Test Hole no.  |Mass of Wet Soil + Pan, (g)|Mass of Pan, (g)|Mass of Wet "
                    "Soil, (g)"),
     {0}},
    {GridId::Volume, QStringLiteral("MSHVolume"),
     QStringLiteral("Volume of Hole from Sand Cone Method"), 1, QRect(120, 2640, 9495, 2665),
     volume::kRows, volume::kFinal, 2290, 3010, DataWidth(1),
     QStringLiteral(";Test Hole no.|Initial Mass of Sand + Jar + Cone, (g)|Final Mass of Sand + "
                    "Jar + Cone, (g)|Mass of Sand in Cone, (g)|Mass of Sand in Hole, (g)|Density "
                    "of Sand, (g/cm^3)|Volume of Hole, (cm^3)"),
     {0}},
    {GridId::Water, QStringLiteral("MSHWater"), QStringLiteral("Water Content of Soil"), 2,
     QRect(120, 480, 9495, 2665), water::kRows, water::kCan, 2290, 3010, DataWidth(1),
     QStringLiteral(";Test Hole no.  |Mass of Wet Soil + Can, (g)|Mass of Dry Soil + Can, "
                    "(g)|Mass of Can, (g)|Mass of Water, (g)|Mass of Dry Soil, (g)|Water "
                    "Content, (%)"),
     {0}},
    // "Compation" is the window's own caption, kept as it reads on screen.
    {GridId::Summary, QStringLiteral("MSHSummary"), QStringLiteral("Summary"), 2,
     QRect(120, 3240, 9495, 2065), summary::kRows, summary::kMaxDryDensity, 1705, 3010,
     DataWidth(1),
     QStringLiteral(";Test Hole no.|MDD from Compation Test, (g/cm^3)|Wet Density in Field, "
                    "(g/cm^3)|Dry Density in Field, (g/cm^3)|Percent Compaction, (%)"),
     {0}},
};

}  // namespace

const GridSpec& Spec(GridId id) { return kSpecs[static_cast<int>(id)]; }

QString FormatString(GridId id) { return kColumnPart + Spec(id).rowPart; }

int RowHeightTw(GridId id) {
  const GridSpec& s = Spec(id);
  // For Dsand, 2295 / 8 = 286.875 rounds to 287; for Wsand, 1440 / 5 divides evenly to 288.
  return int(num::CIntRound(double(s.heightTw) / s.rows));
}

QString RowCaption(GridId id, int row) {
  // mid(1) drops the leading ';', so piece 0 is row 0's caption; a row outside the captions gives
  // an empty text.
  const QStringList captions = Spec(id).rowPart.mid(1).split(u'|');
  if (row < 0 || row >= captions.size()) return {};
  QString c = captions[row];
  while (c.endsWith(u' ')) c.chop(1);
  return c;
}

bool IsComputed(GridId id, int row, int col) {
  const GridSpec& s = Spec(id);
  // Row 0 and column 0 never count. For Wsand (lastInputRow 2, 5 rows), rows 3 and 4 are computed,
  // and the last row counts because row < rows.
  return col >= 1 && col <= kDataCols && row > s.lastInputRow && row < s.rows;
}

void ShapeGrid(GridModel& grid, GridId id) {
  const GridSpec& s = Spec(id);
  grid.setRows(s.rows);
  grid.setCols(kCols);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  grid.clearCells();
  // The corner cell is centred: a "^" before its caption does that, as the
  // column part's "^" centres columns 1-6.
  grid.setFormatString(kColumnPart + QStringLiteral(";^") + s.rowPart.mid(1));
  grid.setColWidth(0, s.captionWidthTw);
  for (int c = 1; c <= kDataCols; ++c) {
    grid.setColWidth(c, s.dataWidthTw);
    grid.setColAlignment(c, GridModel::AlignCenter);
  }
  const int h = RowHeightTw(id);
  for (int r = 0; r < s.rows; ++r) grid.setRowHeight(r, h);
  // Every data cell's colour is set, including the default one, so reshaping a grid also removes
  // any shading it had before.
  for (int r = 1; r < s.rows; ++r)
    for (int c = 1; c <= kDataCols; ++c)
      grid.setBackColor(r, c, IsComputed(id, r, c) ? vb::kShaded : GridModel::kDefaultColor);
  grid.setCurrent(1, 1);
}

}  // namespace density
