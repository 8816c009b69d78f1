#pragma once
// The CBR test's Calculate and "Penetration Intervals" on the window's grid
// text models: water contents, wet and dry densities, the dry density of each
// mould in the results grid, elapsed times and swell of soaked moulds, loads
// and stresses of the penetration readings.
//
// Every computed cell is written through its mask and read back as text, so
// each later step (and the curve fits, graphs and report) works on the
// rounded values the technician sees. A derived cell whose inputs are blank
// is cleared, so no result from an earlier run stays beside changed inputs.

#include <QString>
#include <optional>

#include "cbr/cbr_grids.h"
#include "common/message.h"
#include "common/text.h"

class GridModel;

namespace cbr {

inline const QString kTitleWarning = QStringLiteral("Warning");
inline const QString kTitleErrorWarning = QStringLiteral("Error Warning");
inline const QString kTitleIncomplete = QStringLiteral("Data not complete");
inline const QString kNoKConstant = QStringLiteral("Please input K-constant before calculation");

inline const QString kMaskTwo = QStringLiteral("#0.00");   // water content, densities, swell, stress
inline const QString kMaskOne = QStringLiteral("#0.0");    // load, CBR
inline const QString kMaskPenetration = QStringLiteral("0.000");

// The piston's end area: stress = load / 3 in^2.
inline constexpr double kPistonAreaSqIn = 3;
// Swell in % of the sample height: dial reading (mm) / height (cm) x 10.
inline constexpr double kSwellFactor = 10;
// "Penetration Intervals": 0.000 to 0.200 in, nine rows 0.025 in apart.
inline constexpr int kIntervalRows = 9;
inline constexpr double kIntervalIn = 0.025;

// The grids Calculate reads and writes.
struct CalcGrids {
  GridModel& MSHWater;
  GridModel& MSHCompaction;
  GridModel& mshLPC;
  GridModel& MSHSwell;
  GridModel& MSHPenetrate1;
};

struct CalcResult {
  bool ok = false;                   // ran to its end
  std::optional<CalcMessage> error;  // "Warning" (no K) or "Error Warning"
  // "Load-Penetration Curve" may be enabled.
  bool enableCurves() const { return ok; }
};

// Calculate, in order: water contents of columns 1-3 then 4-6 (each pass
// stops at the first blank can number), wet and dry densities of columns 1-3
// then 4-6 (each pass stops at the first blank number of blows) with the
// dry densities copied into mshLPC row 1 (after soaking over before; under
// "Both" columns 1 and 4 into mshLPC columns 1 and 2), elapsed times and
// swell ("Soaked" and "Both" only), loads and stresses of every penetration
// row. txtK blank: the "Warning" and nothing changes. A division by zero, a
// result too large, a swell date that is not a date or a number too large
// for a double stops the run with an "Error Warning" naming the cause; what
// was written before it stays.
CalcResult Calculate(const CalcGrids& grids, const QString& txtKText, Soaking soaking);

// "Penetration Intervals": nine rows with the penetrations "0.000" to
// "0.200" in column 0 (other cells of rows 0..8 kept, later rows dropped),
// their load and stress cells shaded, the current cell at (8, 0) where the
// window opens the penetration editor.
void PenetrationIntervals(GridModel& MSHPenetrate1);

}  // namespace cbr
