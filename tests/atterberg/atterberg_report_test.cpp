// The Atterberg limits report body on the A4 preview page and on paper: its
// texts for a test run through Calculate and Plot Graph, the places and
// weights of its rules, the layout between the header block and the foot of
// the page, the flow curve drawn at its place, and an empty window.
//
// Set SOILLAB_SCREENSHOTS to keep atterberg_body.pdf and atterberg_body_preview.png
// there for a look.
#include <gtest/gtest.h>

#include "report/grid_texts.h"
#include "print_qstring.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

#include "atterberg/atterberg_calc.h"
#include "atterberg/atterberg_graph.h"
#include "atterberg/atterberg_grids.h"
#include "atterberg/atterberg_report.h"
#include "common/colors.h"
#include "platform/grid/gridmodel.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/pdftools.h"
#include "platform/surface/printersurface.h"
#include "report/header_block.h"
#include "report/page_frame.h"
#include "support/drawn_records.h"
#include "support/keep.h"

using namespace atterberg;
using report::PageTarget;
using surface::DrawRecord;
using surface::ImageSurface;
using surface::PageGeometry;
using surface::PrinterSurface;
using surface::Surface;
using testsupport::ExpectRules;
using testsupport::Rule;

using testsupport::FindText;
using testsupport::TextList;
using testsupport::Texts;

namespace {

using K = DrawRecord::Kind;

const QString kTester = QStringLiteral("นายสมชาย ใจดี");
const QString kChecker = QStringLiteral("Mr. John O'Brien");
const QString kApprover = QStringLiteral("นางสาวกนกพร ศรีสุข");
const QString kDots(50, QLatin1Char('.'));

report::HeaderSnapshot Header() {
  report::HeaderSnapshot h;
  h.labName = QStringLiteral("การทดสอบหาขีดจำกัดอัตเทอร์เบิร์ก\r\nAtterberg Limits Test");
  h.statusPath = QStringLiteral("Database File is /home/lab/TALU_Highway 3012.mdb");
  h.client = QStringLiteral("กรมทางหลวงชนบท");
  h.reportNo = QStringLiteral("AL-118");
  h.project = QStringLiteral("ถนนสาย 12 Highway 12");
  h.testDate = QDate(2004, 3, 9);
  h.location = QStringLiteral("กม. 12+500");
  h.soil = QStringLiteral("ดินเหนียว");
  h.tester = kTester;
  h.checker = kChecker;
  return h;
}

// Three cup trials and two thread trials, run through Calculate and Plot
// Graph as the window runs them; trial 3's blows typed with blanks around.
AtterbergReportData Fixture() {
  GridModel ll, pl;
  LayOutLiquidLimitGrid(ll);
  LayOutPlasticLimitGrid(pl);
  const char* liquid[3][4] = {{"34", "38.62", "32.10", "18.25"},
                              {"26", "40.11", "32.95", "18.40"},
                              {" 17 ", "41.35", "33.20", "18.10"}};
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= 4; ++r) ll.setText(r, c, liquid[c - 1][r - 1]);
  const char* plastic[2][3] = {{"26.84", "25.62", "20.30"}, {"27.10", "25.80", "20.15"}};
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 3; ++r) pl.setText(r, c, plastic[c - 1][r - 1]);
  EXPECT_TRUE(Calculate(ll, pl).ok);
  const PlotResult plot = PlotGraph(ll, pl, QStringLiteral("Soil"));
  EXPECT_TRUE(plot.ok);
  AtterbergReportData d;
  d.header = Header();
  d.MSHLL = report::TextsOf(ll);
  d.MSHPL = report::TextsOf(pl);
  d.results = plot.results;
  d.graph = plot.graph;
  return d;
}

struct Drawn {
  std::vector<DrawRecord> header;  // the frame with its header block
  std::vector<DrawRecord> body;
  double headerBottom = 0;
};

// The frame with the Atterberg header block, then the body.
Drawn DrawPage(Surface& s, const AtterbergReportData& d, const QString& approver,
               PageTarget target) {
  s.setRecording(true);
  Drawn out;
  report::FrameInput in;
  in.testCode = QStringLiteral("AttSoil");
  in.header = d.header;
  report::DrawPageFrame(s, in, target);
  out.headerBottom = s.currentY();
  out.header = s.records();
  s.clearRecords();
  DrawAtterbergBody(s, d, approver, target);
  out.body = s.records();
  return out;
}

QRectF Union(const std::vector<DrawRecord>& records, size_t from, size_t to) {
  QRectF u;
  for (size_t i = from; i < to && i < records.size(); ++i) {
    if (records[i].kind == K::Text && records[i].text.trimmed().isEmpty()) continue;
    u = u.isNull() ? records[i].bounds : u.united(records[i].bounds);
  }
  return u;
}

// Two areas share more than an edge.
bool Overlap(const QRectF& a, const QRectF& b) {
  if (a.isNull() || b.isNull()) return false;
  const QRectF both = a.intersected(b);
  return both.width() > 1 && both.height() > 1;
}

class AtterbergBody : public ::testing::Test {
 protected:
  AtterbergBody() : preview(QSizeF(1, 1)) { preview.matchPage(PageGeometry::A4()); }
  QString path(const QString& name) const { return dir.filePath(name); }

  void Keep(const QString& pdf) {
    testsupport::KeepFile(pdf, QStringLiteral("atterberg_body.pdf"));
    testsupport::KeepPicture(preview.image(), QStringLiteral("atterberg_body_preview.png"));
  }

  QTemporaryDir dir;
  ImageSurface preview;
};

}  // namespace


TEST_F(AtterbergBody, PrintsTablesSummaryAndSignatures) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  const QStringList texts = TextList(d.body);
  const QStringList expected = {
      // liquid limit table
      "Liquid Limit Determination", "Test No.", " 1 ", " 5 ", "Number of Blows",
      "Mass of Can + Wet Soil, (g)", "Mass of Can + Dry Soil, (g)", "Mass of Can, (g)",
      "Mass of Water, (g)", "Mass of Dry Soil, (g)", "Water Content, (%)", "34", "17", "38.62",
      "18.10", "6.52", "14.55", "47.08", "49.21", "53.97",
      // plastic limit table
      "Plastic Limit Determination", "Plastic Limit, (%)", "Average Plastic Limit, (%)", "26.84",
      "20.15", "1.22", "5.65", "22.93", "23.01", "22.97",
      // summary
      "Summary of Test Results", "Liquid Limit (LL) ", "49.96 %", "Plastic Limit (PL) ", "22.97 %",
      "Plasticity Index (PI) ", "26.99 %", "Flow Index (FI) ", "23.15",
      // signature block
      "Tested by ", kDots, "(" + kTester + ")", "Checked by ", "(" + kChecker + ")",
      "Approved by " + kDots, "(" + kApprover + ")"};
  for (const QString& t : expected) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
  EXPECT_FALSE(texts.contains("Flow Index (PI) "));
  // Each caption once per table; the average once.
  EXPECT_EQ(texts.count("Water Content, (%)"), 2);
  EXPECT_EQ(texts.count("22.97"), 1);
  EXPECT_EQ(texts.count("Test No."), 2);

  // Head rows and titles bold, cells and captions regular, 13 points.
  EXPECT_TRUE(FindText(d.body, "Test No.")->font.bold);
  EXPECT_TRUE(FindText(d.body, " 3 ")->font.bold);
  EXPECT_TRUE(FindText(d.body, "Summary of Test Results")->font.bold);
  EXPECT_FALSE(FindText(d.body, "47.08")->font.bold);
  EXPECT_FALSE(FindText(d.body, "Mass of Can, (g)")->font.bold);
  EXPECT_FALSE(FindText(d.body, "49.96 %")->font.bold);
  EXPECT_EQ(FindText(d.body, "47.08")->font.size, 13);
  EXPECT_EQ(FindText(d.body, "47.08")->font.name, "DilleniaUPC");
  EXPECT_LE(FindText(d.body, "Tested by ")->font.size, 15);
  EXPECT_GE(FindText(d.body, "Tested by ")->font.size, 13);

  // The body leaves the report face behind.
  EXPECT_EQ(preview.fontSize(), 13);
  EXPECT_FALSE(preview.fontBold());
  EXPECT_EQ(preview.drawWidth(), 1);
}

TEST_F(AtterbergBody, CellsAreTrimmedAndCentredInTheirColumns) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  const AtterbergBodyLayout k = LayoutAtterbergBody(preview, PageTarget::Preview);
  const double T = 4000, h = k.line, c = (preview.scaleWidth() - 1000 - 3000) / 5;
  EXPECT_DOUBLE_EQ(k.column, c);
  struct Case {
    const char* text;
    int col;
    double row;  // line heights below the body top
  } cases[] = {{"34", 1, 2},    {"17", 3, 2},     {"38.62", 1, 3},  {"47.08", 1, 8},
               {"53.97", 3, 8}, {"26.84", 1, 11}, {"20.15", 2, 13}, {"23.01", 2, 16}};
  for (const Case& cs : cases) {
    const DrawRecord* r = FindText(d.body, cs.text);
    ASSERT_NE(r, nullptr) << cs.text;
    EXPECT_NEAR(r->bounds.center().x(), 3500 + (cs.col - 0.5) * c, 1) << cs.text;
    EXPECT_NEAR(r->at.y(), T + cs.row * h, 1e-6) << cs.text;
  }
  // The average spans the five trial columns, in the last row.
  const DrawRecord* avg = FindText(d.body, "22.97");
  EXPECT_NEAR(avg->bounds.center().x(), 3500 + 2.5 * c, 1);
  EXPECT_NEAR(avg->at.y(), T + 18 * h, 1e-6);
  // Trial numbers " 2 " start where the digit alone would be centred, so
  // the digit stands one blank right of the middle.
  const DrawRecord* two = FindText(d.body, " 2 ");
  preview.setFontSize(13);
  preview.setFontBold(true);
  EXPECT_NEAR(two->at.x(), 3500 + c + (c - preview.textWidth("2")) / 2, 1e-6);
  // Captions at L + 200.
  EXPECT_DOUBLE_EQ(FindText(d.body, "Number of Blows")->at.x(), 700);
  EXPECT_NEAR(FindText(d.body, "Average Plastic Limit, (%)")->at.y(), T + 18 * h, 1e-6);
  // Every cell of both tables is printed: 35 + 35, then the average.
  int cells = 0;
  for (const DrawRecord& r : Texts(d.body))
    if (r.at.x() > 3500 && r.at.y() > T + 1.5 * h && r.at.y() < T + 19 * h && !r.font.bold) ++cells;
  EXPECT_EQ(cells, 35 + 35 + 1);
}

TEST_F(AtterbergBody, SummaryBoxBesideTheGraph) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  const AtterbergBodyLayout k = LayoutAtterbergBody(preview, PageTarget::Preview);
  const double S = 4000 + 19.3 * k.line, X = 3500 + 3 * k.column;
  EXPECT_DOUBLE_EQ(k.summaryTop, S);
  EXPECT_DOUBLE_EQ(k.summaryLeft, X);
  EXPECT_EQ(FindText(d.body, "Summary of Test Results")->at, QPointF(X, S));
  const char* rows[][2] = {{"Liquid Limit (LL) ", "49.96 %"},
                           {"Plastic Limit (PL) ", "22.97 %"},
                           {"Plasticity Index (PI) ", "26.99 %"},
                           {"Flow Index (FI) ", "23.15"}};
  for (int i = 0; i < 4; ++i) {
    const DrawRecord* label = FindText(d.body, rows[i][0]);
    const DrawRecord* value = FindText(d.body, rows[i][1]);
    ASSERT_TRUE(label && value) << rows[i][0];
    EXPECT_EQ(label->at, QPointF(X + 200, S + (i + 1) * k.line)) << rows[i][0];
    EXPECT_EQ(value->at, QPointF(X + k.column + 700, S + (i + 1) * k.line)) << rows[i][1];
  }
  // The graph: the outer box at (L, T + 20.25h), the plot 60 twips left of
  // its place inside it.
  EXPECT_EQ(k.outerBox, QRectF(500, 4000 + 20.25 * k.line, 6975, 4455));
  EXPECT_EQ(k.plotBox, QRectF(500 + 1320 - 60, 4000 + 20.25 * k.line + 360, 5055, 3255));
}

// Every rule of the body, in drawing order, with its place and weight: each
// table's box, head rule and column rules (thick) and row rules (thin), the
// plastic limit table's thick rule over its average row, then the summary
// box with its divider and row rules.
TEST_F(AtterbergBody, RulesInPlaceAndWeight) {
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(target == PageTarget::Preview ? "preview" : "printer");
    std::unique_ptr<PrinterSurface> paper;
    Surface* s = &preview;
    if (target == PageTarget::Printer) {
      paper = std::make_unique<PrinterSurface>(path(QStringLiteral("rules.pdf")));
      s = paper.get();
    }
    const Drawn d = DrawPage(*s, Fixture(), kApprover, target);
    const AtterbergBodyLayout k = LayoutAtterbergBody(*s, target);
    const double T = target == PageTarget::Preview ? 4000 : 3800;
    const double h = k.line, c = k.column, R = s->scaleWidth() - 500;
    std::vector<Rule> expected;
    auto table = [&](double top, double bottom, double columnsEnd, int firstThin) {
      expected.push_back({K::Box, QLineF(500, T + top * h, R, T + bottom * h), 2});
      expected.push_back({K::Segment, QLineF(500, T + (top + 1) * h, R, T + (top + 1) * h), 2});
      expected.push_back({K::Segment, QLineF(3500, T + top * h, 3500, T + bottom * h), 2});
      for (int j = 1; j <= 4; ++j)
        expected.push_back(
            {K::Segment, QLineF(3500 + j * c, T + top * h, 3500 + j * c, T + columnsEnd * h), 2});
      for (int i = 1; i <= 7; ++i) {
        const double y = T + (firstThin + i) * h;
        expected.push_back({K::Segment, QLineF(500, y, R, y), 1});
      }
    };
    table(1, 9, 9, 2);
    table(10, 19, 18, 10);
    expected.push_back({K::Segment, QLineF(500, T + 18 * h, R, T + 18 * h), 2});
    const double S = T + 19.3 * h, X = 3500 + 3 * c;
    expected.push_back({K::Box, QLineF(X, S + h, X + 2 * c, S + 5 * h), 2});
    expected.push_back({K::Segment, QLineF(X + c + 300, S + h, X + c + 300, S + 5 * h), 2});
    for (int i = 2; i <= 4; ++i)
      expected.push_back({K::Segment, QLineF(X, S + i * h, X + 2 * c, S + i * h), 1});

    ExpectRules(d.body, expected, QColor(Qt::black));
  }
}

TEST_F(AtterbergBody, KeepsItsLayoutOnTheA4Page) {
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(target == PageTarget::Preview ? "preview" : "printer");
    std::unique_ptr<PrinterSurface> paper;
    Surface* s = &preview;
    if (target == PageTarget::Printer) {
      paper = std::make_unique<PrinterSurface>(path(QStringLiteral("layout.pdf")));
      s = paper.get();
    }
    const Drawn d = DrawPage(*s, Fixture(), kApprover, target);
    const AtterbergBodyLayout k = LayoutAtterbergBody(*s, target);
    const double SW = s->scaleWidth(), SH = s->scaleHeight();

    // The header block ends above the body top; the body starts there.
    const QRectF body = Union(d.body, 0, d.body.size()).united(k.outerBox);
    EXPECT_LE(d.headerBottom, k.top);
    EXPECT_GE(body.top(), k.top - 1);
    // Everything on the printable page, above the frame's database line.
    EXPECT_GE(body.left(), 0);
    EXPECT_LE(body.right(), SW);
    EXPECT_LE(body.bottom(), SH - 700);

    // The parts of the body do not run into each other.
    auto index = [&](const QString& text) {
      return size_t(std::find_if(d.body.begin(), d.body.end(),
                                 [&](const DrawRecord& r) { return r.text == text; }) -
                    d.body.begin());
    };
    const size_t plastic = index("Plastic Limit Determination");
    const size_t sign = index("Tested by ");
    size_t summary = plastic;
    while (summary < d.body.size() && d.body[summary].kind != K::Box) ++summary;
    ++summary;  // the plastic limit table's own box is its first rule
    while (summary < d.body.size() && d.body[summary].kind != K::Box) ++summary;
    ASSERT_LT(summary, sign);
    const std::pair<const char*, QRectF> parts[] = {
        {"liquid limit table", Union(d.body, 0, plastic)},
        {"plastic limit table", Union(d.body, plastic, summary)},
        {"summary", Union(d.body, summary, sign)},
        {"graph", k.outerBox.united(k.plotBox)},
        {"signature", Union(d.body, sign, d.body.size())}};
    for (const auto& p : parts) EXPECT_FALSE(p.second.isNull()) << p.first;
    for (size_t i = 0; i < std::size(parts); ++i)
      for (size_t j = i + 1; j < std::size(parts); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " / " << parts[j].first;

    // No two texts run into each other.
    const auto texts = Texts(d.body);
    for (size_t i = 0; i < texts.size(); ++i) {
      if (texts[i].text.trimmed().isEmpty()) continue;
      for (size_t j = i + 1; j < texts.size(); ++j) {
        if (texts[j].text.trimmed().isEmpty()) continue;
        EXPECT_FALSE(Overlap(texts[i].bounds, texts[j].bounds))
            << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
      }
    }
    // Table texts inside their tables, summary texts inside the summary box.
    for (const DrawRecord& r : texts) {
      if (r.text.trimmed().isEmpty()) continue;
      const double y = r.at.y();
      if (y >= k.top + k.line - 1 && y < k.top + 19 * k.line && !r.text.endsWith("Determination")) {
        EXPECT_GE(r.bounds.left(), 500) << r.text.toStdString();
        EXPECT_LE(r.bounds.right(), SW - 500) << r.text.toStdString();
      }
      if (y > k.summaryTop + 0.5 * k.line && y < k.summaryTop + 5 * k.line) {
        EXPECT_GE(r.bounds.left(), k.summaryLeft) << r.text.toStdString();
        EXPECT_LE(r.bounds.right(), k.summaryLeft + 2 * k.column) << r.text.toStdString();
      }
    }
    if (paper) {
      EXPECT_TRUE(paper->endDoc());
    }
  }
}

TEST_F(AtterbergBody, PreviewAndPaperDifferInBodyTopAndSignatureBase) {
  const AtterbergReportData data = Fixture();
  const Drawn onScreen = DrawPage(preview, data, kApprover, PageTarget::Preview);
  PrinterSurface paper(path(QStringLiteral("both.pdf")));
  const Drawn onPaper = DrawPage(paper, data, kApprover, PageTarget::Printer);
  ASSERT_TRUE(paper.endDoc()) << paper.errorString().toStdString();
  const double h = LayoutAtterbergBody(preview, PageTarget::Preview).line;

  const auto a = Texts(onScreen.body), b = Texts(onPaper.body);
  ASSERT_EQ(a.size(), b.size());
  bool signature = false;
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].text, b[i].text);
    signature = signature || a[i].text == "Tested by ";
    EXPECT_DOUBLE_EQ(a[i].at.x(), b[i].at.x()) << a[i].text.toStdString();
    // The body stands 200 twips lower on the preview, the signature block one line.
    EXPECT_NEAR(a[i].at.y() - b[i].at.y(), signature ? h : 200, 1e-6) << a[i].text.toStdString();
  }
  // The signature lines at (B + 1) h, (B + 4) h and (B + 7) h.
  EXPECT_NEAR(FindText(onScreen.body, "Tested by ")->at.y(), 38 * h, 1e-6);
  EXPECT_NEAR(FindText(onScreen.body, "Checked by ")->at.y(), 41 * h, 1e-6);
  EXPECT_NEAR(FindText(onScreen.body, "Approved by " + kDots)->at.y(), 44 * h, 1e-6);
  EXPECT_NEAR(FindText(onPaper.body, "Tested by ")->at.y(), 37 * h, 1e-6);
  // The dotted lines end at R.
  for (const DrawRecord& r : a)
    if (r.text.endsWith(kDots)) {
      EXPECT_NEAR(r.bounds.right(), preview.scaleWidth() - 500, 1e-6);
    }
}

TEST_F(AtterbergBody, FlowCurveDrawnAtItsPlaceOnPreviewAndPaper) {
  const AtterbergReportData data = Fixture();
  DrawPage(preview, data, kApprover, PageTarget::Preview);
  const AtterbergBodyLayout k = LayoutAtterbergBody(preview, PageTarget::Preview);
  // The preview image: the outer box's grey and the plot's white, each at
  // its place on the sheet (the printable area starts at the margin).
  const QImage& img = preview.image();
  const double px = img.width() / preview.scaleWidth(), py = img.height() / preview.scaleHeight();
  auto at = [&](double x, double y) { return QColor(img.pixel(int(x * px), int(y * py))); };
  const QColor grey = vb::Color(kOuterBack);
  EXPECT_EQ(at(k.outerBox.left() + 150, k.outerBox.top() + 150), grey);
  EXPECT_EQ(at(k.outerBox.right() - 150, k.outerBox.bottom() - 150), grey);
  EXPECT_EQ(at(k.plotBox.left() + 2800, k.plotBox.top() + 2500), QColor(Qt::white));
  EXPECT_EQ(at(k.outerBox.left() - 100, k.outerBox.top() + 150), QColor(Qt::white));
  EXPECT_EQ(at(k.outerBox.right() + 40, k.outerBox.top() + 150), QColor(Qt::white));

  const QString pdf = path(QStringLiteral("atterberg.pdf"));
  PrinterSurface paper(pdf);
  DrawPage(paper, data, kApprover, PageTarget::Printer);
  ASSERT_TRUE(paper.endDoc()) << paper.errorString().toStdString();
  Keep(pdf);
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  EXPECT_EQ(pdftools::PageCount(pdf), 1);
  const QString text = pdftools::Text(pdf, 1);
  // The graph's texts are the printer's own text, not a picture of it.
  for (const QString& t : {QStringLiteral("Liquid Limit Determination"), QStringLiteral("Plastic Limit Determination"),
                           QStringLiteral("Mass of Can + Wet Soil, (g)"), QStringLiteral("53.97"),
                           QStringLiteral("22.97 %"), QStringLiteral("26.99 %"), QStringLiteral("Flow Index (FI)"),
                           QStringLiteral("LL = 49.96 %"), QStringLiteral("N = 25"), QStringLiteral("Number of Blows"),
                           QStringLiteral("Approved by ") + kDots, "(" + kApprover + ")"})
    EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
  // The outer box's grey at its place on paper (points from the sheet's corner).
  const PageGeometry a4 = PageGeometry::A4();
  const double dpi = 72, toPx = dpi / 1440;
  const QRectF paperBox = LayoutAtterbergBody(paper, PageTarget::Printer).outerBox.translated(a4.printable.topLeft());
  const QImage region = pdftools::Render(pdf, 1, int(dpi), int(paperBox.left() * toPx) + 3,
                                         int(paperBox.top() * toPx) + 3, 4, 4);
  ASSERT_FALSE(region.isNull());
  EXPECT_EQ(qGray(region.pixel(1, 1)), qGray(grey.rgb()));
}

TEST_F(AtterbergBody, NonPlasticAndMissingPlasticLimit) {
  AtterbergReportData d = Fixture();
  d.results.plasticityIndex = kNonPlastic;
  const Drawn np = DrawPage(preview, d, kApprover, PageTarget::Preview);
  EXPECT_TRUE(TextList(np.body).contains("NP"));
  EXPECT_FALSE(TextList(np.body).contains("NP %"));

  d.results.plasticLimit.clear();
  d.results.plasticityIndex.clear();
  ImageSurface second(QSizeF(1, 1));
  second.matchPage(PageGeometry::A4());
  const Drawn none = DrawPage(second, d, kApprover, PageTarget::Preview);
  EXPECT_EQ(TextList(none.body).count(" %"), 2);
}

TEST_F(AtterbergBody, EmptyWindowStillDrawsEveryRuleAndLabel) {
  const AtterbergReportData empty;  // before any reading, calculation or plot
  const Drawn d = DrawPage(preview, empty, QString(), PageTarget::Preview);
  const QStringList texts = TextList(d.body);
  // Empty boxes print their unit alone, the flow index nothing, names "()".
  EXPECT_EQ(texts.count(" %"), 3);
  EXPECT_EQ(texts.count("()"), 3);
  EXPECT_TRUE(texts.contains(" 5 "));
  EXPECT_TRUE(texts.contains("Average Plastic Limit, (%)"));
  int rules = 0;
  for (const DrawRecord& r : d.body)
    if (r.kind == K::Segment || r.kind == K::Box) ++rules;
  EXPECT_EQ(rules, 2 * (1 + 1 + 1 + 4 + 7) + 1 + (1 + 1 + 3));
  // The graph shows its empty frame: grey box, white plot, no curve.
  const AtterbergBodyLayout k = LayoutAtterbergBody(preview, PageTarget::Preview);
  const QImage& img = preview.image();
  const double px = img.width() / preview.scaleWidth(), py = img.height() / preview.scaleHeight();
  EXPECT_EQ(QColor(img.pixel(int((k.outerBox.left() + 150) * px), int((k.outerBox.top() + 150) * py))),
            vb::Color(kOuterBack));
  int blue = 0;
  const QRectF plot = k.plotBox;
  for (int y = int(plot.top() * py); y < int(plot.bottom() * py); ++y)
    for (int x = int(plot.left() * px); x < int(plot.right() * px); ++x) {
      const QColor c(img.pixel(x, y));
      if (c.blue() > 200 && c.red() < 100) ++blue;
    }
  EXPECT_EQ(blue, 0);
}
