#pragma once
// The field density test's arithmetic by the sand-cone method, on the
// window's six grid text models: the cone and sand calibrations, the wet
// soil and the volume of each test hole, the water content, the wet and dry
// density in the field and the degree of compaction against the maximum dry
// density of the compaction test (Calculate), and the filling of that
// maximum dry density from the compaction test's saved value (the two
// "Type of Compaction" options). No widgets and no database: the window
// passes its models, shows the message and writes the summary entry.
//
// Computed cells are written through their masks (or as plain number text)
// and later steps read the written texts back, so each step works on the
// values the technician sees. Every computed cell of columns 1-6 is
// rewritten by each run: a column without its readings is left blank.

#include <QString>
#include <optional>

#include "common/message.h"

class GridModel;

namespace density {

using Message = CalcMessage;

inline const QString kTitleIncomplete = QStringLiteral("Data not complete");
inline const QString kTitleError = QStringLiteral("Error");

// pi as the calculation takes it for the mould volume.
inline constexpr double kPi = 3.141592654;

inline const QString kMaskWide = QStringLiteral("###0.00");   // masses, volumes, %, averages
inline const QString kMaskDensity = QStringLiteral("##0.00"); // mass of water, densities
inline const QString kMaskAverage = QStringLiteral("#0.00");  // average percent compaction

// The window's six grids, each shaped by ShapeGrid.
struct Grids {
  GridModel& MSHWsand;
  GridModel& MSHDsand;
  GridModel& MSHWsoil;
  GridModel& MSHVolume;
  GridModel& MSHWater;
  GridModel& MSHSummary;
};

// Where Calculate's result goes in the project's summary record.
struct SummaryEntry {
  QString table = QStringLiteral("SUMMARY");
  QString idColumn = QStringLiteral("sum_ID");
  QString recordText;  // " 1" for soil, " 2" for crushed rock
  QString column = QStringLiteral("sum_compaction");
  QString value;       // the average percent compaction as signed text (" 95.5")
};

// The summary record of a material ("Soil", "Crush"); nothing for another.
std::optional<SummaryEntry> SummaryTargetFor(const QString& material);

struct CalcResult {
  // False when Calculate stopped before writing anything (a reading that is
  // no usable number); the message then names the cell.
  bool ok = false;
  // Set when a result could not be computed: the affected cells stay blank
  // and the message says which and why. ok may still be true.
  std::optional<Message> message;
  int holes = 0;          // test holes that entered the average percent compaction
  QString averageText;    // the average through "#0.00"; empty when none
  // The summary update to make; empty when no average was computed or the
  // material has no summary record.
  std::optional<SummaryEntry> summary;
  // Print Preview may be enabled once Calculate has run to its end.
  bool enableView() const { return ok; }
};

// Calculate: fills the computed rows of the six grids (columns 1-6) and
// gives the average percent compaction and its summary entry.
//  - Cone calibration: sand in cone = initial - final for each determination
//    with an initial mass; the average over those determinations goes into
//    every column of the average row.
//  - Sand calibration: mass of sand = (mould + sand) - mould, mould volume =
//    D^2 x pi / 4 x H, sand density = mass / volume; the average density over
//    the determinations with a volume goes into every column.
//  - Each test hole: wet soil = (wet soil + pan) - pan; sand in hole =
//    initial - final - sand in cone; hole volume = sand in hole / sand
//    density; water = wet + can - dry + can, dry soil = dry + can - can,
//    w = water / dry soil x 100; wet density = wet soil / hole volume; dry
//    density = wet density / (w / 100 + 1); percent compaction = dry density
//    / maximum dry density x 100.
//  - The average percent compaction is taken over the holes that have both a
//    maximum dry density and a dry density.
// `material` chooses the summary record.
CalcResult Calculate(const Grids& grids, const QString& material);

// --- Type of Compaction ------------------------------------------------------

enum class CompactionType { None, Standard, Modified };

// As stored in den_comp: "Std", "Mod" or "" (neither option chosen).
QString CompactionTypeText(CompactionType type);
// The stored text, trimmed: "Std" and "Mod" choose an option, anything else none.
CompactionType CompactionTypeFromText(const QString& text);

// The caption of the Summary frame (and the report's Summary title):
// "Summary" alone, or followed by " (Percent Compaction for Standard
// Compaction)" / " (Percent Compaction for Modified Compaction)".
QString SummaryCaption(CompactionType type);

// Where an option reads the maximum dry density: the first row's column of
// the compaction table of the material.
struct MaxDryDensitySource {
  QString table;   // "STDSOIL", "STDCRUSH", "MODSOIL" or "MODCRUSH"
  QString column;  // "std_mdd" or "mod_mdd"
};
std::optional<MaxDryDensitySource> MaxDryDensitySourceFor(CompactionType type,
                                                          const QString& material);

// Writes the saved maximum dry density text, as stored (three blanks when
// the compaction test was never saved), into MSHSummary row 1 of every test
// hole whose wet soil + can reading (MSHWater row 1) is not 0; the other
// holes keep their text. Returns the number of holes written.
int FillMaxDryDensity(const GridModel& MSHWater, GridModel& MSHSummary, const QString& mddText);

}  // namespace density
