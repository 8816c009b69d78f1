// The floating editor over the sieve grid, driven by keys and presses on
// real widgets: only the two mass columns of the ten sieve rows take typing.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "print_qstring.h"

#include "common/twips.h"
#include "platform/grid/gridwidget.h"
#include "sieve/sieve_editing.h"
#include "sieve/sieve_grids.h"

using namespace sieve;

namespace {

// Two passes let events posted while the first batch is handled, such as the editor showing or
// moving after a click or key, arrive before a test checks anything.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// Each test gets a fresh window holding a shaped sieve grid, the line edit and a CellEditor tying
// them together. Every cell of rows 1 to 10 is filled with a distinct "r<row>c<col>" label, so a
// test can tell whether a cell kept its text.
class SieveEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(twips::ToPx(10000), twips::ToPx(4000));
    grid = new GridWidget(window.get());
    grid->setGeometry(twips::ToPx(120), twips::ToPx(240), twips::ToPx(kSieveGridWidthTw),
                      twips::ToPx(kSieveGridHeightTw));
    ShapeSieveGrid(*grid->model());
    for (int r = 1; r <= 10; ++r)
      for (int c = 0; c < kSieveCols; ++c)
        grid->setText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    txtData = new QLineEdit(window.get());
    editor = new CellEditor(txtData, grid, SieveEditorOptions(), window.get());
    window->show();
    // Key clicks only reach the line edit once the window is active; the ASSERT stops the test if
    // the window never becomes active.
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // cellRect is measured in grid coordinates, so the viewport's offset is subtracted to click in
  // the viewport's own coordinates. The click lands at the cell's centre.
  void press(int r, int c, Qt::MouseButton b = Qt::LeftButton) {
    const QPoint p = grid->cellRect(r, c).center();
    QTest::mouseClick(grid->viewport(), b, {}, p - grid->viewport()->pos());
    Settle();
  }
  void typeAndKey(const QString& typed, Qt::Key key) {
    // Selecting everything first makes the typed text replace what the box shows instead of being
    // appended to it.
    txtData->selectAll();
    QTest::keyClicks(txtData, typed);
    QTest::keyClick(txtData, key);
    Settle();
  }
  // The row goes in x and the column in y, matching the QPoint(row, col) values the tests compare
  // against.
  QPoint current() const { return {grid->row(), grid->col()}; }

  std::unique_ptr<QWidget> window;
  GridWidget* grid = nullptr;
  QLineEdit* txtData = nullptr;
  CellEditor* editor = nullptr;
};

struct KeyCase {
  const char* label;
  int row, col;
  const char* typed;
  Qt::Key key;
  int toRow, toCol;
  const char* stored;   // the pressed cell afterwards; nullptr: unchanged
  const char* boxText;  // nullptr: the new current cell's text
};
// Lets gtest print a failing case as its label and movement rather than as raw bytes.
void PrintTo(const KeyCase& k, std::ostream* os) {
  *os << k.label << " (\"" << k.typed << "\" in row " << k.row << " column " << k.col
      << " -> row " << k.toRow << " column " << k.toCol << ")";
}

class SieveEditorKeys : public SieveEditor, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(SieveEditorKeys, StoresAndMoves) {
  const KeyCase& k = GetParam();
  // The text is captured before any typing, so a null stored field can be checked as the cell
  // staying exactly as it was.
  const QString before = grid->text(k.row, k.col);
  press(k.row, k.col);
  ASSERT_TRUE(txtData->isVisible());
  typeAndKey(QString::fromLatin1(k.typed), k.key);
  EXPECT_EQ(grid->text(k.row, k.col), k.stored ? QString::fromLatin1(k.stored) : before);
  EXPECT_EQ(current(), QPoint(k.toRow, k.toCol));
  EXPECT_EQ(txtData->text(),
            k.boxText ? QString::fromLatin1(k.boxText) : grid->text(k.toRow, k.toCol));
}

// Example: "EnterStoresTrimmedUnmasked" presses row 4 column 2, types " 512.3 " and presses
// Return. The cell then holds "512.3", the editor moves down to row 5 column 2, and the box shows
// that cell's "r5c2". Each case's test name is its label.
INSTANTIATE_TEST_SUITE_P(
    Cases, SieveEditorKeys,
    ::testing::Values(
        KeyCase{"EnterStoresTrimmedUnmasked", 4, 2, " 512.3 ", Qt::Key_Return, 5, 2, "512.3",
                nullptr},
        KeyCase{"TextStoredAsTyped", 3, 3, "abc", Qt::Key_Return, 4, 3, "abc", nullptr},
        KeyCase{"Row10Column2GoesToRow1Column3", 10, 2, "7", Qt::Key_Return, 1, 3, "7", nullptr},
        KeyCase{"Row10Column3Stays", 10, 3, "8", Qt::Key_Return, 10, 3, "8", nullptr},
        KeyCase{"RightFromColumn3GoesToNextRow", 4, 3, "45", Qt::Key_Right, 5, 2, nullptr,
                nullptr},
        KeyCase{"RightInTheLastCellReloads", 10, 3, "45", Qt::Key_Right, 10, 3, nullptr, "r10c3"},
        KeyCase{"DownDiscardsTheTyping", 4, 2, "45", Qt::Key_Down, 5, 2, nullptr, nullptr},
        KeyCase{"UpInRow1KeepsTheTyping", 1, 2, "45", Qt::Key_Up, 1, 2, nullptr, "45"},
        KeyCase{"LeftStopsAtColumn2", 6, 2, "45", Qt::Key_Left, 6, 2, nullptr, "45"},
        KeyCase{"LeftMoves", 6, 3, "45", Qt::Key_Left, 6, 2, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.label); });

// Escape is expected to hide the box and leave the cell's "r2c3" untouched.
TEST_F(SieveEditor, EscapeHidesWithoutStoring) {
  press(2, 3);
  ASSERT_TRUE(txtData->isVisible());
  QTest::keyClicks(txtData, QStringLiteral("99"));
  QTest::keyClick(txtData, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(txtData->isVisible());
  EXPECT_EQ(grid->text(2, 3), "r2c3");
}

TEST_F(SieveEditor, OnlyTheMassColumnsShowTheEditor) {
  // Before each press a mass cell is clicked again, so every non-mass column is checked against a
  // visible editor.
  for (int c : {0, 1, 4, 5, 6, 7}) {
    press(3, 2);
    ASSERT_TRUE(txtData->isVisible());
    press(3, c);
    EXPECT_FALSE(txtData->isVisible()) << c;
  }
  press(7, 3, Qt::RightButton);  // any button
  EXPECT_TRUE(txtData->isVisible());
  EXPECT_EQ(txtData->text(), "r7c3");
  // A press opens the box with its whole text selected, so typing replaces it.
  EXPECT_EQ(txtData->selectedText(), "r7c3");
}

TEST_F(SieveEditor, LosingTheFocusStoresNothingAndStays) {
  press(5, 2);
  QTest::keyClicks(txtData, QStringLiteral("12"));
  // Moving the focus to the window stands for the editor losing focus.
  window->setFocus();
  Settle();
  EXPECT_EQ(grid->text(5, 2), "r5c2");
  EXPECT_EQ(current(), QPoint(5, 2));
}

// Input cells are columns 2 and 3 of rows 1 to 10; the header row 0, row 11 and the neighbouring
// columns 1 and 4 are rejected.
TEST(SieveEditing, InputCells) {
  EXPECT_TRUE(IsSieveInputCell(1, 2));
  EXPECT_TRUE(IsSieveInputCell(10, 3));
  EXPECT_FALSE(IsSieveInputCell(0, 2));
  EXPECT_FALSE(IsSieveInputCell(11, 2));
  EXPECT_FALSE(IsSieveInputCell(4, 1));
  EXPECT_FALSE(IsSieveInputCell(4, 4));
}

}  // namespace
