#pragma once
// A picture to paste on a surface: an image and its natural size in twips.
// Graph boxes hand over their drawing this way, logos are loaded from files.

#include <QImage>
#include <QSizeF>
#include <QString>

namespace surface {

struct Picture {
  QImage image;
  QSizeF twips;  // natural size; PaintPicture's source rectangle is given in it

  bool isNull() const { return image.isNull() || twips.isEmpty(); }

  // An image whose pixels are twipsPerPixel twips each (15 = a 96-dpi screen).
  static Picture FromImage(const QImage& image, double twipsPerPixel = 15.0);
};

// Loads a picture file whatever its extension says (bmp, jpg, gif, png, ico),
// at 15 twips to the pixel. A missing, unreadable or oversized file gives a
// null picture and, when asked, the reason; it never throws.
Picture LoadPicture(const QString& path, QString* error = nullptr);

// The same for the bytes of a picture file already read into memory.
Picture LoadPictureData(const QByteArray& bytes, QString* error = nullptr);

}  // namespace surface
