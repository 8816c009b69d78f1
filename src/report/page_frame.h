#pragma once
// The frame of a test's first report page, on the preview page or on paper:
// the status line at the foot (with "Page 1" on the two-page reports), the
// program's name line, the title band with the laboratory's names, the test
// titles and the two logos, and last the test's header block. And the cover
// page that opens every printed report.

#include <QString>

#include "report/page_target.h"
#include "platform/surface/printersurface.h"
#include "platform/surface/surface.h"
#include "report/brand.h"
#include "report/snapshot.h"

namespace report {

// The program's name line, centred above the title band.
QString NameLine();

// The Thai and English titles of the test, centred on the printable width
// at 4.9 and 5.7 lines of the current font; nothing for an unknown code.
// The target picks the wording of the printed sheet or of the preview page.
void PrintReportTitles(surface::Surface& s, const QString& testCode,
                       PageTarget target = PageTarget::Printer);

// What a page frame is drawn from.
struct FrameInput {
  QString testCode;
  HeaderSnapshot header;
  BrandData brand;
};

// Draws the page frame and the header block on a surface that holds the
// page's geometry (the preview page or the printer's sheet). Leaves the
// surface in "DilleniaUPC" 14 point, bold and italic off, transparent text,
// DrawWidth 2. A code without a report gets the name line, the band, the
// names and the logos only. A later page of a two-page report (page > 1)
// gets the same frame labelled "Page N", where page 1's label starts, and no
// header block.
void DrawPageFrame(surface::Surface& s, const FrameInput& in, PageTarget target, int page = 1);

// The cover page on the printer's current (first) sheet. Leaves the surface
// in "DilleniaUPC" 22 point, bold off.
void PrintCoverPage(surface::Surface& s, const FrameInput& in);

// The printed report's start: the cover page, a new sheet, the page frame
// and header block of report page 1.
void PrintPageFrame(surface::PrinterSurface& p, const FrameInput& in);

}  // namespace report
