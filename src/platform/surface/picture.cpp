/*
 * Turns a decoded image into a picture sized in twips, and decodes picture files or in-memory
 * bytes through one shared reader routine. That routine checks the reported size and an allocation
 * limit before reading. Each failure returns a null picture and, when an error string is passed,
 * the reason; success clears that string.
 */
#include "platform/surface/picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <cmath>

namespace surface {

namespace {
// Logos and graph pictures are small; anything past this is not a picture
// the program should decode.
constexpr int kMaxSide = 20000;
constexpr int kAllocationLimitMb = 256;
}  // namespace

Picture Picture::FromImage(const QImage& image, double twipsPerPixel) {
  Picture p;
  if (image.isNull()) return p;
  // A non-finite, zero or negative density falls back to 15 twips per pixel, so a 100 x 50 image
  // becomes 1500 x 750 twips.
  if (!std::isfinite(twipsPerPixel) || twipsPerPixel <= 0) twipsPerPixel = 15.0;
  p.image = image;
  p.twips = QSizeF(image.width() * twipsPerPixel, image.height() * twipsPerPixel);
  return p;
}

namespace {
// Reads one picture from `reader` with the limits above; `what` names the
// source in messages.
Picture Decode(QImageReader& reader, const QString& what, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return Picture();
  };
  // The format is taken from the bytes, not from the file name's extension.
  reader.setDecideFormatFromContent(true);
  reader.setAllocationLimit(kAllocationLimitMb);
  // The size comes from the header before decoding; when the reader cannot tell it, the size is
  // invalid, this check is skipped, and only the allocation limit stops a huge read.
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaxSide || size.height() > kMaxSide))
    return fail(QStringLiteral("Picture too large: %1").arg(what));
  QImage image = reader.read();
  if (image.isNull())
    return fail(QStringLiteral("Not a readable picture: %1 (%2)").arg(what, reader.errorString()));
  if (error) error->clear();
  return Picture::FromImage(image);
}
}  // namespace

Picture LoadPicture(const QString& path, QString* error) {
  auto fail = [&](const QString& why) {
    if (error) *error = why;
    return Picture();
  };
  if (path.isEmpty()) return fail(QStringLiteral("No picture file given."));
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return fail(QStringLiteral("Picture file not found: %1").arg(path));
  QImageReader reader(path);
  return Decode(reader, path, error);
}

Picture LoadPictureData(const QByteArray& bytes, QString* error) {
  if (bytes.isEmpty()) {
    if (error) *error = QStringLiteral("The picture file is empty.");
    return Picture();
  }
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  return Decode(reader, QStringLiteral("the picture data"), error);
}

}  // namespace surface
