#pragma once
// A surface that keeps its drawing as an image: a picture box of a test
// window, or the preview page.
//
//   ImageSurface box(QSizeF(6855, 4575));          // 15 twips to the pixel
//   box.line(0, 0, 6000, 4000);
//   box.picture();                                  // to paste elsewhere
//
//   ImageSurface page(QSizeF(1, 1), 7.5, 2.0);      // twice the screen's density
//   page.matchPage(PageGeometry::A4());             // sheet size, printer's scale

#include <QImage>
#include <QPainter>

#include "platform/surface/pagegeometry.h"
#include "platform/surface/surface.h"

namespace surface {

class ImageSurface : public Surface {
 public:
  // A surface of the given outer size in twips. twipsPerPixel sets the
  // image's density (15 = a 96-dpi screen); pixelScale is how many image
  // pixels make one pixel of DrawWidth and of created fonts (2 for an image
  // at twice the screen's density, so lines keep their screen weight).
  explicit ImageSurface(QSizeF twips, double twipsPerPixel = 15.0, double pixelScale = 1.0,
                        const QColor& back = Qt::white);
  ~ImageSurface() override;

  // A new outer size: the image is made anew in the back colour, the scale
  // goes back to twips and the position to 0, 0.
  void resize(QSizeF twips);
  // The preview page: the sheet's size, the printer's scale (the printable
  // area spread over the whole sheet) and text measured in that scale.
  void matchPage(const PageGeometry& page);

  // Setting the back colour erases the drawing, as on a picture box.
  void setBackColor(const QColor& c);

  // Everything drawn so far.
  const QImage& image();
  // The drawing with its size in twips, to paste on another surface.
  Picture picture();

  double imageTwipsPerPixel() const { return twipsPerPixel_; }
  // False when the requested size could not be allocated (the surface then
  // records calls but draws nothing).
  bool valid() const { return valid_; }

 protected:
  QPainter* activePainter() override;
  void clearDevice() override;

 private:
  QImage image_;
  QPainter painter_;
  double twipsPerPixel_ = 15.0;
  double pixelScale_ = 1.0;
  bool valid_ = true;
};

}  // namespace surface
