// The field density report body on the A4 preview page and on paper, below
// the page frame and its header block: the texts it prints (the window's
// cells as Calculate wrote them), where the six tables and the signature
// block stand, and what differs between the two surfaces.
//
// Set SOILLAB_SCREENSHOTS to keep density_body.pdf and density_body_preview.png
// there for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "report/grid_texts.h"
#include "density/density_report.h"
#include "density_fixture.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/pdftools.h"
#include "platform/surface/printersurface.h"
#include "report/page_frame.h"
#include "support/drawn_records.h"
#include "support/keep.h"

using namespace surface;
using density::DensityReportData;
using report::PageTarget;

using testsupport::FindText;
using testsupport::TextList;
using testsupport::Texts;

namespace {

const QString kTester = QStringLiteral("นายสมชาย ใจดี");
const QString kChecker = QStringLiteral("Mr. John O'Brien");
const QString kApprover = QStringLiteral("นางสาวกนกพร ศรีสุข");
const QString kPosition = QStringLiteral("Sta. 14+350, RT 3.5 m");
const QString kDots(50, QLatin1Char('.'));

report::HeaderSnapshot Header() {
  report::HeaderSnapshot h;
  h.labName = QStringLiteral(
      "การทดสอบหาความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย\r\nField Density Test by Sand Cone Method");
  h.statusPath = QStringLiteral("Database File is /home/lab/projects/TALU_Highway 3012.mdb");
  h.client = QStringLiteral("Department of Rural Roads");
  h.reportNo = QStringLiteral("FD-2024/031");
  h.project = QStringLiteral("Widening of Highway 3012, km 14+200 - km 21+650");
  h.location = QStringLiteral("Subgrade, km 14+350");
  h.soil = QStringLiteral("Lateritic gravel (A-2-4)");
  h.testDate = QDate(2004, 3, 9);
  h.tester = kTester;
  h.checker = kChecker;
  h.position = kPosition;
  return h;
}

// The window after Calculate: three cone and two mould determinations, four
// test holes against the standard compaction test's 1.75 g/cm^3; a reading
// in column 4 of the cone grid that the page never shows.
DensityReportData Fixture() {
  fixture::DensityGrids g;
  g.oneHoleTest();
  g.cone(3, QStringLiteral("6005.5"), QStringLiteral("4306.3"));
  g.mould(2, QStringLiteral("10.16"), QStringLiteral("11.64"), QStringLiteral("4000"),
          QStringLiteral("5360"));
  const char* holes[][8] = {
      {"2650", "200", "7100", "3520", "160.4", "142.8", "35.1", "1.75"},
      {"2580.5", "200", "6980", "3490", "148.2", "133.0", "34.8", "1.75"},
      {"2710", "210", "7050", "3410", "151.9", "136.2", "35.0", "1.75"},
  };
  for (int k = 0; k < 3; ++k) {
    auto t = [&](int i) { return QString::fromLatin1(holes[k][i]); };
    g.hole(k + 2, t(0), t(1), t(2), t(3), t(4), t(5), t(6), t(7));
  }
  EXPECT_TRUE(g.calculate().ok);
  g.wsand.setText(1, 4, QStringLiteral("6666"));
  DensityReportData d;
  d.header = Header();
  d.MSHWsand = report::TextsOf(g.wsand);
  d.MSHDsand = report::TextsOf(g.dsand);
  d.MSHWsoil = report::TextsOf(g.wsoil);
  d.MSHVolume = report::TextsOf(g.volume);
  d.MSHWater = report::TextsOf(g.water);
  d.MSHSummary = report::TextsOf(g.summary);
  d.optStd = true;
  return d;
}

struct Drawn {
  std::vector<DrawRecord> frame;
  std::vector<DrawRecord> body;
};

// The page frame with the field density header block, then the body.
Drawn DrawPage(Surface& s, const DensityReportData& d, const QString& approver, PageTarget target) {
  s.setRecording(true);
  Drawn out;
  const report::FrameInput in{QStringLiteral("DenSoil"), d.header, report::BrandData{}};
  if (auto* paper = dynamic_cast<PrinterSurface*>(&s)) report::PrintPageFrame(*paper, in);
  else report::DrawPageFrame(s, in, target);
  out.frame = s.records();
  s.clearRecords();
  density::DrawDensityBody(s, d, approver, target);
  out.body = s.records();
  return out;
}

bool IsRule(const DrawRecord& r) {
  return r.kind == DrawRecord::Kind::Segment || r.kind == DrawRecord::Kind::Box;
}

// What a run of records covers, blank texts left out.
QRectF Union(const std::vector<DrawRecord>& records, size_t from, size_t to) {
  QRectF u;
  for (size_t i = from; i < to && i < records.size(); ++i) {
    const DrawRecord& r = records[i];
    if (r.kind == DrawRecord::Kind::Text && r.text.trimmed().isEmpty()) continue;
    u = u.isNull() ? r.bounds : u.united(r.bounds);
  }
  return u;
}

// The body's sections in drawing order: six tables (each from its title)
// and the signature block.
std::vector<std::pair<QString, QRectF>> Sections(const std::vector<DrawRecord>& body) {
  const QStringList starts = {QStringLiteral("Mass of Sand in Cone"),
                              QStringLiteral("Density of Sand used Mold"),
                              QStringLiteral("Mass of Wet Soil"),
                              QStringLiteral("Volume from Sand Cone Method"),
                              QStringLiteral("Water Content of Soil"),
                              QStringLiteral("summary"),
                              QStringLiteral("Tested by ")};
  std::vector<size_t> at;
  for (const QString& name : starts) {
    size_t i = 0;
    if (name == QLatin1String("summary")) {
      // The Summary table has no title when no option is chosen: it starts
      // with its box, the sixth, or with the title just before it.
      int boxes = 0;
      while (i < body.size() && !(body[i].kind == DrawRecord::Kind::Box && ++boxes == 6)) ++i;
      if (i > 0 && i < body.size() && body[i - 1].text.startsWith(QStringLiteral("Summary"))) --i;
    } else {
      while (i < body.size() && body[i].text != name) ++i;
    }
    at.push_back(i);
  }
  at.push_back(body.size());
  std::vector<std::pair<QString, QRectF>> out;
  for (size_t k = 0; k + 1 < at.size(); ++k) {
    EXPECT_LT(at[k], at[k + 1]) << starts[int(k)].toStdString();
    out.push_back({starts[int(k)], Union(body, at[k], at[k + 1])});
  }
  return out;
}

bool Overlap(const QRectF& a, const QRectF& b) {
  if (a.isNull() || b.isNull()) return false;
  const QRectF both = a.intersected(b);
  return both.width() > 1 && both.height() > 1;
}

class DensityBody : public ::testing::Test {
 protected:
  DensityBody() : preview(QSizeF(1, 1)) {
    preview.matchPage(PageGeometry::A4());
    preview.setForeColor(QColor(Qt::black));
  }
  QString path(const QString& name) const { return dir.filePath(name); }
  void Keep(const QString& pdf) {
    testsupport::KeepFile(pdf, QStringLiteral("density_body.pdf"));
    testsupport::KeepPicture(preview.image(), QStringLiteral("density_body_preview.png"));
  }

  QTemporaryDir dir;
  ImageSurface preview;
};

}  // namespace

TEST_F(DensityBody, PrintsTheWindowsCellsAsCalculateWroteThem) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  const QStringList texts = TextList(d.body);
  const QStringList expected = {
      // cone calibration: plain differences, the masked average once
      "Mass of Sand in Cone", "Determination No.", "1", "2", "3",
      "Initial Mass of Jar + Sand + Cone, (g)", "Average, (g)", "6000", "4300", "1700", "1698",
      "6005.5", "1699.2", "1699.07",
      // sand calibration: rows 3 to 6 and the density
      "Density of Sand used Mold", "Mass of Empty Mold + Baseplate, (g)", "Mass of Sand, (g)",
      "1350", "1360", "943.69", "1.44",
      // test holes
      "Mass of Wet Soil", "Test Hole No.", " 1 ", " 6 ", "2400", "2380.5", "Volume from Sand Cone Method",
      "Mass of Sand in Hole, (g)", "1800.93", "1250.65", "Water Content of Soil", "16.34", "Water Content, (%)",
      // summary
      "Summary (Percent Compaction for Standard Compaction)", "Maximum Dry Density in Lab,(g/cm^3)",
      "Wet Density in Field, (g/cm^3)", "Percent Compaction, (%)", "1.75", "1.92", "95.43", "91.43",
      // signatures
      "Tested by ", kDots, "(" + kTester + ")", "Checked by ", "(" + kChecker + ")",
      "Approved by " + kDots, "(" + kApprover + ")"};
  for (const QString& t : expected) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
  // Determinations 4 to 6 and the grids' own captions never reach the page.
  EXPECT_FALSE(texts.contains(QStringLiteral("6666")));
  EXPECT_FALSE(texts.contains(QStringLiteral("MDD from Compation Test, (g/cm^3)")));
  EXPECT_FALSE(texts.contains(QStringLiteral("Max. Dry Density in Lab,(g/cm^3)")));
  // The average is printed once in the cone table (not once per column) and
  // copied into the four holes' sand in cone; every cell of the Summary
  // table is printed (24, eight of them empty).
  EXPECT_EQ(texts.count(QStringLiteral("1699.07")), 1 + 4);
  const auto summary = std::find_if(d.body.begin(), d.body.end(), [](const DrawRecord& r) {
    return r.text == QStringLiteral("Percent Compaction, (%)");
  });
  ASSERT_NE(summary, d.body.end());
  const auto cells = std::count_if(summary + 1, d.body.end(), [](const DrawRecord& r) {
    return r.kind == DrawRecord::Kind::Text && r.font.size == 13;
  });
  EXPECT_EQ(cells, 24);

  // The title and headers bold, the cells regular, 13 points; the signature
  // lines at 14 on the preview page.
  EXPECT_TRUE(FindText(d.body, QStringLiteral("Mass of Wet Soil"))->font.bold);
  EXPECT_TRUE(FindText(d.body, QStringLiteral("Determination No."))->font.bold);
  EXPECT_TRUE(FindText(d.body, QStringLiteral(" 3 "))->font.bold);
  EXPECT_FALSE(FindText(d.body, QStringLiteral("943.69"))->font.bold);
  EXPECT_EQ(FindText(d.body, QStringLiteral("943.69"))->font.size, 13);
  EXPECT_EQ(FindText(d.body, QStringLiteral("943.69"))->font.name, QStringLiteral("DilleniaUPC"));
  EXPECT_EQ(FindText(d.body, QStringLiteral("Tested by "))->font.size, 14);
  EXPECT_FALSE(preview.fontBold());
  EXPECT_EQ(preview.drawWidth(), 1);
}

TEST_F(DensityBody, CellsStandCentredOnTheirRowsAndColumns) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  const double SW = preview.scaleWidth();
  preview.setFontSize(13);
  const double h = preview.textHeight(QStringLiteral("n"));
  const double half = SW / 2, wh = (SW - 7100) / 6, w = (SW - 4000) / 6, ws = (SW - 4000) / 12;
  struct Case {
    QString text;
    double centreX;
    double line;  // line heights below the body top
  } cases[] = {
      {"1698", 3500 + 1.5 * wh, 5},             // cone row 3, determination 2
      {"6005.5", 3500 + 2.5 * wh, 3},           // cone row 1, determination 3
      {"1699.07", 3500 + 1.5 * wh, 6},          // average across the three columns
      {"1360", half + 3050 + 1.5 * wh, 4},      // sand mass of determination 2
      {"1.44", half + 3050 + 1.5 * wh, 6},      // density in the middle column
      {"2380.5", 3500 + 2.5 * w, 11},           // wet soil of hole 3
      {"1800.93", 3500 + 0.5 * w, 17},          // sand in hole of hole 1
      {"17.60", 3500 + 1.5 * w, 25},            // mass of water of hole 2
      {"16.34", 3500 + 1.5 * w, 27},            // water content of hole 2
      {"95.43", 3500 + 0.5 * ws, 33},           // percent compaction of hole 1
      {"91.43", 3500 + 3.5 * ws, 33},           // percent compaction of hole 4
  };
  for (const Case& c : cases) {
    const DrawRecord* r = FindText(d.body, c.text);
    ASSERT_NE(r, nullptr) << c.text.toStdString();
    EXPECT_NEAR(r->bounds.center().x(), c.centreX, 1) << c.text.toStdString();
    EXPECT_NEAR(r->at.y(), 3800 + c.line * h, 1e-6) << c.text.toStdString();
  }
  // The hole numbers are value items: the digit one blank right of centre.
  const DrawRecord* one = FindText(d.body, QStringLiteral(" 1 "));
  preview.setFontBold(true);
  EXPECT_NEAR(one->at.x(), 3500 + (w - preview.textWidth(QStringLiteral("1"))) / 2, 1e-6);
}

TEST_F(DensityBody, KeepsItsLayoutOnTheA4Page) {
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(target == PageTarget::Preview ? "preview" : "paper");
    std::unique_ptr<PrinterSurface> paper;
    Surface* s = &preview;
    if (target == PageTarget::Printer) {
      paper = std::make_unique<PrinterSurface>(path(QStringLiteral("layout.pdf")));
      s = paper.get();
    }
    const Drawn d = DrawPage(*s, Fixture(), kApprover, target);
    const double SW = s->scaleWidth(), SH = s->scaleHeight();

    // The body starts at its top line. The header block's fourth row, the
    // position, stands on the left on that line, where the body leaves room:
    // the sand density table starts on the right half, the cone table one
    // line lower.
    const QRectF body = Union(d.body, 0, d.body.size());
    EXPECT_GE(body.top(), density::kDensityBodyTop - 1e-6);
    size_t headerStart = 0;
    while (headerStart < d.frame.size() && d.frame[headerStart].text != QStringLiteral("Client Name "))
      ++headerStart;
    ASSERT_LT(headerStart, d.frame.size());
    ASSERT_NE(FindText(d.frame, QStringLiteral(" : ") + kPosition), nullptr);
    const auto sections = Sections(d.body);
    for (size_t i = headerStart; i < d.frame.size(); ++i) {
      if (d.frame[i].kind != DrawRecord::Kind::Text || d.frame[i].text.trimmed().isEmpty()) continue;
      for (const auto& part : sections)
        EXPECT_FALSE(Overlap(d.frame[i].bounds, part.second))
            << d.frame[i].text.toStdString() << " / " << part.first.toStdString();
    }

    // Everything on the printable page, above the frame's database line.
    EXPECT_GE(body.left(), 0);
    EXPECT_LE(body.right(), SW);
    EXPECT_LE(body.bottom(), SH - 700);

    // Tables and the signature block keep apart.
    const auto parts = Sections(d.body);
    ASSERT_EQ(parts.size(), 7u);
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = i + 1; j < parts.size(); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
            << parts[i].first.toStdString() << " / " << parts[j].first.toStdString();

    // No two texts run into each other, and every row label ends before its
    // label column's rule.
    const auto texts = Texts(d.body);
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].text.trimmed().isEmpty()) continue;
      for (size_t j = i + 1; j < texts.size(); ++j)
        if (!texts[j].text.trimmed().isEmpty()) {
          EXPECT_FALSE(Overlap(texts[i].bounds, texts[j].bounds))
              << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
        }
    }
    for (const DrawRecord& r : texts) {
      if (!r.text.contains(QStringLiteral(", (")) && !r.text.contains(QStringLiteral(",("))) continue;
      const double rule = r.at.x() > SW / 2 ? SW / 2 + 3050 : 3500;
      EXPECT_LT(r.bounds.right(), rule) << r.text.toStdString();
      EXPECT_GE(r.font.size, 10) << r.text.toStdString();
    }
  }
}

TEST_F(DensityBody, RulesOfTheSixTables) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  const double SW = preview.scaleWidth(), R = SW - 500, half = SW / 2;
  preview.setFontSize(13);
  const double h = preview.textHeight(QStringLiteral("n"));
  std::vector<DrawRecord> rules;
  std::copy_if(d.body.begin(), d.body.end(), std::back_inserter(rules), IsRule);
  // cone 8, sand density 9, wet soil 11, volume 14, water 14, summary 13
  ASSERT_EQ(rules.size(), 69u);
  std::vector<QRectF> boxes;
  for (const DrawRecord& r : rules)
    if (r.kind == DrawRecord::Kind::Box) boxes.push_back(r.bounds);
  ASSERT_EQ(boxes.size(), 6u);
  auto near = [](const QRectF& a, const QRectF& b) {
    return std::abs(a.left() - b.left()) < 1e-6 && std::abs(a.top() - b.top()) < 1e-6 &&
           std::abs(a.right() - b.right()) < 1e-6 && std::abs(a.bottom() - b.bottom()) < 1e-6;
  };
  const QRectF expected[] = {
      QRectF(QPointF(500, 3800 + 2 * h), QPointF(half - 50, 3800 + 7 * h)),
      QRectF(QPointF(half + 50, 3800 + h), QPointF(R, 3800 + 7 * h)),
      QRectF(QPointF(500, 3800 + 8 * h), QPointF(R, 3800 + 12 * h)),
      QRectF(QPointF(500, 3800 + 13 * h), QPointF(R, 3800 + 20 * h)),
      QRectF(QPointF(500, 3800 + 21 * h), QPointF(R, 3800 + 28 * h)),
      // The Summary table ends at halfx + 1500.
      QRectF(QPointF(500, 3800 + 29 * h), QPointF(half + 1500, 3800 + 34 * h)),
  };
  for (int k = 0; k < 6; ++k)
    EXPECT_TRUE(near(boxes[k], expected[k])) << k;
  // Boxes, header rules and label column rules heavy; the Summary table's
  // column rules thin like every row rule.
  for (const DrawRecord& r : rules) {
    const bool vertical = r.kind == DrawRecord::Kind::Segment && r.line.x1() == r.line.x2();
    const bool summary = r.bounds.top() >= 3800 + 29 * h - 1e-6;
    if (r.kind == DrawRecord::Kind::Box) {
      EXPECT_EQ(r.drawWidth, 2);
    }
    else if (vertical) {
      EXPECT_EQ(r.drawWidth, summary && r.line.x1() > 3500 ? 1 : 2) << r.line.x1();
    }
  }
  // The calibration tables' value column rules stop above the merged row.
  for (const DrawRecord& r : rules)
    if (r.kind == DrawRecord::Kind::Segment && r.line.x1() == r.line.x2() &&
        r.bounds.bottom() < 3800 + 7 * h - 1) {
      EXPECT_NEAR(r.bounds.bottom(), 3800 + 6 * h, 1e-6);
    }
}

TEST_F(DensityBody, PreviewAndPaperDifferOnlyWhereThePageSays) {
  const QString pdf = path(QStringLiteral("density.pdf"));
  const DensityReportData data = Fixture();
  const Drawn onScreen = DrawPage(preview, data, kApprover, PageTarget::Preview);
  PrinterSurface paper(pdf);
  const Drawn onPaper = DrawPage(paper, data, kApprover, PageTarget::Printer);
  ASSERT_TRUE(paper.endDoc()) << paper.errorString().toStdString();

  const auto a = Texts(onScreen.body), b = Texts(onPaper.body);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].text == QStringLiteral("Maximum Dry Density in Lab,(g/cm^3)")) {
      EXPECT_EQ(b[i].text, QStringLiteral("Max. Dry Density in Lab,(g/cm^3)"));
      continue;
    }
    EXPECT_EQ(a[i].text, b[i].text);
    // The same places, but for the calibration headers' weight and the
    // signature block's size (its name lines are one block line down).
    if (a[i].font.size != 13) continue;
    EXPECT_EQ(a[i].at.y(), b[i].at.y()) << a[i].text.toStdString();
    if (a[i].font.bold == b[i].font.bold) {
      EXPECT_EQ(a[i].at.x(), b[i].at.x()) << a[i].text.toStdString();
    }
  }
  // Calibration header rows bold on the preview page only; the test hole
  // headers bold on both; signatures 14 and 15 points.
  for (const QString& t : {QStringLiteral("Determination No."), QStringLiteral("2")}) {
    EXPECT_TRUE(FindText(onScreen.body, t)->font.bold) << t.toStdString();
    EXPECT_FALSE(FindText(onPaper.body, t)->font.bold) << t.toStdString();
  }
  EXPECT_TRUE(FindText(onPaper.body, QStringLiteral("Test Hole No."))->font.bold);
  EXPECT_TRUE(FindText(onPaper.body, QStringLiteral("Mass of Sand in Cone"))->font.bold);
  EXPECT_FALSE(FindText(onPaper.body, QStringLiteral("943.69"))->font.bold);
  EXPECT_EQ(FindText(onPaper.body, QStringLiteral("Checked by "))->font.size, 15);
  EXPECT_EQ(FindText(onScreen.body, QStringLiteral("Checked by "))->font.size, 14);
  Keep(pdf);

  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  EXPECT_EQ(pdftools::PageCount(pdf), 2);  // the cover page, then the report
  const QString text = pdftools::Text(pdf, 2);
  for (const QString& t :
       {QStringLiteral("Mass of Sand in Cone"), QStringLiteral("Density of Sand used Mold"),
        QStringLiteral("Volume from Sand Cone Method"), QStringLiteral("1699.07"),
        QStringLiteral("1250.65"), QStringLiteral("95.43"), QStringLiteral("Max. Dry Density in Lab,(g/cm^3)"),
        QStringLiteral("Summary (Percent Compaction for Standard Compaction)"),
        QStringLiteral("(") + kChecker + QStringLiteral(")"), QStringLiteral("Approved by ") + kDots})
    EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
  // The body lies below the header block and above the foot of the page.
  double top = 1e9, bottom = 0;
  for (const pdftools::Word& wd : pdftools::Words(pdf, 2)) {
    if (wd.text == QStringLiteral("Mold") && top > 1e8) top = wd.yMin;  // the first body title
    if (wd.text.contains(QStringLiteral("Brien"))) bottom = wd.yMax;
  }
  const double margin = PageGeometry::A4().printable.top();
  EXPECT_GT(top * 20 - margin, 3700);
  EXPECT_GT(bottom, 0);
  EXPECT_LT(bottom * 20 - margin, paper.scaleHeight() - 700);
}

TEST_F(DensityBody, NoOptionAndNoReadingsStillDrawEveryTable) {
  DensityReportData empty;  // a window never filled: grids without rows
  const Drawn d = DrawPage(preview, empty, QString(), PageTarget::Preview);
  const QStringList texts = TextList(d.body);
  EXPECT_FALSE(texts.contains(QStringLiteral("Summary")));
  for (const QString& t : texts) EXPECT_FALSE(t.startsWith(QStringLiteral("Summary"))) << t.toStdString();
  EXPECT_EQ(std::count_if(d.body.begin(), d.body.end(), IsRule), 69);
  EXPECT_EQ(texts.count(QStringLiteral("()")), 3);
  EXPECT_TRUE(texts.contains(QStringLiteral("Percent Compaction, (%)")));

  DensityReportData mod = Fixture();
  mod.optStd = false;
  mod.optMod = true;
  ImageSurface second(QSizeF(1, 1));
  second.matchPage(PageGeometry::A4());
  const Drawn m = DrawPage(second, mod, kApprover, PageTarget::Printer);
  EXPECT_TRUE(TextList(m.body).contains(QStringLiteral("Summary (Percent Compaction for Modified Compaction)")));
  // A cell holding blanks prints them: the three blanks of a never-saved MDD.
  mod.MSHSummary[1][6] = QStringLiteral("   ");
  ImageSurface third(QSizeF(1, 1));
  third.matchPage(PageGeometry::A4());
  const Drawn blanks = DrawPage(third, mod, kApprover, PageTarget::Preview);
  EXPECT_TRUE(TextList(blanks.body).contains(QStringLiteral("   ")));
}
