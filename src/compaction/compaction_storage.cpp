/*
 * Describes the columns of the compaction tables for the project storage, one record per sample
 * column. Controls bound with shared are the same in every record. savedOnly columns take a getter
 * whose nullopt leaves the value unwritten, and row binds one row of MSHWt or MSHDensity to the
 * record's sample column.
 */
#include "compaction/compaction_storage.h"

#include <QComboBox>
#include <QLineEdit>

#include "compaction/compaction_calc.h"
#include "compaction/frmcompaction.h"
#include "platform/grid/gridwidget.h"

namespace compaction {

std::unique_ptr<shell::StorageTable> MakeCompactionStorage(frmCompaction& w) {
  auto t = std::make_unique<shell::StorageTable>(kSamples, QStringLiteral("sample"));
  // Makes the saved-only getter for a result box. It yields nullopt until a curve step has
  // succeeded, and the box's text after that. It captures the window by reference, so the table
  // must not outlive the window.
  auto result = [&w](QLineEdit* box) {
    return [&w, box]() -> std::optional<QString> {
      if (!w.curveStepRan()) return std::nullopt;
      return box->text();
    };
  };
  GridModel* wt = w.MSHWt->model();
  GridModel* den = w.MSHDensity->model();
  // Only input rows are stored: MSHWt rows 1-4 and MSHDensity rows 0-2. The rows that Calculate
  // fills are computed again rather than saved.
  t->shared(QStringLiteral("height"), QStringLiteral("Ht. of Mold (cm)"), w.txtHeight)
      .shared(QStringLiteral("dia"), QStringLiteral("Dia. of Mold (cm)"), w.txtDia)
      .shared(QStringLiteral("blow"), QStringLiteral("Blows/Layer"), w.cboBlow)
      .shared(QStringLiteral("layer"), QStringLiteral("No.Layers"), w.cboLayer)
      .shared(QStringLiteral("wt"), QStringLiteral("Wt. Hammer"), w.cboWt)
      .savedOnly(QStringLiteral("omc"), QStringLiteral("OMC"), result(w.txtOMC))
      .savedOnly(QStringLiteral("mdd"), QStringLiteral("MDD"), result(w.txtDmax))
      .shared(QStringLiteral("gs"), QStringLiteral("Gs"), w.txtGs)
      .row(QStringLiteral("can"), QStringLiteral("Moisture Can No."), wt, 1)
      .row(QStringLiteral("wcanw"), QStringLiteral("Mass of Can + Wet Soil"), wt, 2)
      .row(QStringLiteral("wcand"), QStringLiteral("Mass of Can + Dry Soil"), wt, 3)
      .row(QStringLiteral("wcan"), QStringLiteral("Mass of Can"), wt, 4)
      .row(QStringLiteral("awc"), QStringLiteral("Assumed Water Content"), den, 0)
      .row(QStringLiteral("wsm"), QStringLiteral("Mass of Wet Soil + Mold"), den, 1)
      .row(QStringLiteral("wm"), QStringLiteral("Mass of Mold"), den, 2)
      .trimCellsOnLoad(true);
  return t;
}

}  // namespace compaction
