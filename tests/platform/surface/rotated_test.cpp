// The rotated axis title: text reading upwards from the current position.
#include <gtest/gtest.h>

#include "common/colors.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/rotatedtitle.h"

using namespace surface;

namespace {

QRect InkBox(const QImage& img) {
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

TEST(RotatedTitle, ReadsUpwardsFromTheCurrentPosition) {
  ImageSurface box(QSizeF(6855, 4575));
  box.setFontName(QStringLiteral("Times New Roman"));
  box.setFontSize(10);
  const FontSpec own = box.font();
  const QString title = QStringLiteral("Dry Density , g/cm^3");
  box.setCurrent(500, 3735);
  PrintRotatedTitle(box, title, QStringLiteral("Times New Roman"), 14, 0, 900);

  const QRect ink = InkBox(box.image());
  ASSERT_TRUE(ink.isValid());
  // Tall and narrow, right of x = 500 twips and above y = 3735 twips.
  EXPECT_GT(ink.height(), 4 * ink.width());
  EXPECT_GE(ink.left(), 500 / 15 - 1);
  EXPECT_LE(ink.right(), 500 / 15 + 15);
  EXPECT_LE(ink.bottom(), 3735 / 15 + 1);
  // Its length is the text's width in the created font (14 px cell).
  box.setFont(RotatedTitleFont(QStringLiteral("Times New Roman"), 14, 0, 900));
  const double length = box.textWidth(title) / 15.0;
  EXPECT_NEAR(ink.height(), length, length * 0.08);
  // The box's own font is back.
  box.setFont(own);
  EXPECT_EQ(box.font(), own);
}

TEST(RotatedTitle, CellHeightIsInDevicePixels) {
  // 14 pixels of cell: 210 twips on the screen, a text line of about that height.
  ImageSurface screen(QSizeF(3000, 3000));
  screen.setFont(RotatedTitleFont(QStringLiteral("Times New Roman"), 14, 0, 900));
  EXPECT_NEAR(screen.textHeight(), 210, 12);
  // Twice the density with the pixel scale keeps the same size in twips.
  ImageSurface sharp(QSizeF(3000, 3000), 7.5, 2.0);
  sharp.setFont(RotatedTitleFont(QStringLiteral("Times New Roman"), 14, 0, 900));
  EXPECT_DOUBLE_EQ(sharp.textHeight(), screen.textHeight());
  // Weight 700 is bold; a negative height gives the em instead of the cell.
  const FontSpec bold = RotatedTitleFont(QStringLiteral("Times New Roman"), 14, 700, 900);
  EXPECT_TRUE(bold.bold);
  const FontSpec em = RotatedTitleFont(QStringLiteral("Times New Roman"), -14, 0, 900);
  EXPECT_DOUBLE_EQ(em.size, 14 * 15 / 20.0);
}

TEST(RotatedTitle, EscapementOnTheSurfaceFontRotatesPrint) {
  ImageSurface box(QSizeF(3000, 3000));
  box.setFontName(QStringLiteral("Times New Roman"));
  box.setFontSize(12);
  box.setForeColor(vb::Color(0xFF0000));
  box.setFontEscapement(900);
  box.setCurrent(1500, 2500);
  box.setRecording(true);
  box.print(QStringLiteral("Percent Passing (%)"), LineEnd::Stay);
  const QRect ink = InkBox(box.image());
  EXPECT_GT(ink.height(), 3 * ink.width());
  // The recorded bounds are the turned cell: above the point, to its right.
  const DrawRecord r = box.textRecords().at(0);
  EXPECT_NEAR(r.bounds.bottom(), 2500, 1e-6);
  EXPECT_NEAR(r.bounds.left(), 1500, 1e-6);
  EXPECT_NEAR(r.bounds.height(), box.textWidth(QStringLiteral("Percent Passing (%)")), 1e-6);
}
