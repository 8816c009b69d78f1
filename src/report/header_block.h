#pragma once
// The header block of a test's first report page: client, project and
// location on the left, report number, test date and sample on the right,
// each label followed by " : " and the value typed in the test window.
//
// One routine draws every variant; the per-test routines below give it the
// test's numbers. The Draw* routines are the preview page's, the Print*
// routines the printed sheet's: they differ only in how low the block stands.

#include <QString>

#include "platform/surface/surface.h"
#include "report/snapshot.h"

namespace report {

enum class HeaderVariant {
  Common,        // three rows, third right label "Sample"
  Compaction,    // three rows, right column further left, "Soil Sample"
  FieldDensity,  // as Common, plus a fourth row "Position" on the left
};

struct HeaderParams {
  HeaderVariant variant = HeaderVariant::Common;
  // The block's top is TextWidth("D") x topFactor + 200, measured in the
  // font in force on entry.
  double topFactor = 20.5;
  // The last value leaves the position on its line instead of ending it.
  bool lastValueStays = false;
};

// The test date as the block prints it: "dd/mm/yyyy"; empty for no date.
QString HeaderDateText(const QDate& date);

// Draws a header block. Leaves the surface at 14 point, bold off.
void DrawHeaderBlock(surface::Surface& s, const HeaderSnapshot& h, const HeaderParams& p);

// Preview page.
void DrawReportHeaderCompaction(surface::Surface& s, const HeaderSnapshot& h);
void DrawReportHeaderFieldDensity(surface::Surface& s, const HeaderSnapshot& h);
void DrawReportHeaderSpecificGravity(surface::Surface& s, const HeaderSnapshot& h);
void DrawReportHeaderAtterberg(surface::Surface& s, const HeaderSnapshot& h);
void DrawReportHeaderSieve(surface::Surface& s, const HeaderSnapshot& h);
void DrawReportHeaderCBR(surface::Surface& s, const HeaderSnapshot& h);

// Printed sheet.
void PrintReportHeaderCompaction(surface::Surface& s, const HeaderSnapshot& h);
void PrintReportHeaderFieldDensity(surface::Surface& s, const HeaderSnapshot& h);
void PrintReportHeaderSpecificGravity(surface::Surface& s, const HeaderSnapshot& h);
void PrintReportHeaderAtterberg(surface::Surface& s, const HeaderSnapshot& h);
void PrintReportHeaderSieve(surface::Surface& s, const HeaderSnapshot& h);
void PrintReportHeaderCBR(surface::Surface& s, const HeaderSnapshot& h);

// The header routine of a test code for the preview page (forPrinter false)
// or the printed sheet; nullptr for a code without a header block.
using HeaderRoutine = void (*)(surface::Surface&, const HeaderSnapshot&);
HeaderRoutine HeaderRoutineFor(const QString& testCode, bool forPrinter);

}  // namespace report
