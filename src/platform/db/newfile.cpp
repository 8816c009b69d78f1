#include "platform/db/newfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace db {
namespace {

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// Removes the temporary file and the journal SQLite may have left beside it.
class TempGuard {
 public:
  explicit TempGuard(QString path) : path_(std::move(path)) {}
  ~TempGuard() {
    if (path_.isEmpty()) return;
    QFile::remove(path_);
    QFile::remove(path_ + QStringLiteral("-journal"));
  }
  void release() { path_.clear(); }

 private:
  QString path_;
};

}  // namespace

bool CreateDatabaseFile(const QString& path, const Builder& build, QString* error) {
  if (path.trimmed().isEmpty()) {
    SetError(error, QStringLiteral("No file name was given."));
    return false;
  }
  const QFileInfo target(path);
  if (target.exists() || target.isSymLink()) {
    SetError(error, QStringLiteral("The file %1 already exists.").arg(path));
    return false;
  }
  const QDir folder = target.absoluteDir();
  if (!folder.exists()) {
    SetError(error, QStringLiteral("The folder %1 does not exist.").arg(folder.path()));
    return false;
  }

  QString tempPath;
  {
    QTemporaryFile temp(folder.filePath(QStringLiteral(".%1.XXXXXX.tmp").arg(target.fileName())));
    temp.setAutoRemove(false);
    if (!temp.open()) {
      SetError(
          error,
          QStringLiteral("Cannot create a file in %1: %2").arg(folder.path(), temp.errorString()));
      return false;
    }
    tempPath = temp.fileName();
  }
  TempGuard guard(tempPath);

  {
    Connection conn;
    if (!conn.open(tempPath, error)) return false;
    Transaction tx(conn);
    if (!tx.begin(error)) return false;
    if (!build(conn, error)) {
      if (error && error->isEmpty())
        *error = QStringLiteral("Cannot fill the new file %1.").arg(path);
      return false;
    }
    if (!tx.commit(error)) return false;
  }  // closed before the rename

  // A temporary file is private to its owner; the finished file is not.
  QFile::setPermissions(tempPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadUser | QFileDevice::WriteUser |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther);
  // QFile::rename never replaces an existing file.
  if (!QFile::rename(tempPath, path)) {
    SetError(error, QFileInfo::exists(path)
                        ? QStringLiteral("The file %1 already exists.").arg(path)
                        : QStringLiteral("Cannot make the file %1.").arg(path));
    return false;
  }
  guard.release();
  return true;
}

}  // namespace db
