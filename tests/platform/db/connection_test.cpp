/*
 * Checks db::Connection, db::Recordset, db::Transaction and db::Statement against real database
 * files in a temporary folder that the fixture makes fresh for each test. Most tests build the
 * same table through makeTable, so the limits of 10 and 5 characters come from the CHECK clauses
 * the file itself carries, not from the test. Opening and creating are checked for what they
 * refuse and for leaving the folder as it was. Writes are checked for bound values, row order,
 * rollback, lock waits and the reuse of a prepared statement.
 */
#include "platform/db/connection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <thread>

#include "platform/db/schema.h"

namespace {

// An unreadable file gives an empty array, so a content comparison fails instead of aborting the
// test.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns only from the helper; the test goes on with the failure
// recorded.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

class ConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Hidden entries are listed, so a journal or temporary file left beside a database shows up in
  // the emptiness checks.
  QStringList entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  // A new database with one table t(id text(10), name text(5)).
  void makeTable(db::Connection& conn) {
    QString error;
    // Both steps assert inside the helper, so a failure here leaves the caller running without the
    // table.
    ASSERT_TRUE(conn.create(path("t.db"), &error)) << error.toStdString();
    ASSERT_TRUE(conn.execute(db::CreateTableSql("t", {{"id", 10}, {"name", 5}}), &error))
        << error.toStdString();
  }
  QTemporaryDir dir_;
};

TEST_F(ConnectionTest, OpenRefusesAMissingFileAndCreatesNothing) {
  db::Connection conn;
  QString error;
  EXPECT_FALSE(conn.open(path("missing.mdb"), &error));
  EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
  EXPECT_FALSE(conn.isOpen());
  // An empty listing shows that a refused open made no file and no journal.
  EXPECT_TRUE(entries().isEmpty()) << entries().join(",").toStdString();
}

TEST_F(ConnectionTest, OpenRefusesATextFileAndLeavesItAlone) {
  // The comma and apostrophe make the text plainly not a database; it must stay byte for byte
  // unchanged, with no file added beside it.
  const QByteArray text = "Client,Project\nO'Brien,Bridge\n";
  WriteBytes(path("notes.mdb"), text);
  db::Connection conn;
  QString error;
  EXPECT_FALSE(conn.open(path("notes.mdb"), &error));
  EXPECT_TRUE(error.contains("not a database")) << error.toStdString();
  EXPECT_FALSE(conn.isOpen());
  EXPECT_EQ(ReadBytes(path("notes.mdb")), text);
  EXPECT_EQ(entries(), QStringList{"notes.mdb"});
}

TEST_F(ConnectionTest, OpenRefusesAFolderAndAnEmptyName) {
  db::Connection conn;
  QString error;
  // The folder itself and an empty name are both refused, and neither leaves the connection open.
  EXPECT_FALSE(conn.open(dir_.path(), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(conn.open(QString(), &error));
  EXPECT_FALSE(conn.isOpen());
}

TEST_F(ConnectionTest, CreateIsExclusive) {
  // The existing file is not a database, yet create must refuse it rather than overwrite it.
  WriteBytes(path("t.db"), "keep me");
  db::Connection conn;
  QString error;
  EXPECT_FALSE(conn.create(path("t.db"), &error));
  EXPECT_TRUE(error.contains("already exists")) << error.toStdString();
  EXPECT_EQ(ReadBytes(path("t.db")), QByteArray("keep me"));

  // A successful create leaves the connection open on the new file.
  EXPECT_TRUE(conn.create(path("new.db"), &error)) << error.toStdString();
  EXPECT_TRUE(conn.isOpen());
  conn.close();
  // The new file is a database that opens again.
  EXPECT_TRUE(conn.open(path("new.db"), &error)) << error.toStdString();
}

TEST_F(ConnectionTest, CreateInAMissingFolderFailsCleanly) {
  db::Connection conn;
  QString error;
  // Create does not make the missing folders, so the temporary folder stays empty.
  EXPECT_FALSE(conn.create(path("no/such/folder/t.db"), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(entries().isEmpty());
}

TEST_F(ConnectionTest, ValuesAreBoundTextEmptyIsNotNull) {
  db::Connection conn;
  makeTable(conn);
  QString error;
  // The hostile text is bound as a value, so it is stored as text; left(10) fits it to the
  // 10-character id column.
  const QString hostile = "'); DROP TABLE t; --";
  ASSERT_TRUE(conn.execute("INSERT INTO t(id, name) VALUES(?1, ?2)", {" 1", ""}, &error))
      << error.toStdString();
  // A null QString is stored as empty text, not as NULL, the same as "".
  ASSERT_TRUE(conn.execute("INSERT INTO t(id, name) VALUES(?1, ?2)", {" 2", QString()}, &error));
  // Only id is written, so name stays NULL and is the one row whose typeof is null.
  ASSERT_TRUE(conn.execute("INSERT INTO t(id) VALUES(?1)", {hostile.left(10)}, &error));
  db::Recordset rs;
  ASSERT_TRUE(
      conn.query("SELECT typeof(name) AS kind, name FROM t ORDER BY rowid", {}, &rs, &error));
  ASSERT_EQ(rs.rowCount(), 3);
  EXPECT_EQ(rs.value(0, "kind"), "text");  // "" is empty text
  EXPECT_EQ(rs.value(1, "kind"), "text");  // so is a null QString
  EXPECT_EQ(rs.value(2, "kind"), "null");  // a column never written
  EXPECT_EQ(rs.value(2, "name"), "");      // reads back as ""
  EXPECT_TRUE(conn.tableExists("t"));
  ASSERT_TRUE(conn.selectAll("t", &rs, &error));
  // The bound text comes back unchanged, and tableExists above shows that the table survived it.
  EXPECT_EQ(rs.value(2, "id"), hostile.left(10));
}

TEST_F(ConnectionTest, RowsComeInInsertionOrderAndColumnsMatchAnyCase) {
  db::Connection conn;
  makeTable(conn);
  QString error;
  // Texts that sort differently from their insertion order.
  const QStringList ids = {" 2", " 10", " 1", "A", " 3"};
  for (const QString& id : ids)
    ASSERT_TRUE(conn.execute("INSERT INTO t(id, name) VALUES(?1, ?2)", {id, "   "}, &error));
  // The WHERE compares the whole text including the leading blank, so only the second row changes.
  ASSERT_TRUE(conn.execute("UPDATE t SET name = ?1 WHERE id = ?2", {"x", " 10"}, &error));
  db::Recordset rs;
  // The table is named "T" and the columns "ID", "Name" and "NAME", while the file uses lower
  // case: lookups ignore case.
  ASSERT_TRUE(conn.selectAll("T", &rs, &error)) << error.toStdString();
  ASSERT_EQ(rs.rowCount(), ids.size());
  for (int i = 0; i < ids.size(); ++i) EXPECT_EQ(rs.value(i, "ID"), ids[i]) << i;
  EXPECT_EQ(rs.value(1, "Name"), "x");
  // Column indexes count from 0, so name, the second column, is 1; an unknown column gives -1 and
  // reads as "".
  EXPECT_EQ(rs.columnIndex("NAME"), 1);
  EXPECT_EQ(rs.columnIndex("nope"), -1);
  EXPECT_EQ(rs.value(0, "nope"), "");

  // The cursor reads the rows in the same order and stops at the end.
  rs.moveFirst();
  QStringList seen;
  while (!rs.eof()) {
    seen << rs.field("id");
    rs.moveNext();
  }
  EXPECT_EQ(seen, ids);
  // A move past the end keeps eof true, and field then reads "".
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(rs.field("id"), "");
}

TEST_F(ConnectionTest, OverLongValueIsRefusedByTheFileItself) {
  db::Connection conn;
  makeTable(conn);
  QString error;
  // Exactly five characters pass the CHECK.
  ASSERT_TRUE(conn.execute("INSERT INTO t(id, name) VALUES(' 1', 'abcde')", &error));
  int changes = -1;
  // The engine's CHECK refusal is reported in the same words LengthError uses, and the row keeps
  // its old value.
  EXPECT_FALSE(conn.execute("UPDATE t SET name = ?1", {"abcdef"}, &error, &changes));
  EXPECT_EQ(error, "name is longer than 5 characters");
  db::Recordset rs;
  ASSERT_TRUE(conn.selectAll("t", &rs, &error));
  EXPECT_EQ(rs.value(0, "name"), "abcde");
}

TEST_F(ConnectionTest, StatementMistakesAreReported) {
  db::Connection conn;
  makeTable(conn);
  QString error;
  // A value count that does not match the placeholders is refused before anything runs.
  EXPECT_FALSE(conn.execute("INSERT INTO t(id) VALUES(?1)", {" 1", "extra"}, &error));
  EXPECT_TRUE(error.contains("takes 1 values, 2 were given")) << error.toStdString();
  // Two statements in one text are refused; the table still existing shows the DROP never ran.
  EXPECT_FALSE(conn.execute("DELETE FROM t; DROP TABLE t", &error));
  EXPECT_TRUE(conn.tableExists("t"));
  db::Recordset rs;
  EXPECT_FALSE(conn.selectAll("t; DROP TABLE t", &rs, &error));
  EXPECT_FALSE(conn.selectAll("NOSUCH", &rs, &error));
  EXPECT_TRUE(error.contains("NOSUCH is missing")) << error.toStdString();
  // rowCount gives 0 for an empty table and -1 for a missing one.
  EXPECT_EQ(conn.rowCount("t", &error), 0);
  EXPECT_EQ(conn.rowCount("NOSUCH", &error), -1);

  db::Connection closed;
  // A connection that was never opened refuses statements with an error text.
  EXPECT_FALSE(closed.execute("SELECT 1", &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST_F(ConnectionTest, TransactionCommitsOrRollsBackEverything) {
  db::Connection conn;
  makeTable(conn);
  QString error;
  {
    db::Transaction tx(conn);
    ASSERT_TRUE(tx.begin(&error)) << error.toStdString();
    ASSERT_TRUE(conn.execute("INSERT INTO t(id, name) VALUES(' 1', 'a')", &error));
    ASSERT_TRUE(tx.commit(&error)) << error.toStdString();
  }
  {
    // This guard has no commit, so when the scope ends the update and the second insert are both
    // undone.
    db::Transaction tx(conn);
    ASSERT_TRUE(tx.begin(&error));
    ASSERT_TRUE(conn.execute("UPDATE t SET name = 'b'", &error));
    ASSERT_TRUE(conn.execute("INSERT INTO t(id, name) VALUES(' 2', 'c')", &error));
    // A later statement fails; the guard goes away without a commit.
    EXPECT_FALSE(conn.execute("UPDATE t SET name = 'toolong'", &error));
  }
  db::Recordset rs;
  ASSERT_TRUE(conn.selectAll("t", &rs, &error));
  // Only the committed row ' 1' is left, with its name still 'a'.
  ASSERT_EQ(rs.rowCount(), 1);
  EXPECT_EQ(rs.value(0, "name"), "a");

  // A connection can start a new transaction after a rollback.
  db::Transaction again(conn);
  EXPECT_TRUE(again.begin(&error)) << error.toStdString();
  EXPECT_TRUE(again.commit(&error));
}

// Another program holds the file's write lock (here: a second connection).
// A write waits for a short lock, and gives up on a long one after about
// two seconds with the engine's "locked" message, instead of freezing the
// window for ten.
TEST_F(ConnectionTest, AWriteWaitsBrieflyForALockHeldElsewhere) {
  db::Connection conn;
  makeTable(conn);
  QString error;
  db::Connection other;
  ASSERT_TRUE(other.open(path("t.db"), &error)) << error.toStdString();
  // The second connection's exclusive transaction holds the write lock until its COMMIT.
  ASSERT_TRUE(other.execute("BEGIN EXCLUSIVE", &error)) << error.toStdString();

  QElapsedTimer waited;
  waited.start();
  {
    db::Transaction tx(conn);
    EXPECT_FALSE(tx.begin(&error));
  }
  const qint64 ms = waited.elapsed();
  EXPECT_TRUE(error.contains("locked")) << error.toStdString();
  // The bounds accept a wait of 1.5 to 6 seconds before begin gives up.
  EXPECT_GE(ms, 1500);
  EXPECT_LT(ms, 6000);

  // Released soon after: the write goes through.
  std::thread release([&other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    QString e;
    other.execute("COMMIT", &e);
  });
  db::Transaction tx(conn);
  EXPECT_TRUE(tx.begin(&error)) << error.toStdString();
  EXPECT_TRUE(conn.execute("INSERT INTO t(id, name) VALUES(' 1', 'a')", &error));
  EXPECT_TRUE(tx.commit(&error)) << error.toStdString();
  // The thread is joined before either connection goes out of scope.
  release.join();
}

TEST_F(ConnectionTest, APreparedStatementRunsAgainWithNewValues) {
  db::Connection conn;
  makeTable(conn);
  QString error;
  db::Statement insert;
  // The statement is prepared once; each run binds a new value list and sets changes to the rows
  // written.
  ASSERT_TRUE(insert.prepare(conn, "INSERT INTO t(id, name) VALUES(?1, ?2)", &error));
  int changes = 0;
  EXPECT_TRUE(insert.run({" 1", "a"}, &error, &changes));
  EXPECT_EQ(changes, 1);
  // A refused run leaves the statement usable.
  EXPECT_FALSE(insert.run({" 2", "toolong"}, &error));
  EXPECT_EQ(error, "name is longer than 5 characters");
  // Too few values are refused, and the run after that still works.
  EXPECT_FALSE(insert.run({" 2"}, &error));
  EXPECT_TRUE(insert.run({" 2", ""}, &error)) << error.toStdString();
  db::Recordset rs;
  ASSERT_TRUE(conn.selectAll("t", &rs, &error));
  ASSERT_EQ(rs.rowCount(), 2);
  EXPECT_EQ(rs.value(1, "id"), " 2");
  EXPECT_EQ(rs.value(1, "name"), "");

  db::Statement bad;
  // Preparing against a missing table fails, and a statement left unprepared refuses to run.
  EXPECT_FALSE(bad.prepare(conn, "INSERT INTO nowhere VALUES(?1)", &error));
  EXPECT_FALSE(bad.run({"x"}, &error));
}

TEST_F(ConnectionTest, MovingAConnectionClosesTheOldOne) {
  db::Connection a;
  makeTable(a);
  db::Connection b;
  QString error;
  ASSERT_TRUE(b.open(path("t.db"), &error));
  // Move assignment closes a's own connection and leaves b closed.
  a = std::move(b);
  EXPECT_TRUE(a.isOpen());
  EXPECT_FALSE(b.isOpen());  // NOLINT(bugprone-use-after-move): moved-from is closed
  // The table is found through a, now on b's file.
  EXPECT_TRUE(a.tableExists("t"));
}

}  // namespace
