/*
 * Sizes the widget from twips and backs it with an image surface at the screen density times the
 * device pixel ratio, so at ratio 2 the image has 7.5 twips per pixel when the screen has 15. Each
 * paint scales that image into the widget.
 */
#include "platform/surface/picturebox.h"

#include <QPainter>
#include <cmath>

#include "common/twips.h"

namespace surface {
namespace {
// A missing widget, or a ratio that is below 1 or not finite, counts as 1.
double Ratio(const QWidget* w) {
  const double r = w ? w->devicePixelRatioF() : 1.0;
  return std::isfinite(r) && r >= 1.0 ? r : 1.0;
}
}  // namespace

PictureBox::PictureBox(QSizeF twips, const QColor& back, QWidget* parent)
    : QWidget(parent),
      surface_(twips, twips::PerPixel() / Ratio(parent), Ratio(parent), back) {
  setFixedSize(std::max(1, twips::ToPx(twips.width())), std::max(1, twips::ToPx(twips.height())));
  setAttribute(Qt::WA_OpaquePaintEvent);
}

ImageSurface& PictureBox::surface() {
  update();
  return surface_;
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(QRectF(rect()), surface_.image());
}

}  // namespace surface
