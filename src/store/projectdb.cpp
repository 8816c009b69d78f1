/*
 * Defines the fixed schema of a project file: sixteen tables, each with its columns, sizes, id
 * column and number of seed rows. Built on it are the operations that create a seeded file, check
 * a file, read and write the HEAD row, and update a record. The table list is built once and
 * shared, and lookups into it ignore case and return pointers into it. Reads here go through
 * ReadTable and updates through UpdateRow, so SQL always uses the definition's own spelling of
 * names, and sizes are checked before any update runs.
 */
#include "store/projectdb.h"

#include <QFileInfo>

#include "store/dbconnect.h"
#include "common/records.h"
#include "common/text.h"
#include "platform/db/newfile.h"
#include "platform/db/schema.h"

namespace projectdb {
namespace {

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// Column definitions by name and size, for brevity below.
QVector<Column> Cols(std::initializer_list<std::pair<const char*, int>> list) {
  QVector<Column> out;
  out.reserve(int(list.size()));
  for (const auto& [name, size] : list) out.push_back({QString::fromLatin1(name), size});
  return out;
}

QVector<Column> CompactionColumns(const QString& p) {
  QVector<Column> c =
      Cols({{"ID", 10},     {"date", 10},  {"soil", 20},  {"test", 50},  {"check", 50},
            {"height", 10}, {"dia", 10},   {"blow", 10},  {"layer", 10}, {"wt", 10},
            {"can", 5},     {"wcanw", 10}, {"wcand", 10}, {"wcan", 10},  {"awc", 5},
            {"wsm", 10},    {"wm", 10},    {"omc", 10},   {"mdd", 10},   {"gs", 10}});
  // The same twenty columns serve STDSOIL/STDCRUSH with the prefix std_ and MODSOIL/MODCRUSH with
  // mod_. So "ID" becomes "std_ID" or "mod_ID", matching those tables' id columns.
  for (Column& col : c) col.name.prepend(p);
  return c;
}

QVector<Column> DensityColumns() {
  return Cols({{"den_ID", 10},    {"den_date", 10},  {"den_soil", 20},   {"den_pos", 100},
               {"den_test", 50},  {"den_check", 50}, {"den_height", 10}, {"den_dia", 10},
               {"den_imsjc", 10}, {"den_fmsjc", 10}, {"den_mem", 10},    {"den_mms", 10},
               {"den_mmsp", 10},  {"den_mp", 10},    {"den_imsj", 10},   {"den_fmsj", 10},
               {"den_mwsc", 10},  {"den_mdsc", 10},  {"den_mc", 10},     {"den_mdd", 10},
               {"den_comp", 10}});
}

QVector<Column> SpecificGravityColumns() {
  return Cols({{"spc_ID", 10},
               {"spc_date", 10},
               {"spc_soil", 20},
               {"spc_test", 50},
               {"spc_check", 50},
               {"spc_temp1", 10},
               {"spc_fwater", 10},
               {"spc_temp2", 10},
               {"spc_swsoil", 10},
               {"spc_can", 10},
               {"spc_dscan", 10},
               {"spc_wcan", 10},
               {"spc_gs", 10}});
}

QVector<Column> AtterbergColumns() {
  return Cols({{"att_ID", 10},
               {"att_date", 10},
               {"att_soil", 20},
               {"att_test", 50},
               {"att_check", 50},
               {"att_blows", 10},
               {"att_wscan1", 10},
               {"att_dscan1", 10},
               {"att_wcan1", 10},
               {"att_wscan2", 10},
               {"att_dscan2", 10},
               {"att_wcan2", 10},
               {"att_LL", 10},
               {"att_PL", 10},
               {"att_PI", 10},
               {"att_FI", 10}});
}

QVector<Column> SieveColumns() {
  return Cols({{"sie_ID", 10},
               {"sie_date", 10},
               {"sie_soil", 20},
               {"sie_test", 50},
               {"sie_check", 50},
               {"sie_pwash", 10},
               {"sie_mos", 10},
               {"sie_maw", 10},
               {"sie_mlw", 10},
               {"sie_sn", 15},
               {"sie_so", 10},
               {"sie_ms", 10},
               {"sie_mss", 10},
               {"sie_LL", 10},
               {"sie_PL", 10}});
}

QVector<Column> CbrColumns() {
  return Cols({{"cbr_ID", 10},    {"cbr_date", 10},  {"cbr_soil", 20}, {"cbr_test", 50},
               {"cbr_check", 50}, {"cbr_typ", 10},   {"cbr_mcan", 10}, {"cbr_wcanw", 10},
               {"cbr_wcand", 10}, {"cbr_wcan", 10},  {"cbr_nb", 15},   {"cbr_dm", 10},
               {"cbr_hs", 10},    {"cbr_wms", 10},   {"cbr_wm", 10},   {"cbr_sd", 20},
               {"cbr_st", 10},    {"cbr_set", 10},   {"cbr_s1", 10},   {"cbr_s2", 10},
               {"cbr_s3", 10},    {"cbr_k", 10},     {"cbr_sur", 10},  {"cbr_pen", 10},
               {"cbr_read1", 10}, {"cbr_read2", 10}, {"cbr_read3", 10}});
}

QVector<Column> SummaryColumns() {
  return Cols({{"sum_ID", 10},
               {"sum_LL", 10},
               {"sum_PL", 10},
               {"sum_PI", 10},
               {"sum_gravel", 10},
               {"sum_sand", 10},
               {"sum_finer", 10},
               {"sum_USCS", 20},
               {"sum_AASHTO", 20},
               {"sum_Gs", 10},
               {"sum_omcS", 10},
               {"sum_mddS", 10},
               {"sum_omcM", 10},
               {"sum_mddM", 10},
               {"sum_CBR", 10},
               {"sum_swelling", 10},
               {"sum_compaction", 10}});
}

QVector<TableDef> MakeTables() {
  // Each of these is built once and shared, so the two standard tables always have identical
  // columns, and so do the two modified ones.
  const QVector<Column> std = CompactionColumns(QStringLiteral("std_"));
  const QVector<Column> mod = CompactionColumns(QStringLiteral("mod_"));
  // Each entry gives the name, id column, columns and seed rows. HEAD has no id column and one
  // row. The list order is the order in which CreateSeededTables creates the tables. A SOIL table
  // and its CRUSH twin share column names, which is possible because they live in different
  // tables.
  return {
      {"HEAD", "",
       Cols({{"project_client", 100},
             {"project_name", 100},
             {"project_location", 150},
             {"project_number", 10}}),
       1},
      {"STDSOIL", "std_ID", std, 6},
      {"MODSOIL", "mod_ID", mod, 6},
      {"DENSOIL", "den_ID", DensityColumns(), 6},
      {"SPCSOIL", "spc_ID", SpecificGravityColumns(), 7},
      {"ATTSOIL", "att_ID", AtterbergColumns(), 5},
      {"SIESOIL", "sie_ID", SieveColumns(), 10},
      {"CBRSOIL", "cbr_ID", CbrColumns(), 20},
      {"STDCRUSH", "std_ID", std, 6},
      {"MODCRUSH", "mod_ID", mod, 6},
      {"DENCRUSH", "den_ID", DensityColumns(), 6},
      {"CBRCRUSH", "cbr_ID", CbrColumns(), 20},
      {"SPCCRUSH", "spc_ID", SpecificGravityColumns(), 7},
      {"ATTCRUSH", "att_ID", AtterbergColumns(), 5},
      {"SIECRUSH", "sie_ID", SieveColumns(), 10},
      {"SUMMARY", "sum_ID", SummaryColumns(), 2},
  };
}

QVector<db::ColumnDef> ToDb(const QVector<Column>& cols) {
  QVector<db::ColumnDef> out;
  out.reserve(cols.size());
  for (const Column& c : cols) out.push_back({c.name, c.size});
  return out;
}

}  // namespace

const QVector<TableDef>& Tables() {
  // This function-local static is built on the first call and lives for the whole program, so the
  // pointers that FindTable and FindColumn return stay valid.
  static const QVector<TableDef> tables = MakeTables();
  return tables;
}

const TableDef* FindTable(const QString& name) {
  for (const TableDef& t : Tables())
    if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
  return nullptr;
}

const Column* FindColumn(const TableDef& table, const QString& column) {
  for (const Column& c : table.columns)
    if (c.name.compare(column, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

bool CreateSeededTables(db::Connection& conn, const QVector<TableDef>& tables, QString* error) {
  for (const TableDef& t : tables) {
    const QVector<db::ColumnDef> cols = ToDb(t.columns);
    if (!conn.execute(db::CreateTableSql(t.name, cols), error)) return false;
    db::Statement insert;
    if (!insert.prepare(conn, db::InsertSql(t.name, cols), error)) return false;
    // Seed rows are numbered from 1: the id column of row r gets RecordText(r) and every other
    // column gets kBlankValue. So SPCSOIL gets rows 1 to 7. HEAD's empty id column matches no
    // column, so HEAD gets one all-blank row.
    for (int r = 1; r <= t.seedRows; ++r) {
      QStringList values;
      for (const Column& c : t.columns)
        values << (c.name == t.idColumn ? RecordText(r) : kBlankValue);
      if (!insert.run(values, error)) return false;
    }
  }
  return true;
}

bool CreateProjectFile(const QString& path, QString* error) {
  // db::CreateDatabaseFile supplies the open connection, and the lambda fills it with every table
  // of Tables() and their seed rows.
  return db::CreateDatabaseFile(
      path,
      [](db::Connection& conn, QString* err) { return CreateSeededTables(conn, Tables(), err); },
      error);
}

namespace {

// The checks of a project file on an open connection.
bool CheckTables(db::Connection& conn, QString* error) {
  for (const TableDef& t : Tables()) {
    db::Recordset rs;
    // Reading each table runs ReadTable's checks on it: that the table exists, has every defined
    // column and has at least its seed rows. The recordset itself is thrown away.
    if (!ReadTable(conn, t.name, &rs, error)) return false;
  }
  return true;
}

}  // namespace

bool CheckProjectFile(const QString& path, QString* error) {
  db::Connection conn;
  if (!OpenProjectDb(conn, path, error)) return false;
  QString why;
  if (!CheckTables(conn, &why)) {
    // The reason from CheckTables is placed after a sentence naming the file, so the caller sees
    // which file failed.
    SetError(error, QStringLiteral("%1 is not a project file. %2").arg(path, why));
    return false;
  }
  return true;
}

QString HeadCaption(const QString& column) {
  static const QVector<std::pair<QString, QString>> captions = {
      {QStringLiteral("project_client"), QStringLiteral("Client Name")},
      {QStringLiteral("project_name"), QStringLiteral("Project Name")},
      {QStringLiteral("project_location"), QStringLiteral("Location")},
      {QStringLiteral("project_number"), QStringLiteral("Task No.")},
  };
  for (const auto& [col, caption] : captions)
    if (col.compare(column, Qt::CaseInsensitive) == 0) return caption;
  // An unknown column is its own caption.
  return column;
}

bool ReadHead(const QString& path, HeadFields* out, QString* error) {
  db::Connection conn;
  if (!OpenProjectDb(conn, path, error)) return false;
  db::Recordset rs;
  if (!ReadTable(conn, QStringLiteral("HEAD"), &rs, error)) return false;
  // The values come from row 0, which ReadTable guarantees exists because HEAD has one seed row.
  // `out` may be null when only the file needs checking.
  if (out) {
    out->client = rs.value(0, QStringLiteral("project_client"));
    out->name = rs.value(0, QStringLiteral("project_name"));
    out->location = rs.value(0, QStringLiteral("project_location"));
    out->number = rs.value(0, QStringLiteral("project_number"));
  }
  return true;
}

bool WriteHead(db::Connection& conn, const HeadFields& head, QString* error) {
  // Each field carries its HEAD caption, so a value that is too long is reported under a name such
  // as "Client Name" rather than project_client.
  auto field = [](const char* column, const QString& value) {
    const QString c = QString::fromLatin1(column);
    return FieldValue{c, value, HeadCaption(c)};
  };
  // Record 1 is passed but plays no part for HEAD: with no id column, UpdateRow updates the
  // table's single row without a WHERE clause.
  return UpdateRecord(
      conn, QStringLiteral("HEAD"), 1,
      {field("project_client", head.client), field("project_name", head.name),
       field("project_location", head.location), field("project_number", head.number)},
      error);
}

bool WriteHead(const QString& path, const HeadFields& head, QString* error) {
  db::Connection conn;
  if (!OpenProjectDb(conn, path, error)) return false;
  db::Transaction tx(conn);
  if (!tx.begin(error)) return false;
  // The write must succeed before commit is tried; on an early return the transaction is left
  // uncommitted.
  if (!WriteHead(conn, head, error)) return false;
  return tx.commit(error);
}

QString CheckSizes(const TableDef& table, const QVector<FieldValue>& values) {
  for (const FieldValue& v : values) {
    // Each value's column must exist in the table, matched without regard to case, and the
    // caption, if given, names it in the length message. The first problem found is returned; an
    // empty result means every value fits.
    const Column* c = FindColumn(table, v.column);
    if (!c) return QStringLiteral("The table %1 has no column %2.").arg(table.name, v.column);
    const QString msg =
        db::LengthError(v.caption.isEmpty() ? c->name : v.caption, v.value, c->size);
    if (!msg.isEmpty()) return msg;
  }
  return QString();
}

bool UpdateRow(db::Connection& conn, const TableDef& table, int record,
               const QVector<FieldValue>& values, QString* error) {
  // An empty list updates nothing and succeeds, without checking that the record exists.
  if (values.isEmpty()) return true;
  const QString sizeError = CheckSizes(table, values);
  if (!sizeError.isEmpty()) {
    SetError(error, sizeError);
    return false;
  }
  // Column names come from the table's definition, never from the caller's text.
  QStringList sets, params;
  for (const FieldValue& v : values) {
    // FindColumn cannot return null here, because CheckSizes has already refused unknown columns.
    // Parameters are numbered ?1, ?2 and so on in order, e.g. "std_wt = ?1, std_omc = ?2".
    sets << QStringLiteral("%1 = ?%2").arg(FindColumn(table, v.column)->name).arg(sets.size() + 1);
    params << v.value;
  }
  QString sql = QStringLiteral("UPDATE %1 SET %2").arg(table.name, sets.join(QStringLiteral(", ")));
  // For STDSOIL record 3 with two values, the SQL ends " WHERE std_ID = ?3", bound to
  // RecordText(3).
  if (!table.idColumn.isEmpty()) {
    sql += QStringLiteral(" WHERE %1 = ?%2").arg(table.idColumn).arg(params.size() + 1);
    params << RecordText(record);
  }
  int changes = 0;
  if (!conn.execute(sql, params, error, &changes)) return false;
  // Zero changed rows counts as a failure: either the record id was not found, or HEAD has no row.
  if (changes == 0) {
    SetError(error, table.idColumn.isEmpty()
                        ? QStringLiteral("The table %1 has no row to update.").arg(table.name)
                        : QStringLiteral("Record %1 of the table %2 was not found.")
                              .arg(record)
                              .arg(table.name));
    return false;
  }
  return true;
}

bool UpdateRecord(db::Connection& conn, const QString& table, int record,
                  const QVector<FieldValue>& values, QString* error) {
  const TableDef* t = FindTable(table);
  if (!t) {
    SetError(error, QStringLiteral("There is no project table %1.").arg(table));
    return false;
  }
  // The table is looked up by name first, so a caller's spelling in any case reaches UpdateRow as
  // the defined table.
  return UpdateRow(conn, *t, record, values, error);
}

bool ReadTable(db::Connection& conn, const QString& table, db::Recordset* out, QString* error) {
  const TableDef* t = FindTable(table);
  if (!t) {
    SetError(error, QStringLiteral("There is no project table %1.").arg(table));
    return false;
  }
  db::Recordset rs;
  // The select uses the defined name, and the result is then checked against the definition.
  if (!conn.selectAll(t->name, &rs, error)) return false;
  for (const Column& c : t->columns) {
    if (!rs.hasColumn(c.name)) {
      SetError(error, QStringLiteral("The project file is damaged: the table %1 has no column %2.")
                          .arg(t->name, c.name));
      return false;
    }
  }
  // Extra rows are allowed, but fewer rows than the seed count means damage. A STDSOIL table with
  // 5 rows fails, since 6 are expected.
  if (rs.rowCount() < t->seedRows) {
    SetError(error, QStringLiteral("The project file is damaged: the table %1 has %2, %3 "
                                   "expected.")
                        .arg(t->name, CountOf(rs.rowCount(), QStringLiteral("row"),
                                              QStringLiteral("rows")))
                        .arg(t->seedRows));
    return false;
  }
  // `out` is written only on success, and it may be null when only the checks matter.
  if (out) *out = std::move(rs);
  return true;
}

}  // namespace projectdb
