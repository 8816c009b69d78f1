/*
 * Draws a report's pages for both preview and print through one path: the preview and PrintReport
 * both call DrawReportPage, which adds the page frame on page 1 and hands the brand to the body.
 * PrintWhere picks the surface from the printer dialog's answer, a PDF file or a printer, and the
 * ...To functions run PrintReport or PrintDocument on it. RunPrintCommand asks for the target,
 * prints under a wait cursor and shows any error.
 */
#include "report/report_pages.h"

#include <QApplication>
#include <QPrinter>

#include "report/page_frame.h"

namespace report {
namespace {

FrameInput FrameOf(const ReportBody& body, const BrandData& brand) {
  return FrameInput{body.testCode(), body.header(), brand};
}

// Runs a print on the surface the printer dialog's answer names: a PDF file,
// or the printer as the dialog configured it.
bool PrintWhere(const dlg::PrinterAnswer& where,
                const std::function<bool(surface::PrinterSurface&, QString*)>& print,
                QString* error) {
  // A PDF path takes precedence over any printer in the answer.
  if (!where.pdfPath.isEmpty()) {
    surface::PrinterSurface pdf(where.pdfPath);
    return print(pdf, error);
  }
  // The printer as the dialog left it: copies, duplex, colour, paper source.
  std::shared_ptr<QPrinter> printer = where.printer;
  // With no printer configured by the dialog, a new high-resolution one is made on the named
  // printer, or on the default printer when no name is given, with at least one copy: copies of 0
  // or less give 1.
  if (!printer) {
    printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (!where.printerName.isEmpty()) printer->setPrinterName(where.printerName);
    printer->setCopyCount(std::max(1, where.copies));
  }
  if (!printer->isValid()) {
    if (error)
      *error = QStringLiteral("The printer \"%1\" is not available.").arg(printer->printerName());
    return false;
  }
  surface::PrinterSurface paper(*printer);
  return print(paper, error);
}

}  // namespace

void DrawReportPage(surface::Surface& s, const ReportBody& body, int page, const BrandData& brand,
                    const PageContext& context) {
  if (page == 1) DrawPageFrame(s, FrameOf(body, brand), context.target);
  // The caller's context is copied so the brand pointer can be set for this call only; it points
  // at `brand` and is valid only while the page is drawn.
  PageContext withBrand = context;
  withBrand.brand = &brand;
  body.drawPage(page, s, withBrand);
}

void DrawPreviewPage(surface::ImageSurface& sheet, const ReportBody* body, int page) {
  // Without a body the sheet is still sized as an upright A4 page, so the preview shows a blank
  // page of the usual shape.
  const QPageLayout::Orientation o = body ? body->orientation(page) : QPageLayout::Portrait;
  sheet.matchPage(surface::PageGeometry::A4(o));
  sheet.setForeColor(QColor(Qt::black));
  // A page outside 1..pageCount leaves the sheet blank; for example, page 3 of a two-page body
  // draws nothing.
  if (!body || page < 1 || page > body->pageCount()) return;
  DrawReportPage(sheet, *body, page, LoadBrand(), PageContext{PageTarget::Preview, CurrentApprover()});
}

bool PrintReport(surface::PrinterSurface& p, const ReportBody& body, QString* error) {
  const BrandData brand = LoadBrand();
  const PageContext context{PageTarget::Printer, CurrentApprover()};
  p.setOrientation(QPageLayout::Portrait);
  // The cover uses the document's first sheet, so each report page after it starts with newPage.
  PrintCoverPage(p, FrameOf(body, brand));
  for (int page = 1; page <= body.pageCount(); ++page) {
    // Each sheet is turned before anything is drawn on it.
    p.setOrientation(body.orientation(page));
    p.newPage();
    DrawReportPage(p, body, page, brand, context);
  }
  // The next document starts upright whatever this one ended with.
  p.setOrientation(QPageLayout::Portrait);
  if (p.endDoc()) return true;
  if (error) *error = p.errorString();
  return false;
}

bool PrintReportTo(const dlg::PrinterAnswer& where, const ReportBody& body, QString* error) {
  return PrintWhere(
      where, [&body](surface::PrinterSurface& p, QString* e) { return PrintReport(p, body, e); },
      error);
}

bool PrintDocument(surface::PrinterSurface& p, const PlainDocument& doc, QString* error) {
  for (int page = 1; page <= doc.pageCount; ++page) {
    // Each sheet is turned before anything is drawn on it.
    p.setOrientation(doc.orientation ? doc.orientation(page) : QPageLayout::Portrait);
    // There is no cover here: page 1 takes the document's first sheet, and only later pages need a
    // new one.
    if (page > 1) p.newPage();
    if (doc.drawPage) doc.drawPage(page, p);
  }
  p.setOrientation(QPageLayout::Portrait);
  if (p.endDoc()) return true;
  if (error) *error = p.errorString();
  return false;
}

bool PrintDocumentTo(const dlg::PrinterAnswer& where, const PlainDocument& doc, QString* error) {
  return PrintWhere(
      where, [&doc](surface::PrinterSurface& p, QString* e) { return PrintDocument(p, doc, e); },
      error);
}

void RunPrintCommand(QWidget* parent,
                     const std::function<bool(const dlg::PrinterAnswer&, QString*)>& print,
                     const QString& fallback) {
  const dlg::PrinterAnswer where = dlg::AskPrinter(parent);
  if (where.cancelled) return;
  QString error;
  bool ok = false;
  {
    // Restores the cursor when the scope ends, including when the print throws.
    struct WaitCursor {
      WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
      ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    } wait;
    ok = print(where, &error);
  }
  if (ok) return;
  // A failure that gave no reason still shows the caller's fallback text.
  if (error.isEmpty()) error = fallback;
  dlg::MsgBox(error, dlg::Buttons::Ok, dlg::Icon::Critical, QStringLiteral("Error"), parent);
}

}  // namespace report
