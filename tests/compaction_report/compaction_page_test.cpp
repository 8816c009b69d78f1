// The compaction report body on the A4 preview page and on paper: its texts,
// the layout between the header block and the foot of the page, graphs that
// were never drawn, empty cells and an empty approver.
//
// Set SOILLAB_SCREENSHOTS to keep compaction.pdf and compaction_preview.png
// there for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

#include "common/colors.h"
#include "compaction/curve_step.h"
#include "compaction_report/compaction_page.h"
#include "platform/grid/gridmodel.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/pdftools.h"
#include "platform/surface/printersurface.h"
#include "report/header_block.h"
#include "report/signature.h"
#include "support/drawn_records.h"
#include "support/keep.h"

using namespace surface;
using compaction::CompactionReportData;
using CompactionSnapshot = compaction::CompactionReportData;
using report::PageTarget;
using testsupport::ExpectRules;
using testsupport::Rule;

using testsupport::FindText;
using testsupport::TextList;
using testsupport::Texts;

namespace {

const QString kTester = QStringLiteral("นายสมชาย ใจดี");
const QString kChecker = QStringLiteral("Mr. John O'Brien");
const QString kApprover = QStringLiteral("นางสาวกนกพร ศรีสุข");
const QString kDots(50, QLatin1Char('.'));

report::GridTexts Grid(int rows, int cols) {
  return report::GridTexts(rows, QVector<QString>(cols));
}

// Graph boxes with some drawing on them, as the compaction window keeps them.
void DrawGraphs(CompactionSnapshot& snap) {
  ImageSurface outer(QSizeF(snap.picgraph1WidthTw, snap.picgraph1HeightTw), 15.0, 1.0,
                     vb::Color(0xE0E0E0));
  outer.setFontName(QStringLiteral("Times New Roman"));
  outer.setFontSize(10);
  outer.setCurrent(2800, 4000);
  outer.print(QStringLiteral("Water Content , %"));
  outer.setDrawWidth(2);
  outer.line(10, 10, outer.width() - 80, outer.height() - 80, LineForm::Box);
  ImageSurface plot(QSizeF(snap.picGraphWidthTw, snap.picGraphHeightTw));
  plot.setForeColor(vb::Color(0xFF0000));
  double px = 0, py = plot.height() - 200;
  for (double x = 100; x < plot.width(); x += 100) {
    const double y = 400 + (x - 2300) * (x - 2300) / 4000.0;
    plot.line(px, py, x, y);
    px = x;
    py = y;
  }
  snap.picgraph1 = outer.image();
  snap.picGraph = plot.image();
}

// Sample 1 complete, sample 2 entered but not computed
// (Calculate left blanks), samples 3 to 6 empty.
CompactionSnapshot Fixture() {
  CompactionSnapshot snap;
  snap.header.tester = kTester;
  snap.header.checker = kChecker;
  snap.MSHWt = Grid(8, 7);
  const QStringList wt1 = {QStringLiteral("A1"),    QStringLiteral("145.20"), QStringLiteral("132.70"),
                           QStringLiteral("32.70"), QStringLiteral("12.50"),  QStringLiteral("100.00"),
                           QStringLiteral("12.50")};
  for (int r = 1; r <= 7; ++r) snap.MSHWt[r][1] = wt1[r - 1];
  snap.MSHWt[1][2] = QStringLiteral(" B7 ");
  snap.MSHWt[2][2] = QStringLiteral("150.10");
  for (int r = 5; r <= 7; ++r) snap.MSHWt[r][2] = QStringLiteral("     ");
  snap.MSHDensity = Grid(7, 7);
  const QStringList d1 = {QStringLiteral("12.00"),   QStringLiteral("5702.50"), QStringLiteral("3900.00"),
                          QStringLiteral("12.50"),   QStringLiteral("1802.50"), QStringLiteral("1.91"),
                          QStringLiteral("1.70")};
  for (int r = 0; r <= 6; ++r) snap.MSHDensity[r][1] = d1[r];
  snap.cboLayer = QStringLiteral("5");
  snap.cboBlow = QStringLiteral("56");
  snap.cboWt = QStringLiteral("4.5 kg");
  snap.txtDia = QStringLiteral("10.16");
  snap.txtHeight = QStringLiteral("11.64");
  snap.txtOMC = QStringLiteral("16.9");
  snap.txtDmax = QStringLiteral("1.85");
  DrawGraphs(snap);
  return snap;
}

// What the frame leaves before the body: the report face at 14 points and
// the compaction header block of the surface's kind. Returns the bottom of
// the block.
double DrawHeaderBlock(Surface& s, PageTarget target) {
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontSize(14);
  s.setFontBold(false);
  s.setFontItalic(false);
  report::HeaderSnapshot h;
  h.client = QStringLiteral("กรมทางหลวงชนบท");
  h.reportNo = QStringLiteral("R-118");
  h.project = QStringLiteral("ถนนสาย 12 Highway 12");
  h.testDate = QDate(2004, 3, 9);
  h.location = QStringLiteral("กม. 12+500");
  h.soil = QStringLiteral("ดินลูกรัง");
  if (target == PageTarget::Printer) report::PrintReportHeaderCompaction(s, h);
  else report::DrawReportHeaderCompaction(s, h);
  return s.currentY();
}

struct Drawn {
  std::vector<DrawRecord> header;  // the frame's header block
  std::vector<DrawRecord> body;
  double headerBottom = 0;
};

Drawn DrawPage(Surface& s, const CompactionSnapshot& snap, const QString& approver, PageTarget target) {
  s.setRecording(true);
  Drawn d;
  d.headerBottom = DrawHeaderBlock(s, target);
  d.header = s.records();
  s.clearRecords();
  compaction::DrawCompactionBody(s, snap, approver, target);
  d.body = s.records();
  return d;
}

// The body's sections in drawing order: the test data block, the two tables,
// the graphs and the signature block. Each gets the bounds of what it drew.
struct Sections {
  QRectF data, water, density, graphs, signature;
};

QRectF Union(const std::vector<DrawRecord>& records, size_t from, size_t to) {
  QRectF u;
  for (size_t i = from; i < to; ++i) {
    const QRectF& b = records[i].bounds;
    if (records[i].kind == DrawRecord::Kind::Text && records[i].text.trimmed().isEmpty()) continue;
    u = u.isNull() ? b : u.united(b);
  }
  return u;
}

Sections Split(const std::vector<DrawRecord>& body) {
  auto index = [&](const std::function<bool(const DrawRecord&)>& pred) {
    return size_t(std::find_if(body.begin(), body.end(), pred) - body.begin());
  };
  const size_t water = index([](const DrawRecord& r) { return r.text == QStringLiteral("Water Content Determination"); });
  const size_t density = index([](const DrawRecord& r) { return r.text == QStringLiteral("Density Determination"); });
  const size_t graphs = index([](const DrawRecord& r) { return r.kind == DrawRecord::Kind::Picture; });
  const size_t sign = index([](const DrawRecord& r) { return r.text == QStringLiteral("Tested by "); });
  EXPECT_LT(water, density);
  EXPECT_LT(density, sign);
  Sections s;
  s.data = Union(body, 0, water);
  s.water = Union(body, water, density);
  s.density = Union(body, density, std::min(graphs, sign));
  s.graphs = graphs < sign ? Union(body, graphs, sign) : QRectF();
  s.signature = Union(body, sign, body.size());
  return s;
}

// Two areas share more than an edge.
bool Overlap(const QRectF& a, const QRectF& b) {
  if (a.isNull() || b.isNull()) return false;
  const QRectF both = a.intersected(b);
  return both.width() > 1 && both.height() > 1;
}

class CompactionBody : public ::testing::Test {
 protected:
  CompactionBody() : preview(QSizeF(1, 1)) { preview.matchPage(PageGeometry::A4()); }
  QString path(const QString& name) const { return dir.filePath(name); }

  void Keep(const QString& pdf) {
    testsupport::KeepFile(pdf, QFileInfo(pdf).fileName());
    testsupport::KeepPicture(preview.image(), QFileInfo(pdf).completeBaseName() + QStringLiteral("_preview.png"));
  }

  QTemporaryDir dir;
  ImageSurface preview;
};

}  // namespace

TEST_F(CompactionBody, PrintsTheTablesDataBlockAndSignatures) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  const QStringList texts = TextList(d.body);
  const QStringList expected = {
      // test data block
      QStringLiteral("Number of Layer  :  "), QStringLiteral("5"), QStringLiteral("Blows per Layer  :  "),
      QStringLiteral("56"), QStringLiteral("Diameter of Mold"), QStringLiteral("10.16"), QStringLiteral("cm"),
      QStringLiteral("Weight of Hammer"), QStringLiteral("4.5 kg"), QStringLiteral("Height of Mold"),
      QStringLiteral("11.64"), QStringLiteral("Optimum Moisture Content (OMC)  "), QStringLiteral("16.9  %"),
      QStringLiteral("Maximum Dry Density (MDD)  "), QStringLiteral("1.85  g/cm^3"),
      // tables
      QStringLiteral("Water Content Determination"), QStringLiteral("Sample No."), QStringLiteral(" 1 "),
      QStringLiteral(" 6 "), QStringLiteral("Moisture Can No."), QStringLiteral("Mass of Can + Wet Soil, (g)"),
      QStringLiteral("Mass of Can + Dry Soil, (g)"), QStringLiteral("Mass of Can, (g)"),
      QStringLiteral("Mass of Water, (g)"), QStringLiteral("Mass of Dry Soil, (g)"),
      QStringLiteral("Water Content, (%)"), QStringLiteral("A1"), QStringLiteral("145.20"),
      QStringLiteral("132.70"), QStringLiteral("32.70"), QStringLiteral("12.50"), QStringLiteral("100.00"),
      QStringLiteral("B7"), QStringLiteral("Density Determination"), QStringLiteral("Assumed Water Content, (%)"),
      QStringLiteral("Mass of Soil + Mold, (g)"), QStringLiteral("Mass of Mold, (g)"),
      QStringLiteral("Mass of Soil in Mold, (g)"), QStringLiteral("Wet Density, (g/cm^3)"),
      QStringLiteral("Dry Density, (g/cm^3)"), QStringLiteral("5702.50"), QStringLiteral("1802.50"),
      QStringLiteral("1.91"), QStringLiteral("1.70"),
      // signature block
      QStringLiteral("Tested by "), kDots, QStringLiteral("(") + kTester + QStringLiteral(")"),
      QStringLiteral("Checked by "), QStringLiteral("(") + kChecker + QStringLiteral(")"),
      QStringLiteral("Approved by ") + kDots, QStringLiteral("(") + kApprover + QStringLiteral(")")};
  for (const QString& t : expected) EXPECT_TRUE(texts.contains(t)) << t.toStdString();

  // The header row is bold, the cells regular, every text at 13 points but
  // the signature lines at 15.
  EXPECT_TRUE(FindText(d.body, QStringLiteral("Sample No."))->font.bold);
  EXPECT_FALSE(FindText(d.body, QStringLiteral("145.20"))->font.bold);
  EXPECT_EQ(FindText(d.body, QStringLiteral("145.20"))->font.size, 13);
  EXPECT_EQ(FindText(d.body, QStringLiteral("Water Content Determination"))->font.size, 13);
  // The test data block: 13 points where the face allows, never below 10.
  const double dataSize = FindText(d.body, QStringLiteral("Number of Layer  :  "))->font.size;
  EXPECT_LE(dataSize, 13);
  EXPECT_GE(dataSize, 10);
  EXPECT_EQ(FindText(d.body, QStringLiteral("Tested by "))->font.size, 15);
  EXPECT_EQ(FindText(d.body, QStringLiteral("145.20"))->font.name, QStringLiteral("DilleniaUPC"));

  // The page leaves the body font behind.
  EXPECT_EQ(preview.fontSize(), 13);
  EXPECT_FALSE(preview.fontBold());
  EXPECT_EQ(preview.drawWidth(), 1);
}

TEST_F(CompactionBody, CellsAreTrimmedAndCentredInTheirColumns) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  const double w = (preview.scaleWidth() - 3500) / 6;
  const double h = preview.textHeight(QStringLiteral("n"));
  struct Case {
    QString text;
    int col;
    double row;  // line heights below the body top
  } cases[] = {{QStringLiteral("A1"), 1, 4},     {QStringLiteral("145.20"), 1, 5}, {QStringLiteral("B7"), 2, 4},
               {QStringLiteral("150.10"), 2, 5}, {QStringLiteral("12.00"), 1, 12}, {QStringLiteral("1.70"), 1, 18}};
  for (const Case& c : cases) {
    const DrawRecord* r = FindText(d.body, c.text);
    ASSERT_NE(r, nullptr) << c.text.toStdString();
    EXPECT_NEAR(r->bounds.center().x(), 3000 + (c.col - 0.5) * w, 1) << c.text.toStdString();
    EXPECT_NEAR(r->at.y(), 3800 + c.row * h, 1e-6) << c.text.toStdString();
  }
  // Cells holding blanks or nothing print nothing visible: 42 cells per table.
  int empty = 0;
  for (const DrawRecord& r : Texts(d.body))
    if (r.text.isEmpty()) ++empty;
  EXPECT_EQ(empty, 2 * 42 - 7 - 2 - 7);
  // "Water Content, (%)" appears once in each table; the density table's
  // row 3 label stands on its own line.
  EXPECT_EQ(TextList(d.body).count(QStringLiteral("Water Content, (%)")), 2);
}

TEST_F(CompactionBody, KeepsItsLayoutOnTheA4Page) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  const double SW = preview.scaleWidth(), SH = preview.scaleHeight();

  // The header block ends above the body top; the body starts there.
  EXPECT_LE(d.headerBottom, compaction::kCompactionBodyTop);
  const QRectF header = Union(d.header, 0, d.header.size());
  const QRectF body = Union(d.body, 0, d.body.size());
  EXPECT_GE(body.top(), compaction::kCompactionBodyTop - 1);
  EXPECT_LE(header.bottom(), body.top());

  // Everything on the printable page, and above the frame's database line
  // at the foot (700 twips above the bottom of the printable area).
  EXPECT_GE(body.left(), 0);
  EXPECT_LE(body.right(), SW);
  EXPECT_LE(body.bottom(), SH - 700);

  // The sections do not run into each other.
  const Sections s = Split(d.body);
  const std::pair<QString, QRectF> parts[] = {{QStringLiteral("data"), s.data},
                                              {QStringLiteral("water"), s.water},
                                              {QStringLiteral("density"), s.density},
                                              {QStringLiteral("graphs"), s.graphs},
                                              {QStringLiteral("signature"), s.signature}};
  for (const auto& p : parts) EXPECT_FALSE(p.second.isNull()) << p.first.toStdString();
  for (size_t i = 0; i < std::size(parts); ++i)
    for (size_t j = i + 1; j < std::size(parts); ++j)
      EXPECT_FALSE(Overlap(parts[i].second, parts[j].second))
          << parts[i].first.toStdString() << " / " << parts[j].first.toStdString();

  // No two texts run into each other (labels into colons, values into units).
  const auto texts = Texts(d.body);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].text.trimmed().isEmpty()) continue;
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[j].text.trimmed().isEmpty()) continue;
      EXPECT_FALSE(Overlap(texts[i].bounds, texts[j].bounds))
          << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
    }
  }

  // The test data block's texts stay inside its two boxes, clear of the rules.
  const double w = (SW - 3500) / 6, h13 = preview.textHeight(QStringLiteral("n"));
  for (const DrawRecord& r : texts) {
    if (r.text == QStringLiteral("Water Content Determination")) break;
    if (r.text.trimmed().isEmpty()) continue;
    const bool left = r.at.x() < 3050 + 3 * w;
    EXPECT_GT(r.bounds.left(), left ? 500 : 3100 + 3 * w) << r.text.toStdString();
    EXPECT_LT(r.bounds.right(), left ? 3000 + 3 * w : 3000 + 6 * w) << r.text.toStdString();
    EXPECT_GE(r.bounds.top(), 3800 - 1) << r.text.toStdString();
    EXPECT_LE(r.bounds.bottom(), 3800 + 2 * h13 + 1) << r.text.toStdString();
  }

  // The table texts stay inside their tables' boxes.
  for (const DrawRecord& r : texts) {
    if (r.text.trimmed().isEmpty() || r.text.endsWith(QStringLiteral("Determination"))) continue;
    const double y = r.at.y();
    if (y > 3800 + 2.5 * preview.textHeight() && y < 3800 + 19 * preview.textHeight()) {
      EXPECT_GE(r.bounds.left(), 500) << r.text.toStdString();
      EXPECT_LE(r.bounds.right(), SW - 500) << r.text.toStdString();
    }
  }

  // The graphs at their natural size: the outer box at (500, body top + 20
  // lines), the plot 60 twips left of its offset inside it.
  std::vector<DrawRecord> pictures;
  std::copy_if(d.body.begin(), d.body.end(), std::back_inserter(pictures),
               [](const DrawRecord& r) { return r.kind == DrawRecord::Kind::Picture; });
  ASSERT_EQ(pictures.size(), 2u);
  const double h = preview.textHeight(QStringLiteral("n"));
  EXPECT_EQ(pictures[0].bounds, QRectF(500, 3800 + 20 * h, 6855, 4575));
  EXPECT_EQ(pictures[1].bounds, QRectF(500 + 1560 - 60, 3800 + 20 * h + 360, 4575, 3375));
}

TEST_F(CompactionBody, PreviewAndPaperPrintTheSameTexts) {
  const QString pdf = path(QStringLiteral("compaction.pdf"));
  const CompactionSnapshot snap = Fixture();
  const Drawn onScreen = DrawPage(preview, snap, kApprover, PageTarget::Preview);
  PrinterSurface paper(pdf);
  const Drawn onPaper = DrawPage(paper, snap, kApprover, PageTarget::Printer);
  ASSERT_TRUE(paper.endDoc()) << paper.errorString().toStdString();

  const auto a = Texts(onScreen.body), b = Texts(onPaper.body);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].text, b[i].text);
    EXPECT_EQ(a[i].bounds, b[i].bounds) << a[i].text.toStdString();
  }
  Keep(pdf);

  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  EXPECT_EQ(pdftools::PageCount(pdf), 1);
  const QString text = pdftools::Text(pdf, 1);
  for (const QString& t : {QStringLiteral("Water Content Determination"), QStringLiteral("Density Determination"),
                           QStringLiteral("Mass of Can + Wet Soil, (g)"), QStringLiteral("145.20"),
                           QStringLiteral("1802.50"), QStringLiteral("16.9"), QStringLiteral("g/cm^3"),
                           QStringLiteral("Approved by ") + kDots, QStringLiteral("(") + kApprover + QStringLiteral(")"),
                           QStringLiteral("(") + kTester + QStringLiteral(")")})
    EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();

  // The body is drawn in the PDF below the header block and above the foot.
  double top = 1e9, bottom = 0;
  for (const pdftools::Word& wd : pdftools::Words(pdf, 1)) {
    if (wd.text == QStringLiteral("Number")) top = std::min(top, wd.yMin);
    if (wd.text.startsWith(QStringLiteral("(")) && wd.text.contains(QStringLiteral("นาง"))) bottom = wd.yMax;
  }
  // Points from the sheet's corner to twips from the printable area's.
  const double margin = PageGeometry::A4().printable.top();
  EXPECT_GT(top * 20 - margin, onPaper.headerBottom);
  EXPECT_GT(bottom, 0);
  EXPECT_LT(bottom * 20 - margin, paper.scaleHeight() - 700);
}

TEST_F(CompactionBody, GraphsNeverDrawnLeaveTheirPlaceEmpty) {
  CompactionSnapshot snap = Fixture();
  const Drawn full = DrawPage(preview, snap, kApprover, PageTarget::Preview);
  snap.picgraph1 = QImage();
  snap.picGraph = QImage();
  ImageSurface second(QSizeF(1, 1));
  second.matchPage(PageGeometry::A4());
  const Drawn without = DrawPage(second, snap, kApprover, PageTarget::Preview);

  EXPECT_EQ(std::count_if(without.body.begin(), without.body.end(),
                          [](const DrawRecord& r) { return r.kind == DrawRecord::Kind::Picture; }),
            0);
  EXPECT_EQ(TextList(without.body), TextList(full.body));

  // Only the outer box missing: the plot still lands at its place.
  snap = Fixture();
  snap.picgraph1 = QImage();
  ImageSurface third(QSizeF(1, 1));
  third.matchPage(PageGeometry::A4());
  const Drawn plotOnly = DrawPage(third, snap, kApprover, PageTarget::Preview);
  std::vector<QRectF> pictures;
  for (const DrawRecord& r : plotOnly.body)
    if (r.kind == DrawRecord::Kind::Picture) pictures.push_back(r.bounds);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].size(), QSizeF(4575, 3375));

  // The page below the graphs is blank where they would be.
  const QImage& img = second.image();
  const double k = img.width() / second.scaleWidth();
  const QRect graphArea(int(700 * k), int(11000 * k), int(5000 * k), int(3000 * k));
  int dark = 0;
  for (int y = graphArea.top(); y <= graphArea.bottom(); ++y)
    for (int x = graphArea.left(); x <= graphArea.right(); ++x)
      if (qGray(img.pixel(x, y)) < 200) ++dark;
  EXPECT_EQ(dark, 0);
}

// A curve step of six points, as the window keeps it for the report.
compaction::CurveStepResult CurveOfSixPoints() {
  GridModel den(7, 7, 0, 1), data(7, 2, 1, 0);
  const char* w[] = {"10.08", "12.00", "14.00", "16.00", "18.00", "19.61"};
  const char* d[] = {"1.64", "1.72", "1.79", "1.80", "1.76", "1.70"};
  for (int c = 1; c <= 6; ++c) {
    den.setText(2, c, QStringLiteral("4000"));
    den.setText(3, c, QString::fromLatin1(w[c - 1]));
    den.setText(6, c, QString::fromLatin1(d[c - 1]));
  }
  compaction::SplineTables tables;
  compaction::CurveStepOptions o;
  o.testCode = QStringLiteral("StdSoil");
  o.material = QStringLiteral("Soil");
  return compaction::RunCurveStep(den, data, tables, o);
}

// On paper the graph is drawn again by the window's routine at the
// printer's resolution: its words are text in the PDF, not a picture; the
// preview pastes the window's pictures at the same place.
TEST_F(CompactionBody, OnPaperTheGraphIsDrawnAgainNotPasted) {
  CompactionSnapshot snap = Fixture();
  snap.curve = CurveOfSixPoints();
  ASSERT_TRUE(snap.curve->ok);
  const QString pdf = path(QStringLiteral("graph.pdf"));
  PrinterSurface paper(pdf);
  const Drawn onPaper = DrawPage(paper, snap, kApprover, PageTarget::Printer);
  ASSERT_TRUE(paper.endDoc()) << paper.errorString().toStdString();
  const Drawn onScreen = DrawPage(preview, snap, kApprover, PageTarget::Preview);
  auto pictures = [](const Drawn& d) {
    return std::count_if(d.body.begin(), d.body.end(),
                         [](const DrawRecord& r) { return r.kind == DrawRecord::Kind::Picture; });
  };
  EXPECT_EQ(pictures(onPaper), 0);
  EXPECT_EQ(pictures(onScreen), 2);
  // Apart from the graphs, both surfaces draw the same texts.
  EXPECT_EQ(TextList(onPaper.body), TextList(onScreen.body));
  Keep(pdf);

  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  const QString text = pdftools::Text(pdf, 1);
  for (const QString& t : {QStringLiteral("Water Content , %"), QStringLiteral("MDD = "),
                           QStringLiteral("OMC = ")})
    EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
}

TEST_F(CompactionBody, EmptyWindowStillDrawsEveryRuleAndLabel) {
  CompactionSnapshot empty;  // before any reading or curve: grids without rows
  const Drawn d = DrawPage(preview, empty, QString(), PageTarget::Preview);
  const QStringList texts = TextList(d.body);
  // Units keep their places, values print nothing, the approver line prints "()".
  EXPECT_TRUE(texts.contains(QStringLiteral("  %")));
  EXPECT_TRUE(texts.contains(QStringLiteral("  g/cm^3")));
  EXPECT_EQ(texts.count(QStringLiteral("()")), 3);
  EXPECT_TRUE(texts.contains(QStringLiteral(" 6 ")));
  // Both tables with all their rules: 2 boxes + 7 column rules + 7 row rules
  // each, plus the heavy rule under the water table's header row.
  const double below = 3800 + 2.5 * preview.textHeight();
  int tableRules = 0;
  for (const DrawRecord& r : d.body)
    if ((r.kind == DrawRecord::Kind::Segment || r.kind == DrawRecord::Kind::Box) && r.bounds.top() > below)
      ++tableRules;
  EXPECT_EQ(tableRules, 2 * (1 + 7 + 7) + 1);

  // "  %" starts where the widest value would end.
  const double w = (preview.scaleWidth() - 3500) / 6;
  const DrawRecord* unit = FindText(d.body, QStringLiteral("  %"));
  preview.setFontSize(unit->font.size);
  EXPECT_NEAR(unit->at.x(), 3000 + 5 * w + preview.textWidth(QStringLiteral("00000,00")), 1e-6);
}

TEST_F(CompactionBody, MouldDataLinesShareTheirColonColumn) {
  const Drawn d = DrawPage(preview, Fixture(), kApprover, PageTarget::Preview);
  std::vector<const DrawRecord*> colons, cms;
  for (const DrawRecord& r : d.body) {
    if (r.text == QStringLiteral(" : ")) colons.push_back(&r);
    if (r.text == QStringLiteral("cm")) cms.push_back(&r);
  }
  ASSERT_EQ(colons.size(), 2u);
  ASSERT_EQ(cms.size(), 2u);
  EXPECT_EQ(colons[0]->at.x(), colons[1]->at.x());
  EXPECT_EQ(cms[0]->at.x(), cms[1]->at.x());
  EXPECT_NEAR(cms[1]->at.y() - cms[0]->at.y(), preview.textHeight(), 1e-6);
  // OMC and MDD end at the same X, whatever their width.
  const DrawRecord* omc = FindText(d.body, QStringLiteral("16.9  %"));
  const DrawRecord* mdd = FindText(d.body, QStringLiteral("1.85  g/cm^3"));
  preview.setFontSize(omc->font.size);
  EXPECT_NEAR(omc->at.x() + preview.textWidth(QStringLiteral("16.9")),
              mdd->at.x() + preview.textWidth(QStringLiteral("1.85")), 1e-6);
}

// Every rule of the body, in drawing order, with its place and weight: the
// data block's two boxes, then each table's box, label and value column
// rules, the water table's heavy rule under its header row and the thin
// rules under the rows.
TEST_F(CompactionBody, RulesInPlaceAndWeight) {
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(target == PageTarget::Preview ? "preview" : "printer");
    std::unique_ptr<PrinterSurface> paper;
    Surface* s = &preview;
    if (target == PageTarget::Printer) {
      paper = std::make_unique<PrinterSurface>(path(QStringLiteral("rules.pdf")));
      s = paper.get();
    }
    const Drawn d = DrawPage(*s, Fixture(), kApprover, target);
    const double SW = s->scaleWidth(), R = SW - 500, w = (SW - 3500) / 6;
    s->setFontSize(13);
    s->setFontBold(false);
    const double h = s->textHeight(QStringLiteral("n"));
    s->setFontBold(true);
    const double hb = s->textHeight(QStringLiteral("n"));  // the water table's rules
    const double dMid = 500 + (2500 + w) / 2;
    using K = DrawRecord::Kind;
    std::vector<Rule> expected = {
        {K::Box, QLineF(500, 3800, 3000 + 3 * w, 3800 + 2 * h), 2},
        {K::Segment, QLineF(3000 + w, 3800, 3000 + w, 3800 + 2 * h), 2},
        {K::Segment, QLineF(dMid, 3800, dMid, 3800 + h), 2},
        {K::Segment, QLineF(500, 3800 + h, 3000 + 3 * w, 3800 + h), 1},
        {K::Box, QLineF(3100 + 3 * w, 3800, 3000 + 6 * w, 3800 + 2 * h), 2},
        {K::Segment, QLineF(3100 + 3 * w, 3800 + h, 3000 + 6 * w, 3800 + h), 1},
    };
    auto table = [&](double lh, int top, int bottom, bool heavy) {
      expected.push_back({K::Box, QLineF(500, 3800 + top * lh, R, 3800 + bottom * lh), 2});
      for (int j = 0; j <= 6; ++j)
        expected.push_back({K::Segment,
                            QLineF(3000 + j * w, 3800 + top * lh, 3000 + j * w, 3800 + bottom * lh), 2});
      if (heavy) expected.push_back({K::Segment, QLineF(500, 3800 + (top + 1) * lh, R, 3800 + (top + 1) * lh), 2});
      for (int j = 1; j <= 7; ++j) {
        const double y = 3800 + (bottom - 7 + j) * lh;
        expected.push_back({K::Segment, QLineF(500, y, R, y), 1});
      }
    };
    table(hb, 3, 11, true);
    table(h, 12, 19, false);

    ExpectRules(d.body, expected);
  }
}
