#pragma once
#include "report/snapshot.h"

class GridModel;

namespace report {

// A grid's cells as text, [row][col], as a report snapshot keeps them.
GridTexts TextsOf(const GridModel& grid);

}  // namespace report
