#pragma once
// The titles a report carries: the Thai and English test titles of the first
// page's title band, and the Thai result title of the cover page.

#include <QString>
#include <optional>

namespace report {

struct TitlePair {
  QString thai;
  QString english;
};

// The title pair of a test code (exact, case-sensitive) from the test
// catalogue; none for another code. The code alone decides between the
// standard and the modified compaction titles, so the page and its cover
// always agree. Where the printed sheet words a title differently from the
// preview page, `onPaper` picks the printed wording.
std::optional<TitlePair> TitlesFor(const QString& testCode, bool onPaper = false);

// The cover page's result title of a test code; empty for another code.
QString CoverTitleFor(const QString& testCode);

// Pages of the test's report after the cover (1, or 2 for the sieve analysis
// and CBR reports); 0 for an unknown code.
int ReportPageCount(const QString& testCode);

}  // namespace report
