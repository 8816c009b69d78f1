/*
 * Keeps a grid's cells in three parallel row-major vectors (text, colour, alignment), with
 * per-column widths and alignments, per-row heights, a current cell, and lists of merged rows and
 * columns. Setters ignore positions outside the grid and report changes through signals:
 * cellChanged for one cell's text or colour, layoutChanged for sizes, fixed counts, default
 * colours, merges and the format string, and currentAboutToChange then currentChanged around a
 * move of the current cell. resize is the only place the cell vectors are rebuilt, and it pulls
 * the current cell back inside the grid.
 */
#include "platform/grid/gridmodel.h"

#include <algorithm>

#include "common/numbers.h"

GridModel::GridModel(int rows, int cols, int fixedRows, int fixedCols, QObject* parent)
    : QObject(parent), rows_(0), cols_(0), fixedRows_(fixedRows), fixedCols_(fixedCols) {
  // rows_ and cols_ start at 0, so this first resize copies nothing; negative sizes become 0.
  resize(std::max(rows, 0), std::max(cols, 0));
  // The current cell starts on the first cell outside the fixed area, clamped to the grid: 10 rows
  // with 1 fixed gives row 1, and an empty grid gives 0.
  row_ = std::min(fixedRows_, std::max(rows_ - 1, 0));
  col_ = std::min(fixedCols_, std::max(cols_ - 1, 0));
}

void GridModel::resize(int rows, int cols) {
  // Fresh vectors are built because the row stride changes with the column count; index() below
  // still uses the old cols_, so rows_ and cols_ may be assigned only after the copy.
  QVector<QString> t(rows * cols);
  QVector<uint32_t> k(rows * cols, kDefaultColor);
  QVector<Align> a(rows * cols, AlignDefault);
  for (int r = 0; r < std::min(rows, rows_); ++r)
    for (int c = 0; c < std::min(cols, cols_); ++c) {
      t[r * cols + c] = text_[index(r, c)];
      k[r * cols + c] = color_[index(r, c)];
      a[r * cols + c] = cellAlign_[index(r, c)];
    }
  text_ = std::move(t);
  color_ = std::move(k);
  cellAlign_ = std::move(a);
  // -1 in a width or height means the default size.
  colWidth_.resize(cols, -1);
  colAlign_.resize(cols, AlignDefault);
  rowHeight_.resize(rows, -1);
  rows_ = rows;
  cols_ = cols;
  // When the grid shrinks, the current cell is moved back without any currentChanged signal.
  if (row_ >= rows_) row_ = std::max(rows_ - 1, 0);
  if (col_ >= cols_) col_ = std::max(cols_ - 1, 0);
}

void GridModel::setRows(int n) {
  n = std::max(n, 0);
  if (n == rows_) return;
  resize(n, cols_);
  emit layoutChanged();
}

void GridModel::setCols(int n) {
  n = std::max(n, 0);
  if (n == cols_) return;
  resize(rows_, n);
  emit layoutChanged();
}

// Fixed counts are not checked against the grid size, and the current cell stays where it is.
void GridModel::setFixedRows(int n) { fixedRows_ = std::max(n, 0); emit layoutChanged(); }
void GridModel::setFixedCols(int n) { fixedCols_ = std::max(n, 0); emit layoutChanged(); }

QString GridModel::text(int r, int c) const { return inRange(r, c) ? text_[index(r, c)] : QString(); }

void GridModel::setText(int r, int c, const QString& t) {
  if (!inRange(r, c)) return;
  QString& cell = text_[index(r, c)];
  // An unchanged text emits nothing, so clearCells signals only the cells that held text.
  if (cell == t) return;
  cell = t;
  emit cellChanged(r, c);
}

double GridModel::value(int r, int c) const { return num::Val(text(r, c)); }

void GridModel::clearCells() {
  // Only the area outside the fixed rows and columns is cleared; the headers stay.
  for (int r = fixedRows_; r < rows_; ++r)
    for (int c = fixedCols_; c < cols_; ++c) setText(r, c, QString());
}

uint32_t GridModel::backColor(int r, int c) const {
  if (!inRange(r, c)) return backDefault_;
  const uint32_t k = color_[index(r, c)];
  // kDefaultColor in a cell means it has no colour of its own: fixed cells then take backFixed_,
  // and the others take backDefault_.
  if (k != kDefaultColor) return k;
  return (r < fixedRows_ || c < fixedCols_) ? backFixed_ : backDefault_;
}

void GridModel::setBackColor(int r, int c, uint32_t bgr) {
  if (!inRange(r, c)) return;
  color_[index(r, c)] = bgr;
  emit cellChanged(r, c);
}

void GridModel::setBackColorDefault(uint32_t bgr) { backDefault_ = bgr; emit layoutChanged(); }
void GridModel::setBackColorFixed(uint32_t bgr) { backFixed_ = bgr; emit layoutChanged(); }

int GridModel::colWidth(int c) const {
  if (c < 0 || c >= cols_) return defaultColWidth_;
  // A negative stored width, whether from resize or from setColWidth, falls back to the default.
  return colWidth_[c] < 0 ? defaultColWidth_ : colWidth_[c];
}

void GridModel::setColWidth(int c, int tw) {
  if (c < 0 || c >= cols_) return;
  colWidth_[c] = tw;
  emit layoutChanged();
}

int GridModel::rowHeight(int r) const {
  if (r < 0 || r >= rows_) return defaultRowHeight_;
  return rowHeight_[r] < 0 ? defaultRowHeight_ : rowHeight_[r];
}

void GridModel::setRowHeight(int r, int tw) {
  if (r < 0 || r >= rows_) return;
  rowHeight_[r] = tw;
  emit layoutChanged();
}

GridModel::Align GridModel::colAlignment(int c) const {
  return (c < 0 || c >= cols_) ? AlignDefault : colAlign_[c];
}

void GridModel::setColAlignment(int c, Align a) {
  if (c < 0 || c >= cols_) return;
  colAlign_[c] = a;
  emit layoutChanged();
}

GridModel::Align GridModel::cellAlignment(int r, int c) const {
  if (!inRange(r, c)) return AlignDefault;
  const Align a = cellAlign_[index(r, c)];
  // A cell's own alignment wins; AlignDefault defers to its column.
  return a != AlignDefault ? a : colAlignment(c);
}

void GridModel::setFormatString(const QString& fs) {
  // The format is "cols;rows": "<Name|^Qty|>Price" fills row 0 with Name, Qty and Price, aligned
  // left, centre and right, and sets those column alignments. The part after ';' fills column 0 of
  // each row in the same way.
  const int semi = int(fs.indexOf(u';'));
  const QString colPart = semi < 0 ? fs : fs.left(semi);
  const QString rowPart = semi < 0 ? QString() : fs.mid(semi + 1);
  const QStringList cols = colPart.isEmpty() ? QStringList() : colPart.split(u'|');
  const QStringList rowsList = semi < 0 ? QStringList() : rowPart.split(u'|');
  const int needCols = std::max(cols_, int(cols.size()));
  const int needRows = std::max(rows_, int(rowsList.size()));
  // The grid only grows to fit the format; it never shrinks.
  if (needCols != cols_ || needRows != rows_) resize(needRows, needCols);
  auto alignOf = [](QChar ch) {
    if (ch == u'<') return AlignLeft;
    if (ch == u'^') return AlignCenter;
    if (ch == u'>') return AlignRight;
    return AlignDefault;
  };
  for (int c = 0; c < cols.size(); ++c) {
    QString t = cols[c];
    Align a = !t.isEmpty() ? alignOf(t[0]) : AlignDefault;
    if (a != AlignDefault) t.remove(0, 1);
    colAlign_[c] = a;
    if (rows_ > 0) {
      text_[index(0, c)] = t;
      cellAlign_[index(0, c)] = a;
    }
  }
  // Because this runs after the column part, cell (0,0) ends up with the first row entry whenever
  // a ';' is present. Cells written here emit no cellChanged; only the layoutChanged below reports
  // them.
  for (int r = 0; r < rowsList.size(); ++r) {
    QString t = rowsList[r];
    Align a = !t.isEmpty() ? alignOf(t[0]) : AlignDefault;
    if (a != AlignDefault) t.remove(0, 1);
    if (cols_ > 0) {
      text_[index(r, 0)] = t;
      cellAlign_[index(r, 0)] = a;
    }
  }
  emit layoutChanged();
}

void GridModel::setRow(int r) { setCurrent(r, col_); }
void GridModel::setCol(int c) { setCurrent(row_, c); }

void GridModel::setCurrent(int r, int c) {
  // Targets outside the grid and the current cell itself are ignored; currentAboutToChange carries
  // the new position while row_ and col_ still hold the old one.
  if (!inRange(r, c)) return;
  if (r == row_ && c == col_) return;
  emit currentAboutToChange(r, c);
  row_ = r;
  col_ = c;
  emit currentChanged(r, c);
}

void GridModel::setMergeRow(int r, bool on) {
  // Turning on a row already merged, or turning off one that is not, does nothing and emits
  // nothing, so each index appears at most once.
  if (on == mergeRows_.contains(r)) return;
  if (on) mergeRows_.append(r);
  else mergeRows_.removeAll(r);
  emit layoutChanged();
}

void GridModel::setMergeCol(int c, bool on) {
  if (on == mergeCols_.contains(c)) return;
  if (on) mergeCols_.append(c);
  else mergeCols_.removeAll(c);
  emit layoutChanged();
}
