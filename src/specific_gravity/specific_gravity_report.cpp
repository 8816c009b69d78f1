#include "specific_gravity/specific_gravity_report.h"

#include <algorithm>

#include "common/colors.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/regionsurface.h"
#include "report/grid_texts.h"
#include "report/signature.h"
#include "specific_gravity/specific_gravity_graph.h"
#include "specific_gravity/specific_gravity_grids.h"

namespace specific_gravity {
namespace {

using surface::LineEnd;
using surface::LineForm;
using surface::Surface;

constexpr double kLeft = 500;          // L: left margin
constexpr double kTop = kReportBodyTop;  // T
constexpr double kRightMargin = 500;   // R = ScaleWidth - 500
constexpr double kCaptionCol = 3000;   // width of the testing table's caption column
constexpr double kCaptionX = 200;      // captions stand this far into their column
constexpr double kBodySize = 13;       // points
// A value too wide for its place is printed smaller, down to this size.
constexpr double kSmallestSize = 9;
constexpr double kGraphGap = 60;       // twips kept clear before the graph
constexpr double kHeadClearance = 60;  // twips kept clear between a head and its column's rules

// h: the height of "n" in the surface's current font.
double H(const Surface& s) { return s.textHeight(QStringLiteral("n")); }

double Right(const Surface& s) { return s.scaleWidth() - kRightMargin; }
// c: width of a trial column.
double TrialWidth(const Surface& s) { return (Right(s) - kLeft - kCaptionCol) / 6; }


void PrintAt(Surface& s, double x, const QString& text, LineEnd end = LineEnd::Stay) {
  s.setCurrentX(x);
  s.print(text, end);
}

// A text centred in a column [left, left + width), placed by `widthText`.
void PrintCentred(Surface& s, double left, double width, const QString& text,
                  const QString& widthText, LineEnd end = LineEnd::Stay) {
  PrintAt(s, left + (width - s.textWidth(widthText)) / 2, text, end);
}

// A head of the calibration table, centred in its column by `widthText`
// but kept kHeadClearance inside the column's rules: moved in where the
// centring would bring it closer, and printed smaller where it is wider
// than the room between them.
void PrintHead(Surface& s, double left, double width, const QString& text,
               const QString& widthText, LineEnd end = LineEnd::Stay) {
  const double size = s.fontSize();
  const double room = width - 2 * kHeadClearance;
  for (double smaller = size; smaller > kSmallestSize && s.textWidth(text) > room;)
    s.setFontSize(smaller -= 0.25);
  const double x = std::clamp(left + (width - s.textWidth(widthText)) / 2, left + kHeadClearance,
                              std::max(left + kHeadClearance,
                                       left + width - kHeadClearance - s.textWidth(text)));
  PrintAt(s, x, text, end);
  s.setFontSize(size);
}

// "Calibration Data": the seven points in a table of three columns under a
// two-line head.
void DrawCalibrationTable(Surface& s, const SpecificGravityReportData& d) {
  const double c = TrialWidth(s);
  const double wc = kCaptionCol + c;  // table width; three columns of wc / 3
  const double col = wc / 3;
  s.setFontBold(true);
  s.setCurrent(kLeft, kTop);
  s.print(QStringLiteral("Calibration Data"));

  const double h = H(s);
  s.setDrawWidth(2);
  s.line(kLeft, kTop + h, kLeft + wc, kTop + 10 * h, LineForm::Box);
  s.line(kLeft, kTop + 3 * h, kLeft + wc, kTop + 3 * h);
  s.line(kLeft + col, kTop + h, kLeft + col, kTop + 10 * h);
  s.line(kLeft + 2 * col, kTop + h, kLeft + 2 * col, kTop + 10 * h);
  s.setDrawWidth(1);
  for (int i = 1; i <= 6; ++i) s.line(kLeft, kTop + (3 + i) * h, kLeft + wc, kTop + (3 + i) * h);

  // Head: the names, and under them the units centred on their text
  // without the parentheses.
  s.setCurrentY(kTop + h);
  const QString names[] = {QStringLiteral("No."), QStringLiteral("Flask + Water"),
                           QStringLiteral("Temperature")};
  for (int j = 0; j < 3; ++j)
    PrintHead(s, kLeft + j * col, col, names[j], names[j], j == 2 ? LineEnd::NewLine : LineEnd::Stay);
  PrintHead(s, kLeft + col, col, QStringLiteral("(g)"), QStringLiteral("g"));
  PrintHead(s, kLeft + 2 * col, col, QStringLiteral("(Degree Celsius)"),
            QStringLiteral("Degree Celsius"), LineEnd::NewLine);

  s.setFontBold(false);
  for (int i = 1; i <= kCalibrationPoints; ++i) {
    s.setCurrentY(kTop + (2 + i) * H(s));
    for (int j = 0; j < 3; ++j) {
      const QString text = report::CellText(d.MSHCalibration, i, j);
      PrintCentred(s, kLeft + j * col, col, text, text);
    }
  }
}

// A value printed from the current position, made smaller when it would run
// past `right`; a smaller text stands in the middle of its line.
void PrintValueBefore(Surface& s, const QString& text, double right) {
  const double x = s.currentX(), y = s.currentY(), h = H(s);
  double size = s.fontSize();
  while (size > kSmallestSize && x + s.textWidth(text) > right) s.setFontSize(size -= 0.25);
  s.setCurrentY(y + (h - H(s)) / 2);
  s.print(text, LineEnd::Stay);
  s.setFontSize(kBodySize);
  s.setCurrentY(y);
}

// The equation of the curve and its R squared, colons and values lined up.
void DrawEquation(Surface& s, const SpecificGravityReportData& d, report::PageTarget target,
                  double graphLeft) {
  const double h = H(s);
  const QString label = QStringLiteral("Equation of Curve");
  const double colonX = kLeft + s.textWidth(target == report::PageTarget::Preview
                                                ? label + QStringLiteral(" ")
                                                : label);
  const double valueX = kLeft + s.textWidth(QStringLiteral("Equation of Curve :  "));
  const double right = graphLeft - kGraphGap;
  const QString colon = QStringLiteral(" :  ");

  s.setCurrentY(kTop + 11 * h);
  PrintAt(s, kLeft, label);
  PrintAt(s, colonX, colon);
  s.setCurrentX(valueX);
  PrintValueBefore(s, d.txtFormula, right);

  s.setCurrentY(kTop + 12 * h);
  PrintAt(s, kLeft, QStringLiteral("R-squared Value"));
  PrintAt(s, colonX, colon);
  s.setCurrentX(valueX);
  PrintValueBefore(s, d.txtR, right);
  s.setCurrentY(kTop + 13 * h);
}

// The graph's two boxes at their place, the plot box over the outer one as
// the window shows them.
void DrawGraph(Surface& s, const CalibrationGraphData& graph) {
  const QRectF outerRect = CalibrationGraphRect(s);
  const QRectF plotRect(outerRect.left() + kPlotLeftTw, outerRect.top() + kPlotTopTw,
                        kPlotWidthTw, kPlotHeightTw);
  surface::RegionSurface outer(s, outerRect, QSizeF(kOuterWidthTw, kOuterHeightTw),
                               vb::Color(kGraphOuterBack));
  surface::RegionSurface plot(s, plotRect, plotRect.size(), vb::Color(vb::kWindowBackground));
  outer.exclude(plotRect);
  DrawCalibrationGraph({outer, plot}, graph);
}

// "Testing Data": a caption column and the three trials, nine rows and the
// average across the trials.
void DrawTestingTable(Surface& s, const SpecificGravityReportData& d) {
  const double c = TrialWidth(s);
  const double wt = kCaptionCol + 3 * c;
  const double x0 = kLeft + kCaptionCol;
  s.setFontBold(true);
  s.setCurrent(kLeft, kTop + 15 * H(s));
  s.print(QStringLiteral("Testing Data"));

  const double h = H(s);
  s.setDrawWidth(2);
  s.line(kLeft, kTop + 16 * h, kLeft + wt, kTop + 27 * h, LineForm::Box);
  s.line(kLeft, kTop + 17 * h, kLeft + wt, kTop + 17 * h);
  s.line(x0, kTop + 16 * h, x0, kTop + 27 * h);
  for (int k = 0; k <= 3; ++k) s.line(x0 + k * c, kTop + 16 * h, x0 + k * c, kTop + 26 * h);
  s.line(kLeft, kTop + 26 * h, kLeft + wt, kTop + 26 * h);
  s.setDrawWidth(1);
  for (int i = 1; i <= 9; ++i) s.line(kLeft, kTop + (16 + i) * h, kLeft + wt, kTop + (16 + i) * h);

  // Head: " 1 ", " 2 ", " 3 " centred by the width of the number with its
  // leading blank.
  s.setCurrentY(kTop + 16 * h);
  const QString trialNo = QStringLiteral("Trial No.");
  PrintCentred(s, kLeft, kCaptionCol, trialNo, trialNo);
  for (int k = 0; k < kTrials; ++k) {
    s.setCurrentX(x0 + k * c + (c - s.textWidth(QStringLiteral(" %1").arg(k + 1))) / 2);
    s.printValue(k + 1, LineEnd::Stay);
  }

  s.setCurrentY(kTop + 17 * h);
  s.setFontBold(false);
  const QString captions[] = {QStringLiteral("Temperature, (Degree Celsius)"),
                              QStringLiteral("Mass of Flask + Water, (g)"),
                              QStringLiteral("Mass of Flask + Water + Soil, (g)"),
                              QStringLiteral("Container No."),
                              QStringLiteral("Mass of Dry Soil + Container, (g)"),
                              QStringLiteral("Mass of Container, (g)"),
                              QStringLiteral("Dry Soil, (g)"),
                              QStringLiteral("Correction Factor"),
                              QStringLiteral("Specific Gravity at 20 Degree Celsius"),
                              QStringLiteral("Average Specific Gravity")};
  for (const QString& caption : captions) PrintAt(s, kLeft + kCaptionX, caption, LineEnd::NewLine);

  for (int i = 1; i <= kGsRow; ++i) {
    s.setCurrentY(kTop + (16 + i) * H(s));
    for (int j = 1; j <= kTrials; ++j) {
      const QString text = report::CellText(d.MSHSpecific, i, j);
      PrintCentred(s, x0 + (j - 1) * c, c, text, text);
    }
  }
  s.setFontBold(false);
  s.setCurrentY(kTop + 26 * H(s));
  const QString average = report::CellText(d.MSHSpecific, kAverageRow, 1);
  PrintCentred(s, x0, 3 * c, average, average, LineEnd::NewLine);
}

}  // namespace


QRectF CalibrationGraphRect(Surface& s) {
  const surface::FontSpec font = s.font();
  const double h = report::BodyLineHeight(s);
  s.setFont(font);
  return QRectF(Right(s) - kOuterWidthTw, kTop + h, kOuterWidthTw, kOuterHeightTw);
}

void DrawSpecificGravityBody(Surface& s, const SpecificGravityReportData& d,
                             const QString& approver, report::PageTarget target) {
  // The frame leaves the report face in force; naming it again keeps the
  // body right also on a surface that starts with it.
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontSize(kBodySize);
  s.setFontBold(false);
  s.setFontTransparent(true);
  s.setDrawWidth(2);

  DrawCalibrationTable(s, d);
  const QRectF graph = CalibrationGraphRect(s);
  DrawEquation(s, d, target, graph.left());
  DrawGraph(s, d.graph);
  DrawTestingTable(s, d);

  report::SignatureLayout layout;
  layout.topLines =
      target == report::PageTarget::Preview ? kPreviewSignatureBase : kPaperSignatureBase;
  layout.testerLine = 1;
  layout.checkerLine = 5;
  layout.approverLine = 9;
  layout.blockSize = 15;
  layout.sizeAfter = kBodySize;
  layout.rightMargin = kRightMargin;
  report::DrawSignatureBlock(s, {d.header.tester, d.header.checker, approver}, layout);
}

SpecificGravityReportBody::SpecificGravityReportBody(
    std::shared_ptr<const SpecificGravityReportData> data)
    : ReportBody(data), data_(std::move(data)) {}

void SpecificGravityReportBody::drawPage(int page, Surface& s,
                                         const report::PageContext& context) const {
  if (page == 1) DrawSpecificGravityBody(s, *data_, context.approver, context.target);
}

}  // namespace specific_gravity
