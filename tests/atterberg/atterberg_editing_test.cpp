// The floating editors of the two trial grids driven offscreen with the
// Atterberg options: where a press shows them, what Enter stores and where it
// moves, the arrow keys, Escape, and the header fields' Enter chain.
#include <gtest/gtest.h>

#include "print_qstring.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "atterberg/atterberg_editing.h"
#include "atterberg/atterberg_grids.h"
#include "common/twips.h"
#include "platform/grid/gridwidget.h"

using namespace atterberg;

namespace {

// The event loop runs twice, so events posted while the first batch was handled are processed too
// before the test reads any widget state.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// The two grids in a window, each input cell holding a text naming it, and
// the two editors as the window makes them.
class Window : public QWidget {
 public:
  // The grids and boxes carry the names the window gives them, and all are children of the window,
  // so they are deleted with it.
  GridWidget* MSHLL = new GridWidget(this);
  GridWidget* MSHPL = new GridWidget(this);
  QLineEdit* txtData = new QLineEdit(this);
  QLineEdit* txtData1 = new QLineEdit(this);
  CellEditor* llEditor = nullptr;
  CellEditor* plEditor = nullptr;

  Window() {
    resize(twips::ToPx(9800), twips::ToPx(5000));
    LayOutLiquidLimitGrid(*MSHLL->model());
    LayOutPlasticLimitGrid(*MSHPL->model());
    MSHLL->setGeometry(twips::ToPx(240), twips::ToPx(240), twips::ToPx(kGridWidthTw),
                       twips::ToPx(kLLGridHeightTw));
    MSHPL->setGeometry(twips::ToPx(240), twips::ToPx(2600), twips::ToPx(kGridWidthTw),
                       twips::ToPx(kPLGridHeightTw));
    // Every input cell holds a text such as "L23" (row 2, trial 3), so a test can tell which
    // cell's text ended up in a box. Computed rows stay empty.
    for (int c = 1; c <= kTrials; ++c) {
      for (int r = 1; r <= kLLLastInputRow; ++r) MSHLL->setText(r, c, QStringLiteral("L%1%2").arg(r).arg(c));
      for (int r = 1; r <= kPLLastInputRow; ++r) MSHPL->setText(r, c, QStringLiteral("P%1%2").arg(r).arg(c));
    }
    // Each editor ties a line edit to its grid with that grid's options; linkPeer joins the two,
    // and EditingPress checks that a press in one grid hides the other grid's box.
    llEditor = new CellEditor(txtData, MSHLL, LiquidLimitEditor(), this);
    plEditor = new CellEditor(txtData1, MSHPL, PlasticLimitEditor(), this);
    llEditor->linkPeer(plEditor);
  }
};

class Editing : public ::testing::Test {
 protected:
  // The window must be active before keys are sent; otherwise the boxes cannot take the keyboard
  // focus.
  void SetUp() override {
    w = new Window;
    w->show();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  }
  void TearDown() override { delete w; }

  GridWidget* grid(bool plastic) { return plastic ? w->MSHPL : w->MSHLL; }
  QLineEdit* box(bool plastic) { return plastic ? w->txtData1 : w->txtData; }
  void press(GridWidget* g, int r, int c) {
    // cellRect is in the grid's coordinates and the click goes to the viewport, so the viewport's
    // offset is taken off the cell centre.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(r, c).center() - g->viewport()->pos());
    Settle();
  }
  void type(const QString& text) {
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    // An empty text is sent as Backspace: a press selects the box's whole text, so this clears it.
    if (text.isEmpty()) QTest::keyClick(f, Qt::Key_Backspace);
    else QTest::keyClicks(f, text);
  }
  // x holds the row and y the column, the order in which the cases give toRow and toCol.
  QPoint current(bool plastic) { return {grid(plastic)->row(), grid(plastic)->col()}; }

  Window* w = nullptr;
};

// One key press case. A null stored means the pressed cell must keep its old text; a null boxText
// means the box must show the new current cell's text.
struct KeyCase {
  const char* name;
  bool plastic;
  int row, col;        // the cell pressed
  const char* typed;
  Qt::Key key;
  int toRow, toCol;    // the current cell afterwards
  const char* stored;  // text of the pressed cell afterwards; nullptr: unchanged
  const char* boxText; // nullptr: the new current cell's text
};

std::ostream& operator<<(std::ostream& os, const KeyCase& k) {
  return os << k.name << " (" << (k.plastic ? "MSHPL" : "MSHLL") << " " << k.row << "," << k.col
            << " \"" << k.typed << "\" + " << QKeySequence(k.key).toString().toStdString() << " -> "
            << k.toRow << "," << k.toCol << ")";
}

class EditingKeys : public Editing, public ::testing::WithParamInterface<KeyCase> {};

// After each key, the box must sit exactly over the current cell, mapped into window coordinates.
TEST_P(EditingKeys, StoresAndMoves) {
  const KeyCase& k = GetParam();
  GridWidget* g = grid(k.plastic);
  const QString before = g->text(k.row, k.col);
  press(g, k.row, k.col);
  ASSERT_TRUE(box(k.plastic)->isVisible());
  type(QString::fromUtf8(k.typed));
  QTest::keyClick(box(k.plastic), k.key);
  EXPECT_EQ(g->text(k.row, k.col), k.stored ? QString::fromUtf8(k.stored) : before);
  EXPECT_EQ(current(k.plastic), QPoint(k.toRow, k.toCol));
  EXPECT_EQ(box(k.plastic)->text(),
            k.boxText ? QString::fromUtf8(k.boxText) : g->text(k.toRow, k.toCol));
  // Still over the current cell.
  const QRect cell = g->cellRect(g->row(), g->col());
  EXPECT_EQ(box(k.plastic)->geometry(), QRect(g->mapTo(w, cell.topLeft()), cell.size()));
}

// Enter stores the trimmed text and moves down; from the can row (row 4 of MSHLL, row 3 of MSHPL)
// it goes to row 1 of the next trial, and at trial 5 it stays. Arrow keys do not store; at an edge
// they keep the typed text in the box.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditingKeys,
    ::testing::Values(
        KeyCase{"BlowsDownTheColumn", false, 1, 2, "25", Qt::Key_Return, 2, 2, "25", nullptr},
        KeyCase{"TypedAsIsWithoutMask", false, 2, 1, "45.2", Qt::Key_Return, 3, 1, "45.2", nullptr},
        KeyCase{"BlanksAroundRemoved", false, 3, 4, "  38.10 ", Qt::Key_Return, 4, 4, "38.10", nullptr},
        KeyCase{"TextKept", false, 2, 3, "n/a", Qt::Key_Return, 3, 3, "n/a", nullptr},
        KeyCase{"CanRowToTopOfNextTrial", false, 4, 2, "22.30", Qt::Key_Return, 1, 3, "22.30", nullptr},
        KeyCase{"LastInputCellStays", false, 4, 5, "22.30", Qt::Key_Return, 4, 5, "22.30", nullptr},
        KeyCase{"PlasticCanRowToTopOfNextTrial", true, 3, 1, " 21.40", Qt::Key_Return, 1, 2, "21.40", nullptr},
        KeyCase{"PlasticLastInputCellStays", true, 3, 5, "21.40", Qt::Key_Return, 3, 5, "21.40", nullptr},
        KeyCase{"RightAtTrial5WrapsToNextRow", false, 2, 5, "99", Qt::Key_Right, 3, 1, nullptr, nullptr},
        KeyCase{"RightAtLastInputCellReloads", false, 4, 5, "99", Qt::Key_Right, 4, 5, nullptr, nullptr},
        KeyCase{"PlasticRightAtLastInputCellReloads", true, 3, 5, "99", Qt::Key_Right, 3, 5, nullptr, nullptr},
        KeyCase{"UpAtRow1Stays", false, 1, 3, "99", Qt::Key_Up, 1, 3, nullptr, "99"},
        KeyCase{"LeftAtTrial1Stays", true, 2, 1, "99", Qt::Key_Left, 2, 1, nullptr, "99"},
        KeyCase{"DownStopsAtTheCanRow", true, 3, 2, "99", Qt::Key_Down, 3, 2, nullptr, "99"},
        KeyCase{"DownMovesWithoutStoring", false, 2, 2, "99", Qt::Key_Down, 3, 2, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

// One press on a cell, and whether the grid's box should show for it.
struct PressCase {
  const char* name;
  bool plastic;
  int row, col;
  bool shows;
};

std::ostream& operator<<(std::ostream& os, const PressCase& k) {
  return os << k.name << " (" << (k.plastic ? "MSHPL" : "MSHLL") << " " << k.row << "," << k.col
            << (k.shows ? ", editor shows)" : ", no editor)");
}

class EditingPress : public Editing, public ::testing::WithParamInterface<PressCase> {};

// When the box shows, it holds the cell's text fully selected and has the focus, so typing
// replaces the whole text.
TEST_P(EditingPress, ShowsOverInputRowsOnly) {
  const PressCase& k = GetParam();
  // The other grid's editor is showing first; any press here hides it.
  press(grid(!k.plastic), 1, 1);
  ASSERT_TRUE(box(!k.plastic)->isVisible());
  press(grid(k.plastic), k.row, k.col);
  EXPECT_FALSE(box(!k.plastic)->isVisible());
  EXPECT_EQ(box(k.plastic)->isVisible(), k.shows);
  if (k.shows) {
    EXPECT_EQ(box(k.plastic)->text(), grid(k.plastic)->text(k.row, k.col));
    EXPECT_EQ(box(k.plastic)->selectedText(), box(k.plastic)->text());
    EXPECT_EQ(QApplication::focusWidget(), box(k.plastic));
  }
}

// Input rows show the box; computed rows (water, water content, plastic limit water and average)
// do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditingPress,
    ::testing::Values(PressCase{"LiquidMassRow", false, 2, 3, true},
                      PressCase{"LiquidCanRow", false, 4, 5, true},
                      PressCase{"LiquidWaterRow", false, 5, 3, false},
                      PressCase{"LiquidWaterContentRow", false, 7, 1, false},
                      PressCase{"PlasticDryRow", true, 3, 2, true},
                      PressCase{"PlasticWaterRow", true, 4, 2, false},
                      PressCase{"PlasticAverageRow", true, 8, 1, false}),
    [](const ::testing::TestParamInfo<PressCase>& i) { return std::string(i.param.name); });

// Escape throws away the typed "12.5" and hides both boxes; the cell keeps its filler text.
TEST_F(Editing, EscapeLeavesTheCellAndHidesBoth) {
  press(w->MSHLL, 2, 2);
  type(QStringLiteral("12.5"));
  QTest::keyClick(w->txtData, Qt::Key_Escape);
  EXPECT_EQ(w->MSHLL->text(2, 2), "L22");
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_FALSE(w->txtData1->isVisible());
}

TEST_F(Editing, EnterWalksEachTrialThroughItsInputRows) {
  // Six Enter presses walk the four input rows of trial 1 and then the first two of trial 2,
  // leaving row 3 of trial 2 current.
  press(w->MSHLL, 1, 1);
  const char* readings[] = {"34", "38.62", "32.10", "18.25", "26", "40.11"};
  for (const char* r : readings) {
    type(QString::fromUtf8(r));
    QTest::keyClick(w->txtData, Qt::Key_Return);
  }
  EXPECT_EQ(w->MSHLL->text(1, 1), "34");
  EXPECT_EQ(w->MSHLL->text(4, 1), "18.25");
  EXPECT_EQ(w->MSHLL->text(1, 2), "26");
  EXPECT_EQ(w->MSHLL->text(2, 2), "40.11");
  EXPECT_EQ(current(false), QPoint(3, 2));
  // The computed rows are never reached.
  for (int c = 1; c <= kTrials; ++c) EXPECT_EQ(w->MSHLL->text(kLLWater, c), "") << c;
}

TEST_F(Editing, LosingTheFocusKeepsTheCurrentCell) {
  press(w->MSHPL, 2, 3);
  // Moving the focus to the window takes it away from the box but must neither move the current
  // cell nor change its "P23" text.
  w->setFocus();
  Settle();
  ASSERT_NE(QApplication::focusWidget(), w->txtData1);
  EXPECT_EQ(current(true), QPoint(2, 3));
  EXPECT_EQ(w->MSHPL->text(2, 3), "P23");
}

TEST(HeaderChain, EnterMovesAlongTheHeaderFields) {
  // Each header field names the next one along the chain. The last field, cboCheck, and any field
  // not in the chain, such as DTPDate, give an empty name.
  EXPECT_EQ(NextHeaderField("txtClient"), "txtID");
  EXPECT_EQ(NextHeaderField("txtID"), "txtProject");
  EXPECT_EQ(NextHeaderField("txtProject"), "txtLocation");
  EXPECT_EQ(NextHeaderField("txtLocation"), "txtSoil");
  EXPECT_EQ(NextHeaderField("txtSoil"), "cboTest");
  EXPECT_EQ(NextHeaderField("cboTest"), "cboCheck");
  EXPECT_EQ(NextHeaderField("cboCheck"), "");
  EXPECT_EQ(NextHeaderField("DTPDate"), "");
}

}  // namespace
