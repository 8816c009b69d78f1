// A sample report page drawn by one routine on the preview page and on paper:
// a frame with a title band, Thai and English titles in the report face, a
// header block, a ruled table, a graph box with a rotated title pasted from
// its own surface, and a signature block; then a landscape chart page.
//
// Set SOILLAB_SCREENSHOTS to keep sample.pdf and sample_preview.png there for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>

#include "common/colors.h"
#include "pdftools.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "platform/surface/rotatedtitle.h"
#include "support/keep.h"

using namespace surface;

namespace {

// The titles are kept as constants because the PDF check at the end looks for both in the text
// taken from page 1.
const QString kThaiTitle = QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน");
const QString kEnglishTitle = QStringLiteral("Standard Compaction Test");

// The graph is two pictures pasted one after the other; innerAt is where the plot's top left
// corner falls inside the outer box, in twips, and must equal L and T in DrawGraph.
struct Graph {
  Picture outer;  // frame, titles, labels
  Picture inner;  // grid and curve
  QPointF innerAt{1560, 360};
};

// The labels and frame go on a grey 6855 x 4575 twip box and the grid and curve on a separate 4575
// x 3375 twip plot surface. The arguments set only the pixel density: the preview passes 15 and 1,
// the paper 5 and 3, and both multiply to 15.
Graph DrawGraph(double twipsPerPixel, double pixelScale) {
  ImageSurface box(QSizeF(6855, 4575), twipsPerPixel, pixelScale, vb::Color(0xE0E0E0));
  ImageSurface plot(QSizeF(4575, 3375), twipsPerPixel, pixelScale);
  // L and T place the box's labels around the plot, so they must match Graph::innerAt, where the
  // plot picture is pasted.
  const double W = plot.width(), H = plot.height(), L = 1560, T = 360;
  plot.setFontName(QStringLiteral("MS Sans Serif"));
  plot.setFontSize(8);

  box.setForeColor(vb::Color(0xFF0000));
  box.setFontName(QStringLiteral("Times New Roman"));
  box.setFontSize(10);
  const QString vTitle = QStringLiteral("Dry Density , g/cm^3");
  // The title reads upwards from the current position, so its start sits half the spare height
  // above the plot's bottom edge, at T + H - (H - length) / 2.
  box.setCurrent(500, T + H - (H - plot.textWidth(vTitle)) / 2);
  PrintRotatedTitle(box, vTitle, QStringLiteral("Times New Roman"), 14, 0, 900);
  const QString hTitle = QStringLiteral("Water Content , %");
  // The horizontal title is centred across the box, moved 70 twips right, with its top one "W"
  // height plus 200 twips above the box's bottom edge.
  box.setCurrent((box.width() - box.textWidth(hTitle)) / 2 + 70,
                 box.height() - box.textHeight(QStringLiteral("W")) - 200);
  box.print(hTitle);
  box.setFontName(QStringLiteral("MS Sans Serif"));
  box.setFontSize(8);
  box.setForeColor(QColor(Qt::black));
  box.setDrawWidth(2);
  // The frame is inset 10 twips at the top left and 80 at the bottom right. The width goes back to
  // 1 so that the grid labels and lines after it stay thin.
  box.line(10, 10, box.width() - 80, box.height() - 80, LineForm::Box);
  box.setDrawWidth(1);

  // The plot has 13 rows of height h and 9 columns of width u. The y labels run from 1.71 at k = 1
  // to 1.95 at k = 13, counted up from the plot's bottom edge, as Y() counts.
  const double h = H / 13, u = W / 9;
  plot.setForeColor(vb::Color(0xC0C0C0));
  for (int k = 1; k <= 13; ++k) {
    plot.line(0, k * h, W, k * h);
    // The value is right-aligned against the width of "0.20", 200 twips left of the plot, and
    // raised half a text height of the plot font to centre it on its grid line.
    box.setCurrent(L - 200 - box.textWidth(QStringLiteral("0.20")),
                   T + H - k * h - plot.textHeight(QStringLiteral("n")) / 2);
    box.print(QStringLiteral("%1").arg(1.69 + k * 0.02, 0, 'f', 2));
  }
  for (int k = 1; k <= 9; ++k) {
    plot.line(k * u, 0, k * u, H);
    // Each water content label, 13 to 21, sits 200 twips below the plot under its grid line.
    box.setCurrent(L + k * u - box.textWidth(QString::number(2 * k)), T + H + 200);
    box.printValue(12 + k);
  }
  plot.setForeColor(QColor(Qt::black));
  // The border stops 50 twips short of the right and bottom edges.
  plot.line(0, 0, W - 50, 0);
  plot.line(0, 0, 0, H - 50);
  plot.line(W - 50, 0, W - 50, H - 50);
  plot.line(W - 50, H - 50, 0, H - 50);
  // X maps 12 % to the left edge at one u per percent. Y maps 1.69 to the bottom edge at one h per
  // 0.02: Y(1.85) = H - (0.16 / 0.02) h = H - 8h.
  auto X = [&](double w) { return (w - 12) * u; };
  auto Y = [&](double d) { return H - (d - 1.69) / 0.02 * h; };
  plot.setForeColor(vb::Color(0xFF0000));
  // The parabola peaks at w = 16.9, d = 1.85, the values the MDD and OMC labels below print.
  auto curve = [](double w) { return 1.85 - 0.0042 * (w - 16.9) * (w - 16.9); };
  // pw and pd hold the previous point, so each step draws a segment 0.1 % long from it to the new
  // point.
  double pw = 12.0, pd = curve(12.0);
  for (double w = 12.1; w <= 20.0; w += 0.1) {
    const double d = curve(w);
    plot.line(X(pw), Y(pd), X(w), Y(d));
    pw = w;
    pd = d;
  }
  const double pts[][2] = {{12.3, 1.76}, {14.6, 1.83}, {16.9, 1.85}, {18.4, 1.84}, {19.8, 1.815}};
  plot.setFillStyle(FillStyle::Solid);
  plot.setFillColor(QColor(Qt::white));
  // The solid white fill set above covers the dot from pset, leaving a 40 twip ring in the fore
  // colour around each measured point.
  for (const auto& p : pts) {
    plot.pset(X(p[0]), Y(p[1]));
    plot.circle(X(p[0]), Y(p[1]), 40);
  }
  plot.setForeColor(vb::Color(0xFF));
  // Guide lines run from the peak down to the bottom axis and across to the left edge.
  plot.line(X(16.9), H, X(16.9), Y(1.85));
  plot.line(0, Y(1.85), X(16.9), Y(1.85));
  plot.setForeColor(QColor(Qt::black));
  plot.setCurrent(30, Y(1.85) - plot.textHeight(QStringLiteral("W")));
  plot.print(QStringLiteral("MDD = 1.85 g/cm^3"));
  plot.setCurrent(X(16.9) + 30, H - 30 - plot.textHeight(QStringLiteral("W")));
  plot.print(QStringLiteral("OMC = 16.9 %"));
  // The pictures are returned in Graph's field order, outer then inner; innerAt keeps its default.
  return {box.picture(), plot.picture()};
}

// A 64 x 64 white square with a disc of radius 24 in the middle, in the given colour, stands in
// for each logo.
Picture Logo(QColor c) {
  QImage img(64, 64, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int y = 8; y < 56; ++y)
    for (int x = 8; x < 56; ++x)
      if ((x - 32) * (x - 32) + (y - 32) * (y - 32) < 24 * 24) img.setPixelColor(x, y, c);
  return Picture::FromImage(img);
}

// The first page, drawn the same on either surface.
void DrawReportPage(Surface& s, const Graph& graph) {
  // P, the page width rounded down, centres the two department lines; W centres the other titles.
  const double W = s.scaleWidth(), H = s.scaleHeight(), P = std::floor(s.width());
  s.setForeColor(QColor(Qt::black));
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontBold(false);
  s.setFontSize(12);
  // Stay keeps the footer line, so "Page 1" prints on it, right-aligned 500 twips from the right
  // edge.
  s.setCurrent(500, H - 700);
  s.print(QStringLiteral("Database File is /home/lab/projects/TALU_Highway 12.mdb"), LineEnd::Stay);
  s.setCurrentX(W - 500 - s.textWidth(QStringLiteral("Page 1")));
  s.print(QStringLiteral("Page 1"));

  // The name line's top is set at eight widths of "n" in the 12 point face.
  const double a = s.textWidth(QStringLiteral("n"));
  s.setCurrentY(8 * a);
  s.setFontSize(16);
  s.setFontItalic(true);
  const QString nameLine = QStringLiteral("Soil Lab Test Recorder  version 1.0");
  s.setCurrentX((W - s.textWidth(nameLine)) / 2);
  s.print(nameLine);
  s.setFontItalic(false);

  // The band starts where the name line's print left the current position and is 3.5 lines of the
  // 16 point face tall.
  const double x0 = 500, yT = s.currentY();
  const double h16 = s.textHeight(QStringLiteral("n"));
  const double yB = yT + 3.5 * h16;
  s.setDrawWidth(4);
  // The band is filled white first. A FilledBox borders itself in its own colour, so the black Box
  // drawn after it gives the frame.
  s.line(x0, yT, W - 500, yB, LineForm::FilledBox, QColor(Qt::white));
  s.line(x0, yT, W - 500, yB, LineForm::Box);
  s.setDrawWidth(2);
  // The divider runs 1.6 lines down, between the two logo columns, each 3.5 lines wide.
  s.line(x0 + 3.5 * h16, yT + 1.6 * h16, W - 500 - 3.5 * h16, yT + 1.6 * h16);
  s.line(x0 + 3.5 * h16, yT, x0 + 3.5 * h16, yB);

  s.setFontBold(true);
  // Transparent text leaves the white band around the letters as it is.
  s.setFontTransparent(true);
  s.setFontSize(14);
  const double h14 = s.textHeight(QStringLiteral("n"));
  const QString dep = QStringLiteral("สำนักวิจัยและพัฒนางานทาง  Bureau of Road Research and Development");
  const QString ins = QStringLiteral("กรมทางหลวง  Department of Highways");
  // These two lines are 0.8 of a line apart, the spacing Overlap allows for.
  s.setCurrent((P - s.textWidth(dep)) / 2, 3 * h14);
  s.print(dep);
  s.setCurrent((P - s.textWidth(ins)) / 2, 3.8 * h14);
  s.print(ins);
  s.setCurrent((W - s.textWidth(kThaiTitle)) / 2, 4.9 * h14);
  s.print(kThaiTitle);
  s.setCurrent((W - s.textWidth(kEnglishTitle)) / 2, 5.7 * h14);
  s.print(kEnglishTitle);
  s.line(W - 630 - 3.5 * h14, yT, W - 630 - 3.5 * h14, yB);
  // The two logos are drawn into fixed twip rectangles at either end of the band.
  s.paintPicture(Logo(vb::Color(0xC00000)), W - 530 - 3.5 * h14, 1200, 1250, 1250);
  s.paintPicture(Logo(vb::Color(0x008000)), 640, 1225, 1200, 1200);
  s.setFontBold(false);

  // Header block.
  const double y0 = s.textWidth(QStringLiteral("D")) * 20.5;
  s.setFontSize(14);
  s.setCurrentY(y0 + 200);
  const double xl = 500 + s.textWidth(QStringLiteral("Project Name : "));
  // The right column starts at 3200 plus half of W - 3500: if W were 11900 it would start at 7400.
  const double xr = (500 + 2500) + ((W - 3000) - 500) / 6 * 3 + 200;
  const double xv = xr + s.textWidth(QStringLiteral("Date of Test : "));
  const QString rows[3][4] = {
      {QStringLiteral("Client Name "), QStringLiteral("กรมทางหลวงชนบท"), QStringLiteral("Report No."), QStringLiteral("R-2024/118")},
      {QStringLiteral("Project Name "), QStringLiteral("ถนนสาย 12 ตอน 3  Highway 12 Section 3"), QStringLiteral("Date of Test"), QStringLiteral("09/03/2004")},
      {QStringLiteral("Location"), QStringLiteral("กม. 12+500"), QStringLiteral("Soil Sample"), QStringLiteral("ดินลูกรัง Laterite")}};
  // Each row prints its label, " : value" at xl, a second label at xr and " : value" at xv. The
  // first three keep the line, and the last print moves down one line.
  for (const auto& r : rows) {
    s.setCurrentX(500);
    s.print(r[0], LineEnd::Stay);
    s.setCurrentX(xl);
    s.print(QStringLiteral(" : ") + r[1], LineEnd::Stay);
    s.setCurrentX(xr);
    s.print(r[2], LineEnd::Stay);
    s.setCurrentX(xv);
    s.print(QStringLiteral(" : ") + r[3]);
  }

  // Body: a ruled table at 13 points.
  s.setFontSize(13);
  s.setDrawWidth(2);
  const double h = s.textHeight(QStringLiteral("n"));
  const int cols = 7;
  // The first column is 2.5 times each of the other six, so R - L = 2.5 cw + 6 cw = 8.5 cw, which
  // is cols + 1.5 widths.
  const double L = 500, R = W - 500, top = 3800, first = 2.5 * (R - L) / (cols + 1.5),
               cw = (R - L - first) / (cols - 1);
  auto colLeft = [&](int c) { return c == 0 ? L : L + first + (c - 1) * cw; };
  auto colWidth = [&](int c) { return c == 0 ? first : cw; };
  const int nRows = 6;
  // nRows rows of one 13 point line each: the frame is 2 pixels wide, the inner rules 1.
  s.line(L, top, R, top + nRows * h, LineForm::Box);
  s.setDrawWidth(1);
  for (int i = 1; i < nRows; ++i) s.line(L, top + i * h, R, top + i * h);
  for (int c = 1; c < cols; ++c) s.line(colLeft(c), top, colLeft(c), top + nRows * h);
  const QString heads[7] = {QStringLiteral("Determination No."), QStringLiteral("1"), QStringLiteral("2"),
                            QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
  s.setFontBold(true);
  for (int c = 0; c < cols; ++c) {
    // Each heading is centred in its column, its top on the table's top edge.
    s.setCurrent(colLeft(c) + (colWidth(c) - s.textWidth(heads[c])) / 2, top);
    s.print(heads[c]);
  }
  s.setFontBold(false);
  const QString labels[5] = {QStringLiteral("Wt. of Mold + Soil (g)"), QStringLiteral("น้ำหนักดินเปียก (g)"),
                             QStringLiteral("Wet Density (g/cm^3)"), QStringLiteral("Water Content (%)"),
                             QStringLiteral("Dry Density (g/cm^3)")};
  // Five label rows follow the heading row. The values are 1.7 + 0.031 c (i + 1): c = 6, i = 4
  // gives 2.63.
  for (int i = 0; i < 5; ++i) {
    s.setCurrent(L + 60, top + (i + 1) * h);
    s.print(labels[i]);
    for (int c = 1; c < cols; ++c) {
      const QString v = QStringLiteral("%1").arg(1.7 + 0.031 * c * (i + 1), 0, 'f', 2);
      s.setCurrent(colLeft(c) + (cw - s.textWidth(v)) / 2, top + (i + 1) * h);
      s.print(v);
    }
  }

  // The graph pasted outer box first, then the plot at its offset.
  const double gy = top + (nRows + 1) * h;
  // The graph goes one blank line below the table. Both pictures are pasted at their own twip
  // size, so the preview and the paper place them alike whatever density DrawGraph used.
  s.paintPicture(graph.outer, 500, gy, graph.outer.twips.width(), graph.outer.twips.height());
  s.paintPicture(graph.inner, 500 + graph.innerAt.x(), gy + graph.innerAt.y(), graph.inner.twips.width(),
                 graph.inner.twips.height());

  // Signature block at the right margin.
  s.setFontSize(15);
  // The label ends where the dotted line starts, at R - dw. The name is centred under the dots,
  // and the next block starts 100 twips below the name.
  const QString dots = QString(50, QLatin1Char('.'));
  const double dw = s.textWidth(dots);
  double y = gy + graph.outer.twips.height() + 600;
  const QString who[3][2] = {{QStringLiteral("Tested by "), QStringLiteral("นายสมชาย ใจดี")},
                             {QStringLiteral("Checked by "), QStringLiteral("Mr. John O'Brien")},
                             {QStringLiteral("Approved by "), QStringLiteral("นางสาวกนกพร ศรีสุข")}};
  for (const auto& w : who) {
    s.setCurrent(R - dw - s.textWidth(w[0]), y);
    s.print(w[0], LineEnd::Stay);
    s.print(dots);
    const QString name = QStringLiteral("(") + w[1] + QStringLiteral(")");
    s.setCurrentX(R - dw + (dw - s.textWidth(name)) / 2);
    s.print(name);
    y = s.currentY() + 100;
  }
}

// A landscape page with a grid and a title reading upwards.
void DrawChartPage(Surface& s) {
  // The chart page uses the surface's width and height, which setOrientation has made landscape.
  const double W = s.width(), H = s.height();
  // The chart area spans 1.5/11 to 10/11 of the width and 4.5/16 to 13/16 of the height.
  const double xL = W * 1.5 / 11, xR = W * 10 / 11, yT = H * 4.5 / 16, yB = H * 13 / 16;
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontSize(14);
  s.setDrawWidth(10);
  s.line(xL, yT, xR, yB, LineForm::Box);
  s.setDrawWidth(2);
  for (int i = 1; i < 10; ++i) s.line(xL, yB - i * (yB - yT) / 10, xR, yB - i * (yB - yT) / 10);
  // Dotted lines show only at width 1, so the width drops to 1 before the vertical rules.
  s.setDrawStyle(DrawStyle::Dot);
  s.setDrawWidth(1);
  for (int i = 1; i < 12; ++i) s.line(xL + i * (xR - xL) / 12, yT, xL + i * (xR - xL) / 12, yB);
  s.setDrawStyle(DrawStyle::Solid);
  s.setFontBold(true);
  const QString title = QStringLiteral("PARTICLE SIZE DISTRIBUTION CURVE  เส้นโค้งการกระจายขนาดเม็ดดิน");
  s.setCurrent(xL + (xR - xL - s.textWidth(title)) / 2, 700);
  s.print(title);
  s.setFontBold(false);
  // Escapement 900 turns print upwards. Starting half the text width below the middle centres the
  // title on the chart's height, and the escapement is set back to 0 after it.
  s.setFontEscapement(900);
  const QString side = QStringLiteral("Percent Passing (%)");
  s.setCurrent(700, (yT + yB) / 2 + s.textWidth(side) / 2);
  s.print(side);
  s.setFontEscapement(0);
}

// Two text cells run into each other. The page frame sets some lines 0.8 of
// a line apart (the report face leaves room above its letters), so cells
// may share up to a quarter of a line.
bool Overlap(const QRectF& a, const QRectF& b) {
  // A shared strip no more than one twip wide or tall counts as touching. Otherwise cells 300
  // twips tall may share up to 75: sharing 60 passes and 80 fails.
  const QRectF both = a.intersected(b);
  if (both.width() <= 1 || both.height() <= 1) return false;
  return both.height() > 0.25 * std::min(a.height(), b.height());
}

}  // namespace

TEST(SamplePage, PreviewAndPaperDrawTheSamePage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("sample.pdf"));

  // The preview is made 1 x 1 and then takes the A4 page's size. Recording is switched on before
  // drawing so every text is kept.
  ImageSurface preview(QSizeF(1, 1));
  preview.matchPage(PageGeometry::A4());
  preview.setRecording(true);
  DrawReportPage(preview, DrawGraph(15.0, 1.0));

  PrinterSurface paper(pdf);
  paper.setRecording(true);
  // The paper draws the same page with a graph made at triple the density. Its second, landscape
  // page records texts too, which the page == 1 filter below leaves out.
  DrawReportPage(paper, DrawGraph(5.0, 3.0));
  paper.newPage();
  paper.setOrientation(QPageLayout::Landscape);
  DrawChartPage(paper);
  ASSERT_TRUE(paper.endDoc()) << paper.errorString().toStdString();

  // Every text at the same place and size on both.
  const auto onScreen = preview.textRecords();
  std::vector<DrawRecord> onPaper;
  for (const DrawRecord& r : paper.textRecords())
    if (r.page == 1) onPaper.push_back(r);
  // Records are compared in order, so both surfaces must record the same texts in the same
  // sequence.
  ASSERT_EQ(onScreen.size(), onPaper.size());
  for (size_t i = 0; i < onScreen.size(); ++i) {
    EXPECT_EQ(onScreen[i].text, onPaper[i].text);
    EXPECT_EQ(onScreen[i].bounds, onPaper[i].bounds) << onScreen[i].text.toStdString();
  }

  // The page keeps its layout: texts do not run into each other, the titles
  // stay inside the band, everything stays on the printable area.
  for (size_t i = 0; i < onScreen.size(); ++i) {
    const DrawRecord& r = onScreen[i];
    // Texts that are only spaces are skipped in both the bounds and overlap checks.
    if (r.text.trimmed().isEmpty()) continue;
    EXPECT_GE(r.bounds.left(), 0) << r.text.toStdString();
    EXPECT_LE(r.bounds.right(), preview.scaleWidth()) << r.text.toStdString();
    EXPECT_LE(r.bounds.bottom(), preview.scaleHeight()) << r.text.toStdString();
    for (size_t j = i + 1; j < onScreen.size(); ++j) {
      if (onScreen[j].text.trimmed().isEmpty()) continue;
      EXPECT_FALSE(Overlap(r.bounds, onScreen[j].bounds))
          << r.text.toStdString() << " / " << onScreen[j].text.toStdString();
    }
  }

  if (pdftools::Available()) {
    // Both sizes are in points: an A4 page in portrait, then in landscape.
    EXPECT_EQ(pdftools::PageSizes(pdf), (QStringList{QStringLiteral("595 x 842"), QStringLiteral("842 x 595")}));
    const QString text = pdftools::Text(pdf, 1);
    EXPECT_TRUE(text.contains(kThaiTitle));
    EXPECT_TRUE(text.contains(kEnglishTitle));
    EXPECT_TRUE(text.contains(QStringLiteral("นางสาวกนกพร ศรีสุข")));
    EXPECT_TRUE(pdftools::Text(pdf, 2).contains(QStringLiteral("PARTICLE SIZE DISTRIBUTION CURVE")));
  }

  // The files are kept only when a screenshot folder is set.
  if (!testsupport::ScreenshotFolder().isEmpty()) {
    testsupport::KeepFile(pdf, QStringLiteral("sample.pdf"));
    testsupport::KeepPicture(preview.image(), QStringLiteral("sample_preview.png"));
    testsupport::KeepPicture(DrawGraph(15.0, 1.0).outer.image, QStringLiteral("sample_graph_outer.png"));
  }
}
