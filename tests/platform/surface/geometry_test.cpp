// Twips geometry and the user scale on image surfaces.
#include <gtest/gtest.h>

#include "platform/surface/imagesurface.h"
#include "platform/surface/pagegeometry.h"
#include "platform/surface/printersurface.h"

using namespace surface;

namespace {

// A pixel counts as drawn when its grey level (0 to 255) is below 100.
bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 100; }

// One pixel density: twipsPerPixel sets the image size, and pixelScale sets the pen width in image
// pixels.
struct DensityCase {
  double twipsPerPixel;
  double pixelScale;
};

std::ostream& operator<<(std::ostream& os, const DensityCase& c) {
  return os << c.twipsPerPixel << " twips a pixel, pixel ratio " << c.pixelScale;
}

class BoxPlacement : public ::testing::TestWithParam<DensityCase> {};

}  // namespace

TEST_P(BoxPlacement, BoxAtKnownTwipsLandsOnExpectedPixels) {
  const DensityCase c = GetParam();
  ImageSurface s(QSizeF(3000, 3000), c.twipsPerPixel, c.pixelScale);
  // The image width is the twips width over the density, rounded: 3000 / 7.5 gives 400 pixels.
  ASSERT_EQ(s.image().width(), qRound(3000 / c.twipsPerPixel));
  s.line(1500, 1500, 2250, 2250, LineForm::Box, QColor(Qt::black));
  const QImage& img = s.image();
  // At 15 twips a pixel, a = 100, b = 150 and mid = 125.
  const int a = qRound(1500 / c.twipsPerPixel), b = qRound(2250 / c.twipsPerPixel);
  const int mid = (a + b) / 2;
  // The pen is pixelScale image pixels wide, so probes one pixel beyond it must stay clear.
  const int pen = qRound(c.pixelScale);
  // The four edges at their pixels, a pen of DrawWidth screen pixels.
  EXPECT_TRUE(Dark(img, a, mid));
  EXPECT_TRUE(Dark(img, b, mid));
  EXPECT_TRUE(Dark(img, mid, a));
  EXPECT_TRUE(Dark(img, mid, b));
  // Nothing outside the pen, and the inside stays clear (fill transparent).
  EXPECT_FALSE(Dark(img, a - pen - 1, mid));
  EXPECT_FALSE(Dark(img, b + pen + 1, mid));
  EXPECT_FALSE(Dark(img, a + pen + 1, mid));
  EXPECT_FALSE(Dark(img, mid, mid));
  // After Line the position is the end point.
  EXPECT_DOUBLE_EQ(s.currentX(), 2250);
  EXPECT_DOUBLE_EQ(s.currentY(), 2250);
}

INSTANTIATE_TEST_SUITE_P(Densities, BoxPlacement,
                         ::testing::Values(DensityCase{15.0, 1.0}, DensityCase{7.5, 2.0},
                                           DensityCase{10.0, 1.0}),
                         [](const ::testing::TestParamInfo<DensityCase>& info) {
                           // Test names take ten times the density as an integer, such as
                           // twips_per_pixel_75 for 7.5, because gtest names allow only letters,
                           // digits and underscores.
                           return "twips_per_pixel_" + std::to_string(int(info.param.twipsPerPixel * 10));
                         });

TEST(SurfaceGeometry, PictureBoxSizeInPixelsAndScale) {
  ImageSurface box(QSizeF(6855, 4575));
  // 6855 / 15 = 457 and 4575 / 15 = 305.
  EXPECT_EQ(box.image().size(), QSize(457, 305));
  EXPECT_DOUBLE_EQ(box.width(), 6855);
  EXPECT_DOUBLE_EQ(box.scaleWidth(), 6855);
  EXPECT_DOUBLE_EQ(box.scaleHeight(), 4575);
  EXPECT_DOUBLE_EQ(box.twipsPerPixel(), 15);
  ImageSurface sharp(QSizeF(6855, 4575), 7.5, 2.0);
  EXPECT_EQ(sharp.image().size(), QSize(914, 610));
  // At 7.5 twips an image pixel and a pixel ratio of 2, twipsPerPixel reports twips per screen
  // pixel: 7.5 × 2 = 15.
  EXPECT_DOUBLE_EQ(sharp.twipsPerPixel(), 15);  // DrawWidth still counts screen pixels
}

TEST(SurfaceGeometry, UserScaleMapsPointsAndMeasures) {
  ImageSurface s(QSizeF(3000, 3000));
  // Measured in twips before setScale, so it can be compared with the measure in scale units
  // later.
  const double twipsWidth = s.textWidth(QStringLiteral("Water Content"));
  // y grows upwards: 100 at the top, 0 at the bottom.
  s.setScale(0, 100, 10, 0);
  EXPECT_DOUBLE_EQ(s.scaleLeft(), 0);
  EXPECT_DOUBLE_EQ(s.scaleTop(), 100);
  EXPECT_DOUBLE_EQ(s.scaleWidth(), 10);
  EXPECT_DOUBLE_EQ(s.scaleHeight(), -100);
  // Over 200 pixels, (5, 50) maps to pixel (100, 100) and (2.5, 75) maps to (50, 50); pixel (100,
  // 50) is left blank.
  s.pset(5, 50, QColor(Qt::black));
  s.pset(2.5, 75, QColor(Qt::black));
  const QImage& img = s.image();
  EXPECT_TRUE(Dark(img, 100, 100));
  EXPECT_TRUE(Dark(img, 50, 50));
  EXPECT_FALSE(Dark(img, 100, 50));
  // Text measures come back in scale units; the font keeps its size in points.
  EXPECT_NEAR(s.textWidth(QStringLiteral("Water Content")), twipsWidth * 10 / 3000, 1e-9);
  s.resetScale();
  EXPECT_DOUBLE_EQ(s.scaleWidth(), 3000);
  EXPECT_DOUBLE_EQ(s.textWidth(QStringLiteral("Water Content")), twipsWidth);
}

TEST(SurfaceGeometry, ScaleSetOneValueAtATimeAndZeroRefused) {
  ImageSurface s(QSizeF(3000, 1500));
  s.setScaleLeft(-100);
  s.setScaleTop(50);
  s.setScaleWidth(200);
  s.setScaleHeight(100);
  s.setScaleWidth(0);  // would divide by zero: refused
  // Here x1 equals x2, a zero width, so the whole call is refused and the values set one at a time
  // still stand.
  s.setScale(1, 1, 1, 5);
  EXPECT_DOUBLE_EQ(s.scaleLeft(), -100);
  EXPECT_DOUBLE_EQ(s.scaleWidth(), 200);
  EXPECT_DOUBLE_EQ(s.scaleHeight(), 100);
  // The image is 200 × 100 pixels. Left -100 with width 200 puts x 0 at pixel 100, and top 50 with
  // height 100 puts y 100 at pixel 50.
  s.line(0, 100, 0, 100.5, LineForm::Segment, QColor(Qt::black));  // x 0 is the middle
  EXPECT_TRUE(Dark(s.image(), 100, 50));
  // Non-finite values are ignored, never drawn.
  s.line(std::nan(""), 0, 10, 10);
  s.setCurrentX(std::numeric_limits<double>::infinity());
  // currentX stays 0, where the last drawn line ended, because the NaN line and the infinite value
  // both leave it alone.
  EXPECT_DOUBLE_EQ(s.currentX(), 0);
}

TEST(SurfaceGeometry, PreviewPageTakesTheSheetAndThePrintersScale) {
  const PageGeometry a4 = PageGeometry::A4();
  EXPECT_DOUBLE_EQ(a4.sheet.width(), 11900);
  EXPECT_DOUBLE_EQ(a4.sheet.height(), 16840);
  // The scale is 480 twips smaller than the sheet in each direction.
  EXPECT_DOUBLE_EQ(a4.scaleWidth(), 11420);
  EXPECT_DOUBLE_EQ(a4.scaleHeight(), 16360);
  const PageGeometry side = PageGeometry::A4(QPageLayout::Landscape);
  EXPECT_DOUBLE_EQ(side.sheet.width(), 16840);
  EXPECT_DOUBLE_EQ(side.scaleWidth(), 16360);

  ImageSurface page(QSizeF(100, 100));
  page.matchPage(a4);
  EXPECT_DOUBLE_EQ(page.width(), 11900);
  EXPECT_DOUBLE_EQ(page.height(), 16840);
  EXPECT_DOUBLE_EQ(page.scaleWidth(), 11420);
  EXPECT_DOUBLE_EQ(page.scaleHeight(), 16360);
  EXPECT_EQ(page.image().size(), QSize(794, 1123));
  // The printable area spreads over the whole sheet: its far corner is the image's.
  page.line(11400, 16340, 11420, 16360, LineForm::FilledBox, QColor(Qt::black));
  page.line(0, 0, 20, 20, LineForm::FilledBox, QColor(Qt::black));
  EXPECT_TRUE(Dark(page.image(), 0, 0));
  EXPECT_TRUE(Dark(page.image(), 793, 1122));
}

TEST(SurfaceGeometry, ImpossibleSizesGiveAnEmptySurfaceNotACrash) {
  // A size of 1e9 twips gives an invalid surface, and print, line and picture must then do nothing
  // rather than fail.
  ImageSurface huge(QSizeF(1e9, 1e9));
  EXPECT_FALSE(huge.valid());
  huge.print(QStringLiteral("nothing"));
  huge.line(0, 0, 100, 100);
  EXPECT_TRUE(huge.picture().isNull());
  // A negative or NaN size still gives a valid 1 × 1 image.
  ImageSurface tiny(QSizeF(-5, std::nan("")));
  EXPECT_TRUE(tiny.valid());
  EXPECT_EQ(tiny.image().size(), QSize(1, 1));
  // A zero density and a negative ratio fall back to the defaults: 1500 / 15 gives 100 pixels.
  ImageSurface badDensity(QSizeF(1500, 1500), 0.0, -1.0);
  EXPECT_EQ(badDensity.image().size(), QSize(100, 100));
}
