/*
 * Finds where a compaction test's OMC and MDD go in the SUMMARY table, using the test catalogue
 * and the material's summary record, and pairs that target with the result texts.
 */
#include "compaction/compaction_summary.h"

#include "common/catalogue.h"
#include "common/records.h"

namespace compaction {

std::optional<SummaryTarget> SummaryTargetFor(const QString& testCode, const QString& material) {
  // The compaction tests write two summary columns: OMC, then MDD.
  const catalogue::TestInfo* test = catalogue::Find(testCode);
  const int record = catalogue::SummaryRecord(material);
  // No target is given for an unknown test code, a test whose window is not frmCompaction, a test
  // without exactly two summary columns, or a material whose summary record is 0.
  if (!test || test->window != QStringLiteral("frmCompaction") || test->summaryColumns.size() != 2 ||
      record == 0)
    return std::nullopt;
  SummaryTarget t;
  t.table = QStringLiteral("SUMMARY");
  t.idColumn = QStringLiteral("sum_ID");
  // The record is identified by RecordText of the material's record number, not by the number
  // itself.
  t.recordText = RecordText(record);
  t.omcColumn = test->summaryColumns[0];
  t.mddColumn = test->summaryColumns[1];
  return t;
}

std::optional<SummaryEntry> SummaryEntryFor(const QString& testCode, const QString& material,
                                            const QString& omcText, const QString& mddText) {
  auto target = SummaryTargetFor(testCode, material);
  if (!target) return std::nullopt;
  return SummaryEntry{*target, omcText, mddText};
}

}  // namespace compaction
