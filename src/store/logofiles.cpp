/*
 * Maps the three logo slots to fixed file names in the brand folder, reads and validates a picture
 * file the user chose, writes a copy of it through a temporary file, and computes where a picture
 * is painted in a box. CopyPictureFile and CopyLogo go through ReadPictureFile, so they only ever
 * write a file that decodes.
 */
#include "store/logofiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/programfolder.h"

namespace logos {
namespace {
void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}
}  // namespace

QString FileName(Slot slot) {
  switch (slot) {
    case Slot::Institute:
      return QStringLiteral("ins_logo.jpg");
    case Slot::Department:
      return QStringLiteral("dep_logo.jpg");
    case Slot::Cover:
      return QStringLiteral("cov_logo.jpg");
  }
  // This is reached only for a value outside the three enumerators, and it gives an empty name.
  return QString();
}

QString FilePath(Slot slot) { return QDir(BrandFolder()).filePath(FileName(slot)); }

bool ReadPictureFile(const QString& path, QByteArray* bytes, surface::Picture* picture,
                     QString* error) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.exists()) {
    SetError(error, QStringLiteral("The picture file %1 does not exist.").arg(path));
    return false;
  }
  if (!info.isFile()) {
    SetError(error, QStringLiteral("%1 is not a file.").arg(path));
    return false;
  }
  // The size is checked before opening, so a huge file is refused without reading it. With the 64
  // MB limit, the message says "more than 64 MB".
  if (info.size() > kMaxFileBytes) {
    SetError(error, QStringLiteral("The picture file %1 is too large (more than %2 MB).")
                        .arg(path)
                        .arg(kMaxFileBytes / (1024 * 1024)));
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    SetError(error, QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return false;
  }
  // The file may have grown since it was looked at: read no more than the limit.
  const QByteArray data = file.read(kMaxFileBytes + 1);
  if (data.size() > kMaxFileBytes) {
    SetError(error, QStringLiteral("The picture file %1 is too large.").arg(path));
    return false;
  }
  QString why;
  const surface::Picture decoded = surface::LoadPictureData(data, &why);
  if (decoded.isNull()) {
    SetError(error, QStringLiteral("%1 is not a picture that can be read (%2).").arg(path, why));
    return false;
  }
  // The outputs are set only after every check has passed, and either pointer may be null.
  if (bytes) *bytes = data;
  if (picture) *picture = decoded;
  return true;
}

bool CopyPictureFile(const QString& source, const QString& target, QString* error) {
  QByteArray data;
  if (!ReadPictureFile(source, &data, nullptr, error)) return false;
  // The bytes that were decoded are the bytes written; a copy onto itself
  // rewrites the same bytes.
  QSaveFile out(target);
  // Without the direct-write fallback, QSaveFile fails rather than writing straight into `target`
  // when it cannot make a temporary file beside it.
  out.setDirectWriteFallback(false);
  if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
    SetError(error, QStringLiteral("Cannot write %1: %2").arg(target, out.errorString()));
    return false;
  }
  return true;
}

bool CopyLogo(const QString& source, Slot slot, QString* error) {
  return CopyPictureFile(source, FilePath(slot), error);
}

QRectF FitIntoBox(QSizeF picture, double outerWidth, QSizeF inner) {
  const float w = float(picture.width()), h = float(picture.height());
  // The negated comparisons also reject NaN sizes.
  if (!(w > 0.0f) || !(h > 0.0f)) return QRectF();
  const float r = float(outerWidth) / w;
  // Take a 2000 × 1000 picture, outer width 3000 and inner size 2900 × 2000. Then r = 1.5, pw =
  // 2950, ph = 1450, x = −25 and y = 275.
  const float pw = r * w - 50.0f;
  const float ph = r * h - 50.0f;
  const float x = float(inner.width()) / 2.0f - pw / 2.0f;
  const float y = float(inner.height()) / 2.0f - ph / 2.0f;
  return QRectF(x, y, pw, ph);
}

}  // namespace logos
