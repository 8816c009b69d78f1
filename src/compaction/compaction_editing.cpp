/*
 * Builds the option sets of the window's two floating cell editors: which rows take input, how
 * tall the band is, and what text Enter stores in the cell.
 */
#include "compaction/compaction_editing.h"

#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace compaction {

CellEditor::Options WaterContentEditor(GridModel* density) {
  CellEditor::Options o;
  o.firstRow = 1;
  o.lastRowOffset = 4;
  o.bandFactor = 5.5;
  o.store = [](const GridModel&, int row, int, const QString& t) {
    // Row 1 holds the can number and is kept as typed; every other input row is a mass and goes
    // through the two-decimal format.
    return row == 1 ? t : num::FormatText(t, u"#0.00");
  };
  o.rightClickDeletesColumn = true;
  if (density) o.alsoClear.append(density);
  return o;
}

CellEditor::Options DensityEditor() {
  CellEditor::Options o;
  o.firstRow = 0;
  o.lastRowOffset = 5;
  o.bandFactor = 3.5;
  o.store = [](const GridModel& g, int row, int col, const QString& t) {
    // "/" repeats the mould of the previous sample.
    if (row == 2 && col >= 2 && t == QStringLiteral("/")) return g.text(2, col - 1);
    return t;
  };
  return o;
}

}  // namespace compaction
