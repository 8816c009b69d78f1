/*
 * Builds the storage list for the field density window: each entry ties a column suffix and a
 * message caption to the position box, to one row of a grid's model, or to the compaction choice.
 * The table keeps references to the window's grids and controls, so it is made only after the
 * grids exist, as the constructor does before setStorage.
 */
#include "density/density_storage.h"

#include <QLineEdit>

#include "density/density_calc.h"
#include "density/density_grids.h"
#include "density/frmdensity.h"
#include "platform/grid/gridwidget.h"

namespace density {

std::unique_ptr<shell::StorageTable> MakeDensityStorage(frmDensity& w) {
  auto t = std::make_unique<shell::StorageTable>(kDataCols, QStringLiteral("column"));
  // A cell's caption in messages: its frame, then its row ("Density of Sand
  // used Mold: Height of Mold, (cm) of column 2").
  auto caption = [](GridId id, int row) {
    return Spec(id).frameCaption + QStringLiteral(": ") + RowCaption(id, row);
  };
  // Binds the model of the window's grid, so `w.grid(id)` must already be built.
  auto cells = [&](const char* suffix, GridId id, int row) {
    t->row(QString::fromLatin1(suffix), caption(id, row), w.grid(id)->model(), row);
  };
  t->shared(QStringLiteral("pos"), QStringLiteral("Position"), w.txtPosition);
  cells("height", GridId::Dsand, dsand::kHeight);
  cells("dia", GridId::Dsand, dsand::kDiameter);
  cells("imsjc", GridId::Wsand, wsand::kInitial);
  cells("fmsjc", GridId::Wsand, wsand::kFinal);
  cells("mem", GridId::Dsand, dsand::kEmptyMould);
  cells("mms", GridId::Dsand, dsand::kMouldSand);
  cells("mmsp", GridId::Wsoil, wsoil::kWetSoilPan);
  cells("mp", GridId::Wsoil, wsoil::kPan);
  cells("imsj", GridId::Volume, volume::kInitial);
  cells("fmsj", GridId::Volume, volume::kFinal);
  cells("mwsc", GridId::Water, water::kWetSoilCan);
  cells("mdsc", GridId::Water, water::kDrySoilCan);
  cells("mc", GridId::Water, water::kCan);
  // afterLoad writes these cells again after the option's handler has run, so the saved values
  // replace the fetched maximum dry density.
  cells("mdd", GridId::Summary, summary::kMaxDryDensity);
  // Written on save only; afterLoad reads "comp" itself and checks the matching option.
  t->savedOnly(QStringLiteral("comp"), QStringLiteral("Type of Compaction"),
               [&w]() -> std::optional<QString> { return CompactionTypeText(w.compactionType()); });
  t->trimCellsOnLoad(false);
  return t;
}

}  // namespace density
