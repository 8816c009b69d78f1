/*
 * Finds the program folder and the files kept beside it. A nonempty override set by
 * SetProgramFolderForTesting replaces the executable's folder for every path built below.
 */
#include "common/programfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString gOverride;
}

QString ProgramFolder() {
  // An empty override means the executable's folder is used.
  if (!gOverride.isEmpty()) return gOverride;
  return QCoreApplication::applicationDirPath();
}

void SetProgramFolderForTesting(const QString& folder) { gOverride = folder; }

QString BrandFolder() { return QDir(ProgramFolder()).filePath(QStringLiteral("BrandList")); }
QString BrandDbPath() { return QDir(BrandFolder()).filePath(QStringLiteral("Logo.mdb")); }
QString RecentFilePath() { return QDir(ProgramFolder()).filePath(QStringLiteral("FileRecent.txt")); }
