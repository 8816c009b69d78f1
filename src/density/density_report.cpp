#include "density/density_report.h"

#include <QStringList>

#include "report/grid_texts.h"

namespace density {
namespace {

using report::GridTexts;
using report::PageTarget;
using surface::LineEnd;
using surface::LineForm;
using surface::Surface;

constexpr double kTop = kDensityBodyTop;
constexpr double kLeft = 500;          // left margin: leftx
constexpr double kMargin = 500;        // right margin: rightx = ScaleWidth - 500
constexpr double kLabelColumn = 3000;  // width of every table's label column
constexpr double kLabelIndent = 200;   // row labels start this far into it
constexpr double kHalfGap = 50;        // the half-width tables stand 100 twips apart
// A row label ends at least this far left of its column's rule.
constexpr double kLabelGap = 40;
constexpr double kBodySize = 13;
constexpr double kSmallestLabelSize = 10;

const QString kDeterminationNo = QStringLiteral("Determination No.");
const QString kTestHoleNo = QStringLiteral("Test Hole No.");

// The page's horizontal measures, from the surface's width.
struct Page {
  double left, right, half;
  explicit Page(const Surface& s)
      : left(kLeft), right(s.scaleWidth() - kMargin), half(kLeft + (right - kLeft) / 2) {}
  // Value columns: three of a half-width table, six of a full-width one,
  // six of the Summary table (half the full-width ones).
  double halfColumn() const { return ((right - left) / 2 - kHalfGap - kLabelColumn) / 3; }
  double fullColumn() const { return (right - left - kLabelColumn) / 6; }
  double summaryColumn() const { return (right - left - kLabelColumn) / 12; }
};

// Line height of the font in force.
double LH(const Surface& s) { return s.textHeight(QStringLiteral("n")); }

// A cell's text as the window holds it; a cell outside the grid is empty.

// Prints a text centred in the column [x, x + w) on the current line.
void PrintCentred(Surface& s, double x, double w, const QString& text,
                  LineEnd end = LineEnd::Stay) {
  s.setCurrentX(x + (w - s.textWidth(text)) / 2);
  s.print(text, end);
}

// The column numbers 1..n as value items, each placed by its digit's own
// width (the value's blanks put the digit one blank right of centre).
void PrintColumnNumbers(Surface& s, double x0, double w, int n) {
  for (int i = 0; i < n; ++i) {
    s.setCurrentX(x0 + i * w + (w - s.textWidth(QString::number(i + 1))) / 2);
    s.printValue(i + 1, LineEnd::Stay);
  }
}

// Row labels at x, one per line from the line at firstRow line heights below
// the body top. A label that would run into the label column's rule at
// `ruleX` is printed smaller, in the middle of its line.
void PrintLabels(Surface& s, double x, double ruleX, double firstRow, const QStringList& labels) {
  const double lh = LH(s);
  for (int k = 0; k < labels.size(); ++k) {
    const double y = kTop + (firstRow + k) * lh;
    double size = kBodySize;
    while (size > kSmallestLabelSize && x + s.textWidth(labels[k]) > ruleX - kLabelGap) {
      size -= 0.25;
      s.setFontSize(size);
    }
    s.setCurrentY(y + (lh - LH(s)) / 2);
    s.setCurrentX(x);
    s.print(labels[k], LineEnd::NewLine);
    s.setFontSize(kBodySize);
  }
}

// The cells of grid rows `rows` (one table row each, from `firstRow` line
// heights below the body top), columns 1..n, centred in columns of width w
// from x0.
void PrintCells(Surface& s, const GridTexts& grid, QVector<int> rows, double firstRow, double x0,
                double w, int n) {
  for (int k = 0; k < rows.size(); ++k) {
    s.setCurrentY(kTop + (firstRow + k) * LH(s));
    for (int j = 1; j <= n; ++j) PrintCentred(s, x0 + (j - 1) * w, w, report::CellText(grid, rows[k], j));
  }
}

// A title at (x, body top + line heights), bold. On paper the weight goes
// back to regular after it where `regularAfter`.
void PrintTitle(Surface& s, double x, double lines, const QString& title, PageTarget target,
                bool regularAfter) {
  if (target == PageTarget::Preview) s.setFontBold(true);
  s.setCurrentY(kTop + lines * LH(s));
  if (target == PageTarget::Printer) s.setFontBold(true);
  s.setCurrentX(x);
  if (!title.isEmpty()) s.print(title, LineEnd::NewLine);
  if (target == PageTarget::Printer && regularAfter) s.setFontBold(false);
}

// "Mass of Sand in Cone": the left half, determinations 1 to 3 and the
// average across them.
void ConeTable(Surface& s, const DensityReportData& d, const Page& p, PageTarget target) {
  const double wh = p.halfColumn();
  const double right = p.left + (p.right - p.left) / 2 - kHalfGap;
  const double labelRule = p.left + kLabelColumn;
  s.setDrawWidth(2);
  s.setFontBold(true);
  s.setCurrentX(p.left);
  s.setCurrentY(kTop + LH(s));
  s.print(QStringLiteral("Mass of Sand in Cone"), LineEnd::NewLine);
  if (target == PageTarget::Printer) s.setFontBold(false);

  const double lh = LH(s);
  s.line(p.left, kTop + 2 * lh, right, kTop + 7 * lh, LineForm::Box);
  s.line(p.left, kTop + 3 * lh, right, kTop + 3 * lh);
  s.line(labelRule, kTop + 2 * lh, labelRule, kTop + 7 * lh);
  // The value column rules stop at the average row, one cell across.
  for (int k = 1; k <= 2; ++k)
    s.line(labelRule + k * wh, kTop + 2 * lh, labelRule + k * wh, kTop + 6 * lh);
  s.setDrawWidth(1);
  for (int i = 1; i <= 3; ++i) s.line(p.left, kTop + (3 + i) * lh, right, kTop + (3 + i) * lh);

  // Header row: bold on the preview page, regular on paper.
  s.setCurrentY(kTop + 2 * LH(s));
  PrintCentred(s, p.left, kLabelColumn, kDeterminationNo);
  for (int k = 1; k <= 3; ++k)
    PrintCentred(s, labelRule + (k - 1) * wh, wh, QString::number(k),
                 k == 3 ? LineEnd::NewLine : LineEnd::Stay);
  s.setFontBold(false);

  PrintLabels(s, p.left + kLabelIndent, labelRule, 3,
              {QStringLiteral("Initial Mass of Jar + Sand + Cone, (g)"),
               QStringLiteral("Final Mass of Jar + Sand + Cone, (g)"),
               QStringLiteral("Mass of Sand in Cone, (g)"), QStringLiteral("Average, (g)")});
  PrintCells(s, d.MSHWsand, {1, 2, 3}, 3, labelRule, wh, 3);
  s.setCurrentY(kTop + 6 * LH(s));
  PrintCentred(s, labelRule, 3 * wh, report::CellText(d.MSHWsand, 4, 1));
}

// "Density of Sand used Mold": the right half, one line higher than the
// cone table, determinations 1 to 3 and the density across them.
void SandDensityTable(Surface& s, const DensityReportData& d, const Page& p, PageTarget target) {
  const double wh = p.halfColumn();
  const double left = p.half + kHalfGap;
  const double labelRule = left + kLabelColumn;
  s.setDrawWidth(2);
  PrintTitle(s, left, 0, QStringLiteral("Density of Sand used Mold"), target, true);

  const double lh = LH(s);
  s.line(left, kTop + lh, p.right, kTop + 7 * lh, LineForm::Box);
  s.line(left, kTop + 2 * lh, p.right, kTop + 2 * lh);
  s.line(labelRule, kTop + lh, labelRule, kTop + 7 * lh);
  for (int k = 1; k <= 2; ++k)
    s.line(labelRule + k * wh, kTop + lh, labelRule + k * wh, kTop + 6 * lh);
  s.setDrawWidth(1);
  const double ruleEnd = left + (p.right - p.left) / 2 - kHalfGap;
  for (int i = 1; i <= 4; ++i) s.line(left, kTop + (2 + i) * lh, ruleEnd, kTop + (2 + i) * lh);

  s.setCurrentY(kTop + LH(s));
  PrintCentred(s, left, kLabelColumn, kDeterminationNo);
  for (int k = 1; k <= 3; ++k)
    PrintCentred(s, labelRule + (k - 1) * wh, wh, QString::number(k),
                 k == 3 ? LineEnd::NewLine : LineEnd::Stay);
  s.setFontBold(false);

  PrintLabels(s, left + kLabelIndent, labelRule, 2,
              {QStringLiteral("Mass of Empty Mold + Baseplate, (g)"),
               QStringLiteral("Mass of Mold + Sand + Baseplate, (g)"),
               QStringLiteral("Mass of Sand, (g)"), QStringLiteral("Volume of Mold, (cm^3)"),
               QStringLiteral("Density of Sand, (g/cm^3)")});
  PrintCells(s, d.MSHDsand, {3, 4, 5, 6}, 2, labelRule, wh, 3);
  // The density: centred in the middle column, the middle of the merged cell.
  s.setCurrentY(kTop + 6 * LH(s));
  PrintCentred(s, labelRule + wh, wh, report::CellText(d.MSHDsand, 7, 1));
}

// The frame of a full-width table of `rows` value rows whose box starts
// `top` line heights below the body top: box, heavy header rule, label
// column rule and the five value column rules; then the thin row rules.
void FullWidthRules(Surface& s, const Page& p, double top, int rows) {
  const double w = p.fullColumn();
  const double lh = LH(s);
  const double bottom = top + 1 + rows;
  s.line(p.left, kTop + top * lh, p.right, kTop + bottom * lh, LineForm::Box);
  s.line(p.left, kTop + (top + 1) * lh, p.right, kTop + (top + 1) * lh);
  s.line(p.left + kLabelColumn, kTop + top * lh, p.left + kLabelColumn, kTop + bottom * lh);
  for (int i = 1; i <= 5; ++i) {
    const double x = p.left + kLabelColumn + i * w;
    s.line(x, kTop + top * lh, x, kTop + bottom * lh);
  }
  s.setDrawWidth(1);
  for (int i = 1; i <= rows; ++i)
    s.line(p.left, kTop + (top + i) * lh, p.right, kTop + (top + i) * lh);
}

// The header row of a full-width table, bold on both surfaces: "Test Hole
// No." and the hole numbers 1 to 6.
void TestHoleHeader(Surface& s, const Page& p, double top, PageTarget target) {
  if (target == PageTarget::Printer) s.setFontBold(false);
  s.setCurrentY(kTop + top * LH(s));
  s.setFontBold(true);
  PrintCentred(s, p.left, kLabelColumn, kTestHoleNo);
  PrintColumnNumbers(s, p.left + kLabelColumn, p.fullColumn(), 6);
  s.setFontBold(false);
}

// A full-width table: title at `base` line heights below the body top, the
// box from base + 1, the header row, the labels and grid rows 1..n.
void FullWidthTable(Surface& s, const Page& p, double base, const QString& title,
                    const GridTexts& grid, const QStringList& labels, PageTarget target) {
  s.setDrawWidth(2);
  PrintTitle(s, p.left, base, title, target, true);
  const int n = int(labels.size());
  FullWidthRules(s, p, base + 1, n);
  TestHoleHeader(s, p, base + 1, target);
  PrintLabels(s, p.left + kLabelIndent, p.left + kLabelColumn, base + 2, labels);
  QVector<int> rows;
  for (int r = 1; r <= n; ++r) rows << r;
  PrintCells(s, grid, rows, base + 2, p.left + kLabelColumn, p.fullColumn(), 6);
}

// "Summary": the label column and six narrow hole columns, thin column rules.
void SummaryTable(Surface& s, const DensityReportData& d, const Page& p, PageTarget target) {
  const double ws = p.summaryColumn();
  const double labelRule = p.left + kLabelColumn;
  const double right = labelRule + 6 * ws;
  QString title;
  if (d.optStd)
    title = QStringLiteral("Summary (Percent Compaction for Standard Compaction)");
  else if (d.optMod)
    title = QStringLiteral("Summary (Percent Compaction for Modified Compaction)");
  s.setDrawWidth(2);
  PrintTitle(s, p.left, 28, title, target, true);

  const double lh = LH(s);
  s.line(p.left, kTop + 29 * lh, right, kTop + 34 * lh, LineForm::Box);
  s.line(p.left, kTop + 30 * lh, right, kTop + 30 * lh);
  s.line(labelRule, kTop + 29 * lh, labelRule, kTop + 34 * lh);
  s.setDrawWidth(1);
  for (int i = 1; i <= 5; ++i) s.line(labelRule + i * ws, kTop + 29 * lh, labelRule + i * ws, kTop + 34 * lh);
  for (int i = 1; i <= 5; ++i) s.line(p.left, kTop + (29 + i) * lh, right, kTop + (29 + i) * lh);

  if (target == PageTarget::Printer) s.setFontBold(false);
  s.setCurrentY(kTop + 29 * LH(s));
  s.setFontBold(true);
  PrintCentred(s, p.left, kLabelColumn, kTestHoleNo);
  PrintColumnNumbers(s, labelRule, ws, 6);
  s.setFontBold(false);

  PrintLabels(s, p.left + kLabelIndent, labelRule, 30,
              {target == PageTarget::Preview ? QStringLiteral("Maximum Dry Density in Lab,(g/cm^3)")
                                             : QStringLiteral("Max. Dry Density in Lab,(g/cm^3)"),
               QStringLiteral("Wet Density in Field, (g/cm^3)"),
               QStringLiteral("Dry Density in Field, (g/cm^3)"),
               QStringLiteral("Percent Compaction, (%)")});
  PrintCells(s, d.MSHSummary, {1, 2, 3, 4}, 30, labelRule, ws, 6);
}

}  // namespace


report::SignatureLayout DensitySignatureLayout(PageTarget target) {
  report::SignatureLayout l;
  l.topLines = 39;
  l.testerLine = 1;
  l.checkerLine = 3.5;
  l.approverLine = 6;
  l.blockSize = target == PageTarget::Preview ? 14 : 15;
  l.sizeAfter = l.blockSize;
  l.rightMargin = kMargin;
  return l;
}

void DrawDensityBody(Surface& s, const DensityReportData& d, const QString& approver,
                     PageTarget target) {
  // The frame leaves the report face in force; naming it again keeps the
  // body right also on a surface that starts with it.
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontSize(kBodySize);
  s.setFontBold(false);
  s.setDrawWidth(2);
  s.setFontTransparent(true);
  const Page p(s);

  ConeTable(s, d, p, target);
  SandDensityTable(s, d, p, target);

  // "Mass of Wet Soil": bold header row on both surfaces, three rows.
  FullWidthTable(s, p, 7, QStringLiteral("Mass of Wet Soil"), d.MSHWsoil,
                 {QStringLiteral("Mass of Wet Soil + Pan, (g)"), QStringLiteral("Mass of Pan, (g)"),
                  QStringLiteral("Mass of Wet Soil, (g)")},
                 target);
  FullWidthTable(s, p, 12, QStringLiteral("Volume from Sand Cone Method"), d.MSHVolume,
                 {QStringLiteral("Initial Mass of Sand + Jar + Cone, (g)"),
                  QStringLiteral("Final Mass of Sand + Jar + Cone, (g)"),
                  QStringLiteral("Mass of Sand in Cone, (g)"),
                  QStringLiteral("Mass of Sand in Hole, (g)"),
                  QStringLiteral("Density of Sand, (g/cm^3)"), QStringLiteral("Volume of Hole, (cm^3)")},
                 target);
  FullWidthTable(s, p, 20, QStringLiteral("Water Content of Soil"), d.MSHWater,
                 {QStringLiteral("Mass of Wet Soil + Can, (g)"),
                  QStringLiteral("Mass of Dry Soil + Can, (g)"), QStringLiteral("Mass of Can, (g)"),
                  QStringLiteral("Mass of Water, (g)"), QStringLiteral("Mass of Dry Soil, (g)"),
                  QStringLiteral("Water Content, (%)")},
                 target);
  SummaryTable(s, d, p, target);

  report::DrawSignatureBlock(s, {d.header.tester, d.header.checker, approver},
                             DensitySignatureLayout(target));
}

DensityReportBody::DensityReportBody(std::shared_ptr<const DensityReportData> data)
    : ReportBody(data), data_(std::move(data)) {}

void DensityReportBody::drawPage(int page, Surface& s, const report::PageContext& context) const {
  if (page == 1) DrawDensityBody(s, *data_, context.approver, context.target);
}

}  // namespace density
