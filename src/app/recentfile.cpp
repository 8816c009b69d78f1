#include "app/recentfile.h"

#include <QFile>
#include <QSaveFile>

#include "common/programfolder.h"

namespace recentfile {
namespace {

// A path is never this long; a longer first line is cut here.
constexpr qint64 kMaxLineBytes = 32 * 1024;

void MakeEmptyRecord() {
  QFile f(RecentFilePath());
  if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write("\r\n");
}

}  // namespace

QString Load() {
  QFile f(RecentFilePath());
  if (!f.open(QIODevice::ReadOnly) || f.atEnd()) {
    f.close();
    MakeEmptyRecord();
    return QString();
  }
  QByteArray line = f.readLine(kMaxLineBytes);
  while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
  // Whatever else the line holds stays as it is; the menu shows it.
  return QString::fromUtf8(line);
}

bool Save(const QString& path, QString* error) {
  QSaveFile f(RecentFilePath());
  f.setDirectWriteFallback(true);  // a writable record in a read-only folder
  if (!f.open(QIODevice::WriteOnly)) {
    if (error) *error = f.errorString();
    return false;
  }
  f.write(path.toUtf8());
  f.write("\r\n");
  if (!f.commit()) {
    if (error) *error = f.errorString();
    return false;
  }
  return true;
}

}  // namespace recentfile
