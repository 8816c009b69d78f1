#pragma once
// The floating cell editors of the compaction window: which cells of its two
// grids take typing and what Enter stores.

#include "shell/celleditor.h"

class GridModel;

namespace compaction {

// `txtData` over `MSHWt`: input rows 1 to Rows - 4, columns 1 to Cols - 1,
// band 5.5 rows; row 1 (can number) stored as typed, the masses through
// "#0.00" (a text that is no number, or a number too large to use, is kept
// as typed); the right button deletes a sample from `MSHWt` and `density`.
CellEditor::Options WaterContentEditor(GridModel* density);
// `txtData1` over `MSHDensity`: input rows 0 to Rows - 5, band 3.5 rows;
// stored as typed, except that a lone "/" in row 2 of columns 2 on takes the
// mould mass of the column to its left.
CellEditor::Options DensityEditor();

}  // namespace compaction
