/*
 * Loads a project's saved compaction readings into a compaction window. CompactionTable and
 * CompactionPrefix map the test code (StdSoil or ModSoil) and the material (Soil or Crush) to one
 * of four tables and its column prefix. LoadCompactionData resets the window, opens the project
 * database and fills the header boxes from HEAD. It then fills record 1's single fields and the
 * readings of records 1 to kSamples from the test's table. LoadProjectData runs this for the
 * current global test, material and file, and turns an error or a date warning into a message box.
 */
#include "app/projectloader.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>

#include "app/dbconnect.h"
#include "app/projectdb.h"
#include "common/celleditor.h"
#include "common/dates.h"
#include "common/state.h"
#include "compaction/compaction_calc.h"
#include "compaction/frmcompaction.h"
#include "platform/dialogs/dialogs.h"
#include "platform/grid/gridwidget.h"

namespace {

const QString kStd = QStringLiteral("StdSoil");
const QString kMod = QStringLiteral("ModSoil");

// The project header into the four header boxes, as stored.
void FillHeader(TestWindow& w, const db::Recordset& head) {
  w.txtClient->setText(head.value(0, QStringLiteral("project_client")));
  w.txtProject->setText(head.value(0, QStringLiteral("project_name")));
  w.txtLocation->setText(head.value(0, QStringLiteral("project_location")));
  w.txtID->setText(head.value(0, QStringLiteral("project_number")));
}

// The test date of record 1: today when blank; a stored date is shown as it
// was saved. A text that is no date leaves today and a warning.
void FillDate(QDateEdit* picker, const QString& stored, const QString& table, QString* warning) {
  // A blank date after trimming gives today with no warning.
  if (celleditors::TrimBlanks(stored).isEmpty()) {
    picker->setDate(QDate::currentDate());
    return;
  }
  // An invalid parse falls through to today plus a warning naming the table and the raw stored
  // text.
  const QDate d = dates::FromStored(stored);
  if (d.isValid()) {
    picker->setDate(d);
    return;
  }
  picker->setDate(QDate::currentDate());
  if (warning)
    *warning = QStringLiteral("The test date stored in %1 (\"%2\") is not a date in the form "
                              "dd/mm/yyyy; today's date is shown instead.")
                   .arg(table, stored);
}

}  // namespace

// Example: ("ModSoil", "Crush") gives "MODCRUSH". The material is checked first, so ("StdSoil",
// "Rock") gives an empty string; both comparisons are case-sensitive.
QString CompactionTable(const QString& testCode, const QString& material) {
  const bool soil = material == QStringLiteral("Soil");
  const bool crush = material == QStringLiteral("Crush");
  if (!soil && !crush) return QString();
  if (testCode == kStd) return soil ? QStringLiteral("STDSOIL") : QStringLiteral("STDCRUSH");
  if (testCode == kMod) return soil ? QStringLiteral("MODSOIL") : QStringLiteral("MODCRUSH");
  return QString();
}

QString CompactionPrefix(const QString& testCode) {
  if (testCode == kStd) return QStringLiteral("std_");
  if (testCode == kMod) return QStringLiteral("mod_");
  return QString();
}

bool LoadCompactionData(frmCompaction& w, const QString& path, const QString& testCode,
                        const QString& material, QString* error, QString* warning) {
  const QString table = CompactionTable(testCode, material);
  const QString p = CompactionPrefix(testCode);
  // This check comes before ResetForLoad, so an unknown pair leaves the window untouched. The
  // prefix needs no check of its own, because a non-empty table means the code is StdSoil or
  // ModSoil.
  if (table.isEmpty()) {
    if (error)
      *error = QStringLiteral("There is no compaction table for the test \"%1\" and the material "
                              "\"%2\".")
                   .arg(testCode, material);
    return false;
  }
  // The reset happens before the database is opened, so a later failure leaves the window reset,
  // holding only what was filled before the failure.
  w.ResetForLoad();

  db::Connection conn;
  if (!OpenProjectDb(conn, path, error)) return false;
  db::Recordset head;
  if (!projectdb::ReadTable(conn, QStringLiteral("HEAD"), &head, error)) return false;
  FillHeader(w, head);

  db::Recordset rs;
  if (!projectdb::ReadTable(conn, table, &rs, error)) return false;
  // Records are numbered from 1 and rows from 0, and the column name is the prefix plus the name:
  // record 1 "dia" in MODSOIL reads row 0, column "mod_dia".
  auto field = [&](int record, const char* column) {
    return rs.value(record - 1, p + QLatin1String(column));
  };
  // Record 1: the mould, the date, the sample and the names, the hammer, Gs.
  w.txtDia->setText(field(1, "dia"));
  w.txtHeight->setText(field(1, "height"));
  FillDate(w.DTPDate, field(1, "date"), table, warning);
  w.txtSoil->setText(field(1, "soil"));
  w.cboTest->setEditText(field(1, "test"));
  w.cboCheck->setEditText(field(1, "check"));
  w.cboBlow->setEditText(field(1, "blow"));
  w.cboLayer->setEditText(field(1, "layer"));
  w.cboWt->setEditText(field(1, "wt"));
  w.txtGs->setText(field(1, "gs"));

  // Records 1..6: the readings of sample columns 1..6, trimmed.
  GridModel* wt = w.MSHWt->model();
  GridModel* den = w.MSHDensity->model();
  auto trimmed = [&](int record, const char* column) {
    return celleditors::TrimBlanks(field(record, column));
  };
  // Record i fills sample column i of both grids, weight grid rows 1 to 4 and density grid rows 0
  // to 2; the weight grid's row 0 and column 0 of both grids are not written here.
  for (int i = 1; i <= compaction::kSamples; ++i) {
    wt->setText(1, i, trimmed(i, "can"));
    wt->setText(2, i, trimmed(i, "wcanw"));
    wt->setText(3, i, trimmed(i, "wcand"));
    wt->setText(4, i, trimmed(i, "wcan"));
    den->setText(0, i, trimmed(i, "awc"));
    den->setText(1, i, trimmed(i, "wsm"));
    den->setText(2, i, trimmed(i, "wm"));
  }
  return true;
}

void LoadProjectData() {
  // Only the two compaction codes load here, and gMaterial chooses between the soil and crush
  // tables.
  if (gTestCode == kStd || gTestCode == kMod) {
    frmCompaction* w = CompactionWindow();
    // When no compaction window is open, nothing is loaded and no message is shown.
    if (!w) return;
    QString error, warning;
    // A load error shows its message and returns, so a date warning from the same load is not
    // shown.
    if (!LoadCompactionData(*w, gCurrentFile, gTestCode, gMaterial, &error, &warning)) {
      dlg::MsgBox(QStringLiteral("The readings could not be loaded from the project file.\n") +
                      error,
                  dlg::Buttons::Ok, dlg::Icon::Critical, QStringLiteral("Error"), w);
      return;
    }
    if (!warning.isEmpty())
      dlg::MsgBox(warning, dlg::Buttons::Ok, dlg::Icon::Warning, QStringLiteral("Warning"), w);
  }
  // The other tests' blocks come with their windows.
}
