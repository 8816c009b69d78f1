/*
 * Draws into an offscreen RGB32 image sized in twips. resize turns the twip size into a pixel
 * image, fills it with the back colour and resets the drawing area and scale. activePainter opens
 * the painter only when drawing starts, and image(), resize and clearDevice end it first, so the
 * image is complete before it is read or replaced. When the size is over the limits valid_ is
 * false and drawing gets no painter.
 */
#include "platform/surface/imagesurface.h"

#include <cmath>

namespace surface {
namespace {
// Limits on one side and on the pixel count; 10000 x 10000 is over the 64M pixel limit and so
// gives no image.
constexpr double kMaxSide = 32767;
constexpr double kMaxPixels = 64.0 * 1024 * 1024;
}  // namespace

// A non-finite or non-positive ratio falls back to 15 twips per pixel, and a bad scale falls back
// to 1.
ImageSurface::ImageSurface(QSizeF twips, double twipsPerPixel, double pixelScale, const QColor& back)
    : twipsPerPixel_(std::isfinite(twipsPerPixel) && twipsPerPixel > 0 ? twipsPerPixel : 15.0),
      pixelScale_(std::isfinite(pixelScale) && pixelScale > 0 ? pixelScale : 1.0) {
  setBackColorValue(back);
  resize(twips);
}

ImageSurface::~ImageSurface() {
  if (painter_.isActive()) painter_.end();
}

void ImageSurface::resize(QSizeF twips) {
  if (painter_.isActive()) painter_.end();
  double w = twips.width(), h = twips.height();
  if (!std::isfinite(w) || w < 1) w = 1;
  if (!std::isfinite(h) || h < 1) h = 1;
  // The small epsilon keeps exact multiples from rounding up: 1500 twips at 15 give 100 pixels,
  // not 101.
  const double pw = std::max(1.0, std::ceil(w / twipsPerPixel_ - 1e-9));
  const double ph = std::max(1.0, std::ceil(h / twipsPerPixel_ - 1e-9));
  valid_ = pw <= kMaxSide && ph <= kMaxSide && pw * ph <= kMaxPixels;
  image_ = valid_ ? QImage(int(pw), int(ph), QImage::Format_RGB32) : QImage();
  if (image_.isNull()) valid_ = false;
  if (valid_) image_.fill(backColor());
  setArea(QSizeF(w, h), QSizeF(w, h), QSizeF(w / twipsPerPixel_, h / twipsPerPixel_), pixelScale_);
  resetScale();
  setTextFollowsScale(false);
  setCurrent(0, 0);
}

void ImageSurface::matchPage(const PageGeometry& page) {
  resize(page.sheet);
  setScaleLeft(0);
  setScaleTop(0);
  setScaleWidth(page.scaleWidth());
  setScaleHeight(page.scaleHeight());
  setTextFollowsScale(true);
}

void ImageSurface::setBackColor(const QColor& c) {
  setBackColorValue(c);
  clearDevice();
}

const QImage& ImageSurface::image() {
  if (painter_.isActive()) painter_.end();
  return image_;
}

Picture ImageSurface::picture() {
  Picture p;
  if (!valid_) return p;
  p.image = image();
  p.twips = QSizeF(width(), height());
  return p;
}

QPainter* ImageSurface::activePainter() {
  if (!valid_) return nullptr;
  if (!painter_.isActive()) {
    // A failed begin() gives no painter, as an invalid surface does.
    if (!painter_.begin(&image_)) return nullptr;
    // Lines and shapes keep hard pixel edges as on a picture box; text is smoothed.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, true);
  }
  return &painter_;
}

void ImageSurface::clearDevice() {
  if (!valid_) return;
  if (painter_.isActive()) painter_.end();
  image_.fill(backColor());
}

}  // namespace surface
