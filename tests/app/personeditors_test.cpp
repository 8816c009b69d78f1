// The preferences window's personnel grid editors: a text box and an
// editable combo box on one grid.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "app/personeditors.h"
#include "common/state.h"
#include "platform/grid/gridwidget.h"
#include "shell/celleditor.h"
#include "shell/testwindow.h"
#include "support/qt_print.h"

namespace {

// Runs what was queued behind the last event (the editor's loss of focus).
void Settle() {
  // A second pass handles events that were posted while the first pass ran.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}


// Rows 1 to 15 hold a number padded with spaces, a name and a position in columns 0 to 2; only
// columns 1 and 2 get an editor.
class PersonEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset so ColumnChoosesTheEditor can show that a press on column 0 leaves the flag unset.
    gGridClicked = false;
    frame = std::make_unique<QWidget>();
    frame->resize(560, 260);
    grid = new GridWidget(frame.get());
    GridModel* m = grid->model();
    m->setRows(16);
    m->setCols(3);
    m->setFixedCols(0);
    m->setColWidth(0, 800);
    m->setColWidth(1, 3200);
    m->setColWidth(2, 1595);
    m->setCurrent(1, 1);
    for (int r = 1; r <= 15; ++r) {
      m->setText(r, 0, QString::number(r) + "      ");
      m->setText(r, 1, QStringLiteral("name%1").arg(r));
      m->setText(r, 2, QStringLiteral("pos%1").arg(r));
    }
    // The grid is placed shorter than its 16 rows, which is why press scrolls a cell into view
    // first.
    TestWindow::PlaceTw(grid, 120, 210, 5895, 3180);
    name = new QLineEdit(frame.get());
    position = new QComboBox(frame.get());
    position->addItems({"Tester", "Checker", "Approver"});
    save = new QPushButton(QStringLiteral("Save"), frame.get());
    save->move(420, 200);
    // Two editors share one grid and are linked as peers; the tests expect at most one of them
    // visible at a time.
    nameEditor = new CellEditor(name, grid, personeditors::PersonName(), frame.get());
    positionEditor = new CellEditor(position, grid, personeditors::PersonPosition(), frame.get());
    nameEditor->linkPeer(positionEditor);
    // Escape in either editor moves the focus to Save, which
    // EscapeHidesAndFocusesSaveWithoutAdvancing checks.
    for (CellEditor* e : {nameEditor, positionEditor})
      QObject::connect(e, &CellEditor::escapePressed, save, [this] { save->setFocus(); });
    frame->show();
    QApplication::setActiveWindow(frame.get());
    // The frame must be the active window, or the focus checks would fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  }
  void press(int r, int c) {
    grid->ensureCellVisible(r, c);  // the grid is shorter than its rows
    // The cell's centre is shifted by the viewport's position so that the click lands in viewport
    // coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->cellRect(r, c).center() - grid->viewport()->pos());
    Settle();
  }
  GridModel* m() { return grid->model(); }

  std::unique_ptr<QWidget> frame;
  GridWidget* grid = nullptr;
  QLineEdit* name = nullptr;
  QComboBox* position = nullptr;
  QPushButton* save = nullptr;
  CellEditor* nameEditor = nullptr;
  CellEditor* positionEditor = nullptr;
};

TEST_F(PersonEditors, ColumnChoosesTheEditor) {
  press(3, 2);
  EXPECT_TRUE(position->isVisible());
  EXPECT_FALSE(name->isVisible());
  EXPECT_EQ(position->currentText(), "pos3");
  EXPECT_EQ(QApplication::focusWidget(), position);
  press(4, 1);
  EXPECT_TRUE(name->isVisible());
  EXPECT_FALSE(position->isVisible());
  EXPECT_EQ(name->text(), "name4");
  press(5, 0);
  EXPECT_FALSE(name->isVisible());
  EXPECT_FALSE(position->isVisible());
  EXPECT_FALSE(gGridClicked);
}

// Enter stores the text trimmed and moves down one row; on the last row, 15, it wraps to row 1 in
// the same column, and the typed value is never added to the combo's three items.
TEST_F(PersonEditors, ComboEnterStoresTrimmedAndWrapsToRowOne) {
  press(14, 2);
  QTest::keyClicks(position, QStringLiteral("  Tester  "));
  QTest::keyClick(position, Qt::Key_Return);
  EXPECT_EQ(m()->text(14, 2), "Tester");
  EXPECT_EQ(grid->row(), 15);
  EXPECT_EQ(position->currentText(), "pos15");
  EXPECT_EQ(position->count(), 3);  // nothing added to the list
  QTest::keyClicks(position, QStringLiteral("Checker"));
  QTest::keyClick(position, Qt::Key_Return);
  EXPECT_EQ(m()->text(15, 2), "Checker");
  EXPECT_EQ(grid->row(), 1);
  EXPECT_EQ(grid->col(), 2);
  // The combo's own arrow keys step through its list and move no cell.
  QTest::keyClick(position, Qt::Key_Down);
  EXPECT_EQ(grid->row(), 1);
  EXPECT_TRUE(position->isVisible());
  const QRect cell = grid->cellRect(1, 2);
  // After wrapping, the combo sits exactly on cell (1, 2): the same left edge and width, mapped
  // into the frame.
  EXPECT_EQ(position->x(), grid->mapTo(frame.get(), cell.topLeft()).x());
  EXPECT_EQ(position->width(), cell.width());
}

// Up and Down move only between rows 1 and 15 and drop anything typed, so row 15 keeps "name15";
// Right does not change the column.
TEST_F(PersonEditors, NameArrowsStayInsideRowsAndDiscardTyping) {
  press(15, 1);
  QTest::keyClicks(name, QStringLiteral("typed"));
  QTest::keyClick(name, Qt::Key_Down);
  EXPECT_EQ(grid->row(), 15);
  QTest::keyClick(name, Qt::Key_Up);
  EXPECT_EQ(grid->row(), 14);
  EXPECT_EQ(name->text(), "name14");
  EXPECT_EQ(m()->text(15, 1), "name15");
  QTest::keyClick(name, Qt::Key_Right);
  EXPECT_EQ(grid->col(), 1);
  press(1, 1);
  QTest::keyClick(name, Qt::Key_Up);
  EXPECT_EQ(grid->row(), 1);
}

// Escape hides the editor, discards the typed "x" and leaves the current cell where it was.
TEST_F(PersonEditors, EscapeHidesAndFocusesSaveWithoutAdvancing) {
  press(6, 1);
  QTest::keyClicks(name, QStringLiteral("x"));
  QTest::keyClick(name, Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(name->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), save);
  EXPECT_EQ(m()->text(6, 1), "name6");
  EXPECT_EQ(grid->row(), 6);
  EXPECT_EQ(grid->col(), 1);
}

// A mouse click on Save takes the focus without moving the current cell.
TEST_F(PersonEditors, LeavingByMouseDoesNotAdvance) {
  press(6, 1);
  QTest::mouseClick(save, Qt::LeftButton);
  Settle();
  EXPECT_EQ(grid->row(), 6);
  EXPECT_EQ(grid->col(), 1);
  EXPECT_EQ(QApplication::focusWidget(), save);
}

}  // namespace
