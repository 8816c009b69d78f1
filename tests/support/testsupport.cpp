/*
 * Points the program at a temporary folder for a fixture's lifetime and gives one-call helpers
 * that open a fresh connection to a project file, read, write or run SQL, and fail the test with
 * the error text.
 */
#include "testsupport.h"

#include <gtest/gtest.h>


#include "common/programfolder.h"
#include "platform/db/connection.h"
#include "store/brandlist.h"

namespace testsupport {

ProgramFolderFixture::ProgramFolderFixture(bool withBrand) {
  SetProgramFolderForTesting(dir_.path());
  if (withBrand) MakeFreshBrandList(BrandFolder());
}

// The body runs before dir_ is destroyed, so the program stops using the folder before it is
// deleted.
ProgramFolderFixture::~ProgramFolderFixture() { SetProgramFolderForTesting(QString()); }

db::Recordset ReadProjectTable(const QString& file, const QString& table) {
  db::Connection conn;
  QString error;
  db::Recordset rs;
  // EXPECT rather than ASSERT, since ASSERT needs a void function; on failure the recordset is
  // returned as it is.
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

}  // namespace testsupport
