/*
 * Keeps one editor record per grid in a table indexed by GridId and turns it into pure rules for
 * keyboard and mouse moves. The keyboard band's last row and column come from the grid's current
 * size at each call, so EnterMove and ArrowKeyMove take them as arguments and never read a grid
 * themselves.
 */
#include "density/density_editing.h"

#include "platform/grid/gridmodel.h"

namespace density {
namespace {

// Editors in the order of their grids (kAllGrids). The Dsand editor sits
// 5 twips below its frame's top (4995), as the window places it.
const EditorSpec kEditors[] = {
    {GridId::Wsand, QStringLiteral("txtData"), 3000, 3, GridId::Dsand, true, 3, 4, true, 1},
    {GridId::Dsand, QStringLiteral("txtData1"), 5000, 5, GridId::Wsand, true, 4, 4, true, 1},
    {GridId::Wsoil, QStringLiteral("txtData2"), 3000, 3, GridId::Volume, false, 2, 1, true, 2},
    {GridId::Volume, QStringLiteral("txtData3"), 5040, 3, GridId::Wsoil, false, 5, 1, true, 3},
    {GridId::Water, QStringLiteral("txtData4"), 2880, 4, GridId::Summary, false, 4, 1, true, 4},
    {GridId::Summary, QStringLiteral("txtData5"), 5640, 2, GridId::Water, false, 4, 1, false, 5},
};

}  // namespace

const EditorSpec& Editor(GridId grid) { return kEditors[static_cast<int>(grid)]; }

QStringList EscapeHides(GridId grid) {
  QStringList names;
  // The Water editor, which hides through index 4, gives txtData to txtData4; this relies on
  // kEditors staying in kAllGrids order.
  for (int i = 0; i <= Editor(grid).escapeHidesThrough; ++i) names << kEditors[i].name;
  return names;
}

int LastInputRow(const GridModel& grid, GridId id) {
  // For Wsand, 5 rows less an offset of 3 gives 2, its last typed row; on both calibration grids
  // the columns give 7 - 4 = 3.
  return grid.rows() - Editor(id).lastRowOffset;
}

int LastInputCol(const GridModel& grid, GridId id) {
  return grid.cols() - Editor(id).lastColOffset;
}

QString StoreText(const QString& typed) {
  // Only the space character is trimmed; tabs and other blanks stay in the stored text.
  qsizetype a = 0, b = typed.size();
  while (a < b && typed[a] == u' ') ++a;
  while (b > a && typed[b - 1] == u' ') --b;
  return typed.mid(a, b - a);
}

CellPos EnterMove(CellPos at, int lastRow, int lastCol) {
  // In a band of 2 rows and 3 columns, (2,1) goes to (1,2) and (2,3) stays; a column past lastCol
  // fails both tests and stays.
  if (at.row < lastRow && at.col <= lastCol) return {at.row + 1, at.col};
  if (at.row == lastRow && at.col < lastCol) return {1, at.col + 1};
  return at;
}

ArrowMove ArrowKeyMove(CellPos at, int key, int lastRow, int lastCol) {
  ArrowMove m{at, false};
  switch (key) {
    case Qt::Key_Up:
      if (at.row > 1) m = {{at.row - 1, at.col}, true};
      break;
    case Qt::Key_Down:
      if (at.row < lastRow) m = {{at.row + 1, at.col}, true};
      break;
    case Qt::Key_Left:
      if (at.col > 1) m = {{at.row, at.col - 1}, true};
      break;
    case Qt::Key_Right:
      if (at.row <= lastRow && at.col < lastCol) m.to = {at.row, at.col + 1};
      else if (at.row < lastRow && at.col == lastCol) m.to = {at.row + 1, 1};
      m.reload = true;  // the text is taken again, moved or not
      break;
    default:
      break;
  }
  return m;
}

bool InPressBand(GridId grid, double yTw, double cellHeightTw) {
  return yTw < Editor(grid).bandRows * cellHeightTw;
}

}  // namespace density
