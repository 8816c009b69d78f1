#pragma once
// A picture box on a window: a widget of a size in twips that shows what is
// drawn on its image surface and keeps it until it is cleared.
//
//   PictureBox* graph = new PictureBox(QSizeF(6855, 4575), vb::Color(0xE0E0E0), frame);
//   graph->move(twips::ToPx(120), twips::ToPx(240));
//   graph->surface().line(0, 0, 1000, 1000);   // shown at the next repaint
//   graph->picture();                           // to paste on a report page
//
// The surface draws at the screen's density (twips::PerPixel(), times the
// device pixel ratio on a high-density screen, with DrawWidth still in
// screen pixels).

#include <QWidget>

#include "platform/surface/imagesurface.h"

namespace surface {

class PictureBox : public QWidget {
 public:
  PictureBox(QSizeF twips, const QColor& back, QWidget* parent = nullptr);

  // The drawing surface; every access schedules a repaint of the box.
  ImageSurface& surface();
  // The drawing with its size in twips.
  Picture picture() { return surface_.picture(); }
  QSizeF twipsSize() const { return QSizeF(surface_.width(), surface_.height()); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ImageSurface surface_;
};

}  // namespace surface
