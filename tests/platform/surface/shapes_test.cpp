// Circles and fills, boxes, points, line styles, pictures and clearing on image surfaces.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "common/colors.h"
#include "platform/surface/imagesurface.h"

using namespace surface;

namespace {

QColor At(ImageSurface& s, int x, int y) { return QColor(s.image().pixel(x, y)); }

const QColor kGrey = vb::Color(0xE0E0E0);
const QColor kBlue = vb::Color(0xFF0000);
const QColor kWhite = vb::Color(0xFFFFFF);
const QColor kOrange = vb::Color(0x0080FF);

}  // namespace

TEST(SurfaceShapes, CircleOutlineInForeColourInsideByFillStyle) {
  ImageSurface s(QSizeF(3000, 3000), 15.0, 1.0, kGrey);
  s.setForeColor(kBlue);
  // Transparent fill (the default): the inside keeps what was there.
  s.circle(750, 750, 300);
  EXPECT_EQ(At(s, 50, 50), kGrey);
  EXPECT_EQ(At(s, 70, 50), kBlue);  // on the outline, 20 px right of the centre
  EXPECT_EQ(s.currentX(), 750);
  // Solid white fill, as the point markers of the graphs.
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kWhite);
  s.circle(2250, 750, 300);
  EXPECT_EQ(At(s, 150, 50), kWhite);
  EXPECT_EQ(At(s, 170, 50), kBlue);
  EXPECT_EQ(At(s, 175, 50), kGrey);
  // An outline colour given with the call wins over the fore colour.
  s.setFillColor(kOrange);
  s.circle(750, 2250, 300, QColor(Qt::black));
  EXPECT_EQ(At(s, 50, 150), kOrange);
  EXPECT_EQ(At(s, 70, 150), QColor(Qt::black));
  EXPECT_EQ(s.foreColor(), kBlue);
}

TEST(SurfaceShapes, BoxUsesTheFillStateFilledBoxTheLineColour) {
  ImageSurface s(QSizeF(3000, 1500), 15.0, 1.0, kGrey);
  s.line(150, 150, 1350, 1350, LineForm::Box, QColor(Qt::black));
  EXPECT_EQ(At(s, 50, 50), kGrey);
  s.setFillStyle(FillStyle::Solid);
  s.setFillColor(kWhite);
  s.setForeColor(QColor(Qt::magenta));
  s.line(1650, 150, 2850, 1350, LineForm::Box);
  EXPECT_EQ(At(s, 150, 50), kWhite);
  EXPECT_EQ(At(s, 110, 50), QColor(Qt::magenta));
  s.setDrawWidth(4);
  s.line(450, 450, 1050, 1050, LineForm::FilledBox, kBlue);
  EXPECT_EQ(At(s, 50, 50), kBlue);
  EXPECT_EQ(At(s, 30, 50), kBlue);  // the border is drawn with it
}

TEST(SurfaceShapes, PointIsDrawWidthPixelsAcross) {
  ImageSurface s(QSizeF(1500, 1500));
  s.pset(300, 300, kBlue);
  EXPECT_EQ(At(s, 20, 20), kBlue);
  EXPECT_EQ(At(s, 21, 20), kWhite);
  EXPECT_EQ(At(s, 19, 20), kWhite);
  s.setDrawWidth(5);
  s.pset(900, 900, kBlue);
  EXPECT_EQ(At(s, 60, 60), kBlue);
  EXPECT_EQ(At(s, 61, 61), kBlue);
  EXPECT_EQ(At(s, 64, 60), kWhite);
  EXPECT_EQ(s.currentX(), 900);
}

TEST(SurfaceShapes, DottedLinesOnlyAtWidthOne) {
  ImageSurface s(QSizeF(3000, 1500));
  auto darkCount = [&](int y) {
    int n = 0;
    for (int x = 10; x < 190; ++x) n += qGray(s.image().pixel(x, y)) < 128;
    return n;
  };
  s.setDrawStyle(DrawStyle::Dot);
  s.line(0, 300, 3000, 300, LineForm::Segment, QColor(Qt::black));
  const int dotted = darkCount(20);
  EXPECT_GT(dotted, 40);
  EXPECT_LT(dotted, 140);
  s.setDrawWidth(2);  // a wider pen draws solid whatever the style
  s.line(0, 900, 3000, 900, LineForm::Segment, QColor(Qt::black));
  EXPECT_EQ(darkCount(60), 180);
  s.setDrawWidth(1);
  s.setDrawStyle(DrawStyle::Invisible);
  s.line(0, 1200, 3000, 1200, LineForm::Segment, QColor(Qt::black));
  EXPECT_EQ(darkCount(80), 0);
}

TEST(SurfaceShapes, PictureIsStretchedIntoItsRectangle) {
  QImage quad(2, 2, QImage::Format_RGB32);
  quad.setPixelColor(0, 0, Qt::red);
  quad.setPixelColor(1, 0, Qt::green);
  quad.setPixelColor(0, 1, Qt::blue);
  quad.setPixelColor(1, 1, Qt::yellow);
  const Picture pic = Picture::FromImage(quad);
  EXPECT_EQ(pic.twips, QSizeF(30, 30));

  ImageSurface s(QSizeF(3000, 3000));
  s.setCurrent(10, 20);
  s.paintPicture(pic, 0, 0, 1500, 1500);
  EXPECT_EQ(At(s, 20, 20), QColor(Qt::red));
  EXPECT_EQ(At(s, 80, 20), QColor(Qt::green));
  EXPECT_EQ(At(s, 20, 80), QColor(Qt::blue));
  EXPECT_EQ(At(s, 80, 80), QColor(Qt::yellow));
  EXPECT_EQ(At(s, 120, 20), QColor(Qt::white));
  EXPECT_EQ(s.currentX(), 10);  // the position does not move
  // A part of the picture, given in its own twips: the top right quarter.
  s.paintPicture(pic, 1500, 1500, 1500, 1500, 15, 0, 15, 15);
  EXPECT_EQ(At(s, 150, 150), QColor(Qt::green));
  EXPECT_EQ(At(s, 110, 190), QColor(Qt::green));
  // A negative width mirrors it.
  s.paintPicture(pic, 1500, 0, -1500, 1500);
  EXPECT_EQ(At(s, 20, 20), QColor(Qt::green));
  EXPECT_EQ(At(s, 80, 20), QColor(Qt::red));
}

TEST(SurfaceShapes, GraphBoxPastedAtItsSizeInTwips) {
  // A graph drawn at twice the screen's density pastes at the same place and size.
  ImageSurface graph(QSizeF(1500, 750), 7.5, 2.0, kGrey);
  graph.line(0, 0, 1500, 750, LineForm::FilledBox, kBlue);
  const Picture pic = graph.picture();
  EXPECT_EQ(pic.twips, QSizeF(1500, 750));
  EXPECT_EQ(pic.image.size(), QSize(200, 100));
  ImageSurface page(QSizeF(3000, 3000));
  page.paintPicture(pic, 300, 600, pic.twips.width(), pic.twips.height());
  EXPECT_EQ(At(page, 21, 41), kBlue);
  EXPECT_EQ(At(page, 118, 88), kBlue);
  EXPECT_EQ(At(page, 122, 41), kWhite);
  EXPECT_EQ(At(page, 21, 92), kWhite);
}

TEST(SurfaceShapes, MissingOrBrokenPictureDrawsNothingAndDoesNotFail) {
  QTemporaryDir dir;
  QString why;
  const Picture missing = LoadPicture(dir.filePath(QStringLiteral("dep_logo.jpg")), &why);
  EXPECT_TRUE(missing.isNull());
  EXPECT_FALSE(why.isEmpty());

  QFile junk(dir.filePath(QStringLiteral("ins_logo.jpg")));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("this is not a picture");
  junk.close();
  EXPECT_TRUE(LoadPicture(junk.fileName(), &why).isNull());
  EXPECT_TRUE(LoadPicture(QString()).isNull());
  EXPECT_TRUE(LoadPicture(dir.path()).isNull());  // a folder

  ImageSurface s(QSizeF(1500, 1500));
  s.setRecording(true);
  s.paintPicture(missing, 0, 0, 1500, 1500);
  s.paintPicture(Picture::FromImage(QImage()), 0, 0, 1500, 1500);
  for (int y = 0; y < 100; y += 7)
    for (int x = 0; x < 100; x += 7) ASSERT_EQ(At(s, x, y), kWhite);
  EXPECT_TRUE(s.records().empty());
}

TEST(SurfaceShapes, PictureLoadedWhateverTheExtension) {
  QTemporaryDir dir;
  QImage img(4, 2, QImage::Format_RGB32);
  img.fill(Qt::red);
  const QString path = dir.filePath(QStringLiteral("cov_logo.jpg"));
  ASSERT_TRUE(img.save(path, "PNG"));  // a PNG under a .jpg name
  const Picture pic = LoadPicture(path);
  ASSERT_FALSE(pic.isNull());
  EXPECT_EQ(pic.twips, QSizeF(60, 30));
}

TEST(SurfaceShapes, PictureDecodedFromBytesByContentWithTheSameLimits) {
  QByteArray bmp;
  {
    QBuffer b(&bmp);
    b.open(QIODevice::WriteOnly);
    QImage img(6, 3, QImage::Format_RGB32);
    img.fill(Qt::blue);
    ASSERT_TRUE(img.save(&b, "BMP"));
  }
  const Picture pic = LoadPictureData(bmp);
  ASSERT_FALSE(pic.isNull());
  EXPECT_EQ(pic.twips, QSizeF(90, 45));

  QString why;
  EXPECT_TRUE(LoadPictureData(QByteArray("GIF89a but nothing after it"), &why).isNull());
  EXPECT_FALSE(why.isEmpty());
  EXPECT_TRUE(LoadPictureData(QByteArray(), &why).isNull());
  // A header that claims a picture far beyond the side limit is refused
  // before anything is allocated.
  QByteArray huge;
  {
    QBuffer b(&huge);
    b.open(QIODevice::WriteOnly);
    QImage img(1, 1, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(&b, "BMP"));
  }
  // BITMAPINFOHEADER width and height (little endian) at bytes 18 and 22.
  const qint32 side = 60000;
  for (int i = 0; i < 4; ++i) {
    huge[18 + i] = char((side >> (8 * i)) & 0xFF);
    huge[22 + i] = char((side >> (8 * i)) & 0xFF);
  }
  EXPECT_TRUE(LoadPictureData(huge, &why).isNull());
}

TEST(SurfaceShapes, ClsAndBackColourEraseTheDrawing) {
  ImageSurface s(QSizeF(1500, 1500), 15.0, 1.0, kGrey);
  s.line(0, 0, 1500, 1500, LineForm::FilledBox, kBlue);
  s.setCurrent(700, 800);
  s.cls();
  EXPECT_EQ(At(s, 50, 50), kGrey);
  EXPECT_EQ(s.currentX(), 0);
  EXPECT_EQ(s.currentY(), 0);
  s.line(0, 0, 1500, 1500, LineForm::FilledBox, kBlue);
  s.setBackColor(kWhite);
  EXPECT_EQ(At(s, 50, 50), kWhite);
  // The image handed out earlier keeps what it showed.
  s.line(0, 0, 1500, 1500, LineForm::FilledBox, kBlue);
  const QImage before = s.image();
  s.cls();
  s.line(0, 0, 750, 750, LineForm::FilledBox, kOrange);
  EXPECT_EQ(QColor(before.pixel(20, 20)), kBlue);
  EXPECT_EQ(At(s, 20, 20), kOrange);
}
