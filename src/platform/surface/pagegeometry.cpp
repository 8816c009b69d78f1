/*
 * Builds the A4 page layout with the fixed margins in points, and converts any layout's full and
 * paint rectangles back into twips, so the geometry always comes from what the layout itself
 * reports.
 */
#include "platform/surface/pagegeometry.h"

#include <QPageSize>

namespace surface {

QPageLayout PageGeometry::A4Layout(QPageLayout::Orientation orientation) {
  // Twips to points at 20 twips per point: the 240-twip margin becomes 12 points on each side.
  const double m = kPageMarginTwips / 20.0;  // points
  return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(m, m, m, m),
                     QPageLayout::Point, QMarginsF(0, 0, 0, 0));
}

PageGeometry PageGeometry::FromLayout(const QPageLayout& layout) {
  const QRectF full = layout.fullRect(QPageLayout::Point);
  const QRectF paint = layout.paintRect(QPageLayout::Point);
  PageGeometry g;
  g.sheet = QSizeF(full.width() * 20.0, full.height() * 20.0);
  g.printable = QRectF(paint.left() * 20.0, paint.top() * 20.0, paint.width() * 20.0,
                       paint.height() * 20.0);
  return g;
}

PageGeometry PageGeometry::A4(QPageLayout::Orientation orientation) {
  return FromLayout(A4Layout(orientation));
}

}  // namespace surface
