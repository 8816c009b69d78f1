#include "compaction_report/compaction_page.h"

#include <cmath>

#include "common/colors.h"
#include "compaction/compaction_graph.h"
#include "platform/surface/regionsurface.h"
#include "report/grid_texts.h"
#include "report/signature.h"

namespace compaction {
namespace {

using report::GridTexts;
using report::PageTarget;
using surface::LineEnd;
using surface::LineForm;
using surface::Surface;

constexpr double kTop = kCompactionBodyTop;
constexpr double kLeft = 500;          // left margin
constexpr double kLabelRight = 3000;   // right edge of the label column
constexpr double kLabelX = 700;        // row labels

double LineHeight(const Surface& s) { return s.textHeight(QStringLiteral("n")); }

// Width of one of the six value columns.
double ColumnWidth(const Surface& s) { return (s.scaleWidth() - kLabelRight - 500) / 6; }

// A grid cell as the table prints it: trimmed; a cell outside the grid is empty.
QString Cell(const GridTexts& grid, int row, int col) { return report::CellText(grid, row, col).trimmed(); }

void PrintAt(Surface& s, double x, const QString& text, LineEnd end = LineEnd::Stay) {
  s.setCurrentX(x);
  s.print(text, end);
}

// The value cells of one row, each centred in its column.
void PrintRow(Surface& s, const GridTexts& grid, int row, double y) {
  const double w = ColumnWidth(s);
  s.setCurrentY(y);
  for (int c = 1; c <= 6; ++c) {
    const QString text = Cell(grid, row, c);
    PrintAt(s, kLabelRight + (c - 1) * w + (w - s.textWidth(text)) / 2, text);
  }
}

// Box, label column rule and value column rules from y1 to y2 (DrawWidth as set).
void TableFrame(Surface& s, double y1, double y2) {
  const double w = ColumnWidth(s);
  const double right = s.scaleWidth() - 500;
  s.line(kLeft, y1, right, y2, LineForm::Box);
  s.line(kLabelRight, y1, kLabelRight, y2);
  for (int j = 1; j <= 6; ++j) s.line(kLabelRight + j * w, y1, kLabelRight + j * w, y2);
}

// Thin rules under rows: at firstLine .. firstLine + 6 line heights below the top.
void RowRules(Surface& s, int firstLine) {
  const double right = s.scaleWidth() - 500;
  for (int j = 0; j < 7; ++j) {
    const double y = kTop + (firstLine + j) * LineHeight(s);
    s.line(kLeft, y, right, y);
  }
}

void PrintLabels(Surface& s, double y, const QStringList& labels) {
  s.setCurrentY(y);
  for (const QString& label : labels) PrintAt(s, kLabelX, label, LineEnd::NewLine);
}

// The test data block's columns are fixed; its texts were sized for the
// report face. When the installed face runs wider, the block's text is made
// smaller until its labels keep clear of the colons and rules and its units
// stay inside their boxes. Rows stay one body line apart.
double DataBlockSize(Surface& s, double w) {
  const double d = kLeft + (2500 + w) / 2;
  const double gap = 60;
  auto TW = [&](const QString& t) { return s.textWidth(t); };
  double size = 13;
  for (; size > 9; size -= 0.25) {
    s.setFontSize(size);
    const bool fits =
        700 + TW(QStringLiteral("Number of Layer  :  ")) <= d - gap &&
        d + 200 + TW(QStringLiteral("Blows per Layer  :  ")) <= kLabelRight + w - gap &&
        kLabelRight + w + 1000 + TW(QStringLiteral("Diameter of Mold  ")) + TW(QStringLiteral("cm")) <=
            kLabelRight + 3 * w - gap &&
        TW(QStringLiteral("Optimum Moisture Content (OMC)  ")) <= 2 * w - 200 &&
        TW(QStringLiteral("Maximum Dry Density (MDD)  ")) <= 2 * w - 200 &&
        5 * w + TW(QStringLiteral("00000,00")) + TW(QStringLiteral("  g/cm^3")) <= 6 * w - gap;
    if (fits) break;
  }
  s.setFontSize(13);
  return size;
}

// The test data block: mould data on the left, OMC and MDD on the right.
void DrawTestData(Surface& s, const CompactionReportData& snap) {
  const double w = ColumnWidth(s);
  const double h = LineHeight(s);
  const double d = kLeft + (2500 + w) / 2;

  // Left box.
  s.line(kLeft, kTop, kLabelRight + 3 * w, kTop + 2 * h, LineForm::Box);
  s.line(kLabelRight + w, kTop, kLabelRight + w, kTop + 2 * h);
  s.line(d, kTop, d, kTop + h);
  s.setDrawWidth(1);
  s.line(kLeft, kTop + h, kLabelRight + 3 * w, kTop + h);

  // A smaller text sits in the middle of its row.
  s.setFontSize(DataBlockSize(s, w));
  const double row1 = kTop + (h - LineHeight(s)) / 2, row2 = row1 + h;
  auto TW = [&](const QString& t) { return s.textWidth(t); };

  const QString layers = QStringLiteral("Number of Layer  :  ");
  const QString blows = QStringLiteral("Blows per Layer  :  ");
  const double colon = TW(QStringLiteral("Diameter of Mold  "));
  const double mould = kLabelRight + w;
  s.setCurrentY(row1);
  PrintAt(s, 700, layers);
  PrintAt(s, 700 + TW(layers), snap.cboLayer);
  PrintAt(s, d + 200, blows);
  PrintAt(s, d + 200 + TW(blows), snap.cboBlow);
  PrintAt(s, mould + 200, QStringLiteral("Diameter of Mold"));
  PrintAt(s, mould + 200 + colon, QStringLiteral(" : "));
  PrintAt(s, mould + 500 + colon, snap.txtDia);
  PrintAt(s, mould + 1000 + colon, QStringLiteral("cm"), LineEnd::NewLine);

  s.setCurrentY(row2);
  PrintAt(s, 700, QStringLiteral("Weight of Hammer"));
  PrintAt(s, d, QStringLiteral(": "));
  PrintAt(s, d + 350, snap.cboWt);
  PrintAt(s, mould + 200, QStringLiteral("Height of Mold"));
  PrintAt(s, mould + 200 + colon, QStringLiteral(" : "));
  PrintAt(s, mould + 500 + colon, snap.txtHeight);
  PrintAt(s, mould + 1000 + colon, QStringLiteral("cm"), LineEnd::NewLine);

  // Right box, 100 twips right of the left one.
  s.setDrawWidth(2);
  s.line(kLabelRight + 100 + 3 * w, kTop, kLabelRight + 6 * w, kTop + 2 * h, LineForm::Box);
  s.setDrawWidth(1);
  s.line(kLabelRight + 100 + 3 * w, kTop + h, kLabelRight + 6 * w, kTop + h);

  // The values end where the widest value would end; the unit follows.
  const double valueEnd = kLabelRight + 5 * w + TW(QStringLiteral("00000,00"));
  s.setCurrentY(row1);
  PrintAt(s, kLabelRight + 3 * w + 200, QStringLiteral("Optimum Moisture Content (OMC)  "));
  PrintAt(s, kLabelRight + 5 * w, QStringLiteral(": "));
  PrintAt(s, valueEnd - TW(snap.txtOMC), snap.txtOMC + QStringLiteral("  %"), LineEnd::NewLine);
  s.setCurrentY(row2);
  PrintAt(s, kLabelRight + 3 * w + 200, QStringLiteral("Maximum Dry Density (MDD)  "));
  PrintAt(s, kLabelRight + 5 * w, QStringLiteral(": "));
  PrintAt(s, valueEnd - TW(snap.txtDmax), snap.txtDmax + QStringLiteral("  g/cm^3"),
          LineEnd::NewLine);
  s.setFontSize(13);
}

// The graph on paper: the outer box and the plot over it, drawn by the
// window's graph routine at the printer's resolution.
void DrawGraphsOnPaper(Surface& s, const CompactionReportData& snap, double y) {
  const QRectF outerRect(kLeft, y, snap.picgraph1WidthTw, snap.picgraph1HeightTw);
  const QRectF plotRect(kLeft + snap.picGraphLeftTw - 60, y + snap.picGraphTopTw,
                        snap.picGraphWidthTw, snap.picGraphHeightTw);
  for (double v : {outerRect.width(), outerRect.height(), plotRect.width(), plotRect.height()})
    if (!(v > 0) || !std::isfinite(v)) return;
  surface::RegionSurface outer(s, outerRect, outerRect.size(), vb::Color(kGraphOuterBack));
  surface::RegionSurface plot(s, plotRect, plotRect.size(), vb::Color(vb::kWindowBackground));
  // The plot box lies over the outer one, as on the window.
  outer.exclude(plotRect);
  const GraphBoxes boxes{outer, plot, snap.picGraphLeftTw, snap.picGraphTopTw};
  if (snap.curve) DrawCompactionGraph(boxes, *snap.curve);
  else DrawGraphFrame(boxes);
}

// The two graph boxes at their natural size, the plot over the outer box.
void DrawGraphs(Surface& s, const CompactionReportData& snap, PageTarget target) {
  const double y = kTop + 20 * LineHeight(s);
  if (target == PageTarget::Printer) {
    DrawGraphsOnPaper(s, snap, y);
    return;
  }
  auto paste = [&](const QImage& image, double x, double top, double wTw, double hTw) {
    // A graph box that was never drawn (or has no size) leaves its place empty.
    if (image.isNull() || !(wTw > 0) || !(hTw > 0) || !std::isfinite(wTw) || !std::isfinite(hTw))
      return;
    const surface::Picture picture{image, QSizeF(wTw, hTw)};
    s.paintPicture(picture, x, top, wTw, hTw, 0, 0, wTw, hTw);
  };
  paste(snap.picgraph1, kLeft, y, snap.picgraph1WidthTw, snap.picgraph1HeightTw);
  paste(snap.picGraph, kLeft + snap.picGraphLeftTw - 60, y + snap.picGraphTopTw,
        snap.picGraphWidthTw, snap.picGraphHeightTw);
}

}  // namespace

void DrawCompactionTables(Surface& s, const CompactionReportData& snap) {
  const double w = ColumnWidth(s);
  const double right = s.scaleWidth() - 500;

  // "Water Content Determination": a bold header row and seven rows.
  s.setFontBold(true);
  s.setCurrentY(kTop + 2 * LineHeight(s));
  PrintAt(s, kLeft, QStringLiteral("Water Content Determination"), LineEnd::NewLine);

  s.setDrawWidth(2);
  TableFrame(s, kTop + 3 * LineHeight(s), kTop + 11 * LineHeight(s));
  s.line(kLeft, kTop + 4 * LineHeight(s), right, kTop + 4 * LineHeight(s));
  s.setDrawWidth(1);
  RowRules(s, 5);

  s.setCurrentY(kTop + 3 * LineHeight(s));
  PrintAt(s, kLabelX, QStringLiteral("Sample No."));
  for (int c = 1; c <= 6; ++c) {
    s.setCurrentX(kLabelRight + (c - 1) * w + (w - s.textWidth(QString::number(c))) / 2);
    s.printValue(c, LineEnd::Stay);
  }
  s.setFontBold(false);

  PrintLabels(s, kTop + 4 * LineHeight(s),
              {QStringLiteral("Moisture Can No."), QStringLiteral("Mass of Can + Wet Soil, (g)"),
               QStringLiteral("Mass of Can + Dry Soil, (g)"), QStringLiteral("Mass of Can, (g)"),
               QStringLiteral("Mass of Water, (g)"), QStringLiteral("Mass of Dry Soil, (g)"),
               QStringLiteral("Water Content, (%)")});
  for (int r = 1; r <= 7; ++r) PrintRow(s, snap.MSHWt, r, kTop + (r + 3) * LineHeight(s));

  // "Density Determination" follows on the next line: no header row.
  s.setFontBold(true);
  s.newLine();
  PrintAt(s, kLeft, QStringLiteral("Density Determination"), LineEnd::NewLine);

  s.setDrawWidth(2);
  s.setFontBold(false);
  TableFrame(s, kTop + 12 * LineHeight(s), kTop + 19 * LineHeight(s));
  s.setDrawWidth(1);
  RowRules(s, 13);

  PrintLabels(s, kTop + 12 * LineHeight(s),
              {QStringLiteral("Assumed Water Content, (%)"), QStringLiteral("Mass of Soil + Mold, (g)"),
               QStringLiteral("Mass of Mold, (g)"), QStringLiteral("Water Content, (%)"),
               QStringLiteral("Mass of Soil in Mold, (g)"), QStringLiteral("Wet Density, (g/cm^3)"),
               QStringLiteral("Dry Density, (g/cm^3)")});
  for (int r = 0; r <= 6; ++r) PrintRow(s, snap.MSHDensity, r, kTop + (r + 12) * LineHeight(s));
}

void DrawCompactionBody(Surface& s, const CompactionReportData& snap, const QString& approver,
                        PageTarget target) {
  // The frame leaves the report face in force; naming it again keeps the
  // body right also on a surface that starts with it.
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontSize(13);
  s.setDrawWidth(2);
  s.setFontTransparent(true);

  DrawTestData(s, snap);
  DrawCompactionTables(s, snap);
  DrawGraphs(s, snap, target);
  report::DrawSignatureBlock(s, {snap.header.tester, snap.header.checker, approver},
                             report::CompactionSignatureLayout());
}

CompactionReportBody::CompactionReportBody(std::shared_ptr<const CompactionReportData> data)
    : ReportBody(data), data_(std::move(data)) {}

void CompactionReportBody::drawPage(int page, Surface& s, const report::PageContext& context) const {
  if (page == 1) DrawCompactionBody(s, *data_, context.approver, context.target);
}

}  // namespace compaction
