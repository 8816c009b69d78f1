#include "atterberg/atterberg_report.h"

#include "atterberg/atterberg_graph.h"
#include "atterberg/atterberg_grids.h"
#include "common/colors.h"
#include "platform/surface/regionsurface.h"
#include "report/grid_texts.h"
#include "report/signature.h"

namespace atterberg {
namespace {

using report::PageTarget;
using surface::LineEnd;
using surface::LineForm;
using surface::Surface;

constexpr double kMargin = 500;           // left and right margins
constexpr double kCaptionColumn = 3000;   // width of the tables' caption column
constexpr double kCaptionIndent = 200;    // captions start this far into it
constexpr double kBodyTopPreview = 4000;  // the preview's header block stands lower
constexpr double kBodyTopPaper = 3800;
constexpr double kSignatureBasePreview = 37;  // lines of h from the top of the page
constexpr double kSignatureBasePaper = 36;
constexpr double kSignatureSize = 15;
constexpr double kSmallestSignatureSize = 12;
constexpr double kSignatureGraphGap = 60;  // between the graph and the block's left edge

const QString kPercent = QStringLiteral(" %");

// A grid cell as the tables print it: trimmed; a cell outside the grid is empty.
QString Cell(const report::GridTexts& grid, int row, int col) {
  return report::CellText(grid, row, col).trimmed();
}

void PrintAt(Surface& s, double x, double y, const QString& text, LineEnd end = LineEnd::Stay) {
  s.setCurrent(x, y);
  s.print(text, end);
}

// The liquid limit table's captions on the page.
QStringList LiquidLimitPageCaptions() {
  return {QStringLiteral("Number of Blows"),         QStringLiteral("Mass of Can + Wet Soil, (g)"),
          QStringLiteral("Mass of Can + Dry Soil, (g)"), QStringLiteral("Mass of Can, (g)"),
          QStringLiteral("Mass of Water, (g)"),      QStringLiteral("Mass of Dry Soil, (g)"),
          QStringLiteral("Water Content, (%)")};
}

QStringList PlasticLimitPageCaptions() {
  return {QStringLiteral("Mass of Can + Wet Soil, (g)"), QStringLiteral("Mass of Can + Dry Soil, (g)"),
          QStringLiteral("Mass of Can, (g)"),            QStringLiteral("Mass of Water, (g)"),
          QStringLiteral("Mass of Dry Soil, (g)"),       QStringLiteral("Water Content, (%)"),
          QStringLiteral("Plastic Limit, (%)"),          QStringLiteral("Average Plastic Limit, (%)")};
}

class Body {
 public:
  Body(Surface& s, const AtterbergBodyLayout& lay) : s_(s), k_(lay) {}

  // A table's title, bold, at y.
  void title(double y, const QString& text) {
    s_.setFontBold(true);
    PrintAt(s_, k_.left, y, text, LineEnd::NewLine);
  }

  // The head row, bold: "Test No." centred in the caption column and the
  // trial numbers 1 to 5.
  void headRow(double y) {
    s_.setFontBold(true);
    const QString testNo = QStringLiteral("Test No.");
    PrintAt(s_, k_.left + (kCaptionColumn - s_.textWidth(testNo)) / 2, y, testNo);
    for (int k = 1; k <= kTrials; ++k) {
      // Centred by the width of the digit alone: the printed number carries
      // a blank on either side.
      const double digit = s_.textWidth(QString::number(k));
      s_.setCurrentX(trialLeft(k) + (k_.column - digit) / 2);
      s_.printValue(k, LineEnd::Stay);
    }
  }

  // Box, head rule and column rules (thick), row rules (thin). The column
  // rules of the trial columns end at `columnsEnd`.
  void frame(double top, double bottom, double columnsEnd, const std::vector<double>& thinRules) {
    s_.setDrawWidth(2);
    s_.line(k_.left, top, k_.right, bottom, LineForm::Box);
    s_.line(k_.left, top + k_.line, k_.right, top + k_.line);
    s_.line(k_.left + kCaptionColumn, top, k_.left + kCaptionColumn, bottom);
    for (int k = 1; k < kTrials; ++k) s_.line(trialLeft(k + 1), top, trialLeft(k + 1), columnsEnd);
    s_.setDrawWidth(1);
    for (double y : thinRules) s_.line(k_.left, y, k_.right, y);
  }

  void captions(double y, const QStringList& texts) {
    s_.setFontBold(false);
    for (int i = 0; i < texts.size(); ++i)
      PrintAt(s_, k_.left + kCaptionIndent, y + i * k_.line, texts[i], LineEnd::NewLine);
  }

  // Rows 1..n of a grid's trial columns, each cell centred in its column.
  void values(double y, const report::GridTexts& grid, int rows) {
    s_.setFontBold(false);
    for (int r = 1; r <= rows; ++r)
      for (int c = 1; c <= kTrials; ++c) {
        const QString text = Cell(grid, r, c);
        PrintAt(s_, trialLeft(c) + (k_.column - s_.textWidth(text)) / 2, y + (r - 1) * k_.line, text);
      }
  }

  double trialLeft(int k) const { return k_.left + kCaptionColumn + (k - 1) * k_.column; }

 private:
  Surface& s_;
  const AtterbergBodyLayout& k_;
};

void DrawTables(Surface& s, const AtterbergReportData& d, const AtterbergBodyLayout& k) {
  Body b(s, k);
  const double T = k.top, h = k.line;

  // Liquid limit table: head row and seven rows, T + h to T + 9h.
  b.title(T, QStringLiteral("Liquid Limit Determination"));
  std::vector<double> rules;
  for (int i = 1; i <= 7; ++i) rules.push_back(T + (2 + i) * h);
  b.frame(T + h, T + 9 * h, T + 9 * h, rules);
  b.headRow(T + h);
  b.captions(T + 2 * h, LiquidLimitPageCaptions());
  b.values(T + 2 * h, d.MSHLL, kLLWaterContent);

  // Plastic limit table: head row, seven rows and the average row across
  // the five trial columns, T + 10h to T + 19h.
  b.title(T + 9 * h, QStringLiteral("Plastic Limit Determination"));
  rules.clear();
  for (int i = 1; i <= 7; ++i) rules.push_back(T + (10 + i) * h);
  b.frame(T + 10 * h, T + 19 * h, T + 18 * h, rules);
  s.setDrawWidth(2);
  s.line(k.left, T + 18 * h, k.right, T + 18 * h);
  s.setDrawWidth(1);
  b.headRow(T + 10 * h);
  b.captions(T + 11 * h, PlasticLimitPageCaptions());
  b.values(T + 11 * h, d.MSHPL, kPLPlasticLimit);
  const QString average = Cell(d.MSHPL, kPLAverage, 1);
  PrintAt(s, k.left + kCaptionColumn + (kTrials * k.column - s.textWidth(average)) / 2, T + 18 * h,
          average, LineEnd::NewLine);
}

// The value printed after a result's label: the box's text and its unit.
// A non-plastic soil's index is printed as "NP", without a unit.
QString ResultValue(const QString& text, bool percent) {
  if (!percent || text == kNonPlastic) return text;
  return text + kPercent;
}

void DrawSummary(Surface& s, const AtterbergReportData& d, const AtterbergBodyLayout& k) {
  const double S = k.summaryTop, X = k.summaryLeft, c = k.column, h = k.line;
  s.setDrawWidth(2);
  s.line(X, S + h, X + 2 * c, S + 5 * h, LineForm::Box);
  s.line(X + c + 300, S + h, X + c + 300, S + 5 * h);
  s.setDrawWidth(1);
  for (int i = 2; i <= 4; ++i) s.line(X, S + i * h, X + 2 * c, S + i * h);

  s.setFontBold(true);
  PrintAt(s, X, S, QStringLiteral("Summary of Test Results"), LineEnd::NewLine);
  s.setFontBold(false);
  const struct {
    QString label;
    QString value;
  } lines[] = {
      {QStringLiteral("Liquid Limit (LL) "), ResultValue(d.results.liquidLimit, true)},
      {QStringLiteral("Plastic Limit (PL) "), ResultValue(d.results.plasticLimit, true)},
      {QStringLiteral("Plasticity Index (PI) "), ResultValue(d.results.plasticityIndex, true)},
      {QStringLiteral("Flow Index (FI) "), ResultValue(d.results.flowIndex, false)},
  };
  for (int i = 0; i < 4; ++i) {
    PrintAt(s, X + 200, S + (i + 1) * h, lines[i].label);
    PrintAt(s, X + c + 700, S + (i + 1) * h, lines[i].value, LineEnd::NewLine);
  }
}

// The flow curve: each picture box drawn in a region of the page at its
// place, the plot box over the outer one.
void DrawGraph(Surface& s, const FlowGraphData& graph, const AtterbergBodyLayout& k) {
  {
    surface::RegionSurface outer(s, k.outerBox, k.outerBox.size(), vb::Color(kOuterBack));
    DrawFlowOuterBox(outer, graph, PlotPlace{});
  }
  surface::RegionSurface plot(s, k.plotBox, k.plotBox.size(), vb::Color(vb::kWindowBackground));
  DrawFlowPlotBox(plot, graph);
}

}  // namespace


AtterbergBodyLayout LayoutAtterbergBody(Surface& s, PageTarget target) {
  AtterbergBodyLayout k;
  const bool preview = target == PageTarget::Preview;
  k.left = kMargin;
  k.right = s.scaleWidth() - kMargin;
  k.top = preview ? kBodyTopPreview : kBodyTopPaper;
  k.line = report::BodyLineHeight(s);
  k.column = (k.right - k.left - kCaptionColumn) / kTrials;
  k.summaryTop = k.top + 19.3 * k.line;
  k.summaryLeft = k.left + kCaptionColumn + 3 * k.column;
  const double graphTop = k.top + 20.25 * k.line;
  k.outerBox = QRectF(k.left, graphTop, kOuterWidthTw, kOuterHeightTw);
  k.plotBox = QRectF(k.left + kPlotLeftTw - 60, graphTop + kPlotTopTw, kPlotWidthTw, kPlotHeightTw);
  k.signatureBase = preview ? kSignatureBasePreview : kSignatureBasePaper;

  // The signature block stands beside the graph, its widest line
  // "Approved by " and 50 dots ending at R. It was sized for the report
  // face; a wider installed face gets a smaller size until the block keeps
  // clear of the graph.
  const QString widest = QStringLiteral("Approved by ") + QString(50, QLatin1Char('.'));
  const double clear = k.outerBox.right() + kSignatureGraphGap;
  for (k.signatureSize = kSignatureSize; k.signatureSize > kSmallestSignatureSize;
       k.signatureSize -= 0.25) {
    s.setFontSize(k.signatureSize);
    if (k.right - s.textWidth(widest) >= clear) break;
  }
  s.setFontSize(13);
  return k;
}

void DrawAtterbergBody(Surface& s, const AtterbergReportData& d, const QString& approver,
                       PageTarget target) {
  // The frame leaves the report face in force; naming it again keeps the
  // body right also on a surface that starts with it.
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontTransparent(true);
  const AtterbergBodyLayout k = LayoutAtterbergBody(s, target);
  s.setFontSize(13);
  s.setDrawWidth(2);

  DrawTables(s, d, k);
  DrawSummary(s, d, k);
  DrawGraph(s, d.graph, k);

  report::SignatureLayout sign;
  sign.topLines = k.signatureBase;
  sign.testerLine = 1;
  sign.checkerLine = 4;
  sign.approverLine = 7;
  sign.blockSize = k.signatureSize;
  sign.sizeAfter = 13;
  sign.rightMargin = kMargin;
  report::DrawSignatureBlock(s, {d.header.tester, d.header.checker, approver}, sign);
  s.setFontBold(false);
  s.setDrawWidth(1);
}

AtterbergReportBody::AtterbergReportBody(std::shared_ptr<const AtterbergReportData> data)
    : ReportBody(data), data_(std::move(data)) {}

void AtterbergReportBody::drawPage(int page, Surface& s, const report::PageContext& context) const {
  if (page == 1) DrawAtterbergBody(s, *data_, context.approver, context.target);
}

}  // namespace atterberg
