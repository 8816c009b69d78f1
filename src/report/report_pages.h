#pragma once
// The report of one test as pages: each page on the preview surface, and the
// printed document (cover page, then the report pages) on a printer or PDF.
// Both draw each page with the same routines from the same report body.

#include <QString>
#include <functional>

#include "platform/dialogs/dialogs.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "report/brand.h"
#include "report/report_body.h"

namespace report {

// Page `page` (from 1) on a surface that holds the page's geometry: for page
// 1 the frame with the header block, then the body's page.
void DrawReportPage(surface::Surface& s, const ReportBody& body, int page, const BrandData& brand,
                    const PageContext& context);

// Makes the surface the preview of page `page` (an A4 sheet, turned as the
// body says, with the printer's scale, cleared) and draws the page on it.
// Needs no printer. Without a body the sheet stays blank.
void DrawPreviewPage(surface::ImageSurface& sheet, const ReportBody* body, int page = 1);

// Prints the whole report as one document: the cover page, then each page
// of the body on a new sheet turned as the body says, and ends the document.
// False, with the reason, when the printer failed; the job is then aborted,
// and a PDF file under the chosen name is left as it was (no partial file
// takes its place).
bool PrintReport(surface::PrinterSurface& p, const ReportBody& body, QString* error);

// Prints the report where the printer dialog said: a PDF file, or the printer
// as the dialog configured it.
bool PrintReportTo(const dlg::PrinterAnswer& where, const ReportBody& body, QString* error);

// A printed document that is not a test report: no cover page, no page
// frame and no header block; the caller draws each page whole.
struct PlainDocument {
  int pageCount = 1;
  // The orientation of a page; upright when not given.
  std::function<QPageLayout::Orientation(int page)> orientation;
  // Draws page `page` (from 1) on the printer's sheet.
  std::function<void(int page, surface::Surface& s)> drawPage;
};

// Prints the document's pages, each on a new sheet turned as the document
// says, and ends the document. A failure is handled as for PrintReport.
bool PrintDocument(surface::PrinterSurface& p, const PlainDocument& doc, QString* error);
// The same where the printer dialog said.
bool PrintDocumentTo(const dlg::PrinterAnswer& where, const PlainDocument& doc, QString* error);

// The Print command of a window: asks for the printer, prints with the wait
// cursor showing, and reports a failure in an "Error" box (`fallback` when
// the print gave no cause). A cancelled dialog ends it silently.
void RunPrintCommand(QWidget* parent, const std::function<bool(const dlg::PrinterAnswer&, QString*)>& print,
                     const QString& fallback);

}  // namespace report
