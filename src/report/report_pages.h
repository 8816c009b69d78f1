#pragma once
// The report of one test as pages: page 1 on the preview surface, and the
// printed document (cover page, then the report pages) on a printer or PDF.
// Both draw page 1 with the same routine from the same snapshot.

#include <QString>

#include "report/page_target.h"
#include "platform/dialogs/dialogs.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "report/brand.h"
#include "report/snapshot.h"

namespace report {

// The header values of the snapshot's test (empty for a test whose values
// the snapshot does not carry).
const HeaderSnapshot& HeaderOf(const ReportSnapshot& snap);

// True for the tests whose report has a second page ("SieSoil", "CBRSoil").
bool HasSecondPage(const QString& testCode);

// The body of page 1 (below the header block) of the snapshot's test.
void DrawReportBody(surface::Surface& s, const ReportSnapshot& snap, PageTarget target);

// Page 1 on a surface that holds the page's geometry: the frame with the
// header block, then the test's body.
void DrawReportPage1(surface::Surface& s, const ReportSnapshot& snap, const BrandData& brand,
                     PageTarget target);

// Makes the surface the preview page (an A4 sheet with the printer's scale,
// cleared) and draws page 1 on it. Needs no printer.
void DrawPreviewPage(surface::ImageSurface& page, const ReportSnapshot& snap);

// Makes the surface the preview of the second page (turned on its side for
// the sieve analysis chart) and draws it.
void DrawSecondPreviewPage(surface::ImageSurface& page, const ReportSnapshot& snap);

// Prints the whole report as one document: the cover page, a new sheet,
// page 1, and ends the document. False, with the reason, when the printer
// failed; the job is then aborted, and a PDF file under the chosen name is
// left as it was (no partial file takes its place).
bool PrintReport(surface::PrinterSurface& p, const ReportSnapshot& snap, QString* error);

// Prints the report where the printer dialog said: a PDF file or a printer.
bool PrintReportTo(const dlg::PrinterAnswer& where, const ReportSnapshot& snap, QString* error);

}  // namespace report
