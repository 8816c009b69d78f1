/*
 * Copies a grid model's cell texts into a row-by-column array and reads single cells back with
 * bounds checks.
 */
#include "report/grid_texts.h"

#include "platform/grid/gridmodel.h"

namespace report {

GridTexts TextsOf(const GridModel& grid) {
  GridTexts t(grid.rows());
  for (int r = 0; r < grid.rows(); ++r) {
    t[r].resize(grid.cols());
    for (int c = 0; c < grid.cols(); ++c) t[r][c] = grid.text(r, c);
  }
  return t;
}

QString CellText(const GridTexts& grid, int row, int col) {
  // The column check uses this row's own length.
  if (row < 0 || row >= grid.size() || col < 0 || col >= grid[row].size()) return {};
  return grid[row][col];
}

}  // namespace report
