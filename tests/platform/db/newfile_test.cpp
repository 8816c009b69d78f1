#include "platform/db/newfile.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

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

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Starts making `path` in a child process that is killed in the middle of
// filling the file, as a program killed during New File would be.
void CreationKilledPartWay(const QString& path) {
  const pid_t pid = fork();
  if (pid == 0) {
    QString error;
    db::CreateDatabaseFile(
        path,
        [](db::Connection& conn, QString* err) {
          MakeOneTable(conn, err);
          raise(SIGKILL);
          return false;
        },
        &error);
    _exit(1);
  }
  ASSERT_GT(pid, 0);
  int status = 0;
  QElapsedTimer waited;
  waited.start();
  pid_t done = 0;
  while ((done = waitpid(pid, &status, WNOHANG)) == 0 && waited.elapsed() < 30000)
    QThread::msleep(10);
  if (done == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    FAIL() << "the child did not end";
  }
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// New File again after a creation was killed: the temporary file and the
// journal it left are removed, and nothing that is not ours is touched.
TEST(CreateDatabaseFile, LeftoversOfAKilledCreationOfTheSameNameAreRemoved) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TALU_Bridge.mdb");
  CreationKilledPartWay(path);
  const QStringList leftovers = Entries(dir.path());
  ASSERT_EQ(leftovers.size(), 2) << leftovers.join(",").toStdString();
  for (const QString& name : leftovers) EXPECT_TRUE(name.startsWith(".TALU_Bridge.mdb.")) << name.toStdString();

  // Not ours: other names, our form but not a database or a folder, and
  // the leftover of another project.
  const QStringList others = {".TALU_Bridge.mdb.notes", ".TALU_Bridge.mdb.AbCd12.tmp",
                              ".TALU_Bridge.mdb.AbCd12.tmp-journal", "TALU_Bridge.mdb.bak",
                              ".TALU_Bridge.mdb.XyZ789.tmp.old"};
  for (const QString& name : others) WriteFile(dir.filePath(name), "the user's own file");
  ASSERT_TRUE(QDir(dir.path()).mkdir(".TALU_Bridge.mdb.Fo1der.tmp"));
  const QString otherProject = ".TALU_Road.mdb.Qw3rTy.tmp";
  ASSERT_TRUE(QFile::copy(dir.filePath(leftovers.first()), dir.filePath(otherProject)));

  QString error;
  ASSERT_TRUE(db::CreateDatabaseFile(path, MakeOneTable, &error)) << error.toStdString();
  QStringList expected = others;
  expected << "TALU_Bridge.mdb" << ".TALU_Bridge.mdb.Fo1der.tmp" << otherProject;
  expected.sort();
  QStringList now = Entries(dir.path());
  now.sort();
  EXPECT_EQ(now.join(" ").toStdString(), expected.join(" ").toStdString());
  for (const QString& name : others) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "the user's own file") << name.toStdString();
  }
  db::Connection conn;
  ASSERT_TRUE(conn.open(path, &error)) << error.toStdString();
  EXPECT_EQ(conn.rowCount("t", &error), 1);
}

// A creation of the same name that is still under way (here: started again
// from inside the first one's build) keeps its temporary file.
TEST(CreateDatabaseFile, ACreationUnderWayKeepsItsTemporaryFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TALU_Bridge.mdb");
  bool innerMade = false, outerTempKept = false;
  QString error;
  const bool outer = db::CreateDatabaseFile(
      path,
      [&](db::Connection& conn, QString* err) {
        if (!MakeOneTable(conn, err)) return false;
        QString innerError;
        innerMade = db::CreateDatabaseFile(path, MakeOneTable, &innerError);
        outerTempKept = QFile::exists(conn.path());
        return true;
      },
      &error);
  EXPECT_TRUE(innerMade);
  EXPECT_TRUE(outerTempKept);
  EXPECT_FALSE(outer);  // the name was taken meanwhile
  EXPECT_TRUE(error.contains("already exists")) << error.toStdString();
  EXPECT_EQ(Entries(dir.path()), QStringList{"TALU_Bridge.mdb"});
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
