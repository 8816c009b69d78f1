// The six grids' shapes as the field density window shows them.
#include <gtest/gtest.h>

#include "common/colors.h"
#include "density_fixture.h"

using namespace density;

namespace {

// ShapeGrid resets a model that was already used. The text left at (1,1) is cleared and the cursor
// goes back to (1,1). Every grid gets seven columns, with one fixed row and one fixed column.
TEST(DensityGrids, SizesWidthsAndRowHeights) {
  struct Case {
    GridId id;
    int rows, lastInput, captionWidth, dataWidth, rowHeight;
  } cases[] = {
      // Calibration columns take two shares of (9255 - 3000) / 6; the test
      // hole columns one, 1042.5 rounded to the even 1042.
      {GridId::Wsand, 5, 2, 3000, 2085, 288},   {GridId::Dsand, 8, 4, 3000, 2085, 287},
      {GridId::Wsoil, 4, 2, 3010, 1042, 345},   {GridId::Volume, 7, 2, 3010, 1042, 327},
      {GridId::Water, 7, 3, 3010, 1042, 327},   {GridId::Summary, 5, 1, 3010, 1042, 341},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(Spec(k.id).name.toStdString());
    GridModel g;
    // This text is written before shaping so the test can show that shaping clears it.
    g.setText(1, 1, QStringLiteral("left over"));
    ShapeGrid(g, k.id);
    EXPECT_EQ(g.rows(), k.rows);
    EXPECT_EQ(g.cols(), 7);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 1);
    EXPECT_EQ(Spec(k.id).lastInputRow, k.lastInput);
    EXPECT_EQ(g.colWidth(0), k.captionWidth);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.colWidth(c), k.dataWidth) << c;
    for (int r = 0; r < k.rows; ++r) EXPECT_EQ(g.rowHeight(r), k.rowHeight) << r;
    EXPECT_EQ(g.text(1, 1), "");
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
  }
}

// Header texts are compared exactly as stored, including their uneven trailing blanks. For
// example, "3" has none while "6  " has two.
TEST(DensityGrids, CaptionsAndAlignment) {
  GridModel g;
  ShapeGrid(g, GridId::Wsand);
  // The corner holds column 0's own caption, as stored.
  const char* heads[] = {"Determination no.  ", "1 ", "2 ", "3", "4 ", "5 ", "6  "};
  for (int c = 0; c < 7; ++c) EXPECT_EQ(g.text(0, c), heads[c]) << c;
  EXPECT_EQ(g.text(4, 0), "Average, (g)");
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.colAlignment(c), GridModel::AlignCenter) << c;
  EXPECT_EQ(g.cellAlignment(0, 0), GridModel::AlignCenter);

  ShapeGrid(g, GridId::Summary);
  EXPECT_EQ(g.text(0, 0), "Test Hole no.");
  EXPECT_EQ(g.text(1, 0), "MDD from Compation Test, (g/cm^3)");
  EXPECT_EQ(g.text(4, 0), "Percent Compaction, (%)");
  // The Summary format string joins the column heads with "|" and puts the row captions after ";".
  EXPECT_EQ(FormatString(GridId::Summary),
            "|^1 |^2 |^3|^4 |^5 |^6  ;Test Hole no.|MDD from Compation Test, "
            "(g/cm^3)|Wet Density in Field, (g/cm^3)|Dry Density in Field, (g/cm^3)|Percent "
            "Compaction, (%)");

  ShapeGrid(g, GridId::Dsand);
  EXPECT_EQ(g.text(0, 0), "Determination no. ");
  EXPECT_EQ(g.text(3, 0), "Mass of Empty Mold + Baseplate, (g) ");
  // RowCaption drops the trailing blank stored in the cell. Row 8 lies past Dsand's last row (7),
  // so it gives "".
  EXPECT_EQ(RowCaption(GridId::Dsand, 3), "Mass of Empty Mold + Baseplate, (g)");
  EXPECT_EQ(RowCaption(GridId::Dsand, 7), "Density of Sand, (g/cm^3)");
  EXPECT_EQ(RowCaption(GridId::Dsand, 8), "");
}

// Every data cell below lastInputRow is computed and painted vb::kShaded, while input rows keep
// the model's default colour. The caption column and the header row are never computed.
TEST(DensityGrids, ComputedRowsAreShaded) {
  for (GridId id : kAllGrids) {
    SCOPED_TRACE(Spec(id).name.toStdString());
    GridModel g;
    ShapeGrid(g, id);
    for (int r = 1; r < g.rows(); ++r)
      for (int c = 1; c <= 6; ++c) {
        const bool computed = r > Spec(id).lastInputRow;
        EXPECT_EQ(IsComputed(id, r, c), computed) << r << "," << c;
        EXPECT_EQ(g.backColor(r, c), computed ? vb::kShaded : g.backColorDefault()) << r << "," << c;
      }
    EXPECT_FALSE(IsComputed(id, g.rows() - 1, 0));
    EXPECT_FALSE(IsComputed(id, 0, 1));
  }
}

// Wsand merges its header row and the Average row (4), while Dsand merges row 7. Counting
// Spec(id).tab over all grids shows that each of the three tabs holds two grids.
TEST(DensityGrids, FramesAndMergedRows) {
  EXPECT_EQ(Spec(GridId::Wsand).frameCaption, "Mass of Sand in Cone");
  EXPECT_EQ(Spec(GridId::Volume).frameCaption, "Volume of Hole from Sand Cone Method");
  EXPECT_EQ(Spec(GridId::Wsand).mergeRows, (QVector<int>{0, 4}));
  EXPECT_EQ(Spec(GridId::Dsand).mergeRows, (QVector<int>{0, 7}));
  EXPECT_EQ(Spec(GridId::Water).mergeRows, (QVector<int>{0}));
  // Two grids on each page of the tab control.
  int perTab[3] = {};
  for (GridId id : kAllGrids) ++perTab[Spec(id).tab];
  EXPECT_EQ(perTab[0], 2);
  EXPECT_EQ(perTab[1], 2);
  EXPECT_EQ(perTab[2], 2);
}

}  // namespace
