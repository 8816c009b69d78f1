/*
 * Builds the storage table that binds the sieve window's controls and MSHSieve columns to stored
 * fields, and reads a material's Atterberg limits from the project file. The table's lambdas and
 * grid pointer refer to the window, so the table must not outlive it.
 */
#include "sieve/sieve_storage.h"

#include <QLineEdit>
#include <QRadioButton>

#include "common/catalogue.h"
#include "common/text.h"
#include "platform/grid/gridwidget.h"
#include "sieve/frmsieve.h"
#include "sieve/sieve_grids.h"
#include "store/dbconnect.h"
#include "store/projectdb.h"

namespace sieve {

std::unique_ptr<shell::StorageTable> MakeSieveStorage(frmSieve& w) {
  auto t = std::make_unique<shell::StorageTable>(kMaxSieves, QStringLiteral("row"));
  GridModel* g = w.MSHSieve->model();
  // "1" washed, "0" dry; anything but "1" reads as dry.
  auto method = [&w]() -> std::optional<QString> {
    return w.optYes->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  };
  auto setMethod = [&w](const QString& stored) {
    // Blanks around the stored value are trimmed; any other value, empty included, selects optNo.
    if (TrimBlanks(stored) == u"1") w.optYes->setChecked(true);
    else w.optNo->setChecked(true);
  };
  t->shared(QStringLiteral("pwash"), QStringLiteral("Method of Sieving"), method, setMethod)
      .shared(QStringLiteral("mos"), QStringLiteral("Dry Mass of Original Sample, (g)"), w.txtGsoil)
      .shared(QStringLiteral("maw"), QStringLiteral("Dry Mass after Washing, (g)"), w.txtDwp)
      .shared(QStringLiteral("mlw"), QStringLiteral("Mass Loss through Washing, (g)"), w.txtWl)
      .column(QStringLiteral("sn"), QStringLiteral("Sieve Number"), g, kColName)
      .column(QStringLiteral("so"), QStringLiteral("Sieve Opening (mm)"), g, kColOpening)
      .column(QStringLiteral("ms"), QStringLiteral("Mass of Sieve (g)"), g, kColMassSieve)
      .column(QStringLiteral("mss"), QStringLiteral("Mass of Sieve + Soil (g)"), g, kColMassSieveSoil)
      .shared(QStringLiteral("LL"), QStringLiteral("Liquid Limit (LL)"), w.txtLL)
      .shared(QStringLiteral("PL"), QStringLiteral("Plastic Limit (PL)"), w.txtPL)
      // The cells come back as stored: a name keeps the blanks before it.
      .trimCellsOnLoad(false);
  return t;
}

bool ReadAtterbergLimits(const QString& path, const QString& material, QString* ll, QString* pl,
                         QString* error) {
  // An empty table name means no material is chosen, and the project file is not opened.
  const QString table = catalogue::TableFor(QStringLiteral("AttSoil"), material);
  if (table.isEmpty()) {
    if (error) *error = QStringLiteral("No material is chosen.");
    return false;
  }
  db::Connection conn;
  db::Recordset rs;
  // On these failures ll and pl stay as they were.
  if (!OpenProjectDb(conn, path, error) || !projectdb::ReadTable(conn, table, &rs, error))
    return false;
  if (rs.rowCount() < 1) {
    if (error) *error = QStringLiteral("The table %1 holds no record.").arg(table);
    return false;
  }
  *ll = rs.value(0, QStringLiteral("att_LL"));
  *pl = rs.value(0, QStringLiteral("att_PL"));
  return true;
}

}  // namespace sieve
