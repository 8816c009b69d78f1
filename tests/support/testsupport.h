#pragma once
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// A temporary program folder (FileRecent.txt, BrandList/) that the program
// uses for the lifetime of the object.
class ProgramFolderFixture {
 public:
  // withBrand: also make a fresh BrandList folder (Logo.mdb and logos).
  explicit ProgramFolderFixture(bool withBrand = true);
  ~ProgramFolderFixture();
  QString path() const { return dir_.path(); }
  QString file(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

}  // namespace testsupport
