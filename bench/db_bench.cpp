// Speed of the project database: making a new file, loading every table,
// and one save of a test window (the header and six rows in one transaction).
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include "store/dbconnect.h"
#include "store/projectdb.h"

namespace {

void BM_CreateProjectFile(benchmark::State& state) {
  QTemporaryDir dir;
  int n = 0;
  for (auto _ : state) {
    const QString path = dir.filePath(QStringLiteral("TALU_%1.mdb").arg(n++));
    QString error;
    if (!projectdb::CreateProjectFile(path, &error)) state.SkipWithError(qPrintable(error));
    state.PauseTiming();
    QFile::remove(path);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateProjectFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenAndReadEveryTable(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("TALU_read.mdb"));
  QString error;
  if (!projectdb::CreateProjectFile(path, &error)) state.SkipWithError(qPrintable(error));
  for (auto _ : state) {
    db::Connection conn;
    if (!OpenProjectDb(conn, path, &error)) state.SkipWithError(qPrintable(error));
    int rows = 0;
    for (const projectdb::TableDef& t : projectdb::Tables()) {
      db::Recordset rs;
      if (!projectdb::ReadTable(conn, t.name, &rs, &error)) state.SkipWithError(qPrintable(error));
      rows += rs.rowCount();
    }
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_OpenAndReadEveryTable)->Unit(benchmark::kMillisecond)->UseRealTime();

// The save of the compaction window: HEAD and the six STDSOIL records, each
// with all its columns, in one transaction on a connection opened for it.
void BM_SaveSevenRows(benchmark::State& state) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("TALU_save.mdb"));
  QString error;
  if (!projectdb::CreateProjectFile(path, &error)) state.SkipWithError(qPrintable(error));
  const projectdb::TableDef* std = projectdb::FindTable(QStringLiteral("STDSOIL"));
  int round = 0;
  for (auto _ : state) {
    ++round;
    db::Connection conn;
    bool ok = OpenProjectDb(conn, path, &error);
    db::Transaction tx(conn);
    ok = ok && tx.begin(&error);
    ok = ok &&
         projectdb::WriteHead(conn,
                              {QStringLiteral("O'Brien Construction"), QStringLiteral("Bridge"),
                               QStringLiteral("Km 12+500"), QString::number(round % 1000)},
                              &error);
    for (int r = 1; ok && r <= 6; ++r) {
      QVector<projectdb::FieldValue> values;
      for (const projectdb::Column& c : std->columns)
        if (c.name != std->idColumn)
          values.push_back({c.name, QString::number((round + r) % 100) + QStringLiteral(".0")});
      ok = projectdb::UpdateRecord(conn, QStringLiteral("STDSOIL"), r, values, &error);
    }
    ok = ok && tx.commit(&error);
    if (!ok) state.SkipWithError(qPrintable(error));
  }
}
BENCHMARK(BM_SaveSevenRows)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
