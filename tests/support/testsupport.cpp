#include "testsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/programfolder.h"
#include "platform/db/connection.h"
#include "store/brandlist.h"

namespace testsupport {

ProgramFolderFixture::ProgramFolderFixture(bool withBrand) {
  SetProgramFolderForTesting(dir_.path());
  if (withBrand) MakeFreshBrandList(BrandFolder());
}

ProgramFolderFixture::~ProgramFolderFixture() { SetProgramFolderForTesting(QString()); }

db::Recordset ReadProjectTable(const QString& file, const QString& table) {
  db::Connection conn;
  QString error;
  db::Recordset rs;
  EXPECT_TRUE(conn.open(file, &error)) << error.toStdString();
  EXPECT_TRUE(projectdb::ReadTable(conn, table, &rs, &error)) << error.toStdString();
  return rs;
}

void StoreProjectRecord(const QString& file, const QString& table, int record,
                        const QVector<projectdb::FieldValue>& values) {
  db::Connection conn;
  QString error;
  ASSERT_TRUE(conn.open(file, &error)) << error.toStdString();
  ASSERT_TRUE(projectdb::UpdateRecord(conn, table, record, values, &error)) << error.toStdString();
}

void ExecOnProject(const QString& file, const QString& sql) {
  db::Connection conn;
  QString error;
  ASSERT_TRUE(conn.open(file, &error)) << error.toStdString();
  ASSERT_TRUE(conn.execute(sql, &error)) << error.toStdString();
}

QString ScreenshotFolder() {
  const QString dir = qEnvironmentVariable("SOILLAB_SCREENSHOTS");
  if (!dir.isEmpty()) QDir().mkpath(dir);
  return dir;
}

void KeepPicture(const QImage& picture, const QString& name) {
  if (const QString dir = ScreenshotFolder(); !dir.isEmpty()) picture.save(QDir(dir).filePath(name));
}

void KeepFile(const QString& file, const QString& name) {
  const QString dir = ScreenshotFolder();
  if (dir.isEmpty()) return;
  const QString kept = QDir(dir).filePath(name);
  QFile::remove(kept);
  QFile::copy(file, kept);
}

}  // namespace testsupport
