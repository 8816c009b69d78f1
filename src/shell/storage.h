#pragma once
// A test's table as the window holds it: which column of the test's table
// stores which control or grid cell. Built once per window from one list, and
// used both by the project loader and by the save, so the two directions
// always agree.
//
//   storage_.shared("dia", "Dia. of Mold (cm)", txtDia);
//   storage_.row("wcanw", "Mass of Can + Wet Soil", MSHWt->model(), 2);   // record i <-> column i
//
// Record i (1..records) of the table holds data column i of the grids (or
// data row i, for a grid whose records run down). A shared value is written
// into every record and read back from record 1.

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "platform/db/recordset.h"
#include "store/projectdb.h"

class GridModel;
class QComboBox;
class QLineEdit;

namespace shell {

class StorageTable {
 public:
  // `records`: the rows of the table the window writes; `recordNoun` names a
  // record in messages ("sample": "Mass of Can of sample 3").
  StorageTable(int records, QString recordNoun);

  int records() const { return records_; }

  // A value held once by the window. `get` returning nullopt leaves the
  // column as stored (a result not computed in this window yet).
  using Getter = std::function<std::optional<QString>()>;
  using Setter = std::function<void(const QString&)>;
  StorageTable& shared(const QString& suffix, const QString& caption, Getter get, Setter set);
  // The same for a text box and for the text of an editable combo box.
  StorageTable& shared(const QString& suffix, const QString& caption, QLineEdit* box);
  StorageTable& shared(const QString& suffix, const QString& caption, QComboBox* box);
  // A value written into every record but never loaded (the loader leaves
  // the box to the window).
  StorageTable& savedOnly(const QString& suffix, const QString& caption, Getter get);

  // Grid cells, one per record: record i is cell (row, firstCol + i - 1).
  StorageTable& row(const QString& suffix, const QString& caption, GridModel* grid, int row,
                    int firstCol = 1);
  // Record i is cell (firstRow + i - 1, col).
  StorageTable& column(const QString& suffix, const QString& caption, GridModel* grid, int col,
                       int firstRow = 1);
  // Loaded cell texts are trimmed of blanks (a never-saved value, three
  // blanks, then shows as an empty cell); off: loaded as stored.
  StorageTable& trimCellsOnLoad(bool on);
  // The cells and values listed after this call are held in records
  // 1..last only (the later records keep what they hold), and a record is
  // named `noun` in their messages ("Temperature of trial 2"). A table
  // whose records hold two grids of different lengths lists the shorter
  // one after it.
  StorageTable& upToRecord(int last, const QString& noun);

  // The values to store, record by record, with the column names made from
  // `prefix` + suffix and the captions for messages.
  QVector<QVector<projectdb::FieldValue>> values(const QString& prefix) const;
  // Fills the controls and cells from a table read in record order. Shared
  // values come from record 1.
  void load(const db::Recordset& rs, const QString& prefix) const;

 private:
  struct Shared {
    QString suffix, caption;
    Getter get;
    Setter set;  // empty: not loaded
    int last;    // held in records 1..last
  };
  struct Cells {
    QString suffix, caption;
    GridModel* grid;
    int fixed;      // the row (records across) or the column (records down)
    int first;      // the first data column or row
    bool across;    // record i -> column first + i - 1
    int last;       // held in records 1..last
    QString noun;   // names a record in messages
  };
  int records_;
  QString noun_;
  int last_;        // records of the entries listed next
  bool trim_ = true;
  QVector<Shared> shared_;
  QVector<Cells> cells_;
};

}  // namespace shell
