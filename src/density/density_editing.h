#pragma once
// Editing the field density grids: each grid has its own floating cell
// editor (`txtData` .. `txtData5`) that a mouse press in the grid's top rows
// lays over the current cell. Enter stores the typed text, trimmed of blanks
// and with no mask (any text is taken), and moves down the input column,
// then to row 1 of the next; the arrow keys move without storing; Escape
// hides editors without storing. The two grids of a tab page are partners:
// a press on one hides the other's editor.
//
// The rules are pure functions on (row, column) so the window, the shared
// editor (density_celleditors.h) and the tests apply the same ones.

#include <QString>
#include <QStringList>

#include "density/density_grids.h"

class GridModel;

namespace density {

// Horizontal offset of every grid's frame in the window, twips.
inline constexpr int kEditorDxTw = 240;

struct EditorSpec {
  GridId grid;
  QString name;        // "txtData", "txtData1", ...
  int dyTw;            // vertical offset of the grid's frame in the window
  // A press whose y (twips from the grid's top) is below bandRows x the
  // cell height opens the editor, in any column; lower presses hide it.
  int bandRows;
  GridId partner;      // its editor is hidden by a press on this grid
  bool selectOnPress;  // a press selects the whole cell text
  // The keyboard band: rows 1..R and columns 1..C, with R = Rows - offset
  // and C = Cols - offset taken from the grid at each key.
  int lastRowOffset;
  int lastColOffset;
  bool arrowKeys;      // the arrow keys move the current cell
  // Escape hides the editors `txtData` up to this one's index (0..5).
  int escapeHidesThrough;
};

const EditorSpec& Editor(GridId grid);
// The editor names hidden by Escape in the grid's editor.
QStringList EscapeHides(GridId grid);

struct CellPos {
  int row = 1;
  int col = 1;
  bool operator==(const CellPos&) const = default;
};

// The keyboard band of a grid as it stands.
int LastInputRow(const GridModel& grid, GridId id);
int LastInputCol(const GridModel& grid, GridId id);

// The text Enter writes into the cell: the typed text without leading and
// trailing blanks, otherwise as typed.
QString StoreText(const QString& typed);

// Where Enter goes from `at` in a band of rows 1..R and columns 1..C: down
// the column; from row R to row 1 of the next column; the last cell, and
// any cell outside the band, stays.
CellPos EnterMove(CellPos at, int lastRow, int lastCol);

// Where an arrow key (Qt::Key_Up, _Down, _Left, _Right) goes: Up to row 1,
// Down to row R, Left to column 1 (no wrap); Right to column C, from the
// last column to column 1 of the next row. `reload` tells whether the
// editor takes the current cell's text again (a move, and every Right).
struct ArrowMove {
  CellPos to;
  bool reload = false;
};
ArrowMove ArrowKeyMove(CellPos at, int key, int lastRow, int lastCol);

// True when a press at y twips from the grid's top opens the editor.
bool InPressBand(GridId grid, double yTw, double cellHeightTw);

// Enter in a header field moves the focus along this chain; the last one
// ends it.
inline const QStringList kHeaderChain = {
    QStringLiteral("txtClient"), QStringLiteral("txtID"),       QStringLiteral("txtProject"),
    QStringLiteral("txtLocation"), QStringLiteral("txtSoil"),   QStringLiteral("txtPosition"),
    QStringLiteral("cboTest"),   QStringLiteral("cboCheck")};

}  // namespace density
