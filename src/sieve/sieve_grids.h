#pragma once
// The grids of the sieve analysis window and their shapes, shared by the
// window, the calculations, the report and the tests.
//
// MSHSieve: the sieve grid the technician sees (caption row and ten sieve
// rows; name, opening and the two masses typed, the rest computed).
// MSHData, MSH2, MSH3: the hidden working grids of the grading curve (the
// grading points, the smoothed curve's tangents and the smoothed curve), kept
// by the window for the report's chart page.

#include <QString>

#include "platform/grid/gridmodel.h"

namespace sieve {

// MSHSieve.
inline constexpr int kSieveRows = 11;  // caption row + ten sieves
inline constexpr int kSieveCols = 8;
inline constexpr int kFirstSieveRow = 1;
inline constexpr int kLastSieveRow = 10;
inline constexpr int kMaxSieves = 10;

// MSHSieve columns.
enum SieveCol : int {
  kColName = 0,           // five blanks and the sieve name
  kColOpening = 1,        // opening, mm (catalogue text)
  kColMassSieve = 2,      // mass of the empty sieve, g (typed)
  kColMassSieveSoil = 3,  // mass of sieve and retained soil, g (typed)
  kColRetained = 4,       // mass retained, g, "#0.00"
  kColCumulative = 5,     // cumulative mass retained, g, "#0.00"
  kColCumulativePercent = 6,  // cumulative percent retained, "#0.0"
  kColPassing = 7,        // percent passing, "#0.0"
};
inline constexpr int kFirstInputCol = kColMassSieve;
inline constexpr int kLastInputCol = kColMassSieveSoil;
inline constexpr int kFirstComputedCol = kColRetained;
inline constexpr int kLastComputedCol = kColPassing;

// Geometry of MSHSieve, twips.
inline constexpr int kSieveGridWidthTw = 9255;
inline constexpr int kSieveGridHeightTw = 3420;
inline constexpr int kCaptionRowHeightTw = 800;
// The ten sieve rows share the rest of the grid's height.
inline constexpr int kSieveRowHeightTw = (kSieveGridHeightTw - kCaptionRowHeightTw) / 10;

// The three-line captions of the columns (lines joined by CR LF).
QString SieveCaption(int col);

// Gives MSHSieve its shape: 11 x 8, caption row fixed, no fixed column, the
// caption row 800 twips high and the sieve rows 262, every column the
// grid's width / 8 (1157 twips), cells centred, the captions centred except
// column 0's (left), the computed cells (rows 1-10, columns 4-7) shaded, and
// the current cell at row 10, column 7. Cell texts of rows 1-10 are kept.
void ShapeSieveGrid(GridModel& MSHSieve);

// The hidden working grids, owned by the window for its lifetime and
// rewritten by every plot: MSHData (grading points: size, percent passing),
// MSH2 (the smoothed curve's widths, secant slopes and tangents), MSH3 (the
// smoothed curve: size, percent passing). Row 0 of each is a header that
// holds no text.
struct WorkGrids {
  GridModel MSHData{kSieveRows, 2, 1, 0};
  GridModel MSH2{2, 3, 1, 0};
  GridModel MSH3{2, 2, 1, 0};
};

}  // namespace sieve
