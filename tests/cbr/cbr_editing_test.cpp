// The editing rules of the four input grids: presses, Enter, the arrow keys,
// and the penetration grid's rows.

#include <gtest/gtest.h>

#include "cbr/cbr_editing.h"
#include "cbr_fixture.h"
#include "common/colors.h"

using namespace cbr;
using cbrtest::Grids;

namespace {

// Maps each EditGrid value to its model in the fixture's Grids, so one table of cases can drive
// all four grids; the return after the switch is reached only by a value outside the four
// enumerators.
GridModel& ModelOf(Grids& g, EditGrid grid) {
  switch (grid) {
    case EditGrid::Water: return g.water;
    case EditGrid::Compaction: return g.compaction;
    case EditGrid::Swell: return g.swell;
    case EditGrid::Penetration: return g.penetration;
  }
  return g.water;
}

// One Enter case: the grid, the cell made current before the key, and the cell the cursor must be
// on after it.
struct MoveCase {
  const char* name;
  EditGrid grid;
  int row, col;
  int toRow, toCol;
};

TEST(CbrEditing, EnterMovesDownAndOnToTheNextColumn) {
  // Water (4,6) is the last input cell and wraps to (1,1); water (4,3) goes to the top of the next
  // column, (1,4). Compaction (7,3) lies below the input rows and stays put. Swell goes from its
  // date column to the time column, then to dial column 3, skipping column 2.
  const MoveCase cases[] = {
      {"water last cell", EditGrid::Water, 4, 6, 1, 1},
      {"water down", EditGrid::Water, 2, 6, 3, 6},
      {"water next column", EditGrid::Water, 4, 3, 1, 4},
      {"compaction last cell", EditGrid::Compaction, 6, 6, 2, 1},
      {"compaction below the input rows", EditGrid::Compaction, 7, 3, 7, 3},
      {"swell to the last dial column", EditGrid::Swell, 7, 5, 3, 7},
      {"swell date to time", EditGrid::Swell, 7, 0, 3, 1},
      {"swell time to the first dial", EditGrid::Swell, 7, 1, 3, 3},
      {"swell last cell", EditGrid::Swell, 7, 7, 3, 0},
      {"swell hidden row 2", EditGrid::Swell, 2, 3, 3, 3},
  };
  for (const MoveCase& tc : cases) {
    // A fresh Grids for each case, so no cursor or text from one case reaches the next.
    Grids g;
    GridModel& m = ModelOf(g, tc.grid);
    m.setCurrent(tc.row, tc.col);
    const KeyOutcome out = EnterKey(tc.grid, m);
    // Every Enter case expects a reload and no refusal, including the compaction case where the
    // cursor does not move.
    EXPECT_TRUE(out.reload) << tc.name;
    EXPECT_FALSE(out.refused) << tc.name;
    EXPECT_EQ(m.row(), tc.toRow) << tc.name;
    EXPECT_EQ(m.col(), tc.toCol) << tc.name;
  }
}

struct ArrowCase {
  const char* name;
  EditGrid grid;
  int row, col;
  Arrow key;
  int toRow, toCol;
  // Expected reload flag; a case can keep its cell and still reload, as "water right at the last
  // cell" and "swell left at the date" do.
  bool reload;
};

TEST(CbrEditing, ArrowKeysFollowEachGridsRule) {
  // Swell right from column 1 lands on 3 and left from 3 lands on 1, stepping over column 2; from
  // column 7 it wraps to column 0 of the next row. Penetration right from 1 lands on 4 and left
  // from 7 lands on 4, stepping over two columns each way. Up in the swell grid reaches rows 2 and
  // 1 but stops at row 1 without a reload.
  const ArrowCase cases[] = {
      {"water right wraps", EditGrid::Water, 2, 6, Arrow::Right, 3, 1, true},
      {"water right at the last cell", EditGrid::Water, 4, 6, Arrow::Right, 4, 6, true},
      {"water left at column 1 keeps the typing", EditGrid::Water, 3, 1, Arrow::Left, 3, 1, false},
      {"water down stops at row 4", EditGrid::Water, 4, 2, Arrow::Down, 4, 2, false},
      {"compaction up from row 2", EditGrid::Compaction, 2, 3, Arrow::Up, 2, 3, false},
      {"compaction left from column 1", EditGrid::Compaction, 4, 1, Arrow::Left, 4, 1, false},
      {"swell right skips the elapsed time", EditGrid::Swell, 2, 1, Arrow::Right, 2, 3, true},
      {"swell left skips it back", EditGrid::Swell, 2, 3, Arrow::Left, 2, 1, true},
      {"swell right wraps to the date", EditGrid::Swell, 4, 7, Arrow::Right, 5, 0, true},
      {"swell left at the date drops the typing", EditGrid::Swell, 4, 0, Arrow::Left, 4, 0, true},
      {"swell up reaches row 2", EditGrid::Swell, 3, 1, Arrow::Up, 2, 1, true},
      {"swell up reaches row 1", EditGrid::Swell, 2, 1, Arrow::Up, 1, 1, true},
      {"swell up stops at row 1", EditGrid::Swell, 1, 1, Arrow::Up, 1, 1, false},
      {"penetration right skips load and stress", EditGrid::Penetration, 0, 1, Arrow::Right, 0, 4, true},
      {"penetration left skips them back", EditGrid::Penetration, 0, 7, Arrow::Left, 0, 4, true},
      {"penetration left at column 0", EditGrid::Penetration, 0, 0, Arrow::Left, 0, 0, true},
  };
  for (const ArrowCase& tc : cases) {
    Grids g;
    GridModel& m = ModelOf(g, tc.grid);
    m.setCurrent(tc.row, tc.col);
    const KeyOutcome out = ArrowKey(tc.grid, m, tc.key);
    EXPECT_EQ(m.row(), tc.toRow) << tc.name;
    EXPECT_EQ(m.col(), tc.toCol) << tc.name;
    EXPECT_EQ(out.reload, tc.reload) << tc.name;
  }
}

TEST(CbrEditing, EnterInThePenetrationGridFollowsThePenetration) {
  struct Case {
    const char* name;
    const char* penetration;  // of the current (last) row 0
    int col;
    int toRow, toCol, rows;
  };
  // 0.025 is under 0.5, so Enter adds row 1 and moves to its column 0. At exactly 0.5, whether
  // written "0.5" or "0.500", the cursor walks 0 to 1, 1 to 4, 4 to 7 and 7 back to 0 on the same
  // row. 0.6 keeps the cursor on its cell, and a blank or non-numeric text counts as 0.
  const Case cases[] = {
      {"below 0.5 in: a new row", "0.025", 0, 1, 0, 2},
      {"0.5 in: top of the first dial column", "0.5", 0, 0, 1, 1},
      {"0.500 is 0.5", "0.500", 1, 0, 4, 1},
      {"0.5 in, second dial: top of the third", "0.5", 4, 0, 7, 1},
      {"0.5 in, last dial: back to the start", "0.5", 7, 0, 0, 1},
      {"beyond 0.5 in: stays", "0.6", 0, 0, 0, 1},
      {"blank counts 0: a new row", "", 4, 1, 0, 2},
      {"a word counts 0: a new row", "abc", 7, 1, 0, 2},
  };
  for (const Case& tc : cases) {
    Grids g;
    // The freshly shaped grid has one row, so row 0 is both the current and the last row.
    g.penetration.setText(0, 0, tc.penetration);
    g.penetration.setCurrent(0, tc.col);
    const KeyOutcome out = EnterKey(EditGrid::Penetration, g.penetration);
    EXPECT_FALSE(out.refused) << tc.name;
    EXPECT_EQ(g.penetration.rows(), tc.rows) << tc.name;
    EXPECT_EQ(g.penetration.row(), tc.toRow) << tc.name;
    EXPECT_EQ(g.penetration.col(), tc.toCol) << tc.name;
  }
  // Inside the grid Enter goes one row down in the same column.
  Grids g;
  // After PenetrationIntervals has run, Enter from (3,4) must go to (4,4) in the same column
  // rather than follow the last-row penetration rule above.
  PenetrationIntervals(g.penetration);
  g.penetration.setCurrent(3, 4);
  EnterKey(EditGrid::Penetration, g.penetration);
  EXPECT_EQ(g.penetration.row(), 4);
  EXPECT_EQ(g.penetration.col(), 4);
}

TEST(CbrEditing, NewPenetrationRowsAreShadedAndEmpty) {
  Grids g;
  g.penetration.setText(0, 0, "0.025");
  g.penetration.setCurrent(0, 0);
  EnterKey(EditGrid::Penetration, g.penetration);
  ASSERT_EQ(g.penetration.rows(), 2);
  // The new row is blank in all ten columns. Columns 2, 3, 5, 6, 8 and 9 are shaded, and 0, 1, 4
  // and 7, the columns the arrow keys stop on, are not.
  for (int c = 0; c < 10; ++c) EXPECT_EQ(g.penetration.text(1, c), "");
  for (int c : {2, 3, 5, 6, 8, 9}) EXPECT_EQ(g.penetration.backColor(1, c), vb::kShaded) << c;
  for (int c : {0, 1, 4, 7}) EXPECT_NE(g.penetration.backColor(1, c), vb::kShaded) << c;
  // Right from the last column of the last row adds a row whatever the penetration.
  g.penetration.setText(1, 0, "0.9");
  g.penetration.setCurrent(1, 7);
  ArrowKey(EditGrid::Penetration, g.penetration, Arrow::Right);
  EXPECT_EQ(g.penetration.rows(), 3);
  EXPECT_EQ(g.penetration.row(), 2);
  EXPECT_EQ(g.penetration.col(), 0);
}

TEST(CbrEditing, PenetrationGridNeverGrowsPastTwentyRows) {
  Grids g;
  // The later checks expect kMaxRows to be 20. From row 19 at 0.475, under 0.5, Enter would append
  // a row but is refused with a "Warning" whose text names 20, and the grid and cursor stay as
  // they were.
  g.penetration.setRows(PenetrationGrid::kMaxRows);
  g.penetration.setText(19, 0, "0.475");
  g.penetration.setCurrent(19, 0);
  KeyOutcome out = EnterKey(EditGrid::Penetration, g.penetration);
  ASSERT_TRUE(out.refused.has_value());
  EXPECT_EQ(out.refused->title, "Warning");
  EXPECT_TRUE(out.refused->text.contains("20")) << out.refused->text.toStdString();
  EXPECT_EQ(g.penetration.rows(), 20);
  EXPECT_EQ(g.penetration.row(), 19);
  EXPECT_EQ(g.penetration.col(), 0);
  g.penetration.setCurrent(19, 7);
  // The right arrow from the last column of the last row is refused at the limit too.
  // AppendPenetrationRow called directly must also return a value, not nullopt, at the limit.
  out = ArrowKey(EditGrid::Penetration, g.penetration, Arrow::Right);
  EXPECT_TRUE(out.refused.has_value());
  EXPECT_EQ(g.penetration.rows(), 20);
  EXPECT_FALSE(AppendPenetrationRow(g.penetration) == std::nullopt);
}

TEST(CbrEditing, TrailingRowsWithoutAPenetrationAreDropped) {
  Grids g;
  // Row 3's penetration is whitespace only, so rows 2 to 4 all count as blank and are dropped. The
  // grid ends at 2 rows, and the cursor, which was on row 4, moves to the new last row 1.
  g.penetrationRow(0, "0.000", "0", "0", "0");
  g.penetrationRow(1, "0.025", "5", "", "");
  g.penetrationRow(2, "", "", "", "");
  g.penetrationRow(3, "  ", "12", "13", "");  // dial readings do not keep a row
  g.penetrationRow(4, "", "", "", "");
  g.penetration.setCurrent(4, 0);
  DropTrailingBlankRows(g.penetration);
  EXPECT_EQ(g.penetration.rows(), 2);
  EXPECT_EQ(g.penetration.row(), 1);
  // A single blank row stays.
  Grids one;
  // A grid whose only row is blank keeps that row.
  DropTrailingBlankRows(one.penetration);
  EXPECT_EQ(one.penetration.rows(), 1);
}

TEST(CbrEditing, EnterStoresTheTextWithoutOuterBlanks) {
  // Only the outer blanks go: "  12.5  " becomes "12.5", all blanks become empty, and the inner
  // blank of "A 1" stays.
  EXPECT_EQ(StoreText("  12.5  "), "12.5");
  EXPECT_EQ(StoreText("   "), "");
  EXPECT_EQ(StoreText("A 1"), "A 1");
}

TEST(CbrEditing, PressesOpenEditorsInsideTheBand) {
  struct Case {
    const char* name;
    EditGrid grid;
    int row, col;
    double yTw;
    PressAction action;
  };
  // yTw is the press's vertical position. In compaction row 7 a press at 1690 opens an editor and
  // one at 1710 hides it, so the band's lower edge lies between those two values. The swell date
  // column opens a date picker instead of an editor. Water row 5, swell column 2 and penetration
  // column 3 hide on a press.
  const Case cases[] = {
      {"water input", EditGrid::Water, 2, 3, 700, PressAction::OpenEditor},
      {"water computed row", EditGrid::Water, 5, 3, 1250, PressAction::Hide},
      {"compaction top tenth of row 7", EditGrid::Compaction, 7, 2, 1690, PressAction::OpenEditor},
      {"compaction lower in row 7", EditGrid::Compaction, 7, 2, 1710, PressAction::Hide},
      {"compaction row 8", EditGrid::Compaction, 8, 2, 1950, PressAction::Hide},
      {"swell time", EditGrid::Swell, 4, 1, 1000, PressAction::OpenEditor},
      {"swell date", EditGrid::Swell, 4, 0, 1000, PressAction::OpenDatePicker},
      {"swell elapsed time", EditGrid::Swell, 4, 2, 1000, PressAction::Hide},
      {"penetration dial", EditGrid::Penetration, 0, 4, 100, PressAction::OpenEditor},
      {"penetration stress", EditGrid::Penetration, 0, 3, 100, PressAction::Hide},
  };
  for (const Case& tc : cases) {
    Grids g;
    GridModel& m = ModelOf(g, tc.grid);
    m.setCurrent(tc.row, tc.col);
    EXPECT_EQ(PressOn(tc.grid, m, tc.yTw), tc.action) << tc.name;
  }
}

TEST(CbrEditing, SwellDatePickerOpensOnTheCellsDate) {
  const QDate today(2024, 6, 1);
  // Blank, whitespace-only and unparsable texts all fall back to the given day. "05/03/2024" is
  // read as day 5 of month 3, and SwellDateText writes a date back in that same day/month/year
  // form.
  EXPECT_EQ(SwellPickerDate("", today), today);
  EXPECT_EQ(SwellPickerDate("   ", today), today);
  EXPECT_EQ(SwellPickerDate("05/03/2024", today), QDate(2024, 3, 5));
  EXPECT_EQ(SwellPickerDate("not a date", today), today);
  EXPECT_EQ(SwellDateText(QDate(2024, 3, 5)), "05/03/2024");
}

}  // namespace
