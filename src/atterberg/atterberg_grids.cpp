/*
 * Lays out the liquid limit and plastic limit trial grids through one template, Shape. Each public
 * layout function hands Shape its grid's row count, captions, inclusive shaded range and merged
 * rows. Shape sets the grid size and the fixed first row and column. It then writes the headings
 * across row 0 and the captions down column 0, sizes and aligns the columns, shades the computed
 * rows in the trial columns and marks the merged rows. Finally it puts the current cell on the
 * first trial cell.
 */
#include "atterberg/atterberg_grids.h"

#include "common/colors.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace atterberg {
namespace {

// N is deduced from the merged-row array, so a one-entry array (kLLMergedRows) and a two-entry
// array (kPLMergedRows) both bind by reference without a separate count.
template <size_t N>
void Shape(GridModel& g, int rows, const QStringList& captions, int firstShaded, int lastShaded,
           const int (&mergedRows)[N], int gridWidthTw) {
  g.setRows(rows);
  g.setCols(kGridCols);
  g.setFixedRows(1);
  g.setFixedCols(1);
  const QStringList head = TrialHeadings();
  for (int c = 0; c < kGridCols; ++c) g.setText(0, c, head[c]);
  // Captions fill rows 1 to rows-1, so the list must hold rows-1 entries: 7 for the 8 liquid limit
  // rows and 8 for the 9 plastic limit rows.
  for (int r = 1; r < rows; ++r) g.setText(r, 0, captions[r - 1]);
  g.setColWidth(0, kCaptionWidthTw);
  g.setColAlignment(0, GridModel::AlignLeft);
  const int w = TrialColumnWidth(gridWidthTw);
  for (int c = 1; c <= kTrials; ++c) {
    g.setColWidth(c, w);
    g.setColAlignment(c, GridModel::AlignCenter);
  }
  // Shading stops at the trial columns, so the caption cells of the computed rows keep the grid's
  // fixed-column colour.
  for (int r = firstShaded; r <= lastShaded; ++r)
    for (int c = 1; c <= kTrials; ++c) g.setBackColor(r, c, vb::kShaded);
  for (int r : mergedRows) g.setMergeRow(r, true);
  g.setCurrent(1, 1);
}

}  // namespace

QStringList LiquidLimitCaptions() {
  return {QStringLiteral("Number of Blows "),
          QStringLiteral("Mass of can + wet soil, (g) "),
          QStringLiteral("Mass of can + dry soil, (g) "),
          QStringLiteral("Mass of can, (g) "),
          QStringLiteral("Mass of water, (g) "),
          QStringLiteral("Mass of dry soil, (g) "),
          QStringLiteral("Water content, (%)")};
}

QStringList PlasticLimitCaptions() {
  return {QStringLiteral("Mass of can + wet soil, (g) "),
          QStringLiteral("Mass of can + dry soil, (g) "),
          QStringLiteral("Mass of can, (g) "),
          QStringLiteral("Mass of water, (g) "),
          QStringLiteral("Mass of dry soil, (g) "),
          QStringLiteral("Water content, (%) "),
          QStringLiteral("Plastic Limit, (%)"),
          QStringLiteral("Average Plastic Limit, (%)")};
}

QStringList TrialHeadings() {
  QStringList head{kTestNoCaption};
  // head ends with kGridCols entries, which is the count Shape reads through head[c].
  for (int c = 1; c <= kTrials; ++c) head << QString::number(c) + QLatin1Char(' ');
  return head;
}

int TrialColumnWidth(int gridWidthTw) {
  // Divides in double before rounding, so a grid 9250 wide gives 6750 / 5 = 1350 with no integer
  // truncation.
  return int(num::CIntRound(double(gridWidthTw - kCaptionWidthTw) / kTrials));
}

void LayOutLiquidLimitGrid(GridModel& MSHLL, int gridWidthTw) {
  Shape(MSHLL, kLLRows, LiquidLimitCaptions(), kLLFirstComputed, kLLLastComputed, kLLMergedRows,
        gridWidthTw);
}

void LayOutPlasticLimitGrid(GridModel& MSHPL, int gridWidthTw) {
  Shape(MSHPL, kPLRows, PlasticLimitCaptions(), kPLFirstComputed, kPLLastComputed, kPLMergedRows,
        gridWidthTw);
}

}  // namespace atterberg
