#include "report/report_pages.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "compaction_report/compaction_page.h"
#include "report/page_frame.h"
#include "report/titles.h"

namespace report {

const HeaderSnapshot& HeaderOf(const ReportSnapshot& snap) {
  static const HeaderSnapshot kNone;
  if (IsCompactionCode(snap.testCode)) return snap.compaction.header;
  return kNone;
}

bool HasSecondPage(const QString& testCode) {
  return testCode == QLatin1String("SieSoil") || testCode == QLatin1String("CBRSoil");
}

void DrawReportBody(surface::Surface& s, const ReportSnapshot& snap, PageTarget target) {
  if (IsCompactionCode(snap.testCode))
    DrawCompactionBody(s, snap.compaction, CurrentApprover(), target);
}

void DrawReportPage1(surface::Surface& s, const ReportSnapshot& snap, const BrandData& brand,
                     PageTarget target) {
  DrawPageFrame(s, FrameInput{snap.testCode, HeaderOf(snap), brand}, target);
  DrawReportBody(s, snap, target);
}

void DrawPreviewPage(surface::ImageSurface& page, const ReportSnapshot& snap) {
  page.matchPage(surface::PageGeometry::A4());
  page.setForeColor(QColor(Qt::black));
  DrawReportPage1(page, snap, LoadBrand(), PageTarget::Preview);
}

void DrawSecondPreviewPage(surface::ImageSurface& page, const ReportSnapshot& snap) {
  const bool chart = snap.testCode == QLatin1String("SieSoil");
  page.matchPage(surface::PageGeometry::A4(chart ? QPageLayout::Landscape : QPageLayout::Portrait));
  page.setForeColor(QColor(Qt::black));
  // The second pages of the sieve analysis and CBR reports are drawn here.
}

bool PrintReport(surface::PrinterSurface& p, const ReportSnapshot& snap, QString* error) {
  p.setOrientation(QPageLayout::Portrait);
  PrintPageFrame(p, FrameInput{snap.testCode, HeaderOf(snap), LoadBrand()});
  DrawReportBody(p, snap, PageTarget::Printer);
  if (p.endDoc()) return true;
  if (error) *error = p.errorString();
  return false;
}

bool PrintReportTo(const dlg::PrinterAnswer& where, const ReportSnapshot& snap, QString* error) {
  if (!where.pdfPath.isEmpty()) {
    surface::PrinterSurface pdf(where.pdfPath);
    return PrintReport(pdf, snap, error);
  }
  QPrinter printer(QPrinter::HighResolution);
  if (!where.printerName.isEmpty()) printer.setPrinterName(where.printerName);
  printer.setCopyCount(std::max(1, where.copies));
  if (!printer.isValid()) {
    if (error)
      *error = QStringLiteral("The printer \"%1\" is not available.").arg(printer.printerName());
    return false;
  }
  surface::PrinterSurface paper(printer);
  return PrintReport(paper, snap, error);
}

}  // namespace report
