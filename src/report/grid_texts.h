#pragma once
#include "report/snapshot.h"

class GridModel;

namespace report {

// A grid's cells as text, [row][col], as a report snapshot keeps them.
GridTexts TextsOf(const GridModel& grid);

// The text of one cell of such a copy; empty outside it.
QString CellText(const GridTexts& grid, int row, int col);

}  // namespace report
