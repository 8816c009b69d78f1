// The two trial grids' shape: rows, captions, widths that fill the grid,
// centred trial columns and the shading of the computed rows.
#include <gtest/gtest.h>

#include "print_qstring.h"

#include "atterberg/atterberg_grids.h"
#include "common/colors.h"
#include "platform/grid/gridmodel.h"

using namespace atterberg;

TEST(TrialGrids, ShapeCaptionsAndShading) {
  struct Case {
    const char* name;
    void (*layOut)(GridModel&, int);
    int rows;
    int firstComputed;
    QStringList captions;
  } cases[] = {{"MSHLL", LayOutLiquidLimitGrid, 8, 5, LiquidLimitCaptions()},
               {"MSHPL", LayOutPlasticLimitGrid, 9, 4, PlasticLimitCaptions()}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    GridModel g;
    g.setText(1, 1, "kept");
    k.layOut(g, kGridWidthTw);
    EXPECT_EQ(g.rows(), k.rows);
    EXPECT_EQ(g.cols(), 6);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(g.text(1, 1), "kept");
    QStringList head, column;
    for (int c = 0; c < 6; ++c) head << g.text(0, c);
    for (int r = 1; r < k.rows; ++r) column << g.text(r, 0);
    EXPECT_EQ(head, QStringList({"Test No. ", "1 ", "2 ", "3 ", "4 ", "5 "}));
    EXPECT_EQ(column, k.captions);
    for (int c = 1; c <= 5; ++c) {
      EXPECT_EQ(g.colAlignment(c), GridModel::AlignCenter);
      for (int r = 1; r < k.rows; ++r)
        EXPECT_EQ(g.backColor(r, c), r >= k.firstComputed ? vb::kShaded : g.backColorDefault())
            << r << "," << c;
    }
    // All rows keep one height: the editors' press bands count on it.
    for (int r = 1; r < k.rows; ++r) EXPECT_EQ(g.rowHeight(r), g.rowHeight(0));
  }
  // Captions carry their trailing blank except the three the window shows without.
  EXPECT_EQ(LiquidLimitCaptions().last(), "Water content, (%)");
  EXPECT_EQ(PlasticLimitCaptions()[5], "Water content, (%) ");
  EXPECT_EQ(PlasticLimitCaptions()[6], "Plastic Limit, (%)");
}

TEST(TrialGrids, ColumnsFillTheGridWidth) {
  EXPECT_EQ(TrialColumnWidth(9240), 1348);
  // (9250 - 2500) / 5 = 1350; (9242.5 ...) ties go to the even twip.
  EXPECT_EQ(TrialColumnWidth(9250), 1350);
  EXPECT_EQ(TrialColumnWidth(2500 + 5 * 1347 + 2), 1347);  // 1347.4
  GridModel g;
  LayOutLiquidLimitGrid(g, 9240);
  int sum = 0;
  for (int c = 0; c < 6; ++c) sum += g.colWidth(c);
  EXPECT_EQ(g.colWidth(0), 2500);
  EXPECT_EQ(sum, 9240);
}
