/*
 * Checks MakeFreshBrandList, which fills a brand folder with Logo.mdb and three JPEG logos. It
 * creates missing parent folders and fills in only what is absent. An existing database whose name
 * differs only in case counts as present. A folder it cannot create is reported as an error.
 */
#include "store/brandlist.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "store/branddb.h"
#include "store/dbconnect.h"
#include "common/programfolder.h"
#include "support/testsupport.h"

namespace {

// Returns the file's bytes, or an empty array when it cannot be opened.
QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(BrandList, MakesACompleteFolder) {
  QTemporaryDir dir;
  const QString folder = dir.filePath("deep/BrandList");
  QString error;
  ASSERT_TRUE(MakeFreshBrandList(folder, &error)) << error.toStdString();
  // Hidden files are listed too, so any extra file would fail the comparison; the case-sensitive
  // name sort puts the upper-case Logo.mdb first.
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{"Logo.mdb", "cov_logo.jpg", "dep_logo.jpg", "ins_logo.jpg"}));
  for (const char* name : {"ins_logo.jpg", "dep_logo.jpg", "cov_logo.jpg"}) {
    // Each logo must read as JPEG and be at least 100 pixels wide.
    QImageReader reader(QDir(folder).filePath(name));
    EXPECT_EQ(reader.format(), "jpeg") << name;
    const QImage img = reader.read();
    ASSERT_FALSE(img.isNull()) << name;
    EXPECT_GE(img.width(), 100);
    // Not a blank page: the picture has more than one colour.
    EXPECT_NE(img.pixelColor(img.width() / 2, img.height() / 2), img.pixelColor(2, 2)) << name;
  }
  db::Connection conn;
  ASSERT_TRUE(OpenBrandDb(conn, folder, &error)) << error.toStdString();
  EXPECT_EQ(conn.rowCount("LOGO", &error), 1);
  EXPECT_EQ(conn.rowCount("PERSON", &error), 15);
}

// The user's picture, the untouched dep logo and the database content survive a second run byte
// for byte, and only the deleted cov_logo.jpg is made again.
TEST(BrandList, ExistingFilesAreLeftAlone) {
  testsupport::ProgramFolderFixture folder;
  QString error;
  ASSERT_TRUE(branddb::WriteLogoNames({"My Lab", "", "", "", ""}, &error));
  const QString ins = QDir(BrandFolder()).filePath("ins_logo.jpg");
  {
    QFile f(ins);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the user's own picture");
  }
  ASSERT_TRUE(QFile::remove(QDir(BrandFolder()).filePath("cov_logo.jpg")));
  const QByteArray dep = ReadBytes(QDir(BrandFolder()).filePath("dep_logo.jpg"));

  ASSERT_TRUE(MakeFreshBrandList(BrandFolder(), &error)) << error.toStdString();
  EXPECT_EQ(ReadBytes(ins), QByteArray("the user's own picture"));
  EXPECT_EQ(ReadBytes(QDir(BrandFolder()).filePath("dep_logo.jpg")), dep);
  EXPECT_TRUE(QFile::exists(QDir(BrandFolder()).filePath("cov_logo.jpg")));
  branddb::LogoNames names;
  ASSERT_TRUE(branddb::ReadLogoNames(&names, &error));
  EXPECT_EQ(names.ins, "My Lab");
}

TEST(BrandList, ALowerCaseLogoFileCounts) {
  testsupport::ProgramFolderFixture folder;
  QString error;
  ASSERT_TRUE(branddb::WriteLogoNames({"Lower", "", "", "", ""}, &error));
  // After the rename, the folder holds only logo.mdb; the checks below show it is taken as the
  // existing database and is still read through ReadLogoNames.
  ASSERT_TRUE(QFile::rename(BrandDbPath(), QDir(BrandFolder()).filePath("logo.mdb")));
  ASSERT_TRUE(MakeFreshBrandList(BrandFolder(), &error));
  EXPECT_FALSE(QFile::exists(BrandDbPath()));  // no second database beside it
  branddb::LogoNames names;
  ASSERT_TRUE(branddb::ReadLogoNames(&names, &error)) << error.toStdString();
  EXPECT_EQ(names.ins, "Lower");
}

TEST(BrandList, AFolderThatCannotBeMadeIsReported) {
  QTemporaryDir dir;
  {
    QFile f(dir.filePath("afile"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QString error;
  // The parent is a plain file, so the folder cannot be created and an error text is required.
  EXPECT_FALSE(MakeFreshBrandList(dir.filePath("afile/BrandList"), &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
