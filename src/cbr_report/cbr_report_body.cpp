/*
 * Routes page 1 to DrawCbrPage1 with the approver and page 2 to DrawCbrPage2 with the context's
 * brand, or LoadBrand's when none is given; any other page draws nothing.
 */
#include "cbr_report/cbr_pages.h"

namespace cbr {

CbrReportBody::CbrReportBody(std::shared_ptr<const CbrReportData> data)
    : ReportBody(data), data_(std::move(data)) {}

void CbrReportBody::drawPage(int page, surface::Surface& s, const report::PageContext& context) const {
  if (page == 1) DrawCbrPage1(s, *data_, context.approver);
  else if (page == 2) DrawCbrPage2(s, *data_, context.brand ? *context.brand : report::LoadBrand());
}

}  // namespace cbr
