/*
 * Builds the column list for the Atterberg tables, with kTrials records named "trial". Seven rows
 * bind input cells of MSHLL and MSHPL by grid model and row. Four saved-only rows read the result
 * boxes through getters.
 */
#include "atterberg/atterberg_storage.h"

#include <QLineEdit>

#include "atterberg/atterberg_grids.h"
#include "atterberg/frmatterberg.h"
#include "platform/grid/gridwidget.h"

namespace atterberg {

std::unique_ptr<shell::StorageTable> MakeAtterbergStorage(frmAtterberg& w) {
  auto t = std::make_unique<shell::StorageTable>(kTrials, QStringLiteral("trial"));
  // Wraps a result box in a getter. The window is captured by reference, so a getter must not run
  // after the window is gone.
  auto result = [&w](QLineEdit* box) {
    return [&w, box]() -> std::optional<QString> {
      // Before Plot Graph has succeeded, the getter returns no value rather than the box's text,
      // which may be empty or left over.
      if (!w.plotRan()) return std::nullopt;
      return box->text();
    };
  };
  GridModel* ll = w.MSHLL->model();
  GridModel* pl = w.MSHPL->model();
  // Each row binds a column name and its description to one input row of a grid. The trial index
  // supplies the grid column, and the chained calls return the table so the list reads in column
  // order.
  t->row(QStringLiteral("blows"), QStringLiteral("Number of Blows"), ll, kLLBlows)
      .row(QStringLiteral("wscan1"), QStringLiteral("Mass of can + wet soil for the liquid limit"), ll,
           kLLWetCan)
      .row(QStringLiteral("dscan1"), QStringLiteral("Mass of can + dry soil for the liquid limit"), ll,
           kLLDryCan)
      .row(QStringLiteral("wcan1"), QStringLiteral("Mass of can for the liquid limit"), ll, kLLCan)
      .row(QStringLiteral("wscan2"), QStringLiteral("Mass of can + wet soil for the plastic limit"), pl,
           kPLWetCan)
      .row(QStringLiteral("dscan2"), QStringLiteral("Mass of can + dry soil for the plastic limit"), pl,
           kPLDryCan)
      .row(QStringLiteral("wcan2"), QStringLiteral("Mass of can for the plastic limit"), pl, kPLCan)
      .savedOnly(QStringLiteral("LL"), QStringLiteral("Liquid Limit (%)"), result(w.txtLL))
      .savedOnly(QStringLiteral("PL"), QStringLiteral("Plastic Limit (%)"), result(w.txtPL))
      .savedOnly(QStringLiteral("PI"), QStringLiteral("Plasticity Index"), result(w.txtPI))
      .savedOnly(QStringLiteral("FI"), QStringLiteral("Flow Index"), result(w.txtFI))
      // The cells show what the file holds, blanks of a record never saved
      // included.
      .trimCellsOnLoad(false);
  return t;
}

}  // namespace atterberg
