/*
 * Draws the grading graph on surfaces. The scale functions turn a grain size and a percent into
 * twips on a four-decade log axis. The frame routine clears both boxes and lays out the grid,
 * numbers, titles and sieve marks. The points and the curve then go on top through a scale and a
 * style, so another page can reuse them. The axis-title picture is built once and cached.
 */
#include "sieve/sieve_graph.h"

#include "common/colors.h"
#include "common/numbers.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/rotatedtitle.h"

namespace sieve {

using surface::DrawStyle;
using surface::FillStyle;
using surface::LineForm;
using surface::Surface;

namespace {

// The sieves marked on the window's graph, with the name printed over the
// mark and the text its width is measured on.
struct SieveMark {
  // Size in mm, placed through GradingScale::x. The name is centred on the width of widthText, not
  // of name.
  double sizeMm;
  const char* name;
  const char* widthText;
};
const SieveMark kMarks[] = {
    {25, "1''", "1''"},    {19, "3/4''", "3/4''"}, {12.5, "1/2''", "1/2''"}, {9.51, "3/8''", "3/8"},
    {4.75, "#4", "#4"},    {2.0, "#10", "#10"},    {0.85, "#20", "#20"},     {0.425, "#40", "#40"},
    {0.25, "#60", "#60"},  {0.15, "#100", "#100"}, {0.106, "#140", "#140"},  {0.075, "#200", "#200"},
};

// The texts printed in the outer box's working font.
void setOuterWorkingFont(Surface& outer) {
  // Restores the scale numbers' font after the sieve names switch to Cordia New 10.
  outer.setFontName(QStringLiteral("MS Sans Serif"));
  outer.setFontSize(8);
  outer.setFontBold(false);
}

}  // namespace

GradingScale WindowGradingScale(double plotWidth, double plotHeight) {
  GradingScale s;
  // The rounded width is divided by 4 before the conversion, so the remainder is lost: 7545 twips
  // gives a decade of 1886, and 3375 twips gives a ten percent of 337.
  s.decade = float(num::CIntRound(plotWidth) / 4);
  s.tenPercent = double(num::CIntRound(plotHeight) / 10);
  s.left = 0;
  s.bottom = plotHeight;
  return s;
}

GradingScale ChartPageScale(double pageWidth, double pageHeight) {
  // For an 11000 x 16000 page: xL is 1500, xR is 10000, yT is 4500 and yB is 13000. That gives a
  // decade of 8500 / 4 = 2125 and a ten percent of 850; here the percent spacing keeps its
  // fraction.
  const double xL = 1.5 / 11 * pageWidth, xR = 10.0 / 11 * pageWidth;
  const double yT = 4.5 / 16 * pageHeight, yB = 13.0 / 16 * pageHeight;
  GradingScale s;
  s.left = xL;
  s.decade = double(num::CIntRound(xR - xL) / 4);
  s.bottom = yB;
  s.tenPercent = (yB - yT) / 10;
  return s;
}

GradingStyle WindowGradingStyle() {
  GradingStyle st;
  st.pointRadius = 35;
  st.pointOutlineWidth = 1;
  st.pointOutlineStyle = DrawStyle::Dot;
  st.curveColor = vb::Color(kGraphBlue);
  st.curveWidth = 1;
  return st;
}

void DrawGradingChartFrame(const GradingBoxes& b) {
  Surface& outer = b.outer;
  Surface& plot = b.plot;
  const double Lg = b.plotLeft, Tg = b.plotTop;
  const double Wd = plot.width(), Ht = plot.height();
  const GradingScale sc = WindowGradingScale(Wd, Ht);
  const double W = sc.decade, T = sc.tenPercent;
  const QColor grey = vb::Color(kGraphGridColor);

  // The outer box with its border.
  outer.cls();
  outer.setForeColor(Qt::black);
  outer.setDrawWidth(2);
  outer.line(10, 10, outer.width() - 80, outer.height() - 80, LineForm::Box);
  outer.setDrawWidth(1);
  setOuterWorkingFont(outer);

  plot.cls();
  plot.setDrawStyle(DrawStyle::Solid);
  plot.setForeColor(Qt::black);

  // Scale numbers under the plot: "0.01" at the right edge, then each decade's.
  const double numbersY = Ht + kGraphOuterTopInFrame + 200;
  const QString last = QStringLiteral("0.01");
  outer.setCurrent(Lg + Wd - 10 - outer.textWidth(last) / 2, numbersY);
  outer.print(last);

  // Decade grid: in decade i the heavy line at (i - 1) W and light lines at
  // the places of 9, 8, ... 1 times the decade's lower size.
  for (int i = 1; i <= 4; ++i) {
    for (int j = 0; j <= 9; ++j) {
      plot.setDrawWidth(j == 0 ? 2 : 1);
      plot.setForeColor(j == 0 ? QColor(Qt::black) : grey);
      // x = W (i - log10(10 - j)). j = 0 gives (i - 1) W and j = 9 gives i W. In decade 1, j = 1
      // lands at 90 mm, since W (1 - log10 9) = W (2 - log10 90).
      const double x = i * W - std::log10(10.0 - j) * W;
      plot.line(x, 0, x, Ht);
    }
    plot.setDrawWidth(2);
    plot.line(4 * W - 30, 0, 4 * W - 30, Ht);
    plot.setDrawWidth(1);
    // Decade i is labelled 10^(i-2) mm at Lg + Wd - i W: i = 1 gives "0.10" one decade in from the
    // right edge, and i = 4 gives "100.00" at the left.
    const QString label = num::FormatMask(std::pow(10.0, i) * 0.01, u"#0.00");
    outer.setCurrent(Lg + Wd - i * W - outer.textWidth(label) / 2, numbersY);
    outer.print(label);
  }

  // Percent lines and their numbers.
  const double numberHeight = outer.textHeight(QStringLiteral("10"));
  for (int i = 1; i <= 10; ++i) {
    plot.line(0, i * T, Wd, i * T);
    outer.setCurrent(Lg - 400, Ht - i * T + 1.2 * numberHeight);
    outer.printValue(10 * i);
  }
  plot.setDrawWidth(2);
  plot.line(0, 0, Wd, 0);
  plot.line(0, 10 * T - 30, Wd, 10 * T - 30);
  plot.setDrawWidth(1);

  // Axis titles in blue; the horizontal one is centred on the width of a
  // text of its length.
  outer.setForeColor(vb::Color(kGraphBlue));
  outer.setCurrent((Wd - outer.textWidth(QStringLiteral("Grain Size , mm"))) / 2 + Lg,
                   Ht + Tg + 400);
  outer.print(kGrainSizeTitle);
  // The rotated title runs upwards, its middle level with the plot's middle.
  outer.setCurrent(300, Tg + Ht - (Ht - plot.textWidth(QStringLiteral("Percentage Passing (%)"))) / 2);
  surface::PrintRotatedTitle(outer, kPassingTitle, QStringLiteral("Times New Roman"), 14, 0, 900);

  // Dotted sieve marks.
  plot.setDrawStyle(DrawStyle::Dot);
  plot.setForeColor(vb::Color(kGraphMarkColor));
  for (const SieveMark& m : kMarks) plot.line(sc.x(m.sizeMm), 0, sc.x(m.sizeMm), Ht);

  plot.setDrawWidth(2);
  plot.setForeColor(Qt::black);
  plot.line(0, 0, Wd - 30, Ht - 30, LineForm::Box);
  plot.setDrawWidth(1);

  // Sieve names over their marks; "#140" a line higher.
  outer.setForeColor(Qt::black);
  outer.setFontName(QStringLiteral("Cordia New"));
  outer.setFontSize(10);
  // Names sit one text height above the plot's top, in outer-box coordinates. #140 goes at the
  // outer box's top instead, clear of the neighbouring #100 and #200 names.
  const double nameY = Tg - outer.textHeight(QStringLiteral("1"));
  for (const SieveMark& m : kMarks) {
    const QString name = QString::fromLatin1(m.name);
    outer.setCurrent(Lg + sc.x(m.sizeMm) - outer.textWidth(QString::fromLatin1(m.widthText)) / 2,
                     m.sizeMm == 0.106 ? 0 : nameY);
    outer.print(name);
  }
  setOuterWorkingFont(outer);

  // The plot's dotted border and the heavy decade lines.
  plot.setForeColor(Qt::black);
  plot.line(0, 0, Wd - 50, 0);
  plot.line(0, 0, 0, Ht - 50);
  plot.line(Wd - 50, 0, Wd - 50, Ht - 50);
  plot.line(Wd - 50, Ht - 50, 0, Ht - 50);
  plot.setDrawWidth(2);
  // Drawn last so the heavy decade boundaries lie over the light j = 9 lines and the sieve marks.
  for (int i = 1; i <= 4; ++i) plot.line(i * W, 0, i * W, Ht);
  plot.setDrawWidth(1);
}

void DrawGradingPoints(Surface& s, const GradingScale& sc,
                       const std::vector<GradingMarker>& markers, const GradingStyle& st) {
  // Draw style and width are saved and restored, so the caller's state survives. The fill style is
  // left transparent.
  const DrawStyle style = s.drawStyle();
  const int width = s.drawWidth();
  s.setDrawStyle(st.pointOutlineStyle);
  s.setDrawWidth(st.pointOutlineWidth);
  for (const GradingMarker& m : markers) {
    // Zero, negative and NaN sizes have no place on the log axis; !(x > 0) catches NaN as well.
    if (!(m.sizeMm > 0)) continue;
    s.setFillStyle(FillStyle::Solid);
    s.setFillColor(vb::Color(kGraphPointFill));
    s.circle(sc.x(m.sizeMm), sc.y(m.percent), st.pointRadius, QColor(Qt::black));
  }
  s.setFillStyle(FillStyle::Transparent);
  s.setDrawStyle(style);
  s.setDrawWidth(width);
}

void DrawGradingCurve(Surface& s, const GradingScale& sc, const std::vector<QPointF>& curve,
                      const GradingStyle& st) {
  s.setDrawStyle(DrawStyle::Solid);
  s.setDrawWidth(st.curveWidth);
  s.setForeColor(st.curveColor);
  // Points to the last plotted row, so a skipped row is bridged by a segment joining the plotted
  // rows on either side. The vector is not changed during the loop.
  const QPointF* previous = nullptr;
  for (const QPointF& p : curve) {
    if (!(p.x() > 0)) continue;  // no place on a log axis
    if (previous)
      s.line(sc.x(previous->x()), sc.y(previous->y()), sc.x(p.x()), sc.y(p.y()));
    previous = &p;
  }
}

void DrawGradingGraph(const GradingBoxes& boxes, const GradingGraphData& data) {
  DrawGradingChartFrame(boxes);
  const GradingScale sc = WindowGradingScale(boxes.plot.width(), boxes.plot.height());
  const GradingStyle st = WindowGradingStyle();
  DrawGradingPoints(boxes.plot, sc, data.markers, st);
  DrawGradingCurve(boxes.plot, sc, data.curve, st);
}

surface::Picture PercentPassingPicture() {
  // Built on the first call inside a function-local static; later calls return the same picture.
  static const surface::Picture picture = [] {
    constexpr double kFiner = 8;
    surface::ImageSurface box(QSizeF(kPassingPictureWidth, kPassingPictureHeight), 15.0 / kFiner,
                              kFiner);
    // The title's height and length in its own font, read across.
    const surface::FontSpec across =
        surface::RotatedTitleFont(QStringLiteral("Times New Roman"), 16, 0, 0, false, false, false,
                                  box.twipsPerPixel());
    box.setFont(across);
    const double length = box.textWidth(kPassingTitle), height = box.textHeight(kPassingTitle);
    box.setForeColor(Qt::black);
    // Upwards from the bottom, centred both ways.
    box.setCurrent((kPassingPictureWidth - height) / 2,
                   kPassingPictureHeight - (kPassingPictureHeight - length) / 2);
    surface::PrintRotatedTitle(box, kPassingTitle, QStringLiteral("Times New Roman"), 16, 0, 900);
    return box.picture();
  }();
  return picture;
}

void DrawResultBoxes(Surface& plot, const DiameterBoxes& boxes) {
  struct Box {
    const QString* text;
    double left, top, width, height;
    uint32_t back, fore;
  };
  // Positions are in plot twips. The D boxes sit at the plot's left edge; Cu and Cc are stacked at
  // x = 6400, 30 twips apart (330 - 300).
  const Box all[] = {
      {&boxes.txtD60, 10, 1150, 1110, 200, 0x80000004, 0xC00000},
      {&boxes.txtD30, 10, 2160, 1110, 200, 0x80000004, 0xC00000},
      {&boxes.txtD10, 10, 2840, 1110, 200, 0x80000004, 0xC00000},
      {&boxes.txtCu, 6400, 0, 1110, 300, 0xFFFFC0, 0x800080},
      {&boxes.txtCc, 6400, 330, 1110, 300, 0xFFFFC0, 0x800080},
  };
  const surface::FontSpec font = plot.font();
  const DrawStyle style = plot.drawStyle();
  const int width = plot.drawWidth();
  // The default font is set so the height measured below matches the printed text. The previous
  // font, style and width come back after the loop; the fore colour is left black.
  plot.setFont(surface::FontSpec{});
  plot.setDrawStyle(DrawStyle::Solid);
  plot.setDrawWidth(1);
  for (const Box& b : all) {
    plot.line(b.left, b.top, b.left + b.width, b.top + b.height, LineForm::FilledBox,
              vb::Color(b.back));
    plot.setForeColor(vb::Color(b.fore));
    // Centres the text vertically: in a 200-twip box with text 180 twips high, it starts 10 twips
    // below the top.
    plot.setCurrent(b.left, b.top + (b.height - plot.textHeight()) / 2);
    plot.print(*b.text);
  }
  plot.setFont(font);
  plot.setDrawStyle(style);
  plot.setDrawWidth(width);
  plot.setForeColor(Qt::black);
}

}  // namespace sieve
