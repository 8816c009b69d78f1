// The printer surface writing PDF files: pages, orientation per page, text
// placement against the measures, pen widths in printer dots, failures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "filesizelimit.h"
#include "pdftools.h"
#include "platform/surface/printersurface.h"

using namespace surface;

namespace {

const QString kThaiTitle = QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน");
const QString kEnglishTitle = QStringLiteral("Standard Compaction Test");

class PrinterPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils (pdfinfo, pdftotext, pdftoppm) not installed";
  }
  QString path(const QString& name) const { return dir_.filePath(name); }
  // Every name in the folder, hidden ones included.
  QStringList names() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  QTemporaryDir dir_;
};

QByteArray ReadAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// A few pages of Thai and English text: with its embedded fonts the
// document is far larger than the 8 KB limit of the full-disk tests.
void DrawPages(PrinterSurface& p, int pages) {
  p.setFontName(QStringLiteral("DilleniaUPC"));
  p.setFontSize(14);
  for (int page = 1; page <= pages; ++page) {
    for (int line = 0; line < 20; ++line) {
      p.setCurrent(500, 600 + 600 * line);
      p.print(kThaiTitle + QStringLiteral(" ") + kEnglishTitle + QStringLiteral(" %1").arg(line));
    }
    if (page < pages) p.newPage();
  }
}

}  // namespace

TEST_F(PrinterPdf, TwoPageDocumentWithThaiAndEnglish) {
  const QString file = path(QStringLiteral("two.pdf"));
  {
    PrinterSurface p(file);
    p.setFontName(QStringLiteral("DilleniaUPC"));
    p.setFontSize(14);
    p.setFontBold(true);
    p.setCurrent((p.scaleWidth() - p.textWidth(kThaiTitle)) / 2, 2000);
    p.print(kThaiTitle);
    p.setCurrent((p.scaleWidth() - p.textWidth(kEnglishTitle)) / 2, 2400);
    p.print(kEnglishTitle);
    EXPECT_EQ(p.page(), 1);
    p.newPage();
    EXPECT_EQ(p.page(), 2);
    EXPECT_EQ(p.currentY(), 0);
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(12);
    p.setCurrent(500, 500);
    p.print(QStringLiteral("Page 2"));
    ASSERT_TRUE(p.endDoc()) << p.errorString().toStdString();
    EXPECT_EQ(p.pageCount(), 2);
  }
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(pdftools::PageCount(file), 2);
  EXPECT_EQ(pdftools::PageSizes(file), (QStringList{QStringLiteral("595 x 842"), QStringLiteral("595 x 842")}));
  const QString page1 = pdftools::Text(file, 1);
  EXPECT_TRUE(page1.contains(kThaiTitle)) << page1.toStdString();
  EXPECT_TRUE(page1.contains(kEnglishTitle)) << page1.toStdString();
  EXPECT_TRUE(pdftools::Text(file, 2).contains(QStringLiteral("Page 2")));
}

TEST_F(PrinterPdf, OrientationIsSetForEachPage) {
  const QString file = path(QStringLiteral("turn.pdf"));
  PrinterSurface p(file);
  EXPECT_DOUBLE_EQ(p.scaleWidth(), 11420);
  p.print(QStringLiteral("cover"));
  p.newPage();
  p.setOrientation(QPageLayout::Landscape);  // the chart page turns on its side
  EXPECT_DOUBLE_EQ(p.width(), 16840);
  EXPECT_DOUBLE_EQ(p.height(), 11900);
  EXPECT_DOUBLE_EQ(p.scaleWidth(), 16360);
  EXPECT_DOUBLE_EQ(p.scaleHeight(), 11420);
  p.print(QStringLiteral("chart"));
  // Set while a page has output: the current page keeps its layout.
  p.setOrientation(QPageLayout::Portrait);
  EXPECT_DOUBLE_EQ(p.scaleWidth(), 16360);
  p.line(0, 0, 16360, 11420);
  p.newPage();
  EXPECT_DOUBLE_EQ(p.scaleWidth(), 11420);
  p.print(QStringLiteral("again upright"));
  ASSERT_TRUE(p.endDoc());
  EXPECT_EQ(pdftools::PageSizes(file), (QStringList{QStringLiteral("595 x 842"), QStringLiteral("842 x 595"),
                                                    QStringLiteral("595 x 842")}));
  // Every print run's surface starts upright, whatever an earlier run left.
  PrinterSurface fresh(path(QStringLiteral("fresh.pdf")));
  EXPECT_EQ(fresh.orientation(), QPageLayout::Portrait);
}

TEST_F(PrinterPdf, NewPageRightBeforeEndDocAddsNoBlankSheet) {
  const QString file = path(QStringLiteral("nb.pdf"));
  PrinterSurface p(file);
  p.print(QStringLiteral("one"));
  p.newPage();
  p.print(QStringLiteral("two"));
  p.newPage();
  ASSERT_TRUE(p.endDoc());
  EXPECT_EQ(p.pageCount(), 2);
  EXPECT_EQ(pdftools::PageCount(file), 2);
}

TEST_F(PrinterPdf, TextStandsWhereTheMeasuresSay) {
  const QString file = path(QStringLiteral("place.pdf"));
  double xSecond = 0;
  {
    PrinterSurface p(file);
    p.setFontName(QStringLiteral("DilleniaUPC"));
    p.setFontSize(14);
    p.setCurrent(1000, 3000);
    p.print(QStringLiteral("Client"), LineEnd::Stay);
    p.print(QStringLiteral(" : "), LineEnd::Stay);
    xSecond = p.currentX();
    p.print(QStringLiteral("Highways"));
    ASSERT_TRUE(p.endDoc());
  }
  const auto words = pdftools::Words(file);
  ASSERT_GE(words.size(), 2);
  const double margin = kPageMarginTwips / 20.0;
  const pdftools::Word& first = words.front();
  EXPECT_EQ(first.text, QStringLiteral("Client"));
  EXPECT_NEAR(first.xMin, margin + 1000 / 20.0, 0.6);
  const pdftools::Word& last = words.back();
  EXPECT_EQ(last.text, QStringLiteral("Highways"));
  EXPECT_NEAR(last.xMin, margin + xSecond / 20.0, 0.6);
  // The glyphs lie inside the line that starts at CurrentY.
  EXPECT_GE(first.yMin, margin + 3000 / 20.0 - 1);
}

TEST_F(PrinterPdf, DrawWidthCountsPrinterDots) {
  const QString file = path(QStringLiteral("pen.pdf"));
  {
    PrinterSurface p(file);
    p.setDrawWidth(10);
    p.line(1000, 1440, 4000, 1440);  // 1 inch below the printable area's top
    p.setDrawWidth(2);
    p.line(1000, 2880, 4000, 2880);
    ASSERT_TRUE(p.endDoc());
  }
  // At 600 dpi the printable area starts 100 dots down (1/6 inch margin).
  auto thickness = [&](int yDots) {
    const QImage img = pdftools::Render(file, 1, 600, 1000, yDots - 20, 10, 40);
    int n = 0;
    for (int y = 0; y < img.height(); ++y) n += qGray(img.pixel(5, y)) < 128;
    return n;
  };
  EXPECT_NEAR(thickness(100 + 600), 10, 1);
  EXPECT_NEAR(thickness(100 + 1200), 2, 1);
}

TEST_F(PrinterPdf, UnwritableFileFailsWithoutCrashing) {
  const QString file = QStringLiteral("/nonexistent-folder/report.pdf");
  PrinterSurface p(file);
  p.print(QStringLiteral("lost"));
  p.line(0, 0, 100, 100);
  p.newPage();
  EXPECT_TRUE(p.failed());
  EXPECT_FALSE(p.errorString().isEmpty());
  EXPECT_FALSE(p.endDoc());
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(PrinterPdf, AbandonedDocumentLeavesNoPartialFile) {
  const QString file = path(QStringLiteral("partial.pdf"));
  {
    PrinterSurface p(file);
    p.print(QStringLiteral("cover"));
    p.newPage();
    p.print(QStringLiteral("half a report"));
    // no endDoc: a failure ended the print part way
  }
  EXPECT_FALSE(QFileInfo::exists(file));
  {
    PrinterSurface p(file);
    p.print(QStringLiteral("cover"));
    p.abort();
    EXPECT_FALSE(QFileInfo::exists(file));
  }
  EXPECT_TRUE(names().isEmpty()) << names().join(u' ').toStdString();
  // An earlier file under the name outlives an abandoned document.
  WriteAll(file, "an earlier report");
  {
    PrinterSurface p(file);
    p.print(QStringLiteral("cover"));
    p.newPage();
    p.print(QStringLiteral("half a report"));
  }
  EXPECT_EQ(ReadAll(file), "an earlier report");
  {
    PrinterSurface p(file);
    p.print(QStringLiteral("cover"));
    p.abort();
  }
  EXPECT_EQ(ReadAll(file), "an earlier report");
  EXPECT_EQ(names(), QStringList{QStringLiteral("partial.pdf")});
}

TEST_F(PrinterPdf, NothingPrintedWritesNoDocument) {
  const QString file = path(QStringLiteral("empty.pdf"));
  PrinterSurface p(file);
  p.setFontSize(13);
  EXPECT_TRUE(p.endDoc());
  EXPECT_FALSE(QFileInfo::exists(file));
  EXPECT_EQ(p.pageCount(), 0);
}

// The disk fills part way through the document. The print fails with the
// cause, leaves nothing of its own in the folder, and a file that was
// already under the chosen name stays byte for byte as it was.
TEST_F(PrinterPdf, FullDiskFailsAndKeepsWhatWasThere) {
  const QByteArray earlier = "%PDF-1.4\n% an earlier report, kept until a new one is complete\n";
  struct Case {
    const char* name;
    bool existing;
    bool throughAPrinter;  // a printer set to write a PDF file
  };
  for (const Case c : {Case{"new file", false, false}, Case{"over an earlier file", true, false},
                       Case{"printer writing a PDF", true, true}}) {
    SCOPED_TRACE(c.name);
    const QString file = path(QStringLiteral("report.pdf"));
    QFile::remove(file);
    if (c.existing) WriteAll(file, earlier);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    {
      testsupport::FileSizeLimit full(8 * 1024);
      if (!full.ok()) GTEST_SKIP() << "no file-size limit can be set here";
      std::unique_ptr<PrinterSurface> surface = c.throughAPrinter
                                                    ? std::make_unique<PrinterSurface>(printer)
                                                    : std::make_unique<PrinterSurface>(file);
      PrinterSurface& p = *surface;
      DrawPages(p, 3);
      EXPECT_FALSE(p.endDoc());
      EXPECT_TRUE(p.failed());
      EXPECT_TRUE(p.errorString().contains(file)) << p.errorString().toStdString();
      EXPECT_TRUE(p.errorString().contains(QStringLiteral("too large"), Qt::CaseInsensitive))
          << p.errorString().toStdString();
    }
    if (c.existing) {
      EXPECT_EQ(ReadAll(file), earlier);
      EXPECT_EQ(names(), QStringList{QStringLiteral("report.pdf")});
    } else {
      EXPECT_TRUE(names().isEmpty()) << names().join(u' ').toStdString();
    }
  }
}

// While the document is being written the earlier file under the name is
// left as it was (a print killed then leaves it so); the finished document
// takes its place, and no temporary file stays beside it.
TEST_F(PrinterPdf, FinishedDocumentReplacesTheEarlierFile) {
  const QString file = path(QStringLiteral("report.pdf"));
  WriteAll(file, "an earlier report");
  {
    PrinterSurface p(file);
    DrawPages(p, 2);
    p.newPage();
    p.print(QStringLiteral("last page"));
    EXPECT_EQ(ReadAll(file), "an earlier report");
    ASSERT_TRUE(p.endDoc()) << p.errorString().toStdString();
  }
  EXPECT_EQ(names(), QStringList{QStringLiteral("report.pdf")});
  EXPECT_TRUE(ReadAll(file).startsWith("%PDF"));
  EXPECT_TRUE(ReadAll(file).trimmed().endsWith("%%EOF"));
  EXPECT_EQ(pdftools::PageCount(file), 3);
}
