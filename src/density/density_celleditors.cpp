#include "density/density_celleditors.h"

#include "common/twips.h"
#include "density/density_editing.h"
#include "platform/grid/gridmodel.h"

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
  // Enter runs down the keyboard band; a cell outside it (a column beyond
  // the visible width, reached by a press) keeps the current cell.
  o.enterRule = [grid](GridModel& g, int row, int col) {
    const CellPos to = EnterMove({row, col}, LastInputRow(g, grid), LastInputCol(g, grid));
    return CellEditor::Move{to.row, to.col, true, std::nullopt};
  };
  o.arrows = e.arrowKeys ? CellEditor::ArrowKeys::AllFour : CellEditor::ArrowKeys::None;
  if (e.arrowKeys) {
    o.arrowRule = [grid](GridModel& g, int key, int row, int col) -> std::optional<CellEditor::Move> {
      const ArrowMove m =
          ArrowKeyMove({row, col}, key, LastInputRow(g, grid), LastInputCol(g, grid));
      return CellEditor::Move{m.to.row, m.to.col, m.reload, std::nullopt};
    };
  }
  // A press in the top rows opens the editor in any column, also one the
  // keyboard does not reach; a lower press hides it.
  o.pressRule = [grid](const GridModel& g, int row, int, const QPoint& pos) {
    return InPressBand(grid, twips::FromPx(pos.y()), g.rowHeight(row)) ? CellEditor::Press::Show
                                                                       : CellEditor::Press::Hide;
  };
  o.selectOnPress = e.selectOnPress;
  o.followCell = true;
  // These editors do nothing of their own when they lose the focus.
  o.advanceOnFocusLoss = false;
  o.useClickFlag = false;
  return o;
}

}  // namespace density
