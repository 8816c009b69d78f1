#pragma once
// The floating editors of the preferences window's personnel grid: the name
// editor (column 1) and the position editor (column 2, an editable combo
// box): rows 1 to Rows - 1, Enter wraps to row 1 of the same column, no
// band, no loss-of-focus advance, no click flag.

#include "shell/celleditor.h"

namespace personeditors {

CellEditor::Options PersonName();
CellEditor::Options PersonPosition();

}  // namespace personeditors
