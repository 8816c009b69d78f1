#include "sieve_report/sieve_page.h"

#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "common/text.h"
#include "report/grid_texts.h"
#include "report/signature.h"
#include "sieve/sieve_classify.h"
#include "sieve/sieve_grids.h"
#include "sieve/sieve_plot.h"

namespace sieve {
namespace {

using report::PageTarget;
using surface::LineEnd;
using surface::LineForm;
using surface::Surface;

const QString kFace = QStringLiteral("DilleniaUPC");
constexpr double kBodySize = 13;
constexpr double kLeft = 500;  // L, and the right margin

const QString kMaskMass = QStringLiteral("#0.00");

// The numbers in which the preview page and paper differ: the results,
// classification and signature blocks stand one line lower on the preview,
// and the classification labels 50 twips further right.
struct PageNumbers {
  double resultsLines;         // Yres in body lines from the top
  double classificationLines;  // Ycls
  double signatureLines;       // Ysig
  double labelIndent;          // Xlab - L
};
PageNumbers NumbersFor(PageTarget target) {
  return target == PageTarget::Preview ? PageNumbers{30.8, 34.8, 32, 200}
                                       : PageNumbers{29.8, 33.8, 31, 150};
}

// The page's quantities: W the scale width, R the right edge, U one eighth
// of the width between the margins, LH the body line height.
struct Page {
  double W, R, U, LH;
};
Page Measure(Surface& s) {
  Page p;
  p.W = s.scaleWidth();
  p.R = p.W - kLeft;
  p.U = (p.W - kLeft - 500) / 8;
  p.LH = s.textHeight(QStringLiteral("n"));
  return p;
}

void PrintAt(Surface& s, double x, const QString& text, LineEnd end = LineEnd::Stay) {
  s.setCurrentX(x);
  s.print(text, end);
}

// A cell of the sieve grid as the table prints it: trimmed of blanks.
QString Cell(const report::GridTexts& grid, int row, int col) {
  return TrimBlanks(report::CellText(grid, row, col));
}

// The value of a result box: what follows its first "=", trimmed.
QString BoxValue(const QString& text) { return TrimBlanks(AfterEquals(text)); }

// A key percentage passing (txtP4, txtP200) as the fractions read it: none
// when the box is blank, as Calculate leaves it for a sieve that is not in
// the set, or holds no number the program can use.
std::optional<double> KeyPercent(const QString& text) {
  if (!num::IsNumeric(text)) return std::nullopt;
  return num::Val(text);
}

// A fraction in the mask, or nothing when a percentage it needs is missing.
QString Fraction(std::optional<double> value) {
  return value ? num::FormatMask(*value, kMaskMass) : QString();
}

// The sample block: the method box on the left, the masses and fractions
// on the right, three rows under a blank line.
void DrawSampleBlock(Surface& s, const Page& p, const SieveReportData& d) {
  const double Ytop = kSieveBodyTop, Ybot = Ytop + 4 * p.LH;
  const double X1 = kLeft + 2 * p.U;
  s.setDrawWidth(2);
  s.line(kLeft, Ytop + p.LH, X1, Ybot, LineForm::Box);
  s.line(X1, Ytop + p.LH, p.R, Ybot, LineForm::Box);

  const double A = s.textWidth(QStringLiteral("Dry Mass of Original Sample"));
  const double B = s.textWidth(QStringLiteral("Plasticity Index"));
  // The masses end at one X, far enough right of the colon that a mass of
  // four or five digits keeps a gap after it, and still clear of " grams ".
  const double massEnd = X1 + 1950 + A;
  const double fractionX = X1 + 4 * p.U + 200;
  // gravel = 100 - P4 needs No. 4, fine = P200 needs No. 200, and
  // sand = (100 - P200) - (100 - P4) needs both.
  const std::optional<double> p4 = KeyPercent(d.txtP4), p200 = KeyPercent(d.txtP200);
  const QString fractions[3] = {
      Fraction(p4 ? std::optional(100 - *p4) : std::nullopt),
      Fraction(p4 && p200 ? std::optional((100 - *p200) - (100 - *p4)) : std::nullopt),
      Fraction(p200)};
  const QString labels[3] = {QStringLiteral("Dry Mass of Original Sample"),
                             QStringLiteral("Dry Mass after Washing"),
                             QStringLiteral("Mass Loss through Washing")};
  const QString masses[3] = {num::FormatText(d.txtGsoil, kMaskMass),
                             num::FormatText(d.txtDwp, kMaskMass),
                             num::FormatText(d.txtWl, kMaskMass)};
  const QString fractionLabels[3] = {QStringLiteral("Gravel Fraction "),
                                     QStringLiteral("Sand Fraction "),
                                     QStringLiteral("Fine Fraction ")};
  for (int row = 0; row < 3; ++row) {
    s.setCurrentY(Ytop + (row + 1) * p.LH);
    if (row == 1) {
      // The method, centred in its box on the middle row.
      const QString method = d.wetSieving ? QStringLiteral("Wet Sieving Method")
                                          : QStringLiteral("Dry Sieving Method");
      PrintAt(s, kLeft + (2 * p.U - s.textWidth(method)) / 2, method);
    }
    PrintAt(s, X1 + 900, labels[row]);
    PrintAt(s, X1 + 1100 + A, QStringLiteral(" :     "));
    PrintAt(s, massEnd - s.textWidth(masses[row]), masses[row]);
    PrintAt(s, X1 + 2100 + A, QStringLiteral(" grams "));
    PrintAt(s, fractionX, fractionLabels[row]);
    PrintAt(s, fractionX + B, QStringLiteral("  :     "));
    // A fraction that cannot be formed is left blank, without its unit. The
    // unit stands far enough right to clear a whole fraction, 100.00.
    if (fractions[row].isEmpty()) continue;
    PrintAt(s, X1 + 4 * p.U + 600 + B, fractions[row]);
    PrintAt(s, X1 + 4 * p.U + 1200 + B, QStringLiteral("%"), LineEnd::NewLine);
  }

  s.setDrawWidth(1);
  s.line(X1 + 4 * p.U, Ytop + p.LH, X1 + 4 * p.U, Ybot);
  s.line(X1, Ytop + 2 * p.LH, p.R, Ytop + 2 * p.LH);
  s.line(X1, Ytop + 3 * p.LH, p.R, Ytop + 3 * p.LH);
}

// The sieve table: a header band of three lines on white, ten rows of one
// line, eight columns of U. Returns the top of the body.
double DrawSieveTableGrid(Surface& s, const Page& p) {
  double Ytop = kSieveBodyTop + 3.5 * p.LH + 500;
  double Ybot = kSieveBodyTop + 4 * p.LH + 2.5 * p.LH + 500;
  s.setDrawWidth(2);
  s.line(kLeft, Ytop, p.R, Ybot, LineForm::FilledBox, QColor(Qt::white));
  s.line(kLeft, Ytop, p.R, Ybot, LineForm::Box);
  Ytop = Ybot;
  Ybot = Ybot + 10 * p.LH;
  s.line(kLeft, Ytop, p.R, Ybot, LineForm::Box);
  s.setDrawWidth(1);
  for (int i = 1; i <= 9; ++i) s.line(kLeft, Ytop + i * p.LH, p.R, Ytop + i * p.LH);
  for (int i = 1; i <= 7; ++i) s.line(kLeft + i * p.U, Ytop - 3 * p.LH, kLeft + i * p.U, Ytop + 10 * p.LH);
  return Ytop;
}

// The header lines, the ten rows of MSHSieve and the remark under them.
void DrawSieveTableTexts(Surface& s, const Page& p, const SieveReportData& d, double bodyTop) {
  static const char* const kHeader[3][kSieveCols] = {
      {"Sieve", "Sieve", "Mass of", "Mass of Sieve", "Mass of Soil", "Cumulative", "Cumulative",
       "Percent"},
      {"Number", "Opening", "Sieve", "+ Soil", "Retained", "Retained", "Retained", "Passing"},
      {nullptr, "(mm)", "(g)", "(g)", "(g)", "(g)", "(%)", "(%)"},
  };
  auto centred = [&](int col, const QString& text) {
    PrintAt(s, kLeft + col * p.U + (p.U - s.textWidth(text)) / 2, text,
            col == kSieveCols - 1 ? LineEnd::NewLine : LineEnd::Stay);
  };
  s.setFontBold(true);
  s.setCurrentY(bodyTop - 3 * p.LH);
  for (const auto& line : kHeader)
    for (int k = 0; k < kSieveCols; ++k)
      if (line[k]) centred(k, QString::fromLatin1(line[k]));
  s.setFontBold(false);

  // Each row ends its line, so row r stands r - 1 lines below the body top.
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r)
    for (int k = 0; k < kSieveCols; ++k) centred(k, Cell(d.MSHSieve, r, k));

  const QString remark = MassLossRemark(d.txtErr);
  if (!remark.isEmpty()) PrintAt(s, kLeft, remark, LineEnd::NewLine);
}

// D10, D30, D60, Cu and Cc: a label row and a value row of five columns.
void DrawResults(Surface& s, const Page& p, const SieveReportData& d, const PageNumbers& n) {
  const double Yres = n.resultsLines * p.LH;
  const double Xend = kLeft + 5 * p.U;
  s.setDrawWidth(2);
  s.line(kLeft, Yres + p.LH, Xend, Yres + 3 * p.LH, LineForm::Box);
  s.setDrawWidth(1);
  s.line(kLeft, Yres + 2 * p.LH, Xend, Yres + 2 * p.LH);
  for (int i = 1; i <= 4; ++i) s.line(kLeft + i * p.U, Yres + p.LH, kLeft + i * p.U, Yres + 3 * p.LH);

  const QString labels[5] = {QStringLiteral("D10 (mm)"), QStringLiteral("D30 (mm)"),
                             QStringLiteral("D60 (mm)"), QStringLiteral("Cu"), QStringLiteral("Cc")};
  const QString values[5] = {BoxValue(d.txtD10), BoxValue(d.txtD30), BoxValue(d.txtD60),
                             BoxValue(d.txtCu), BoxValue(d.txtCc)};
  auto row = [&](const QString (&texts)[5], double y) {
    s.setCurrentY(y);
    for (int c = 0; c < 5; ++c)
      PrintAt(s, kLeft + ((2 * c + 1) * p.U - s.textWidth(texts[c])) / 2, texts[c],
              c == 4 ? LineEnd::NewLine : LineEnd::Stay);
  };
  s.setFontBold(true);
  row(labels, Yres + p.LH);
  s.setFontBold(false);
  row(values, Yres + 2 * p.LH);
}

// The heading with LL and PI, then the USCS and AASHTO table. Left out when
// both limit boxes are blank.
void DrawClassification(Surface& s, const Page& p, const SieveReportData& d, const PageNumbers& n) {
  if (TrimBlanks(d.txtLL).isEmpty() && TrimBlanks(d.txtPL).isEmpty()) return;
  const double Ycls = n.classificationLines * p.LH;
  const double Xend = kLeft + 5 * p.U;
  const double span = p.W - kLeft - 500;
  const double Xlab = kLeft + n.labelIndent, Xval = kLeft + span / 5, Xdiv = kLeft + span / 6 + 150;

  s.setCurrentY(Ycls);
  s.setFontBold(true);
  // The unit follows a number only: "PI = 15.1 %)", but "PI = NP)".
  const QString pi = HeadingPlasticityIndex(d.txtLL, d.txtPL);
  PrintAt(s, kLeft,
          QStringLiteral("Engineering Soil Classification") + QStringLiteral(" (LL = ") + d.txtLL +
              QStringLiteral(" % PI = ") + pi +
              (num::IsNumeric(pi) ? QStringLiteral(" %)") : QStringLiteral(")")),
          LineEnd::NewLine);
  s.setFontBold(false);

  // Heavy rules under each title row and above the AASHTO title.
  s.setDrawWidth(2);
  s.line(kLeft, Ycls + p.LH, Xend, Ycls + 7 * p.LH, LineForm::Box);
  for (int i = 1; i <= 6; ++i) {
    s.setDrawWidth(i == 2 || i == 4 || i == 5 ? 2 : 1);
    s.line(kLeft, Ycls + i * p.LH, Xend, Ycls + i * p.LH);
  }
  s.setDrawWidth(1);
  s.line(Xdiv, Ycls + 2 * p.LH, Xdiv, Ycls + 4 * p.LH);
  s.line(Xdiv, Ycls + 5 * p.LH, Xdiv, Ycls + 7 * p.LH);

  s.setFontBold(true);
  for (const auto& [title, lines] :
       {std::pair{QStringLiteral("Unified Soil Classification System (USCS)"), 1},
        std::pair{QStringLiteral("AASHTO Classification System"), 4}}) {
    s.setCurrentY(Ycls + lines * p.LH);
    PrintAt(s, kLeft + ((Xend - 500) - s.textWidth(title)) / 2, title, LineEnd::NewLine);
  }
  s.setFontBold(false);

  struct Row {
    QString label;
    const QString* value;
  };
  const Row uscs[2] = {{QStringLiteral("Group Symbol"), &d.txtSuscs},
                       {QStringLiteral("Group Name"), &d.txtNuscs}};
  const Row aashto[2] = {{QStringLiteral("Group Symbol"), &d.txtSaash},
                         {QStringLiteral("Typical Names"), &d.txtMtype}};
  for (const auto& [rows, lines] : {std::pair{uscs, 2}, std::pair{aashto, 5}}) {
    s.setCurrentY(Ycls + lines * p.LH);
    for (int i = 0; i < 2; ++i) {
      PrintAt(s, Xlab, rows[i].label);
      PrintAt(s, Xval, *rows[i].value, LineEnd::NewLine);
    }
  }
}

}  // namespace

QString MassLossRemark(const QString& lossText) {
  if (TrimBlanks(lossText).isEmpty()) return QString();
  // The loss without its "%" against 2 %.
  const double loss = num::Val(QStringView(lossText).left(lossText.size() - 1));
  const QString start = QStringLiteral("Remark :  Percent mass loss due to sieving of this test is ");
  return loss < 2 ? start + lossText + QStringLiteral(" which is less than 2% then the test need not be rerun.")
                  : start + lossText + QStringLiteral(" which is more than 2% then the test should be rerun.");
}

QString HeadingPlasticityIndex(const QString& llText, const QString& plText) {
  // Both limits given: the index the classification works with, so a
  // plastic limit at or above the liquid limit shows as "NP".
  if (const std::optional<Limits> limits = ReadLimits(llText, plText)) {
    if (!limits->nonPlastic && !std::isfinite(limits->pi)) return QString();
    return PlasticityIndexText(*limits);
  }
  // One box blank: the classification does not run; LL - PL as the boxes read.
  auto np = [](const QString& t) { return TrimBlanks(t).compare(kNonPlastic, Qt::CaseInsensitive) == 0; };
  if (np(llText) || np(plText)) return kNonPlastic;
  const double pi = num::Val(llText) - num::Val(plText);
  return std::isfinite(pi) ? num::Str(pi) : QString();
}

void DrawSievePage(Surface& s, const SieveReportData& d, const QString& approver,
                   PageTarget target) {
  const PageNumbers n = NumbersFor(target);
  s.setFontName(kFace);
  s.setFontSize(kBodySize);
  s.setFontBold(false);
  s.setFontItalic(false);
  s.setFontTransparent(true);
  s.setForeColor(Qt::black);
  s.setDrawStyle(surface::DrawStyle::Solid);
  const Page p = Measure(s);

  DrawSampleBlock(s, p, d);
  const double bodyTop = DrawSieveTableGrid(s, p);
  DrawSieveTableTexts(s, p, d, bodyTop);
  DrawResults(s, p, d, n);
  DrawClassification(s, p, d, n);

  report::SignatureLayout layout;
  layout.topLines = n.signatureLines;
  layout.sizeAfter = 15;
  report::DrawSignatureBlock(s, {d.header.tester, d.header.checker, approver}, layout);
  s.setDrawWidth(1);
}

SieveReportBody::SieveReportBody(std::shared_ptr<const SieveReportData> data)
    : ReportBody(data), data_(std::move(data)) {}

QPageLayout::Orientation SieveReportBody::orientation(int page) const {
  return page == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void SieveReportBody::drawPage(int page, Surface& s, const report::PageContext& context) const {
  if (page == 1) DrawSievePage(s, *data_, context.approver, context.target);
  else if (page == 2) DrawGradingChartPage(s, *data_, context.target);
}

}  // namespace sieve
