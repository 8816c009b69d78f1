/*
 * Keyboard and mouse rules for the two floating cell editors, worked out from row and column
 * numbers alone. EnterMove and ArrowMove both take the input band from LastInputRow and
 * LastInputCol, so the band follows the grid's current size rather than fixed numbers. The moves
 * step over the trial grid's computed rows, and StoredText leaves those rows' text unchanged.
 */
#include "specific_gravity/specific_gravity_editing.h"

#include "platform/grid/gridmodel.h"
#include "specific_gravity/specific_gravity_grids.h"

namespace specific_gravity {
namespace {

constexpr double kCalibrationBandWidths = 2.5;  // cell widths from the grid's left
constexpr double kSpecificBandHeights = 7.5;     // cell heights from the grid's top

}  // namespace

int LastInputRow(EditGrid grid, int rows) {
  return grid == EditGrid::Calibration ? rows - 1 : rows - 5;
}

int LastInputCol(EditGrid, int cols) { return cols - 1; }

bool IsEditableCell(EditGrid grid, int row, int col) {
  if (col < 1) return false;
  if (grid == EditGrid::Calibration)
    return row >= 1 && row <= kCalibrationPoints && col <= kTemperatureCol;
  return col <= kTrials && IsInputRow(row);
}

CellMove EnterMove(EditGrid grid, int rows, int cols, int r, int c) {
  const int R = LastInputRow(grid, rows), C = LastInputCol(grid, cols);
  if (grid == EditGrid::Calibration) {
    // With the 8 x 3 calibration grid, R is 7 and C is 2: Enter at (3, 1) goes to (4, 1), at (7,
    // 1) to (1, 2), and at (7, 2) stays.
    if (r < R && c <= C) return {r + 1, c, true};
    if (r == R && c < kTemperatureCol) return {1, c + 1, true};
    return {r, c, true};
  }
  // This is tested before the general downward step so that the temperature row jumps over the
  // computed flask + water row instead of landing on it.
  if (c <= C && r == kTrialTemperatureRow) return {kFlaskWaterSoilRow, c, true};
  if (c <= C && r < R) return {r + 1, c, true};
  if (r == R && c < kTrials) return {kTrialTemperatureRow, c + 1, true};
  return {r, c, true};
}

std::optional<CellMove> ArrowMove(EditGrid grid, int rows, int cols, int r, int c, int key) {
  const int R = LastInputRow(grid, rows), C = LastInputCol(grid, cols);
  const bool trials = grid == EditGrid::Specific;
  switch (key) {
    case Qt::Key_Up:
      if (trials) {
        if (r == kFlaskWaterSoilRow) return CellMove{kTrialTemperatureRow, c, true};
        // At row 1, Up stays put but still reloads, unlike the calibration grid, which reports no
        // move.
        return CellMove{r > 1 ? r - 1 : r, c, true};
      }
      return r > 1 ? CellMove{r - 1, c, true} : CellMove{r, c, false};
    case Qt::Key_Down:
      if (trials) {
        if (r == kTrialTemperatureRow) return CellMove{kFlaskWaterSoilRow, c, true};
        return CellMove{r < R ? r + 1 : r, c, true};
      }
      return r < R ? CellMove{r + 1, c, true} : CellMove{r, c, false};
    case Qt::Key_Left:
      return c > 1 ? CellMove{r, c - 1, true} : CellMove{r, c, false};
    case Qt::Key_Right:
      if (trials && c == C && r == kTrialTemperatureRow) return CellMove{kFlaskWaterSoilRow, 1, true};
      if (r <= R && c < C) return CellMove{r, c + 1, true};
      // Calibration example: Right at (7, 2) fails both tests and stays, with reload set.
      if (r < R && c == C) return CellMove{r + 1, 1, true};
      return CellMove{r, c, true};
    default:
      return std::nullopt;
  }
}

bool PressOpensEditor(EditGrid grid, double xTw, double yTw, int row, double cellWidthTw,
                      double cellHeightTw) {
  if (grid == EditGrid::Calibration) return xTw < kCalibrationBandWidths * cellWidthTw;
  return yTw < kSpecificBandHeights * cellHeightTw && IsInputRow(row);
}

QString StoredText(EditGrid grid, const GridModel& g, int row, int col, const QString& typed) {
  if (grid == EditGrid::Specific && IsComputedRow(row)) return g.text(row, col);
  // Only the space character is trimmed; tabs and other blanks stay in the stored text.
  int a = 0, b = int(typed.size());
  while (a < b && typed[a] == u' ') ++a;
  while (b > a && typed[b - 1] == u' ') --b;
  return typed.mid(a, b - a);
}

const QStringList& HeaderEnterChain() {
  static const QStringList chain = {
      QStringLiteral("txtClient"),   QStringLiteral("txtID"),   QStringLiteral("txtProject"),
      QStringLiteral("txtLocation"), QStringLiteral("txtSoil"), QStringLiteral("cboTest"),
      QStringLiteral("cboCheck")};
  return chain;
}

QString NextHeaderField(const QString& field) {
  const QStringList& chain = HeaderEnterChain();
  const int i = int(chain.indexOf(field));
  // indexOf gives -1 for a field outside the chain, so that field and the last field both give an
  // empty name.
  if (i < 0 || i + 1 >= chain.size()) return QString();
  return chain[i + 1];
}

}  // namespace specific_gravity
