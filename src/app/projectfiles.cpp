/*
 * Derives project file names from file-dialog choices and copies project files without leaving a
 * partial target. TargetPath builds the TALU_-prefixed name. SameFile stops CopyProjectFile from
 * copying a file onto itself. CopyProjectFile streams the source into a temporary file beside the
 * target and then renames that file into place.
 */
#include "app/projectfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace projectfiles {

QString DialogFilter() { return QStringLiteral("Project Database File (*.mdb) (TALU*.mdb)"); }

// Examples: "/data/site" gives "/data/TALU_site.mdb"; "/data/site." loses the trailing dot and
// gets the same result; "/data/TALU_a.mdb" gives "TALU_TALU_a.mdb".
QString TargetPath(const QString& chosen) {
  const QFileInfo info(chosen);
  QString title = info.fileName();
  if (info.suffix().isEmpty()) {
    if (title.endsWith(QLatin1Char('.'))) title.chop(1);
    title += QStringLiteral(".mdb");
  }
  return QDir(info.path()).filePath(QStringLiteral("TALU_") + title);
}

bool SameFile(const QString& a, const QString& b) {
  std::error_code ec;
  const std::filesystem::path pa = QFile::encodeName(a).toStdString();
  const std::filesystem::path pb = QFile::encodeName(b).toStdString();
  // equivalent() is used only when both paths exist, so a target that does not exist yet is
  // compared by its cleaned absolute path text. The error_code form keeps filesystem errors from
  // throwing.
  if (std::filesystem::exists(pa, ec) && std::filesystem::exists(pb, ec))
    return std::filesystem::equivalent(pa, pb, ec);
  return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
         QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

bool CopyProjectFile(const QString& source, const QString& target, QString* error) {
  auto fail = [error](const QString& why) {
    if (error) *error = why;
    return false;
  };
  if (SameFile(source, target)) return fail(QStringLiteral("A file cannot be copied onto itself."));
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly))
    return fail(QStringLiteral("Cannot read ") + source + QStringLiteral(": ") + in.errorString());
  if (QFileInfo(target).isDir())
    return fail(QStringLiteral("A folder of that name exists: ") + target);

  const QFileInfo targetInfo(target);
  // The temporary file goes in the target's folder, so the final rename stays on one filesystem.
  // QTemporaryFile fills in the XXXXXX, and its auto-removal deletes the file on every early
  // return below.
  QTemporaryFile out(QDir(targetInfo.path()).filePath(targetInfo.fileName() +
                                                      QStringLiteral(".XXXXXX.part")));
  if (!out.open())
    return fail(QStringLiteral("Cannot write in the folder ") + targetInfo.path() +
                QStringLiteral(": ") + out.errorString());
  // Copies in 64 KiB chunks: a negative count is a read error, zero is the end of the file, and a
  // short write fails the copy.
  char buffer[64 * 1024];
  for (;;) {
    const qint64 n = in.read(buffer, sizeof buffer);
    if (n < 0) return fail(QStringLiteral("Cannot read ") + source + QStringLiteral(": ") + in.errorString());
    if (n == 0) break;
    if (out.write(buffer, n) != n)
      return fail(QStringLiteral("Cannot write ") + target + QStringLiteral(": ") + out.errorString());
  }
  if (!out.flush())
    return fail(QStringLiteral("Cannot write ") + target + QStringLiteral(": ") + out.errorString());
  // The copy keeps the source's permissions and always gains owner read and write, so it can be
  // opened and replaced later.
  out.setPermissions(in.permissions() | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
  // rename() replaces an existing target in one step.
  if (std::rename(QFile::encodeName(out.fileName()).constData(),
                  QFile::encodeName(target).constData()) != 0)
    return fail(QStringLiteral("Cannot replace ") + target);
  // Auto-removal is turned off only after the rename has succeeded, so every failure above still
  // deletes the temporary file.
  out.setAutoRemove(false);
  return true;
}

}  // namespace projectfiles
