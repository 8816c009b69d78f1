// The printed project summary: where each rule and text lands on the sheet,
// the units added to filled values only, the page as a PDF read back with
// pdftotext, and a print that fails.
//
// Set SOILLAB_SCREENSHOTS to keep summary.pdf and summary.png there for a look.

#include "summary/summary_page.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "../platform/surface/pdftools.h"
#include "common/artwork.h"
#include "platform/grid/gridmodel.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "summary_fixture.h"
#include "support/keep.h"

using namespace summary;
using surface::DrawRecord;

namespace {

// Rows hang from here in steps of the row height h: row r's texts sit at kT + r * h, with the two
// heading rows as rows 0 and 1.
constexpr double kT = 4500;  // the table's top

// The page data of the fixture project, as the window would hand it over.
SummaryPageData PageOf(const sumtest::Project& p) {
  // Follows the window's own path: read the project file, lay out and fill the grid, then copy
  // every grid text so that cells[r][c] is grid row r, column c, headings included.
  ProjectSummary s;
  QString error;
  EXPECT_TRUE(ReadProjectSummary(p.path, &s, &error)) << error.toStdString();
  GridModel g;
  LayOutSummaryGrid(g);
  FillSummaryGrid(g, s);
  SummaryPageData d;
  d.project = s.projectName;
  d.location = s.location;
  d.logo = surface::Picture::FromImage(artwork::Logo(150).toImage());
  // Sized to the grid's rows first, so each row's texts are appended to that row's own list.
  d.cells.resize(g.rows());
  for (int r = 0; r < g.rows(); ++r)
    for (int c = 0; c < g.cols(); ++c) d.cells[r].append(g.text(r, c));
  return d;
}

// The page drawn on an A4 sheet image in the printer's scale, recorded.
struct Drawn {
  // The 1 by 1 size lasts only until matchPage gives the sheet the page's size in the constructor.
  surface::ImageSurface sheet{QSizeF(1, 1), 15.0, 1.0};
  // W is the sheet's scale width, U the column unit that ColumnUnit derives from it, and h the
  // height of "H" in the 16-point face, which the tests use as the row height.
  double W = 0, h = 0, U = 0;
  explicit Drawn(const SummaryPageData& d,
                 const surface::PageGeometry& page = surface::PageGeometry::A4()) {
    // Sizing and recording come before drawing, so every draw call is recorded in the page's
    // scale; the font set afterwards serves only to measure h.
    sheet.matchPage(page);
    sheet.setRecording(true);
    DrawSummaryPage(sheet, d);
    W = sheet.scaleWidth();
    U = ColumnUnit(W);
    sheet.setFontName("DilleniaUPC");
    sheet.setFontSize(16);
    h = sheet.textHeight("H");
  }
  // Returns the nth text record (counting from 0) equal to t in drawing order, or null; nth counts
  // down only on a match, so nth 1 skips the first of two equal texts, such as the two OMC labels.
  const DrawRecord* text(const QString& t, int nth = 0) const {
    for (const DrawRecord& r : sheet.records())
      if (r.kind == DrawRecord::Kind::Text && r.text == t && nth-- == 0) return &r;
    return nullptr;
  }
  // Segments and boxes in drawing order, which the rule tests compare by their position in the
  // list.
  std::vector<DrawRecord> lines() const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : sheet.records())
      if (r.kind == DrawRecord::Kind::Segment || r.kind == DrawRecord::Kind::Box) out.push_back(r);
    return out;
  }
};

class SummaryPage : public ::testing::Test {
 protected:
  // Declared before data, so the project file exists when PageOf reads it during member
  // initialisation.
  sumtest::Project project;
  SummaryPageData data = PageOf(project);
};

TEST_F(SummaryPage, RulesOfTheTableInTheirOrder) {
  const Drawn d(data);
  const double L = 1250, R = d.W - 1250, h = d.h, U = d.U;
  // The table spans the width less the two 1250 margins, split into three units: on A4, (11420 -
  // 2500) / 3 = 2973.33.
  EXPECT_NEAR(U, (11420 - 2500) / 3.0, 0.001);
  EXPECT_NEAR(h, 400, 1) << "the row height of the 16-point face";
  struct Expected {
    DrawRecord::Kind kind;
    QLineF line;
  };
  // In drawing order: the title rule, the box around all 18 rows, the rule under the headings, the
  // rule under "Values" over the value columns, the group column's rule 200 left of the labels,
  // the rule before the values, and the rule splitting soil from crushed rock.
  std::vector<Expected> expected = {
      {DrawRecord::Kind::Segment, {3000, 2400, R, 2400}},  // the title block's rule
      {DrawRecord::Kind::Box, {L, kT, R, kT + 18 * h}},
      {DrawRecord::Kind::Segment, {L, kT + 2 * h, R, kT + 2 * h}},
      {DrawRecord::Kind::Segment, {L + 2 * U, kT + h, R, kT + h}},
      {DrawRecord::Kind::Segment, {L + U - 200, kT, L + U - 200, kT + 18 * h}},
      {DrawRecord::Kind::Segment, {L + 2 * U, kT, L + 2 * U, kT + 18 * h}},
      {DrawRecord::Kind::Segment, {L + 2.5 * U, kT + h, L + 2.5 * U, kT + 18 * h}},
  };
  // The top rule of each later test group: sieve at 6, classification 9, specific gravity 11,
  // standard compaction 12, modified 14, CBR 16 and field density 17.
  for (int k : {6, 9, 11, 12, 14, 16, 17})
    expected.push_back({DrawRecord::Kind::Segment, {L, kT + k * h, R, kT + k * h}});
  const std::vector<DrawRecord> lines = d.lines();
  // Checked before indexing, so a missing or extra rule stops the test instead of reading past the
  // end of expected.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].kind, expected[i].kind) << i;
    for (auto [got, want] : {std::pair{lines[i].line.p1(), expected[i].line.p1()},
                             std::pair{lines[i].line.p2(), expected[i].line.p2()}}) {
      EXPECT_NEAR(got.x(), want.x(), 0.01) << i;
      EXPECT_NEAR(got.y(), want.y(), 0.01) << i;
    }
    EXPECT_EQ(lines[i].color, QColor(Qt::black)) << i;
  }
}

TEST_F(SummaryPage, LabelsValuesAndUnitsRowByRow) {
  const Drawn d(data);
  const double h = d.h, U = d.U;
  const QString labels[] = {"Liquid Limit (LL)",
                            "Plastic Limit (PL)",
                            "Plasticity Index (PI)",
                            "Flow Index (FI)",
                            "Gravel Fraction (GF)",
                            "Sand Fraction (SF)",
                            "Fine Fraction (Passing #200)",
                            "USCS",
                            "AASHTO",
                            "Average Specific Gravity (Gs)",
                            "Optimum Moisture Content (OMC)",
                            "Maximum Dry Density (MDD)",
                            "Optimum Moisture Content (OMC)",
                            "Maximum Dry Density (MDD)",
                            "Percent CBR",
                            "Average Percent Compaction"};
  // What each value cell prints: its text, and a unit only when filled.
  const QStringList soil = {"32.45 %", "18.20 %",     "14.25 %", "11.63 %",
                            "*12.3 %", "*35.0 %",     "*52.7 %", "CL",
                            "A-6(4)",  "2.65",        "16.8 %",  "1.85 g/cm^3",
                            "14.2 %",  "1.96 g/cm^3", "15.0 %",  " 95.5 %"};
  const QStringList crush = {"   ",    "   ",         "NP",     "   ", "40.1 %", "48.2 %",
                             "11.7 %", "GW-GM",       "A-1-a(0)", "   ", "7.5 %",  "2.18 g/cm^3",
                             "6.9 %",  "2.26 g/cm^3", "*80.3 %",  "   "};
  // OMC and MDD labels occur twice and the blank value several times; these counters pick the next
  // occurrence, which relies on the page drawing row by row, soil before crushed rock.
  int omc = 0, mdd = 0, blank = 0;
  for (int i = 0; i < 16; ++i) {
    // Offset by the two heading rows: result i = 0 is table row 2.
    const int r = i + 2;
    const int nth = labels[i].startsWith("Optimum")   ? omc++
                    : labels[i].startsWith("Maximum") ? mdd++
                                                      : 0;
    const DrawRecord* label = d.text(labels[i], nth);
    ASSERT_NE(label, nullptr) << labels[i].toStdString();
    // Labels start one unit in, past the group column.
    EXPECT_NEAR(label->at.x(), 1250 + U, 0.01) << r;
    EXPECT_NEAR(label->at.y(), kT + r * h, 0.01) << r;
    EXPECT_FALSE(label->font.bold) << r;
    for (int c : {2, 3}) {
      // Soil's fractions carry the washed-sieve mark and crushed rock's CBR the unsoaked mark;
      // only filled cells gain their unit.
      const QString v = (c == 2 ? soil : crush)[i];
      const DrawRecord* value = d.text(v, v == "   " ? blank++ : 0);
      ASSERT_NE(value, nullptr) << r << " " << c << " \"" << v.toStdString() << "\"";
      EXPECT_NEAR(value->at.y(), kT + r * h, 0.01) << r;
      // Centred in the value's half column (its blanks counted).
      const double left = 1250 + 2 * U + (c - 2) * U / 2;
      // Centred: the gap on the left equals the gap on the right to within 1.
      EXPECT_NEAR(value->at.x() - left, left + U / 2 - value->bounds.right(), 1.0) << r << " " << c;
      EXPECT_FALSE(value->font.bold);
    }
  }
}

TEST_F(SummaryPage, HeadersGroupTitlesAndRemark) {
  const Drawn d(data);
  const double h = d.h, U = d.U;
  // Headers spanning both heading rows are centred on y = kT + h/2; "Values" sits in row 0 over
  // both value halves, and the two material names sit in row 1.
  struct Header {
    const char* text;
    double left, span, y;
  } headers[] = {{"List of Testing", 1250, U, kT + h / 2},
                 {"Properties", 1250 + U, U, kT + h / 2},
                 {"Values", 1250 + 2 * U, U, kT},
                 {"Soil", 1250 + 2 * U, U / 2, kT + h},
                 {"Crushed Rock", 1250 + 2.5 * U, U / 2, kT + h}};
  for (const Header& e : headers) {
    const DrawRecord* t = d.text(e.text);
    ASSERT_NE(t, nullptr) << e.text;
    EXPECT_TRUE(t->font.bold) << e.text;
    EXPECT_NEAR(t->at.y(), e.y, 0.01) << e.text;
    EXPECT_NEAR(t->at.x() - e.left, e.left + e.span - t->bounds.right(), 1.0) << e.text;
  }
  // The second value is the group's middle row, (first + last) / 2: the Atterberg rows 2 to 5 give
  // 3.5, and single-row groups use their own row.
  const std::pair<const char*, double> groups[] = {
      {"Atterberg Limits", 3.5},        {"Sieve Analysis", 7},
      {"Soil Classification", 9.5},     {"Specific Gravity", 11},
      {"Standard Compaction", 12.5},    {"Modified Compaction", 14.5},
      {"California Bearing Ratio", 16}, {"Field Density by Sand Cone", 17}};
  for (const auto& [title, m] : groups) {
    const DrawRecord* t = d.text(title);
    ASSERT_NE(t, nullptr) << title;
    EXPECT_FALSE(t->font.bold) << title;
    // 200 in from the left margin, matching the gap kept before the group column's rule at L + U -
    // 200.
    EXPECT_NEAR(t->at.x(), 1450, 0.01) << title;
    EXPECT_NEAR(t->at.y(), kT + m * h, 0.01) << title;
    EXPECT_LT(t->bounds.right(), 1250 + U - 200) << title << " crosses the group column's rule";
  }
  const DrawRecord* remark = d.text(RemarkText());
  ASSERT_NE(remark, nullptr);
  EXPECT_TRUE(remark->font.italic);
  EXPECT_FALSE(remark->font.bold);
  EXPECT_NEAR(remark->at.x(), 1250, 0.01);
  // Directly under the box, whose bottom is at kT + 18h.
  EXPECT_NEAR(remark->at.y(), kT + 18 * h, 0.01);
}

TEST_F(SummaryPage, TitleBlockProjectLinesAndHeading) {
  const Drawn d(data);
  const DrawRecord* t1 = d.text(TitleThai());
  const DrawRecord* t2 = d.text(TitleLong());
  const DrawRecord* t3 = d.text(TitleShort());
  const DrawRecord* t4 = d.text(AuthorCredit());
  ASSERT_TRUE(t1 && t2 && t3 && t4);
  // Fixed places in scale units: title lines at 1200, 1600 and 2070, all starting at x 3000, right
  // of the logo, which ends at 1200 + 1250 = 2450.
  EXPECT_EQ(t1->at, QPointF(3000, 1200));
  EXPECT_EQ(t1->color, QColor(0xC0, 0, 0));
  EXPECT_EQ(t2->at, QPointF(3000, 1600));
  EXPECT_EQ(t2->color, QColor(0, 0, 0xC0));
  EXPECT_TRUE(t1->font.bold && t2->font.bold && t3->font.bold);
  EXPECT_EQ(t1->font.size, 20);
  EXPECT_EQ(t3->at, QPointF(3000, 2070));
  EXPECT_EQ(t3->font.size, 14);
  // The credit shares title line 3's line and ends at the right margin.
  EXPECT_FALSE(t4->font.bold);
  EXPECT_EQ(t4->at.y(), 2070);
  EXPECT_NEAR(t4->bounds.right(), d.W - 1250, 1.0);
  EXPECT_LT(t3->bounds.right(), t4->bounds.left());

  // Keeps the last picture record drawn.
  const DrawRecord* logo = nullptr;
  for (const DrawRecord& r : d.sheet.records())
    if (r.kind == DrawRecord::Kind::Picture) logo = &r;
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->bounds, QRectF(1200, 1200, 1250, 1250));

  // The project lines under the empty line that follows the rule.
  const DrawRecord* name = d.text("Project Name");
  const DrawRecord* location = d.text("Location");
  const DrawRecord* nameText = d.text(":  " + project.name);
  const DrawRecord* locationText = d.text(":  " + project.location);
  ASSERT_TRUE(name && location && nameText && locationText);
  // The project lines lie below the title rule at 2400, with their values at x 2800 after ":  "
  // and the location one row under the name.
  EXPECT_GT(name->at.y(), 2400);
  EXPECT_EQ(nameText->at, QPointF(2800, name->at.y()));
  EXPECT_NEAR(location->at.y() - name->at.y(), d.h, 0.01);
  EXPECT_EQ(locationText->at, QPointF(2800, location->at.y()));
  EXPECT_EQ(name->at.x(), 1250);
  EXPECT_LT(location->bounds.bottom(), 3800) << "the project lines stay above the heading";

  const DrawRecord* heading = d.text("Overall Testing Results");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->at.y(), 3800);
  // The left edge equals the right gap, so the heading is centred.
  EXPECT_NEAR(heading->at.x(), d.W - heading->bounds.right(), 1.0)
      << "centred on the sheet's width";
}

// Every text of the table stays inside its cell, clear of the rules, also
// where the installed face is wider than the table was laid out for (the
// long labels, a classification longer than its half column).
TEST_F(SummaryPage, TextsStayInsideTheirCells) {
  // Row 9, column 3 is crushed rock's USCS cell; the test checks only that this text stays between
  // 2.5U and the right margin, on its own row.
  data.cells[9][3] = "Poorly graded GW-GM";  // the longest text sum_USCS holds
  const Drawn d(data);
  const double U = d.U, h = d.h;
  int omc = 0, mdd = 0;
  for (const ResultRow& row : ResultRows()) {
    const QString& t = row.printedLabel;
    const int nth = t.startsWith("Optimum") ? omc++ : t.startsWith("Maximum") ? mdd++ : 0;
    const DrawRecord* label = d.text(t, nth);
    ASSERT_NE(label, nullptr);
    EXPECT_LT(label->bounds.right(), 1250 + 2 * U) << t.toStdString();
    // Labels may be made smaller to end before the value columns, but never below 14 points.
    EXPECT_GE(label->font.size, 14) << t.toStdString() << " made much smaller";
  }
  for (const char* title : {"Field Density by Sand Cone", "California Bearing Ratio"})
    EXPECT_LT(d.text(title)->bounds.right(), 1250 + U - 200) << title;
  const DrawRecord* longValue = d.text("Poorly graded GW-GM");
  ASSERT_NE(longValue, nullptr);
  EXPECT_GT(longValue->bounds.left(), 1250 + 2.5 * U);
  EXPECT_LT(longValue->bounds.right(), d.W - 1250);
  EXPECT_NEAR(longValue->at.y(), kT + 9 * h, 0.01);
  // The rows after a made-smaller text keep their places.
  EXPECT_NEAR(d.text("A-1-a(0)")->at.y(), kT + 10 * h, 0.01);
  EXPECT_NEAR(d.text("Maximum Dry Density (MDD)")->at.y(), kT + 13 * h, 0.01);
  // Only a text that does not fit changes size; this label keeps 16 points.
  EXPECT_EQ(d.text("Maximum Dry Density (MDD)")->font.size, 16);

  const DrawRecord* remark = d.text(RemarkText());
  EXPECT_LT(remark->bounds.right(), d.W);
  // Every record, rules and the picture included, stays on the sheet.
  for (const DrawRecord& r : d.sheet.records()) {
    EXPECT_GE(r.bounds.left(), 0) << r.text.toStdString();
    EXPECT_LE(r.bounds.right(), d.W) << r.text.toStdString();
    EXPECT_LE(r.bounds.bottom(), d.sheet.scaleHeight()) << r.text.toStdString();
  }
}

// A unit goes with a number only: not with blanks, nor with a word such as
// "NP" for a non-plastic soil.
TEST_F(SummaryPage, UnitOnlyAfterAFilledCell) {
  // Each case changes one soil cell in a copy of data and finds the printed text on that cell's
  // row: 2 LL, 4 PI, 5 flow index, 10 AASHTO, 11 Gs, 13 and 15 the two MDDs, 16 CBR.
  struct Case {
    int row;
    const char* cell;
    const char* printed;
  } cases[] = {{2, "", ""},
               {2, "   ", "   "},
               {2, "25", "25 %"},
               {16, "*   ", "*   "},
               {16, "*80.3", "*80.3 %"},
               {4, "NP", "NP"},
               {13, "1.85", "1.85 g/cm^3"},
               {15, " ", " "},
               {10, "A-2-4(0)", "A-2-4(0)"},
               {11, "2.65", "2.65"},
               {5, "12.5", "12.5 %"}};
  for (const Case& c : cases) {
    SummaryPageData one = data;
    one.cells[c.row][2] = c.cell;
    const Drawn d(one);
    const DrawRecord* t = d.text(c.printed);
    ASSERT_NE(t, nullptr) << c.row << " \"" << c.cell << "\"";
    // The row check matters because an equal text may also appear in another cell.
    EXPECT_NEAR(t->at.y(), kT + c.row * d.h, 0.01) << c.row << " \"" << c.cell << "\"";
  }
}

// On a wider printable area the column unit follows its width; the margins,
// the table's top and its row height stay.
TEST_F(SummaryPage, ColumnUnitFollowsThePrintableWidth) {
  const Drawn d(data, surface::PageGeometry::A4(QPageLayout::Landscape));
  // The same rule as on A4: the width less both margins, in three units.
  EXPECT_NEAR(d.U, (d.W - 2500) / 3, 0.01);
  const std::vector<DrawRecord> lines = d.lines();
  ASSERT_GE(lines.size(), 7u);
  // lines[5] is the rule before the value columns and lines[1] the box, in the same order as on
  // A4.
  EXPECT_NEAR(lines[5].line.x1(), 1250 + 2 * d.U, 0.01);
  EXPECT_NEAR(lines[1].line.y1(), kT, 0.01);
  EXPECT_NEAR(lines[1].line.x2(), d.W - 1250, 0.01);
}

TEST_F(SummaryPage, PrintedAsOnePageThatReadsBack) {
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath("summary.pdf");
  {
    surface::PrinterSurface printer(pdf);
    QString error;
    ASSERT_TRUE(PrintSummary(printer, data, &error)) << error.toStdString();
  }
  testsupport::KeepFile(pdf, QStringLiteral("summary.pdf"));
  // A PNG at 70 dpi is made only when a screenshot folder is set.
  if (const QString dir = testsupport::ScreenshotFolder(); !dir.isEmpty())
    pdftools::Run("pdftoppm", {"-png", "-r", "70", "-singlefile", pdf, QDir(dir).filePath("summary")});
  EXPECT_EQ(pdftools::PageCount(pdf), 1) << "no cover page";
  // 595 by 842 points is A4 portrait.
  EXPECT_EQ(pdftools::PageSizes(pdf), QStringList({"595 x 842"}));
  const QString text = pdftools::Text(pdf, 1);
  // A substring search: "95.5 %" matches whether or not pdftotext keeps the stored leading blank.
  for (const char* t :
       {"Terrakinex Soil Laboratory Test Recorder", "Project Name",
        "Highway 12 widening, Ban Nong's bridge approach", "Overall Testing Results",
        "List of Testing", "Crushed Rock", "Liquid Limit (LL)", "32.45 %", "*12.3 %", "1.85 g/cm^3",
        "*80.3 %", "GW-GM", "A-1-a(0)", "Average Percent Compaction", "95.5 %"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
}

TEST_F(SummaryPage, FailedPrintReportsItsCauseAndLeavesNoFile) {
  QTemporaryDir dir;
  // The folder does not exist, so the print must fail, give a cause and leave nothing at the path.
  const QString pdf = dir.filePath("no such folder/summary.pdf");
  surface::PrinterSurface printer(pdf);
  QString error;
  EXPECT_FALSE(PrintSummary(printer, data, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
