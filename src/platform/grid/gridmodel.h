#pragma once
// The text model of a flex grid: every cell is text, fixed rows and columns
// count in the 0-based indices, cells may carry a back colour, and column
// widths and row heights are kept in twips. Calculations work on this model
// without any widget.

#include <QObject>
#include <QString>
#include <QVector>
#include <cstdint>

class GridModel : public QObject {
  Q_OBJECT
 public:
  enum Align { AlignDefault, AlignLeft, AlignCenter, AlignRight };

  explicit GridModel(int rows = 2, int cols = 2, int fixedRows = 1, int fixedCols = 1,
                     QObject* parent = nullptr);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  // Changing the counts keeps the texts of the cells that remain.
  void setRows(int n);
  void setCols(int n);
  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  void setFixedRows(int n);
  void setFixedCols(int n);

  // Out-of-range reads give "" and writes are ignored.
  QString text(int r, int c) const;
  void setText(int r, int c, const QString& t);
  // The leading-number value of a cell.
  double value(int r, int c) const;
  bool inRange(int r, int c) const { return r >= 0 && c >= 0 && r < rows_ && c < cols_; }
  // Empties every cell that is not fixed.
  void clearCells();

  // Back colour as &HBBGGRR; 0xFFFFFFFF means "the grid's default".
  static constexpr uint32_t kDefaultColor = 0xFFFFFFFFu;
  uint32_t backColor(int r, int c) const;
  void setBackColor(int r, int c, uint32_t bgr);
  // The default back colour of movable cells and of fixed cells.
  uint32_t backColorDefault() const { return backDefault_; }
  uint32_t backColorFixed() const { return backFixed_; }
  void setBackColorDefault(uint32_t bgr);
  void setBackColorFixed(uint32_t bgr);

  // Column widths and row heights in twips; -1 = default.
  int colWidth(int c) const;
  void setColWidth(int c, int tw);
  int rowHeight(int r) const;
  void setRowHeight(int r, int tw);
  int defaultColWidth() const { return defaultColWidth_; }
  int defaultRowHeight() const { return defaultRowHeight_; }
  void setDefaultColWidth(int tw) { defaultColWidth_ = tw; }
  void setDefaultRowHeight(int tw) { defaultRowHeight_ = tw; }

  Align colAlignment(int c) const;
  void setColAlignment(int c, Align a);
  // Alignment of one fixed cell (as given by a format string) or default.
  Align cellAlignment(int r, int c) const;

  // "|^1 |^2 ;caption0|caption1": the part before ";" fills row 0 (one entry
  // per column, "<", "^" or ">" first sets the column's alignment), the part
  // after it fills column 0 from row 0 on. Grows the grid to fit.
  void setFormatString(const QString& fs);

  // Merged cells: in a merged row, neighbouring cells with the same text show
  // as one cell across; in a merged column, as one cell down. Texts stay in
  // their own cells.
  bool mergeRow(int r) const { return mergeRows_.contains(r); }
  bool mergeCol(int c) const { return mergeCols_.contains(c); }
  void setMergeRow(int r, bool on);
  void setMergeCol(int c, bool on);

  // The current cell.
  int row() const { return row_; }
  int col() const { return col_; }
  void setRow(int r);
  void setCol(int c);
  void setCurrent(int r, int c);

 signals:
  void cellChanged(int r, int c);
  void layoutChanged();
  // Sent just before the current cell moves to (r, c); row() and col() still
  // name the old cell. currentChanged follows once they name the new one.
  void currentAboutToChange(int r, int c);
  void currentChanged(int r, int c);

 private:
  int index(int r, int c) const { return r * cols_ + c; }
  void resize(int rows, int cols);

  int rows_, cols_, fixedRows_, fixedCols_;
  QVector<QString> text_;
  QVector<uint32_t> color_;
  QVector<int> colWidth_, rowHeight_;
  QVector<Align> colAlign_;
  QVector<Align> cellAlign_;
  uint32_t backDefault_ = 0x80000005;  // window background
  uint32_t backFixed_ = 0x8000000F;    // button face
  QList<int> mergeRows_, mergeCols_;
  int defaultColWidth_ = 960;
  int defaultRowHeight_ = 240;
  int row_ = 1, col_ = 1;
};
