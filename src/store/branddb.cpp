/*
 * Reads and writes the brand database, which has a one-row LOGO table of names and a PERSON table
 * of kPersonCount name and position rows. Tables() is the single definition used both to create
 * the seeded file and to check a file that is read. Each read opens its own connection, then
 * ReadBrandTable checks the columns and the row count before any value is taken. Each write runs
 * inside a transaction that is committed only after every update succeeds. The remaining helpers
 * pick people out of the list by their trimmed position.
 */
#include "store/branddb.h"

#include "store/dbconnect.h"
#include "common/records.h"
#include "common/state.h"
#include "common/text.h"
#include "platform/db/newfile.h"

namespace branddb {
namespace {

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// These two lookups depend on the order in Tables(): LOGO must stay at index 0 and PERSON at index
// 1.
const projectdb::TableDef& LogoTable() { return Tables().at(0); }
const projectdb::TableDef& PersonTable() { return Tables().at(1); }

// Fails if any defined column is missing or if there are fewer than seedRows rows. Extra rows or
// extra columns are accepted. An empty LOGO table, for example, reports that it has 0 rows where 1
// is expected.
bool ReadBrandTable(db::Connection& conn, const projectdb::TableDef& t, db::Recordset* rs,
                    QString* error) {
  if (!conn.selectAll(t.name, rs, error)) return false;
  for (const projectdb::Column& c : t.columns) {
    if (!rs->hasColumn(c.name)) {
      SetError(error,
               QStringLiteral("The brand database is damaged: the table %1 has no column %2.")
                   .arg(t.name, c.name));
      return false;
    }
  }
  if (rs->rowCount() < t.seedRows) {
    SetError(error, QStringLiteral("The brand database is damaged: the table %1 has %2, %3 "
                                   "expected.")
                        .arg(t.name, CountOf(rs->rowCount(), QStringLiteral("row"),
                                             QStringLiteral("rows")))
                        .arg(t.seedRows));
    return false;
  }
  return true;
}

}  // namespace

// Each definition gives the table name, its id column, each column with its size, and the number
// of seeded rows: 1 for LOGO and kPersonCount for PERSON.
const QVector<projectdb::TableDef>& Tables() {
  static const QVector<projectdb::TableDef> tables = {
      {QStringLiteral("LOGO"),
       QStringLiteral("logo_ID"),
       {{QStringLiteral("logo_ID"), 10},
        {QStringLiteral("logo_ins"), 100},
        {QStringLiteral("logo_dep"), 100},
        {QStringLiteral("logo_cov1"), 100},
        {QStringLiteral("logo_cov2"), 100},
        {QStringLiteral("logo_cov3"), 100}},
       1},
      {QStringLiteral("PERSON"),
       QStringLiteral("person_ID"),
       {{QStringLiteral("person_ID"), 10},
        {QStringLiteral("person_name"), 100},
        {QStringLiteral("person_position"), 50}},
       kPersonCount},
  };
  return tables;
}

// The tables are created inside the callback that CreateDatabaseFile runs on its new connection.
// The error text from either step goes to `error`.
bool CreateBrandDb(const QString& path, QString* error) {
  return db::CreateDatabaseFile(
      path,
      [](db::Connection& conn, QString* err) {
        return projectdb::CreateSeededTables(conn, Tables(), err);
      },
      error);
}

// A null `out` still opens and checks the table, so the call works as a check alone. Only row 0 is
// read.
bool ReadLogoNames(LogoNames* out, QString* error) {
  db::Connection conn;
  if (!OpenBrandDb(conn, error)) return false;
  db::Recordset rs;
  if (!ReadBrandTable(conn, LogoTable(), &rs, error)) return false;
  if (out) {
    out->ins = rs.value(0, QStringLiteral("logo_ins"));
    out->dep = rs.value(0, QStringLiteral("logo_dep"));
    out->cov1 = rs.value(0, QStringLiteral("logo_cov1"));
    out->cov2 = rs.value(0, QStringLiteral("logo_cov2"));
    out->cov3 = rs.value(0, QStringLiteral("logo_cov3"));
  }
  return true;
}

bool WriteLogoNames(const LogoNames& names, QString* error) {
  db::Connection conn;
  if (!OpenBrandDb(conn, error)) return false;
  db::Transaction tx(conn);
  if (!tx.begin(error)) return false;
  // LOGO has one row: it is changed whatever its logo_ID holds.
  projectdb::TableDef logo = LogoTable();
  logo.idColumn.clear();
  const QVector<projectdb::FieldValue> values = {
      {QStringLiteral("logo_ins"), names.ins, QStringLiteral("Institute Name")},
      {QStringLiteral("logo_dep"), names.dep, QStringLiteral("Testing Department Name")},
      {QStringLiteral("logo_cov1"), names.cov1, QStringLiteral("Name of Reporter, line 1")},
      {QStringLiteral("logo_cov2"), names.cov2, QStringLiteral("Name of Reporter, line 2")},
      {QStringLiteral("logo_cov3"), names.cov3, QStringLiteral("Name of Reporter, line 3")},
  };
  // An update that fails returns before commit, so nothing is committed.
  if (!projectdb::UpdateRow(conn, logo, 1, values, error)) return false;
  return tx.commit(error);
}

// ReadBrandTable has already ensured at least kPersonCount rows, so every row index used below
// exists.
bool ReadPersons(QVector<Person>* out, QString* error) {
  db::Connection conn;
  if (!OpenBrandDb(conn, error)) return false;
  db::Recordset rs;
  if (!ReadBrandTable(conn, PersonTable(), &rs, error)) return false;
  if (out) {
    out->clear();
    for (int r = 0; r < kPersonCount; ++r)  // rows beyond the fifteenth are never used
      out->push_back({rs.value(r, QStringLiteral("person_name")),
                      rs.value(r, QStringLiteral("person_position"))});
  }
  return true;
}

bool WritePersons(const QVector<Person>& persons, QString* error) {
  // Both checks run before the database is opened, so a list that is rejected never touches the
  // file.
  if (persons.size() != kPersonCount) {
    SetError(error, QStringLiteral("The personnel list must have %1 rows, not %2.")
                        .arg(kPersonCount)
                        .arg(persons.size()));
    return false;
  }
  if (CountApprovers(persons) > 1) {
    SetError(error, QStringLiteral("Please input only one approver."));
    return false;
  }
  db::Connection conn;
  if (!OpenBrandDb(conn, error)) return false;
  db::Transaction tx(conn);
  if (!tx.begin(error)) return false;
  for (int i = 0; i < kPersonCount; ++i) {
    const QString row = QString::number(i + 1);
    const QVector<projectdb::FieldValue> values = {
        {QStringLiteral("person_name"), persons[i].name, QStringLiteral("Name in row ") + row},
        {QStringLiteral("person_position"), persons[i].position,
         QStringLiteral("Position in row ") + row},
    };
    // List entry i is passed to UpdateRow as i + 1. The first failure returns without committing.
    if (!projectdb::UpdateRow(conn, PersonTable(), i + 1, values, error)) return false;
  }
  return tx.commit(error);
}

// Positions are trimmed and compared exactly, case included. Names that are blank after trimming
// are skipped, and the list order is kept.
QStringList NamesWithPosition(const QVector<Person>& persons, const QString& position) {
  QStringList names;
  for (const Person& p : persons) {
    if (TrimBlanks(p.position) != position) continue;
    const QString name = TrimBlanks(p.name);
    if (!name.isEmpty()) names << name;
  }
  return names;
}

// Returns the trimmed name of the first "Approver", which may be empty. If there is no approver it
// returns an empty string.
QString ApproverOf(const QVector<Person>& persons) {
  for (const Person& p : persons)
    if (TrimBlanks(p.position) == QStringLiteral("Approver")) return TrimBlanks(p.name);
  return QString();
}

// Approvers are counted whether or not their names are blank.
int CountApprovers(const QVector<Person>& persons) {
  int n = 0;
  for (const Person& p : persons)
    if (TrimBlanks(p.position) == QStringLiteral("Approver")) ++n;
  return n;
}

// When the read fails, its error text is dropped and the result is an empty list, the same as a
// list with no testers.
QStringList TesterNames() {
  QVector<Person> persons;
  if (!ReadPersons(&persons, nullptr)) return {};
  return NamesWithPosition(persons, QStringLiteral("Tester"));
}

QStringList CheckerNames() {
  QVector<Person> persons;
  if (!ReadPersons(&persons, nullptr)) return {};
  return NamesWithPosition(persons, QStringLiteral("Checker"));
}

// gApprover stays empty when the brand database cannot be read.
void LoadApproverName() {
  // Starts from empty, so an approver removed from the list is not printed.
  gApprover.clear();
  QVector<Person> persons;
  if (ReadPersons(&persons, nullptr)) gApprover = ApproverOf(persons);
}

}  // namespace branddb
