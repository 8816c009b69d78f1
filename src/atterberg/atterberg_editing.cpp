/*
 * Builds the cell-editor options for the two trial grids and the Enter order of the header fields.
 * TrialEditor fills the options both grids share, and LiquidLimitEditor and PlasticLimitEditor
 * pass it each grid's row count, last input row and press band.
 */
#include "atterberg/atterberg_editing.h"

#include "platform/grid/gridmodel.h"

namespace atterberg {
namespace {

CellEditor::Options TrialEditor(int gridRows, int lastInputRow, double bandRows) {
  CellEditor::Options o;
  o.firstRow = kFirstInputRow;
  // The last input row is given as a distance from the grid's foot, so MSHLL's offset is 4.
  o.lastRowOffset = gridRows - lastInputRow;
  o.firstCol = kFirstInputCol;
  o.lastColOffset = kGridCols - kLastInputCol;
  o.bandFactor = bandRows;
  o.store = StoreTyped;
  o.enterMove = CellEditor::EnterMove::DownThenNextColumn;
  o.arrows = CellEditor::ArrowKeys::AllFour;
  o.followCell = true;
  // The editors only move by the keys and presses; losing the focus leaves
  // the current cell where it is.
  o.advanceOnFocusLoss = false;
  o.useClickFlag = false;
  return o;
}

}  // namespace

QString StoreTyped(const GridModel&, int, int, const QString& trimmedText) { return trimmedText; }

CellEditor::Options LiquidLimitEditor() {
  return TrialEditor(kLLRows, kLLLastInputRow, kLLPressBandRows);
}

CellEditor::Options PlasticLimitEditor() {
  return TrialEditor(kPLRows, kPLLastInputRow, kPLPressBandRows);
}

QStringList HeaderEnterChain() {
  return {QStringLiteral("txtClient"), QStringLiteral("txtID"),   QStringLiteral("txtProject"),
          QStringLiteral("txtLocation"), QStringLiteral("txtSoil"), QStringLiteral("cboTest"),
          QStringLiteral("cboCheck")};
}

QString NextHeaderField(const QString& field) {
  const QStringList chain = HeaderEnterChain();
  // indexOf gives -1 for a field outside the chain, and the last field has no successor; both
  // yield an empty name.
  const qsizetype i = chain.indexOf(field);
  return i >= 0 && i + 1 < chain.size() ? chain[i + 1] : QString();
}

}  // namespace atterberg
