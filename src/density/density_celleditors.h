#pragma once
// The shared floating cell editor set up for each field density grid, from
// the editing rules of density_editing.h.

#include <QWidget>

#include "shell/celleditor.h"
#include "density/density_grids.h"
#include "platform/grid/gridwidget.h"

namespace density {

// Options of the grid's editor: its keyboard band (Enter and the arrows move
// only inside it; Enter from a cell outside it stays), its press band (the
// top rows, in any column), Enter storing the trimmed text as typed, the
// arrow keys (none on the summary grid), a press selecting the cell's text
// on the two calibration grids only, the editor following the current
// cell, nothing done on a loss of focus. The partner grid's editor and the
// editors Escape hides are the window's to hide.
CellEditor::Options EditorOptions(GridId grid);

}  // namespace density
