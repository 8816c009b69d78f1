#include "platform/surface/regionsurface.h"

#include <QPainter>
#include <cmath>

namespace surface {
namespace {
// Twips of one screen pixel: the unit of DrawWidth on a picture box.
constexpr double kScreenTwipsPerPixel = 15.0;
}  // namespace

RegionSurface::RegionSurface(Surface& parent, const QRectF& rect, QSizeF twips, const QColor& back)
    : parent_(parent) {
  const QRectF r = rect.normalized();
  deviceRect_ = QRectF(DevicePointOf(parent, r.left(), r.top()),
                       DevicePointOf(parent, r.right(), r.bottom()))
                    .normalized();
  double w = twips.width(), h = twips.height();
  if (!std::isfinite(w) || w <= 0) w = 1;
  if (!std::isfinite(h) || h <= 0) h = 1;
  const QSizeF px(std::max(deviceRect_.width(), 1e-6), std::max(deviceRect_.height(), 1e-6));
  // One DrawWidth pixel covers 15 twips of the box, as on the screen.
  const double pixelScale = kScreenTwipsPerPixel * px.width() / w;
  setArea(QSizeF(w, h), QSizeF(w, h), px, pixelScale);
  setDeviceOrigin(deviceRect_.topLeft());
  clip_ = QRegion(deviceRect_.toAlignedRect());
  setBackColorValue(back);
  resetScale();
  setCurrent(0, 0);
}

RegionSurface::~RegionSurface() {
  if (clipped_) clipped_->setClipping(false);
}

void RegionSurface::exclude(const QRectF& parentRect) {
  const QRectF r = parentRect.normalized();
  const QRectF d = QRectF(DevicePointOf(parent_, r.left(), r.top()),
                          DevicePointOf(parent_, r.right(), r.bottom()))
                       .normalized();
  clip_ -= QRegion(d.toAlignedRect());
}

QPainter* RegionSurface::activePainter() {
  QPainter* p = PainterOf(parent_);
  if (!p) return nullptr;
  // Regions of one page take turns on its painter: each call clips anew.
  p->resetTransform();
  p->setClipRegion(clip_);
  clipped_ = p;
  return p;
}

void RegionSurface::cls() {
  if (QPainter* p = activePainter()) {
    for (const QRect& r : clip_) p->fillRect(r, backColor());
  }
  Surface::cls();
}

}  // namespace surface
