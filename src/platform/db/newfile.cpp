#include "platform/db/newfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

namespace db {
namespace {

void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// A file is made as ".<name>.XXXXXX.tmp" in the target's folder; SQLite
// keeps its journal beside it as "<temporary name>-journal" while the file
// is filled.
QString TempTemplate(const QString& fileName) {
  return QStringLiteral(".%1.XXXXXX.tmp").arg(fileName);
}
const QString kJournalSuffix = QStringLiteral("-journal");

// True when the file starts with one of `heads` (or is empty).
bool StartsWithOneOf(const QString& path, std::initializer_list<QByteArray> heads) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray start = f.read(16);
  if (start.isEmpty()) return true;
  for (const QByteArray& h : heads)
    if (start.startsWith(h)) return true;
  return false;
}

bool LooksLikeDatabase(const QString& path) {
  return StartsWithOneOf(path, {QByteArray("SQLite format 3\0", 16)});
}

// A rollback journal starts with its magic number, or with zeros until it
// is first synced.
bool LooksLikeJournal(const QString& path) {
  return StartsWithOneOf(path, {QByteArray("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8),
                                QByteArray(8, '\0')});
}

// True when no process holds the file's lock: whoever was making it is gone.
bool Abandoned(const QString& path) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// Removes what an earlier making of `fileName` in `folder` left when it was
// killed: its temporary file and journal. Only plain files of exactly that
// name form and of database or journal content are taken; a making that is
// still under way holds its file's lock and keeps it.
void RemoveLeftovers(const QDir& folder, const QString& fileName) {
  const QRegularExpression ours(QStringLiteral("^%1\\.[A-Za-z0-9]{6}\\.tmp(%2)?$")
                                    .arg(QRegularExpression::escape(QLatin1Char('.') + fileName),
                                         kJournalSuffix));
  const QString prefix = QLatin1Char('.') + fileName + QLatin1Char('.');
  const QStringList names = folder.entryList({prefix + QLatin1Char('*')},
                                             QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& name : names) {
    const QRegularExpressionMatch m = ours.match(name);
    if (!m.hasMatch() || !m.captured(1).isEmpty()) continue;  // journals go with their file
    const QString temp = folder.filePath(name);
    const QString journal = temp + kJournalSuffix;
    if (QFileInfo(temp).isSymLink() || !LooksLikeDatabase(temp) || !Abandoned(temp)) continue;
    const QFileInfo j(journal);
    if (j.exists() && !j.isSymLink() && j.isFile() && LooksLikeJournal(journal)) QFile::remove(journal);
    QFile::remove(temp);
  }
  // A journal whose file is gone.
  for (const QString& name : names) {
    const QRegularExpressionMatch m = ours.match(name);
    if (!m.hasMatch() || m.captured(1).isEmpty()) continue;
    const QString journal = folder.filePath(name);
    const QString temp = journal.chopped(kJournalSuffix.size());
    if (QFileInfo::exists(temp) || QFileInfo(temp).isSymLink()) continue;
    if (!QFileInfo(journal).isSymLink() && LooksLikeJournal(journal)) QFile::remove(journal);
  }
}

// Removes the temporary file and the journal SQLite may have left beside it.
class TempGuard {
 public:
  explicit TempGuard(QString path) : path_(std::move(path)) {}
  ~TempGuard() {
    if (path_.isEmpty()) return;
    QFile::remove(path_);
    QFile::remove(path_ + kJournalSuffix);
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

  RemoveLeftovers(folder, target.fileName());

  // The temporary file stays open, and locked, until the end: the lock tells
  // a later making of the same name that this one is still under way.
  QTemporaryFile temp(folder.filePath(TempTemplate(target.fileName())));
  temp.setAutoRemove(false);
  if (!temp.open()) {
    SetError(error,
             QStringLiteral("Cannot create a file in %1: %2").arg(folder.path(), temp.errorString()));
    return false;
  }
  // Another making of the same name only holds this lock for the moment it
  // takes to look at the file, so wait for it rather than build unlocked.
  if (::flock(temp.handle(), LOCK_EX) != 0) {
    SetError(error, QStringLiteral("Cannot lock %1").arg(temp.fileName()));
    temp.remove();
    return false;
  }
  const QString tempPath = temp.fileName();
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
