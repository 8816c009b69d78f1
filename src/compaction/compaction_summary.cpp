#include "compaction/compaction_summary.h"

#include "common/records.h"

namespace compaction {

std::optional<SummaryTarget> SummaryTargetFor(const QString& testCode, const QString& material) {
  SummaryTarget t;
  t.table = QStringLiteral("SUMMARY");
  t.idColumn = QStringLiteral("sum_ID");
  if (testCode == QStringLiteral("StdSoil")) {
    t.omcColumn = QStringLiteral("sum_omcS");
    t.mddColumn = QStringLiteral("sum_mddS");
  } else if (testCode == QStringLiteral("ModSoil")) {
    t.omcColumn = QStringLiteral("sum_omcM");
    t.mddColumn = QStringLiteral("sum_mddM");
  } else {
    return std::nullopt;
  }
  if (material == QStringLiteral("Soil"))
    t.recordText = RecordText(1);
  else if (material == QStringLiteral("Crush"))
    t.recordText = RecordText(2);
  else
    return std::nullopt;
  return t;
}

std::optional<SummaryEntry> SummaryEntryFor(const QString& testCode, const QString& material,
                                            const QString& omcText, const QString& mddText) {
  auto target = SummaryTargetFor(testCode, material);
  if (!target) return std::nullopt;
  return SummaryEntry{*target, omcText, mddText};
}

}  // namespace compaction
