#pragma once
// Pictures and printed pages a test keeps for a person to look at: with
// SOILLAB_SCREENSHOTS set to a folder, they are saved there; without it,
// nothing is kept.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

namespace testsupport {

// The folder named by SOILLAB_SCREENSHOTS, made if missing; empty when the
// variable is not set.
inline QString ScreenshotFolder() {
  const QString dir = qEnvironmentVariable("SOILLAB_SCREENSHOTS");
  if (!dir.isEmpty()) QDir().mkpath(dir);
  return dir;
}

// Keeps a picture as `name` in that folder, if set.
inline void KeepPicture(const QImage& picture, const QString& name) {
  if (const QString dir = ScreenshotFolder(); !dir.isEmpty()) picture.save(QDir(dir).filePath(name));
}

// Keeps a copy of `file` as `name` in that folder, if set.
inline void KeepFile(const QString& file, const QString& name) {
  const QString dir = ScreenshotFolder();
  if (dir.isEmpty()) return;
  const QString kept = QDir(dir).filePath(name);
  QFile::remove(kept);
  QFile::copy(file, kept);
}

}  // namespace testsupport
