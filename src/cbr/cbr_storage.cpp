/*
 * Maps the CBR window's boxes and grid cells to the columns of the project table's records, and
 * moves the swell and penetration readings between the grids and those records in both directions.
 * MakeCbrStorage builds the regular table from the window's boxes and its water and compaction
 * grids. AddSwellAndPenetration appends swell and penetration fields to the records a save already
 * holds. LoadSwellAndPenetration reads those fields back after a load. The last two walk the same
 * two column tables, so a stored name (prefix plus suffix) is built the same way on save and on
 * load.
 */
#include "cbr/cbr_storage.h"

#include <QLineEdit>

#include "cbr/cbr_calc.h"
#include "cbr/cbr_grids.h"
#include "cbr/frmcbr.h"
#include "common/text.h"
#include "platform/grid/gridmodel.h"
#include "platform/grid/gridwidget.h"

namespace cbr {
namespace {

// The swell columns of a record: grid column and caption.
struct SwellColumn {
  // Appended to the table prefix, this gives the stored column name.
  const char* suffix;
  int col;
  const char* caption;
};
// The save and the load both read this table, so an entry added here adds a stored column to both.
const SwellColumn kSwellColumns[] = {
    {"sd", SwellGrid::kDate, "Date"},
    {"st", SwellGrid::kTime, "Time"},
    {"set", SwellGrid::kElapsed, "Elapsed Time(hr)"},
    {"s1", SwellGrid::DialCol(1), "Swelling (mm) of mould 1"},
    {"s2", SwellGrid::DialCol(2), "Swelling (mm) of mould 2"},
    {"s3", SwellGrid::DialCol(3), "Swelling (mm) of mould 3"},
};

struct PenetrationColumn {
  const char* suffix;
  int col;
  const char* caption;
};
// The "pen" entry also decides where loading stops: the first record with a blank penetration ends
// the rows.
const PenetrationColumn kPenetrationColumns[] = {
    {"pen", PenetrationGrid::kPenetration, "Penetration (in)"},
    {"read1", PenetrationGrid::DialCol(1), "Dial Reading (Div) of mould 1"},
    {"read2", PenetrationGrid::DialCol(2), "Dial Reading (Div) of mould 2"},
    {"read3", PenetrationGrid::DialCol(3), "Dial Reading (Div) of mould 3"},
};

// The two strings fill %1 and %2, and the number then fills %3. For example, Caption("Date",
// "swell row", 3) gives "Date of swell row 3".
QString Caption(const char* caption, const char* where, int n) {
  return QStringLiteral("%1 of %2 %3").arg(QString::fromLatin1(caption), QString::fromLatin1(where)).arg(n);
}

}  // namespace

std::unique_ptr<shell::StorageTable> MakeCbrStorage(frmCBR& w) {
  // The table spans six records, one for each specimen column.
  auto t = std::make_unique<shell::StorageTable>(kSpecimenRecords, QStringLiteral("column"));
  GridModel* water = w.MSHWater->model();
  GridModel* comp = w.MSHCompaction->model();
  t->shared(QStringLiteral("k"), QStringLiteral("K Constant"), w.txtK)
      .shared(QStringLiteral("sur"), QStringLiteral("Surcharge"), w.txtWeight)
      .row(QStringLiteral("mcan"), QStringLiteral("Can No."), water, WaterGrid::kCanNo)
      .row(QStringLiteral("wcanw"), QStringLiteral("Mass of Can + Wet Soil, (g)"), water,
           WaterGrid::kCanWet)
      .row(QStringLiteral("wcand"), QStringLiteral("Mass of Can + Dry Soil, (g)"), water,
           WaterGrid::kCanDry)
      .row(QStringLiteral("wcan"), QStringLiteral("Mass of Can, (g)"), water, WaterGrid::kCan)
      .row(QStringLiteral("nb"), QStringLiteral("Number of Blows per Layer/Layers"), comp,
           CompactionGrid::kBlows)
      .row(QStringLiteral("dm"), QStringLiteral("Diameter of Sample, (cm)"), comp,
           CompactionGrid::kDiameter)
      .row(QStringLiteral("hs"), QStringLiteral("Height of Sample, (cm)"), comp,
           CompactionGrid::kHeight)
      .row(QStringLiteral("wms"), QStringLiteral("Mass of Mold + Compacted Soil, (g)"), comp,
           CompactionGrid::kMouldSoil)
      .row(QStringLiteral("wm"), QStringLiteral("Mass of Mold, (g)"), comp, CompactionGrid::kMould)
      .trimCellsOnLoad(false);
  return t;
}

bool AddSwellAndPenetration(const GridModel& swell, const GridModel& pen, const QString& prefix,
                            QVector<QVector<projectdb::FieldValue>>* records, QString* error) {
  // This is checked before `records` is touched, so a refused save leaves the records as they
  // were.
  if (pen.rows() > kPenetrationRecords) {
    if (error)
      *error = QStringLiteral("The penetration grid has %1 rows; the project file keeps at most %2 "
                              "penetration readings.")
                   .arg(pen.rows())
                   .arg(kPenetrationRecords);
    return false;
  }
  // All 20 records must exist before both loops index them. A longer vector keeps its size, and
  // the added records start empty.
  if (records->size() < kPenetrationRecords) records->resize(kPenetrationRecords);
  // Swell grid rows 1 to 7 go to vector indexes 0 to 6. Grid row 0 is not stored.
  for (int r = 1; r <= kSwellRecords; ++r) {
    QVector<projectdb::FieldValue>& rec = (*records)[r - 1];
    for (const SwellColumn& c : kSwellColumns)
      rec.push_back({prefix + QLatin1String(c.suffix), swell.text(r, c.col),
                     Caption(c.caption, "swell row", r)});
  }
  // All 20 records get the penetration columns. With a 12-row grid, records 1 to 12 hold rows 0 to
  // 11, and records 13 to 20 get empty texts.
  for (int i = 1; i <= kPenetrationRecords; ++i) {
    // Grid row i - 1 in record i; after the last row the record is emptied.
    const int r = i - 1;
    const bool present = r < pen.rows();
    QVector<projectdb::FieldValue>& rec = (*records)[i - 1];
    for (const PenetrationColumn& c : kPenetrationColumns)
      rec.push_back({prefix + QLatin1String(c.suffix), present ? pen.text(r, c.col) : QString(),
                     Caption(c.caption, "penetration row", i)});
  }
  return true;
}

void LoadSwellAndPenetration(const db::Recordset& rs, const QString& prefix, GridModel& swell,
                             GridModel& pen) {
  // The loop is bounded by both 7 and the recordset's rows, so a short recordset leaves the later
  // swell rows as they were.
  for (int r = 1; r <= kSwellRecords && r <= rs.rowCount(); ++r)
    for (const SwellColumn& c : kSwellColumns)
      swell.setText(r, c.col, rs.value(r - 1, prefix + QLatin1String(c.suffix)));

  const QString penColumn = prefix + QStringLiteral("pen");
  int n = 0;
  // Only the leading run of records counts. With penetrations "0.025", "0.05", " ", "0.1", n
  // becomes 2 and the "0.1" row is not loaded.
  while (n < kPenetrationRecords && n < rs.rowCount() && !TrimBlanks(rs.value(n, penColumn)).isEmpty())
    ++n;
  if (n == 0) return;  // the single empty row the window opened with
  // The grid is resized first, so each row r below exists before it is shaded and filled.
  pen.setRows(n);
  for (int r = 0; r < n; ++r) {
    ShadePenetrationRow(pen, r);
    for (const PenetrationColumn& c : kPenetrationColumns)
      pen.setText(r, c.col, rs.value(r, prefix + QLatin1String(c.suffix)));
  }
  // The current cell goes back to the first row's penetration column.
  pen.setCurrent(0, PenetrationGrid::kPenetration);
}

}  // namespace cbr
