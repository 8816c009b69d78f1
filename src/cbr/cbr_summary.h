#pragma once
// Where the CBR test's result goes in the project's summary record: pure
// data for the window, which writes it (every value a bound parameter).

#include <QString>
#include <optional>

namespace cbr {

struct SummaryEntry {
  QString table = QStringLiteral("SUMMARY");
  QString idColumn = QStringLiteral("sum_ID");
  QString recordText;  // " 1" for soil, " 2" for crushed rock
  QString column = QStringLiteral("sum_CBR");
  QString value;       // the CBR text as shown ("#0.0")
};

// The entry for a material ("Soil" or "Crush", compared exactly); nothing
// for any other material.
std::optional<SummaryEntry> SummaryEntryFor(const QString& material, const QString& value);

}  // namespace cbr
