/*
 * Reads a test's titles and report page count from the test catalogue; an unknown code gives no
 * titles, an empty cover title or zero pages.
 */
#include "report/titles.h"

#include "common/catalogue.h"

namespace report {

std::optional<TitlePair> TitlesFor(const QString& testCode, bool onPaper) {
  const catalogue::TestInfo* t = catalogue::Find(testCode);
  if (!t) return std::nullopt;
  // An empty printed title falls back to the preview title, even on paper.
  const bool printedWording = onPaper && !t->printedThaiTitle.isEmpty();
  return TitlePair{printedWording ? t->printedThaiTitle : t->thaiTitle, t->englishTitle};
}

QString CoverTitleFor(const QString& testCode) {
  const catalogue::TestInfo* t = catalogue::Find(testCode);
  return t ? t->coverTitle : QString();
}

int ReportPageCount(const QString& testCode) {
  const catalogue::TestInfo* t = catalogue::Find(testCode);
  return t ? t->reportPages : 0;
}

}  // namespace report
