#pragma once
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include "platform/db/recordset.h"
#include "support/keep.h"
#include "store/projectdb.h"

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

// The rows of a table of the project file `file`.
db::Recordset ReadProjectTable(const QString& file, const QString& table);
// Writes values into one record of a table of the project file `file`.
void StoreProjectRecord(const QString& file, const QString& table, int record,
                        const QVector<projectdb::FieldValue>& values);
// Runs a raw statement on the project file `file` (to damage it).
void ExecOnProject(const QString& file, const QString& sql);

}  // namespace testsupport
