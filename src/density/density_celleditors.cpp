#include "density/density_celleditors.h"

#include "density/density_editing.h"

namespace density {

CellEditor::Options EditorOptions(GridId grid) {
  const EditorSpec& e = Editor(grid);
  CellEditor::Options o;
  o.firstRow = 1;
  o.lastRowOffset = e.lastRowOffset;
  o.firstCol = 1;
  o.lastColOffset = e.lastColOffset;
  o.bandFactor = e.bandRows;
  o.store = [](const GridModel&, int, int, const QString& trimmed) { return StoreText(trimmed); };
  o.enterMove = CellEditor::EnterMove::DownThenNextColumn;
  o.arrows = e.arrowKeys ? CellEditor::ArrowKeys::AllFour : CellEditor::ArrowKeys::None;
  o.followCell = true;
  // These editors do nothing of their own when they lose the focus.
  o.advanceOnFocusLoss = false;
  o.useClickFlag = false;
  return o;
}

}  // namespace density
