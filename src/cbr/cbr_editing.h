#pragma once
// The editing rules of the CBR window's four input grids, as pure functions
// on their text models: where a press opens the floating editor (or the
// swell date picker), what Enter stores and where it moves, where the arrow
// keys move, and how the penetration grid gains and loses rows. The window's
// editors call these; nothing here touches a widget.

#include <QDate>
#include <QString>
#include <optional>

#include "common/message.h"

class GridModel;

namespace cbr {

// The input grids: MSHWater (txtData), MSHCompaction (txtData1), MSHSwell
// (txtData2, and dtpSwell on column 0), MSHPenetrate1 (txtData3).
enum class EditGrid { Water, Compaction, Swell, Penetration };

// Input area of a grid as it stands (rows and columns the editor works on).
int FirstInputRow(EditGrid grid);                       // 1, 2, 3, 0
int LastInputRow(EditGrid grid, const GridModel& g);    // 4, 6, 7, rows - 1
int LastInputCol(EditGrid grid, const GridModel& g);    // 6, 6, 7, 7
// True for the columns the text editor opens on: all of Water and
// Compaction; 1, 3, 5, 7 of Swell; 0, 1, 4, 7 of Penetration.
bool IsTextColumn(EditGrid grid, int col);

// What a mouse press on a grid does, from the press's height yTw (twips
// from the grid's top) against the current row's height: Water 5 rows,
// Compaction 7.1 rows (the top tenth of the wet density row included),
// Swell 8 rows, Penetration 5 rows. In the band, a text column opens the
// grid's editor (hiding the other three) and column 0 of Swell the date
// picker; elsewhere the grid's editor (for Swell also the picker) is hidden.
enum class PressAction { OpenEditor, OpenDatePicker, Hide };
PressAction PressOn(EditGrid grid, const GridModel& g, double yTw);

// What Enter stores: the typed text without leading and trailing blanks.
QString StoreText(const QString& typed);

// What a key did, for the editor: take the current cell's text again (after
// a move, or to drop what was typed), and a message when the penetration
// grid refused a row.
struct KeyOutcome {
  bool reload = false;
  std::optional<CalcMessage> refused;
};

enum class Arrow { Left, Up, Right, Down };

// Moves the current cell by an arrow key, by the grid's rule: Down one row
// while above the last input row; Up one row while above the first (Swell
// reaches its rows 1 and 2); Left and Right skip the computed columns of
// Swell and Penetration and wrap to the next row; Right from the last column
// of the last penetration row appends a row. A refused Up, Down, or Left of
// Water and Compaction changes nothing; a refused Right, and a refused Left
// of Swell and Penetration, reload the cell's stored text.
KeyOutcome ArrowKey(EditGrid grid, GridModel& g, Arrow key);

// Moves the current cell after Enter has stored the editor's text: down the
// column and on to the top of the next input column, from the last input
// cell back to the first. The penetration grid moves by the penetration of
// the current row: below 0.5 in one row down, a new row from the last one;
// at 0.5 in to the top of the next dial column, from the last one back to
// (0, 0); above 0.5 in it stays. The editor then reloads the cell's text,
// all of it selected.
KeyOutcome EnterKey(EditGrid grid, GridModel& g);

// Appends a penetration row with its load and stress cells shaded and makes
// column 0 of it current; refused with a message at PenetrationGrid::kMaxRows rows.
std::optional<CalcMessage> AppendPenetrationRow(GridModel& MSHPenetrate1);

// Drops the trailing rows whose penetration is blank, whatever their dial
// readings hold (Escape in the penetration editor, the mouse over the tab
// control); one row always remains.
void DropTrailingBlankRows(GridModel& MSHPenetrate1);

// The date the swell date picker opens on: the cell's date, today when the
// cell is blank or holds no date.
QDate SwellPickerDate(const QString& cellText, const QDate& today);
// The text a picked date leaves in the cell the picker was opened on.
QString SwellDateText(const QDate& date);

}  // namespace cbr
