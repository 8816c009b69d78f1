// The sieve analysis report on the A4 preview pages and on paper: the texts
// of page 1 (sample block, sieve table, mass-loss remark, results,
// classification, signatures) and of the landscape chart page, the layout
// between the header block and the foot, what differs between preview and
// paper, empty boxes, and the printed document read back from the PDF.
//
// Set SOILLAB_SCREENSHOTS to keep sieve.pdf and the preview pages there for
// a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>

#include "platform/grid/gridmodel.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/pdftools.h"
#include "platform/surface/printersurface.h"
#include "report/page_frame.h"
#include "report/report_pages.h"
#include "sieve/sieve_calc.h"
#include "sieve/sieve_catalogue.h"
#include "sieve/sieve_graph.h"
#include "sieve/sieve_grids.h"
#include "sieve/sieve_plot.h"
#include "sieve/sieve_report_data.h"
#include "sieve_report/sieve_page.h"
#include "support/drawn_records.h"
#include "support/keep.h"
#include "support/qt_print.h"

using namespace surface;
using report::PageTarget;
using sieve::SieveReportData;

using testsupport::FindText;
using testsupport::OfKind;
using testsupport::TextList;
using testsupport::Texts;

namespace {

const QString kTester = QStringLiteral("นายสมชาย ใจดี");
const QString kChecker = QStringLiteral("Mr. John O'Brien");
const QString kApprover = QStringLiteral("นางสาวกนกพร ศรีสุข");
const QString kDots(50, QLatin1Char('.'));

// The washed sample of five sieves as the window holds it after Calculate,
// Plot Graph and Classify.
std::shared_ptr<SieveReportData> Fixture(bool smooth = false) {
  GridModel g;
  sieve::ShapeSieveGrid(g);
  sieve::BuildSieveSet(g, {6, 8, 12, 18, 19});  // #4, #10, #40, #200, Pan
  const char* masses[5][2] = {{"400", "450"}, {"350", "420"}, {"300", "430"}, {"250", "450"}, {"200", "228"}};
  for (int r = 1; r <= 5; ++r) {
    g.setText(r, sieve::kColMassSieve, QString::fromLatin1(masses[r - 1][0]));
    g.setText(r, sieve::kColMassSieveSoil, QString::fromLatin1(masses[r - 1][1]));
  }
  const sieve::CalcResult calc = sieve::Calculate(g, QStringLiteral("500.00"), QStringLiteral("20.00"));
  EXPECT_TRUE(calc.ok);
  sieve::WorkGrids work;
  sieve::PlotOptions o;
  o.smooth = smooth;
  const sieve::PlotResult plot = sieve::PlotGraph(g, work.MSHData, work.MSH2, work.MSH3, o);
  EXPECT_TRUE(plot.ok);

  auto d = std::make_shared<SieveReportData>();
  d->testCode = QStringLiteral("SieSoil");
  d->material = QStringLiteral("Soil");
  d->header.tester = kTester;
  d->header.checker = kChecker;
  d->header.statusPath = QStringLiteral("Database File is /home/lab/TALU_Road.mdb");
  d->header.client = QStringLiteral("กรมทางหลวงชนบท");
  d->header.project = QStringLiteral("ถนนสาย 12 Highway 12");
  d->header.location = QStringLiteral("กม. 12+500");
  d->header.reportNo = QStringLiteral("R-118");
  d->header.soil = QStringLiteral("Silty sand");
  d->header.testDate = QDate(2024, 3, 9);
  d->txtGsoil = QStringLiteral("500");
  d->txtDwp = QStringLiteral("480.00");
  d->txtWl = QStringLiteral("20.00");
  d->wetSieving = true;
  d->txtP4 = calc.txtP4;
  d->txtP200 = calc.txtP200;
  d->txtErr = calc.txtErr;
  d->MSHSieve.resize(g.rows());
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.cols(); ++c) d->MSHSieve[r].push_back(g.text(r, c));
  d->txtD10 = plot.boxes.txtD10;
  d->txtD30 = plot.boxes.txtD30;
  d->txtD60 = plot.boxes.txtD60;
  d->txtCu = plot.boxes.txtCu;
  d->txtCc = plot.boxes.txtCc;
  d->txtLL = QStringLiteral("32");
  d->txtPL = QStringLiteral("21");
  d->txtSuscs = QStringLiteral("SP-SC");
  d->txtNuscs = QStringLiteral("Poorly-graded sand with clay");
  d->txtSaash = QStringLiteral("A-2-6(0)");
  d->txtMtype = QStringLiteral("Clayey gravel and sand");
  d->graph = sieve::GraphDataFrom(g, work.MSHData, work.MSH3, smooth);
  d->Image3 = sieve::PercentPassingPicture();
  return d;
}

QRectF Union(const std::vector<DrawRecord>& records) {
  QRectF u;
  for (const DrawRecord& r : records) {
    if (r.kind == DrawRecord::Kind::Text && r.text.trimmed().isEmpty()) continue;
    if (r.kind == DrawRecord::Kind::Clear || r.kind == DrawRecord::Kind::NewPage) continue;
    u = u.isNull() ? r.bounds : u.united(r.bounds);
  }
  return u;
}

// The body line height: "DilleniaUPC" at 13 points, not bold.
double BodyLine(Surface& s) {
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontSize(13);
  s.setFontBold(false);
  return s.textHeight(QStringLiteral("n"));
}

// What a text's ink covers across: its bounds without leading and trailing
// blanks (measured in its own font).
QRectF Visible(Surface& s, const DrawRecord& r) {
  const QString t = r.text;
  qsizetype a = 0, b = t.size();
  while (a < b && t[a] == u' ') ++a;
  while (b > a && t[b - 1] == u' ') --b;
  if (a == b) return {};
  s.setFont(r.font);
  const double x0 = r.at.x() + s.textWidth(t.left(a));
  return QRectF(x0, r.bounds.top(), s.textWidth(t.mid(a, b - a)), r.bounds.height());
}

// The texts printed on a label's line to its right, in drawing order: what
// follows a label of the sample block.
QStringList RowAfter(const std::vector<DrawRecord>& page, const QString& label) {
  const DrawRecord* l = FindText(page, label);
  if (!l) return {QStringLiteral("<no label>")};
  QStringList out;
  for (const DrawRecord& r : Texts(page))
    if (r.at.y() == l->at.y() && r.at.x() > l->at.x()) out << r.text;
  return out;
}

bool Overlap(const QRectF& a, const QRectF& b) {
  if (a.isNull() || b.isNull()) return false;
  const QRectF both = a.intersected(b);
  return both.width() > 1 && both.height() > 1;
}

// The body of a page drawn on a fresh preview sheet, recorded.
std::vector<DrawRecord> PreviewPage(ImageSurface& sheet, const SieveReportData& d, int page) {
  sheet.matchPage(PageGeometry::A4(page == 2 ? QPageLayout::Landscape : QPageLayout::Portrait));
  sheet.setRecording(true);
  sheet.clearRecords();
  sieve::SieveReportBody body(std::make_shared<SieveReportData>(d));
  body.drawPage(page, sheet, report::PageContext{PageTarget::Preview, kApprover});
  return sheet.records();
}

class SieveReport : public ::testing::Test {
 protected:
  SieveReport() : sheet(QSizeF(1, 1)) {}
  QString path(const QString& name) const { return dir.filePath(name); }
  static void Keep(const QString& file) { testsupport::KeepFile(file, QFileInfo(file).fileName()); }
  QTemporaryDir dir;
  ImageSurface sheet;
};

}  // namespace

TEST(SieveReportBody, TwoPagesThePortraitOneFirst) {
  sieve::SieveReportBody body(Fixture());
  EXPECT_EQ(body.pageCount(), 2);
  EXPECT_EQ(body.orientation(1), QPageLayout::Portrait);
  EXPECT_EQ(body.orientation(2), QPageLayout::Landscape);
}

TEST(MassLossRemark, JudgesTheLossAgainstTwoPercent) {
  const QString start = QStringLiteral("Remark :  Percent mass loss due to sieving of this test is ");
  const QString less = QStringLiteral(" which is less than 2% then the test need not be rerun.");
  const QString more = QStringLiteral(" which is more than 2% then the test should be rerun.");
  struct Case {
    const char* loss;
    bool moreThanTwo;
  } cases[] = {{"1.99%", false}, {"2.00%", true}, {"0.00%", false}, {"15.40%", true}, {"x%", false}};
  for (const Case& c : cases) {
    const QString loss = QString::fromLatin1(c.loss);
    EXPECT_EQ(sieve::MassLossRemark(loss), start + loss + (c.moreThanTwo ? more : less)) << c.loss;
  }
  EXPECT_EQ(sieve::MassLossRemark(QString()), QString());
  EXPECT_EQ(sieve::MassLossRemark(QStringLiteral("  ")), QString());
}

TEST(HeadingPlasticityIndex, LiquidLessPlasticLimitInShortestForm) {
  struct Case {
    const char* ll;
    const char* pl;
    const char* pi;
  } cases[] = {{"35.2", "20.1", "15.1"}, {"40", "28", "12"}, {"", "20", "-20"}, {"NP", "NP", "NP"},
               {"32", " np", "NP"}, {"20", "25", "NP"}, {"32", "31.996", "NP"}};
  for (const Case& c : cases)
    EXPECT_EQ(sieve::HeadingPlasticityIndex(QString::fromLatin1(c.ll), QString::fromLatin1(c.pl)),
              QString::fromLatin1(c.pi))
        << c.ll << " " << c.pl;
}

TEST_F(SieveReport, PageOnePrintsTheSampleBlockTableResultsAndSignatures) {
  const auto d = Fixture();
  const auto page = PreviewPage(sheet, *d, 1);
  const QStringList texts = TextList(page);
  const QStringList expected = {
      // sample block
      "Dry Mass of Original Sample", " :     ", "500.00", " grams ", "Gravel Fraction ", "  :     ",
      "10.00", "%", "Wet Sieving Method", "Dry Mass after Washing", "480.00", "Sand Fraction ", "80.40",
      "Mass Loss through Washing", "20.00", "Fine Fraction ", "9.60",
      // table
      "Sieve", "Number", "Opening", "(mm)", "Mass of", "Mass of Sieve", "+ Soil", "Mass of Soil",
      "Retained", "Cumulative", "Percent", "Passing", "(g)", "(%)", "#4", "4.75", "400", "450", "50.00",
      "10.0", "90.0", "#10", "2.00", "75.9", "#40", "0.425", "49.8", "#200", "0.075", "9.6", "Pan",
      "48.00", "498.00", "100.0", "0.0",
      "Remark :  Percent mass loss due to sieving of this test is 0.40% which is less than 2% then "
      "the test need not be rerun.",
      // results
      "D10 (mm)", "D30 (mm)", "D60 (mm)", "Cu", "Cc", "0.076", "0.181", "0.779", "10.20", "0.55",
      // classification
      "Engineering Soil Classification (LL = 32 % PI = 11 %)",
      "Unified Soil Classification System (USCS)", "AASHTO Classification System", "Group Symbol",
      "SP-SC", "Group Name", "Poorly-graded sand with clay", "A-2-6(0)", "Typical Names",
      "Clayey gravel and sand",
      // signatures
      "Tested by ", kDots, "(" + kTester + ")", "Checked by ", "(" + kChecker + ")",
      "Approved by " + kDots, "(" + kApprover + ")"};
  for (const QString& t : expected) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
  // The header lines and the result labels bold, the cells regular, all at 13
  // points; the signature lines at 15.
  EXPECT_TRUE(FindText(page, "Opening")->font.bold);
  EXPECT_TRUE(FindText(page, "D10 (mm)")->font.bold);
  EXPECT_TRUE(FindText(page, "Unified Soil Classification System (USCS)")->font.bold);
  EXPECT_FALSE(FindText(page, "4.75")->font.bold);
  EXPECT_FALSE(FindText(page, "SP-SC")->font.bold);
  EXPECT_EQ(FindText(page, "4.75")->font.size, 13);
  EXPECT_EQ(FindText(page, "Tested by ")->font.size, 15);
  EXPECT_EQ(FindText(page, "4.75")->font.name, "DilleniaUPC");
  // Every one of the ten rows prints all eight cells, empty or not.
  EXPECT_EQ(texts.count(QString()), 5 * 8 + 1);  // rows 6-10 and the pan's opening
}

// The places the Parts fix: the sample block three lines high under a blank
// line, masses ending at one X and fractions starting at one, the table's
// cells centred in eight columns of U, row r one line below row r - 1, the
// remark right under the tenth row.
TEST_F(SieveReport, PageOnePlacesItsBlocksOnTheirLines) {
  const auto d = Fixture();
  const auto page = PreviewPage(sheet, *d, 1);
  const double W = sheet.scaleWidth(), U = (W - 1000) / 8, X1 = 500 + 2 * U;
  const double LH = BodyLine(sheet);
  for (const char* mass : {"500.00", "480.00", "20.00"}) {
    const DrawRecord* r = FindText(page, QString::fromLatin1(mass));
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(r->bounds.right(), FindText(page, "500.00")->bounds.right(), 1e-6) << mass;
  }
  for (const char* f : {"10.00", "80.40", "9.60"})
    EXPECT_NEAR(FindText(page, QString::fromLatin1(f))->at.x(), FindText(page, "10.00")->at.x(), 1e-6) << f;
  EXPECT_NEAR(FindText(page, "Dry Mass of Original Sample")->at.y(), 3800 + LH, 1e-6);
  EXPECT_NEAR(FindText(page, "Mass Loss through Washing")->at.y(), 3800 + 3 * LH, 1e-6);
  EXPECT_NEAR(FindText(page, "Wet Sieving Method")->bounds.center().x(), 500 + U, 1);
  EXPECT_NEAR(FindText(page, "Dry Mass of Original Sample")->at.x(), X1 + 900, 1e-6);

  const double body = 4300 + 6.5 * LH;
  struct Cell {
    const char* text;
    int col;
    int row;
  } cells[] = {{"#4", 0, 1}, {"4.75", 1, 1}, {"90.0", 7, 1}, {"Pan", 0, 5}, {"498.00", 5, 5}};
  for (const Cell& c : cells) {
    const DrawRecord* r = FindText(page, QString::fromLatin1(c.text));
    ASSERT_NE(r, nullptr) << c.text;
    EXPECT_NEAR(r->bounds.center().x(), 500 + (c.col + 0.5) * U, 1) << c.text;
    EXPECT_NEAR(r->at.y(), body + (c.row - 1) * LH, 1e-6) << c.text;
  }
  const DrawRecord* remark = nullptr;
  for (const DrawRecord& r : Texts(page))
    if (r.text.startsWith("Remark")) remark = &r;
  ASSERT_NE(remark, nullptr);
  EXPECT_NEAR(remark->at.y(), body + 10 * LH, 1e-6);
  EXPECT_NEAR(remark->at.x(), 500, 1e-6);
  // The preview's results stand 30.8 lines down, the paper's 29.8.
  EXPECT_NEAR(FindText(page, "D10 (mm)")->at.y(), 31.8 * LH, 1e-6);
}

// Page 1 on the A4 preview: header block above the body, the body inside
// the printable page and above its foot line, the blocks and texts apart.
TEST_F(SieveReport, PageOneKeepsItsLayoutOnTheA4Page) {
  const auto d = Fixture();
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(target == PageTarget::Preview ? "preview" : "paper");
    ImageSurface s(QSizeF(1, 1));
    s.matchPage(PageGeometry::A4());
    s.setRecording(true);
    report::DrawPageFrame(s, {d->testCode, d->header, report::LoadBrand()}, target);
    const QRectF header = Union(Texts(s.records()));
    s.clearRecords();
    sieve::DrawSievePage(s, *d, kApprover, target);
    const auto page = s.records();
    const QRectF body = Union(page);
    EXPECT_GE(body.top(), sieve::kSieveBodyTop);
    EXPECT_GE(body.left(), 0);
    EXPECT_LE(body.right(), s.scaleWidth());
    EXPECT_LE(body.bottom(), s.scaleHeight() - 700);
    (void)header;

    // Sections in drawing order: sample block, table, results,
    // classification, signatures.
    auto from = [&](const QString& text) {
      return size_t(std::find_if(page.begin(), page.end(), [&](const DrawRecord& r) { return r.text == text; }) -
                    page.begin());
    };
    const size_t table = from("Sieve"), results = from("D10 (mm)"),
                 cls = from("Engineering Soil Classification (LL = 32 % PI = 11 %)"),
                 sign = from("Tested by ");
    ASSERT_LT(table, results);
    ASSERT_LT(results, cls);
    ASSERT_LT(cls, sign);
    // The table starts with its white header band.
    const size_t tableStart = size_t(
        std::find_if(page.begin(), page.end(),
                     [](const DrawRecord& r) { return r.kind == DrawRecord::Kind::FilledBox; }) -
        page.begin());
    ASSERT_LT(tableStart, table);
    auto part = [&](size_t a, size_t b) {
      return Union(std::vector<DrawRecord>(page.begin() + long(a), page.begin() + long(b)));
    };
    // The results' grid is drawn before its labels.
    size_t resultsStart = results;
    while (resultsStart > 0 && page[resultsStart - 1].kind != DrawRecord::Kind::Text) --resultsStart;
    const std::pair<const char*, QRectF> parts[] = {{"sample", part(0, tableStart)},
                                                    {"table", part(tableStart, resultsStart)},
                                                    {"results", part(resultsStart, cls)},
                                                    {"classification", part(cls, sign)},
                                                    {"signatures", part(sign, page.size())}};
    for (size_t i = 0; i < std::size(parts); ++i)
      for (size_t j = i + 1; j < std::size(parts); ++j)
        EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " / " << parts[j].first;
    // Every cell and label of the table stays inside the table's frame.
    const QRectF tableBox = part(tableStart, resultsStart);
    for (const DrawRecord& r : Texts(std::vector<DrawRecord>(page.begin() + long(table), page.begin() + long(resultsStart))))
      if (!r.text.startsWith("Remark") && !r.text.isEmpty()) {
        EXPECT_TRUE(tableBox.contains(r.bounds)) << r.text.toStdString();
      }
    // No two texts run into each other.
    const auto texts = Texts(page);
    for (size_t i = 0; i < texts.size(); ++i) {
      const QRectF a = Visible(s, texts[i]);
      for (size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(Overlap(a, Visible(s, texts[j])))
            << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
      }
    }
  }
}

// Empty boxes are no errors: no remark for an empty loss, no classification
// block for blank limits, nothing between the colon and "grams" for an
// empty mass, no fractions without the percentages they come from.
TEST_F(SieveReport, EmptyBoxesLeaveTheirPartsOut) {
  auto d = Fixture();
  d->txtErr.clear();
  d->txtLL = QStringLiteral("  ");
  d->txtPL.clear();
  d->txtDwp.clear();
  d->txtWl.clear();
  d->wetSieving = false;
  d->txtP4.clear();
  d->txtP200.clear();
  d->txtD60 = QStringLiteral("  D60 = ");
  const auto page = PreviewPage(sheet, *d, 1);
  const QStringList texts = TextList(page);
  for (const QString& t : texts) {
    EXPECT_FALSE(t.startsWith("Remark")) << t.toStdString();
    EXPECT_FALSE(t.startsWith("Engineering")) << t.toStdString();
  }
  EXPECT_FALSE(texts.contains("Group Symbol"));
  EXPECT_TRUE(texts.contains("Dry Sieving Method"));
  EXPECT_EQ(RowAfter(page, "Dry Mass after Washing"),
            QStringList({" :     ", "", " grams ", "Sand Fraction ", "  :     "}));
  for (const char* fraction : {"Gravel Fraction ", "Sand Fraction ", "Fine Fraction "})
    EXPECT_EQ(RowAfter(page, QString::fromLatin1(fraction)), QStringList({"  :     "})) << fraction;
  EXPECT_TRUE(texts.contains("Tested by "));
  EXPECT_FALSE(texts.contains("0.779"));
}

// A fraction is printed only when the sieves that bound it are in the set:
// gravel needs No. 4, fines No. 200, sand both. Calculate leaves the box of
// a sieve that is not in the set blank; the fraction is then left blank,
// its "%" with it.
TEST_F(SieveReport, FractionsNeedTheirBoundingSieves) {
  struct Case {
    const char* p4;
    const char* p200;
    QStringList gravel, sand, fine;  // what follows each label
  } cases[] = {
      {"64.3", "12.1", {"  :     ", "35.70", "%"}, {"  :     ", "52.20", "%"}, {"  :     ", "12.10", "%"}},
      {"", "9.6", {"  :     "}, {"  :     "}, {"  :     ", "9.60", "%"}},
      {"90.0", "", {"  :     ", "10.00", "%"}, {"  :     "}, {"  :     "}},
      {"  ", "  ", {"  :     "}, {"  :     "}, {"  :     "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("P4 \"") + c.p4 + "\", P200 \"" + c.p200 + "\"");
    auto d = Fixture();
    d->txtP4 = QString::fromLatin1(c.p4);
    d->txtP200 = QString::fromLatin1(c.p200);
    const auto page = PreviewPage(sheet, *d, 1);
    EXPECT_EQ(RowAfter(page, "Gravel Fraction "), c.gravel);
    EXPECT_EQ(RowAfter(page, "Sand Fraction "), c.sand);
    EXPECT_EQ(RowAfter(page, "Fine Fraction "), c.fine);
  }
}

// The heading shows the plasticity index as the classification reads it:
// a plastic limit above the liquid limit is a non-plastic soil, never a
// negative index; a unit follows a number only.
TEST_F(SieveReport, ClassificationHeadingShowsANonPlasticSoilAsNP) {
  struct Case {
    const char* ll;
    const char* pl;
    const char* heading;
  } cases[] = {{"20", "25", "Engineering Soil Classification (LL = 20 % PI = NP)"},
               {"25", "25", "Engineering Soil Classification (LL = 25 % PI = NP)"},
               {"35.2", "20.1", "Engineering Soil Classification (LL = 35.2 % PI = 15.1 %)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("LL ") + c.ll + ", PL " + c.pl);
    auto d = Fixture();
    d->txtLL = QString::fromLatin1(c.ll);
    d->txtPL = QString::fromLatin1(c.pl);
    const QStringList texts = TextList(PreviewPage(sheet, *d, 1));
    EXPECT_TRUE(texts.contains(QString::fromLatin1(c.heading))) << texts.join(" | ").toStdString();
  }
}

// Wide numbers of the sample block keep clear of their neighbours on the
// line, by at least a blank's width of ink to ink: masses of four and five
// digits after their colon and before " grams ", as three-digit ones are,
// and a whole gravel fraction (100.00) before its "%".
TEST_F(SieveReport, WideNumbersKeepClearOfTheirNeighbours) {
  auto d = Fixture();
  d->txtGsoil = QStringLiteral("1234.567");
  d->txtDwp = QStringLiteral("9999.99");
  d->txtWl = QStringLiteral("12345");
  d->txtP4 = QStringLiteral("0.0");
  struct Case {
    const char* number;
    const char* before;
    const char* after;
  } cases[] = {{"1234.57", " :     ", " grams "},
               {"9999.99", " :     ", " grams "},
               {"12345.00", " :     ", " grams "},
               {"100.00", "  :     ", "%"}};
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(target == PageTarget::Preview ? "preview" : "paper");
    ImageSurface s(QSizeF(1, 1));
    s.matchPage(PageGeometry::A4());
    s.setRecording(true);
    sieve::DrawSievePage(s, *d, kApprover, target);
    const auto page = s.records();
    BodyLine(s);
    const double blank = s.textWidth(QStringLiteral(" "));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.number);
      const DrawRecord* number = FindText(page, QString::fromLatin1(c.number));
      ASSERT_NE(number, nullptr);
      // The texts next to it on its line.
      const DrawRecord *left = nullptr, *right = nullptr;
      for (const DrawRecord& r : Texts(page)) {
        if (r.at.y() != number->at.y() || r.text.isEmpty()) continue;
        if (r.at.x() < number->at.x() && (!left || r.at.x() > left->at.x())) left = &r;
        if (r.at.x() > number->at.x() && (!right || r.at.x() < right->at.x())) right = &r;
      }
      ASSERT_TRUE(left && right);
      EXPECT_EQ(left->text, QString::fromLatin1(c.before));
      EXPECT_EQ(right->text, QString::fromLatin1(c.after));
      const QRectF ink = Visible(s, *number);
      EXPECT_GE(ink.left() - Visible(s, *left).right(), blank);
      EXPECT_GE(Visible(s, *right).left() - ink.right(), blank);
    }
    if (target == PageTarget::Preview)
      testsupport::KeepPicture(s.image(), QStringLiteral("sieve_wide_numbers.png"));
  }
}

TEST_F(SieveReport, ChartPageDrawsItsFrameBandPointsAndCurve) {
  const auto d = Fixture();
  const auto page = PreviewPage(sheet, *d, 2);
  const double Wp = std::nearbyint(sheet.width()), Hp = std::nearbyint(sheet.height());
  ASSERT_GT(Wp, Hp);
  const QStringList texts = TextList(page);
  const QStringList expected = {d->header.statusPath, "Page : 2", "0.01", "0.10", "1.00", "10.00", "100.00",
                                " 0 ", " 50 ", " 100 ", "3''", "1''", "3/4''", "1/2''", "3/8''", "#4", "#10",
                                "#20", "#40", "#60", "#100", "#140", "#200", "U.S. Standard Sieve Size",
                                "Gravel", "Sand", "Silt or Clay", "Coarse", "Fine", "Medium", "75", "19",
                                "4.75", "2", "0.425", "0.075", "Unified and USBR", "Grain Size(mm)",
                                "PARTICLE SIZE DISTRIBUTION CURVE"};
  for (const QString& t : expected) EXPECT_TRUE(texts.contains(t)) << t.toStdString();

  const sieve::GradingScale sc = sieve::ChartPageScale(Wp, Hp);
  const double xL = 1.5 / 11 * Wp, xR = 10.0 / 11 * Wp, yT = 4.5 / 16 * Hp, yB = 13.0 / 16 * Hp;
  // The frame, and the points at their sizes and percentages: four sieves
  // above the pan, orange, radius 50 on the preview.
  const auto boxes = OfKind(page, DrawRecord::Kind::Box);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].bounds, QRectF(QPointF(xL, yT), QPointF(xR, yB)));
  const auto circles = OfKind(page, DrawRecord::Kind::Circle);
  ASSERT_EQ(circles.size(), 4u);
  const double sizes[] = {4.75, 2.0, 0.425, 0.075}, passing[] = {90.0, 75.9, 49.8, 9.6};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(circles[i].at.x(), sc.x(sizes[i]), 1e-6);
    EXPECT_NEAR(circles[i].at.y(), sc.y(passing[i]), 1e-6);
    EXPECT_EQ(circles[i].radius, 50);
    EXPECT_EQ(circles[i].fillColor, QColor(255, 128, 0));
  }
  // Three blue segments joining them, after the points.
  const auto segments = OfKind(page, DrawRecord::Kind::Segment);
  std::vector<DrawRecord> curve;
  for (const DrawRecord& r : segments)
    if (r.color == QColor(0, 0, 255)) curve.push_back(r);
  ASSERT_EQ(curve.size(), 3u);
  EXPECT_EQ(curve[0].line, QLineF(sc.x(4.75), sc.y(90.0), sc.x(2.0), sc.y(75.9)));
  // The vertical axis title picture at 700, 5900 on the preview.
  const auto pictures = OfKind(page, DrawRecord::Kind::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].bounds, QRectF(700, 5900, 550, 1800));
  // The decade grid anchored at the right edge: 100 mm's heavy line a few
  // twips right of the frame's left edge.
  bool found = false;
  for (const DrawRecord& r : segments)
    if (r.drawWidth == 2 && std::abs(r.line.x1() - (xR - 4 * sc.decade)) < 1e-6) found = true;
  EXPECT_TRUE(found);
  EXPECT_LT(xR - 4 * sc.decade - xL, 4);
  EXPECT_GE(xR - 4 * sc.decade - xL, 0);
}

// Everything of the chart page on the landscape sheet, the band above the
// plot, the title and the axis title clear of the plot.
TEST_F(SieveReport, ChartPageKeepsItsLayoutOnTheLandscapePage) {
  const auto page = PreviewPage(sheet, *Fixture(), 2);
  const double Hp = sheet.height();
  const QRectF all = Union(page);
  EXPECT_GE(all.left(), 0);
  EXPECT_GE(all.top(), 0);
  EXPECT_LE(all.right(), sheet.scaleWidth());
  EXPECT_LE(all.bottom(), sheet.scaleHeight());
  const double yT = 4.5 / 16 * Hp, yB = 13.0 / 16 * Hp;
  const DrawRecord* title = FindText(page, "PARTICLE SIZE DISTRIBUTION CURVE");
  ASSERT_NE(title, nullptr);
  EXPECT_TRUE(title->font.bold);
  EXPECT_LT(title->bounds.bottom(), 2.0 / 16 * Hp);
  EXPECT_GT(FindText(page, "Unified and USBR")->bounds.top(), 2.0 / 16 * Hp);
  EXPECT_LT(FindText(page, "Unified and USBR")->bounds.bottom(), FindText(page, "#200")->bounds.top() + 1);
  EXPECT_LE(FindText(page, "#200")->bounds.bottom(), yT + 1);
  EXPECT_GT(FindText(page, "Grain Size(mm)")->bounds.top(), FindText(page, "100.00")->bounds.bottom() - 1);
  EXPECT_FALSE(FindText(page, "Grain Size(mm)")->font.bold);  // regular on the preview
  EXPECT_GT(FindText(page, "Page : 2")->bounds.top(), yB);
}

// The smoothed curve runs through the spline's rows; the points stay at
// the sieves.
TEST_F(SieveReport, ChartPageDrawsTheSmoothedCurve) {
  const auto d = Fixture(true);
  const auto page = PreviewPage(sheet, *d, 2);
  EXPECT_EQ(OfKind(page, DrawRecord::Kind::Circle).size(), 4u);
  size_t blue = 0;
  for (const DrawRecord& r : OfKind(page, DrawRecord::Kind::Segment))
    if (r.color == QColor(0, 0, 255)) ++blue;
  EXPECT_EQ(blue, d->graph.curve.size() - 1);
  EXPECT_GT(blue, 400u);
}

// Rows with an empty, zero or negative size have no place on the log axis
// and are skipped; the points end at the first blank name.
TEST_F(SieveReport, ChartPageSkipsRowsWithoutASize) {
  auto d = Fixture();
  d->graph.curve = {{4.75, 90}, {0, 80}, {-1, 70}, {2.0, 75.9}};
  d->graph.markers.resize(2);
  const auto page = PreviewPage(sheet, *d, 2);
  EXPECT_EQ(OfKind(page, DrawRecord::Kind::Circle).size(), 2u);
  std::vector<DrawRecord> curve;
  for (const DrawRecord& r : OfKind(page, DrawRecord::Kind::Segment))
    if (r.color == QColor(0, 0, 255)) curve.push_back(r);
  ASSERT_EQ(curve.size(), 1u);
  for (double v : {curve[0].line.x1(), curve[0].line.x2(), curve[0].line.y1(), curve[0].line.y2()})
    EXPECT_TRUE(std::isfinite(v));
}

// Preview and paper differ where the Parts say: page 1's three lower blocks
// one line higher and the classification labels 50 twips further left on
// paper; page 2's foot, label, weights, point size, curve and picture.
TEST_F(SieveReport, PaperDiffersFromThePreviewWhereThePartsSay) {
  const auto d = Fixture();
  ImageSurface paper(QSizeF(1, 1));
  paper.matchPage(PageGeometry::A4());
  paper.setRecording(true);
  sieve::DrawSievePage(paper, *d, kApprover, PageTarget::Printer);
  const auto preview = PreviewPage(sheet, *d, 1);
  const double LH = BodyLine(sheet);
  const auto a = Texts(preview), b = Texts(paper.records());
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].text, b[i].text);
    // The remark ends 29.7 lines down; paper's results start at 30.8.
    const bool lower = b[i].at.y() > 30.5 * LH;
    const bool label =
        a[i].text == "Group Symbol" || a[i].text == "Group Name" || a[i].text == "Typical Names";
    const double dx = label ? 50 : 0;
    EXPECT_NEAR(a[i].at.x() - b[i].at.x(), dx, 1e-6) << a[i].text.toStdString();
    EXPECT_NEAR(a[i].at.y() - b[i].at.y(), lower ? LH : 0, 1e-6) << a[i].text.toStdString();
  }

  ImageSurface paper2(QSizeF(1, 1));
  paper2.matchPage(PageGeometry::A4(QPageLayout::Landscape));
  paper2.setRecording(true);
  sieve::DrawGradingChartPage(paper2, *d, PageTarget::Printer);
  const auto p2 = paper2.records();
  EXPECT_NE(FindText(p2, "Page 2 "), nullptr);
  EXPECT_EQ(FindText(p2, "Page : 2"), nullptr);
  EXPECT_NEAR(FindText(p2, d->header.statusPath)->at.x(), 1000, 1e-6);
  EXPECT_TRUE(FindText(p2, "Grain Size(mm)")->font.bold);
  const auto circles = OfKind(p2, DrawRecord::Kind::Circle);
  ASSERT_EQ(circles.size(), 4u);
  EXPECT_EQ(circles[0].radius, 40);
  EXPECT_EQ(circles[0].drawWidth, 2);
  const auto segments = OfKind(p2, DrawRecord::Kind::Segment);
  EXPECT_EQ(segments.back().drawWidth, 6);
  EXPECT_EQ(segments.back().color, QColor(Qt::black));
  EXPECT_EQ(OfKind(p2, DrawRecord::Kind::Box)[0].drawWidth, 10);
  EXPECT_EQ(OfKind(p2, DrawRecord::Kind::Picture)[0].bounds, QRectF(700, 5600, 550, 1800));
}

// The print run: the cover page, page 1 upright and the chart page turned,
// with the window's values in the PDF's text.
TEST_F(SieveReport, PrintsCoverPageOneAndTheLandscapeChart) {
  const QString pdf = path(QStringLiteral("sieve.pdf"));
  sieve::SieveReportBody body(Fixture());
  {
    PrinterSurface printer(pdf);
    QString error;
    ASSERT_TRUE(report::PrintReport(printer, body, &error)) << error.toStdString();
  }
  // The preview pages too, for a look.
  for (int page = 1; page <= 2; ++page) {
    ImageSurface s(QSizeF(1, 1));
    report::DrawPreviewPage(s, &body, page);
    testsupport::KeepPicture(s.image(), QStringLiteral("sieve_preview_%1.png").arg(page));
  }
  Keep(pdf);
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  ASSERT_EQ(pdftools::PageCount(pdf), 3);
  EXPECT_EQ(pdftools::PageSizes(pdf), QStringList({"595 x 842", "595 x 842", "842 x 595"}));
  const QString one = pdftools::Text(pdf, 2), two = pdftools::Text(pdf, 3);
  for (const char* t : {"Page 1", "Dry Mass of Original Sample", "500.00", "Wet Sieving Method", "80.40",
                        "Percent", "Passing", "498.00", "0.40%", "need not be rerun", "0.779", "10.20",
                        "SP-SC", "Poorly-graded sand with clay", "A-2-6(0)", "Clayey gravel and sand",
                        "R-118"})
    EXPECT_TRUE(one.contains(QString::fromUtf8(t))) << t << "\n" << one.toStdString();
  EXPECT_TRUE(one.contains("(" + kTester + ")")) << one.toStdString();
  // ("Unified" may come back with its "fi" joined into one letter.)
  for (const char* t : {"PARTICLE SIZE DISTRIBUTION CURVE", "U.S. Standard Sieve Size", "and USBR",
                        "Silt or Clay", "Page 2", "Grain Size(mm)", "100.00", "#200"})
    EXPECT_TRUE(two.contains(QString::fromUtf8(t))) << t << "\n" << two.toStdString();
}
