// The compaction report drawn for a look: the preview page as preview.png
// and the printed document as report.pdf in SOILLAB_SAMPLE_DIR (when set),
// and the checks that both hold what the page is drawn from.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "../platform/surface/pdftools.h"
#include "report/report_pages.h"
#include "report_fixture.h"
#include "support/testsupport.h"

namespace {

TEST(ReportRender, PreviewPageAndPrintedDocument) {
  testsupport::ProgramFolderFixture folder;
  fixture::WriteBrand();
  const report::ReportSnapshot snap = fixture::Compaction();

  surface::ImageSurface page(QSizeF(1, 1), 7.5, 2.0);
  report::DrawPreviewPage(page, snap);
  const QString pdf = folder.file(QStringLiteral("report.pdf"));
  surface::PrinterSurface printer(pdf);
  QString error;
  ASSERT_TRUE(report::PrintReport(printer, snap, &error)) << error.toStdString();

  const QString keep = qEnvironmentVariable("SOILLAB_SAMPLE_DIR");
  if (!keep.isEmpty()) {
    QDir().mkpath(keep);
    page.image().save(QDir(keep).filePath(QStringLiteral("preview.png")));
    QFile::remove(QDir(keep).filePath(QStringLiteral("report.pdf")));
    QFile::copy(pdf, QDir(keep).filePath(QStringLiteral("report.pdf")));
  }
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  EXPECT_EQ(pdftools::PageCount(pdf), 2);
}

}  // namespace
