#pragma once
// The sieve analysis report: page 1 (portrait) with the sample block, the
// sieve table, the mass-loss remark, the characteristic diameters, the
// classification and the signature block, below the page frame and header
// block the report frame draws; and page 2 (landscape), the grading chart.
// One routine per page serves the preview page and paper; the few numbers
// and words in which the two differ are chosen by the page target.

#include "platform/surface/surface.h"
#include "report/page_target.h"
#include "report/report_body.h"
#include "sieve/sieve_report_data.h"

namespace sieve {

// Y of the body top, twips from the top of the page.
constexpr double kSieveBodyTop = 3800;

// The remark under the sieve table, judging the percent mass loss (the
// text of txtErr, "0.40%") against 2 %; empty for an empty loss text.
QString MassLossRemark(const QString& lossText);

// The plasticity index of the classification heading, as the classification
// reads the limits: "NP" when a limit box says so or the plastic limit is at
// or above the liquid limit, else LL - PL in shortest form ("15.1"). With
// one box blank, LL - PL as the boxes read ("-20" for LL blank, PL 20).
QString HeadingPlasticityIndex(const QString& llText, const QString& plText);

// Draws page 1's body on a surface whose page frame and header block are
// already drawn. `approver` is printed under "Approved by " ("()" when
// empty). Leaves the report face at 15 points, not bold, DrawWidth 1.
void DrawSievePage(surface::Surface& s, const SieveReportData& data, const QString& approver,
                   report::PageTarget target);

// Draws page 2 on a surface that holds the landscape page: the chart frame,
// then the sieve points and the grading curve over it. Leaves the report
// face at 14 points, not bold, DrawWidth 1, solid lines.
void DrawGradingChartPage(surface::Surface& s, const SieveReportData& data,
                          report::PageTarget target);

// The sieve analysis report: page 1 portrait, page 2 landscape.
class SieveReportBody : public report::ReportBody {
 public:
  explicit SieveReportBody(std::shared_ptr<const SieveReportData> data);
  QPageLayout::Orientation orientation(int page) const override;
  void drawPage(int page, surface::Surface& s, const report::PageContext& context) const override;

 private:
  std::shared_ptr<const SieveReportData> data_;
};

}  // namespace sieve
