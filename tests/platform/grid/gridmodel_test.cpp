/*
 * Unit tests for GridModel on its own, with no widget: cell text kept or dropped as the row count
 * changes, out-of-range reads and writes, filling the fixed row and column from a format string,
 * back colour fallbacks, and reading a number from cell text.
 */
#include <gtest/gtest.h>

#include "platform/grid/gridmodel.h"

namespace {

TEST(GridModel, KeepsTextsWhenRowsChange) {
  GridModel g(3, 3, 1, 1);
  g.setText(2, 2, "x");
  g.setRows(5);
  EXPECT_EQ(g.text(2, 2), "x");
  // Shrinking to two rows drops row 2 and its text for good, so growing back to three rows gives
  // an empty cell, not "x".
  g.setRows(2);
  EXPECT_EQ(g.text(2, 2), "");  // gone with its row
  g.setRows(3);
  EXPECT_EQ(g.text(2, 2), "");
}

TEST(GridModel, OutOfRangeIsHarmless) {
  GridModel g(2, 2);
  g.setText(9, 9, "x");
  EXPECT_EQ(g.text(9, 9), "");
  EXPECT_EQ(g.text(-1, 0), "");
}

TEST(GridModel, FormatStringFillsRowZeroAndColumnZero) {
  GridModel g(4, 4, 1, 1);
  g.setFormatString(
      "|^1 |^2 |^3 ;Mold No. |Dry Density (g/cm^3)  |CBR at 0.1 in. (%) |CBR at 0.2 in. (%)");
  // The test expects the part before the semicolon to fill row 0 across the columns and the part
  // after it to fill column 0 down the rows.
  EXPECT_EQ(g.text(0, 1), "1 ");
  EXPECT_EQ(g.text(0, 3), "3 ");
  EXPECT_EQ(g.colAlignment(2), GridModel::AlignCenter);
  EXPECT_EQ(g.text(0, 0), "Mold No. ");
  EXPECT_EQ(g.text(3, 0), "CBR at 0.2 in. (%)");
}

TEST(GridModel, BackColourFallsBackToDefaults) {
  GridModel g(3, 3, 1, 1);
  EXPECT_EQ(g.backColor(0, 1), g.backColorFixed());
  EXPECT_EQ(g.backColor(1, 1), g.backColorDefault());
  g.setBackColor(1, 1, 0x123456);
  EXPECT_EQ(g.backColor(1, 1), 0x123456u);
}

TEST(GridModel, ValueReadsTheLeadingNumber) {
  GridModel g(2, 2);
  g.setText(1, 1, " 12.50 g");
  EXPECT_DOUBLE_EQ(g.value(1, 1), 12.5);
}

}  // namespace
