// The sieve grid's shape and the sieve catalogue as the window and the
// report share them.

#include <gtest/gtest.h>

#include "print_qstring.h"

#include "common/colors.h"
#include "platform/grid/gridmodel.h"
#include "sieve/sieve_catalogue.h"
#include "sieve/sieve_grids.h"

using namespace sieve;

namespace {

// ShapeSieveGrid gives one fixed caption row over ten sieve rows and eight columns, with no fixed
// column.
TEST(SieveGrid, ShapeAsTheWindowShowsIt) {
  GridModel g;
  ShapeSieveGrid(g);
  EXPECT_EQ(g.rows(), 11);
  EXPECT_EQ(g.cols(), 8);
  EXPECT_EQ(g.fixedRows(), 1);
  EXPECT_EQ(g.fixedCols(), 0);
  EXPECT_EQ(g.rowHeight(0), 800);
  int height = 0;
  // The sum covers every row, caption included, so the ten sieve rows and the 800-high caption
  // together must equal kSieveGridHeightTw exactly.
  for (int r = 0; r < g.rows(); ++r) height += g.rowHeight(r);
  EXPECT_EQ(height, kSieveGridHeightTw);  // the sieve rows fill the grid
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(g.colWidth(c), 1157) << c;
    EXPECT_EQ(g.colAlignment(c), GridModel::AlignCenter) << c;
  }
  EXPECT_EQ(g.cellAlignment(0, 0), GridModel::AlignLeft);  // only column 0's caption
  EXPECT_EQ(g.cellAlignment(0, 1), GridModel::AlignCenter);
  // Each caption has three lines split by CR LF; column 0's third line is three spaces rather than
  // empty.
  EXPECT_EQ(g.text(0, 0), "Sieve\r\nNumber\r\n   ");
  EXPECT_EQ(g.text(0, 2), "Mass of\r\nSieve\r\n(g)");
  EXPECT_EQ(g.text(0, 3), "Mass of\r\nSieve + Soil\r\n(g)");
  EXPECT_EQ(g.text(0, 7), "Percent\r\nPassing\r\n(%)");
  // Computed cells shaded, typed ones not.
  for (int r = 1; r <= 10; ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(g.backColor(r, c) == vb::kShaded, c >= 4) << r << "," << c;
  // Shaping leaves the current cell on the last sieve row's last column.
  EXPECT_EQ(g.row(), 10);
  EXPECT_EQ(g.col(), 7);
}

// ListItems pads names with spaces of differing widths, while FindSieve ignores outer padding ("
// #8 " matches) but not inner spaces ("#4 0") or case.
TEST(SieveCatalogue, ListItemsAndOpenings) {
  const QStringList items = ListItems();
  ASSERT_EQ(items.size(), 20);
  EXPECT_EQ(items.front(), "     2 in");
  EXPECT_EQ(items[6], "     #4      ");
  EXPECT_EQ(items[8], "     #10    ");
  EXPECT_EQ(items[16], "     #100  ");
  EXPECT_EQ(items.back(), "     Pan    ");
  EXPECT_EQ(FindSieve(QStringLiteral("  #8 "))->openingText, "2.36");
  EXPECT_EQ(FindSieve(QStringLiteral("#40"))->openingText, "0.425");
  EXPECT_EQ(FindSieve(QStringLiteral("Pan"))->openingText, "  ");
  EXPECT_FALSE(FindSieve(QStringLiteral("#4 0")));
  EXPECT_FALSE(FindSieve(QStringLiteral("pan")));  // names compare with their case
  // MarkerSize accepts the padded list text as it stands, and gives no value for the pan or an
  // empty name.
  EXPECT_DOUBLE_EQ(*MarkerSize(QStringLiteral("#8")), 2.36);
  EXPECT_DOUBLE_EQ(*MarkerSize(QStringLiteral("     3/8 in")), 9.51);
  EXPECT_FALSE(MarkerSize(QStringLiteral("Pan")));
  EXPECT_FALSE(MarkerSize(QStringLiteral("")));
}

}  // namespace
