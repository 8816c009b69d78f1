/*
 * Shapes the two grids of the specific gravity window and sorts the rows of MSHSpecific into
 * computed and typed ones. Each layout sets the size, fixed row and column, alignment, column
 * widths and row heights worked out from the given size in twips, and the captions.
 * LayOutSpecificGrid also uses IsComputedRow to decide which trial cells are shaded.
 */
#include "specific_gravity/specific_gravity_grids.h"

#include "common/colors.h"
#include "common/numbers.h"
#include "platform/grid/gridmodel.h"

namespace specific_gravity {
namespace {

// A width or height worked out from the grid's size, in whole twips.
int WholeTwips(double tw) { return int(num::CIntRound(tw)); }

}  // namespace

// Rows 2 and 7..10 count as computed. Row 0 and rows outside 0..10 are neither computed nor input.
bool IsComputedRow(int row) {
  return row == kFlaskWaterRow || (row >= kDrySoilRow && row <= kAverageRow);
}

// Rows 1 and 3..6 count as input, so no row is both computed and input.
bool IsInputRow(int row) {
  return row == kTrialTemperatureRow || (row >= kFlaskWaterSoilRow && row <= kContainerRow);
}

const QStringList& CalibrationCaptions() {
  static const QStringList captions = {
      QStringLiteral("No."), QStringLiteral("Flask + Water\r\n(g)"),
      QStringLiteral("Temperature\r\n(celsius)")};
  return captions;
}

const QStringList& SpecificCaptions() {
  static const QStringList captions = {
      QStringLiteral("Temperature, (Degree Celsius)"),
      QStringLiteral("Mass of Flask + Water, (g)"),
      QStringLiteral("Mass of Flask + Water + Soil, (g)"),
      QStringLiteral("Container No."),
      QStringLiteral("Mass of Dry Soil + Container, (g)"),
      QStringLiteral("Mass of Container, (g)"),
      QStringLiteral("Dry Soil, (g)"),
      QStringLiteral("Correction Factor, K"),
      QStringLiteral("Specific Gravity at 20 Degree Celsius, Gs"),
      QStringLiteral("Average Specific Gravity, Gs(avg)")};
  return captions;
}

void LayOutCalibrationGrid(GridModel& g, int widthTw, int heightTw) {
  g.setRows(kCalibrationRows);
  g.setCols(kCalibrationCols);
  g.setFixedRows(1);
  g.setFixedCols(1);
  // "^" centres each column and its caption.
  const QStringList& captions = CalibrationCaptions();
  g.setFormatString(QStringLiteral("^") + captions[0] + QStringLiteral("|^") + captions[1] +
                    QStringLiteral("|^") + captions[2]);
  g.setColWidth(kPointNumberCol, kPointNumberWidthTw);
  // With the default width, (3015 - 400) / 2 = 1307.5, which is rounded to a whole twip and used
  // for both data columns.
  const int dataWidth = WholeTwips((widthTw - kPointNumberWidthTw) / 2.0);
  g.setColWidth(kMassCol, dataWidth);
  g.setColWidth(kTemperatureCol, dataWidth);
  // The caption row holds two lines; the seven points share the rest.
  g.setRowHeight(0, kCalibrationCaptionHeightTw);
  // Integer division: with the defaults, (1940 - 450) / 7 = 212, and the 6 twips left over go to
  // no row.
  const int pointHeight = (heightTw - kCalibrationCaptionHeightTw) / kCalibrationPoints;
  for (int r = 1; r <= kCalibrationPoints; ++r) {
    g.setRowHeight(r, pointHeight);
    g.setText(r, kPointNumberCol, QString::number(r));
  }
}

void LayOutSpecificGrid(GridModel& g, int widthTw, int heightTw) {
  g.setRows(kSpecificRows);
  g.setCols(kSpecificCols);
  g.setFixedRows(1);
  g.setFixedCols(1);
  // Row 0 carries no captions; every column and fixed cell is centred, then
  // the caption column reads from the left.
  g.setFormatString(QStringLiteral("^|^|^|^"));
  g.setColAlignment(0, GridModel::AlignLeft);
  g.setColWidth(0, kCaptionWidthTw);
  // With the defaults, (9255 - 3500) / 3 - 10 = 1908.33, rounded to 1908 for each trial column.
  const int trialWidth = WholeTwips((widthTw - kCaptionWidthTw) / 3.0 - 10);
  for (int c = 1; c <= kTrials; ++c) g.setColWidth(c, trialWidth);
  // Every row gets height / 11.5 first (4095 / 11.5 gives 356), and only afterwards is row 0 set
  // taller (4095 / 9.5 gives 431), so these two steps must stay in this order.
  const int rowHeight = WholeTwips(heightTw / 11.5);
  for (int r = 0; r < kSpecificRows; ++r) g.setRowHeight(r, rowHeight);
  g.setRowHeight(0, WholeTwips(heightTw / 9.5));
  const QStringList& captions = SpecificCaptions();
  // Caption index r - 1 puts SpecificCaptions()[0] on row 1.
  for (int r = 1; r < kSpecificRows; ++r) g.setText(r, 0, captions[r - 1]);
  for (int r = 1; r < kSpecificRows; ++r)
    if (IsComputedRow(r))
      for (int c = 1; c <= kTrials; ++c) g.setBackColor(r, c, vb::kShaded);
}

}  // namespace specific_gravity
