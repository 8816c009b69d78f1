/*
 * Runs the curve step as a chain of stages: gather and check the points, scale the graph, fit the
 * curve. The first stage that fails puts its message in the result and returns with ok false. Only
 * after all three succeed are the optional air-void line and the summary entry added, and a failed
 * air-void line still leaves ok true.
 */
#include "compaction/curve_step.h"

#include "platform/grid/gridmodel.h"

namespace compaction {

CurveStepResult RunCurveStep(const GridModel& MSHDensity, GridModel& MSHData,
                             SplineTables& tables, const CurveStepOptions& options) {
  CurveStepResult res;
  // No height is passed, so MSHData keeps the row heights set on the page change.
  GatherPoints(MSHDensity, MSHData);
  res.points = ReadPoints(MSHData);
  if (auto err = CheckCurvePoints(res.points, options.interval)) {
    res.error = err;
    return res;
  }
  GraphScaleResult scale = ComputeGraphScale(res.points, options.plotWidth, options.plotHeight);
  if (!scale.ok) {
    res.error = scale.error;
    return res;
  }
  res.scale = std::move(scale.scale);
  res.curve = ComputeCurve(res.points, tables, options.interval);
  if (!res.curve.ok) {
    res.error = res.curve.error;
    return res;
  }
  // The air-void line needs the finished scale, so it comes after ComputeGraphScale.
  if (options.airVoidLine)
    res.airVoid = ComputeAirVoidLine(options.airVoidText, options.gsText, res.scale);
  res.summary =
      SummaryEntryFor(options.testCode, options.material, res.curve.omcText, res.curve.mddText);
  res.ok = true;
  return res;
}

}  // namespace compaction
