// The signature block: its lines at fixed multiples of the body line height,
// right-aligned at the margin, names centred under the dots; the compaction
// and the field density variants.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "report/signature.h"

using namespace surface;
using report::DrawSignatureBlock;
using report::SignatureLayout;
using report::SignatureNames;

namespace {

// The fifty-dot signature line. Its width fixes where each name is centred.
const QString kDots(50, QLatin1Char('.'));

// Returns the first recorded text draw whose text matches. If none matches, it records a non-fatal
// failure and returns a static empty record, so the caller's later checks still run.
const DrawRecord& Text(const std::vector<DrawRecord>& records, const QString& text) {
  for (const DrawRecord& r : records)
    if (r.kind == DrawRecord::Kind::Text && r.text == text) return r;
  static const DrawRecord none;
  ADD_FAILURE() << "no text " << text.toStdString();
  return none;
}

// Sizes in surface units: line height at 13 points and at the block size, the right margin 500
// units inside the page width, the dots' width, the full approver line's width and its label's
// width.
struct Measures {
  double l13, l15, right, dots, block, label;
};

// Leaves the surface at blockSize, so a caller that depends on another size must set it again.
Measures Measure(Surface& s, double blockSize) {
  Measures m;
  s.setFontSize(13);
  m.l13 = s.textHeight();
  s.setFontSize(blockSize);
  m.l15 = s.textHeight();
  m.right = s.scaleWidth() - 500;
  m.dots = s.textWidth(kDots);
  m.block = s.textWidth(QStringLiteral("Approved by ") + kDots);
  m.label = s.textWidth(QStringLiteral("Approved by "));
  return m;
}

class Signature : public ::testing::Test {
 protected:
  // A 1 by 1 surface resized to A4. Recording keeps every text draw with its position, bounds and
  // font.
  Signature() : page(QSizeF(1, 1)) {
    page.matchPage(PageGeometry::A4());
    page.setFontName(QStringLiteral("DilleniaUPC"));
    page.setFontSize(13);
    page.setRecording(true);
  }
  ImageSurface page;
};

}  // namespace

TEST_F(Signature, CompactionLinesNamesAndMargins) {
  const SignatureNames names{QStringLiteral("นายสมชาย ใจดี"), QStringLiteral("Mr. John O'Brien"),
                             QStringLiteral("นางสาวกนกพร ศรีสุข")};
  page.setCurrent(1234, 5678);  // wherever the page left the position
  DrawSignatureBlock(page, names, report::CompactionSignatureLayout());
  EXPECT_EQ(page.fontSize(), 13);
  EXPECT_FALSE(page.fontBold());
  const double endY = page.currentY();
  const auto& rec = page.records();
  // Measured after drawing, on the same surface and fonts the block used.
  const Measures m = Measure(page, 15);
  // The block's top is 32.5 body lines down from the page top, whatever the current position was
  // before. Each label sits a whole number of body lines below it.
  const double T = 32.5 * m.l13;

  // Tester and checker labels have no dots in their text, since their dots are separate records
  // checked below. The approver's label includes its dots in one string.
  struct Line {
    QString label;
    double at;
    QString name;
  } lines[] = {{QStringLiteral("Tested by "), 1, names.tester},
               {QStringLiteral("Checked by "), 5, names.checker},
               {QStringLiteral("Approved by ") + kDots, 9, names.approver}};
  for (const Line& l : lines) {
    const DrawRecord& label = Text(rec, l.label);
    EXPECT_DOUBLE_EQ(label.at.y(), T + l.at * m.l13) << l.label.toStdString();
    EXPECT_DOUBLE_EQ(label.at.x(), m.right - m.block) << l.label.toStdString();
    EXPECT_EQ(label.font.size, 15);
    EXPECT_FALSE(label.font.bold);
    const QString text = QStringLiteral("(") + l.name + QStringLiteral(")");
    const DrawRecord& name = Text(rec, text);
    // Each name, in parentheses, sits one block-size line below its label.
    EXPECT_DOUBLE_EQ(name.at.y(), label.at.y() + m.l15) << text.toStdString();
    // Centred on the dots, which end at the right margin.
    EXPECT_NEAR(name.bounds.center().x(), m.right - m.dots / 2, 1e-6) << text.toStdString();
  }
  // The separate dots of the tester and checker start where the approver's
  // dots start and end at the margin.
  int dotLines = 0;
  for (const DrawRecord& r : rec)
    if (r.text == kDots) {
      ++dotLines;
      EXPECT_DOUBLE_EQ(r.at.x(), m.right - m.block + m.label);
      EXPECT_NEAR(r.bounds.right(), m.right, 2);
    }
  EXPECT_EQ(dotLines, 2);
  EXPECT_NEAR(Text(rec, QStringLiteral("Approved by ") + kDots).bounds.right(), m.right, 1e-6);

  // The position left behind is one block line below the approver's name. With l13 = 100 and l15 =
  // 120, that is 3250 + 900 + 240 = 4390.
  EXPECT_DOUBLE_EQ(endY, T + 9 * m.l13 + 2 * m.l15);
}

// Empty names still print as a pair of parentheses, and both empty ones must be found.
TEST_F(Signature, EmptyAndOverlongNamesStayCentred) {
  const QString longName = QStringLiteral("ศาสตราจารย์ ดร. สมศักดิ์ ประเสริฐวงศ์ตระกูล ผู้อำนวยการสำนักวิจัยและพัฒนา");
  DrawSignatureBlock(page, {QString(), longName, QString()}, report::CompactionSignatureLayout());
  const Measures m = Measure(page, 15);
  int empties = 0;
  for (const DrawRecord& r : page.records()) {
    if (r.text == QStringLiteral("()")) {
      ++empties;
      EXPECT_NEAR(r.bounds.center().x(), m.right - m.dots / 2, 1e-6);
    }
  }
  EXPECT_EQ(empties, 2);
  // Wider than the dots: still centred, running past the margin, not cut.
  const DrawRecord& l = Text(page.records(), QStringLiteral("(") + longName + QStringLiteral(")"));
  EXPECT_GT(l.bounds.width(), m.dots);
  EXPECT_NEAR(l.bounds.center().x(), m.right - m.dots / 2, 1e-6);
}

// The field density page: top 39 lines, lines at 1, 3.5 and 6, 14 points on
// the preview and 15 on paper, the block size left in force.
TEST_F(Signature, FieldDensityVariantOnBothSurfaces) {
  // The PDF is written into a temporary directory that is removed when dir goes out of scope.
  QTemporaryDir dir;
  PrinterSurface paper(dir.filePath(QStringLiteral("block.pdf")));
  paper.setFontName(QStringLiteral("DilleniaUPC"));
  paper.setRecording(true);
  struct Case {
    Surface* s;
    double size;
  } cases[] = {{&page, 14}, {&paper, 15}};
  for (const Case& c : cases) {
    SignatureLayout layout;
    layout.topLines = 39;
    layout.checkerLine = 3.5;
    layout.approverLine = 6;
    layout.blockSize = c.size;
    layout.sizeAfter = c.size;
    DrawSignatureBlock(*c.s, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, layout);
    EXPECT_EQ(c.s->fontSize(), c.size);
    const Measures m = Measure(*c.s, c.size);
    c.s->setFontSize(c.size);
    // 39 top lines plus 3.5 gives 42.5 body lines, and 39 plus 6 gives 45, both counted in
    // 13-point lines.
    EXPECT_DOUBLE_EQ(Text(c.s->records(), QStringLiteral("Checked by ")).at.y(), 42.5 * m.l13);
    EXPECT_DOUBLE_EQ(Text(c.s->records(), QStringLiteral("Approved by ") + kDots).at.y(), 45 * m.l13);
    EXPECT_EQ(Text(c.s->records(), QStringLiteral("(C)")).font.size, c.size);
    EXPECT_NEAR(Text(c.s->records(), QStringLiteral("Approved by ") + kDots).bounds.right(), m.right, 1e-6);
  }
  // endDoc finishes the PDF, and its error string explains any failure.
  EXPECT_TRUE(paper.endDoc()) << paper.errorString().toStdString();
}
