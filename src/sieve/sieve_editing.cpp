/*
 * Builds the cell editor's options for the sieve grid: the input area as first row and column plus
 * offsets from the grid's end, and a store hook that returns the trimmed text unchanged, ignoring
 * grid, row and column.
 */
#include "sieve/sieve_editing.h"

#include "sieve/sieve_grids.h"

namespace sieve {

QString StoreSieveCell(const GridModel&, int, int, const QString& trimmedText) {
  return trimmedText;
}

bool IsSieveInputCell(int row, int col) {
  return row >= kFirstSieveRow && row <= kLastSieveRow && col >= kFirstInputCol &&
         col <= kLastInputCol;
}

CellEditor::Options SieveEditorOptions() {
  CellEditor::Options o;
  o.firstRow = kFirstSieveRow;
  o.lastRowOffset = kSieveRows - kLastSieveRow;  // row 10 of 11
  o.firstCol = kFirstInputCol;
  o.lastColOffset = kSieveCols - kLastInputCol;  // column 3 of 8
  o.bandFactor = kEditorBandRows;
  o.store = StoreSieveCell;
  o.enterMove = CellEditor::EnterMove::DownThenNextColumn;
  o.arrows = CellEditor::ArrowKeys::AllFour;
  o.followCell = true;
  o.advanceOnFocusLoss = false;
  o.useClickFlag = false;
  return o;
}

}  // namespace sieve
