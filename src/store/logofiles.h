#pragma once
// The three logo pictures in the brand folder and how a picture is fitted
// into a picture box.
//
// A logo file is a byte-for-byte copy of a picture file the user chose; its
// ".jpg" name says nothing about its format, so every reader decodes it by
// content (surface::LoadPicture).

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "platform/surface/picture.h"

namespace logos {

enum class Slot { Institute = 0, Department = 1, Cover = 2 };
constexpr int kSlotCount = 3;

// "ins_logo.jpg", "dep_logo.jpg", "cov_logo.jpg".
QString FileName(Slot slot);
// The slot's file in the brand folder.
QString FilePath(Slot slot);

// The largest picture file taken as a logo.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// Reads a picture file chosen as a logo: a regular file of at most
// kMaxFileBytes that decodes as a picture (format recognised from the
// content, size limited). Gives its bytes and the decoded picture; false with
// a reason otherwise.
bool ReadPictureFile(const QString& path, QByteArray* bytes, surface::Picture* picture,
                     QString* error);

// Copies the picture file `source` byte for byte to `target`. Only a file
// that ReadPictureFile accepts is copied; it is written to a temporary file
// beside `target` and renamed over it, so a failure leaves the old file
// whole.
bool CopyPictureFile(const QString& source, const QString& target, QString* error);
// The same into the slot's logo file in the brand folder.
bool CopyLogo(const QString& source, Slot slot, QString* error);

// Where a picture of natural size `picture` (twips) is painted in a picture
// box of outer width `outerWidth` and inner (scale) size `inner`, in the
// box's inner twips: scaled so that its width is the box's outer width, then
// 50 twips taken off the width and the height, centred on the inner area.
// A tall picture runs over the top and bottom edges. Computed in single
// precision. Empty for an empty picture.
QRectF FitIntoBox(QSizeF picture, double outerWidth, QSizeF inner);

}  // namespace logos
