// A storage table whose records hold two grids of different lengths: the
// shorter grid's cells and values stay out of the later records, both when
// saving and when loading, and its messages name its own records.

#include <gtest/gtest.h>

#include "platform/grid/gridmodel.h"
#include "shell/storage.h"

namespace {

struct Grids {
  GridModel points{8, 3};  // records run down: point i in row i
  GridModel trials{4, 4};  // records run across: trial i in column i
  shell::StorageTable table{7, QStringLiteral("point")};
  QString result = QStringLiteral("2.65");
  bool computed = true;

  Grids() {
    table.column(QStringLiteral("mass"), QStringLiteral("Mass"), &points, 1)
        .upToRecord(3, QStringLiteral("trial"))
        .row(QStringLiteral("temp"), QStringLiteral("Temperature"), &trials, 1)
        .savedOnly(QStringLiteral("gs"), QStringLiteral("Gs"), [this]() -> std::optional<QString> {
          if (!computed) return std::nullopt;
          return result;
        })
        .trimCellsOnLoad(false);
    for (int i = 1; i <= 7; ++i) points.setText(i, 1, QStringLiteral("m%1").arg(i));
    for (int i = 1; i <= 3; ++i) trials.setText(1, i, QStringLiteral("t%1").arg(i));
  }
};

QStringList Columns(const QVector<projectdb::FieldValue>& record) {
  QStringList out;
  for (const auto& f : record) out << f.column;
  return out;
}

TEST(StorageTable, CellsListedAfterUpToRecordStayOutOfTheLaterRecords) {
  Grids g;
  const auto values = g.table.values(QStringLiteral("x_"));
  ASSERT_EQ(values.size(), 7);
  for (int i = 1; i <= 3; ++i) {
    const auto& r = values[i - 1];
    EXPECT_EQ(Columns(r), QStringList({"x_gs", "x_mass", "x_temp"})) << i;
    EXPECT_EQ(r[1].value, QStringLiteral("m%1").arg(i));
    EXPECT_EQ(r[2].value, QStringLiteral("t%1").arg(i));
    EXPECT_EQ(r[1].caption, QStringLiteral("Mass of point %1").arg(i));
    EXPECT_EQ(r[2].caption, QStringLiteral("Temperature of trial %1").arg(i));
  }
  for (int i = 4; i <= 7; ++i) {
    EXPECT_EQ(Columns(values[i - 1]), QStringList({"x_mass"})) << i;
    EXPECT_EQ(values[i - 1][0].value, QStringLiteral("m%1").arg(i));
  }
  // A value not computed is left out of every record.
  g.computed = false;
  EXPECT_EQ(Columns(g.table.values(QStringLiteral("x_"))[0]), QStringList({"x_mass", "x_temp"}));
}

TEST(StorageTable, LoadingFillsTheShorterGridFromItsOwnRecordsOnly) {
  Grids g;
  QVector<QStringList> rows;
  for (int i = 1; i <= 7; ++i)
    rows << QStringList{QStringLiteral(" M%1").arg(i), QStringLiteral("T%1 ").arg(i),
                        QStringLiteral("G%1").arg(i)};
  g.trials.setCols(9);  // room for a record that does not belong to it
  g.table.load(db::Recordset({"x_mass", "x_temp", "x_gs"}, rows), QStringLiteral("x_"));
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(g.points.text(i, 1), QStringLiteral(" M%1").arg(i));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(g.trials.text(1, i), QStringLiteral("T%1 ").arg(i));
  for (int i = 4; i <= 8; ++i) EXPECT_EQ(g.trials.text(1, i), "") << i;
}

}  // namespace
