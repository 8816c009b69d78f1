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

// The title pair of a test code ("StdSoil", "ModSoil", "DenSoil", "SpcSoil",
// "AttSoil", "SieSoil", "CBRSoil"; exact, case-sensitive); none for another
// code. The code alone decides between the standard and the modified
// compaction titles, so the page and its cover always agree. The printed
// sheet and the preview page word the field density title slightly
// differently: `onPaper` picks the printed wording.
std::optional<TitlePair> TitlesFor(const QString& testCode, bool onPaper = false);

// The cover page's result title of a test code; empty for another code.
QString CoverTitleFor(const QString& testCode);

// True for the two compaction codes.
bool IsCompactionCode(const QString& testCode);

}  // namespace report
