/*
 * Movement and editing rules for the four input grids, working only on a GridModel's size and
 * current cell. FirstInputRow, LastInputRow and LastInputCol bound each grid's input area, and
 * PressOn, ArrowKey and EnterKey move the current cell within it. The returned KeyOutcome tells
 * the editor whether to reload the cell's text or show a refusal. The penetration grid grows
 * through AppendPenetrationRow and shrinks through DropTrailingBlankRows, and its last input row
 * follows its row count.
 */
#include "cbr/cbr_editing.h"

#include "cbr/cbr_calc.h"
#include "cbr/cbr_grids.h"
#include "common/dates.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace cbr {
namespace {

// Penetration at which a dial column ends and the next one starts, in.
constexpr double kLastPenetrationIn = 0.5;

// The next dial column of the penetration grid, and the next input column
// of the swell grid.
int NextPenetrationInput(int col) { return col == 0 ? 1 : col + 3; }
// Swell input columns go 0→1→3→5→7 and penetration dial columns go 0→1→4→7.
int NextSwellInput(int col) { return col == 0 ? 1 : col + 2; }

}  // namespace

int FirstInputRow(EditGrid grid) {
  switch (grid) {
    case EditGrid::Water: return WaterGrid::kCanNo;
    case EditGrid::Compaction: return CompactionGrid::kBlows;
    case EditGrid::Swell: return SwellGrid::kInitial;
    case EditGrid::Penetration: return 0;
  }
  return 0;
}

// The bounds follow the current row count: Water leaves out its last row and Compaction its last
// two.
int LastInputRow(EditGrid grid, const GridModel& g) {
  switch (grid) {
    case EditGrid::Water: return g.rows() - 2;
    case EditGrid::Compaction: return g.rows() - 3;
    case EditGrid::Swell:
    case EditGrid::Penetration: return g.rows() - 1;
  }
  return 0;
}

int LastInputCol(EditGrid grid, const GridModel& g) {
  switch (grid) {
    case EditGrid::Water:
    case EditGrid::Compaction: return g.cols() - 1;
    case EditGrid::Swell: return g.cols() - 2;
    case EditGrid::Penetration: return g.cols() - 3;
  }
  return 0;
}

bool IsTextColumn(EditGrid grid, int col) {
  switch (grid) {
    case EditGrid::Water:
    case EditGrid::Compaction: return true;
    case EditGrid::Swell: return col == 1 || col == 3 || col == 5 || col == 7;
    case EditGrid::Penetration: return col == 0 || col == 1 || col == 4 || col == 7;
  }
  return false;
}

// The band is a multiple of the current row's height, not a sum of the actual row heights. With h
// = 240 twips, the Penetration band is 1200: a press at 1199 can open the editor, while one at
// 1200 hides it.
PressAction PressOn(EditGrid grid, const GridModel& g, double yTw) {
  const double h = g.rowHeight(g.row());
  double band = 0;
  switch (grid) {
    case EditGrid::Water: band = 5 * h; break;
    // Taken in single precision, as the grid's band always was.
    case EditGrid::Compaction: band = double(7.1f * float(h)); break;
    case EditGrid::Swell: band = 8 * h; break;
    case EditGrid::Penetration: band = 5 * h; break;
  }
  if (!(yTw < band)) return PressAction::Hide;
  if (IsTextColumn(grid, g.col())) return PressAction::OpenEditor;
  if (grid == EditGrid::Swell && g.col() == SwellGrid::kDate) return PressAction::OpenDatePicker;
  return PressAction::Hide;
}

// Only space characters are trimmed, so "  12.5 " is stored as "12.5" while tabs remain.
QString StoreText(const QString& typed) {
  int a = 0, b = int(typed.size());
  while (a < b && typed[a] == u' ') ++a;
  while (b > a && typed[b - 1] == u' ') --b;
  return typed.mid(a, b - a);
}

KeyOutcome ArrowKey(EditGrid grid, GridModel& g, Arrow key) {
  KeyOutcome out;
  const int lastRow = LastInputRow(grid, g), lastCol = LastInputCol(grid, g);
  int r = g.row(), c = g.col();
  const bool skipping = grid == EditGrid::Swell || grid == EditGrid::Penetration;
  switch (key) {
    case Arrow::Down:
      if (r < lastRow) ++r;
      break;
    case Arrow::Up: {
      const int top = grid == EditGrid::Water ? 1
                      : grid == EditGrid::Compaction ? 2
                      : grid == EditGrid::Swell ? 1
                                                : 0;
      if (r > top) --r;
      break;
    }
    case Arrow::Left:
      // Left skips computed columns: Penetration goes 7→4→1 and Swell goes 7→5→3→1.
      if (grid == EditGrid::Swell && (c == 3 || c == 5 || c == 7)) c -= 2;
      else if (grid == EditGrid::Penetration && (c == 4 || c == 7)) c -= 3;
      else if (c > (skipping ? 0 : 1)) --c;
      // A refused Left drops what was typed only in the grids that skip columns.
      out.reload = skipping;
      break;
    case Arrow::Right:
      out.reload = true;
      if (grid == EditGrid::Swell && (c == 1 || c == 3 || c == 5)) {
        c += 2;
      } else if (grid == EditGrid::Penetration && (c == 1 || c == 4)) {
        c += 3;
      } else if (grid == EditGrid::Penetration) {
        if (c < lastCol) ++c;
        else if (r < lastRow) { ++r; c = 0; }
        else {
          out.refused = AppendPenetrationRow(g);
          return out;
        }
      } else {
        const int firstCol = grid == EditGrid::Swell ? 0 : 1;
        // At the last cell of Water, Compaction or Swell, Right stays put but still reloads.
        if (r <= lastRow && c < lastCol) ++c;
        else if (r < lastRow && c == lastCol) { ++r; c = firstCol; }
      }
      break;
  }
  // Any move reloads, which overrides the false reload of a Left in Water or Compaction.
  if (r != g.row() || c != g.col()) {
    g.setCurrent(r, c);
    out.reload = true;
  }
  return out;
}

KeyOutcome EnterKey(EditGrid grid, GridModel& g) {
  KeyOutcome out;
  out.reload = true;
  const int r0 = FirstInputRow(grid);
  const int lastRow = LastInputRow(grid, g), lastCol = LastInputCol(grid, g);
  const int r = g.row(), c = g.col();
  if (grid == EditGrid::Penetration) {
    // The move depends on the current row's penetration, compared exactly with 0.5. For example,
    // (4, 1) with p 0.3 moves to (5, 1), (4, 1) with p 0.5 goes to (0, 4), and column 7 with p 0.5
    // goes back to (0, 0). With p above 0.5 no branch matches and the cell stays.
    const double p = num::Val(g.text(r, PenetrationGrid::kPenetration));
    if (c == lastCol && p == kLastPenetrationIn) g.setCurrent(0, 0);
    else if (r == lastRow && c <= lastCol && p < kLastPenetrationIn) out.refused = AppendPenetrationRow(g);
    else if (c <= lastCol && p < kLastPenetrationIn) g.setCurrent(r + 1, c);
    else if (c < lastCol && p == kLastPenetrationIn) g.setCurrent(0, NextPenetrationInput(c));
    return out;
  }
  // The last input cell wraps to the first input row, column 0 for Swell and column 1 otherwise.
  if (r == lastRow && c == lastCol) {
    g.setCurrent(r0, grid == EditGrid::Swell ? 0 : 1);
  } else if (r < lastRow) {
    g.setCurrent(r + 1, c);
  } else if (r == lastRow && c < lastCol) {
    g.setCurrent(r0, grid == EditGrid::Swell ? NextSwellInput(c) : c + 1);
  }
  return out;
}

std::optional<CalcMessage> AppendPenetrationRow(GridModel& g) {
  // The limit is checked before growing. The new row's index is the old row count.
  if (g.rows() >= PenetrationGrid::kMaxRows)
    return CalcMessage{kTitleWarning,
                       QStringLiteral("The penetration readings take at most %1 rows: the "
                                      "project file keeps no more.")
                           .arg(PenetrationGrid::kMaxRows)};
  const int row = g.rows();
  g.setRows(row + 1);
  ShadePenetrationRow(g, row);
  g.setCurrent(row, PenetrationGrid::kPenetration);
  return std::nullopt;
}

// At least one row is kept. If the current row was dropped, the cursor moves to the new last row.
void DropTrailingBlankRows(GridModel& g) {
  while (g.rows() > 1 && IsBlank(g.text(g.rows() - 1, PenetrationGrid::kPenetration)))
    g.setRows(g.rows() - 1);
  if (g.row() >= g.rows()) g.setRow(g.rows() - 1);
}

// A stored text that gives no valid date falls back to today.
QDate SwellPickerDate(const QString& cellText, const QDate& today) {
  if (IsBlank(cellText)) return today;
  const QDate d = dates::FromStored(cellText);
  return d.isValid() ? d : today;
}

QString SwellDateText(const QDate& date) { return dates::ToStored(date); }

}  // namespace cbr
