// The specific gravity report body on the A4 preview page and on paper: its
// texts (the window's values exactly as written), the places of the cells,
// the layout between the header block and the foot of the page, the graph
// drawn in place, the few differences between preview and paper, and an
// empty window.
//
// Set SOILLAB_SCREENSHOTS to keep specific_gravity_body.pdf and
// specific_gravity_body_preview.png (frame and body) there for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "report/grid_texts.h"
#include "common/colors.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/pdftools.h"
#include "platform/surface/printersurface.h"
#include "report/header_block.h"
#include "report/page_frame.h"
#include "sg_fixture.h"
#include "specific_gravity/specific_gravity_calc.h"
#include "specific_gravity/specific_gravity_graph.h"
#include "specific_gravity/specific_gravity_report.h"
#include "support/drawn_records.h"
#include "support/keep.h"

using namespace surface;
using namespace specific_gravity;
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

// Trials of a 500 mL flask read against the curve of the seven calibration points.
const std::vector<sgtest::TrialReadings> kTrials = {{"25", "692.30", "C1", "85.32", "35.20"},
                                                    {"26.5", "692.05", "C2", "86.10", "35.40"},
                                                    {"24", "691.90", "C3", "84.95", "35.10"}};

report::HeaderSnapshot Header() {
  report::HeaderSnapshot h;
  h.labName = QStringLiteral("การทดสอบหาความถ่วงจำเพาะของดิน\r\nSpecific Gravity Test");
  h.statusPath = QStringLiteral("Database File is /home/lab/TALU_Highway12.mdb");
  h.client = QStringLiteral("กรมทางหลวงชนบท");
  h.reportNo = QStringLiteral("R-118");
  h.project = QStringLiteral("ถนนสาย 12 Highway 12");
  h.testDate = QDate(2004, 3, 9);
  h.location = QStringLiteral("กม. 12+500");
  h.soil = QStringLiteral("ดินลูกรัง");
  h.tester = kTester;
  h.checker = kChecker;
  return h;
}

// The window after Plot Graph (Automatic) and Calculate on the fixture.
SpecificGravityReportData Fixture(CurveForm form = CurveForm::Automatic) {
  SpecificGravityReportData d;
  d.header = Header();
  GridModel cal, spec;
  sgtest::FillCalibration(cal, sgtest::kSevenPoints);
  const PlotResult plot = PlotCalibration(cal, form);
  EXPECT_TRUE(plot.ok);
  sgtest::FillTrials(spec, kTrials);
  CalculateInput in;
  in.formula = plot.formula;
  in.selected = plot.selected;
  in.fitA = plot.curve->fitA;
  in.fitB = plot.curve->fitB;
  in.fitC = plot.curve->fitC;
  in.material = QStringLiteral("Soil");
  EXPECT_TRUE(CalculateGs(spec, in).ok);
  d.MSHCalibration = report::TextsOf(cal);
  d.MSHSpecific = report::TextsOf(spec);
  d.txtFormula = plot.formula;
  d.txtR = plot.rText;
  d.graph = plot.graph;
  return d;
}

// What the frame leaves before the body: the report face at 14 points and
// the header block of the surface's kind. Returns the bottom of the block.
double DrawHeaderBlock(Surface& s, PageTarget target) {
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontSize(14);
  s.setFontBold(false);
  s.setFontItalic(false);
  if (target == PageTarget::Printer) report::PrintReportHeaderSpecificGravity(s, Header());
  else report::DrawReportHeaderSpecificGravity(s, Header());
  return s.currentY();
}

struct Drawn {
  std::vector<DrawRecord> header;
  std::vector<DrawRecord> body;
  double headerBottom = 0;
};

Drawn DrawPage(Surface& s, const SpecificGravityReportData& d, const QString& approver,
               PageTarget target) {
  s.setRecording(true);
  Drawn out;
  out.headerBottom = DrawHeaderBlock(s, target);
  out.header = s.records();
  s.clearRecords();
  DrawSpecificGravityBody(s, d, approver, target);
  out.body = s.records();
  return out;
}

QRectF Union(const std::vector<DrawRecord>& records, size_t from, size_t to) {
  QRectF u;
  for (size_t i = from; i < to && i < records.size(); ++i) {
    if (records[i].kind == DrawRecord::Kind::Text && records[i].text.trimmed().isEmpty()) continue;
    u = u.isNull() ? records[i].bounds : u.united(records[i].bounds);
  }
  return u;
}

size_t IndexOf(const std::vector<DrawRecord>& records, const QString& text) {
  for (size_t i = 0; i < records.size(); ++i)
    if (records[i].kind == DrawRecord::Kind::Text && records[i].text == text) return i;
  return records.size();
}

// The part of a text's box that its letters cover: without the room of its
// leading and trailing blanks.
QRectF InkBounds(Surface& s, const DrawRecord& r) {
  int lead = 0;
  while (lead < r.text.size() && r.text[lead] == u' ') ++lead;
  const surface::FontSpec saved = s.font();
  s.setFont(r.font);
  const double left = s.textWidth(r.text.left(lead));
  const double width = s.textWidth(r.text.trimmed());
  s.setFont(saved);
  return QRectF(r.bounds.left() + left, r.bounds.top(), width, r.bounds.height());
}

bool Overlap(const QRectF& a, const QRectF& b) {
  if (a.isNull() || b.isNull()) return false;
  const QRectF both = a.intersected(b);
  return both.width() > 1 && both.height() > 1;
}

QString Cell(const report::GridTexts& g, int r, int c) { return g[r][c]; }

class SpecificGravityBody : public ::testing::Test {
 protected:
  SpecificGravityBody() : preview(QSizeF(1, 1)) { preview.matchPage(PageGeometry::A4()); }
  QString path(const QString& name) const { return dir.filePath(name); }
  double LineHeight(Surface& s) {
    s.setFontSize(13);
    s.setFontBold(false);
    return s.textHeight(QStringLiteral("n"));
  }

  QTemporaryDir dir;
  ImageSurface preview;
};

TEST_F(SpecificGravityBody, PrintsTheWindowValuesExactlyAsWritten) {
  const SpecificGravityReportData d = Fixture();
  const Drawn p = DrawPage(preview, d, kApprover, PageTarget::Preview);
  const QStringList texts = TextList(p.body);
  const QStringList fixed = {
      "Calibration Data", "No.", "Flask + Water", "Temperature", "(g)", "(Degree Celsius)",
      "Equation of Curve", " :  ", "R-squared Value", "Testing Data", "Trial No.", " 1 ", " 2 ", " 3 ",
      "Temperature, (Degree Celsius)", "Mass of Flask + Water, (g)", "Mass of Flask + Water + Soil, (g)",
      "Container No.", "Mass of Dry Soil + Container, (g)", "Mass of Container, (g)", "Dry Soil, (g)",
      "Correction Factor", "Specific Gravity at 20 Degree Celsius", "Average Specific Gravity",
      "Tested by ", "Checked by "};
  for (const QString& t : fixed) EXPECT_TRUE(texts.contains(t)) << t.toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Approved by ") + kDots));
  for (const QString& name : {kTester, kChecker, kApprover})
    EXPECT_TRUE(texts.contains(QStringLiteral("(") + name + QStringLiteral(")"))) << name.toStdString();

  // The equation and R squared of the automatic choice, and every cell.
  EXPECT_EQ(d.txtFormula, " y = 663.42 + (-0.031763x) + (-0.002577x^2)");
  EXPECT_TRUE(texts.contains(d.txtFormula));
  EXPECT_TRUE(texts.contains(QStringLiteral(" 1.0000")));
  for (int r = 1; r <= 7; ++r)
    for (int c = 0; c <= 2; ++c) EXPECT_TRUE(texts.contains(Cell(d.MSHCalibration, r, c))) << r << "," << c;
  for (int r = 1; r <= 9; ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(texts.contains(Cell(d.MSHSpecific, r, c))) << r << "," << c;
  // The computed rows as Calculate wrote them: flask + water from the
  // curve, dry soil, K (0.0000), Gs (#.00) and the average once.
  const QStringList trial1 = {Cell(d.MSHSpecific, 2, 1), Cell(d.MSHSpecific, 7, 1),
                              Cell(d.MSHSpecific, 8, 1), Cell(d.MSHSpecific, 9, 1)};
  EXPECT_EQ(trial1, QStringList({"661.02", "50.12", "0.9989", "2.66"}));
  EXPECT_EQ(Cell(d.MSHSpecific, 10, 1), "2.62");
  EXPECT_EQ(texts.count(QStringLiteral("2.62")), 1);
  for (const char* t : {"Calibration Data", "Trial No.", " 2 ", "661.27", "Correction Factor", "2.62",
                        "0.9989", "Tested by "})
    ASSERT_NE(FindText(p.body, QString::fromUtf8(t)), nullptr) << t;

  // Bold heads, regular cells; 13 points but the signature lines at 15.
  EXPECT_TRUE(FindText(p.body, QStringLiteral("Calibration Data"))->font.bold);
  EXPECT_TRUE(FindText(p.body, QStringLiteral("Trial No."))->font.bold);
  EXPECT_TRUE(FindText(p.body, QStringLiteral(" 2 "))->font.bold);
  EXPECT_FALSE(FindText(p.body, QStringLiteral("661.27"))->font.bold);
  EXPECT_FALSE(FindText(p.body, QStringLiteral("Correction Factor"))->font.bold);
  EXPECT_FALSE(FindText(p.body, QStringLiteral("2.62"))->font.bold);
  EXPECT_EQ(FindText(p.body, QStringLiteral("0.9989"))->font.size, 13);
  EXPECT_EQ(FindText(p.body, QStringLiteral("Tested by "))->font.size, 15);
  EXPECT_EQ(FindText(p.body, QStringLiteral("0.9989"))->font.name, QStringLiteral("DilleniaUPC"));
  EXPECT_EQ(preview.fontSize(), 13);
  EXPECT_FALSE(preview.fontBold());
}

TEST_F(SpecificGravityBody, CellsStandCentredInTheirColumnsAndRows) {
  const SpecificGravityReportData d = Fixture();
  const Drawn p = DrawPage(preview, d, kApprover, PageTarget::Preview);
  const double h = LineHeight(preview);
  const double R = preview.scaleWidth() - 500, c = (R - 500 - 3000) / 6, col = (3000 + c) / 3;
  struct Case {
    QString text;
    double centreX;
    double top;
  } cases[] = {
      {"3", 500 + col / 2, 4500 + 5 * h},                     // calibration row 3, column 0
      {"661.27", 500 + 1.5 * col, 4500 + 5 * h},              // its mass
      {"36.5", 500 + 2.5 * col, 4500 + 9 * h},                // row 7's temperature
      {"692.05", 3500 + 1.5 * c, 4500 + 19 * h},              // trial 2, row 3
      {"C3", 3500 + 2.5 * c, 4500 + 20 * h},                  // trial 3, row 4
      {Cell(d.MSHSpecific, 9, 1), 3500 + 0.5 * c, 4500 + 25 * h},
      {"2.62", 3500 + 1.5 * c, 4500 + 26 * h},                // the average across the trials
  };
  for (const Case& k : cases) {
    const DrawRecord* r = FindText(p.body, k.text);
    ASSERT_NE(r, nullptr) << k.text.toStdString();
    EXPECT_NEAR(r->bounds.center().x(), k.centreX, 1) << k.text.toStdString();
    EXPECT_NEAR(r->at.y(), k.top, 1e-6) << k.text.toStdString();
  }
  // The unit under "Flask + Water" is centred on the width of "g" (bold).
  const DrawRecord* unit = FindText(p.body, QStringLiteral("(g)"));
  preview.setFontBold(true);
  EXPECT_NEAR(unit->at.x(), 500 + col + (col - preview.textWidth(QStringLiteral("g"))) / 2, 1e-6);
  // Trial numbers centred by the width of " 1".
  preview.setFontBold(true);
  const DrawRecord* one = FindText(p.body, QStringLiteral(" 1 "));
  EXPECT_NEAR(one->at.x(), 3500 + (c - preview.textWidth(QStringLiteral(" 1"))) / 2, 1e-6);
  // Captions 200 twips into their column, one per row from row 1.
  const DrawRecord* k = FindText(p.body, QStringLiteral("Correction Factor"));
  EXPECT_DOUBLE_EQ(k->at.x(), 700);
  EXPECT_NEAR(k->at.y(), 4500 + 24 * h, 1e-6);
}

TEST_F(SpecificGravityBody, KeepsItsLayoutOnTheA4Page) {
  const Drawn p = DrawPage(preview, Fixture(CurveForm::Quadratic), kApprover, PageTarget::Preview);
  const double SW = preview.scaleWidth(), SH = preview.scaleHeight();
  EXPECT_LE(p.headerBottom, kReportBodyTop);
  const QRectF header = Union(p.header, 0, p.header.size());
  const QRectF body = Union(p.body, 0, p.body.size());
  EXPECT_LE(header.bottom(), body.top());
  EXPECT_GE(body.top(), kReportBodyTop - 1);
  EXPECT_GE(body.left(), 0);
  EXPECT_LE(body.right(), SW);
  EXPECT_LE(body.bottom(), SH - 700);  // above the frame's database line

  // Sections in drawing order.
  const size_t eq = IndexOf(p.body, QStringLiteral("Equation of Curve"));
  const size_t testing = IndexOf(p.body, QStringLiteral("Testing Data"));
  const size_t sign = IndexOf(p.body, QStringLiteral("Tested by "));
  ASSERT_LT(eq, testing);
  ASSERT_LT(testing, sign);
  const QRectF graph = CalibrationGraphRect(preview);
  EXPECT_EQ(graph.size(), QSizeF(5895, 4335));
  EXPECT_DOUBLE_EQ(graph.right(), SW - 500);
  const std::pair<const char*, QRectF> parts[] = {{"calibration", Union(p.body, 0, eq)},
                                                  {"equation", Union(p.body, eq, testing)},
                                                  {"graph", graph},
                                                  {"testing", Union(p.body, testing, sign)},
                                                  {"signature", Union(p.body, sign, p.body.size())}};
  for (size_t i = 0; i < std::size(parts); ++i) {
    EXPECT_FALSE(parts[i].second.isNull()) << parts[i].first;
    EXPECT_TRUE(QRectF(0, 0, SW, SH - 700).contains(parts[i].second)) << parts[i].first;
    for (size_t j = i + 1; j < std::size(parts); ++j)
      EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " / " << parts[j].first;
  }

  // No two texts run into each other (their blanks may: on the preview the
  // colon's trailing blanks run under the value's leading one).
  const auto texts = Texts(p.body);
  for (size_t i = 0; i < texts.size(); ++i) {
    if (texts[i].text.trimmed().isEmpty()) continue;
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (texts[j].text.trimmed().isEmpty()) continue;
      EXPECT_FALSE(Overlap(InkBounds(preview, texts[i]), InkBounds(preview, texts[j])))
          << texts[i].text.toStdString() << " / " << texts[j].text.toStdString();
    }
  }

  // Table texts stay inside their tables' boxes (the heads inside the head rows).
  const double h = LineHeight(preview);
  const double R = SW - 500, c = (R - 500 - 3000) / 6;
  const QRectF calibrationBox(500, 4500 + h, 3000 + c, 9 * h);
  const QRectF testingBox(500, 4500 + 16 * h, 3000 + 3 * c, 11 * h);
  for (size_t i = 0; i < p.body.size(); ++i) {
    const DrawRecord& r = p.body[i];
    if (r.kind != DrawRecord::Kind::Text || r.text.trimmed().isEmpty()) continue;
    if (i < eq && r.text != QStringLiteral("Calibration Data")) {
      EXPECT_TRUE(calibrationBox.contains(r.bounds)) << r.text.toStdString();
    }
    if (i > testing && i < sign) {
      EXPECT_TRUE(testingBox.contains(r.bounds)) << r.text.toStdString();
    }
  }
}

// The heads of the calibration table stand inside their columns, clear of
// the rules on both sides, on the preview and on paper.
TEST_F(SpecificGravityBody, CalibrationHeadsKeepClearOfTheColumnRules) {
  constexpr double kClearance = 60;  // twips between a head's letters and a rule
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(target == PageTarget::Preview ? "preview" : "printer");
    std::unique_ptr<PrinterSurface> paper;
    Surface* s = &preview;
    if (target == PageTarget::Printer) {
      paper = std::make_unique<PrinterSurface>(path(QStringLiteral("heads.pdf")));
      s = paper.get();
    }
    const Drawn p = DrawPage(*s, Fixture(), kApprover, target);
    const double R = s->scaleWidth() - 500, c = (R - 500 - 3000) / 6, col = (3000 + c) / 3;
    const std::pair<const char*, int> heads[] = {{"No.", 0},         {"Flask + Water", 1},
                                                 {"(g)", 1},         {"Temperature", 2},
                                                 {"(Degree Celsius)", 2}};
    for (const auto& [text, j] : heads) {
      const DrawRecord* r = FindText(p.body, QString::fromUtf8(text));
      ASSERT_NE(r, nullptr) << text;
      const QRectF ink = InkBounds(*s, *r);
      EXPECT_GE(ink.left(), 500 + j * col + kClearance) << text;
      EXPECT_LE(ink.right(), 500 + (j + 1) * col - kClearance) << text;
    }
  }
}

TEST_F(SpecificGravityBody, LongEquationIsPrintedWholeBeforeTheGraph) {
  SpecificGravityReportData d = Fixture(CurveForm::Quadratic);
  d.txtFormula = QStringLiteral(" y = 1252.92 + (-10.098322x) + (-0.006218x^2)");
  const Drawn p = DrawPage(preview, d, kApprover, PageTarget::Preview);
  const DrawRecord* eq = FindText(p.body, d.txtFormula);
  ASSERT_NE(eq, nullptr);
  EXPECT_LT(eq->bounds.right(), CalibrationGraphRect(preview).left());
  EXPECT_LT(eq->font.size, 13);
  EXPECT_GE(eq->font.size, 9);
  // It keeps to its line: between the label's top and the R squared line.
  const DrawRecord* label = FindText(p.body, QStringLiteral("Equation of Curve"));
  const DrawRecord* r2 = FindText(p.body, QStringLiteral("R-squared Value"));
  EXPECT_GE(eq->bounds.top(), label->bounds.top());
  EXPECT_LE(eq->bounds.bottom(), r2->bounds.top() + 1);
  // A short one keeps the body size.
  EXPECT_EQ(FindText(p.body, d.txtR)->font.size, 13);
}

TEST_F(SpecificGravityBody, PreviewAndPaperDifferOnlyInColonAndSignatureBase) {
  const QString pdf = path(QStringLiteral("specific_gravity.pdf"));
  const SpecificGravityReportData d = Fixture();
  const Drawn onScreen = DrawPage(preview, d, kApprover, PageTarget::Preview);
  PrinterSurface paper(pdf);
  const Drawn onPaper = DrawPage(paper, d, kApprover, PageTarget::Printer);
  ASSERT_TRUE(paper.endDoc()) << paper.errorString().toStdString();

  const auto a = Texts(onScreen.body), b = Texts(onPaper.body);
  ASSERT_EQ(a.size(), b.size());
  const double h = LineHeight(preview);
  const double blank = preview.textWidth(QStringLiteral("Equation of Curve ")) -
                       preview.textWidth(QStringLiteral("Equation of Curve"));
  const size_t sign = IndexOf(onScreen.body, QStringLiteral("Tested by "));
  const QString firstSigned = onScreen.body[sign].text;
  bool inSignature = false;
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i].text, b[i].text);
    if (a[i].text == firstSigned) inSignature = true;
    QPointF shift;
    if (a[i].text == QStringLiteral(" :  ")) shift = QPointF(blank, 0);
    if (inSignature) shift = QPointF(0, 0.1 * h);
    EXPECT_NEAR(a[i].at.x() - b[i].at.x(), shift.x(), 1e-6) << a[i].text.toStdString();
    EXPECT_NEAR(a[i].at.y() - b[i].at.y(), shift.y(), 1e-6) << a[i].text.toStdString();
  }
  // The first signature line at 30.5 lines on the preview, 30.4 on paper.
  EXPECT_NEAR(FindText(onScreen.body, QStringLiteral("Tested by "))->at.y(), 30.5 * h, 1e-6);
  EXPECT_NEAR(FindText(onPaper.body, QStringLiteral("Tested by "))->at.y(), 30.4 * h, 1e-6);

  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  EXPECT_EQ(pdftools::PageCount(pdf), 1);
  const QString text = pdftools::Text(pdf, 1);
  for (const QString& t : {QStringLiteral("Calibration Data"), QStringLiteral("Testing Data"),
                           QStringLiteral("663.42"), QStringLiteral("661.02"), QStringLiteral("0.9989"),
                           QStringLiteral("2.62"), QStringLiteral("Temperature (Degree Celsius)"),
                           QStringLiteral("(") + kApprover + QStringLiteral(")")})
    EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
}

// The graph is drawn by the window's routine at its place, at the surface's
// own resolution: on paper its lines are printer dots, not screen pixels.
TEST_F(SpecificGravityBody, GraphDrawnInPlaceOnPreviewAndPaper) {
  const SpecificGravityReportData d = Fixture();
  DrawSpecificGravityBody(preview, d, kApprover, PageTarget::Preview);
  const QRectF g = CalibrationGraphRect(preview);
  // The preview spreads the printer's scale over the whole sheet.
  const QImage& img = preview.image();
  const double kx = img.width() / preview.scaleWidth(), ky = img.height() / preview.scaleHeight();
  auto px = [&](double x, double y) { return QColor(img.pixel(int(x * kx), int(y * ky))); };
  EXPECT_EQ(px(g.left() + 400, g.top() + 300), vb::Color(kGraphOuterBack));  // outer box
  EXPECT_EQ(px(g.left() + kPlotLeftTw + 100, g.top() + kPlotTopTw + kPlotHeightTw - 100),
            QColor(Qt::white));  // inside the plot box
  int blue = 0;
  for (int y = int(g.top() * ky); y < int(g.bottom() * ky); ++y)
    for (int x = int(g.left() * kx); x < int(g.right() * kx); ++x)
      if (QColor(img.pixel(x, y)) == vb::Color(0xFF0000)) ++blue;
  EXPECT_GT(blue, 100);
  // Nothing of the graph outside its rectangle: the strip left of it, beside
  // the calibration table, is white.
  for (double y = g.top() + 15; y < g.top() + 8 * LineHeight(preview); y += 45)
    EXPECT_EQ(px(g.left() - 30, y), QColor(Qt::white)) << y;

  const QPointF origin = PageGeometry::A4().printable.topLeft();

  const QString pdf = path(QStringLiteral("graph.pdf"));
  {
    PrinterSurface paper(pdf);
    DrawSpecificGravityBody(paper, d, kApprover, PageTarget::Printer);
    ASSERT_TRUE(paper.endDoc()) << paper.errorString().toStdString();
  }
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  // At 600 dpi a grid line of the plot is a few dots wide, as on paper.
  const double dotsPerTwip = 600.0 / 1440;
  const QRectF plot(origin.x() + g.left() + kPlotLeftTw, origin.y() + g.top() + kPlotTopTw,
                    kPlotWidthTw, kPlotHeightTw);
  const QImage gray = pdftools::Render(pdf, 1, 600, int(plot.left() * dotsPerTwip) + 40,
                                       int(plot.top() * dotsPerTwip) + 40, 400, 400);
  ASSERT_FALSE(gray.isNull());
  int darkRows = 0;
  for (int y = 0; y < gray.height(); ++y) {
    int dark = 0;
    for (int x = 0; x < gray.width(); ++x)
      if (qGray(gray.pixel(x, y)) < 235) ++dark;
    if (dark > gray.width() / 2) ++darkRows;  // a horizontal grid line
  }
  EXPECT_GT(darkRows, 0);
  EXPECT_LT(darkRows, 40);
}

TEST_F(SpecificGravityBody, EmptyWindowStillDrawsEveryRuleAndLabel) {
  SpecificGravityReportData empty;  // no reading, no curve, no names
  const Drawn p = DrawPage(preview, empty, QString(), PageTarget::Preview);
  const QStringList texts = TextList(p.body);
  EXPECT_EQ(texts.count(QStringLiteral("()")), 3);
  EXPECT_TRUE(texts.contains(QStringLiteral("Average Specific Gravity")));
  EXPECT_TRUE(texts.contains(QStringLiteral(" 3 ")));
  // Calibration table: box, head rule, 2 column rules, 6 row rules; testing
  // table: box, head rule, caption rule, 4 trial rules, average rule, 9 row rules.
  int rules = 0;
  for (const DrawRecord& r : p.body)
    if (r.kind == DrawRecord::Kind::Segment || r.kind == DrawRecord::Kind::Box) ++rules;
  EXPECT_EQ(rules, (1 + 1 + 2 + 6) + (1 + 1 + 1 + 4 + 1 + 9));
}

// Every rule of both tables, in drawing order, with its place and weight.
TEST_F(SpecificGravityBody, RulesInPlaceAndWeight) {
  for (PageTarget target : {PageTarget::Preview, PageTarget::Printer}) {
    SCOPED_TRACE(target == PageTarget::Preview ? "preview" : "printer");
    std::unique_ptr<PrinterSurface> paper;
    Surface* s = &preview;
    if (target == PageTarget::Printer) {
      paper = std::make_unique<PrinterSurface>(path(QStringLiteral("rules.pdf")));
      s = paper.get();
    }
    const Drawn p = DrawPage(*s, Fixture(), kApprover, target);
    const double h = LineHeight(*s);
    const double L = 500, T = 4500, R = s->scaleWidth() - 500, c = (R - L - 3000) / 6;
    const double wc = 3000 + c, wt = 3000 + 3 * c;
    using K = DrawRecord::Kind;
    std::vector<Rule> expected = {
        {K::Box, QLineF(L, T + h, L + wc, T + 10 * h), 2},
        {K::Segment, QLineF(L, T + 3 * h, L + wc, T + 3 * h), 2},
        {K::Segment, QLineF(L + wc / 3, T + h, L + wc / 3, T + 10 * h), 2},
        {K::Segment, QLineF(L + 2 * wc / 3, T + h, L + 2 * wc / 3, T + 10 * h), 2}};
    for (int i = 1; i <= 6; ++i)
      expected.push_back({K::Segment, QLineF(L, T + (3 + i) * h, L + wc, T + (3 + i) * h), 1});
    expected.push_back({K::Box, QLineF(L, T + 16 * h, L + wt, T + 27 * h), 2});
    expected.push_back({K::Segment, QLineF(L, T + 17 * h, L + wt, T + 17 * h), 2});
    expected.push_back({K::Segment, QLineF(L + 3000, T + 16 * h, L + 3000, T + 27 * h), 2});
    for (int k = 0; k <= 3; ++k)
      expected.push_back({K::Segment, QLineF(L + 3000 + k * c, T + 16 * h, L + 3000 + k * c, T + 26 * h), 2});
    expected.push_back({K::Segment, QLineF(L, T + 26 * h, L + wt, T + 26 * h), 2});
    for (int i = 1; i <= 9; ++i)
      expected.push_back({K::Segment, QLineF(L, T + (16 + i) * h, L + wt, T + (16 + i) * h), 1});

    ExpectRules(p.body, expected);
  }
}

// The whole page, frame and body, on the preview and in a PDF, for a look.
TEST_F(SpecificGravityBody, WholePageWithItsFrame) {
  const SpecificGravityReportData d = Fixture();
  report::FrameInput frame;
  frame.testCode = QStringLiteral("SpcSoil");
  frame.header = d.header;
  frame.brand.names.ins = QStringLiteral("ห้องปฏิบัติการทดสอบวัสดุ");
  frame.brand.names.dep = QStringLiteral("Materials Testing Laboratory");
  report::DrawPageFrame(preview, frame, PageTarget::Preview);
  DrawSpecificGravityBody(preview, d, kApprover, PageTarget::Preview);

  const QString pdf = path(QStringLiteral("page.pdf"));
  {
    PrinterSurface paper(pdf);
    report::DrawPageFrame(paper, frame, PageTarget::Printer);
    DrawSpecificGravityBody(paper, d, kApprover, PageTarget::Printer);
    ASSERT_TRUE(paper.endDoc()) << paper.errorString().toStdString();
  }
  testsupport::KeepFile(pdf, QStringLiteral("specific_gravity_body.pdf"));
  testsupport::KeepPicture(preview.image(), QStringLiteral("specific_gravity_body_preview.png"));
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  EXPECT_EQ(pdftools::PageCount(pdf), 1);
  const QString text = pdftools::Text(pdf, 1);
  EXPECT_TRUE(text.contains(QStringLiteral("Gravity Test"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Testing Data"))) << text.toStdString();
}

}  // namespace
