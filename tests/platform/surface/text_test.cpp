// Print, TextWidth and TextHeight: the advance rules and the same measures on every surface.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"

using namespace surface;

namespace {

const QString kThai = QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน");

void SetFont(Surface& s, const QString& face, double points, bool bold = false) {
  s.setFontName(face);
  s.setFontSize(points);
  s.setFontBold(bold);
}

}  // namespace

TEST(SurfaceText, PrintAdvanceRules) {
  ImageSurface s(QSizeF(11900, 16840));
  SetFont(s, QStringLiteral("DilleniaUPC"), 13);
  const double line = s.textHeight(QStringLiteral("n"));
  ASSERT_GT(line, 0);

  // Text followed by ";": X grows by its width, Y stays.
  s.setCurrent(500, 3800);
  s.print(QStringLiteral("Mold No."), LineEnd::Stay);
  EXPECT_DOUBLE_EQ(s.currentX(), 500 + s.textWidth(QStringLiteral("Mold No.")));
  EXPECT_DOUBLE_EQ(s.currentY(), 3800);

  // Text that ends the line: X back to the left edge, Y down one line.
  s.print(QStringLiteral(" 1"));
  EXPECT_DOUBLE_EQ(s.currentX(), 0);
  EXPECT_DOUBLE_EQ(s.currentY(), 3800 + line);

  // An empty text that ends the line, and a bare Print, do the same.
  s.setCurrentX(700);
  s.print(QString());
  EXPECT_DOUBLE_EQ(s.currentX(), 0);
  EXPECT_DOUBLE_EQ(s.currentY(), 3800 + 2 * line);
  s.newLine();
  EXPECT_DOUBLE_EQ(s.currentY(), 3800 + 3 * line);

  // The line height is that of the font in force when the line ends.
  s.setFontSize(28);
  s.setFontBold(true);
  const double big = s.textHeight(QStringLiteral("n"));
  EXPECT_GT(big, line * 1.5);
  s.newLine();
  EXPECT_DOUBLE_EQ(s.currentY(), 3800 + 3 * line + big);

  // After Line, an item printed without setting the position starts at its end.
  s.line(1000, 5000, 2000, 6000);
  s.print(QStringLiteral("x"), LineEnd::Stay);
  EXPECT_DOUBLE_EQ(s.currentY(), 6000);
  EXPECT_DOUBLE_EQ(s.currentX(), 2000 + s.textWidth(QStringLiteral("x")));
}

TEST(SurfaceText, NewLineReturnsToScaleLeft) {
  ImageSurface s(QSizeF(3000, 3000));
  s.setScale(-50, 0, 50, 100);
  s.setCurrentX(20);
  s.print(QStringLiteral("a"));
  EXPECT_DOUBLE_EQ(s.currentX(), -50);
}

TEST(SurfaceText, ValueItemsCarryBlanks) {
  ImageSurface s(QSizeF(11900, 3000));
  s.setRecording(true);
  s.printValue(3, LineEnd::Stay);
  s.printValue(-2.5, LineEnd::Stay);
  s.printValue(0.1);
  const auto texts = s.textRecords();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, QStringLiteral(" 3 "));
  EXPECT_EQ(texts[1].text, QStringLiteral("-2.5 "));
  EXPECT_EQ(texts[2].text, QStringLiteral(" 0.1 "));
  EXPECT_GT(s.textWidth(QStringLiteral(" 3 ")), s.textWidth(QStringLiteral("3")));
}

TEST(SurfaceText, HeightCountsLinesNotLetters) {
  ImageSurface s(QSizeF(3000, 3000));
  SetFont(s, QStringLiteral("DilleniaUPC"), 14);
  const double one = s.textHeight(QStringLiteral("n"));
  EXPECT_DOUBLE_EQ(s.textHeight(QStringLiteral("D")), one);
  EXPECT_DOUBLE_EQ(s.textHeight(QString()), one);
  EXPECT_DOUBLE_EQ(s.textHeight(kThai), one);
  EXPECT_DOUBLE_EQ(s.textHeight(QStringLiteral("Type of Compaction\r\n")), 2 * one);
  // Trailing blanks count in the width; a text with a line break measures its widest line.
  EXPECT_GT(s.textWidth(QStringLiteral("Opt. Moisture   ")), s.textWidth(QStringLiteral("Opt. Moisture")));
  EXPECT_DOUBLE_EQ(s.textWidth(QStringLiteral("ab\r\nabcd")), s.textWidth(QStringLiteral("abcd")));
  // A line break inside a printed text starts the next line at the left edge.
  s.setCurrent(400, 1000);
  s.print(QStringLiteral("ab\r\ncd"), LineEnd::Stay);
  EXPECT_DOUBLE_EQ(s.currentY(), 1000 + one);
  EXPECT_DOUBLE_EQ(s.currentX(), s.textWidth(QStringLiteral("cd")));
}

// The same numbers on the screen's picture box, the preview page and the
// printer, for the faces the windows and reports use.
TEST(SurfaceText, MeasuresAreTheSameOnEverySurface) {
  QTemporaryDir dir;
  PrinterSurface printer(dir.filePath(QStringLiteral("m.pdf")));
  ImageSurface box(QSizeF(11420, 16360));  // twips, 15 to the pixel
  ImageSurface sharpBox(QSizeF(11420, 16360), 5.0, 3.0);
  ImageSurface page(QSizeF(1, 1));
  page.matchPage(PageGeometry::A4());

  struct Case {
    const char* face;
    double points;
    bool bold;
  };
  const Case cases[] = {{"DilleniaUPC", 12, false}, {"DilleniaUPC", 13, false}, {"DilleniaUPC", 14, true},
                        {"DilleniaUPC", 28, true},  {"Times New Roman", 10, false}, {"MS Sans Serif", 8, false},
                        {"Cordia New", 10, false}};
  const QString texts[] = {QStringLiteral("n"), QStringLiteral("D"), QStringLiteral("Project Name : "),
                           QStringLiteral("Standard Compaction Test"), kThai, QStringLiteral("1.85 g/cm^3")};
  for (const Case& c : cases) {
    for (Surface* s : std::initializer_list<Surface*>{&printer, &box, &sharpBox, &page})
      SetFont(*s, QString::fromLatin1(c.face), c.points, c.bold);
    for (const QString& t : texts) {
      SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(c.face)).arg(c.points).arg(t).toStdString());
      const double w = printer.textWidth(t);
      EXPECT_GT(w, 0);
      EXPECT_DOUBLE_EQ(box.textWidth(t), w);
      EXPECT_DOUBLE_EQ(sharpBox.textWidth(t), w);
      EXPECT_DOUBLE_EQ(page.textWidth(t), w);
      EXPECT_DOUBLE_EQ(box.textHeight(t), printer.textHeight(t));
      EXPECT_DOUBLE_EQ(page.textHeight(t), printer.textHeight(t));
    }
  }
  // Sizes are in points whatever the device: 10-point Times is about 10 points high.
  SetFont(box, QStringLiteral("Times New Roman"), 10);
  EXPECT_NEAR(box.textHeight(), 230, 25);
}

TEST(SurfaceText, RecordingKeepsTextPositionsAndFonts) {
  ImageSurface s(QSizeF(11900, 16840));
  s.setRecording(true);
  SetFont(s, QStringLiteral("DilleniaUPC"), 14, true);
  s.setCurrent(500, 1200);
  s.print(QStringLiteral("Client Name "), LineEnd::Stay);
  const double boldWidth = s.textWidth(QStringLiteral("Client Name "));
  s.setFontBold(false);
  s.setForeColor(QColor(0, 0, 255));
  s.print(QStringLiteral(" : ") + kThai);
  s.line(0, 0, 100, 100);
  const auto texts = s.textRecords();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, QStringLiteral("Client Name "));
  EXPECT_EQ(texts[0].at, QPointF(500, 1200));
  EXPECT_EQ(texts[0].font.name, QStringLiteral("DilleniaUPC"));
  EXPECT_DOUBLE_EQ(texts[0].font.size, 14);
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_DOUBLE_EQ(texts[0].bounds.width(), boldWidth);
  EXPECT_DOUBLE_EQ(texts[0].bounds.height(), s.textHeight());
  EXPECT_DOUBLE_EQ(texts[1].at.x(), texts[0].bounds.right());
  EXPECT_FALSE(texts[1].font.bold);
  EXPECT_EQ(texts[1].color, QColor(0, 0, 255));
  EXPECT_EQ(texts[1].text, QStringLiteral(" : ") + kThai);
  ASSERT_EQ(s.records().size(), 3u);
  EXPECT_EQ(s.records()[2].kind, DrawRecord::Kind::Segment);
  s.clearRecords();
  s.setRecording(false);
  s.print(QStringLiteral("not kept"));
  EXPECT_TRUE(s.records().empty());
}

TEST(SurfaceText, TextIsDrawnWithItsTopAtCurrentY) {
  ImageSurface s(QSizeF(6000, 3000));
  s.setFontName(QStringLiteral("Times New Roman"));
  s.setFontSize(20);
  s.setCurrent(1500, 1500);
  s.print(QStringLiteral("HHHH"), LineEnd::Stay);
  const QImage& img = s.image();
  int top = img.height(), bottom = -1, left = img.width(), right = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qGray(img.pixel(x, y)) < 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(bottom, 0);
  EXPECT_GE(top, 100);  // below CurrentY
  EXPECT_LE(bottom, (1500 + s.textHeight()) / 15);
  EXPECT_GE(left, 99);
  EXPECT_LE(right, (1500 + s.textWidth(QStringLiteral("HHHH"))) / 15 + 1);
}

TEST(SurfaceText, OpaqueTextFillsItsCellWithTheBackColour) {
  ImageSurface s(QSizeF(3000, 3000));
  s.line(0, 0, 3000, 3000, LineForm::FilledBox, QColor(Qt::black));
  s.setFontTransparent(false);
  s.setCurrent(300, 300);
  s.print(QStringLiteral("      "), LineEnd::Stay);
  // The blanks' cell covers the black box.
  EXPECT_EQ(QColor(s.image().pixel(21, 21)), QColor(Qt::white));
  EXPECT_EQ(QColor(s.image().pixel(10, 10)), QColor(Qt::black));
}
