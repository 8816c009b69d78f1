// Page 1 of the CBR report: its body below the shared page frame and
// header block. Every row lies a whole number of body lines (the height of
// "n" in the report face at 13 points) below the body top; tables are
// ruled first and filled after, each text centred in its cell.

#include <algorithm>

#include "cbr_report/cbr_pages.h"
#include "cbr_report/cell_text.h"
#include "common/numbers.h"
#include "report/grid_texts.h"
#include "report/signature.h"

namespace cbr {
namespace {

using report::GridTexts;
using surface::LineEnd;
using surface::LineForm;
using surface::Surface;

const QString kFace = QStringLiteral("DilleniaUPC");

// A cell as the window holds it; a cell outside the grid is empty.

double Lh(const Surface& s) { return s.textHeight(QStringLiteral("n")); }

void PrintAt(Surface& s, double x, const QString& text, LineEnd end = LineEnd::Stay) {
  s.setCurrentX(x);
  s.print(text, end);
}

// The text centred in [a, b], kept inside the cell's rules.
void PrintCentred(Surface& s, double a, double b, const QString& text, LineEnd end = LineEnd::Stay) {
  PrintInCell(s, a, b, text, end);
}

// The page's horizontal geometry.
struct Geometry {
  double leftx = kReportMargin;
  double rightx = 0;
  double y = kPage1BodyTop;
  double mid() const { return leftx + (rightx - leftx) / 2; }
  double typer() const { return mid() - 50; }                          // type block's right edge
  double typex() const { return leftx + ((rightx - leftx) / 2 - 50) / 2; }  // its divider
  double solx() const { return mid() + 50; }                           // solution block's left edge
  double solw() const { return ((rightx - leftx) / 2 - 50 - 3000) / 3; }
  double w6() const { return (rightx - leftx - 3000) / 6; }            // a specimen column
  double midx() const { return leftx + 3000 + 3 * w6(); }               // results block's right edge
};

QString CompactionTypeText(const CbrReportData& d) {
  if (!d.compaction) return {};
  return *d.compaction == CompactionSource::Modified ? QStringLiteral("Modified Compaction")
                                                     : QStringLiteral("Standard Compaction");
}

QString SoakingText(Soaking s) {
  switch (s) {
    case Soaking::Soaked: return QStringLiteral("Soaked CBR");
    case Soaking::Unsoaked: return QStringLiteral("Unsoaked CBR");
    case Soaking::Both: return QStringLiteral("Unsoaked and Soaked CBR");
    case Soaking::None: break;
  }
  return {};
}

// "Type of Compaction and CBR": the compaction type and the soaking
// condition in bold, then OMC with K and MDD with the surcharge.
void TypeBlock(Surface& s, const Geometry& g, const CbrReportData& d) {
  s.setFontBold(true);
  s.setCurrent(g.leftx, g.y);
  s.print(QStringLiteral("Type of Compaction and CBR"));
  const double lh = Lh(s);
  s.setDrawWidth(2);
  s.line(g.leftx, g.y + lh, g.typer(), g.y + 4 * lh, LineForm::Box);
  s.line(g.leftx, g.y + 2 * lh, g.typer(), g.y + 2 * lh);
  s.line(g.typex(), g.y + lh, g.typex(), g.y + 4 * lh);
  s.setDrawWidth(1);
  s.line(g.leftx, g.y + 3 * lh, g.typer(), g.y + 3 * lh);

  const double cell = ((g.rightx - g.leftx) / 2 - 50) / 2;
  s.setCurrentY(g.y + lh);
  const QString type = CompactionTypeText(d);
  if (!type.isEmpty()) PrintCentred(s, g.leftx, g.leftx + cell, type);
  const QString soaking = SoakingText(d.soaking);
  if (!soaking.isEmpty()) PrintCentred(s, g.typex(), g.typex() + cell, soaking);
  s.setFontBold(false);

  // The measured texts fix the colons and units of both halves.
  const double colon = s.textWidth(QStringLiteral("Opt. Moisture "));
  const double unit = s.textWidth(QStringLiteral("Opt. Moisture           "));
  const double kColon = s.textWidth(QStringLiteral("Prv. Constant (K) "));
  const double kUnit = s.textWidth(QStringLiteral("Prv. Constant (K)           "));
  // OMC and MDD belong to a chosen compaction test.
  const bool compaction = d.compaction.has_value();
  auto row = [&](double y, const QString& label, const QString& value, const QString& valueUnit,
                 const QString& right, const QString& rightValue, const QString& rightUnit) {
    s.setCurrentY(y);
    if (compaction) {
      PrintAt(s, g.leftx + 200, label);
      PrintAt(s, g.leftx + 200 + colon, QStringLiteral(" : ") + value);
      PrintAt(s, g.leftx + 200 + unit, valueUnit);
    }
    PrintAt(s, g.typex() + 200, right);
    PrintAt(s, g.typex() + 200 + kColon, QStringLiteral(" : ") + rightValue);
    PrintAt(s, g.typex() + 200 + kUnit, rightUnit, LineEnd::NewLine);
  };
  row(g.y + 2 * lh, QStringLiteral("OMC "), d.txtOMC, QStringLiteral("%"),
      QStringLiteral("Prv. Constant (K)  "), d.txtK, QStringLiteral("lb/div."));
  row(g.y + 3 * lh, QStringLiteral("MDD "), d.txtMDD, QStringLiteral("g/cm^3"),
      QStringLiteral("Surcharge Weight  "), d.txtWeight, QStringLiteral("kg"));
}

// "CBR Solution": blows per layer (or the conditions under "Both") and the
// CBR of each mould at 0.1 in and 0.2 in.
void SolutionBlock(Surface& s, const Geometry& g, const CbrReportData& d) {
  s.setDrawWidth(2);
  s.setFontBold(true);
  s.setCurrent(g.solx(), g.y);
  s.print(QStringLiteral("CBR Solution"));
  s.setFontBold(false);
  const double lh = Lh(s);
  const double x0 = g.solx(), w = g.solw();
  s.line(x0, g.y + lh, g.rightx, g.y + 4 * lh, LineForm::Box);
  s.line(x0, g.y + 2 * lh, g.rightx, g.y + 2 * lh);
  for (int k = 0; k < 3; ++k) s.line(x0 + 3000 + k * w, g.y + lh, x0 + 3000 + k * w, g.y + 4 * lh);
  s.setDrawWidth(1);
  for (int i = 1; i <= 2; ++i) s.line(x0, g.y + (2 + i) * lh, g.rightx, g.y + (2 + i) * lh);

  auto value = [&](int m, const QString& t) {
    PrintCentred(s, x0 + 3000 + (m - 1) * w, x0 + 3000 + m * w, t);
  };
  s.setCurrentY(g.y + lh);
  if (d.soaking == Soaking::Both) {
    PrintBefore(s, x0 + 200, x0 + 3000, QStringLiteral("Conditions"));
    value(1, QStringLiteral("Unsoaked"));
    value(2, QStringLiteral("Soaked"));
  } else {
    PrintBefore(s, x0 + 200, x0 + 3000, QStringLiteral("Number of Blows per Layer/Layers"));
    for (int m = 1; m <= kMoulds; ++m) value(m, report::CellText(d.MSHCompaction, CompactionGrid::kBlows, m));
  }
  const QString labels[2] = {QStringLiteral("CBR at 0.1 in. Penetration (%)"),
                             QStringLiteral("CBR at 0.2 in. Penetration (%)")};
  const int rows[2] = {ResultsGrid::kCbr01, ResultsGrid::kCbr02};
  for (int i = 0; i < 2; ++i) {
    s.setCurrentY(g.y + (2 + i) * lh);
    PrintBefore(s, x0 + 200, x0 + 3000, labels[i]);
    for (int m = 1; m <= kMoulds; ++m) value(m, report::CellText(d.mshLPC, rows[i], m));
  }
}

// One of the two determination tables: a bold title, a header row with the
// soaking groups, the grid's row captions and its six specimen columns.
void DeterminationTable(Surface& s, const Geometry& g, const GridTexts& grid, const QString& title,
                        int titleLine, int dataRows, const CbrReportData& d) {
  const double w6 = g.w6();
  s.setDrawWidth(2);
  s.setFontBold(true);
  double lh = Lh(s);
  s.setCurrent(g.leftx, g.y + titleLine * lh);
  s.print(title);
  const double top = g.y + (titleLine + 1) * lh;        // header row
  const double bottom = top + (dataRows + 1) * lh;
  s.line(g.leftx, top, g.rightx, bottom, LineForm::Box);
  s.line(g.leftx, top + lh, g.rightx, top + lh);
  s.line(g.leftx + 3000, top, g.leftx + 3000, bottom);
  s.line(g.leftx + 3000 + 3 * w6, top, g.leftx + 3000 + 3 * w6, bottom);
  s.setDrawWidth(1);
  for (int k = 1; k <= 5; ++k) s.line(g.leftx + 3000 + k * w6, top + lh, g.leftx + 3000 + k * w6, bottom);
  for (int k = 1; k <= dataRows; ++k) s.line(g.leftx, top + (1 + k) * lh, g.rightx, top + (1 + k) * lh);

  const bool both = d.soaking == Soaking::Both;
  s.setCurrentY(top);
  PrintAt(s, g.leftx + 200, QStringLiteral("Condition"));
  PrintCentred(s, g.leftx + 3000, g.leftx + 3000 + 3 * w6, both ? kUnsoakedCaption : kBeforeSoaking);
  PrintCentred(s, g.leftx + 3000 + 3 * w6, g.rightx, both ? kSoakedCaption : kAfterSoaking);
  s.setFontBold(false);
  lh = Lh(s);
  for (int r = 1; r <= dataRows; ++r) {
    s.setCurrentY(top + r * lh);
    PrintBefore(s, g.leftx + 200, g.leftx + 3000, report::CellText(grid, r, 0));
    for (int c = 1; c <= kSpecimens; ++c)
      PrintCentred(s, g.leftx + 3000 + (c - 1) * w6, g.leftx + 3000 + c * w6, report::CellText(grid, r, c));
  }
}

// "Results of Testing": the framed statement and, for soaked specimens, the
// swelling table of the five readings.
void ResultsBlock(Surface& s, const Geometry& g, const CbrReportData& d) {
  s.setFontBold(true);
  double lh = Lh(s);
  s.setCurrent(g.leftx, g.y + 21 * lh);
  s.print(QStringLiteral("Results of Testing "));
  s.setDrawWidth(2);
  s.line(g.leftx, g.y + 22 * lh, g.midx(), g.y + 23 * lh, LineForm::Box);
  s.setFontBold(false);
  s.setCurrentY(g.y + 22 * lh);
  PrintCentred(s, g.leftx, g.midx(), ResultStatement(d), LineEnd::NewLine);
  if (d.soaking != Soaking::Soaked && d.soaking != Soaking::Both) return;

  s.setDrawWidth(2);
  s.setFontBold(true);
  lh = Lh(s);
  s.setCurrent(g.leftx, g.y + 23 * lh);
  s.print(QStringLiteral("Swelling Determination"));
  const double x3 = g.leftx + 3000, cellw = g.w6() / 2, right = g.midx();
  auto Y = [&](int line) { return g.y + line * lh; };
  s.line(g.leftx, Y(24), right, Y(32), LineForm::Box);
  s.line(g.leftx, Y(27), right, Y(27));
  s.line(x3, Y(24), x3, Y(32));
  s.setDrawWidth(1);
  s.line(g.leftx, Y(25), right, Y(25));
  s.line(x3, Y(26), right, Y(26));
  for (int k = 1; k <= 5; ++k) {
    const double x = x3 + k * cellw;
    s.line(x, Y(k % 2 == 1 ? 26 : 24), x, Y(32));
  }
  for (int k = 1; k <= 5; ++k) s.line(g.leftx, Y(27 + k), right, Y(27 + k));
  for (int k = 1; k <= 2; ++k) s.line(g.leftx + 1000 * k, Y(25), g.leftx + 1000 * k, Y(32));

  auto group = [&](int m) { return std::pair{x3 + m * g.w6(), x3 + (m + 1) * g.w6()}; };
  s.setCurrentY(Y(24));
  PrintCentred(s, g.leftx, x3, QStringLiteral("Mold No."));
  for (int m = 0; m < kMoulds; ++m) {
    // The mould number is printed as a number: a blank before the digit,
    // centred by the digit alone.
    const auto [a, b] = group(m);
    s.setCurrentX(a + ((b - a) - s.textWidth(QString::number(m + 1))) / 2);
    s.printValue(m + 1, LineEnd::Stay);
  }
  s.setCurrentY(Y(25));
  PrintCentred(s, g.leftx, g.leftx + 1000, QStringLiteral("Date"));
  PrintCentred(s, g.leftx + 1000, g.leftx + 2000, QStringLiteral("Time"));
  PrintCentred(s, g.leftx + 2000, x3, QStringLiteral("Elapsed"));
  for (int m = 0; m < kMoulds; ++m) {
    const auto [a, b] = group(m);
    PrintCentred(s, a, b, QStringLiteral("Swell"));
  }
  s.setCurrentY(Y(26));
  PrintCentred(s, g.leftx + 2000, x3, QStringLiteral("Time (hr.)"));
  for (int j = 0; j < 2 * kMoulds; ++j)
    PrintCentred(s, x3 + j * cellw, x3 + (j + 1) * cellw,
                 j % 2 == 0 ? QStringLiteral("(mm)") : QStringLiteral("(%)"));
  s.setFontBold(false);

  // Readings: rows 3 to 7 of the swell grid on lines 27 to 31.
  for (int r = SwellGrid::kInitial; r <= SwellGrid::kLast; ++r) {
    s.setCurrentY(Y(24 + r));
    for (int j = 0; j <= 2; ++j)
      PrintCentred(s, g.leftx + 1000 * j, g.leftx + 1000 * (j + 1), report::CellText(d.MSHSwell, r, j));
    for (int j = 3; j <= 8; ++j)
      PrintCentred(s, x3 + (j - 3) * cellw, x3 + (j - 2) * cellw, report::CellText(d.MSHSwell, r, j));
  }
}

}  // namespace

QString ResultStatement(const CbrReportData& d) {
  const bool hasType = d.compaction.has_value();
  const QString type = hasType ? d.txtCompaction : QString();
  if (d.designComputed) {
    // "CBR Value at 95% of Standard Compaction is 23.1 %"
    return QStringLiteral("CBR Value at ") + d.cboCBR + QStringLiteral(" of ") +
           (hasType ? type : QStringLiteral("MDD")) + QStringLiteral(" is ") + d.txtCBR +
           QStringLiteral(" %");
  }
  // The larger CBR of mould 1 (of the soaked specimen under "Both").
  const int c = d.soaking == Soaking::Both ? 2 : 1;
  const QString a = report::CellText(d.mshLPC, ResultsGrid::kCbr01, c).trimmed();
  const QString b = report::CellText(d.mshLPC, ResultsGrid::kCbr02, c).trimmed();
  QString v;
  if (!a.isEmpty() || !b.isEmpty()) {
    const double va = a.isEmpty() ? -1e300 : num::Val(a);
    const double vb = b.isEmpty() ? -1e300 : num::Val(b);
    v = num::Str(vb < va ? va : vb);
  }
  return QStringLiteral("CBR Value ") + (hasType ? QStringLiteral("of ") + type + u' ' : QString()) +
         QStringLiteral("is ") + v + QStringLiteral(" %");
}

void DrawCbrPage1(Surface& s, const CbrReportData& d, const QString& approver) {
  // The frame leaves the report face in force; naming it again keeps the
  // body right on a surface that starts without it.
  s.setFontName(kFace);
  s.setFontItalic(false);
  s.setFontSize(13);
  s.setDrawWidth(2);
  s.setFontTransparent(true);
  s.setForeColor(Qt::black);
  Geometry g;
  g.rightx = s.scaleWidth() - kReportMargin;

  TypeBlock(s, g, d);
  SolutionBlock(s, g, d);
  DeterminationTable(s, g, d.MSHWater, QStringLiteral("Water Content Determination"), 4,
                     WaterGrid::kWaterContent, d);
  DeterminationTable(s, g, d.MSHCompaction, QStringLiteral("Dry Density Determination"), 11,
                     CompactionGrid::kDryDensity, d);
  ResultsBlock(s, g, d);

  // The signature block at fixed lines from the top of the page.
  report::SignatureLayout layout;
  layout.topLines = 34.5;
  layout.testerLine = 1;
  layout.checkerLine = 4;
  layout.approverLine = 7;
  layout.blockSize = 15;
  layout.sizeAfter = 15;
  layout.rightMargin = kReportMargin;
  report::DrawSignatureBlock(s, {d.header.tester, d.header.checker, approver}, layout);
}

}  // namespace cbr
