#pragma once
// The "Compaction Curve" step in one call, for the window: gathers the curve
// points, scales the graph, computes the spline and its highest point, the
// air-void line when asked for, and the summary entry to write. The window
// then draws what the result holds and writes the summary.
//
// A refused step (too few points, equal neighbouring water contents, a flat
// density spread, ...) carries one message and nothing else is computed. A
// missing Gs or a bad percentage only leaves out the air-void line (its
// message is in airVoid->error); the results and the summary entry stand.

#include <QString>
#include <optional>
#include <vector>

#include "compaction/compaction_calc.h"
#include "compaction/compaction_summary.h"
#include "compaction/graph_scale.h"
#include "compaction/spline.h"

class GridModel;

namespace compaction {

struct CurveStepOptions {
  double plotWidth = kPlotWidth;    // picGraph, twips
  double plotHeight = kPlotHeight;
  double interval = kCurveInterval;
  bool airVoidLine = false;  // chkSatLine ticked
  QString airVoidText;       // cboSr text ("0%", "20%", ...)
  QString gsText;            // txtGs text
  QString testCode;          // gTestCode
  QString material;          // gMaterial
};

struct CurveStepResult {
  bool ok = false;
  std::optional<Message> error;
  std::vector<CurvePoint> points;       // MSHData rows 1..n
  GraphScale scale;
  CurveResult curve;                    // rows, mdd/omc and their texts
  std::optional<AirVoidLine> airVoid;   // only when asked for
  std::optional<SummaryEntry> summary;  // nothing for an unknown test code or material
};

// MSHDensity is read; MSHData receives the points (rows and texts, heights
// unchanged); tables receives the spline's working tables.
CurveStepResult RunCurveStep(const GridModel& MSHDensity, GridModel& MSHData,
                             SplineTables& tables, const CurveStepOptions& options);

}  // namespace compaction
