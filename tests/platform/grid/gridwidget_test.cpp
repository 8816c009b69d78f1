#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "common/colors.h"
#include "common/twips.h"
#include "platform/grid/gridwidget.h"

namespace {

// A grid of `rows` x `cols` (one fixed row and column) with the given
// column width and row height, shown at `sizeTw`.
struct ShownGrid {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  GridWidget* grid = nullptr;

  ShownGrid(int rows, int cols, int colTw, int rowTw, QSize sizeTw) {
    grid = new GridWidget(window.get());
    GridModel* m = grid->model();
    m->setRows(rows);
    m->setCols(cols);
    m->setDefaultColWidth(colTw);
    m->setDefaultRowHeight(rowTw);
    m->setColWidth(0, colTw);  // any change relays the grid out
    grid->setGeometry(0, 0, twips::ToPx(sizeTw.width()), twips::ToPx(sizeTw.height()));
    window->resize(grid->size() + QSize(20, 20));
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  void click(int r, int c, Qt::MouseButton b = Qt::LeftButton) {
    const QPoint p = grid->cellRect(r, c).center() - grid->viewport()->pos();
    QTest::mouseClick(grid->viewport(), b, {}, p);
  }
};

TEST(GridWidget, CellGeometryFollowsTwips) {
  ShownGrid g(8, 7, 1126, 262, {9255, 2095});
  GridModel* m = g.grid->model();
  m->setColWidth(0, 2500);
  m->setRowHeight(0, 297);
  // Edges come from running sums in twips: 2500 -> 167 px, +1126 -> 242 px.
  const QRect c00 = g.grid->cellRect(0, 0);
  EXPECT_EQ(c00.topLeft(), QPoint(0, 0));
  EXPECT_EQ(c00.width() + 1, twips::ToPx(2500));
  EXPECT_EQ(c00.height() + 1, twips::ToPx(297));
  const QRect c23 = g.grid->cellRect(2, 3);
  EXPECT_EQ(c23.left(), twips::ToPx(2500 + 2 * 1126));
  EXPECT_EQ(c23.top(), twips::ToPx(297 + 262));
  EXPECT_EQ(c23.right() + 2, twips::ToPx(2500 + 3 * 1126));
  // The current-cell forms are the same numbers.
  m->setCurrent(2, 3);
  EXPECT_EQ(g.grid->cellLeft(), c23.left());
  EXPECT_EQ(g.grid->cellTop(), c23.top());
  EXPECT_EQ(g.grid->cellWidth(), c23.width());
  EXPECT_EQ(g.grid->cellHeight(), c23.height());
  // A grid sized to its cells shows no scroll bar for a pixel of rounding.
  EXPECT_FALSE(g.grid->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(g.grid->verticalScrollBar()->isVisible());
  int r = -1, c = -1;
  ASSERT_TRUE(g.grid->cellAt(c23.center(), &r, &c));
  EXPECT_EQ(r, 2);
  EXPECT_EQ(c, 3);
  EXPECT_TRUE(g.grid->cellRect(8, 0).isNull());
}

TEST(GridWidget, PaintsBackColoursAndShadedHeaders) {
  ShownGrid g(4, 4, 1200, 300, {4800, 1200});
  GridModel* m = g.grid->model();
  m->setBackColor(1, 1, 0x00FFFF);  // &HBBGGRR: yellow
  m->setBackColor(2, 2, vb::kShaded);
  const QImage img = g.grid->grab().toImage();
  auto at = [&](int r, int c) { return QColor(img.pixel(g.grid->cellRect(r, c).center())); };
  EXPECT_EQ(at(1, 1), QColor(255, 255, 0));
  EXPECT_EQ(at(2, 2), vb::Color(vb::kShaded));
  EXPECT_EQ(at(0, 2), vb::Color(vb::kButtonFace));  // fixed row
  EXPECT_EQ(at(2, 0), vb::Color(vb::kButtonFace));  // fixed column
  EXPECT_EQ(at(3, 3), QColor(Qt::white));
  // A grid line runs along the right edge of a data cell.
  const QRect cell = g.grid->cellRect(3, 2);
  EXPECT_NE(QColor(img.pixel(cell.right() + 1, cell.center().y())), QColor(Qt::white));
}

TEST(GridWidget, PressMakesDataCellCurrentBeforeMouseDown) {
  ShownGrid g(5, 5, 900, 240, {4500, 1200});
  QVector<QPoint> seen;  // current cell as mouseDown sees it
  QVector<Qt::MouseButton> buttons;
  QObject::connect(g.grid, &GridWidget::mouseDown, g.grid,
                   [&](Qt::MouseButton b, Qt::KeyboardModifiers, const QPoint&) {
                     seen.append({g.grid->row(), g.grid->col()});
                     buttons.append(b);
                   });
  g.click(3, 2);
  g.click(2, 4, Qt::RightButton);
  // Fixed cells never become current; the press is still reported.
  g.click(0, 3);
  g.click(4, 0);
  ASSERT_EQ(seen.size(), 4);
  EXPECT_EQ(seen[0], QPoint(3, 2));
  EXPECT_EQ(seen[1], QPoint(2, 4));
  EXPECT_EQ(seen[2], QPoint(2, 4));
  EXPECT_EQ(seen[3], QPoint(2, 4));
  EXPECT_EQ(buttons[1], Qt::RightButton);
  EXPECT_TRUE(g.grid->hasFocus());
}

TEST(GridWidget, LeaveCellSeesOldCellAndEnterCellTheNewOne) {
  ShownGrid g(5, 5, 900, 240, {4500, 1200});
  QStringList events;
  QObject::connect(g.grid, &GridWidget::leaveCell, g.grid, [&] {
    events << QStringLiteral("leave %1,%2").arg(g.grid->row()).arg(g.grid->col());
  });
  QObject::connect(g.grid, &GridWidget::enterCell, g.grid, [&] {
    events << QStringLiteral("enter %1,%2").arg(g.grid->row()).arg(g.grid->col());
  });
  g.grid->model()->setCurrent(3, 3);  // by code
  g.click(2, 1);                      // by the mouse
  g.click(2, 1);                      // the same cell: no change
  EXPECT_EQ(events, QStringList({"leave 1,1", "enter 3,3", "leave 3,3", "enter 2,1"}));
}

TEST(GridWidget, ArrowKeysStayOffFixedCells) {
  ShownGrid g(4, 4, 900, 240, {3600, 960});
  QTest::keyClick(g.grid, Qt::Key_Up);
  QTest::keyClick(g.grid, Qt::Key_Left);
  EXPECT_EQ(g.grid->row(), 1);
  EXPECT_EQ(g.grid->col(), 1);
  QTest::keyClick(g.grid, Qt::Key_Down);
  QTest::keyClick(g.grid, Qt::Key_Right);
  QTest::keyClick(g.grid, Qt::Key_End);
  EXPECT_EQ(g.grid->row(), 2);
  EXPECT_EQ(g.grid->col(), 3);
  g.grid->setKeyNavigation(false);
  QSignalSpy keys(g.grid, &GridWidget::keyDown);
  QTest::keyClick(g.grid, Qt::Key_Down);
  EXPECT_EQ(g.grid->row(), 2);
  EXPECT_EQ(keys.count(), 1);
}

TEST(GridWidget, ScrollsWhenCellsExceedTheViewAndKeepsFixedCells) {
  ShownGrid g(40, 12, 900, 240, {4000, 2000});
  EXPECT_TRUE(g.grid->verticalScrollBar()->isVisible());
  EXPECT_TRUE(g.grid->horizontalScrollBar()->isVisible());
  g.grid->model()->setCurrent(39, 11);
  g.grid->ensureCellVisible(39, 11);
  const QRect last = g.grid->cellRect(39, 11);
  const QRect view(g.grid->viewport()->pos(), g.grid->viewport()->size());
  EXPECT_TRUE(view.contains(last)) << last.x() << "," << last.y();
  // Fixed cells stay where they are.
  EXPECT_EQ(g.grid->cellRect(0, 0).topLeft(), QPoint(0, 0));
  EXPECT_EQ(g.grid->cellRect(39, 0).left(), 0);
  EXPECT_EQ(g.grid->cellRect(0, 11).top(), 0);
  // A press on a scrolled cell finds that cell.
  g.click(38, 10);
  EXPECT_EQ(g.grid->row(), 38);
  EXPECT_EQ(g.grid->col(), 10);
}

TEST(GridWidget, FollowsModelLayoutAndSharedModels) {
  auto model = std::make_unique<GridModel>(3, 3, 1, 1);
  ShownGrid g(2, 2, 900, 240, {2700, 720});
  g.grid->setModel(model.get());
  model->setRows(6);
  model->setColWidth(2, 1500);
  EXPECT_EQ(g.grid->rows(), 6);
  EXPECT_EQ(g.grid->columnPixels(2), twips::ToPx(960 + 960 + 1500) - twips::ToPx(960 + 960));
  model.reset();  // a shared model that goes away leaves an empty grid
  EXPECT_EQ(g.grid->rows(), 0);
  g.grid->repaint();
}

}  // namespace

namespace {

// In a merged row, neighbours with the same text show as one cell: no grid
// line between them; different texts keep theirs. A merged column does the
// same downwards.
TEST(GridWidget, MergedRowsAndColumnsJoinEqualNeighbours) {
  ShownGrid g(5, 5, 1200, 300, {6500, 1800});
  GridModel* m = g.grid->model();
  for (int c = 1; c <= 4; ++c) m->setText(2, c, c <= 3 ? QStringLiteral("1.75") : QStringLiteral("1.80"));
  for (int r = 1; r <= 4; ++r) m->setText(r, 4, r == 2 ? QStringLiteral("1.80") : QStringLiteral("x"));
  auto lineBetween = [&](int r, int c) {
    // The pixel on the right edge of cell (r, c), half way down.
    const QRect cell = g.grid->cellRect(r, c);
    const QImage img = g.grid->viewport()->grab().toImage();
    const QPoint at = QPoint(cell.right() + 1, cell.center().y()) - g.grid->viewport()->pos();
    return QColor(img.pixel(at)) == QColor(200, 200, 200);
  };
  auto lineBelow = [&](int r, int c) {
    const QRect cell = g.grid->cellRect(r, c);
    const QImage img = g.grid->viewport()->grab().toImage();
    const QPoint at = QPoint(cell.center().x() + 12, cell.bottom() + 1) - g.grid->viewport()->pos();
    return QColor(img.pixel(at)) == QColor(200, 200, 200);
  };
  EXPECT_TRUE(lineBetween(2, 1));
  m->setMergeRow(2, true);
  QApplication::processEvents();
  EXPECT_FALSE(lineBetween(2, 1));
  EXPECT_FALSE(lineBetween(2, 2));
  EXPECT_TRUE(lineBetween(2, 3));  // "1.75" | "1.80"
  EXPECT_TRUE(lineBelow(3, 4));
  m->setMergeCol(4, true);
  QApplication::processEvents();
  EXPECT_FALSE(lineBelow(3, 4));  // "x" over "x"
  EXPECT_TRUE(lineBelow(2, 4));   // "1.80" over "x"
}

}  // namespace
