/*
 * Drives the floating cell editors of a DemoWindow with real mouse and key events, then checks the
 * grids, the current cell, the editor box and the focus. EditorTest builds and shows a new window
 * for every test, fills the input cells with texts naming their position, and routes message boxes
 * to a handler that records each call. Parameterised suites cover Enter and arrow keys, presses
 * inside and outside the editable band, and the move made on a loss of focus. Single tests cover
 * Escape, the shared click flag gGridClicked, code-driven cell changes, right-click column
 * deletion and rules replacing the fixed moves.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "shell/celleditor.h"
#include "common/state.h"
#include "common/twips.h"
#include "demo_window.h"
#include "support/qt_print.h"
#include "platform/dialogs/dialogs.h"
#include "platform/grid/gridwidget.h"

namespace {

// Runs what was queued behind the last event (the editor's loss of focus).
void Settle() {
  QCoreApplication::processEvents();
  // One pass delivers the focus change; the second runs what that pass itself queued.
  QCoreApplication::processEvents();
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset so a flag left by an earlier test cannot steer this test's loss of focus.
    gGridClicked = false;
    // Each message box call is appended to asked and answered with answer, so a test can change
    // the reply before the press that raises it.
    dlg::SetMessageHandler([this](const dlg::MessageCall& call) {
      asked.append(call);
      return answer;
    });
    w = new DemoWindow;
    w->show();
    // Focus, and with it the editor's loss of focus, only behaves as in use once the window is
    // active, so the test waits for activation.
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Every input cell holds a text naming it; the computed rows stay empty.
    for (int r = 1; r <= 4; ++r)
      for (int c = 1; c <= 6; ++c) wt()->setText(r, c, QStringLiteral("w%1%2").arg(r).arg(c));
    for (int r = 0; r <= 2; ++r)
      for (int c = 1; c <= 6; ++c) den()->setText(r, c, QStringLiteral("d%1%2").arg(r).arg(c));
    // A number in row 2, column 2 gives the "/" case in column 3 a mould mass on its left to copy.
    den()->setText(2, 2, QStringLiteral("4100"));
  }
  void TearDown() override {
    delete w;
    // The handler captures this fixture, so it is cleared before the fixture goes away.
    dlg::SetMessageHandler({});
    gGridClicked = false;
  }

  GridModel* wt() { return w->MSHWt->model(); }
  GridModel* den() { return w->MSHDensity->model(); }
  GridWidget* grid(bool density) { return density ? w->MSHDensity : w->MSHWt; }
  QLineEdit* box(bool density) { return density ? w->txtData1 : w->txtData; }

  // A press at a point of the grid (grid pixels).
  void pressAt(GridWidget* g, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    // cellRect points are in grid coordinates. Subtracting the viewport's position gives viewport
    // coordinates, and the viewport is what receives the mouse events.
    QTest::mouseClick(g->viewport(), b, {}, p - g->viewport()->pos());
    Settle();
  }
  void press(GridWidget* g, int r, int c, Qt::MouseButton b = Qt::LeftButton) {
    pressAt(g, g->cellRect(r, c).center(), b);
  }
  // Types into the focused box (its text is selected, so typing replaces it).
  void type(const QString& text) {
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    // Backspace over the selected text is how an empty entry is typed.
    if (text.isEmpty()) QTest::keyClick(f, Qt::Key_Backspace);
    else QTest::keyClicks(f, text);
  }
  // Packed as (row, col), so x holds the row.
  QPoint current(bool density) { return {grid(density)->row(), grid(density)->col()}; }

  DemoWindow* w = nullptr;
  QList<dlg::MessageCall> asked;
  // Ok by default, so right-click deletions go ahead unless a test sets Cancel first.
  dlg::Answer answer = dlg::Answer::Ok;
};

// ---- Keys in the editor: Enter stores by the grid's rule; arrows move without storing.

struct KeyCase {
  const char* name;
  bool density;
  int row, col;        // the cell pressed
  const char* typed;   // replaces the selected text ("" clears it)
  Qt::Key key;
  int toRow, toCol;    // the current cell afterwards
  const char* stored;  // text of the pressed cell afterwards; nullptr: unchanged
  const char* boxText; // nullptr: the new current cell's text
};

std::ostream& operator<<(std::ostream& os, const KeyCase& k) { return os << k.name; }

class EditorKeys : public EditorTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(EditorKeys, StoresAndMoves) {
  const KeyCase& k = GetParam();
  GridWidget* g = grid(k.density);
  // Taken before the press, because cases that store nothing compare against the original text.
  const QString before = g->text(k.row, k.col);
  press(g, k.row, k.col);
  ASSERT_TRUE(box(k.density)->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), box(k.density));
  type(QString::fromUtf8(k.typed));
  QTest::keyClick(box(k.density), k.key);
  EXPECT_EQ(g->text(k.row, k.col), k.stored ? QString::fromUtf8(k.stored) : before);
  EXPECT_EQ(current(k.density), QPoint(k.toRow, k.toCol));
  EXPECT_EQ(box(k.density)->text(), k.boxText ? QString::fromUtf8(k.boxText) : g->text(k.toRow, k.toCol));
  EXPECT_TRUE(box(k.density)->isVisible());
  // Still laid over the current cell.
  const QRect cell = g->cellRect(g->row(), g->col());
  // The box is a child of the window, so the cell's corner is mapped from grid to window
  // coordinates.
  EXPECT_EQ(box(k.density)->geometry(), QRect(g->mapTo(w, cell.topLeft()), cell.size()));
  if (k.key == Qt::Key_Return || k.key == Qt::Key_Enter) {
    // After Enter the box's whole text is selected, so the next typing replaces it.
    EXPECT_EQ(box(k.density)->selectedText(), box(k.density)->text());
  }
}

// In the mass grid, "12.3" in row 2 stores "12.30" through the two-decimal mask, while row 1 keeps
// text as typed. Enter on row 4 goes to row 1 of the next column, and on 4,6 it stays. In the
// density grid, "/" in row 2 from column 2 on copies the cell to its left. Arrows store nothing,
// and where a move is blocked the box keeps "99" instead of reloading.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorKeys,
    ::testing::Values(
        KeyCase{"MassFormattedThenDown", false, 2, 1, "12.3", Qt::Key_Return, 3, 1, "12.30", nullptr},
        KeyCase{"KeypadEnterToo", false, 2, 2, "7", Qt::Key_Enter, 3, 2, "7.00", nullptr},
        KeyCase{"LastInputRowGoesToTopOfNextColumn", false, 4, 3, "5", Qt::Key_Return, 1, 4, "5.00", nullptr},
        KeyCase{"LastInputCellStays", false, 4, 6, "7", Qt::Key_Return, 4, 6, "7.00", nullptr},
        KeyCase{"CanNumberAsTyped", false, 1, 2, "A12", Qt::Key_Return, 2, 2, "A12", nullptr},
        KeyCase{"TextInMassRowUnchanged", false, 3, 2, "A12", Qt::Key_Return, 4, 2, "A12", nullptr},
        KeyCase{"BlanksTrimmedBeforeMask", false, 2, 5, "  .5  ", Qt::Key_Return, 3, 5, "0.50", nullptr},
        KeyCase{"EmptyStaysEmpty", false, 3, 1, "", Qt::Key_Return, 4, 1, "", nullptr},
        KeyCase{"DensityRow2GoesToRow0OfNextColumn", true, 2, 1, "4000", Qt::Key_Return, 0, 2, "4000", nullptr},
        KeyCase{"DensitySlashCopiesMouldMassOnLeft", true, 2, 3, "/", Qt::Key_Return, 0, 4, "4100", nullptr},
        KeyCase{"DensitySlashInColumn1StaysSlash", true, 2, 1, "/", Qt::Key_Return, 0, 2, "/", nullptr},
        KeyCase{"DensitySlashInOtherRowStaysSlash", true, 1, 3, "/", Qt::Key_Return, 2, 3, "/", nullptr},
        KeyCase{"DensityNotFormatted", true, 0, 2, " 12.3", Qt::Key_Return, 1, 2, "12.3", nullptr},
        KeyCase{"DensityLastInputCellStays", true, 2, 6, "1", Qt::Key_Return, 2, 6, "1", nullptr},
        KeyCase{"UpMovesWithoutStoring", false, 2, 1, "99", Qt::Key_Up, 1, 1, nullptr, nullptr},
        KeyCase{"UpAtFirstInputRowStays", false, 1, 1, "99", Qt::Key_Up, 1, 1, nullptr, "99"},
        KeyCase{"DownStopsAtLastInputRow", false, 4, 2, "99", Qt::Key_Down, 4, 2, nullptr, "99"},
        KeyCase{"DensityDownMoves", true, 0, 3, "99", Qt::Key_Down, 1, 3, nullptr, nullptr},
        KeyCase{"LeftMoves", false, 2, 3, "99", Qt::Key_Left, 2, 2, nullptr, nullptr},
        KeyCase{"LeftAtColumn1Stays", false, 2, 1, "99", Qt::Key_Left, 2, 1, nullptr, "99"},
        KeyCase{"RightMoves", false, 2, 3, "99", Qt::Key_Right, 2, 4, nullptr, nullptr},
        KeyCase{"RightInLastColumnWrapsToNextRow", false, 3, 6, "99", Qt::Key_Right, 4, 1, nullptr, nullptr},
        KeyCase{"RightAtLastInputCellStaysAndReloads", false, 4, 6, "99", Qt::Key_Right, 4, 6, nullptr, nullptr},
        KeyCase{"DensityRightWraps", true, 1, 6, "99", Qt::Key_Right, 2, 1, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<KeyCase>& i) { return std::string(i.param.name); });

// ---- Presses: the band decides whether the editor shows.

struct PressCase {
  const char* name;
  bool density;
  int row, col;
  int dy;  // pixels below the cell's top (-1: the cell's centre)
  bool shows;
  int curRow, curCol;  // current cell afterwards
};

std::ostream& operator<<(std::ostream& os, const PressCase& k) { return os << k.name; }

class EditorBand : public EditorTest, public ::testing::WithParamInterface<PressCase> {};

// The cases put the band's lower edge inside row 5 of the mass grid and row 3 of the density grid.
// A press below it still moves the current cell but leaves the box hidden. Caption presses show
// the box at the unchanged cell 1,1.
TEST_P(EditorBand, ShowsOnlyInsideTheBand) {
  const PressCase& k = GetParam();
  GridWidget* g = grid(k.density);
  const QRect cell = g->cellRect(k.row, k.col);
  pressAt(g, k.dy < 0 ? cell.center() : QPoint(cell.center().x(), cell.top() + k.dy));
  EXPECT_EQ(current(k.density), QPoint(k.curRow, k.curCol));
  EXPECT_EQ(box(k.density)->isVisible(), k.shows);
  if (k.shows) {
    const QRect cur = g->cellRect(g->row(), g->col());
    EXPECT_EQ(box(k.density)->geometry(), QRect(g->mapTo(w, cur.topLeft()), cur.size()));
    EXPECT_EQ(box(k.density)->text(), g->text(g->row(), g->col()));
    EXPECT_EQ(box(k.density)->selectedText(), box(k.density)->text());
    EXPECT_EQ(QApplication::focusWidget(), box(k.density));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorBand,
    ::testing::Values(
        PressCase{"InputCell", false, 3, 4, -1, true, 3, 4},
        PressCase{"UpperPartOfFirstComputedRow", false, 5, 2, 2, true, 5, 2},
        PressCase{"LowerPartOfFirstComputedRow", false, 5, 2, 14, false, 5, 2},
        PressCase{"ComputedRow6", false, 6, 2, -1, false, 6, 2},
        PressCase{"ComputedRow7", false, 7, 3, -1, false, 7, 3},
        PressCase{"CaptionColumnKeepsCurrentCell", false, 2, 0, -1, true, 1, 1},
        PressCase{"CaptionRowKeepsCurrentCell", false, 0, 4, -1, true, 1, 1},
        PressCase{"DensityInputCell", true, 1, 5, -1, true, 1, 5},
        PressCase{"DensityUpperHalfOfRow3", true, 3, 2, 2, true, 3, 2},
        PressCase{"DensityLowerHalfOfRow3", true, 3, 2, 15, false, 3, 2},
        PressCase{"DensityRow4", true, 4, 2, -1, false, 4, 2}),
    [](const ::testing::TestParamInfo<PressCase>& i) { return std::string(i.param.name); });

// Both boxes start hidden; only a press shows one.
TEST_F(EditorTest, HiddenUntilFirstPress) {
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_FALSE(w->txtData1->isVisible());
}

TEST_F(EditorTest, EscapeHidesBothWithoutStoring) {
  // Escape on the mass box also hides the density box, because the window links the two editors as
  // peers.
  QSignalSpy esc(w->wtEditor, &CellEditor::escapePressed);
  press(w->MSHDensity, 1, 1);
  press(w->MSHWt, 2, 2);
  type(QStringLiteral("99"));
  QTest::keyClick(w->txtData, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_FALSE(w->txtData1->isVisible());
  EXPECT_EQ(wt()->text(2, 2), "w22");
  EXPECT_EQ(esc.count(), 1);
  // Hidden while it had the focus: the loss of focus still moves one column on.
  EXPECT_EQ(current(false), QPoint(2, 3));
  EXPECT_NE(QApplication::focusWidget(), w->txtData);
}

struct FocusCase {
  int row, col, toRow, toCol;
};

std::ostream& operator<<(std::ostream& os, const FocusCase& k) {
  return os << "cell " << k.row << "," << k.col << " moves to " << k.toRow << "," << k.toCol;
}

class EditorFocusLoss : public EditorTest, public ::testing::WithParamInterface<FocusCase> {};

// The button takes the focus. The typed text is dropped and the current cell moves one column on,
// wrapping to the next row, with the last cell 4,6 going to 1,1. The box follows with focus, and
// the button still receives its click.
TEST_P(EditorFocusLoss, ClickOnButtonAdvancesWithoutStoringAndStillClicks) {
  const FocusCase& k = GetParam();
  QSignalSpy clicked(w->cmdCal, &QPushButton::clicked);
  // The second press finds the editor focused, so its loss of focus takes
  // the press's click flag.
  press(w->MSHWt, 1, 1);
  press(w->MSHWt, k.row, k.col);
  // The loss of focus caused by the second press took the flag that this press set.
  ASSERT_FALSE(gGridClicked);
  const QString before = wt()->text(k.row, k.col);
  type(QStringLiteral("55"));
  QTest::mouseClick(w->cmdCal, Qt::LeftButton);
  Settle();
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(wt()->text(k.row, k.col), before);
  EXPECT_EQ(current(false), QPoint(k.toRow, k.toCol));
  EXPECT_EQ(w->txtData->text(), wt()->text(k.toRow, k.toCol));
  // Focus returns to the box after the button has had its click.
  EXPECT_EQ(QApplication::focusWidget(), w->txtData);
  const QRect cell = w->MSHWt->cellRect(k.toRow, k.toCol);
  EXPECT_EQ(w->txtData->geometry().topLeft(), w->MSHWt->mapTo(w, cell.topLeft()));
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorFocusLoss,
                         ::testing::Values(FocusCase{2, 1, 2, 2}, FocusCase{3, 6, 4, 1},
                                           FocusCase{4, 6, 1, 1}));

TEST_F(EditorTest, ClickFlagOfAPressFromOutsideIsTakenByTheNextLossOfFocus) {
  // The editor had no focus when the grid was pressed, so no loss of focus
  // took the press's flag; the next one (a button click) takes it instead of
  // moving on.
  w->txtClient->setFocus();
  press(w->MSHWt, 2, 1);
  EXPECT_TRUE(gGridClicked);
  QTest::mouseClick(w->cmdCal, Qt::LeftButton);
  Settle();
  EXPECT_FALSE(gGridClicked);
  // Because the flag was taken, the current cell stays and the focus stays on the button.
  EXPECT_EQ(current(false), QPoint(2, 1));
  EXPECT_EQ(QApplication::focusWidget(), w->cmdCal);
}

TEST_F(EditorTest, PressOnItsGridDoesNotAlsoAdvance) {
  press(w->MSHWt, 2, 1);
  type(QStringLiteral("55"));
  press(w->MSHWt, 3, 4);
  EXPECT_EQ(current(false), QPoint(3, 4));
  EXPECT_EQ(wt()->text(2, 1), "w21");
  EXPECT_EQ(w->txtData->text(), "w34");
  EXPECT_EQ(QApplication::focusWidget(), w->txtData);
  EXPECT_FALSE(gGridClicked);  // consumed by the loss of focus
}

// Moving the focus to the other grid's box is a loss of focus too, but it neither stores nor moves
// the first grid's current cell.
TEST_F(EditorTest, PressOnOtherGridHidesTheFirstEditor) {
  press(w->MSHWt, 2, 1);
  type(QStringLiteral("55"));
  press(w->MSHDensity, 1, 2);
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_TRUE(w->txtData1->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), w->txtData1);
  EXPECT_EQ(current(false), QPoint(2, 1));
  EXPECT_EQ(wt()->text(2, 1), "w21");
  EXPECT_FALSE(gGridClicked);
}

// setCurrent on the model moves the editor along. At the leaveCell signal the box reads a single
// space, and then the new cell's text is loaded.
TEST_F(EditorTest, FollowsCellChangesMadeByCode) {
  press(w->MSHWt, 2, 2);
  QString seenOnLeave;
  QObject::connect(w->MSHWt, &GridWidget::leaveCell, w, [&] { seenOnLeave = w->txtData->text(); });
  wt()->setCurrent(3, 5);
  EXPECT_EQ(seenOnLeave, " ");
  EXPECT_EQ(w->txtData->text(), "w35");
}

TEST_F(EditorTest, RightClickAsksAndClearsTheSample) {
  // Computed rows get texts as well, so the check shows the clear reaching them.
  for (int r = 5; r <= 7; ++r) wt()->setText(r, 3, QStringLiteral("c%1").arg(r));
  for (int r = 3; r <= 6; ++r) den()->setText(r, 3, QStringLiteral("c%1").arg(r));
  QSignalSpy deleted(w->wtEditor, &CellEditor::columnDeleted);
  answer = dlg::Answer::Cancel;
  // Cancel leaves the column untouched and emits no signal.
  press(w->MSHWt, 6, 3, Qt::RightButton);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].text, QStringLiteral("คุณต้องการลบข้อมูลคอมลัมภ์นี้ใช่หรือไม่?"));
  EXPECT_EQ(asked[0].title, QStringLiteral("ยืนยันการลบ"));
  EXPECT_EQ(asked[0].buttons, dlg::Buttons::OkCancel);
  EXPECT_EQ(wt()->text(2, 3), "w23");
  EXPECT_EQ(deleted.count(), 0);
  EXPECT_FALSE(w->txtData->isVisible());  // the right button never shows the editor

  answer = dlg::Answer::Ok;
  press(w->MSHWt, 2, 3, Qt::RightButton);
  ASSERT_EQ(asked.size(), 2);
  // On Ok, column 3 is cleared from row 1 down in the mass grid and from row 0 down in the density
  // grid, which alsoClear names. Neighbouring columns and the captions stay.
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(wt()->text(r, 3), "") << r;
  for (int r = 0; r <= 6; ++r) EXPECT_EQ(den()->text(r, 3), "") << r;
  EXPECT_EQ(wt()->text(2, 2), "w22");
  EXPECT_EQ(wt()->text(2, 4), "w24");
  EXPECT_EQ(den()->text(2, 2), "4100");
  EXPECT_EQ(wt()->text(0, 3), "3 ");  // captions stay
  EXPECT_EQ(den()->text(2, 0), "Mass of Mold, (g)");
  ASSERT_EQ(deleted.count(), 1);
  // The signal carries the deleted column's number.
  EXPECT_EQ(deleted[0][0].toInt(), 3);
  EXPECT_FALSE(w->txtData->isVisible());
}

// A right press on the caption column offers sample 1, so column 1 is cleared and column 2 kept.
TEST_F(EditorTest, RightClickOnCaptionColumnOffersSampleOne) {
  press(w->MSHWt, 3, 0, Qt::RightButton);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(wt()->text(3, 1), "");
  EXPECT_EQ(den()->text(1, 1), "");
  EXPECT_EQ(wt()->text(3, 2), "w32");
}

// The density editor has no right-click deletion, so a right press asks nothing and shows the box
// like a left press.
TEST_F(EditorTest, RightButtonOnDensityGridIsAnyPress) {
  press(w->MSHDensity, 1, 4, Qt::RightButton);
  EXPECT_TRUE(asked.isEmpty());
  EXPECT_TRUE(w->txtData1->isVisible());
  EXPECT_EQ(current(true), QPoint(1, 4));
}

}  // namespace

namespace {

// Rules a test window gives its editor in place of the fixed moves: Enter
// skips a computed row and adds a row at the foot with a word; arrow keys
// are taken or left to the box; a press shows, hides or leaves the editor.
TEST_F(EditorTest, RulesReplaceTheFixedMovesAndPresses) {
  CellEditor::Options o;
  // Moves down one row, jumping over row 2. Past the last row it adds a row and returns a message,
  // which reaches the message handler.
  o.enterRule = [](GridModel& g, int row, int col) {
    CellEditor::Move m;
    m.row = row + 1;
    m.col = col;
    if (m.row == 2) m.row = 3;  // row 2 is computed
    if (m.row >= g.rows()) {
      g.setRows(g.rows() + 1);
      m.message = CalcMessage{QStringLiteral("Warning"), QStringLiteral("A row was added.")};
    }
    return m;
  };
  // Only Up is taken: two rows up, never above row 1, without reloading the box. Every other key
  // returns nullopt and is left to the box.
  o.arrowRule = [](GridModel&, int key, int row, int col) -> std::optional<CellEditor::Move> {
    if (key != Qt::Key_Up) return std::nullopt;
    CellEditor::Move m;
    m.row = std::max(1, row - 2);
    m.col = col;
    m.reload = false;
    return m;
  };
  // Row 1 shows the box, row 2 hides it, and any other row leaves it as it is.
  o.pressRule = [](const GridModel&, int row, int, const QPoint&) {
    return row == 1 ? CellEditor::Press::Show
           : row == 2 ? CellEditor::Press::Hide
                      : CellEditor::Press::Ignore;
  };
  // Turns off selection on press and the following of code-made cell changes, both of which the
  // other tests use.
  o.selectOnPress = false;
  o.followCell = false;
  GridWidget* grid = w->MSHDensity;
  // Parented to the window, so the window deletes it in TearDown.
  auto* box = new QLineEdit(w);
  CellEditor editor(box, grid, o, w);
  auto press = [&](int r, int c) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->cellRect(r, c).center() - grid->viewport()->pos());
    Settle();
  };
  press(1, 2);
  ASSERT_TRUE(box->isVisible());
  EXPECT_TRUE(box->selectedText().isEmpty());
  box->setText(QStringLiteral("5702.5"));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(grid->text(1, 2), "5702.5");
  EXPECT_EQ(grid->row(), 3);  // row 2 skipped
  press(2, 2);
  EXPECT_FALSE(box->isVisible());
  press(1, 2);
  ASSERT_TRUE(box->isVisible());
  press(4, 2);
  EXPECT_TRUE(box->isVisible());  // ignored: the editor stays as it was
  // At the foot, Enter adds a row and says so.
  const int rows = grid->rows();
  // Jumps straight to the last row, so the next Enter crosses the foot.
  grid->model()->setCurrent(rows - 1, 2);
  asked.clear();
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_EQ(grid->rows(), rows + 1);
  // With 7 rows, row 6 plus one is 7, which is not below 7. The grid grows to 8 rows and row 7
  // becomes current.
  EXPECT_EQ(grid->row(), rows);
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].text, "A row was added.");
  // Up is the rule's, two rows at a time, without reloading the box.
  box->setText(QStringLiteral("typed"));
  QTest::keyClick(box, Qt::Key_Up);
  // From row 7, max(1, 7 - 2) gives row 5, which is rows - 2.
  EXPECT_EQ(grid->row(), rows - 2);
  EXPECT_EQ(box->text(), "typed");
  // Down is left to the box.
  QTest::keyClick(box, Qt::Key_Down);
  EXPECT_EQ(grid->row(), rows - 2);
}

}  // namespace
