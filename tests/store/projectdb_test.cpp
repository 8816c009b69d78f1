/*
 * Tests the project-file layer: the fixed list of sixteen table definitions with their id columns,
 * seed row counts and column sizes; creating a new project file filled with seed rows; checking
 * that a file is a project; reading and writing the HEAD fields; and updating one record at a
 * time. ProjectDbTest makes a fresh TALU_Bridge.mdb in a temporary folder before each test. read()
 * goes through OpenProjectDb and ReadTable, while raw() uses a bare connection so a test can
 * damage the file. Several tests also assert that a refused call wrote nothing and left no extra
 * file in the folder.
 */
#include "store/projectdb.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "store/dbconnect.h"
#include "common/records.h"
#include "common/state.h"

namespace {

// Lists every entry, hidden ones included, so any leftover file beside the project would show up.
QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ProjectDbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    file_ = dir_.filePath("TALU_Bridge.mdb");
    QString error;
    ASSERT_TRUE(projectdb::CreateProjectFile(file_, &error)) << error.toStdString();
  }
  // Uses EXPECT rather than ASSERT because gtest's fatal assertions only work in functions
  // returning void; on failure the caller's own checks on the returned recordset fail instead.
  db::Recordset read(const QString& table) {
    db::Connection conn;
    QString error;
    db::Recordset rs;
    EXPECT_TRUE(OpenProjectDb(conn, file_, &error)) << error.toStdString();
    EXPECT_TRUE(projectdb::ReadTable(conn, table, &rs, &error)) << error.toStdString();
    return rs;
  }
  // Runs a raw statement on the file (to damage it, for instance).
  void raw(const QString& sql) {
    db::Connection conn;
    QString error;
    // Opens through db::Connection directly rather than OpenProjectDb, so the statement reaches
    // the file without the project layer in between.
    ASSERT_TRUE(conn.open(file_, &error));
    ASSERT_TRUE(conn.execute(sql, &error)) << error.toStdString();
  }
  QTemporaryDir dir_;
  QString file_;
};

// Tables() must list the sixteen tables in this order, and the crushed-rock tables do not follow
// the soil order (CBRCRUSH comes before SPCCRUSH). HEAD alone has no id column; every other table
// puts its id column first, with size 10. Seed rows add up to 123: 1 for HEAD, 60 for the seven
// soil tables, 60 for the seven crushed-rock tables and 2 for SUMMARY.
TEST(ProjectTables, SixteenTablesInCreationOrder) {
  struct Expect {
    const char* name;
    const char* id;
    int rows;
    int columns;
  } expected[] = {{"HEAD", "", 1, 4},
                  {"STDSOIL", "std_ID", 6, 20},
                  {"MODSOIL", "mod_ID", 6, 20},
                  {"DENSOIL", "den_ID", 6, 21},
                  {"SPCSOIL", "spc_ID", 7, 13},
                  {"ATTSOIL", "att_ID", 5, 16},
                  {"SIESOIL", "sie_ID", 10, 15},
                  {"CBRSOIL", "cbr_ID", 20, 27},
                  {"STDCRUSH", "std_ID", 6, 20},
                  {"MODCRUSH", "mod_ID", 6, 20},
                  {"DENCRUSH", "den_ID", 6, 21},
                  {"CBRCRUSH", "cbr_ID", 20, 27},
                  {"SPCCRUSH", "spc_ID", 7, 13},
                  {"ATTCRUSH", "att_ID", 5, 16},
                  {"SIECRUSH", "sie_ID", 10, 15},
                  {"SUMMARY", "sum_ID", 2, 17}};
  const auto& tables = projectdb::Tables();
  ASSERT_EQ(tables.size(), 16);
  int seeds = 0;
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(tables[i].name, expected[i].name);
    EXPECT_EQ(tables[i].idColumn, expected[i].id);
    EXPECT_EQ(tables[i].seedRows, expected[i].rows) << expected[i].name;
    EXPECT_EQ(tables[i].columns.size(), expected[i].columns) << expected[i].name;
    if (!tables[i].idColumn.isEmpty()) {
      EXPECT_EQ(tables[i].columns.first().name, tables[i].idColumn);
      EXPECT_EQ(tables[i].columns.first().size, 10);
    }
    seeds += tables[i].seedRows;
  }
  EXPECT_EQ(seeds, 123);
}

// Column sizes that are not 10, looked up through FindTable and FindColumn; the mixed case in
// 'summary' and 'MOD_AWC' shows that both lookups ignore case.
TEST(ProjectTables, SizesThatDifferFromTen) {
  struct Size {
    const char* table;
    const char* column;
    int size;
  } sizes[] = {
      {"HEAD", "project_client", 100},   {"HEAD", "project_name", 100},
      {"HEAD", "project_location", 150}, {"HEAD", "project_number", 10},
      {"STDSOIL", "std_soil", 20},       {"STDSOIL", "std_test", 50},
      {"STDSOIL", "std_check", 50},      {"STDSOIL", "std_can", 5},
      {"STDSOIL", "std_awc", 5},         {"MODCRUSH", "mod_can", 5},
      {"MODCRUSH", "MOD_AWC", 5},        {"DENSOIL", "den_pos", 100},
      {"SPCSOIL", "spc_check", 50},      {"SPCSOIL", "spc_can", 10},
      {"ATTSOIL", "att_FI", 10},         {"SIESOIL", "sie_sn", 15},
      {"CBRSOIL", "cbr_nb", 15},         {"CBRSOIL", "cbr_sd", 20},
      {"CBRCRUSH", "cbr_read3", 10},     {"SUMMARY", "sum_USCS", 20},
      {"SUMMARY", "sum_AASHTO", 20},     {"summary", "sum_compaction", 10},
  };
  for (const Size& s : sizes) {
    const projectdb::TableDef* t = projectdb::FindTable(s.table);
    ASSERT_NE(t, nullptr) << s.table;
    const projectdb::Column* c = projectdb::FindColumn(*t, s.column);
    ASSERT_NE(c, nullptr) << s.column;
    EXPECT_EQ(c->size, s.size) << s.table << "." << s.column;
  }
  // The crushed-rock twin of each test table has the same columns.
  for (const char* test : {"STD", "MOD", "DEN", "SPC", "ATT", "SIE", "CBR"}) {
    // Each twin is found by the same prefix with SOIL or CRUSH, and its columns must match in
    // order, name and size, so STDCRUSH, for instance, also keys on std_ID.
    const auto* soil = projectdb::FindTable(QString(test) + "SOIL");
    const auto* crush = projectdb::FindTable(QString(test) + "CRUSH");
    ASSERT_TRUE(soil && crush);
    ASSERT_EQ(soil->columns.size(), crush->columns.size());
    for (int i = 0; i < soil->columns.size(); ++i) {
      EXPECT_EQ(soil->columns[i].name, crush->columns[i].name);
      EXPECT_EQ(soil->columns[i].size, crush->columns[i].size);
    }
  }
  // An unknown table gives nullptr.
  EXPECT_EQ(projectdb::FindTable("NOSUCH"), nullptr);
}

// A fresh file holds exactly seedRows rows per table, each id cell holding RecordText of the
// 1-based row number and every other cell kBlankValue; CheckProjectFile then accepts it.
TEST_F(ProjectDbTest, FreshFileHoldsTheSeedRows) {
  for (const projectdb::TableDef& t : projectdb::Tables()) {
    const db::Recordset rs = read(t.name);
    ASSERT_EQ(rs.rowCount(), t.seedRows) << t.name.toStdString();
    ASSERT_EQ(rs.columnCount(), t.columns.size()) << t.name.toStdString();
    for (int r = 0; r < rs.rowCount(); ++r) {
      for (const projectdb::Column& c : t.columns) {
        const QString expected = c.name == t.idColumn ? RecordText(r + 1) : kBlankValue;
        ASSERT_EQ(rs.value(r, c.name), expected)
            << t.name.toStdString() << " row " << r << " " << c.name.toStdString();
      }
    }
  }
  // Spot checks with literal text: record 1 reads ' 1' and record 20 reads ' 20', a blank cell is
  // three spaces, and Recordset::value finds 'STD_id' regardless of case.
  const db::Recordset std = read("STDSOIL");
  EXPECT_EQ(std.value(0, "std_ID"), " 1");
  EXPECT_EQ(std.value(5, "STD_id"), " 6");
  EXPECT_EQ(std.value(5, "std_wcanw"), "   ");
  const db::Recordset cbr = read("CBRCRUSH");
  EXPECT_EQ(cbr.value(19, "cbr_ID"), " 20");
  // Nothing but the finished file is left in the folder.
  EXPECT_EQ(Entries(dir_.path()), QStringList{"TALU_Bridge.mdb"});
  QString error;
  EXPECT_TRUE(projectdb::CheckProjectFile(file_, &error)) << error.toStdString();
}

// A second CreateProjectFile on the same path fails with 'already exists', leaves the file byte
// for byte as it was, edited client included, and adds nothing to the folder.
TEST_F(ProjectDbTest, ExistingFileIsNeverReplaced) {
  QString error;
  raw("UPDATE HEAD SET project_client = 'keep'");
  const QByteArray before = ReadBytes(file_);
  EXPECT_FALSE(projectdb::CreateProjectFile(file_, &error));
  EXPECT_TRUE(error.contains("already exists")) << error.toStdString();
  EXPECT_EQ(ReadBytes(file_), before);
  EXPECT_EQ(Entries(dir_.path()), QStringList{"TALU_Bridge.mdb"});

  // Nor is a file that is no database.
  const QString text = dir_.filePath("TALU_notes.mdb");
  {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("notes");
  }
  // A file at the path that is no database is refused too, and its text stays.
  EXPECT_FALSE(projectdb::CreateProjectFile(text, &error));
  EXPECT_EQ(ReadBytes(text), QByteArray("notes"));
}

// Creation under a plain file or under a missing folder fails with an error text, and the missing
// folder is not made either: only afile remains.
TEST(ProjectFileCreation, FailureLeavesNothingBehind) {
  QTemporaryDir dir;
  {
    QFile f(dir.filePath("afile"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QString error;
  // Under a plain file and under a missing folder nothing can be made.
  EXPECT_FALSE(projectdb::CreateProjectFile(dir.filePath("afile/TALU_x.mdb"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(projectdb::CreateProjectFile(dir.filePath("missing/TALU_x.mdb"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(Entries(dir.path()), QStringList{"afile"});
}

// CheckProjectFile names the cause in its error: 'does not exist', 'not a database' or 'not a
// project file'. It neither creates a missing file nor adds tables to another program's database.
TEST(ProjectFileCheck, RefusesWhatIsNoProject) {
  QTemporaryDir dir;
  QString error;
  // Missing file: refused, and no file appears.
  EXPECT_FALSE(projectdb::CheckProjectFile(dir.filePath("TALU_none.mdb"), &error));
  EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
  EXPECT_TRUE(Entries(dir.path()).isEmpty());

  // A text file.
  {
    QFile f(dir.filePath("TALU_text.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("This is a letter to O'Brien, not a database.\n");
  }
  EXPECT_FALSE(projectdb::CheckProjectFile(dir.filePath("TALU_text.mdb"), &error));
  EXPECT_TRUE(error.contains("not a database")) << error.toStdString();

  // A database of something else: it gains no tables from the check.
  {
    db::Connection conn;
    ASSERT_TRUE(conn.create(dir.filePath("TALU_other.mdb"), &error));
    ASSERT_TRUE(conn.execute("CREATE TABLE recipes(name text)", &error));
  }
  EXPECT_FALSE(projectdb::CheckProjectFile(dir.filePath("TALU_other.mdb"), &error));
  EXPECT_TRUE(error.contains("not a project file")) << error.toStdString();
  db::Connection conn;
  ASSERT_TRUE(conn.open(dir.filePath("TALU_other.mdb"), &error));
  EXPECT_FALSE(conn.tableExists("HEAD"));
}

// A table one row short is reported by its name, its row count and the expected count; a dropped
// table is refused as well.
TEST_F(ProjectDbTest, CheckRefusesADamagedProject) {
  QString error;
  raw("DELETE FROM SIECRUSH WHERE sie_ID = ' 10'");
  EXPECT_FALSE(projectdb::CheckProjectFile(file_, &error));
  EXPECT_TRUE(error.contains("SIECRUSH has 9 rows, 10 expected")) << error.toStdString();
  raw("DROP TABLE SUMMARY");
  EXPECT_FALSE(projectdb::CheckProjectFile(file_, &error));
}

// A renamed column is reported by the missing column's name.
TEST_F(ProjectDbTest, CheckRefusesATableWithoutOneOfItsColumns) {
  QString error;
  raw("ALTER TABLE DENSOIL RENAME COLUMN den_comp TO den_other");
  EXPECT_FALSE(projectdb::CheckProjectFile(file_, &error));
  EXPECT_TRUE(error.contains("den_comp")) << error.toStdString();
}

// HEAD fields start as three spaces. After WriteHead, apostrophes, a double quote and Thai text
// read back unchanged, blanks around the location stay, and an empty number stays empty rather
// than turning back into blanks.
TEST_F(ProjectDbTest, HeadStartsBlankAndApostrophesRoundTrip) {
  QString error;
  projectdb::HeadFields head;
  ASSERT_TRUE(projectdb::ReadHead(file_, &head, &error)) << error.toStdString();
  EXPECT_EQ(head.client, "   ");
  EXPECT_EQ(head.name, "   ");
  EXPECT_EQ(head.location, "   ");
  EXPECT_EQ(head.number, "   ");

  const projectdb::HeadFields typed{"O'Brien & Sons", QString::fromUtf8("ถนน 'สาย' 5'3\""),
                                    " Km 12+500 ", ""};
  ASSERT_TRUE(projectdb::WriteHead(file_, typed, &error)) << error.toStdString();
  ASSERT_TRUE(projectdb::ReadHead(file_, &head, &error));
  EXPECT_EQ(head.client, typed.client);
  EXPECT_EQ(head.name, typed.name);
  EXPECT_EQ(head.location, typed.location);  // stored untrimmed
  EXPECT_EQ(head.number, "");
}

// Each field over its column size (100, 100, 150 and 10 characters) is refused with a message
// naming the field by its caption, and HEAD still holds the last good values; a value of exactly
// the column size is accepted.
TEST_F(ProjectDbTest, WriteHeadRefusesOverLongValuesNamingTheField) {
  QString error;
  const projectdb::HeadFields good{"O'Brien", "Bridge", "Km 5", "T-1"};
  ASSERT_TRUE(projectdb::WriteHead(file_, good, &error));
  struct Case {
    projectdb::HeadFields head;
    const char* message;
  } cases[] = {
      {{QString(101, 'c'), "B", "L", "N"}, "Client Name is longer than 100 characters"},
      {{"C", QString(101, 'p'), "L", "N"}, "Project Name is longer than 100 characters"},
      {{"C", "P", QString(151, 'l'), "N"}, "Location is longer than 150 characters"},
      {{"C", "P", "L", "12345678901"}, "Task No. is longer than 10 characters"},
  };
  for (const Case& c : cases) {
    error.clear();
    EXPECT_FALSE(projectdb::WriteHead(file_, c.head, &error));
    EXPECT_EQ(error, c.message);
    projectdb::HeadFields now;
    ASSERT_TRUE(projectdb::ReadHead(file_, &now, &error));
    EXPECT_EQ(now.client, good.client);  // nothing was written
    EXPECT_EQ(now.name, good.name);
    EXPECT_EQ(now.location, good.location);
    EXPECT_EQ(now.number, good.number);
  }
  // Exactly the column's size fits.
  const projectdb::HeadFields full{QString(100, 'c'), QString(100, 'p'), QString(150, 'l'),
                                   QString(10, 'n')};
  EXPECT_TRUE(projectdb::WriteHead(file_, full, &error)) << error.toStdString();
}

// UpdateRecord finds the row by record number: 3 means the row whose id is RecordText(3), the
// third row. Table and column names match regardless of case, an empty value is stored as empty,
// and the same-named column in STDCRUSH is left alone.
TEST_F(ProjectDbTest, UpdateRecordChangesOneRowByItsRecordText) {
  db::Connection conn;
  QString error;
  ASSERT_TRUE(OpenProjectDb(conn, file_, &error));
  ASSERT_TRUE(projectdb::UpdateRecord(
      conn, "stdsoil", 3, {{"std_can", "C'7"}, {"STD_WCANW", "123.45"}, {"std_date", ""}}, &error))
      << error.toStdString();
  conn.close();
  const db::Recordset rs = read("STDSOIL");
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(rs.value(r, "std_ID"), RecordText(r + 1));
    EXPECT_EQ(rs.value(r, "std_can"), r == 2 ? "C'7" : "   ");
    EXPECT_EQ(rs.value(r, "std_wcanw"), r == 2 ? "123.45" : "   ");
    EXPECT_EQ(rs.value(r, "std_date"), r == 2 ? "" : "   ");
  }
  EXPECT_EQ(read("STDCRUSH").value(2, "std_can"), "   ");
}

// Each refused update leaves the row untouched: the valid std_date in the first call is not
// written, because std_can in the same call is too long.
TEST_F(ProjectDbTest, UpdateRecordRefusals) {
  db::Connection conn;
  QString error;
  ASSERT_TRUE(OpenProjectDb(conn, file_, &error));
  // Over-long: named by the caption when given, else by the column.
  EXPECT_FALSE(projectdb::UpdateRecord(
      conn, "STDSOIL", 1, {{"std_date", "01/01/2024"}, {"std_can", "123456"}}, &error));
  EXPECT_EQ(error, "std_can is longer than 5 characters");
  // A third field gives the caption the message uses in place of the column name.
  EXPECT_FALSE(projectdb::UpdateRecord(
      conn, "STDSOIL", 1, {{"std_awc", "12.345", "Assumed Water Content, (%)"}}, &error));
  EXPECT_EQ(error, "Assumed Water Content, (%) is longer than 5 characters");
  // No such record: an error, not a silent success.
  EXPECT_FALSE(projectdb::UpdateRecord(conn, "CBRSOIL", 21, {{"cbr_pen", "0.500"}}, &error));
  EXPECT_TRUE(error.contains("Record 21")) << error.toStdString();
  // Names that are not the table's.
  EXPECT_FALSE(projectdb::UpdateRecord(conn, "STDSOIL", 1, {{"mod_can", "1"}}, &error));
  EXPECT_FALSE(projectdb::UpdateRecord(conn, "STDSOIL", 1, {{"std_can = 'x'; --", "1"}}, &error));
  EXPECT_FALSE(projectdb::UpdateRecord(conn, "NOSUCH", 1, {{"a", "1"}}, &error));
  conn.close();
  const db::Recordset rs = read("STDSOIL");
  EXPECT_EQ(rs.value(0, "std_date"), "   ");  // the refused update wrote nothing
}

// The save lambda wraps WriteHead and six UpdateRecord calls in one transaction and returns before
// commit at the first failure; the checks after the two failing saves show that neither the head
// nor any earlier MODSOIL update reached the file.
TEST_F(ProjectDbTest, ASaveIsAllOrNothing) {
  auto save = [&](const QString& lastValue, int lastRecord, QString* error) {
    db::Connection conn;
    if (!OpenProjectDb(conn, file_, error)) return false;
    db::Transaction tx(conn);
    if (!tx.begin(error)) return false;
    if (!projectdb::WriteHead(conn, {"O'Brien", "Bridge", "Km 5", "T-1"}, error)) return false;
    for (int i = 1; i <= 6; ++i) {
      const QString v = i == 6 ? lastValue : QString::number(i * 10);
      if (!projectdb::UpdateRecord(conn, "MODSOIL", i == 6 ? lastRecord : i,
                                   {{"mod_wcanw", v}, {"mod_test", "Somchai"}}, error))
        return false;
    }
    return tx.commit(error);
  };
  QString error;
  // The seventh update is too long, then names a missing record: nothing is kept.
  EXPECT_FALSE(save("12345678901", 6, &error));
  // Record 7 does not exist in the six-row MODSOIL table.
  EXPECT_FALSE(save("60", 7, &error));
  projectdb::HeadFields head;
  ASSERT_TRUE(projectdb::ReadHead(file_, &head, &error));
  EXPECT_EQ(head.client, "   ");
  db::Recordset rs = read("MODSOIL");
  for (int r = 0; r < 6; ++r) EXPECT_EQ(rs.value(r, "mod_wcanw"), "   ") << r;

  // With valid values all seven writes land: client O'Brien and mod_wcanw 10, 20, up to 60.
  ASSERT_TRUE(save("60", 6, &error)) << error.toStdString();
  ASSERT_TRUE(projectdb::ReadHead(file_, &head, &error));
  EXPECT_EQ(head.client, "O'Brien");
  rs = read("MODSOIL");
  for (int r = 0; r < 6; ++r) EXPECT_EQ(rs.value(r, "mod_wcanw"), QString::number((r + 1) * 10));
}

// OpenProjectDb without a path uses gCurrentFile: an empty value fails with an error, and a set
// value opens that file. The saved value is restored at the end, so other tests see it unchanged.
TEST_F(ProjectDbTest, OpenProjectDbUsesTheCurrentFile) {
  const QString saved = gCurrentFile;
  QString error;
  db::Connection conn;
  gCurrentFile.clear();
  EXPECT_FALSE(OpenProjectDb(conn, &error));
  EXPECT_FALSE(error.isEmpty());

  gCurrentFile = file_;
  ASSERT_TRUE(OpenProjectDb(conn, &error)) << error.toStdString();
  EXPECT_EQ(conn.path(), file_);

  // A failed open keeps the connection that was there.
  gCurrentFile = dir_.filePath("TALU_gone.mdb");
  EXPECT_FALSE(OpenProjectDb(conn, &error));
  EXPECT_TRUE(conn.isOpen());
  EXPECT_EQ(conn.path(), file_);
  // The failed open does not create the missing file.
  EXPECT_FALSE(QFile::exists(gCurrentFile));
  gCurrentFile = saved;
}

// ReadTable reports a table short of its seed rows as damaged, while the undamaged twin ATTCRUSH
// on the same connection still reads.
TEST_F(ProjectDbTest, ReadTableReportsADamagedFile) {
  raw("DELETE FROM ATTSOIL WHERE att_ID = ' 5'");
  db::Connection conn;
  QString error;
  ASSERT_TRUE(OpenProjectDb(conn, file_, &error));
  db::Recordset rs;
  EXPECT_FALSE(projectdb::ReadTable(conn, "ATTSOIL", &rs, &error));
  EXPECT_TRUE(error.contains("damaged")) << error.toStdString();
  EXPECT_TRUE(projectdb::ReadTable(conn, "ATTCRUSH", &rs, &error));
}

}  // namespace
