#pragma once
// Calibration points and trial readings shared by the specific gravity tests.

#include <QString>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/grid/gridmodel.h"
#include "specific_gravity/specific_gravity_grids.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace sgtest {

// (temperature, mass) as typed.
using Points = std::vector<std::pair<QString, QString>>;

// A 500 mL flask from 20 to 40 degrees: the quadratic form fits best.
inline const Points kFivePoints = {{"20", "665.70"}, {"25", "665.10"}, {"30", "664.30"},
                                   {"35", "663.40"}, {"40", "662.20"}};
// Seven points at uneven temperatures.
inline const Points kSevenPoints = {{"18.5", "661.95"}, {"21.0", "661.62"}, {"23.4", "661.27"},
                                    {"26.2", "660.82"}, {"29.8", "660.18"}, {"33.1", "659.55"},
                                    {"36.5", "658.83"}};
// A 1000 mL flask: flask + water above 1000 g.
inline const Points kHeavyFlask = {{"20", "1252.40"}, {"24", "1251.70"}, {"28", "1250.80"},
                                   {"32", "1249.70"}};

// Lays out a calibration grid as the window has it and fills rows 1.. with
// the points.
inline void FillCalibration(GridModel& g, const Points& points) {
  specific_gravity::LayOutCalibrationGrid(g);
  int r = 1;
  for (const auto& [t, m] : points) {
    g.setText(r, specific_gravity::kTemperatureCol, t);
    g.setText(r, specific_gravity::kMassCol, m);
    ++r;
  }
}

// One trial's typed readings.
struct TrialReadings {
  QString temperature, flaskWaterSoil, container, drySoilContainer, containerMass;
};

// Lays out a trial grid as the window has it and fills columns 1.. with the
// readings.
inline void FillTrials(GridModel& g, const std::vector<TrialReadings>& trials) {
  using namespace specific_gravity;
  LayOutSpecificGrid(g);
  int c = 1;
  for (const TrialReadings& t : trials) {
    g.setText(kTrialTemperatureRow, c, t.temperature);
    g.setText(kFlaskWaterSoilRow, c, t.flaskWaterSoil);
    g.setText(kContainerNoRow, c, t.container);
    g.setText(kDrySoilContainerRow, c, t.drySoilContainer);
    g.setText(kContainerRow, c, t.containerMass);
    ++c;
  }
}

// Three trials read against the curve Wa = -0.2 T + 680.43: their specific
// gravities are 2.66, 2.65 and 2.60, whose mean as written is 2.64 (the mean
// of the unrounded values would give 2.63).
inline const std::vector<TrialReadings> kThreeTrials = {
    {"25", "706.71", "C1", "85.32", "35.20"},
    {"26.5", "706.70", "C2", "86.10", "35.40"},
    {"24", "706.30", "C3", "84.95", "35.10"}};

}  // namespace sgtest
