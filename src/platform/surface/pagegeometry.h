#pragma once
// The report page: an A4 sheet with fixed margins, in twips. The preview
// page and the printer use the same geometry, so a page routine computes the
// same positions on both.

#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

namespace surface {

// Margin on every side of the sheet (1/6 inch).
constexpr double kPageMarginTwips = 240.0;

struct PageGeometry {
  QSizeF sheet;      // Width x Height of the sheet
  QRectF printable;  // the printable area, from the sheet's top left corner

  // ScaleWidth and ScaleHeight of the printer (the printable area).
  double scaleWidth() const { return printable.width(); }
  double scaleHeight() const { return printable.height(); }

  // A4 with the fixed margins: 11900 x 16840 sheet, 11420 x 16360 printable
  // (portrait); crosswise for landscape.
  static PageGeometry A4(QPageLayout::Orientation orientation = QPageLayout::Portrait);
  // The page layout a printer is given for it.
  static QPageLayout A4Layout(QPageLayout::Orientation orientation = QPageLayout::Portrait);
  // The geometry of a page layout (as a printer reports it back).
  static PageGeometry FromLayout(const QPageLayout& layout);
};

}  // namespace surface
