#pragma once
// Where the compaction results go in the project's summary record: pure data
// for the database layer, which writes them (every value a bound parameter).

#include <QString>
#include <optional>

namespace compaction {

struct SummaryTarget {
  QString table;      // "SUMMARY"
  QString idColumn;   // "sum_ID"
  QString recordText; // " 1" for soil, " 2" for crushed rock
  QString omcColumn;  // "sum_omcS" (standard) or "sum_omcM" (modified)
  QString mddColumn;  // "sum_mddS" or "sum_mddM"
};

// The summary columns and record for a test code ("StdSoil", "ModSoil") and
// material ("Soil", "Crush"); nothing for any other test code or material.
std::optional<SummaryTarget> SummaryTargetFor(const QString& testCode, const QString& material);

// One summary update: the target and the texts shown in txtOMC and txtDmax.
struct SummaryEntry {
  SummaryTarget target;
  QString omcText;
  QString mddText;
};

std::optional<SummaryEntry> SummaryEntryFor(const QString& testCode, const QString& material,
                                            const QString& omcText, const QString& mddText);

}  // namespace compaction
