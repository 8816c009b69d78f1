#include "summary/summary_page.h"

#include "common/numbers.h"

#include <QPageLayout>

#include "common/colors.h"
#include "platform/surface/printersurface.h"
#include "report/report_pages.h"
#include "summary/summary_table.h"

namespace summary {
namespace {

using surface::LineEnd;
using surface::LineForm;
using surface::Surface;

const QString kFace = QStringLiteral("DilleniaUPC");

// Title block: the logo square and the title lines (twips).
constexpr double kLogoLeftTw = 1200;
constexpr double kLogoTopTw = 1200;
constexpr double kLogoSizeTw = 1250;
constexpr double kTitleLeftTw = 3000;
constexpr double kTitle1TopTw = 1200;
constexpr double kTitle2TopTw = 1600;
constexpr double kTitle3TopTw = 2070;
constexpr double kTitleRuleTw = 2400;
constexpr uint32_t kTitle1Color = 0x0000C0;  // dark red
constexpr uint32_t kTitle2Color = 0xC00000;  // dark blue
constexpr double kTitleSize = 20;
constexpr double kSubtitleSize = 14;

// Project lines: the caption, then ":  " and the text.
constexpr double kCaptionLeftTw = 1250;
constexpr double kColonLeftTw = 2800;
constexpr double kHeadingTopTw = 3800;

// The table: its top T, its side margins, the group column's rule 200
// twips left of the unit, the group titles 200 twips inside the frame.
constexpr double kTableTopTw = 4500;
constexpr double kMarginTw = 1250;
constexpr double kGroupRuleInsetTw = 200;
constexpr double kGroupTitleLeftTw = 1450;
constexpr double kTableSize = 16;
constexpr int kTableRows = kRows;  // two heading rows and sixteen results
// The least room kept between a text of the table and the rule beside it.
constexpr double kCellPadTw = 60;

// Rows below which a group ends (the rule at T + k h).
constexpr int kGroupRules[] = {6, 9, 11, 12, 14, 16, 17};

// A group title and the row (in heights from T) its top stands on: the
// middle of its rows.
struct GroupTitle {
  const char* title;
  double m;
};
constexpr GroupTitle kGroupTitles[] = {
    {"Atterberg Limits", 3.5},        {"Sieve Analysis", 7},
    {"Soil Classification", 9.5},     {"Specific Gravity", 11},
    {"Standard Compaction", 12.5},    {"Modified Compaction", 14.5},
    {"California Bearing Ratio", 16}, {"Field Density by Sand Cone", 17},
};

// h: the table's row height, the height of "H" in the font now in force.
double RowHeight(const Surface& s) { return s.textHeight(QStringLiteral("H")); }

void PrintAt(Surface& s, double x, double y, const QString& text, LineEnd end = LineEnd::NewLine) {
  s.setCurrent(x, y);
  s.print(text, end);
}

// Makes the font smaller when the text is wider than `room`, so that a text
// of the table never crosses the rule of its cell (the installed face is
// wider than the one the table was laid out for). Returns the size to put
// back afterwards.
double FitFont(Surface& s, const QString& text, double room) {
  const double size = s.fontSize();
  const double width = s.textWidth(text);
  if (room <= 0 || width <= room) return size;
  double fitted = size * room / width;
  s.setFontSize(fitted);
  // Sizes are rounded to whole twips: step down until it fits.
  for (int i = 0; i < 20 && fitted > 1 && s.textWidth(text) > room; ++i)
    s.setFontSize(fitted -= 0.1);
  return size;
}

// Prints a text on the row whose top is `y`, from `x`, made to fit `room`.
void PrintInCell(Surface& s, double x, double y, const QString& text, double room) {
  const double size = FitFont(s, text, room);
  PrintAt(s, x, y, text);
  s.setFontSize(size);
}

void TitleBlock(Surface& s, const SummaryPageData& d, double W) {
  s.paintPicture(d.logo, kLogoLeftTw, kLogoTopTw, kLogoSizeTw, kLogoSizeTw);
  s.setFontBold(true);
  s.setFontSize(kTitleSize);
  s.setForeColor(vb::Color(kTitle1Color));
  PrintAt(s, kTitleLeftTw, kTitle1TopTw, TitleThai());
  s.setForeColor(vb::Color(kTitle2Color));
  PrintAt(s, kTitleLeftTw, kTitle2TopTw, TitleLong());
  s.setFontSize(kSubtitleSize);
  s.setForeColor(QColor(Qt::black));
  PrintAt(s, kTitleLeftTw, kTitle3TopTw, TitleShort(), LineEnd::Stay);
  // The credit shares the line and ends at the table's right margin.
  s.setFontBold(false);
  s.setCurrentX(W - kMarginTw - s.textWidth(AuthorCredit()));
  s.print(AuthorCredit());
  s.line(kTitleLeftTw, kTitleRuleTw, W - kMarginTw, kTitleRuleTw, LineForm::Segment,
         QColor(Qt::black));
  // One empty line below the rule.
  s.newLine();
}

void ProjectLines(Surface& s, const SummaryPageData& d) {
  s.setFontSize(kTableSize);
  for (const auto& [caption, text] : {std::pair{QStringLiteral("Project Name"), d.project},
                                      std::pair{QStringLiteral("Location"), d.location}}) {
    s.setCurrentX(kCaptionLeftTw);
    s.print(caption, LineEnd::Stay);
    s.setCurrentX(kColonLeftTw);
    s.print(QStringLiteral(":  ") + text);
  }
}

void Heading(Surface& s, double W) {
  const QString heading = QStringLiteral("Overall Testing Results");
  s.setFontBold(true);
  s.setFontSize(kTitleSize);
  // Centred on the printable width, not on the table.
  PrintAt(s, (W - s.textWidth(heading)) / 2, kHeadingTopTw, heading);
}

// The frame and the rules, before any text of the table (16 bold in force).
void TableRules(Surface& s, double W, double U) {
  const double T = kTableTopTw;
  const double L = kMarginTw, R = W - kMarginTw;
  const QColor black(Qt::black);
  s.line(L, T, R, T + kTableRows * RowHeight(s), LineForm::Box, black);
  s.line(L, T + 2 * RowHeight(s), R, T + 2 * RowHeight(s), LineForm::Segment, black);
  s.line(L + 2 * U, T + RowHeight(s), R, T + RowHeight(s), LineForm::Segment, black);
  const double groupRule = L + U - kGroupRuleInsetTw;
  s.line(groupRule, T, groupRule, T + kTableRows * RowHeight(s), LineForm::Segment, black);
  s.line(L + 2 * U, T, L + 2 * U, T + kTableRows * RowHeight(s), LineForm::Segment, black);
  const double split = L + 2 * U + U / 2;
  s.line(split, T + RowHeight(s), split, T + kTableRows * RowHeight(s), LineForm::Segment, black);
  for (int k : kGroupRules)
    s.line(L, T + k * RowHeight(s), R, T + k * RowHeight(s), LineForm::Segment, black);
}

// The header texts, each centred in its span (16 bold).
void HeaderTexts(Surface& s, double U) {
  const double T = kTableTopTw, L = kMarginTw;
  auto centred = [&s](const QString& text, double left, double span, double y) {
    PrintAt(s, left + (span - s.textWidth(text)) / 2, y, text);
  };
  centred(QStringLiteral("List of Testing"), L, U, T + RowHeight(s) / 2);
  centred(QStringLiteral("Properties"), L + U, U, T + RowHeight(s) / 2);
  centred(QStringLiteral("Values"), L + 2 * U, U, T);
  centred(QStringLiteral("Soil"), L + 2 * U, U / 2, T + RowHeight(s));
  centred(QStringLiteral("Crushed Rock"), L + 2 * U + U / 2, U / 2, T + RowHeight(s));
}

void GroupTitles(Surface& s, double U) {
  const double room = kMarginTw + U - kGroupRuleInsetTw - kCellPadTw - kGroupTitleLeftTw;
  for (const GroupTitle& g : kGroupTitles) {
    s.setFontBold(false);
    PrintInCell(s, kGroupTitleLeftTw, kTableTopTw + g.m * RowHeight(s),
                QString::fromLatin1(g.title), room);
    s.setFontBold(true);
  }
}

// The labels of rows 2 to 17, the label of row r at T + r h.
void Labels(Surface& s, double U) {
  int r = kFirstResultRow;
  for (const ResultRow& row : ResultRows()) {
    s.setFontBold(false);
    PrintInCell(s, kMarginTw + U, kTableTopTw + r * RowHeight(s), row.printedLabel, U - kCellPadTw);
    s.setFontBold(true);
    ++r;
  }
}

// Directly under the table.
void Remark(Surface& s) {
  s.setCurrent(kMarginTw, kTableTopTw + kTableRows * RowHeight(s));
  s.setFontBold(false);
  s.setFontItalic(true);
  s.print(RemarkText());
  s.setFontItalic(false);
}

// The values of grid columns 2 (soil) and 3 (crushed rock), each centred in
// its half of the value column, with the row's unit when it is filled.
void Values(Surface& s, const SummaryPageData& d, double U) {
  s.setFontBold(false);
  s.setForeColor(QColor(Qt::black));
  const double half = U / 2;
  for (int c = kSoilCol; c <= kCrushCol; ++c) {
    for (int r = kFirstResultRow; r < int(d.cells.size()); ++r) {
      const QString v = c < d.cells[r].size() ? d.cells[r][c] : QString();
      const int i = r - kFirstResultRow;
      const Unit unit = i < kResultRows ? ResultRows()[size_t(i)].unit : Unit::None;
      // The unit only after a number (behind its mark): a blank cell, or a
      // word such as "NP" for a non-plastic soil, prints as it is.
      QString number = v.trimmed();
      if (number.startsWith(QLatin1Char('*'))) number.remove(0, 1);
      const QString text = num::IsNumeric(number) ? v + UnitText(unit) : v;
      const double y = kTableTopTw + r * RowHeight(s);
      const double size = FitFont(s, text, half - 2 * kCellPadTw);
      PrintAt(s, kMarginTw + 2 * U + (c - kSoilCol) * half + (half - s.textWidth(text)) / 2, y,
              text);
      s.setFontSize(size);
    }
  }
}

}  // namespace

QString TitleThai() { return QStringLiteral("โปรแกรมบันทึกผลการทดสอบดินและหินคลุกสำหรับงานทาง"); }
QString TitleLong() { return QStringLiteral("Terrakinex Soil Laboratory Test Recorder"); }
QString TitleShort() { return QStringLiteral("Terrakinex 1.0 (2024)"); }
QString AuthorCredit() { return QStringLiteral("Developed by the Terrakinex Development Team"); }

QString RemarkText() {
  return QStringLiteral(
      "Remark: * indicates that the test was performed using a wet sieve or an unsoaked CBR.");
}

float ColumnUnit(double printableWidth) {
  // U = (W - 2500) / 3, held in single precision.
  return static_cast<float>((printableWidth - 2 * kMarginTw) / 3);
}

void DrawSummaryPage(Surface& s, const SummaryPageData& d) {
  const double W = s.scaleWidth();
  s.setFontName(kFace);
  s.setFontItalic(false);
  TitleBlock(s, d, W);
  ProjectLines(s, d);
  Heading(s, W);
  const double U = ColumnUnit(W);
  s.setFontSize(kTableSize);
  TableRules(s, W, U);
  HeaderTexts(s, U);
  GroupTitles(s, U);
  Labels(s, U);
  Remark(s);
  Values(s, d, U);
}

bool PrintSummary(surface::PrinterSurface& p, const SummaryPageData& d, QString* error) {
  report::PlainDocument doc;
  doc.drawPage = [&d](int, Surface& s) { DrawSummaryPage(s, d); };
  return report::PrintDocument(p, doc, error);
}

bool PrintSummaryTo(const dlg::PrinterAnswer& where, const SummaryPageData& d, QString* error) {
  report::PlainDocument doc;
  doc.drawPage = [&d](int, Surface& s) { DrawSummaryPage(s, d); };
  return report::PrintDocumentTo(where, doc, error);
}

}  // namespace summary
