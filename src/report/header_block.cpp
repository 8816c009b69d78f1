/*
 * Draws the header block of the soil test reports on any Surface, for both the preview and the
 * printer routines. Each test code maps through kHeaders to a layout variant and a top factor,
 * which can differ between the preview page and paper. Draw packs these into HeaderParams, and
 * DrawHeaderBlock prints three label and value rows, plus a fourth for field density, at computed
 * columns. HeaderRoutineFor picks the preview or printer entry point for a test code. The block
 * changes the surface's font size, bold and current position and leaves them that way.
 */
#include "report/header_block.h"

#include "common/dates.h"

namespace report {

using surface::LineEnd;

namespace {

// This is the left edge of the label column, in scale units.
constexpr double kLeft = 500;

// The per-test numbers: variant, top factor on the preview page and on paper.
struct HeaderRow {
  const char* code;
  HeaderVariant variant;
  double previewFactor;
  double printFactor;
};
// ModSoil shares StdSoil's compaction layout. Only SpcSoil, AttSoil and SieSoil use a different
// top factor on the preview page than on paper.
constexpr HeaderRow kHeaders[] = {
    {"StdSoil", HeaderVariant::Compaction, 20.5, 20.5},
    {"ModSoil", HeaderVariant::Compaction, 20.5, 20.5},
    {"DenSoil", HeaderVariant::FieldDensity, 20.5, 20.5},
    {"SpcSoil", HeaderVariant::Common, 23.5, 20.5},
    {"AttSoil", HeaderVariant::Common, 22, 20.5},
    {"SieSoil", HeaderVariant::Common, 22, 21.5},
    {"CBRSoil", HeaderVariant::Common, 20.5, 20.5},
};

const HeaderRow& Row(const char* code) {
  for (const HeaderRow& r : kHeaders)
    if (qstrcmp(r.code, code) == 0) return r;
  // An unknown code gets the first row, which is the compaction layout with factor 20.5.
  return kHeaders[0];
}

void Draw(surface::Surface& s, const HeaderSnapshot& h, const char* code, bool forPrinter) {
  const HeaderRow& r = Row(code);
  HeaderParams p;
  p.variant = r.variant;
  p.topFactor = forPrinter ? r.printFactor : r.previewFactor;
  // The preview's CBR block leaves its last value on the line; nothing
  // follows it, so the page looks the same.
  p.lastValueStays = !forPrinter && qstrcmp(code, "CBRSoil") == 0;
  DrawHeaderBlock(s, h, p);
}

}  // namespace

QString HeaderDateText(const QDate& date) {
  return date.isValid() ? dates::ToStored(date) : QString();
}

void DrawHeaderBlock(surface::Surface& s, const HeaderSnapshot& h, const HeaderParams& p) {
  const QString colon = QStringLiteral(" : ");
  const bool compaction = p.variant == HeaderVariant::Compaction;
  // Compaction places the right-hand column 500 units further left than the other variants.
  const double k = compaction ? 2500 : 3000;

  // The top is counted in widths of "D" in the font current on entry, before the size becomes 14.
  // With a 120-unit "D" and factor 20.5, y0 is 2460 and the first row sits at 2660.
  const double y0 = s.textWidth(QStringLiteral("D")) * p.topFactor;
  s.setFontSize(14);
  s.setFontBold(false);
  s.setCurrentY(y0 + 200);

  // The columns, measured afresh for every item as the block always did;
  // within one block they give the same values on every row.
  auto xl = [&] { return kLeft + s.textWidth(QStringLiteral("Project Name : ")); };
  // With scaleWidth 11000 in compaction, this is 3000 + (11000 − 3000 − 500) / 6 × 3 + 200 = 3000
  // + 3750 + 200 = 6950.
  auto xr = [&] { return (kLeft + k) + ((s.scaleWidth() - 3000) - kLeft) / 6 * 3 + 200; };
  auto xv = [&] { return xr() + s.textWidth(QStringLiteral("Date of Test : ")); };
  // Every item sets CurrentX itself, so a row's items line up whatever width the previous text
  // had. Only the row's last item moves CurrentY down.
  auto item = [&](double x, const QString& text, LineEnd end) {
    s.setCurrentX(x);
    s.print(text, end);
  };

  item(kLeft, QStringLiteral("Client Name "), LineEnd::Stay);
  item(xl(), colon + h.client, LineEnd::Stay);
  item(xr(), QStringLiteral("Report No."), LineEnd::Stay);
  item(xv(), colon + h.reportNo, LineEnd::NewLine);

  item(kLeft, QStringLiteral("Project Name "), LineEnd::Stay);
  item(xl(), colon + h.project, LineEnd::Stay);
  item(xr(), QStringLiteral("Date of Test"), LineEnd::Stay);
  item(xv(), colon + HeaderDateText(h.testDate), LineEnd::NewLine);

  item(kLeft, QStringLiteral("Location"), LineEnd::Stay);
  item(xl(), colon + h.location, LineEnd::Stay);
  item(xr(), compaction ? QStringLiteral("Soil Sample") : QStringLiteral("Sample"), LineEnd::Stay);
  // With lastValueStays, CurrentY stays on the third row.
  item(xv(), colon + h.soil, p.lastValueStays ? LineEnd::Stay : LineEnd::NewLine);

  // The position row ends with Stay, so CurrentY is left on that row.
  if (p.variant == HeaderVariant::FieldDensity) {
    item(kLeft, QStringLiteral("Position"), LineEnd::Stay);
    item(xl(), colon + h.position, LineEnd::Stay);
  }
}

void DrawReportHeaderCompaction(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "StdSoil", false); }
void DrawReportHeaderFieldDensity(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "DenSoil", false); }
void DrawReportHeaderSpecificGravity(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "SpcSoil", false); }
void DrawReportHeaderAtterberg(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "AttSoil", false); }
void DrawReportHeaderSieve(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "SieSoil", false); }
void DrawReportHeaderCBR(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "CBRSoil", false); }

void PrintReportHeaderCompaction(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "StdSoil", true); }
void PrintReportHeaderFieldDensity(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "DenSoil", true); }
void PrintReportHeaderSpecificGravity(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "SpcSoil", true); }
void PrintReportHeaderAtterberg(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "AttSoil", true); }
void PrintReportHeaderSieve(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "SieSoil", true); }
void PrintReportHeaderCBR(surface::Surface& s, const HeaderSnapshot& h) { Draw(s, h, "CBRSoil", true); }

// This has its own table, separate from kHeaders. A code not listed returns nullptr, so the result
// must be checked before it is called.
HeaderRoutine HeaderRoutineFor(const QString& testCode, bool forPrinter) {
  struct Entry {
    const char* code;
    HeaderRoutine preview;
    HeaderRoutine printer;
  };
  static const Entry kEntries[] = {
      {"ModSoil", DrawReportHeaderCompaction, PrintReportHeaderCompaction},
      {"StdSoil", DrawReportHeaderCompaction, PrintReportHeaderCompaction},
      {"DenSoil", DrawReportHeaderFieldDensity, PrintReportHeaderFieldDensity},
      {"SpcSoil", DrawReportHeaderSpecificGravity, PrintReportHeaderSpecificGravity},
      {"AttSoil", DrawReportHeaderAtterberg, PrintReportHeaderAtterberg},
      {"SieSoil", DrawReportHeaderSieve, PrintReportHeaderSieve},
      {"CBRSoil", DrawReportHeaderCBR, PrintReportHeaderCBR},
  };
  // The match is exact and case-sensitive.
  for (const Entry& e : kEntries)
    if (testCode == QLatin1String(e.code)) return forPrinter ? e.printer : e.preview;
  return nullptr;
}

}  // namespace report
