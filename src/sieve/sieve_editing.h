#pragma once
// Editing rules of the sieve analysis window's grid: the floating cell editor
// `txtData` over `MSHSieve`. Only the two mass columns of the ten sieve rows
// take typing; the names and openings come from the sieve set and the other
// columns are computed.
//
// - Input area: rows 1-10, columns 2-3 (mass of sieve, mass of sieve + soil).
// - A press shows the editor over the clicked cell when it lies in the input
//   columns and above 14 row heights from the grid's top (so anywhere on the
//   sieve rows); any button alike. Elsewhere the editor hides.
// - Enter stores the text trimmed of blanks, unchanged otherwise (no mask:
//   Calculate reads the number at the start of a cell), then moves down the
//   column; from row 10 of column 2 to row 1 of column 3; row 10 of column 3
//   stays.
// - The arrow keys move inside the input area without storing; Right from
//   column 3 goes to column 2 of the next row.
// - Escape hides the editor without storing. Losing the focus stores nothing
//   and does not move the cell.

#include <QString>
#include <QWidget>

// celleditor.h needs QWidget and GridWidget complete.
#include "platform/grid/gridwidget.h"
#include "shell/celleditor.h"

class GridModel;

namespace sieve {

// The press band, in heights of the current cell from the grid's top.
inline constexpr double kEditorBandRows = 14;

// What Enter stores in an input cell: the typed text trimmed of blanks.
QString StoreSieveCell(const GridModel& grid, int row, int col, const QString& trimmedText);

// True for the cells the technician types into (rows 1-10, columns 2-3).
bool IsSieveInputCell(int row, int col);

// The editor's options for CellEditor(txtData, MSHSieve, ...).
CellEditor::Options SieveEditorOptions();

}  // namespace sieve
