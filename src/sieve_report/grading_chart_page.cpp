// Page 2 of the sieve analysis report: the grading chart on a landscape
// page. The frame (decade grid anchored at the plot's right edge, percent
// grid, dotted lines and names of thirteen standard sieves, the "Unified and
// USBR" classification band, titles and the page foot), then the test's
// sieve points and grading curve, drawn by the window's own routines at the
// page's scale.

#include <cmath>

#include "common/colors.h"
#include "common/numbers.h"
#include "sieve/sieve_graph.h"
#include "sieve_report/sieve_page.h"

namespace sieve {
namespace {

using report::PageTarget;
using surface::DrawStyle;
using surface::LineEnd;
using surface::LineForm;
using surface::Surface;

const QString kFace = QStringLiteral("DilleniaUPC");
constexpr double kFootSize = 12;
constexpr double kChartSize = 14;

// Line widths and the other numbers in which the preview page and paper
// differ. Widths count device pixels: screen pixels or printer dots.
struct ChartNumbers {
  int heavyGrid;       // the decade lines at 0.1, 1, 10 and 100 mm
  int lightGrid;       // the other decade lines
  int percentGrid;     // the percent lines
  int frame;           // the plot's outline
  bool footAtPlotLeft; // the foot starts at the plot's left edge (else at 1000)
  QString pageLabel;
  bool boldAxisTitle;  // "Grain Size(mm)"
  double pictureTop;   // the vertical axis title picture
  GradingStyle points;
};
ChartNumbers NumbersFor(PageTarget target) {
  GradingStyle screen;
  screen.pointRadius = 50;
  screen.pointOutlineWidth = 1;
  screen.pointOutlineStyle = DrawStyle::Solid;
  screen.curveColor = vb::Color(kGraphBlue);
  screen.curveWidth = 1;
  if (target == PageTarget::Preview)
    return {2, 1, 1, 2, true, QStringLiteral("Page : ") + num::FormatMask(2, u"###"), false, 5900,
            screen};
  GradingStyle paper = screen;
  paper.pointRadius = 40;
  paper.pointOutlineWidth = 2;
  paper.curveColor = QColor(Qt::black);
  paper.curveWidth = 6;
  return {10, 2, 2, 10, false, QStringLiteral("Page 2 "), true, 5600, paper};
}

// The thirteen sieves marked on the chart, with the name printed over each.
struct ChartSieve {
  double sizeMm;
  const char* name;
};
const ChartSieve kSieves[] = {
    {75, "3''"},   {25, "1''"},  {19, "3/4''"}, {12.5, "1/2''"}, {9.51, "3/8''"},
    {4.75, "#4"},  {2.0, "#10"}, {0.85, "#20"}, {0.425, "#40"},  {0.25, "#60"},
    {0.15, "#100"}, {0.106, "#140"}, {0.075, "#200"},
};

// Where the chart stands on a page of Wp x Hp twips.
struct Chart {
  double Wp, Hp;
  double xL, xR, yT, yB, Bt;
  GradingScale scale;  // Xs(d) anchored at xL, Yp(p)
  double Xs(double d) const { return scale.x(d); }
  // Xg(d) = xR - (2 + log10 d) Wdec: the decade grid, anchored at xR.
  double Xg(double d) const { return xR - (2 + std::log10(d)) * scale.decade; }
};
Chart Place(const Surface& s) {
  Chart c;
  // The page as whole twips.
  c.Wp = double(num::CIntRound(s.width()));
  c.Hp = double(num::CIntRound(s.height()));
  c.xL = 1.5 / 11 * c.Wp;
  c.xR = 10.0 / 11 * c.Wp;
  c.yT = 4.5 / 16 * c.Hp;
  c.yB = 13.0 / 16 * c.Hp;
  c.Bt = 2.0 / 16 * c.Hp;
  c.scale = ChartPageScale(c.Wp, c.Hp);
  return c;
}

void PrintAt(Surface& s, double x, double y, const QString& text, LineEnd end = LineEnd::NewLine) {
  s.setCurrent(x, y);
  s.print(text, end);
}

void PrintCentredOn(Surface& s, double x, double y, const QString& text) {
  PrintAt(s, x - s.textWidth(text) / 2, y, text);
}

void DrawFoot(Surface& s, const Chart& c, const SieveReportData& d, const ChartNumbers& n) {
  s.setFontSize(kFootSize);
  s.setCurrentY(c.Hp - 1000);
  s.setCurrentX(n.footAtPlotLeft ? c.xL : 1000);
  s.print(d.header.statusPath, LineEnd::Stay);
  s.setCurrentX(c.xR - s.textWidth(n.pageLabel));
  s.print(n.pageLabel);
}

// The decade lines from 0.01 to 100 mm with their numbers, then the lines
// of every ten percent with theirs.
void DrawGrid(Surface& s, const Chart& c, const ChartNumbers& n) {
  const double Wdec = c.scale.decade, LH = s.textHeight(QStringLiteral("1"));
  PrintCentredOn(s, c.xR, c.yB + 200, QStringLiteral("0.01"));
  for (int i = 0; i <= 3; ++i) {
    for (int j = 0; j <= 9; ++j) {
      s.setDrawWidth(j == 0 ? n.heavyGrid : n.lightGrid);
      // (10 - j) times the decade's lower size: j = 0 its upper bound.
      const double x = c.xR - i * Wdec - std::log10(10.0 - j) * Wdec;
      s.line(x, c.yT, x, c.yB);
    }
    s.setDrawWidth(n.percentGrid);
    const QString label = num::FormatMask(std::pow(10.0, i + 1) * 0.01, u"#0.00");
    PrintCentredOn(s, c.xR - (i + 1) * Wdec - 10, c.yB + 200, label);
  }
  for (int k = 0; k <= 10; ++k) {
    const double y = c.yB - k * c.scale.tenPercent;
    s.line(c.xL, y, c.xR, y);
    s.setCurrent(c.xL - 600, y - LH / 2);
    s.printValue(10 * k);
  }
  s.setDrawWidth(n.frame);
  s.line(c.xL, c.yT, c.xR, c.yB, LineForm::Box);
  s.setDrawWidth(1);
}

// Dotted lines of the standard sieves with their names a line above the
// plot, and "U.S. Standard Sieve Size" at its right end.
void DrawSieveLines(Surface& s, const Chart& c) {
  const double LH = s.textHeight(QStringLiteral("1"));
  s.setDrawWidth(1);
  s.setDrawStyle(DrawStyle::Dot);
  for (const ChartSieve& v : kSieves) s.line(c.Xs(v.sizeMm), c.yT, c.Xs(v.sizeMm), c.yB);
  for (const ChartSieve& v : kSieves) PrintCentredOn(s, c.Xs(v.sizeMm), c.yT - LH, QString::fromLatin1(v.name));
  const QString caption = QStringLiteral("U.S. Standard Sieve Size");
  PrintAt(s, c.xR - s.textWidth(caption), c.yT - LH, caption);
}

// The classification band above the plot: gravel, sand, silt or clay, with
// their coarse, medium and fine parts and the boundary sizes under it.
void DrawBand(Surface& s, const Chart& c) {
  const double LH = s.textHeight(QStringLiteral("S"));
  const double t = c.Bt, m = c.Bt + LH, b = c.Bt + 2 * LH;
  s.setDrawWidth(2);
  s.setDrawStyle(DrawStyle::Solid);
  s.line(c.xL, t, c.xR, t);
  s.line(c.xL, b, c.xR, b);
  s.line(c.Xs(75), t, c.Xs(75), b);
  s.line(c.Xs(75), m, c.Xs(0.075), m);
  s.line(c.Xs(19), m, c.Xs(19), b);
  s.line(c.Xs(4.75), t, c.Xs(4.75), b);
  s.line(c.Xs(2), m, c.Xs(2), b);
  s.line(c.Xs(0.425), m, c.Xs(0.425), b);
  s.line(c.Xs(0.075), t, c.Xs(0.075), b);

  struct Cell {
    const char* text;
    double a, b;
  };
  const Cell rows[2][5] = {
      {{"Gravel", c.Xs(75), c.Xs(4.75)}, {"Sand", c.Xs(4.75), c.Xs(0.075)},
       {"Silt or Clay", c.Xs(0.075), c.xR}, {nullptr, 0, 0}, {nullptr, 0, 0}},
      {{"Coarse", c.Xs(75), c.Xs(19)}, {"Fine", c.Xs(19), c.Xs(4.75)}, {"Coarse", c.Xs(4.75), c.Xs(2)},
       {"Medium", c.Xs(2), c.Xs(0.425)}, {"Fine", c.Xs(0.425), c.Xs(0.075)}},
  };
  s.setCurrentY(t);
  for (const auto& row : rows) {
    int last = 0;
    while (last + 1 < 5 && row[last + 1].text) ++last;
    for (int i = 0; i <= last; ++i) {
      const QString text = QString::fromLatin1(row[i].text);
      s.setCurrentX(row[i].a + (row[i].b - row[i].a - s.textWidth(text)) / 2);
      s.print(text, i == last ? LineEnd::NewLine : LineEnd::Stay);
    }
  }
  const std::pair<double, const char*> sizes[] = {{75, "75"},    {19, "19"},       {4.75, "4.75"},
                                                  {2, "2"},      {0.425, "0.425"}, {0.075, "0.075"}};
  for (const auto& [d, text] : sizes) {
    const QString t = QString::fromLatin1(text);
    s.setCurrentX(c.Xs(d) - s.textWidth(t) / 2);
    s.print(t, LineEnd::Stay);
  }
  const QString system = QStringLiteral("Unified and USBR");
  s.setCurrentX(c.xR - s.textWidth(system));
  s.print(system);
}

void DrawTitles(Surface& s, const Chart& c, const SieveReportData& d, const ChartNumbers& n) {
  const double LH = s.textHeight(QStringLiteral("1"));
  const QString axis = QStringLiteral("Grain Size(mm)");
  // Centred on the plot by its regular width, whatever weight it prints in.
  const double axisX = c.xL + (c.xR - c.xL - s.textWidth(axis)) / 2;
  s.setFontBold(n.boldAxisTitle);
  PrintAt(s, axisX, 13.0 / 16 * c.Hp + 2 * LH, axis);
  s.setFontBold(true);
  const QString title = QStringLiteral("PARTICLE SIZE DISTRIBUTION CURVE");
  PrintAt(s, c.xL + (c.xR - c.xL - s.textWidth(title)) / 2, 700, title);
  s.setFontBold(false);
  // The vertical axis title: the window's picture, pasted.
  const surface::Picture& picture = d.Image3;
  if (!picture.isNull())
    s.paintPicture(picture, 700, n.pictureTop, 550, 1800, 20, 0, picture.twips.width(),
                   picture.twips.height());
}

}  // namespace

void DrawGradingChartPage(Surface& s, const SieveReportData& d, PageTarget target) {
  const ChartNumbers n = NumbersFor(target);
  const Chart c = Place(s);
  s.setDrawStyle(DrawStyle::Solid);
  s.setFontName(kFace);
  s.setFontBold(false);
  s.setFontItalic(false);
  s.setFontTransparent(true);
  s.setForeColor(Qt::black);

  DrawFoot(s, c, d, n);
  s.setFontSize(kChartSize);
  DrawGrid(s, c, n);
  DrawSieveLines(s, c);
  DrawBand(s, c);
  DrawTitles(s, c, d, n);

  // The points first, the curve over them; nothing is clipped.
  DrawGradingPoints(s, c.scale, d.graph.markers, n.points);
  DrawGradingCurve(s, c.scale, d.graph.curve, n.points);
  s.setDrawWidth(1);
  s.setDrawStyle(DrawStyle::Solid);
  s.setForeColor(Qt::black);
}

}  // namespace sieve
