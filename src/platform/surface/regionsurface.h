#pragma once
// A rectangle of another surface used as a surface of its own: a picture
// box's drawing made again at its place on a report page, at the page's own
// resolution, by the same routine that draws the box on the window.
//
//   RegionSurface graph(page, QRectF(500, 9000, 6855, 4575), QSizeF(6855, 4575),
//                       vb::Color(0xE0E0E0));
//   graph.cls();                      // the box's back colour
//   DrawSomeGraph(graph, data);       // in the box's own twips
//
// The region's scale starts as the box's twips, whatever the rectangle's size
// on the page. DrawWidth and created fonts count screen pixels of the box
// (15 twips of the box each), so lines keep the weight they have on the
// window. Drawing stays inside the rectangle. The parent must outlive the
// region and must not draw while the region is in use.

#include <QRegion>

#include "platform/surface/surface.h"

namespace surface {

class RegionSurface : public Surface {
 public:
  // `rect` in the parent's scale units; `twips` the region's own outer size.
  RegionSurface(Surface& parent, const QRectF& rect, QSizeF twips,
                const QColor& back = Qt::white);
  ~RegionSurface() override;

  // Keeps drawing out of a part of the rectangle (in the parent's scale
  // units): a picture box lying over this one hides what is under it.
  void exclude(const QRectF& parentRect);

  // Fills the rectangle with the back colour and puts the position at 0, 0.
  void cls() override;

 protected:
  QPainter* activePainter() override;

 private:
  Surface& parent_;
  QRectF deviceRect_;
  QRegion clip_;
  QPainter* clipped_ = nullptr;
};

}  // namespace surface
