// A region of a surface drawn as a surface of its own: placement, scale,
// line weight, back colour and clipping.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/colors.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "platform/surface/regionsurface.h"

using namespace surface;

namespace {

QColor At(ImageSurface& s, int x, int y) { return QColor(s.image().pixel(x, y)); }

const QColor kGrey = vb::Color(0xE0E0E0);
const QColor kBlue = vb::Color(0xFF0000);

}  // namespace

TEST(RegionSurface, DrawsInTheBoxTwipsAtItsPlaceOnTheParent) {
  ImageSurface page(QSizeF(6000, 6000));  // 400 x 400 px
  {
    // A 3000 x 1500 twip box shown at (1500, 1500) at half its size.
    RegionSurface box(page, QRectF(1500, 1500, 1500, 750), QSizeF(3000, 1500), kGrey);
    EXPECT_DOUBLE_EQ(box.scaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(box.scaleHeight(), 1500);
    box.cls();
    box.setForeColor(kBlue);
    box.setDrawWidth(2);  // two screen pixels of the box: one pixel at half size
    box.line(0, 600, 3000, 600);  // half way down the box: page y 1800 tw = 120 px
  }
  EXPECT_EQ(At(page, 150, 120), kBlue);
  EXPECT_EQ(At(page, 150, 110), kGrey);        // inside the box, off the line
  EXPECT_EQ(At(page, 90, 120), QColor(Qt::white));  // left of the box
  EXPECT_EQ(At(page, 210, 120), QColor(Qt::white)); // right of it: the line is clipped
}

TEST(RegionSurface, KeepsItsOwnUserScale) {
  ImageSurface page(QSizeF(6000, 6000));
  {
    RegionSurface box(page, QRectF(0, 0, 3000, 3000), QSizeF(3000, 3000));
    box.setScale(0, 100, 100, 0);  // y up, as a graph's plot box
    box.setForeColor(kBlue);
    box.line(0, 25, 100, 25);  // a quarter up from the bottom: 2250 tw = 150 px
  }
  EXPECT_EQ(At(page, 100, 150), kBlue);
  EXPECT_EQ(At(page, 100, 140), QColor(Qt::white));
}

TEST(RegionSurface, LinesKeepTheirScreenWeightOnThePrinter) {
  QTemporaryDir dir;
  PrinterSurface paper(dir.filePath(QStringLiteral("region.pdf")));
  paper.print(QStringLiteral("page"));
  RegionSurface box(paper, QRectF(1000, 1000, 3000, 1500), QSizeF(3000, 1500));
  // One pixel of DrawWidth is a screen pixel of the box: 15 twips, which
  // is 6.25 printer dots at 600 dpi.
  EXPECT_NEAR(box.twipsPerPixel(), 15.0, 1e-9);
  box.line(0, 0, 3000, 1500);
  EXPECT_TRUE(paper.endDoc()) << paper.errorString().toStdString();
}
