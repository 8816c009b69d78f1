/*
 * Builds a map from each lower-cased column name to its index once, at construction, so value()
 * and the cursor's field() find columns without regard to case; an unknown name gives -1, which
 * value() turns into an empty string.
 */
#include "platform/db/recordset.h"

namespace db {

Recordset::Recordset(QStringList columns, QVector<QStringList> rows)
    : columns_(std::move(columns)), rows_(std::move(rows)) {
  for (int i = 0; i < columns_.size(); ++i) {
    const QString key = columns_[i].toLower();
    // With duplicate names such as "Id" and "ID", the lower index is kept.
    if (!index_.contains(key)) index_.insert(key, i);  // the first of equal names wins
  }
}

int Recordset::columnIndex(const QString& name) const { return index_.value(name.toLower(), -1); }

QString Recordset::value(int row, const QString& column) const {
  return value(row, columnIndex(column));
}

QString Recordset::value(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0) return QString();
  const QStringList& r = rows_.at(row);
  // A row shorter than the column list reads as blanks past its end.
  return column < r.size() ? r.at(column) : QString();
}

}  // namespace db
