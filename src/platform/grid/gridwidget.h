#pragma once
// The flex grid widget: draws a GridModel and keeps its current cell.
//
// Fixed rows and columns are drawn as shaded header cells and stay in place
// while the other cells scroll; every cell shows its model back colour, its
// column width and row height (twips) and its alignment. Cells are never
// edited in place: a window lays a floating editor (common/celleditor.h) over
// the current cell, using the cell geometry below. Fixed cells never become
// current through the mouse or the keyboard.
//
// Event order, as windows rely on it:
//   - leaveCell() is sent while row()/col() still name the old cell, then
//     enterCell() once they name the new one; both also for moves made by code.
//   - mouseDown() is sent after a press on a data cell has made that cell
//     current (a press on a fixed cell or beside the cells moves nothing).
//   - keyDown() is sent before the grid's own arrow-key navigation.

#include <QAbstractScrollArea>
#include <QPointer>
#include <QVector>

#include "platform/grid/gridmodel.h"

class GridWidget : public QAbstractScrollArea {
  Q_OBJECT
 public:
  // A grid with a model of its own (2 x 2, one fixed row and column).
  explicit GridWidget(QWidget* parent = nullptr);
  // A grid that shows `model` (owned by the caller, or parented to the grid).
  explicit GridWidget(GridModel* model, QWidget* parent = nullptr);
  ~GridWidget() override;

  GridModel* model() const { return model_; }
  void setModel(GridModel* model);

  // Short forms of the model's most used calls.
  int rows() const { return model_->rows(); }
  int cols() const { return model_->cols(); }
  int row() const { return model_->row(); }
  int col() const { return model_->col(); }
  void setRow(int r) { model_->setRow(r); }
  void setCol(int c) { model_->setCol(c); }
  QString text(int r, int c) const { return model_->text(r, c); }
  void setText(int r, int c, const QString& t) { model_->setText(r, c, t); }

  // Geometry of cell (r, c) in pixels from the grid widget's top-left corner,
  // scrolling included. The rectangle covers the cell up to, not including,
  // its right and bottom grid lines. Empty for cells out of range.
  QRect cellRect(int r, int c) const;
  // The same for the current cell (CellLeft, CellTop, CellWidth, CellHeight).
  int cellLeft() const { return cellRect(row(), col()).left(); }
  int cellTop() const { return cellRect(row(), col()).top(); }
  int cellWidth() const { return cellRect(row(), col()).width(); }
  int cellHeight() const { return cellRect(row(), col()).height(); }

  // The cell under a point in grid pixels; false beside the cells.
  bool cellAt(const QPoint& pos, int* r, int* c) const;
  // Pixel width of column c and height of row r (grid line included).
  int columnPixels(int c) const;
  int rowPixels(int r) const;

  // Scrolls so that cell (r, c) is in view, where scrolling can do it.
  void ensureCellVisible(int r, int c);

  // Arrow keys, Home and End move the current cell (on by default).
  void setKeyNavigation(bool on) { keyNavigation_ = on; }
  bool keyNavigation() const { return keyNavigation_; }
  // The current cell is framed in the highlight colour (on by default).
  void setHighlightCurrent(bool on);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void leaveCell();
  void enterCell();
  // pos in grid pixels, as cellRect().
  void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
  void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& pos);
  void keyDown(int key, Qt::KeyboardModifiers modifiers);
  // A typed character (the key's text), after keyDown.
  void keyPress(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

 private:
  void init();
  void connectModel();
  void relayout();
  void updateScrollBars();
  // Pixel position of a cell in viewport coordinates.
  int viewX(int c) const;
  int viewY(int r) const;
  int fixedWidth() const;
  int fixedHeight() const;
  void paintCell(class QPainter& p, int r, int c, const QRect& rect) const;
  void moveCurrent(int r, int c);
  bool isDataCell(int r, int c) const;

  QPointer<GridModel> model_;
  QVector<int> colX_;  // content x of each column edge (cols + 1 entries)
  QVector<int> rowY_;  // content y of each row edge (rows + 1 entries)
  bool keyNavigation_ = true;
  bool highlightCurrent_ = true;
};
