#pragma once
// The two grids of the specific gravity window as the window shows them: the
// flask calibration points (MSHCalibration, on the calibration tab) and the
// three trial determinations (MSHSpecific, on the data tab). The window, the
// calculations, the report page and the tests share these shapes and names.

#include <QString>
#include <QStringList>

class GridModel;

namespace specific_gravity {

// --- MSHCalibration: 8 x 3, row 0 and column 0 fixed -------------------------
inline constexpr int kCalibrationRows = 8;
inline constexpr int kCalibrationCols = 3;
inline constexpr int kCalibrationPoints = 7;  // rows 1..7
// Columns.
inline constexpr int kPointNumberCol = 0;  // "1".."7"
inline constexpr int kMassCol = 1;         // mass of flask + water, g
inline constexpr int kTemperatureCol = 2;  // water temperature, degrees Celsius
// Size of the grid on the window, twips.
inline constexpr int kCalibrationWidthTw = 3015;
inline constexpr int kCalibrationHeightTw = 1940;
inline constexpr int kPointNumberWidthTw = 400;
inline constexpr int kCalibrationCaptionHeightTw = 450;

// --- MSHSpecific: 11 x 4, row 0 and column 0 fixed; columns 1..3 trials ------
inline constexpr int kSpecificRows = 11;
inline constexpr int kSpecificCols = 4;
inline constexpr int kTrials = 3;
// Rows.
inline constexpr int kTrialTemperatureRow = 1;  // T, degrees Celsius (input)
inline constexpr int kFlaskWaterRow = 2;        // Wa from the calibration curve (computed)
inline constexpr int kFlaskWaterSoilRow = 3;    // Wb (input)
inline constexpr int kContainerNoRow = 4;       // a label, not a number (input)
inline constexpr int kDrySoilContainerRow = 5;  // input
inline constexpr int kContainerRow = 6;         // input
inline constexpr int kDrySoilRow = 7;           // Ws (computed)
inline constexpr int kCorrectionRow = 8;        // K (computed)
inline constexpr int kGsRow = 9;                // Gs at 20 degrees Celsius (computed)
inline constexpr int kAverageRow = 10;          // average Gs (computed, one merged cell)
// Size of the grid on the window, twips.
inline constexpr int kSpecificWidthTw = 9255;
inline constexpr int kSpecificHeightTw = 4095;
inline constexpr int kCaptionWidthTw = 3500;
// The only row whose equal neighbouring texts show as one merged cell.
inline constexpr int kMergedRow = kAverageRow;

// Rows of MSHSpecific that Calculate writes (shaded) and that the technician types.
bool IsComputedRow(int row);
bool IsInputRow(int row);

// Captions of MSHCalibration row 0, columns 0..2 (the units on a second line).
const QStringList& CalibrationCaptions();
// Captions of MSHSpecific column 0, rows 1..10 (index 0 is row 1).
const QStringList& SpecificCaptions();

// Gives MSHCalibration its shape: 8 x 3, captions, the point numbers "1".."7"
// in column 0, every cell centred, column 0 400 twips and the two data
// columns (width - 400) / 2 each, the caption row two lines high and the
// seven point rows sharing the rest of the height. Typed cells keep their
// text.
void LayOutCalibrationGrid(GridModel& g, int widthTw = kCalibrationWidthTw,
                           int heightTw = kCalibrationHeightTw);

// Gives MSHSpecific its shape: 11 x 4, the row captions (left-aligned), trial
// columns centred, column 0 3500 twips and each trial column
// (width - 3500) / 3 - 10, every row height / 11.5 high but row 0 height / 9.5,
// and the computed cells (rows 2 and 7..10 of the trials) shaded. Typed and
// computed cells keep their text.
void LayOutSpecificGrid(GridModel& g, int widthTw = kSpecificWidthTw,
                        int heightTw = kSpecificHeightTw);

}  // namespace specific_gravity
