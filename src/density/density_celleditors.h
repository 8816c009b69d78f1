#pragma once
// The shared floating cell editor set up for each field density grid, from
// the editing rules of density_editing.h.

#include <QWidget>

#include "shell/celleditor.h"
#include "density/density_grids.h"
#include "platform/grid/gridwidget.h"

namespace density {

// Options of the grid's editor: its keyboard band, its press band, Enter
// storing the trimmed text as typed, the arrow keys (none on the summary
// grid), the editor following the current cell, nothing done on a loss of
// focus.
CellEditor::Options EditorOptions(GridId grid);

}  // namespace density
