// The grids as the window opens them, and what the test conditions change
// in them.

#include <gtest/gtest.h>

#include "cbr_fixture.h"
#include "common/colors.h"

using namespace cbr;
using cbrtest::Grids;

namespace {

// Checks each grid model of a fresh Grids against the size the window gives it. Each expectation
// is tagged with the grid's name, so a failure says which grid differs.
TEST(CbrGrids, ShapesAndColumnWidthsAtTheWindowsSizes) {
  Grids g;
  struct Shape {
    const char* name;
    // This is a reference, so the table checks the live GridModel objects inside g and not copies
    // of them.
    const GridModel& m;
    int rows, cols, fixedRows, fixedCols;
  };
  // Fixed rows and columns are the header bands. The swell grids have three heading rows and no
  // fixed column. The penetration body grid has neither, so all ten of its columns are data.
  const Shape shapes[] = {
      {"MSHWater", g.water, 6, 7, 1, 1},         {"MSHCompaction", g.compaction, 9, 7, 2, 1},
      {"MSHHswell", g.swellHead, 4, 9, 3, 0},    {"MSHSwell", g.swell, 8, 9, 3, 0},
      {"MSHPenetrate", g.penetrationHead, 5, 10, 4, 0},
      {"MSHPenetrate1", g.penetration, 1, 10, 0, 0}, {"mshLPC", g.lpc, 4, 4, 1, 1},
  };
  for (const Shape& s : shapes) {
    EXPECT_EQ(s.m.rows(), s.rows) << s.name;
    EXPECT_EQ(s.m.cols(), s.cols) << s.name;
    EXPECT_EQ(s.m.fixedRows(), s.fixedRows) << s.name;
    EXPECT_EQ(s.m.fixedCols(), s.fixedCols) << s.name;
  }
  // (9255 - 2700) / 6 = 1092.5 goes to the even 1092.
  for (const GridModel* m : {&g.water, &g.compaction}) {
    EXPECT_EQ(m->colWidth(0), 2700);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(m->colWidth(c), 1092);
  }
  // Both swell grids share one layout: a first column of 1100 and eight columns of 734, 6972 in
  // all.
  for (const GridModel* m : {&g.swell, &g.swellHead}) {
    EXPECT_EQ(m->colWidth(0), 1100);
    for (int c = 1; c <= 8; ++c) EXPECT_EQ(m->colWidth(c), 734);
  }
  // Both penetration grids share widths so header and body columns line up: nine columns of 907
  // and a last of 1132, 9295 in all.
  for (const GridModel* m : {&g.penetrationHead, &g.penetration}) {
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(m->colWidth(c), 907);
    EXPECT_EQ(m->colWidth(9), 1132);
  }
  EXPECT_EQ(g.lpc.colWidth(0), 1650);
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.lpc.colWidth(c), 775);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(g.lpc.rowHeight(r), 244);
}

TEST(CbrGrids, CaptionsAndShadedComputedCells) {
  Grids g;
  EXPECT_EQ(g.water.text(5, 0), "Moisture Content, (%)");
  EXPECT_EQ(g.water.text(0, 1), "Before Soaking");
  EXPECT_EQ(g.water.text(0, 6), "After Soaking");
  EXPECT_EQ(g.compaction.text(8, 0), "Dry Density, (g/cm^3)");
  // Row 1 of the compaction grid numbers the moulds 1 to 3 twice, once for each soaking half.
  const char* moulds[] = {"1", "2", "3", "1", "2", "3"};
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(g.compaction.text(1, c), moulds[c - 1]);
    // Row 5 of the water grid holds the computed moisture content and is shaded. Row 4, the entry
    // row above it, must not be shaded.
    EXPECT_EQ(g.water.backColor(5, c), vb::kShaded);
    EXPECT_NE(g.water.backColor(4, c), vb::kShaded);
    EXPECT_EQ(g.compaction.backColor(7, c), vb::kShaded);
    EXPECT_EQ(g.compaction.backColor(8, c), vb::kShaded);
  }
  // Three separate "Swelling" headings: the middle pair has no trailing blank.
  EXPECT_EQ(g.swellHead.text(1, 3), "Swelling ");
  EXPECT_EQ(g.swellHead.text(1, 5), "Swelling");
  EXPECT_EQ(g.swellHead.text(1, 8), "Swelling ");
  EXPECT_EQ(g.swellHead.text(0, 4), "1");
  EXPECT_EQ(g.swellHead.text(0, 7), "3");
  // Multi-line headings hold CRLF pairs and are compared exactly.
  EXPECT_EQ(g.swellHead.text(2, 2), "Elapsed\r\nTime(hr)");
  EXPECT_EQ(g.penetrationHead.text(0, 6), "2");
  EXPECT_EQ(g.penetrationHead.text(3, 9), "Stress\r\nP/A\r\n(lb/in^2)");
  // In swell rows 3 to 7, the computed columns are shaded: elapsed time in column 2 and the
  // results in columns 4, 6 and 8.
  for (int r = 3; r <= 7; ++r)
    for (int c : {2, 4, 6, 8}) EXPECT_EQ(g.swell.backColor(r, c), vb::kShaded);
  // Columns 1, 4 and 7 are dial entries. The two columns after each one, which are computed, are
  // shaded.
  for (int c : {2, 3, 5, 6, 8, 9}) EXPECT_EQ(g.penetration.backColor(0, c), vb::kShaded);
  const char* lpcRow0[] = {"", "1 ", "2 ", "3 "};
  const char* lpcCol0[] = {"Mold No. ", "Dry Density (g/cm^3)  ", "CBR at 0.1 in. (%) ",
                           "CBR at 0.2 in. (%)"};
  for (int i = 0; i < 4; ++i) {
    // Cell (0,0) is both the first row and the first column, so it is checked against the column
    // caption.
    EXPECT_EQ(g.lpc.text(0, i), i == 0 ? lpcCol0[0] : lpcRow0[i]);
    EXPECT_EQ(g.lpc.text(i, 0), lpcCol0[i]);
  }
}

TEST(CbrGrids, SoakingConditionRewritesTheCaptionsOnly) {
  Grids g;
  g.water.setText(2, 1, "150");
  g.swell.setText(4, 3, "1.50");
  // Both splits the six columns into Unsoaked 1 to 3 and Soaked 4 to 6. The results grid names
  // only two columns and clears the third.
  EXPECT_TRUE(ApplySoaking(Soaking::Both, g.water, g.compaction, g.lpc));
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.compaction.text(0, c), "Unsoaked");
  for (int c = 4; c <= 6; ++c) EXPECT_EQ(g.water.text(0, c), "Soaked");
  EXPECT_EQ(g.lpc.text(0, 1), "Unsoak");
  EXPECT_EQ(g.lpc.text(0, 2), "Soak");
  EXPECT_EQ(g.lpc.text(0, 3), "");
  // Switching from Both to Soaked brings back the Before/After captions and the third results
  // heading. So captions are rewritten on every call and not left over from the previous
  // condition.
  EXPECT_TRUE(ApplySoaking(Soaking::Soaked, g.water, g.compaction, g.lpc));
  EXPECT_EQ(g.water.text(0, 2), "Before Soaking");
  EXPECT_EQ(g.compaction.text(0, 5), "After Soaking");
  EXPECT_EQ(g.lpc.text(0, 3), "3");
  // Values typed before the calls stay as they were, including a swell cell that ApplySoaking
  // never receives, and so do the mould numbers in row 1.
  EXPECT_FALSE(ApplySoaking(Soaking::Unsoaked, g.water, g.compaction, g.lpc));
  EXPECT_EQ(g.water.text(2, 1), "150");
  EXPECT_EQ(g.swell.text(4, 3), "1.50");
  EXPECT_EQ(g.compaction.text(1, 4), "1");
}

// Every condition, None included, turns into a code and back. The parser trims blanks, so " 2 "
// gives Both, and a blank or unknown code gives None.
TEST(CbrGrids, SoakingCodesRoundTrip) {
  for (Soaking s : {Soaking::Unsoaked, Soaking::Soaked, Soaking::Both, Soaking::None})
    EXPECT_EQ(SoakingFromCode(SoakingCode(s)), s);
  EXPECT_EQ(SoakingCode(Soaking::Soaked), "1");
  EXPECT_EQ(SoakingFromCode(" 2 "), Soaking::Both);
  EXPECT_EQ(SoakingFromCode("   "), Soaking::None);
  EXPECT_EQ(SoakingFromCode("3"), Soaking::None);
}

// The table name follows the compaction kind and the material. The material match depends on case:
// "soil" gives no result where "Soil" does.
TEST(CbrGrids, CompactionSourceNamesTheTableOfTheMaterial) {
  const auto stdCrush = CompactionSourceFor(CompactionSource::Standard, "Crush");
  ASSERT_TRUE(stdCrush);
  EXPECT_EQ(stdCrush->table, "STDCRUSH");
  EXPECT_EQ(stdCrush->omcColumn, "std_omc");
  EXPECT_EQ(stdCrush->mddColumn, "std_mdd");
  EXPECT_EQ(stdCrush->typeText, "Standard Compaction");
  const auto modSoil = CompactionSourceFor(CompactionSource::Modified, "Soil");
  ASSERT_TRUE(modSoil);
  EXPECT_EQ(modSoil->table, "MODSOIL");
  EXPECT_EQ(modSoil->mddColumn, "mod_mdd");
  EXPECT_EQ(modSoil->typeText, "Modified Compaction");
  EXPECT_FALSE(CompactionSourceFor(CompactionSource::Standard, "soil"));
}

}  // namespace
