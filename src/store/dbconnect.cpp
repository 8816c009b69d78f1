/*
 * Opens the project and brand databases, each time into a fresh Connection that is moved into the
 * caller's only after the open succeeds. Brand database paths are resolved through BrandDbFileIn.
 */
#include "store/dbconnect.h"

#include <QDir>
#include <QFileInfo>

#include "common/programfolder.h"
#include "common/state.h"

bool OpenProjectDb(db::Connection& conn, QString* error) {
  // A current file that is empty or only whitespace counts as no project open.
  if (gCurrentFile.trimmed().isEmpty()) {
    if (error) *error = QStringLiteral("No project file is open.");
    return false;
  }
  return OpenProjectDb(conn, gCurrentFile, error);
}

bool OpenProjectDb(db::Connection& conn, const QString& path, QString* error) {
  // On failure `conn` keeps whatever it held before.
  db::Connection fresh;
  if (!fresh.open(path, error)) return false;
  conn = std::move(fresh);
  return true;
}

QString BrandDbFileIn(const QString& folder) {
  const QDir dir(folder);
  const QString exact = dir.filePath(QStringLiteral("Logo.mdb"));
  if (QFileInfo::exists(exact)) return exact;
  // Hidden files are listed too. The first name that matches Logo.mdb without regard to case wins,
  // and the exact path is the fallback so that a caller can create it.
  const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
  for (const QString& n : names)
    if (n.compare(QStringLiteral("Logo.mdb"), Qt::CaseInsensitive) == 0) return dir.filePath(n);
  return exact;
}

bool OpenBrandDb(db::Connection& conn, QString* error) {
  return OpenBrandDb(conn, BrandFolder(), error);
}

bool OpenBrandDb(db::Connection& conn, const QString& folder, QString* error) {
  db::Connection fresh;
  if (!fresh.open(BrandDbFileIn(folder), error)) return false;
  conn = std::move(fresh);
  return true;
}
