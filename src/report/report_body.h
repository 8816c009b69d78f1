#pragma once
// The report of one test as the preview and the print run see it: how many
// pages it has, how each page lies, the header values, and one routine that
// draws page N on a surface, for the preview page and for paper alike.
//
// A test window hands its values to the report as a ReportData snapshot; the
// body of its test code is made from that snapshot by the factory its test
// registered. A code without a registered body has no report: the preview
// shows the bare frame and the print run prints nothing after the cover.
//
// Page 1 is drawn in two steps: the shared page frame with the header block,
// then the body's page 1 below it. Later pages are drawn by the body alone.

#include <QPageLayout>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/surface/surface.h"
#include "report/brand.h"
#include "report/page_target.h"
#include "report/snapshot.h"
#include "report/titles.h"

namespace report {

// What a page routine needs besides the values: where it is drawn and the
// approver's name, looked up when the page is drawn.
struct BrandData;

struct PageContext {
  PageTarget target = PageTarget::Preview;
  QString approver;
  // The laboratory's names and logos as the page frame has them; set while
  // a page is drawn (a later page that draws its own frame uses it).
  const BrandData* brand = nullptr;
};

class ReportBody {
 public:
  explicit ReportBody(std::shared_ptr<const ReportData> data) : data_(std::move(data)) {}
  virtual ~ReportBody() = default;

  const ReportData& data() const { return *data_; }
  const QString& testCode() const { return data_->testCode; }
  const HeaderSnapshot& header() const { return data_->header; }

  // Pages after the cover, as the catalogue lists them for the test (at
  // least one).
  virtual int pageCount() const { return std::max(1, ReportPageCount(testCode())); }
  virtual QPageLayout::Orientation orientation(int page) const;
  // Draws page `page` (from 1) on a surface that holds the page's geometry.
  // For page 1 the page frame and header block are already drawn.
  virtual void drawPage(int page, surface::Surface& s, const PageContext& context) const = 0;

 private:
  std::shared_ptr<const ReportData> data_;
};

// Makes the body of a test from its window's snapshot.
using BodyFactory = std::function<std::unique_ptr<ReportBody>(std::shared_ptr<const ReportData>)>;

// Where a preview gets a fresh copy of its report: the test window's values
// as they are now, or null once that window is gone.
using ReportSource = std::function<std::shared_ptr<const ReportBody>()>;

// Sets (or, with an empty factory, removes) the body of a test code.
void RegisterReportBody(const QString& testCode, BodyFactory factory);
// The body of the snapshot's test code, or nullptr when it has none.
std::unique_ptr<ReportBody> MakeReportBody(std::shared_ptr<const ReportData> data);

// A factory for a body class constructed from its own snapshot type: the
// snapshot is handed over only when it is of that type.
template <class Body, class Data>
BodyFactory BodyOf() {
  return [](std::shared_ptr<const ReportData> data) -> std::unique_ptr<ReportBody> {
    auto own = std::dynamic_pointer_cast<const Data>(data);
    if (!own) return nullptr;
    return std::make_unique<Body>(std::move(own));
  };
}

}  // namespace report
