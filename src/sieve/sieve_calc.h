#pragma once
// The sieve set and the grading calculation of the sieve analysis, on the
// window's sieve grid and the texts of its boxes. No widgets: the window
// passes the grid model and box texts, writes the box texts of the result
// and shows its message.
//
// Every computed cell is written through its mask and read back by the next
// step, so the masks fix the precision of what follows: the retained and
// cumulative masses "#0.00", the cumulative percent retained and the percent
// passing "#0.0". The base of every percentage is the total mass T (the
// masses retained plus the mass lost through washing), not the dry mass of
// the sample, so the pan passes 0 %; the sieving loss shows separately as
// the percent of mass loss.

#include <QString>
#include <optional>
#include <vector>

#include "common/message.h"

class GridModel;

namespace sieve {

// Message titles of the window.
inline const QString kTitleWarning = QStringLiteral("Warning");
inline const QString kTitleIncomplete = QStringLiteral("Data not complete");

inline const QString kMaskMass = QStringLiteral("#0.00");
inline const QString kMaskPercent = QStringLiteral("#0.0");
inline const QString kMaskLoss = QStringLiteral("0.00");

// Labels naming the boxes and columns in messages.
inline const QString kLabelDryMass = QStringLiteral("Dry Mass of Original Sample, (g)");
inline const QString kLabelAfterWashing = QStringLiteral("Dry Mass after Washing, (g)");
inline const QString kLabelWashingLoss = QStringLiteral("Mass Loss through Washing, (g)");

struct SieveSetResult {
  int count = 0;                    // sieves written into rows 1..count
  std::optional<CalcMessage> warning;  // more than ten selected
};

// "Add/Modified": empties rows 1-10 of the sieve grid (typed masses and
// results included) and writes the selected catalogue sieves, in list order,
// into rows 1.. (name cell and opening). More than ten selected: the first
// ten are written and the result carries "Maximum number of sieve is 10".
// `selected` holds list indexes 0..19 in any order; others are ignored.
// The window then empties txtErr.
SieveSetResult BuildSieveSet(GridModel& MSHSieve, const std::vector<int>& selected);

// The list items a stored grid selects: for each row 1-10, every item whose
// trimmed text equals the row's trimmed name (a blank name selects nothing).
std::vector<int> SelectedListItems(const GridModel& MSHSieve);

struct WashingLossResult {
  bool ok = false;
  std::optional<CalcMessage> error;
  QString txtWl;  // "#0.00"
};

// Enter in txtDwp: mass lost through washing = dry mass of the sample - dry
// mass after washing, "#0.00".
WashingLossResult WashingLoss(const QString& gsoilText, const QString& dwpText);

struct CalcResult {
  bool ok = false;
  std::optional<CalcMessage> error;
  // The empty dry mass refusal changes nothing and asks the window to focus
  // txtGsoil. Every other refusal empties the computed cells and the boxes
  // below (boxesChanged), so no earlier result stays on show.
  bool focusDryMass = false;
  bool boxesChanged = false;
  QString txtErr;  // percent of mass loss: "0.00" and "%"
  // Percent passing the key sieves: a copy of the sieve's column 7, or empty
  // when the sieve is not in the set.
  QString txtP4, txtP10, txtP40, txtP200;
  float total = 0;  // T, g
  bool enableGraph = false;  // Plot Graph
};

// Calculate: fills columns 4-7 of every named row, the percent of mass loss
// and the four key-sieve boxes. gsoilText and wlText are the texts of txtGsoil
// and txtWl (empty in dry sieving).
//
// Refused with a message: the dry mass empty ("Please input Dry Wt. of Origin
// Sample before"), not above 0, or out of range; no mass typed in rows 1-10;
// a mass too large to compute with; a total mass T of 0 or less.
CalcResult Calculate(GridModel& MSHSieve, const QString& gsoilText, const QString& wlText);

}  // namespace sieve
