#pragma once
// What the CBR report is drawn from: a copy of the CBR window's values taken
// when the preview opens. The graphs are kept as the data the window drew
// them from, so the report draws them again at the page's own resolution.

#include <QString>
#include <QStringList>
#include <optional>

#include "cbr/cbr_curves.h"
#include "cbr/cbr_density.h"
#include "cbr/cbr_grids.h"
#include "report/snapshot.h"

namespace cbr {

struct CbrReportData : report::ReportData {
  Soaking soaking = Soaking::None;
  std::optional<CompactionSource> compaction;  // the compaction test chosen, if any
  QString txtOMC, txtMDD;       // its optimum moisture content and maximum dry density
  QString txtCompaction;        // its type text ("Standard Compaction", ...)
  QString txtK, txtWeight;      // proving-ring constant, surcharge
  QString cboCBR, txtCBR;       // percentage of the MDD and the design CBR
  bool designComputed = false;  // txtCBR holds a design CBR computed in the window
  report::GridTexts MSHWater;       // 6 x 7
  report::GridTexts MSHCompaction;  // 9 x 7
  report::GridTexts MSHSwell;       // 8 x 9
  report::GridTexts MSHPenetrate1;  // n x 10
  report::GridTexts mshLPC;         // 4 x 4
  QStringList mouldNumbers = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
  // The graphs as the window's boxes show them; none while a box is blank.
  std::optional<PenetrationGraph> penetrationGraph;
  std::optional<DensityGraph> densityGraph;
};

}  // namespace cbr
