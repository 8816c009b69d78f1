#pragma once
// The compaction test's arithmetic on the window's grid text models: water
// contents, mould volume, wet and dry densities (Calculate) and the gathering
// of the curve points. No widgets: the window passes its models and box texts
// and shows the message of a refused step.
//
// Every computed cell is written through "#0.00" and read back as text, so
// each later step works on the rounded values the technician sees.

#include <QString>
#include <optional>
#include <vector>

#include "common/message.h"

class GridModel;

namespace compaction {

// A message for the window to show in a message box.
using Message = CalcMessage;

// Grid layout of the window (rows and columns counted from 0).
inline constexpr int kSamples = 6;           // sample columns 1..6
inline constexpr int kWtRows = 8;            // MSHWt: 8 x 7
inline constexpr int kDensityRows = 7;       // MSHDensity: 7 x 7
inline constexpr int kGridCols = 7;
inline constexpr int kDataGridHeight = 2415; // MSHData height, twips
inline const QString kMaskTwo = QStringLiteral("#0.00");
// What Calculate writes into a computed cell before computing it.
inline const QString kFiveBlanks = QStringLiteral("     ");

// Message titles of the window.
inline const QString kTitleIncomplete = QStringLiteral("Data not complete");
inline const QString kTitleWarning = QStringLiteral("Warning");

// The mould volume pi D^2 H / 4 in cm^3, formed as D^2 x (H x 4 x atan 1) / 4.
double MouldVolume(double diameter, double height);

struct CalcResult {
  bool ok = false;
  std::optional<Message> error;  // set when Calculate refused to run
  double volume = 0;             // mould volume, cm^3 (0 when no sample needed it)
  // True when page 1 ("Compaction Parameters Determination") may be enabled.
  bool enablePage1() const { return ok; }
};

// Calculate: fills MSHWt rows 5-7 and MSHDensity rows 3-6 of columns 1-6.
// Computed rows are first set to five blanks. A sample column with a mould
// mass needs a diameter and a height above 0: otherwise nothing is written
// and the result carries the message. So it is when a mass it reads (or the
// mould size it needs) is a number too large for a double: the message names
// the cell ("Mass of Can, (g) of sample 3 is not a number the program can
// use."). diaText/heightText are the texts of txtDia and txtHeight.
CalcResult Calculate(GridModel& MSHWt, GridModel& MSHDensity, const QString& diaText,
                     const QString& heightText);

// One curve point as the window holds it in MSHData: the texts copied from
// MSHDensity rows 3 and 6, and their numeric values.
struct CurvePoint {
  QString wText;  // water content, %
  QString dText;  // dry density, g/cm^3
  double w = 0;
  double d = 0;
  static CurvePoint FromTexts(const QString& w, const QString& d);
};

// Number of leading sample columns with a non-zero mould mass (MSHDensity
// row 2); the first column without one ends the count (at most 6).
int CountSamples(const GridModel& MSHDensity);

// The curve points of MSHDensity, gathered into MSHData: Rows = n + 1 and
// rows 1..n hold the water content (column 0) and dry density (column 1)
// texts as they stand. dataGridHeight > 0 (the page change) also sets the
// height of each data row to (dataGridHeight - 700) / n twips; the curve step
// passes 0 and leaves the heights. Returns n.
int GatherPoints(const GridModel& MSHDensity, GridModel& MSHData, int dataGridHeight = 0);

// The points held in MSHData rows 1..Rows-1.
std::vector<CurvePoint> ReadPoints(const GridModel& MSHData);

}  // namespace compaction
