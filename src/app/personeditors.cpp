/*
 * Build the option sets of the personnel grid's floating editors; the position editor copies the
 * name editor's options, changing only its columns and arrow keys.
 */
#include "app/personeditors.h"

namespace personeditors {

CellEditor::Options PersonName() {
  CellEditor::Options o;
  o.firstRow = 1;
  o.lastRowOffset = 1;
  o.firstCol = 1;
  o.lastColOffset = 2;  // column 1 of three
  o.enterMove = CellEditor::EnterMove::DownWrapSameColumn;
  o.arrows = CellEditor::ArrowKeys::UpDown;
  o.followCell = false;
  o.advanceOnFocusLoss = false;
  o.useClickFlag = false;
  return o;
}

CellEditor::Options PersonPosition() {
  CellEditor::Options o = PersonName();
  // With three columns the range ends at 3 - 1 = 2, so only column 2.
  o.firstCol = 2;
  o.lastColOffset = 1;
  o.arrows = CellEditor::ArrowKeys::None;
  return o;
}

}  // namespace personeditors
