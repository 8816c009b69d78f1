#include "platform/db/newfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QStringList Entries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

bool MakeOneTable(db::Connection& conn, QString* error) {
  return conn.execute("CREATE TABLE t(v text)", error) &&
         conn.execute("INSERT INTO t(v) VALUES(?1)", {"x"}, error);
}

TEST(CreateDatabaseFile, MakesTheFileAndNothingElse) {
  QTemporaryDir dir;
  QString error;
  const QString path = dir.filePath("TALU_Bridge.mdb");
  ASSERT_TRUE(db::CreateDatabaseFile(path, MakeOneTable, &error)) << error.toStdString();
  EXPECT_EQ(Entries(dir.path()), QStringList{"TALU_Bridge.mdb"});
  db::Connection conn;
  ASSERT_TRUE(conn.open(path, &error));
  EXPECT_EQ(conn.rowCount("t", &error), 1);
  EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOther);
}

TEST(CreateDatabaseFile, AFailedBuildLeavesNothingBehind) {
  QTemporaryDir dir;
  QString error;
  auto failing = [](db::Connection& conn, QString* err) {
    return MakeOneTable(conn, err) && conn.execute("INSERT INTO nowhere VALUES(1)", err);
  };
  EXPECT_FALSE(db::CreateDatabaseFile(dir.filePath("TALU_x.mdb"), failing, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(Entries(dir.path()).isEmpty()) << Entries(dir.path()).join(",").toStdString();
}

TEST(CreateDatabaseFile, NeverReplacesAnExistingFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TALU_Bridge.mdb");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("precious");
  }
  QString error;
  EXPECT_FALSE(db::CreateDatabaseFile(path, MakeOneTable, &error));
  EXPECT_TRUE(error.contains("already exists")) << error.toStdString();
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("precious"));
  EXPECT_EQ(Entries(dir.path()), QStringList{"TALU_Bridge.mdb"});
}

TEST(CreateDatabaseFile, AnUnwritableFolderFailsWithAReason) {
  QTemporaryDir dir;
  // A plain file where a folder should be: nothing can be made under it,
  // whoever runs the test.
  {
    QFile f(dir.filePath("afile"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QString error;
  EXPECT_FALSE(db::CreateDatabaseFile(dir.filePath("afile/TALU_x.mdb"), MakeOneTable, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(db::CreateDatabaseFile(dir.filePath("missing/TALU_x.mdb"), MakeOneTable, &error));
  EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
  EXPECT_EQ(Entries(dir.path()), QStringList{"afile"});
}

}  // namespace
