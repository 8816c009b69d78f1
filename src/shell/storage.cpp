/*
 * Maps a test window's controls and grid cells to the columns of its test table, in both
 * directions. Entries are added by chained calls, and each one copies the current upToRecord limit
 * and record noun when it is listed, so upToRecord must come before the entries it should limit.
 * values() walks records 1..records_ and turns every entry into one FieldValue per record. load()
 * uses the same cell arithmetic in reverse, and takes the shared values from the recordset's first
 * row.
 */
#include "shell/storage.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/text.h"
#include "platform/grid/gridmodel.h"

namespace shell {

// last_ starts at records, so entries listed before any upToRecord are held in every record.
StorageTable::StorageTable(int records, QString recordNoun)
    : records_(records), noun_(std::move(recordNoun)), last_(records) {}

StorageTable& StorageTable::shared(const QString& suffix, const QString& caption, Getter get,
                                   Setter set) {
  // The limit is copied now; a later upToRecord leaves this entry unchanged.
  shared_.push_back({suffix, caption, std::move(get), std::move(set), last_});
  return *this;
}

StorageTable& StorageTable::shared(const QString& suffix, const QString& caption, QLineEdit* box) {
  // A text box's getter never returns nullopt, so its text is always written, even when empty.
  return shared(
      suffix, caption, [box]() -> std::optional<QString> { return box->text(); },
      [box](const QString& t) { box->setText(t); });
}

StorageTable& StorageTable::shared(const QString& suffix, const QString& caption, QComboBox* box) {
  // Reads currentText but writes with setEditText, so a loaded name that matches no list item
  // still shows in the editable box.
  return shared(
      suffix, caption, [box]() -> std::optional<QString> { return box->currentText(); },
      [box](const QString& t) { box->setEditText(t); });
}

StorageTable& StorageTable::savedOnly(const QString& suffix, const QString& caption, Getter get) {
  // The empty Setter is what makes load() skip this entry.
  return shared(suffix, caption, std::move(get), {});
}

StorageTable& StorageTable::row(const QString& suffix, const QString& caption, GridModel* grid,
                                int row, int firstCol) {
  // across = true: the grid row stays fixed and the column moves with the record.
  cells_.push_back({suffix, caption, grid, row, firstCol, true, last_, noun_});
  return *this;
}

StorageTable& StorageTable::column(const QString& suffix, const QString& caption, GridModel* grid,
                                   int col, int firstRow) {
  // across = false: the column stays fixed and the row moves with the record.
  cells_.push_back({suffix, caption, grid, col, firstRow, false, last_, noun_});
  return *this;
}

StorageTable& StorageTable::trimCellsOnLoad(bool on) {
  trim_ = on;
  return *this;
}

StorageTable& StorageTable::upToRecord(int last, const QString& noun) {
  // A limit below 1 or above records_ falls back to all records. With 5 records, both
  // upToRecord(0, …) and upToRecord(9, …) mean records 1..5.
  last_ = last < 1 || last > records_ ? records_ : last;
  noun_ = noun;
  return *this;
}

QVector<QVector<projectdb::FieldValue>> StorageTable::values(const QString& prefix) const {
  QVector<std::optional<QString>> shared;
  // Each getter runs once, before the record loop, so every record receives the same text.
  for (const Shared& s : shared_) shared.push_back(s.get());
  QVector<QVector<projectdb::FieldValue>> out;
  for (int i = 1; i <= records_; ++i) {
    QVector<projectdb::FieldValue> v;
    // A nullopt result adds no field, so the column keeps what it holds.
    for (int k = 0; k < shared_.size(); ++k)
      if (shared[k] && i <= shared_[k].last)
        v.push_back({prefix + shared_[k].suffix, *shared[k], shared_[k].caption});
    for (const Cells& c : cells_) {
      if (i > c.last) continue;
      // Example: a row entry with fixed 2 and first 1 reads cell (2, 3) for record 3. A column
      // entry with fixed 4 and first 1 reads cell (3, 4).
      const int r = c.across ? c.fixed : c.first + i - 1;
      const int col = c.across ? c.first + i - 1 : c.fixed;
      v.push_back({prefix + c.suffix, c.grid->text(r, col),
                   QStringLiteral("%1 of %2 %3").arg(c.caption, c.noun).arg(i)});
    }
    out.push_back(std::move(v));
  }
  return out;
}

void StorageTable::load(const db::Recordset& rs, const QString& prefix) const {
  for (const Shared& s : shared_)
    if (s.set) s.set(rs.value(0, prefix + s.suffix));
  // The loop stops at the shorter of records_ and the rows read, so a short table leaves the later
  // cells as they are.
  for (int i = 1; i <= records_ && i <= rs.rowCount(); ++i) {
    for (const Cells& c : cells_) {
      if (i > c.last) continue;
      const int r = c.across ? c.fixed : c.first + i - 1;
      const int col = c.across ? c.first + i - 1 : c.fixed;
      const QString stored = rs.value(i - 1, prefix + c.suffix);
      c.grid->setText(r, col, trim_ ? TrimBlanks(stored) : stored);
    }
  }
}

}  // namespace shell
