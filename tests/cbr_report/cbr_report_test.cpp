// The CBR report's two pages on the A4 preview page and on paper: the texts
// each page prints for soaked, unsoaked and both, with 9 and 20 penetration
// rows, with and without the design CBR; the layout (nothing off the page
// or over the foot line, tables inside their frames, no text over another,
// the graphs kept on page 2 and apart); and the printed PDF read back.
//
// Set SOILLAB_SCREENSHOTS to keep the PDFs and preview pictures there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "cbr_report/cbr_pages.h"
#include "cbr_report_fixture.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/pdftools.h"
#include "platform/surface/printersurface.h"
#include "report/page_frame.h"
#include "report/report_pages.h"
#include "support/testsupport.h"

namespace cbrreport {
namespace {

using surface::DrawRecord;

const QString kApprover = QStringLiteral("นางสาวกนกพร ศรีสุข");

// The body's text records of one page drawn on a preview sheet (page 1
// after its frame and header block).
struct Drawn {
  std::vector<DrawRecord> records;
  double width = 0, height = 0;
  QStringList texts() const {
    QStringList t;
    for (const DrawRecord& r : records)
      if (r.kind == DrawRecord::Kind::Text) t << r.text;
    return t;
  }
  bool has(const QString& text) const { return texts().contains(text); }
  bool anyContains(const QString& part) const {
    for (const QString& t : texts())
      if (t.contains(part)) return true;
    return false;
  }
  const DrawRecord* text(const QString& t) const {
    for (const DrawRecord& r : records)
      if (r.kind == DrawRecord::Kind::Text && r.text == t) return &r;
    return nullptr;
  }
};

// What a text covers with ink: its bounds without the blanks at its ends.
QRectF Ink(const DrawRecord& r) {
  surface::ImageSurface m(QSizeF(100, 100));
  m.setFont(r.font);
  const QString t = r.text;
  int a = 0, b = int(t.size());
  while (a < b && t[a] == u' ') ++a;
  while (b > a && t[b - 1] == u' ') --b;
  const double lead = m.textWidth(t.left(a));
  const double ink = m.textWidth(t.mid(a, b - a));
  return QRectF(r.bounds.left() + lead, r.bounds.top(), ink, r.bounds.height());
}

// The number of records the frame of page 2 draws before the body.
size_t FrameRecords(const CbrReportData& d) {
  surface::ImageSurface sheet(QSizeF(1, 1));
  sheet.matchPage(surface::PageGeometry::A4());
  sheet.setRecording(true);
  report::DrawPageFrame(sheet, report::FrameInput{d.testCode, d.header, report::LoadBrand()},
                        report::PageTarget::Printer, 2);
  return sheet.records().size();
}

Drawn DrawOnPreview(const CbrReportData& d, int page) {
  surface::ImageSurface sheet(QSizeF(1, 1));
  sheet.matchPage(surface::PageGeometry::A4());
  sheet.setRecording(true);
  const cbr::CbrReportBody body(std::make_shared<CbrReportData>(d));
  body.drawPage(page, sheet, report::PageContext{report::PageTarget::Preview, kApprover});
  return Drawn{sheet.records(), sheet.scaleWidth(), sheet.scaleHeight()};
}

class CbrReport : public ::testing::Test {
 protected:
  CbrReport() : folder(true) {}
  QString print(const CbrReportData& d, const QString& name) {
    const QString pdf = tmp.filePath(name);
    surface::PrinterSurface paper(pdf);
    const cbr::CbrReportBody body(std::make_shared<CbrReportData>(d));
    QString error;
    EXPECT_TRUE(report::PrintReport(paper, body, &error)) << error.toStdString();
    testsupport::KeepFile(pdf, name);
    // The preview's pages beside it, for a look.
    if (!testsupport::ScreenshotFolder().isEmpty()) {
      for (int page = 1; page <= 2; ++page) {
        surface::ImageSurface sheet(QSizeF(1, 1));
        report::DrawPreviewPage(sheet, &body, page);
        testsupport::KeepPicture(sheet.image(), QStringLiteral("%1_preview_%2.png")
                                                    .arg(QFileInfo(name).completeBaseName())
                                                    .arg(page));
      }
    }
    return pdf;
  }
  testsupport::ProgramFolderFixture folder;
  QTemporaryDir tmp;
};

struct Page1Case {
  const char* name;
  Soaking soaking;
  const char* condition;  // the soaking text of the type block, "" none
  bool swelling;
};
std::ostream& operator<<(std::ostream& os, const Page1Case& c) { return os << c.name; }

class Page1BySoaking : public CbrReport, public ::testing::WithParamInterface<Page1Case> {};

TEST_P(Page1BySoaking, PrintsItsBlocksAndTheSwellingTableOnlyForSoakedSpecimens) {
  const Page1Case& c = GetParam();
  Options o;
  o.soaking = c.soaking;
  const auto d = MakeData(o);
  const Drawn p = DrawOnPreview(*d, 1);
  for (const char* t : {"Type of Compaction and CBR", "CBR Solution", "Water Content Determination",
                        "Dry Density Determination", "Results of Testing ", "Standard Compaction",
                        "CBR at 0.1 in. Penetration (%)", "CBR at 0.2 in. Penetration (%)",
                        "Moisture Content, (%)", "Dry Density, (g/cm^3)", "Tested by ", "Checked by "})
    EXPECT_TRUE(p.has(QString::fromLatin1(t))) << t;
  EXPECT_FALSE(p.anyContains(QStringLiteral("Conpaction")));
  EXPECT_FALSE(p.anyContains(QStringLiteral("Moistue")));
  if (*c.condition) {
    EXPECT_TRUE(p.has(QString::fromLatin1(c.condition)));
  }
  for (const char* other : {"Soaked CBR", "Unsoaked CBR", "Unsoaked and Soaked CBR"}) {
    if (qstrcmp(other, c.condition) != 0) {
      EXPECT_FALSE(p.has(QString::fromLatin1(other))) << other;
    }
  }
  EXPECT_EQ(p.has(QStringLiteral("Swelling Determination")), c.swelling);
  EXPECT_EQ(p.has(QStringLiteral("05/02/2024")), c.swelling);
  const bool both = c.soaking == Soaking::Both;
  EXPECT_EQ(p.has(QStringLiteral("Conditions")), both);
  EXPECT_EQ(p.has(QStringLiteral("Number of Blows per Layer/Layers")), true);  // the density table's row
  EXPECT_EQ(p.has(both ? QStringLiteral("Unsoaked") : QStringLiteral("Before Soaking")), true);
  // The CBR of each mould as the results grid holds it.
  for (int m = 1; m <= 3; ++m) EXPECT_TRUE(p.has(d->mshLPC[2][m])) << m;
  EXPECT_TRUE(p.has(QStringLiteral("(") + kApprover + QStringLiteral(")")));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, Page1BySoaking,
    ::testing::Values(Page1Case{"Soaked", Soaking::Soaked, "Soaked CBR", true},
                      Page1Case{"Unsoaked", Soaking::Unsoaked, "Unsoaked CBR", false},
                      Page1Case{"Both", Soaking::Both, "Unsoaked and Soaked CBR", true},
                      Page1Case{"None", Soaking::None, "", false}));

// OMC and MDD stand in the type block whenever a compaction test is
// chosen, on the preview and on paper alike; K and the surcharge always.
TEST_F(CbrReport, OmcAndMddLinesFollowTheChosenCompactionTest) {
  for (bool compaction : {true, false}) {
    SCOPED_TRACE(compaction);
    Options o;
    o.compaction = compaction;
    o.design = false;
    const Drawn p = DrawOnPreview(*MakeData(o), 1);
    EXPECT_EQ(p.has(QStringLiteral("OMC ")), compaction);
    EXPECT_EQ(p.has(QStringLiteral(" : 18.0")), compaction);
    EXPECT_EQ(p.has(QStringLiteral("MDD ")), compaction);
    EXPECT_EQ(p.has(QStringLiteral("g/cm^3")), compaction);
    EXPECT_TRUE(p.has(QStringLiteral(" : 10")));
    EXPECT_TRUE(p.has(QStringLiteral(" : 4.5")));
    // The compaction box's placeholder is never printed.
    EXPECT_FALSE(p.anyContains(QStringLiteral("Type of Compaction\r")));
    EXPECT_FALSE(p.anyContains(QStringLiteral("Type of Compaction\n")));
  }
}

TEST(CbrResultStatement, DesignCbrOrTheLargerCbrOfMouldOneAndNeverAMissingValueAsZero) {
  struct Case {
    const char* name;
    bool design;
    bool compaction;
    Soaking soaking;
    const char* at01;  // mould 1 (column 1) and the soaked specimen (column 2)
    const char* at02;
    const char* expected;
  } cases[] = {
      {"design", true, true, Soaking::Soaked, "10.0", "11.0", "CBR Value at 95% of Standard Compaction is 23.1 %"},
      {"design, no compaction test", true, false, Soaking::Soaked, "10.0", "11.0",
       "CBR Value at 95% of MDD is 23.1 %"},
      {"0.2 in larger", false, true, Soaking::Soaked, "10.0", "11.5", "CBR Value of Standard Compaction is 11.5 %"},
      {"0.1 in larger, whole", false, true, Soaking::Unsoaked, "12.0", "11.5",
       "CBR Value of Standard Compaction is 12 %"},
      {"both missing", false, true, Soaking::Soaked, "", "", "CBR Value of Standard Compaction is  %"},
      {"one missing", false, true, Soaking::Soaked, "", "7.5", "CBR Value of Standard Compaction is 7.5 %"},
      {"a CBR of 0", false, true, Soaking::Soaked, "0.0", "0.0", "CBR Value of Standard Compaction is 0 %"},
      {"no compaction test", false, false, Soaking::Soaked, "9.0", "8.0", "CBR Value is 9 %"},
      {"both: the soaked specimen", false, true, Soaking::Both, "4.0", "5.0",
       "CBR Value of Standard Compaction is 5 %"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CbrReportData d;
    d.soaking = c.soaking;
    d.mshLPC = report::GridTexts(4, QVector<QString>(4));
    const int col = c.soaking == Soaking::Both ? 2 : 1;
    d.mshLPC[2][col] = QString::fromLatin1(c.at01);
    d.mshLPC[3][col] = QString::fromLatin1(c.at02);
    // The other specimen's cells must not count.
    d.mshLPC[2][3 - col] = QStringLiteral("99.0");
    if (c.compaction) {
      d.compaction = cbr::CompactionSource::Standard;
      d.txtCompaction = QStringLiteral("Standard Compaction");
    } else {
      d.txtCompaction = cbr::kCompactionBanner;
    }
    d.designComputed = c.design;
    d.cboCBR = QStringLiteral("95%");
    d.txtCBR = c.design ? QStringLiteral("23.1") : QString();
    EXPECT_EQ(cbr::ResultStatement(d), QString::fromLatin1(c.expected));
  }
}

// Page 2: the penetration table row for row, and beside the load-penetration
// graph either the CBR - dry density graph or the results in words.
TEST_F(CbrReport, Page2PrintsThePenetrationTableAndTheResultsWhenNoDesignCbr) {
  struct Case {
    Soaking soaking;
    bool design;
    int rows;
  } cases[] = {{Soaking::Soaked, true, 9},  {Soaking::Soaked, false, 9}, {Soaking::Both, false, 20},
               {Soaking::Unsoaked, false, 20}, {Soaking::Both, true, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.soaking)) + (c.design ? " design " : " no design ") +
                 std::to_string(c.rows));
    Options o;
    o.soaking = c.soaking;
    o.design = c.design;
    o.rows = c.rows;
    const auto d = MakeData(o);
    const Drawn p = DrawOnPreview(*d, 2);
    EXPECT_TRUE(p.has(QStringLiteral("Page 2")));
    EXPECT_FALSE(p.has(QStringLiteral("Page 1")));
    EXPECT_FALSE(p.has(d->header.client));
    for (const char* t : {"Penetration", "Load Dial", "Reading", "(div)", "P/A", "(lb/in^2)", "(in)"})
      EXPECT_TRUE(p.has(QString::fromLatin1(t))) << t;
    const bool both = c.soaking == Soaking::Both;
    EXPECT_EQ(p.has(QStringLiteral("Unsoaked")), both);
    // Every cell of the grid, the last row's included.
    for (int col = 0; col < 10; ++col) EXPECT_TRUE(p.has(d->MSHPenetrate1[c.rows - 1][col])) << col;
    EXPECT_TRUE(p.has(num::FormatMask((c.rows - 1) * 0.025, u"0.000")));
    const QString line01 = QStringLiteral("CBR Value at 0.1 in. Penetration is ") + d->mshLPC[2][1] + u'%';
    EXPECT_EQ(p.has(line01), !c.design);
    EXPECT_EQ(p.has(QStringLiteral("Unsoaked CBR")), !c.design && both);
    EXPECT_EQ(p.has(QStringLiteral("Soaked CBR")), !c.design && both);
    EXPECT_EQ(p.has(QStringLiteral("Dry Density is ") + d->mshLPC[1][1] + QStringLiteral("g/cm^3")), !c.design);
    EXPECT_FALSE(p.anyContains(QStringLiteral("0,1")));
  }
}

// No text leaves the page or crosses the foot line; no text is drawn over
// another; the tables' texts stay inside their frames.
TEST_F(CbrReport, LayoutHoldsOnBothPages) {
  for (Soaking soaking : {Soaking::Soaked, Soaking::Both, Soaking::Unsoaked}) {
    for (int rows : {9, 20}) {
      for (bool design : {true, false}) {
        SCOPED_TRACE(std::to_string(int(soaking)) + " rows " + std::to_string(rows) + " design " +
                     std::to_string(design));
        Options o;
        o.soaking = soaking;
        o.rows = rows;
        o.design = design;
        const auto d = MakeData(o);
        for (int page = 1; page <= 2; ++page) {
          SCOPED_TRACE("page " + std::to_string(page));
          const Drawn p = DrawOnPreview(*d, page);
          const double foot = p.height - 700;
          // The frame of page 2 has its own tests; the body starts after it.
          const size_t first = page == 2 ? FrameRecords(*d) : 0;
          std::vector<const DrawRecord*> texts;
          for (size_t i = first; i < p.records.size(); ++i) {
            const DrawRecord& r = p.records[i];
            if (r.kind == DrawRecord::Kind::Text && !r.text.trimmed().isEmpty()) texts.push_back(&r);
          }
          for (const DrawRecord* t : texts) {
            EXPECT_GE(t->bounds.left(), 0) << t->text.toStdString();
            EXPECT_LE(t->bounds.right(), p.width) << t->text.toStdString();
            const bool footLine = t->text == d->header.statusPath || t->text.startsWith(QStringLiteral("Page "));
            if (!footLine) {
              EXPECT_LE(t->bounds.bottom(), foot) << t->text.toStdString();
            }
          }
          // No rule runs through a text: the vertical rules of the tables
          // (lines and the sides of boxes) keep clear of every text's ink.
          std::vector<QLineF> rules;
          for (size_t i = first; i < p.records.size(); ++i) {
            const DrawRecord& r = p.records[i];
            if (r.kind == DrawRecord::Kind::Segment && r.line.x1() == r.line.x2()) rules.push_back(r.line);
            if (r.kind == DrawRecord::Kind::Box) {
              rules.emplace_back(r.bounds.left(), r.bounds.top(), r.bounds.left(), r.bounds.bottom());
              rules.emplace_back(r.bounds.right(), r.bounds.top(), r.bounds.right(), r.bounds.bottom());
            }
          }
          for (const DrawRecord* t : texts) {
            const QRectF ink = Ink(*t);
            const double middle = ink.center().y();
            for (const QLineF& rule : rules) {
              const bool across = std::min(rule.y1(), rule.y2()) < middle && middle < std::max(rule.y1(), rule.y2());
              EXPECT_FALSE(across && ink.left() < rule.x1() - 1 && rule.x1() + 1 < ink.right())
                  << t->text.toStdString() << " at x " << rule.x1();
            }
          }
          for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j) {
              const QRectF both = Ink(*texts[i]).intersected(Ink(*texts[j]));
              EXPECT_FALSE(both.width() > 1 && both.height() > 1)
                  << texts[i]->text.toStdString() << " / " << texts[j]->text.toStdString();
            }
        }
      }
    }
  }
}

// The graphs of page 2 stay above the foot line, below the table and apart
// from each other, scaled down alike when the page has no room for them.
TEST_F(CbrReport, Page2GraphsAreScaledToStayOnThePageAndApart) {
  struct Case {
    const char* name;
    double width, height;  // the printable area, twips
    int rows;
    bool scaled;
  } cases[] = {
      {"A4, 9 rows", 11420, 16360, 9, false},
      {"A4, 20 rows", 11420, 16360, 20, false},
      {"short page", 11420, 12000, 20, true},
      {"narrow page", 9000, 16360, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    surface::ImageSurface s(QSizeF(c.width, c.height), 30.0);
    const cbr::Page2Layout l = cbr::LayoutPage2(s, c.rows);
    EXPECT_NEAR(l.tableBottom, 3000 + (c.rows + 4) * s.textHeight(QStringLiteral("n")), 1e-6);
    EXPECT_EQ(l.scale < 1, c.scaled);
    EXPECT_NEAR(l.leftGraph.top(), l.tableBottom + 400, 1e-6);
    EXPECT_LE(l.leftGraph.bottom(), c.height - 700);
    EXPECT_EQ(l.leftGraph.size(), l.rightGraph.size());
    EXPECT_NEAR(l.leftGraph.width() / l.leftGraph.height(), 5175.0 / 4575.0, 1e-9);
    EXPECT_GE(l.leftGraph.left(), 500);
    EXPECT_LE(l.rightGraph.right(), c.width - 500 + 1e-6);
    EXPECT_LT(l.leftGraph.right(), l.rightGraph.left());
    EXPECT_NEAR(l.textLeft, l.leftGraph.right() + 400, 1e-6);
  }
}

// The printed report: cover, page 1 and page 2, their texts read back.
TEST_F(CbrReport, PrintedReportHasCoverAndBothPages) {
  if (!pdftools::Available()) GTEST_SKIP() << "poppler tools are not installed";
  struct Case {
    const char* file;
    Soaking soaking;
    int rows;
    bool design;
  } cases[] = {{"cbr_soaked.pdf", Soaking::Soaked, 9, true},
               {"cbr_unsoaked.pdf", Soaking::Unsoaked, 20, false},
               {"cbr_both.pdf", Soaking::Both, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Options o;
    o.soaking = c.soaking;
    o.rows = c.rows;
    o.design = c.design;
    const auto d = MakeData(o);
    const QString pdf = print(*d, QString::fromLatin1(c.file));
    ASSERT_EQ(pdftools::PageCount(pdf), 3);
    EXPECT_EQ(pdftools::PageSizes(pdf), QStringList(3, QStringLiteral("595 x 842")));
    const QString p1 = pdftools::Text(pdf, 2);
    const QString p2 = pdftools::Text(pdf, 3);
    EXPECT_TRUE(p1.contains(QStringLiteral("Type of Compaction and CBR")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Water Content Determination")));
    EXPECT_TRUE(p1.contains(QStringLiteral("Page 1")));
    EXPECT_EQ(p1.contains(QStringLiteral("Swelling Determination")), c.soaking != Soaking::Unsoaked);
    EXPECT_TRUE(p1.contains(cbr::ResultStatement(*d))) << cbr::ResultStatement(*d).toStdString();
    EXPECT_TRUE(p2.contains(QStringLiteral("Page 2")));
    EXPECT_TRUE(p2.contains(QStringLiteral("California Bearing Ratio Test")));
    EXPECT_TRUE(p2.contains(num::FormatMask((c.rows - 1) * 0.025, u"0.000")));
    // The load-penetration graph is drawn on the page, its axis title with it.
    EXPECT_TRUE(p2.contains(QStringLiteral("Penetration, in")));
    EXPECT_EQ(p2.contains(QStringLiteral("Dry Density, g/cm^3")), c.design);
    EXPECT_EQ(p2.contains(QStringLiteral("CBR Value at 0.2 in. Penetration is")), !c.design);
  }
}

}  // namespace
}  // namespace cbrreport
