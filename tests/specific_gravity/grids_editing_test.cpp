// The two grids' shapes, and the editing rules: what Enter stores, where
// Enter and the arrow keys move, which presses open an editor, and the
// header's Enter chain.
#include <gtest/gtest.h>

#include "common/colors.h"
#include "sg_fixture.h"
#include "specific_gravity/specific_gravity_editing.h"
#include "specific_gravity/specific_gravity_grids.h"

using namespace specific_gravity;

namespace specific_gravity {
void PrintTo(const CellMove& m, std::ostream* os) {
  *os << "(" << m.row << ", " << m.col << ")" << (m.reload ? " reload" : "");
}
}  // namespace specific_gravity

namespace {

TEST(Grids, CalibrationShape) {
  GridModel g;
  LayOutCalibrationGrid(g);
  EXPECT_EQ(g.rows(), 8);
  EXPECT_EQ(g.cols(), 3);
  EXPECT_EQ(g.fixedRows(), 1);
  EXPECT_EQ(g.fixedCols(), 1);
  EXPECT_EQ(g.text(0, 0), "No.");
  EXPECT_EQ(g.text(0, 1), "Flask + Water\r\n(g)");
  EXPECT_EQ(g.text(0, 2), "Temperature\r\n(celsius)");
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(g.text(r, 0), QString::number(r));
  EXPECT_EQ(g.colWidth(0), 400);
  // (3015 - 400) / 2 = 1307.5, whole twips with halves to even.
  EXPECT_EQ(g.colWidth(1), 1308);
  EXPECT_EQ(g.colWidth(2), 1308);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(g.colAlignment(c), GridModel::AlignCenter);
    EXPECT_EQ(g.cellAlignment(0, c), GridModel::AlignCenter);
  }
  for (int r = 1; r < 8; ++r)
    for (int c = 1; c < 3; ++c) EXPECT_EQ(g.backColor(r, c), g.backColorDefault());
}

TEST(Grids, TrialShapeAndShading) {
  GridModel g;
  LayOutSpecificGrid(g);
  EXPECT_EQ(g.rows(), 11);
  EXPECT_EQ(g.cols(), 4);
  EXPECT_EQ(g.colWidth(0), 3500);
  EXPECT_EQ(g.colWidth(1), 1908);  // (9255 - 3500) / 3 - 10
  EXPECT_EQ(g.colWidth(3), 1908);
  EXPECT_EQ(g.rowHeight(0), 431);  // 4095 / 9.5
  for (int r = 1; r < 11; ++r) EXPECT_EQ(g.rowHeight(r), 356);  // 4095 / 11.5
  EXPECT_EQ(g.text(1, 0), "Temperature, (Degree Celsius)");
  EXPECT_EQ(g.text(8, 0), "Correction Factor, K");
  EXPECT_EQ(g.text(10, 0), "Average Specific Gravity, Gs(avg)");
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(g.text(0, c), "");
  EXPECT_EQ(g.colAlignment(0), GridModel::AlignLeft);
  EXPECT_EQ(g.colAlignment(2), GridModel::AlignCenter);
  for (int r = 1; r < 11; ++r) {
    const bool computed = r == 2 || r >= 7;
    EXPECT_EQ(IsComputedRow(r), computed) << r;
    EXPECT_EQ(IsInputRow(r), !computed) << r;
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(g.backColor(r, c), computed ? vb::kShaded : g.backColorDefault()) << r << "," << c;
  }
  EXPECT_EQ(kMergedRow, 10);
}

TEST(Grids, LayingOutAgainKeepsEveryCellText) {
  GridModel cal, spec;
  sgtest::FillCalibration(cal, sgtest::kFivePoints);
  sgtest::FillTrials(spec, sgtest::kThreeTrials);
  spec.setText(kGsRow, 2, QStringLiteral("2.65"));
  LayOutCalibrationGrid(cal);
  LayOutSpecificGrid(spec);
  EXPECT_EQ(cal.text(3, kMassCol), "664.30");
  EXPECT_EQ(cal.text(5, kTemperatureCol), "40");
  EXPECT_EQ(spec.text(kFlaskWaterSoilRow, 3), "706.30");
  EXPECT_EQ(spec.text(kGsRow, 2), "2.65");
}

// --- Enter and the arrow keys --------------------------------------------------

struct Move {
  EditGrid grid;
  int row, col;
  int key;  // 0: Enter
  CellMove to;
};

void PrintTo(const Move& m, std::ostream* os) {
  const char* key = m.key == 0                ? "Enter"
                    : m.key == Qt::Key_Up     ? "Up"
                    : m.key == Qt::Key_Down   ? "Down"
                    : m.key == Qt::Key_Left   ? "Left"
                    : m.key == Qt::Key_Right  ? "Right"
                                              : "other key";
  *os << (m.grid == EditGrid::Calibration ? "MSHCalibration" : "MSHSpecific") << " (" << m.row
      << ", " << m.col << ") " << key << " -> (" << m.to.row << ", " << m.to.col << ")"
      << (m.to.reload ? " reload" : "");
}

class Moves : public ::testing::TestWithParam<Move> {};

TEST_P(Moves, LandOnTheNextInputCell) {
  const Move& m = GetParam();
  const int rows = m.grid == EditGrid::Calibration ? 8 : 11;
  const int cols = m.grid == EditGrid::Calibration ? 3 : 4;
  if (m.key == 0) {
    EXPECT_EQ(EnterMove(m.grid, rows, cols, m.row, m.col), m.to);
  } else {
    const auto to = ArrowMove(m.grid, rows, cols, m.row, m.col, m.key);
    ASSERT_TRUE(to.has_value());
    EXPECT_EQ(*to, m.to);
  }
}

constexpr EditGrid kCal = EditGrid::Calibration;
constexpr EditGrid kSpec = EditGrid::Specific;

INSTANTIATE_TEST_SUITE_P(
    Editing, Moves,
    ::testing::Values(
        // Calibration: down each column, then to the top of the next.
        Move{kCal, 4, 2, 0, {5, 2, true}}, Move{kCal, 7, 1, 0, {1, 2, true}},
        Move{kCal, 7, 2, 0, {7, 2, true}},
        // Up at the top keeps the typed text; Right always reloads.
        Move{kCal, 1, 1, Qt::Key_Up, {1, 1, false}}, Move{kCal, 3, 1, Qt::Key_Up, {2, 1, true}},
        Move{kCal, 7, 1, Qt::Key_Down, {7, 1, false}}, Move{kCal, 2, 1, Qt::Key_Left, {2, 1, false}},
        Move{kCal, 2, 1, Qt::Key_Right, {2, 2, true}}, Move{kCal, 2, 2, Qt::Key_Right, {3, 1, true}},
        Move{kCal, 7, 2, Qt::Key_Right, {7, 2, true}},
        // Trials: Enter steps over row 2 and runs to the next trial after row 6.
        Move{kSpec, 1, 1, 0, {3, 1, true}}, Move{kSpec, 3, 1, 0, {4, 1, true}},
        Move{kSpec, 6, 2, 0, {1, 3, true}}, Move{kSpec, 6, 3, 0, {6, 3, true}},
        Move{kSpec, 9, 2, 0, {9, 2, true}},
        // Up and Down over row 2, reloading also where they stay.
        Move{kSpec, 1, 2, Qt::Key_Down, {3, 2, true}}, Move{kSpec, 3, 2, Qt::Key_Up, {1, 2, true}},
        Move{kSpec, 1, 2, Qt::Key_Up, {1, 2, true}}, Move{kSpec, 6, 2, Qt::Key_Down, {6, 2, true}},
        Move{kSpec, 5, 2, Qt::Key_Down, {6, 2, true}},
        Move{kSpec, 4, 1, Qt::Key_Left, {4, 1, false}}, Move{kSpec, 4, 3, Qt::Key_Left, {4, 2, true}},
        Move{kSpec, 1, 3, Qt::Key_Right, {3, 1, true}}, Move{kSpec, 4, 3, Qt::Key_Right, {5, 1, true}},
        Move{kSpec, 4, 1, Qt::Key_Right, {4, 2, true}}, Move{kSpec, 6, 3, Qt::Key_Right, {6, 3, true}}));

TEST(Editing, OtherKeysAreTheBoxOwn) {
  EXPECT_FALSE(ArrowMove(kSpec, 11, 4, 1, 1, Qt::Key_Home).has_value());
  EXPECT_FALSE(ArrowMove(kCal, 8, 3, 1, 1, Qt::Key_A).has_value());
}

TEST(Editing, EnterNeverLandsOnRowTwo) {
  // From every input cell, Enter and the vertical arrows step over the
  // computed flask + water row.
  for (int c = 1; c <= 3; ++c)
    for (int r : {1, 3, 4, 5, 6}) {
      EXPECT_NE(EnterMove(kSpec, 11, 4, r, c).row, kFlaskWaterRow);
      for (int key : {int(Qt::Key_Up), int(Qt::Key_Down), int(Qt::Key_Left), int(Qt::Key_Right)})
        EXPECT_NE(ArrowMove(kSpec, 11, 4, r, c, key)->row, kFlaskWaterRow) << r << "," << c << " " << key;
    }
}

// --- Presses ---------------------------------------------------------------------

TEST(Editing, PressesOpenTheEditorOnInputCellsOnly) {
  // Trials at their design sizes: row 0 is 431 twips, the others 356.
  const double h = 356, top = 431;
  auto rowTop = [&](int r) { return top + (r - 1) * h; };
  struct Case {
    int row;
    double y;
    bool opens;
  } cases[] = {{1, rowTop(1) + 10, true},
               {2, rowTop(2) + 10, false},   // the flask + water mass from the curve
               {6, rowTop(6) + 300, true},
               {7, rowTop(7) + 50, false},   // top strip of the dry soil row, within 7.5 rows
               {8, rowTop(8) + 10, false}};
  for (const Case& c : cases)
    EXPECT_EQ(PressOpensEditor(kSpec, 5000, c.y, c.row, 1908, h), c.opens) << c.row;
  // A row of a grid made taller still ends the band at 7.5 rows.
  EXPECT_FALSE(PressOpensEditor(kSpec, 5000, 7.5 * h, 3, 1908, h));

  // Calibration: any press left of 2.5 cell widths, which covers the grid.
  EXPECT_TRUE(PressOpensEditor(kCal, 3000, 1900, 7, 1308, 240));
  EXPECT_FALSE(PressOpensEditor(kCal, 2.5 * 1308, 100, 1, 1308, 240));
}

TEST(Editing, EnterStoresTheTrimmedTextAsTyped) {
  GridModel spec;
  LayOutSpecificGrid(spec);
  spec.setText(kGsRow, 1, QStringLiteral("2.66"));
  struct Case {
    EditGrid grid;
    int row;
    QString typed, stored;
  } cases[] = {{kCal, 4, QStringLiteral("  23.5 "), QStringLiteral("23.5")},
               {kCal, 1, QStringLiteral("abc"), QStringLiteral("abc")},
               {kSpec, 4, QStringLiteral(" A-12 "), QStringLiteral("A-12")},
               {kSpec, 3, QStringLiteral("706.7"), QStringLiteral("706.7")},  // no mask
               {kSpec, 5, QStringLiteral("   "), QString()},
               // A computed cell keeps its text whatever was typed over it.
               {kSpec, kGsRow, QStringLiteral("9.99"), QStringLiteral("2.66")}};
  for (const Case& c : cases) EXPECT_EQ(StoredText(c.grid, spec, c.row, 1, c.typed), c.stored) << c.row;
  EXPECT_TRUE(IsEditableCell(kCal, 7, 2));
  EXPECT_FALSE(IsEditableCell(kCal, 1, 0));
  EXPECT_FALSE(IsEditableCell(kSpec, 2, 1));
  EXPECT_TRUE(IsEditableCell(kSpec, 6, 3));
  EXPECT_FALSE(IsEditableCell(kSpec, 6, 4));
}

TEST(Editing, HeaderEnterChain) {
  const std::pair<const char*, const char*> chain[] = {
      {"txtClient", "txtID"},     {"txtID", "txtProject"},  {"txtProject", "txtLocation"},
      {"txtLocation", "txtSoil"}, {"txtSoil", "cboTest"},   {"cboTest", "cboCheck"},
      {"cboCheck", ""},           {"DTPDate", ""},          {"txtLabName", ""}};
  for (const auto& [from, to] : chain) EXPECT_EQ(NextHeaderField(from), to) << from;
}

}  // namespace
