#pragma once
// Grid editing of the specific gravity window: what the floating cell
// editors store, where Enter and the arrow keys move, which presses open an
// editor, and the Enter chain of the header fields. Pure rules on row and
// column numbers; the window's cell editors apply them.
//
// txtData edits MSHCalibration (rows 1..7, columns 1..2, all input);
// txtData1 edits MSHSpecific (rows 1..6 of the three trials, row 2 being the
// computed flask + water mass, which the keys step over). Escape in either
// editor hides both.

#include <QString>
#include <QStringList>
#include <QtCore/qnamespace.h>
#include <optional>

class GridModel;

namespace specific_gravity {

enum class EditGrid { Calibration, Specific };

// Where a key leaves the grid's current cell, and whether the editor's text
// is then reloaded from that cell (typed text not yet stored is lost).
struct CellMove {
  int row = 0;
  int col = 0;
  bool reload = false;
  bool operator==(const CellMove&) const = default;
};

// The keyboard band, from the grid's current size: the last input row R
// (Rows - 1 for the calibration, Rows - 5 for the trials) and the last input
// column C (Cols - 1). The band starts at row 1, column 1.
int LastInputRow(EditGrid grid, int rows);
int LastInputCol(EditGrid grid, int cols);

// True for a cell the technician types: every data cell of the calibration,
// rows 1 and 3..6 of the trials.
bool IsEditableCell(EditGrid grid, int row, int col);

// Enter, after storing: down the input column (over row 2 of the trials),
// from the last input row to row 1 of the next column; after the last input
// cell, and from any cell outside the band, the current cell stays. The
// editor always reloads.
CellMove EnterMove(EditGrid grid, int rows, int cols, int row, int col);

// An arrow key (Qt::Key_Up, Key_Down, Key_Left, Key_Right) in an editor; none
// for any other key. The editor is placed over the current cell afterwards
// in every case; the key also moves the caret in the box.
//   Calibration: Up/Down/Left move inside the band and reload only when they
//   move; Right moves one column on, or from the last column to column 1 of
//   the next row, and always reloads.
//   Trials: Up and Down step between rows 1 and 3 over row 2 and always
//   reload; Left as above; Right goes from row 1 of the last trial to row 3 of
//   the first, else as above, and always reloads.
std::optional<CellMove> ArrowMove(EditGrid grid, int rows, int cols, int row, int col, int key);

// Whether a press at (xTw, yTw) twips from the grid's top left, which made
// (row, col) current, opens the editor over that cell. Calibration: x below
// 2.5 cell widths (the whole grid at its design widths). Trials: y below 7.5
// cell heights on an input row only (rows 1 and 3..6; never the computed
// rows 2 and 7). A press outside leaves a visible editor where it is.
bool PressOpensEditor(EditGrid grid, double xTw, double yTw, int row, double cellWidthTw,
                      double cellHeightTw);

// What Enter writes into the current cell: the typed text less its leading
// and trailing blanks, without mask or check. A computed cell of the trials
// keeps its text. Fits the cell editor's store rule.
QString StoredText(EditGrid grid, const GridModel& g, int row, int col, const QString& typed);

// The header fields in the order Enter moves the focus along them:
// txtClient, txtID, txtProject, txtLocation, txtSoil, cboTest, cboCheck.
const QStringList& HeaderEnterChain();
// The field that takes the focus on Enter in `field`; empty for cboCheck
// (the end of the chain) and for a field outside the chain.
QString NextHeaderField(const QString& field);

}  // namespace specific_gravity
