#pragma once
// The two trial grids of the Atterberg limits window, MSHLL (liquid limit,
// cup trials) and MSHPL (plastic limit, thread trials), as text models: their
// shape, captions, column widths, alignment and the shading of the computed
// rows. The window, the calculation, the cell editors and the report page
// share the row numbers named here.

#include <QString>
#include <QStringList>

class GridModel;

namespace atterberg {

// Trials stand in columns 1..kTrials of both grids; column 0 holds the captions.
inline constexpr int kTrials = 5;
inline constexpr int kGridCols = kTrials + 1;

// MSHLL rows.
enum LiquidLimitRow : int {
  kLLBlows = 1,         // number of blows N (input; a trial is used while it is not 0)
  kLLWetCan = 2,        // mass of can + wet soil, g (input)
  kLLDryCan = 3,        // mass of can + dry soil, g (input)
  kLLCan = 4,           // mass of can, g (input)
  kLLWater = 5,         // mass of water, g (computed)
  kLLDrySoil = 6,       // mass of dry soil, g (computed)
  kLLWaterContent = 7,  // water content w, % (computed)
  kLLRows = 8,
};

// MSHPL rows.
enum PlasticLimitRow : int {
  kPLWetCan = 1,         // mass of can + wet soil, g (input; a trial is used while it is not 0)
  kPLDryCan = 2,         // mass of can + dry soil, g (input)
  kPLCan = 3,            // mass of can, g (input)
  kPLWater = 4,          // mass of water, g (computed)
  kPLDrySoil = 5,        // mass of dry soil, g (computed)
  kPLWaterContent = 6,   // water content, % (computed)
  kPLPlasticLimit = 7,   // plastic limit of the trial, % (computed)
  kPLAverage = 8,        // average plastic limit, % (computed, the same in every used column)
  kPLRows = 9,
};

// Computed rows of each grid, inclusive.
inline constexpr int kLLFirstComputed = kLLWater, kLLLastComputed = kLLWaterContent;
inline constexpr int kPLFirstComputed = kPLWater, kPLLastComputed = kPLAverage;

// Sizes of the window's grids and the caption column, twips.
inline constexpr int kGridWidthTw = 9240;
inline constexpr int kLLGridHeightTw = 1940;
inline constexpr int kPLGridHeightTw = 2180;
inline constexpr int kCaptionWidthTw = 2500;

// Captions, as the grids store them (trailing blanks included).
inline const QString kTestNoCaption = QStringLiteral("Test No. ");
QStringList LiquidLimitCaptions();  // rows 1..7 of MSHLL
QStringList PlasticLimitCaptions(); // rows 1..8 of MSHPL
// Row 0 of both grids: "Test No. ", then "1 " .. "5 ".
QStringList TrialHeadings();

// Rows whose neighbouring cells with equal texts show as one cell: row 0 of
// both grids and the average row of MSHPL.
inline constexpr int kLLMergedRows[] = {0};
inline constexpr int kPLMergedRows[] = {0, kPLAverage};

// Width of each trial column: (grid width - 2500) / 5 to the nearest twip,
// a tie going to the even number (1348 at 9240).
int TrialColumnWidth(int gridWidthTw = kGridWidthTw);

// Gives MSHLL its shape: 8 x 6, one fixed row and column, captions, widths,
// centred trial columns, rows 5-7 of the trial columns shaded, row 0
// merging equal neighbours. Texts of the trial cells are kept.
void LayOutLiquidLimitGrid(GridModel& MSHLL, int gridWidthTw = kGridWidthTw);
// Gives MSHPL its shape: 9 x 6, rows 4-8 of the trial columns shaded, rows
// 0 and 8 merging equal neighbours.
void LayOutPlasticLimitGrid(GridModel& MSHPL, int gridWidthTw = kGridWidthTw);

}  // namespace atterberg
