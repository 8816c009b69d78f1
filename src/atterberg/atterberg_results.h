#pragma once
// The four results of the Atterberg limits test as the window's result boxes
// show them, and where they go: the summary record of the material (written
// by Plot Graph) and the result columns of the test's table (written by the
// save, read back by the sieve analysis for its LL and PL).

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace atterberg {

// A plastic limit at or above the liquid limit: the soil is non-plastic.
inline const QString kNonPlastic = QStringLiteral("NP");

// Texts of txtLL, txtPL, txtPI and txtFI. A result that could not be
// computed is empty; the plasticity index may be kNonPlastic.
struct AtterbergResults {
  QString liquidLimit;      // "#0.00", %
  QString plasticLimit;     // "#0.00", %; empty without a plastic limit trial
  QString plasticityIndex;  // LL - PL written without a mask ("25.5", "20"), or "NP"
  QString flowIndex;        // "#0.00"

  bool operator==(const AtterbergResults&) const = default;
};

// Result columns of ATTSOIL / ATTCRUSH; every record holds the same results.
// The sieve analysis reads kStoredLiquidLimit and kStoredPlasticLimit of
// record 1.
inline const QString kStoredLiquidLimit = QStringLiteral("att_LL");
inline const QString kStoredPlasticLimit = QStringLiteral("att_PL");
inline const QString kStoredPlasticityIndex = QStringLiteral("att_PI");
inline const QString kStoredFlowIndex = QStringLiteral("att_FI");
// The table of a material ("Soil" -> "ATTSOIL", "Crush" -> "ATTCRUSH");
// empty for any other material.
QString TableFor(const QString& material);

// The values of the result columns, in the table's column order.
std::vector<std::pair<QString, QString>> StoredResults(const AtterbergResults& r);

// One update of the summary record: the record of the material and the
// column / text pairs, each text as the result box shows it.
struct SummaryEntry {
  QString table = QStringLiteral("SUMMARY");
  QString idColumn = QStringLiteral("sum_ID");
  QString recordText;  // " 1" for soil, " 2" for crushed rock
  std::vector<std::pair<QString, QString>> values;  // sum_LL, sum_PL, sum_PI, sum_swelling
};

// The summary update for a material ("Soil", "Crush"); nothing for any other.
// sum_swelling receives the flow index.
std::optional<SummaryEntry> SummaryEntryFor(const QString& material, const AtterbergResults& r);

}  // namespace atterberg
