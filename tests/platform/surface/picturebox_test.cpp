// The picture box widget shows what its surface keeps.
#include <gtest/gtest.h>

#include "common/colors.h"
#include "common/twips.h"
#include "platform/surface/picturebox.h"

using namespace surface;

TEST(PictureBox, ShowsItsDrawingAtItsSizeInTwips) {
  PictureBox box(QSizeF(3000, 1500), vb::Color(0xE0E0E0));
  // The widget's pixel size comes from twips::ToPx of each side, while twipsSize keeps the exact
  // twips.
  EXPECT_EQ(box.size(), QSize(twips::ToPx(3000), twips::ToPx(1500)));
  EXPECT_EQ(box.twipsSize(), QSizeF(3000, 1500));
  box.surface().line(0, 0, 1500, 1500, LineForm::FilledBox, vb::Color(0xFF0000));
  const QImage shown = box.grab().toImage();
  const int w = shown.width(), h = shown.height();
  // The filled box covers the left half (0 to 1500 of 3000 twips), so a quarter across shows the
  // box colour and three quarters across shows the background.
  EXPECT_EQ(QColor(shown.pixel(w / 4, h / 2)), vb::Color(0xFF0000));
  EXPECT_EQ(QColor(shown.pixel(3 * w / 4, h / 2)), vb::Color(0xE0E0E0));
  // The drawing stays until the box is cleared.
  EXPECT_EQ(QColor(box.grab().toImage().pixel(w / 4, h / 2)), vb::Color(0xFF0000));
  box.surface().cls();
  EXPECT_EQ(QColor(box.grab().toImage().pixel(w / 4, h / 2)), vb::Color(0xE0E0E0));
  EXPECT_EQ(box.picture().twips, QSizeF(3000, 1500));
}
