// The printed report (cover page and report page as one PDF document), the
// preview page, and the approver lookup the signature block prints.
//
// Set SOILLAB_SCREENSHOTS to keep report_preview.png and report.pdf there for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../platform/surface/pdftools.h"
#include "common/programfolder.h"
#include "common/state.h"
#include "report/page_frame.h"
#include "report/report_pages.h"
#include "report_fixture.h"
#include "support/testsupport.h"

namespace {

// Text as pdftotext gives it back: ligatures split ("ﬁ" -> "fi") and the
// Thai marks above and below the line left out (the font draws some of them
// with glyphs of its own private range, which come back as such).
QString Plain(const QString& text) {
  QString out;
  for (QChar c : text.normalized(QString::NormalizationForm_KC))
    if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Other_PrivateUse) out += c;
  return out.simplified();
}

// The text of one page of a PDF, made plain.
QString PageText(const QString& pdf, int page) { return Plain(pdftools::Text(pdf, page)); }

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
    fixture::WriteBrand();
  }
  QString print(const report::ReportBody& body, const QString& name = QStringLiteral("r.pdf")) {
    const QString pdf = folder_.file(name);
    surface::PrinterSurface printer(pdf);
    QString error;
    EXPECT_TRUE(report::PrintReport(printer, body, &error)) << error.toStdString();
    return pdf;
  }
  testsupport::ProgramFolderFixture folder_;
};

TEST_F(PrintTest, CoverPageThenReportPage) {
  const auto body = fixture::Report();
  const QString pdf = print(*body);
  testsupport::KeepFile(pdf, QStringLiteral("report.pdf"));
  ASSERT_EQ(pdftools::PageCount(pdf), 2);
  EXPECT_EQ(pdftools::PageSizes(pdf), QStringList({"595 x 842", "595 x 842"}));

  const report::HeaderSnapshot& h = body->header();
  const QString cover = PageText(pdf, 1);
  for (const QString& t : {QStringLiteral("ผลทดสอบการบดอัดดินแบบมาตรฐาน"), h.project, h.location,
                           QStringLiteral("เสนอ"), h.client, QStringLiteral("โดย"),
                           QStringLiteral("Regional Highway Laboratory 4"), QStringLiteral("Khon Kaen")})
    EXPECT_TRUE(cover.contains(Plain(t))) << t.toStdString();
  EXPECT_FALSE(cover.contains(QStringLiteral("Client Name")));

  const QString page = PageText(pdf, 2);
  for (const QString& t :
       {report::NameLine(), QStringLiteral("Soil and Materials Testing Section"),
        QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน"), QStringLiteral("Standard Compaction Test"),
        QStringLiteral("Client Name : ") + h.client, QStringLiteral("Report No. : ") + h.reportNo,
        QStringLiteral("Project Name : ") + h.project, QStringLiteral("Date of Test : 09/03/2004"),
        QStringLiteral("Location : ") + h.location, QStringLiteral("Soil Sample : ") + h.soil,
        h.statusPath, QStringLiteral("Sample body value 12.34"), QStringLiteral("on paper")})
    EXPECT_TRUE(page.contains(Plain(t))) << t.toStdString() << "\n" << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("เสนอ")));
}

// The page and its cover follow the test code, whatever the title box says.
TEST_F(PrintTest, ModifiedTestByItsCode) {
  auto data = fixture::Data(QStringLiteral("ModSoil"));
  data->header.labName = QStringLiteral("Standard Compaction Test");
  const QString pdf = print(fixture::SampleBody(data));
  EXPECT_TRUE(PageText(pdf, 1).contains(Plain(QStringLiteral("ผลทดสอบการบดอัดดินแบบสูงกว่ามาตรฐาน"))));
  const QString page = PageText(pdf, 2);
  EXPECT_TRUE(page.contains(QStringLiteral("Modified Compaction Test")));
  EXPECT_FALSE(page.contains(QStringLiteral("Standard")));
}

// Without a brand folder the report prints all the same, without names and
// logos.
TEST(PrintWithoutBrand, PrintsBothPages) {
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  testsupport::ProgramFolderFixture folder(false);
  const QString pdf = folder.file(QStringLiteral("r.pdf"));
  surface::PrinterSurface printer(pdf);
  QString error;
  ASSERT_TRUE(report::PrintReport(printer, *fixture::Report(), &error)) << error.toStdString();
  EXPECT_EQ(pdftools::PageCount(pdf), 2);
  EXPECT_TRUE(PageText(pdf, 2).contains(QStringLiteral("Standard Compaction Test")));
}

// A document that cannot be written is reported, and no partial file stays.
TEST(PrintFailure, ReportsTheCauseAndLeavesNoFile) {
  testsupport::ProgramFolderFixture folder;
  const QString pdf = folder.file(QStringLiteral("no such folder/r.pdf"));
  surface::PrinterSurface printer(pdf);
  QString error;
  EXPECT_FALSE(report::PrintReport(printer, *fixture::Report(), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(pdf));
}

// Every call of a page (frame, header block and body) lies on the page.
void ExpectAllOnPage(const surface::Surface& s, int page) {
  const QRectF area(0, 0, s.scaleWidth(), s.scaleHeight());
  int seen = 0;
  for (const surface::DrawRecord& r : s.records()) {
    if (r.page != page || r.kind == surface::DrawRecord::Kind::NewPage) continue;
    ++seen;
    EXPECT_TRUE(r.bounds.left() >= area.left() && r.bounds.right() <= area.right() &&
                r.bounds.top() >= area.top() && r.bounds.bottom() <= area.bottom())
        << "page " << page << ": \"" << r.text.toStdString() << "\" at " << r.bounds.x() << ","
        << r.bounds.y() << " " << r.bounds.width() << "x" << r.bounds.height();
  }
  EXPECT_GE(seen, 10);
}

TEST_F(PrintTest, EverythingOnTheSheets) {
  const QString pdf = folder_.file(QStringLiteral("r.pdf"));
  surface::PrinterSurface printer(pdf);
  printer.setRecording(true);
  QString error;
  ASSERT_TRUE(report::PrintReport(printer, *fixture::Report(), &error));
  ExpectAllOnPage(printer, 1);
  ExpectAllOnPage(printer, 2);
}

TEST(PreviewPage, DrawnOnTheA4SheetWithoutAPrinter) {
  testsupport::ProgramFolderFixture folder;
  fixture::WriteBrand();
  surface::ImageSurface page(QSizeF(1, 1), 7.5, 2.0);
  page.setRecording(true);
  report::DrawPreviewPage(page, fixture::Report().get());
  const surface::PageGeometry a4 = surface::PageGeometry::A4();
  EXPECT_EQ(QSizeF(page.width(), page.height()), a4.sheet);
  EXPECT_EQ(page.scaleWidth(), a4.scaleWidth());
  EXPECT_EQ(page.scaleHeight(), a4.scaleHeight());
  bool title = false;
  for (const surface::DrawRecord& r : page.textRecords()) title |= r.text == "Standard Compaction Test";
  EXPECT_TRUE(title);
  ExpectAllOnPage(page, 1);
  // Drawn, not blank: dark pixels in the band and in the header block.
  const QImage& img = page.image();
  int dark = 0;
  for (int y = 0; y < img.height() / 4; ++y)
    for (int x = 0; x < img.width(); ++x) dark += qGray(img.pixel(x, y)) < 128;
  EXPECT_GT(dark, 1000);
  testsupport::KeepPicture(img, QStringLiteral("report_preview.png"));
}

// A two-page report prints each sheet turned as its body says, and leaves
// the printer upright for the next document.
TEST_F(PrintTest, EachSheetTurnedAsTheBodySays) {
  const QString pdf = folder_.file(QStringLiteral("two.pdf"));
  surface::PrinterSurface printer(pdf);
  QString error;
  ASSERT_TRUE(report::PrintReport(printer, *fixture::Report(QStringLiteral("SieSoil"), 2, true),
                                  &error));
  EXPECT_EQ(printer.orientation(), QPageLayout::Portrait);
  EXPECT_EQ(pdftools::PageSizes(pdf), QStringList({"595 x 842", "595 x 842", "842 x 595"}));
  EXPECT_TRUE(PageText(pdf, 2).contains(QStringLiteral("Page 1")));
  EXPECT_TRUE(PageText(pdf, 3).contains(QStringLiteral("Sample page 2")));
}

// The approver is looked up afresh each time, starting from empty.
TEST(Approver, LookedUpAfreshStartingFromEmpty) {
  struct Case {
    const char* what;
    bool brand;
    QString approver;  // null: no row marked "Approver"
    QString expected;
  };
  const Case cases[] = {
      {"approver marked", true, QStringLiteral("  Dr. Prasert Wongsa "), QStringLiteral("Dr. Prasert Wongsa")},
      {"none marked", true, QString(), QString()},
      {"no brand database", false, QString(), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ProgramFolderFixture folder(c.brand);
    if (c.brand) fixture::WriteBrand(c.approver);
    gApprover = QStringLiteral("Someone Removed");
    EXPECT_EQ(report::CurrentApprover(), c.expected);
  }
}

// A document that is not a test report: its own pages only, each turned as
// it says, no cover and no frame.
TEST_F(PrintTest, PlainDocumentPrintsItsOwnPagesOnly) {
  report::PlainDocument doc;
  doc.pageCount = 2;
  doc.orientation = [](int page) {
    return page == 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
  };
  std::vector<QSizeF> sizes;
  doc.drawPage = [&sizes](int page, surface::Surface& s) {
    sizes.push_back({s.scaleWidth(), s.scaleHeight()});
    s.setCurrent(1000, 1000);
    s.print(QStringLiteral("Plain page %1").arg(page));
  };
  const QString pdf = folder_.file(QStringLiteral("plain.pdf"));
  {
    surface::PrinterSurface printer(pdf);
    QString error;
    ASSERT_TRUE(report::PrintDocument(printer, doc, &error)) << error.toStdString();
    EXPECT_EQ(printer.orientation(), QPageLayout::Portrait) << "the next document starts upright";
  }
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_LT(sizes[0].width(), sizes[0].height());
  EXPECT_GT(sizes[1].width(), sizes[1].height());
  EXPECT_EQ(pdftools::PageSizes(pdf), QStringList({"595 x 842", "842 x 595"}));
  EXPECT_EQ(PageText(pdf, 1), QStringLiteral("Plain page 1"));
  EXPECT_EQ(PageText(pdf, 2), QStringLiteral("Plain page 2"));

  // Where the printer dialog names a PDF file, the same; a file that cannot
  // be written is reported and leaves nothing behind.
  dlg::PrinterAnswer where;
  where.cancelled = false;
  where.pdfPath = folder_.file(QStringLiteral("no such folder/plain.pdf"));
  QString error;
  EXPECT_FALSE(report::PrintDocumentTo(where, doc, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(QFile::exists(where.pdfPath));
  where.pdfPath = folder_.file(QStringLiteral("plain2.pdf"));
  ASSERT_TRUE(report::PrintDocumentTo(where, doc, &error)) << error.toStdString();
  EXPECT_EQ(pdftools::PageCount(where.pdfPath), 2);
}

}  // namespace
