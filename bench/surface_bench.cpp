// Drawing a busy report page (frame, about 200 texts, about 300 lines, two
// pictures) on the preview image and printing two such pages to PDF.
//
//   build/bin/soillab_bench --benchmark_filter=Surface
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"

namespace {

using namespace surface;

// Only four Thai titles exist, so every index into this array is kept below 4 (i for the titles, r
// % 3 for the table, i % 4 when measuring).
const QString kThai[] = {QStringLiteral("น้ำหนักดินเปียก"), QStringLiteral("ความหนาแน่นแห้ง"),
                         QStringLiteral("ปริมาณน้ำในดิน"), QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน")};
const QString kEnglish[] = {QStringLiteral("Wt. of Mold + Soil"), QStringLiteral("Dry Density (g/cm^3)"),
                            QStringLiteral("Water Content (%)"), QStringLiteral("Standard Compaction Test")};

Picture GraphPicture() {
  ImageSurface g(QSizeF(6855, 4575));
  for (int i = 0; i < 20; ++i) g.line(0, i * 230, 6855, i * 230);
  g.circle(3000, 2000, 400);
  return g.picture();
}

// A solid green 200 by 200 pixel image. Each page draws it twice at different sizes, so the timing
// includes scaling a bitmap.
Picture Logo() {
  QImage img(200, 200, QImage::Format_RGB32);
  img.fill(QColor(0, 128, 0));
  return Picture::FromImage(img);
}

// About 200 texts and 300 lines on one page.
void DrawBusyPage(Surface& s, const Picture& graph, const Picture& logo) {
  // Every x position is measured from one edge or the other of this width, so the same page fits
  // both the preview image and the printer.
  const double W = s.scaleWidth();
  s.setFontName(QStringLiteral("DilleniaUPC"));
  s.setFontSize(14);
  s.setFontBold(true);
  s.setDrawWidth(4);
  // The white filled box is drawn before the outline of the same rectangle, so the fill cannot
  // cover the border.
  s.line(500, 800, W - 500, 2600, LineForm::FilledBox, QColor(Qt::white));
  s.line(500, 800, W - 500, 2600, LineForm::Box);
  s.setDrawWidth(2);
  s.line(2000, 800, 2000, 2600);
  s.line(W - 2000, 800, W - 2000, 2600);
  s.paintPicture(logo, 640, 1225, 1200, 1200);
  s.paintPicture(logo, W - 1850, 1200, 1250, 1250);
  for (int i = 0; i < 4; ++i) {
    // Each title is centred by its own text width: (W - width) / 2.
    s.setCurrent((W - s.textWidth(kThai[i])) / 2, 1000 + i * 350);
    s.print(i % 2 ? kEnglish[i] : kThai[i]);
  }
  s.setFontBold(false);
  s.setFontSize(13);
  // The table's row height follows the 13 pt font's line height, so the grid and its texts stay
  // aligned if the font changes.
  const double h = s.textHeight(QStringLiteral("n"));
  // 28 rows by 7 columns give 196 cells, and 4 titles plus 196 cells make the 200 texts. Counting
  // lines: 4 for the frame, 29 + 8 for the grid and 260 beside the graph, about 300 in all.
  const int rows = 28, cols = 7;
  const double top = 3000, cw = (W - 1000) / cols;
  s.setDrawWidth(1);
  for (int r = 0; r <= rows; ++r) s.line(500, top + r * h, W - 500, top + r * h);
  for (int c = 0; c <= cols; ++c) s.line(500 + c * cw, top, 500 + c * cw, top + rows * h);
  // The count starts at 4 because the four titles are already printed.
  int texts = 4;
  for (int r = 0; r < rows && texts < 200; ++r)
    for (int c = 0; c < cols && texts < 200; ++c, ++texts) {
      // The first column alternates English and Thai labels. The others hold two-decimal numbers
      // that rise by 0.01 a cell; for example r = 1, c = 3 gives 1.7 + 0.01 * 10 = 1.80.
      const QString t = c == 0 ? (r % 2 ? kThai[r % 3] : kEnglish[r % 3]) : QString::number(1.7 + 0.01 * (r * cols + c), 'f', 2);
      s.setCurrent(500 + c * cw + 60, top + r * h);
      s.print(t, LineEnd::Stay);
    }
  // Fill up to about 300 lines with a grid over the graph.
  const double gy = top + rows * h + 300;
  s.paintPicture(graph, 500, gy, 6855, 4575);
  // These lines start at x = 7500, just right of the graph, which ends at 500 + 6855 = 7355. They
  // are 15 twips apart.
  for (int i = 0; i < 260; ++i) s.line(7500, gy + i * 15, W - 500, gy + i * 15);
}

void BM_SurfaceBusyPageOnPreviewImage(benchmark::State& state) {
  // 15 twips per pixel at argument 1 and 7.5 at argument 2, so the second run draws the same page
  // at twice the resolution.
  const double twipsPerPixel = 15.0 / state.range(0);
  ImageSurface page(QSizeF(1, 1), twipsPerPixel, double(state.range(0)));
  // The surface starts at 1 by 1 and takes its size from the A4 page here, outside the timed loop.
  page.matchPage(PageGeometry::A4());
  const Picture graph = GraphPicture(), logo = Logo();
  for (auto _ : state) {
    // Wipes the previous iteration's drawing, so each iteration paints a fresh page.
    page.cls();
    DrawBusyPage(page, graph, logo);
    // Reading the image bits keeps the drawn result observable, so the drawing work cannot be
    // optimised away.
    benchmark::DoNotOptimize(page.image().constBits());
  }
}
BENCHMARK(BM_SurfaceBusyPageOnPreviewImage)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Each iteration writes the same file again, so only one PDF is ever kept in the temporary folder.
void BM_SurfaceTwoPagesToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("bench.pdf"));
  const Picture graph = GraphPicture(), logo = Logo();
  for (auto _ : state) {
    // The surface is made inside the loop, so opening and finishing the document are part of each
    // timing.
    PrinterSurface pdf(file);
    DrawBusyPage(pdf, graph, logo);
    pdf.newPage();
    DrawBusyPage(pdf, graph, logo);
    // A failed endDoc marks the benchmark as skipped, so a broken PDF is not reported as a timing.
    if (!pdf.endDoc()) state.SkipWithError("PDF not written");
  }
}
BENCHMARK(BM_SurfaceTwoPagesToPdf)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_SurfaceTextWidth(benchmark::State& state) {
  ImageSurface page(QSizeF(11900, 16840));
  page.setFontName(QStringLiteral("DilleniaUPC"));
  page.setFontSize(13);
  int i = 0;
  for (auto _ : state) {
    // With i % 2 choosing the list and i % 4 the entry, only English 0 and 2 and Thai 1 and 3 are
    // measured, in turn.
    benchmark::DoNotOptimize(page.textWidth(i % 2 ? kThai[i % 4] : kEnglish[i % 4]));
    ++i;
  }
}
BENCHMARK(BM_SurfaceTextWidth)->Unit(benchmark::kMicrosecond)->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
