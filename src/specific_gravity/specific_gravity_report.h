#pragma once
// The specific gravity report page: its body below the header block (the
// calibration table, the equation of the calibration curve and its R
// squared, the calibration graph, the testing table and the signature
// block), drawn on the preview surface or on the printer by one routine.
// The page frame and the header block are drawn before it by the report
// frame. Every value is printed as the window shows it; nothing is computed.

#include <QRectF>
#include <QString>

#include "platform/surface/surface.h"
#include "report/page_target.h"
#include "report/report_body.h"
#include "report/snapshot.h"
#include "specific_gravity/calibration_scale.h"

namespace specific_gravity {

// Y of the body top, twips from the top of the page.
inline constexpr double kReportBodyTop = 4500;
// The signature block's base, in body line heights from the top of the page.
inline constexpr double kPreviewSignatureBase = 29.5;
inline constexpr double kPaperSignatureBase = 29.4;

// What the page is drawn from: a copy of the window's values taken when the
// preview opens (the header with the names comes with the common part).
struct SpecificGravityReportData : report::ReportData {
  report::GridTexts MSHCalibration;  // 8 x 3: point number, flask + water, temperature
  report::GridTexts MSHSpecific;     // 11 x 4: the trials in columns 1..3
  QString txtFormula;                // equation of the calibration curve
  QString txtR;                      // its R squared
  CalibrationGraphData graph;        // the calibration graph as the window shows it
};


// Draws the body on a surface whose page frame and header block are already
// drawn. `approver` is printed in parentheses under "Approved by " (empty
// prints "()"). The graph is drawn in place by the window's graph routine,
// at the page's resolution. Leaves the report face at 13 points, not bold.
void DrawSpecificGravityBody(surface::Surface& s, const SpecificGravityReportData& d,
                             const QString& approver, report::PageTarget target);

// Where the body places the calibration graph's outer box on the surface:
// at the right margin, its top one body line below the body top (a line
// of the report face at 13 points). The surface's font is left as it was.
QRectF CalibrationGraphRect(surface::Surface& s);

// The specific gravity report: one portrait page.
class SpecificGravityReportBody : public report::ReportBody {
 public:
  explicit SpecificGravityReportBody(std::shared_ptr<const SpecificGravityReportData> data);
  void drawPage(int page, surface::Surface& s, const report::PageContext& context) const override;

 private:
  std::shared_ptr<const SpecificGravityReportData> data_;
};

}  // namespace specific_gravity
