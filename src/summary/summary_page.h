#pragma once
// The printed project summary: one page with the program's logo and title
// block, the project's name and location, the heading "Overall Testing
// Results", the ruled table of both materials' results with their units,
// and the remark on the asterisks. No cover page, no page frame.
//
// The page is drawn from what the summary window shows when Print is
// pressed (its two boxes and its grid, marks included); the project file is
// not read again.

#include <QString>

#include "platform/dialogs/dialogs.h"
#include "platform/surface/picture.h"
#include "platform/surface/surface.h"
#include "report/snapshot.h"

namespace surface {
class PrinterSurface;
}

namespace summary {

// What the page is drawn from.
struct SummaryPageData {
  QString project;          // txtProject, as it stands
  QString location;         // txtLocation, as it stands
  surface::Picture logo;    // imgLogo
  report::GridTexts cells;  // mshSum, [row][col]; rows 2.. hold the results
};

// The title block's four lines.
QString TitleThai();
QString TitleLong();
QString TitleShort();
QString AuthorCredit();

// The remark under the table (also the window's remark label).
QString RemarkText();

// The column unit U = (W - 2500) / 3 of a printable width W, in single
// precision.
float ColumnUnit(double printableWidth);

// Draws the page on a surface that holds the page's geometry (the printer's
// sheet, or an image matched to it).
void DrawSummaryPage(surface::Surface& s, const SummaryPageData& d);

// Prints the page as a document of its own where the printer dialog said.
// False, with the reason, when the printer failed; the job is then aborted.
bool PrintSummaryTo(const dlg::PrinterAnswer& where, const SummaryPageData& d, QString* error);
// The same on a printer surface (a PDF file, for example).
bool PrintSummary(surface::PrinterSurface& p, const SummaryPageData& d, QString* error);

}  // namespace summary
