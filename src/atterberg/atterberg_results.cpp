/*
 * Maps a material to its Atterberg table, and turns the four result texts into column/value pairs
 * for that table and for the summary record. The texts pass through unchanged.
 */
#include "atterberg/atterberg_results.h"

#include "common/catalogue.h"
#include "common/records.h"

namespace atterberg {

QString TableFor(const QString& material) {
  if (material == QLatin1String("Soil")) return QStringLiteral("ATTSOIL");
  if (material == QLatin1String("Crush")) return QStringLiteral("ATTCRUSH");
  return {};
}

std::vector<std::pair<QString, QString>> StoredResults(const AtterbergResults& r) {
  return {{kStoredLiquidLimit, r.liquidLimit},
          {kStoredPlasticLimit, r.plasticLimit},
          {kStoredPlasticityIndex, r.plasticityIndex},
          {kStoredFlowIndex, r.flowIndex}};
}

std::optional<SummaryEntry> SummaryEntryFor(const QString& material, const AtterbergResults& r) {
  const int record = catalogue::SummaryRecord(material);
  // SummaryRecord returning 0 marks a material without a summary record, and then no entry is
  // built.
  if (record == 0) return std::nullopt;
  SummaryEntry e;
  e.recordText = RecordText(record);
  e.values = {{QStringLiteral("sum_LL"), r.liquidLimit},
              {QStringLiteral("sum_PL"), r.plasticLimit},
              {QStringLiteral("sum_PI"), r.plasticityIndex},
              {QStringLiteral("sum_swelling"), r.flowIndex}};
  return e;
}

}  // namespace atterberg
