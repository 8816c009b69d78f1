/*
 * Maps a material to its summary record: "Soil" gives record 1, "Crush" gives record 2, any other
 * text gives nothing; RecordText formats the record.
 */
#include "cbr/cbr_summary.h"

#include "common/records.h"

namespace cbr {

std::optional<SummaryEntry> SummaryEntryFor(const QString& material, const QString& value) {
  int record = 0;
  if (material == u"Soil") record = 1;
  else if (material == u"Crush") record = 2;
  else return std::nullopt;
  SummaryEntry e;
  e.recordText = RecordText(record);
  e.value = value;
  return e;
}

}  // namespace cbr
