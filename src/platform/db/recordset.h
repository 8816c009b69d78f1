#pragma once
// All rows of one query, held in memory: a static copy, read by column name
// without regard to case. Rows keep the order the query gave them.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace db {

class Recordset {
 public:
  Recordset() = default;
  Recordset(QStringList columns, QVector<QStringList> rows);

  int rowCount() const { return static_cast<int>(rows_.size()); }
  int columnCount() const { return static_cast<int>(columns_.size()); }
  const QStringList& columns() const { return columns_; }
  // Index of a column, case-insensitive; -1 when there is none.
  int columnIndex(const QString& name) const;
  bool hasColumn(const QString& name) const { return columnIndex(name) >= 0; }

  // The text of a field; "" for a NULL, an unknown column or a row out of range.
  QString value(int row, const QString& column) const;
  QString value(int row, int column) const;
  const QStringList& row(int r) const { return rows_.at(r); }

  // A cursor over the rows: starts on the first row.
  bool eof() const { return cursor_ >= rowCount(); }
  void moveFirst() { cursor_ = 0; }
  void moveNext() {
    if (cursor_ < rowCount()) ++cursor_;
  }
  int position() const { return cursor_; }
  // The field of the current row; "" at the end of the rows.
  QString field(const QString& column) const { return value(cursor_, column); }

 private:
  QStringList columns_;
  QHash<QString, int> index_;  // lower-case name -> column
  QVector<QStringList> rows_;
  int cursor_ = 0;
};

}  // namespace db
