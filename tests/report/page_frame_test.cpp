// The page frame of report page 1 on the preview page and on paper, and the
// printed cover page: texts, places and the layout of the page, read back
// from the surface's recorded calls.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "store/dbconnect.h"
#include "common/programfolder.h"
#include "platform/db/connection.h"
#include "report/page_frame.h"
#include "report/titles.h"
#include "report_fixture.h"
#include "support/testsupport.h"

namespace {

using report::PageTarget;
using surface::DrawRecord;

const QString kStdThai = QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน");
const QString kModThai = QStringLiteral("การทดสอบการบดอัดแบบสูงกว่ามาตรฐาน");

// A surface with the page's geometry: the preview page, or a printer sheet
// (a PDF that is abandoned unwritten).
class Page {
 public:
  explicit Page(PageTarget target) : target_(target) {
    if (target == PageTarget::Preview) {
      auto img = std::make_unique<surface::ImageSurface>(QSizeF(1, 1));
      img->matchPage(surface::PageGeometry::A4());
      s_ = std::move(img);
    } else {
      s_ = std::make_unique<surface::PrinterSurface>(dir_.filePath(QStringLiteral("p.pdf")));
    }
    s_->setRecording(true);
  }
  surface::Surface& s() { return *s_; }
  PageTarget target() const { return target_; }

  void drawFrame(const report::FrameInput& in) { report::DrawPageFrame(*s_, in, target_); }

  std::vector<DrawRecord> of(DrawRecord::Kind kind) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : s_->records())
      if (r.kind == kind) out.push_back(r);
    return out;
  }
  const DrawRecord* text(const QString& t) const {
    for (const DrawRecord& r : s_->records())
      if (r.kind == DrawRecord::Kind::Text && r.text == t) return &r;
    return nullptr;
  }
  // The title band: the first filled box.
  QRectF band() const {
    const auto boxes = of(DrawRecord::Kind::FilledBox);
    return boxes.empty() ? QRectF() : boxes.front().bounds;
  }

 private:
  QTemporaryDir dir_;
  PageTarget target_;
  std::unique_ptr<surface::Surface> s_;
};

report::FrameInput Input(const QString& code) {
  return report::FrameInput{code, fixture::Header(), report::LoadBrand()};
}

// Edges count as inside (rules and lines have no area).
bool Inside(const QRectF& outer, const QRectF& inner) {
  return inner.left() >= outer.left() && inner.right() <= outer.right() &&
         inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

const char* Name(PageTarget t) { return t == PageTarget::Preview ? "preview" : "printer"; }

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { fixture::WriteBrand(); }
  testsupport::ProgramFolderFixture folder_;
};

// The test code alone chooses the titles; the title box may say otherwise.
TEST_F(FrameTest, TitlesFollowTheTestCode) {
  struct Case {
    const char* code;
    QString labName;
    QString thai;
    QString english;
    QString printedThai = {};  // the printed sheet's wording where it differs
  };
  const QString stdLab = kStdThai + "\r\nStandard Compaction Test";
  const QString modLab = kModThai + "\r\nModified Compaction Test";
  const Case cases[] = {
      {"StdSoil", stdLab, kStdThai, "Standard Compaction Test"},
      {"StdSoil", modLab, kStdThai, "Standard Compaction Test"},
      {"StdSoil", QString(), kStdThai, "Standard Compaction Test"},
      {"ModSoil", modLab, kModThai, "Modified Compaction Test"},
      {"ModSoil", stdLab, kModThai, "Modified Compaction Test"},
      {"DenSoil", QString(), QStringLiteral("การทดสอบหาความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย"),
       "Field Density Test by Sand Cone Method",
       QStringLiteral("การทดสอบความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย")},
      {"SpcSoil", QString(), QStringLiteral("การทดสอบหาความถ่วงจำเพาะของดิน"), "Specific Gravity Test"},
      {"AttSoil", QString(), QStringLiteral("การทดสอบหาขีดจำกัดอัตเทอร์เบิร์ก"), "Atterberg Limits Test"},
      {"SieSoil", QString(), QStringLiteral("การทดสอบหาขนาดเม็ดดินด้วยวิธีร่อนผ่านตะแกรงมาตรฐาน"),
       "Sieve Analysis Test"},
      {"CBRSoil", QString(), QStringLiteral("การทดสอบหาค่า ซี.บี.อาร์."), "California Bearing Ratio Test"},
  };
  for (const Case& c : cases) {
    for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
      SCOPED_TRACE(std::string(c.code) + " " + Name(target) + " " + c.labName.toStdString());
      Page page(target);
      report::FrameInput in = Input(QString::fromLatin1(c.code));
      in.header.labName = c.labName;
      page.drawFrame(in);
      const bool paper = target == PageTarget::Printer && !c.printedThai.isEmpty();
      const DrawRecord* thai = page.text(paper ? c.printedThai : c.thai);
      const DrawRecord* english = page.text(c.english);
      ASSERT_TRUE(thai && english);
      if (paper) {
        EXPECT_FALSE(page.text(c.thai));
      }
      const double h14 = english->bounds.height();
      EXPECT_NEAR(thai->at.y(), 4.9 * h14, 1e-6);
      EXPECT_NEAR(english->at.y(), 5.7 * h14, 1e-6);
      // Centred on the printable width, each by its own width.
      const double W = page.s().scaleWidth();
      EXPECT_NEAR(thai->at.x(), (W - thai->bounds.width()) / 2, 1e-6);
      EXPECT_NEAR(english->at.x(), (W - english->bounds.width()) / 2, 1e-6);
      EXPECT_TRUE(english->font.bold);
      EXPECT_EQ(english->font.size, 14);
    }
  }
}

// A code outside the seven: the name line, the band, the names and the logos,
// but no status line, no titles and no header block.
TEST_F(FrameTest, UnknownCodeDrawsOnlyTheLetterhead) {
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(Name(target));
    Page page(target);
    page.drawFrame(Input(QStringLiteral("stdsoil")));
    QStringList texts;
    for (const DrawRecord& r : page.of(DrawRecord::Kind::Text)) texts << r.text;
    EXPECT_EQ(texts, QStringList({report::NameLine(), "Soil and Materials Testing Section",
                                  "Regional Highway Laboratory 4"}));
    EXPECT_EQ(page.of(DrawRecord::Kind::Picture).size(), 2u);
    EXPECT_FALSE(page.band().isEmpty());
  }
}

TEST_F(FrameTest, PlacesOnBothSurfaces) {
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    for (const char* code : {"StdSoil", "CBRSoil"}) {
      SCOPED_TRACE(std::string(code) + " " + Name(target));
      Page page(target);
      const report::FrameInput in = Input(QString::fromLatin1(code));
      page.drawFrame(in);
      surface::Surface& s = page.s();
      const double W = s.scaleWidth(), H = s.scaleHeight(), P = s.width();

      const DrawRecord* status = page.text(in.header.statusPath);
      ASSERT_TRUE(status);
      EXPECT_EQ(status->at, QPointF(500, H - 700));
      EXPECT_EQ(status->font.size, 12);
      const DrawRecord* label = page.text(QStringLiteral("Page 1"));
      if (QLatin1String(code) == QLatin1String("CBRSoil")) {
        ASSERT_TRUE(label);
        EXPECT_NEAR(label->bounds.right(), W - 500, 1e-6);
        EXPECT_EQ(label->at.y(), H - 700);
      } else {
        EXPECT_FALSE(label);
      }

      const DrawRecord* nameLine = page.text(report::NameLine());
      ASSERT_TRUE(nameLine);
      EXPECT_TRUE(nameLine->font.italic);
      EXPECT_EQ(nameLine->font.size, 16);
      EXPECT_NEAR(nameLine->at.x(), (W - nameLine->bounds.width()) / 2, 1e-6);

      // The band starts one 16-point line below the name line and is 3.5 of
      // those lines high.
      const QRectF band = page.band();
      EXPECT_NEAR(band.top(), nameLine->bounds.bottom(), 1e-6);
      EXPECT_NEAR(band.height(), 3.5 * nameLine->bounds.height(), 1e-6);
      EXPECT_EQ(band.left(), 500);
      EXPECT_EQ(band.right(), W - 500);

      // The names are centred on the whole sheet.
      const DrawRecord* dep = page.text(in.brand.names.dep);
      const DrawRecord* ins = page.text(in.brand.names.ins);
      ASSERT_TRUE(dep && ins);
      const double h14 = dep->bounds.height();
      EXPECT_NEAR(dep->at.x(), (P - dep->bounds.width()) / 2, 1e-6);
      EXPECT_NEAR(dep->at.y(), 3 * h14, 1e-6);
      EXPECT_NEAR(ins->at.y(), 3.8 * h14, 1e-6);

      // The logos, stretched into their squares.
      const auto pictures = page.of(DrawRecord::Kind::Picture);
      ASSERT_EQ(pictures.size(), 2u);
      const bool preview = target == PageTarget::Preview;
      EXPECT_EQ(pictures[0].bounds,
                QRectF(W - 530 - 3.5 * h14, preview ? 1240 : 1200, 1250, 1250));
      EXPECT_EQ(pictures[1].bounds, QRectF(640, preview ? 1235 : 1225, 1200, 1200));

      // The frame hands the header block "DilleniaUPC" 14, bold off.
      EXPECT_EQ(s.fontName(), "DilleniaUPC");
      EXPECT_EQ(s.fontSize(), 14);
      EXPECT_FALSE(s.fontBold());
      EXPECT_FALSE(s.fontItalic());
      EXPECT_EQ(s.drawWidth(), 2);
    }
  }
}

// A later page of a two-page report: the same frame labelled "Page 2" where
// page 1's label starts, and no header block under it.
TEST_F(FrameTest, ASecondPageIsLabelledAndHasNoHeaderBlock) {
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(Name(target));
    const report::FrameInput in = Input(QStringLiteral("CBRSoil"));
    Page first(target), second(target);
    first.drawFrame(in);
    report::DrawPageFrame(second.s(), in, target, 2);
    const DrawRecord* one = first.text(QStringLiteral("Page 1"));
    const DrawRecord* two = second.text(QStringLiteral("Page 2"));
    ASSERT_TRUE(one && two);
    EXPECT_EQ(two->at, one->at);
    EXPECT_FALSE(second.text(QStringLiteral("Page 1")));
    // Everything before the header block is drawn alike; nothing after it.
    const auto& a = first.s().records();
    const auto& b = second.s().records();
    ASSERT_LT(b.size(), a.size());
    for (size_t i = 0; i < b.size(); ++i) {
      if (b[i].text == QStringLiteral("Page 2")) continue;
      EXPECT_EQ(int(a[i].kind), int(b[i].kind)) << i;
      EXPECT_EQ(a[i].text, b[i].text) << i;
      EXPECT_EQ(a[i].bounds, b[i].bounds) << i;
    }
    EXPECT_FALSE(second.text(in.header.client));
    EXPECT_FALSE(second.s().fontBold());
  }
}

// Where each test's body starts below the header block, on the preview
// page and on paper.
double BodyTop(const QString& code, PageTarget target) {
  if (code == QLatin1String("SpcSoil")) return 4500;
  if (code == QLatin1String("AttSoil")) return target == PageTarget::Preview ? 4000 : 3800;
  return 3800;
}

// The page's layout holds on A4 for every test and both surfaces: nothing
// off the page, names and titles inside the band's middle cell, the logos in
// the band, the header block between the band and the test's body top, the
// status line on the page, and no two texts drawn over each other.
TEST_F(FrameTest, LayoutHoldsOnA4) {
  // A line's cell ends at its descenders; a cell may touch the body top by
  // this much (0.03 mm).
  const double kTouch = 2;
  for (const char* code : {"StdSoil", "ModSoil", "DenSoil", "SpcSoil", "AttSoil", "SieSoil", "CBRSoil"}) {
    for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
      SCOPED_TRACE(std::string(code) + " " + Name(target));
      Page page(target);
      const report::FrameInput in = Input(QString::fromLatin1(code));
      page.drawFrame(in);
      surface::Surface& s = page.s();
      const double bodyTop = BodyTop(in.testCode, target);
      const QRectF area(0, 0, s.scaleWidth(), s.scaleHeight());
      for (const DrawRecord& r : s.records())
        EXPECT_TRUE(Inside(area, r.bounds)) << r.text.toStdString() << " " << r.bounds.x() << ","
                                             << r.bounds.y() << " " << r.bounds.width() << "x"
                                             << r.bounds.height();

      const QRectF band = page.band();
      const auto segments = page.of(DrawRecord::Kind::Segment);
      ASSERT_EQ(segments.size(), 3u);  // middle rule, left and right cell rules
      const double leftRule = segments[1].line.x1(), rightRule = segments[2].line.x1();
      const QRectF middle(QPointF(leftRule, band.top()), QPointF(rightRule, band.bottom()));
      const auto titles = report::TitlesFor(in.testCode, target == PageTarget::Printer);
      ASSERT_TRUE(titles);
      for (const QString& t : {in.brand.names.dep, in.brand.names.ins, titles->thai, titles->english}) {
        const DrawRecord* r = page.text(t);
        ASSERT_TRUE(r) << t.toStdString();
        // Across: inside the middle cell. Down: the line's middle in the band
        // and its foot above the band's lower edge (the cell's top holds
        // leading above the glyphs).
        EXPECT_GE(r->bounds.left(), middle.left()) << t.toStdString();
        EXPECT_LE(r->bounds.right(), middle.right()) << t.toStdString();
        EXPECT_GT(r->bounds.center().y(), band.top()) << t.toStdString();
        EXPECT_LE(r->bounds.bottom(), band.bottom()) << t.toStdString();
      }
      for (const DrawRecord& logo : page.of(DrawRecord::Kind::Picture))
        EXPECT_TRUE(Inside(band, logo.bounds));

      // The header block: every text below the band and above the body top.
      const DrawRecord* first = page.text(QStringLiteral("Client Name "));
      const DrawRecord* last = page.text(QStringLiteral("Location"));
      ASSERT_TRUE(first && last);
      EXPECT_GE(first->bounds.top(), band.bottom());
      EXPECT_LE(last->bounds.bottom(), bodyTop + kTouch);
      if (QLatin1String(code) == QLatin1String("DenSoil")) {
        // The field density block's fourth row, on the left only, stands
        // beside the body's right-hand table and above its left one, whose
        // title is one line lower.
        const DrawRecord* position = page.text(QStringLiteral("Position"));
        ASSERT_TRUE(position);
        EXPECT_LE(position->bounds.bottom(), bodyTop + position->bounds.height());
      }

      // Texts that share columns stand at least three quarters of a line
      // apart (a line cell holds the font's leading below the glyphs).
      const auto texts = page.of(DrawRecord::Kind::Text);
      for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
          const QRectF a = texts[i].bounds, b = texts[j].bounds;
          if (a.right() <= b.left() || b.right() <= a.left()) continue;
          EXPECT_GE(std::abs(a.top() - b.top()), 0.75 * std::max(a.height(), b.height()))
              << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
        }
    }
  }
}

// Missing brand pieces leave the logo or the names out; the page is still
// drawn with its titles, status line and header block.
TEST(FrameBrand, MissingPiecesAreLeftOut) {
  struct Case {
    const char* what;
    std::function<void()> damage;
    int pictures;
    bool names;
  };
  const Case cases[] = {
      {"no logo files", [] {
         QFile::remove(QDir(BrandFolder()).filePath(QStringLiteral("dep_logo.jpg")));
         QFile::remove(QDir(BrandFolder()).filePath(QStringLiteral("ins_logo.jpg")));
       }, 0, true},
      {"unreadable department logo", [] {
         QFile f(QDir(BrandFolder()).filePath(QStringLiteral("dep_logo.jpg")));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
         f.write("not a picture");
       }, 1, true},
      {"empty LOGO table", [] {
         db::Connection conn;
         ASSERT_TRUE(OpenBrandDb(conn, nullptr));
         ASSERT_TRUE(conn.execute(QStringLiteral("DELETE FROM LOGO"), nullptr));
       }, 2, false},
      {"no brand database", [] { QFile::remove(BrandDbPath()); }, 2, false},
      {"no brand folder", [] { QDir(BrandFolder()).removeRecursively(); }, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ProgramFolderFixture folder;
    fixture::WriteBrand();
    c.damage();
    for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
      Page page(target);
      const report::FrameInput in = Input(QStringLiteral("StdSoil"));
      page.drawFrame(in);
      EXPECT_EQ(int(page.of(DrawRecord::Kind::Picture).size()), c.pictures);
      EXPECT_EQ(page.text(QStringLiteral("Soil and Materials Testing Section")) != nullptr, c.names);
      EXPECT_TRUE(page.text(kStdThai));
      EXPECT_TRUE(page.text(in.header.statusPath));
      EXPECT_TRUE(page.text(" : " + in.header.soil));
    }
  }
}

// The cover page: the logo scaled to 1420 twips wide less 50, the result
// title at 4000, then the project, location, client and the cover lines,
// each centred on the sheet, one line of its font below the other.
TEST_F(FrameTest, CoverPage) {
  Page page(PageTarget::Printer);
  report::FrameInput in = Input(QStringLiteral("ModSoil"));
  QImage wide(400, 200, QImage::Format_RGB32);
  wide.fill(Qt::darkGreen);
  in.brand.coverLogo = surface::Picture::FromImage(wide);
  report::PrintCoverPage(page.s(), in);

  const double W = page.s().width();
  const auto pictures = page.of(DrawRecord::Kind::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].bounds, QRectF(W / 2 - 710, 1200, 1370, 660));

  const auto texts = page.of(DrawRecord::Kind::Text);
  QStringList printed;
  for (const DrawRecord& r : texts)
    if (!r.text.isEmpty()) printed << r.text;
  EXPECT_EQ(printed, QStringList({QStringLiteral("ผลทดสอบการบดอัดดินแบบสูงกว่ามาตรฐาน"),
                                  in.header.project, in.header.location, QStringLiteral("เสนอ"),
                                  in.header.client, QStringLiteral("โดย"), in.brand.names.cov1,
                                  in.brand.names.cov2, in.brand.names.cov3}));
  ASSERT_EQ(texts.size(), 9u);
  const double l28 = texts[0].bounds.height();
  const double l22 = texts[1].bounds.height();
  const double l22b = texts[3].bounds.height();
  const double tops[] = {4000,
                         4000 + l28 + l22,
                         4000 + l28 + 2 * l22,
                         4000 + l28 + 7 * l22,
                         4000 + l28 + 7 * l22 + l22b,
                         4000 + l28 + 12 * l22 + l22b,
                         4000 + l28 + 12 * l22 + 2 * l22b,
                         4000 + l28 + 13 * l22 + 2 * l22b,
                         4000 + l28 + 14 * l22 + 2 * l22b};
  for (size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].text.toStdString());
    EXPECT_NEAR(texts[i].at.y(), tops[i], 1e-6);
    EXPECT_NEAR(texts[i].at.x(), (W - texts[i].bounds.width()) / 2, 1e-6);
    EXPECT_LE(texts[i].bounds.bottom(), page.s().scaleHeight());
  }
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_EQ(texts[0].font.size, 28);
  EXPECT_TRUE(texts[3].font.bold);
  EXPECT_FALSE(texts[4].font.bold);
  EXPECT_EQ(texts[4].font.size, 22);
}

TEST_F(FrameTest, CoverPageOfAnUnknownCodeHasEmptyTestLines) {
  Page page(PageTarget::Printer);
  report::PrintCoverPage(page.s(), Input(QStringLiteral("XYZ")));
  const auto texts = page.of(DrawRecord::Kind::Text);
  ASSERT_EQ(texts.size(), 9u);
  for (int i : {0, 1, 2, 4}) EXPECT_EQ(texts[size_t(i)].text, QString()) << i;
  EXPECT_EQ(texts[3].text, QStringLiteral("เสนอ"));
  EXPECT_EQ(texts[8].text, QStringLiteral("Khon Kaen"));
}

}  // namespace
