#pragma once
// What the compaction report is drawn from: a copy of the compaction
// window's values taken when the preview opens.

#include <QImage>
#include <QString>
#include <optional>

#include "compaction/curve_step.h"
#include "compaction/graph_scale.h"
#include "report/snapshot.h"

namespace compaction {

struct CompactionReportData : report::ReportData {
  report::GridTexts MSHWt;       // 8 x 7
  report::GridTexts MSHDensity;  // 7 x 7
  QString cboLayer, cboBlow, cboWt;
  QString txtDia, txtHeight;
  QString txtOMC, txtDmax;
  // The two graph boxes as the window shows them (pasted on the preview),
  // with their sizes in twips and the plot's offset inside the outer box.
  QImage picgraph1;
  QImage picGraph;
  double picgraph1WidthTw = 6855, picgraph1HeightTw = 4575;
  double picGraphLeftTw = kPlotLeft, picGraphTopTw = kPlotTop;
  double picGraphWidthTw = kPlotWidth, picGraphHeightTw = kPlotHeight;
  // The curve step the graph shows, drawn again on paper at the printer's
  // resolution; none while the graph shows its empty frame.
  std::optional<CurveStepResult> curve;
};

}  // namespace compaction
