#pragma once
// The CBR tables (CBRSOIL, CBRCRUSH): which column stores which control or
// grid cell of the CBR window. Records 1 to 6 hold the six specimen columns
// of the water and density grids with the test's header; records 1 to 7
// hold rows 1 to 7 of the swell grid (the five readings in rows 3 to 7);
// records 1 to 20 hold the penetration readings, one record per grid row,
// ending at the first record without a penetration. The project loader and
// the save both use these lists.

#include <QString>
#include <QVector>
#include <memory>

#include "platform/db/recordset.h"
#include "shell/storage.h"
#include "store/projectdb.h"

class GridModel;
class frmCBR;

namespace cbr {

inline constexpr int kSpecimenRecords = 6;
inline constexpr int kSwellRecords = 7;
inline constexpr int kPenetrationRecords = 20;

// The regular columns: K and the surcharge repeated in records 1 to 6 and
// read back from record 1, and the input rows of the water and density
// grids, column i in record i. Loaded as stored, blanks included. The
// soaking condition is stored as its code (SoakingCode) beside them by the
// window, which selects the option again on loading.
std::unique_ptr<shell::StorageTable> MakeCbrStorage(frmCBR& window);

// The swell and penetration columns added to the records the save writes:
// rows 1 to 7 of MSHSwell into records 1 to 7 (date, time, elapsed hours and
// the three dial readings), penetration row r into record r + 1, and the
// penetration columns of the records after the last row emptied, so no
// reading of an earlier save comes back. `records` grows to 20 records.
// False with the message when the grid holds more rows than the table keeps.
bool AddSwellAndPenetration(const GridModel& MSHSwell, const GridModel& MSHPenetrate1,
                            const QString& prefix,
                            QVector<QVector<projectdb::FieldValue>>* records, QString* error);

// The loader's part for the same columns: swell rows 1 to 7 from records 1
// to 7, as stored; one penetration row per record up to the first record
// whose penetration is blank (at most 20), their load and stress cells
// shaded. Without any penetration the grid keeps a single empty row.
void LoadSwellAndPenetration(const db::Recordset& rs, const QString& prefix, GridModel& MSHSwell,
                             GridModel& MSHPenetrate1);

}  // namespace cbr
