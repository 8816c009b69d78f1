/*
 * Builds the report body that the report frame tests draw. Data fills a SampleData with a test
 * code, a material, the Header values and a small graph image painted on an ImageSurface. Report
 * then sets the page count and the side-turning flag and wraps the data in a SampleBody.
 * SampleBody keeps its own typed pointer to the same data: pageCount, orientation and drawPage
 * read the test-only fields, while the ReportBody base answers header(). WriteBrand stores the lab
 * names and a person list in the brand database.
 */
#pragma once
// A report body of a made-up test, the header values a test window hands
// over, and the brand data: what the report frame tests draw and print.

#include <QString>
#include <cmath>
#include <memory>

#include "store/branddb.h"
#include "platform/surface/imagesurface.h"
#include "report/report_body.h"
#include "report/signature.h"
#include "report/snapshot.h"

namespace fixture {

// Fixed header values. The lab name carries a CR LF so the title spans two lines, and the status
// path has a space inside the file name.
inline report::HeaderSnapshot Header() {
  report::HeaderSnapshot h;
  h.labName = QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน\r\nStandard Compaction Test");
  h.statusPath = QStringLiteral("Database File is /home/lab/projects/TALU_Highway 3012.mdb");
  h.client = QStringLiteral("Department of Rural Roads");
  h.reportNo = QStringLiteral("CT-2024/017");
  h.project = QStringLiteral("Widening of Highway 3012, km 14+200 - km 21+650");
  h.location = QStringLiteral("Borrow pit B2, Ban Nong Khai");
  h.soil = QStringLiteral("Lateritic gravel (A-2-4)");
  h.testDate = QDate(2004, 3, 9);
  h.tester = QStringLiteral("Somchai Jaidee");
  h.checker = QStringLiteral("Malee Srisuk");
  h.position = QStringLiteral("Sta. 14+350, RT 3.5 m");
  return h;
}

// A report body of the shape every test's has: page 1 below the header
// block, a table of texts, a pasted picture and the signature block, and on
// request a second page (turned on its side when asked).
struct SampleData : report::ReportData {
  // Read by pageCount. Data leaves it at one and Report overwrites it.
  int pages = 1;
  // Only page 2 turns. A third or later page stays portrait even when this is set.
  bool landscapeSecond = false;
  // While null, drawPage skips the picture.
  QImage graph;
};

class SampleBody : public report::ReportBody {
 public:
  // Base classes are initialised before members, so ReportBody receives its copy of the pointer
  // before data_ takes it by move. Both point at the same SampleData.
  explicit SampleBody(std::shared_ptr<const SampleData> data)
      : ReportBody(data), data_(std::move(data)) {}
  int pageCount() const override { return data_->pages; }
  QPageLayout::Orientation orientation(int page) const override {
    // Example: with three pages and landscapeSecond set, the pages come out Portrait, Landscape,
    // Portrait.
    return page == 2 && data_->landscapeSecond ? QPageLayout::Landscape : QPageLayout::Portrait;
  }
  void drawPage(int page, surface::Surface& s, const report::PageContext& c) const override {
    s.setFontName(QStringLiteral("DilleniaUPC"));
    s.setFontSize(13);
    // Page 2 draws only a title and a box 500 units inside the left and right edges, then returns
    // without a signature block.
    if (page == 2) {
      s.setCurrent(1000, 1000);
      s.print(QStringLiteral("Sample page 2"));
      s.line(500, 2000, s.scaleWidth() - 500, s.scaleHeight() - 1500, surface::LineForm::Box);
      return;
    }
    s.setCurrent(700, 3900);
    s.print(QStringLiteral("Sample body value 12.34"));
    // The box spans y 4300 to 6000. The target text at 4500 sits inside it and differs between
    // printer and preview, so a test can tell which target drew the page.
    s.line(500, 4300, s.scaleWidth() - 500, 6000, surface::LineForm::Box);
    s.setCurrent(700, 4500);
    s.print(c.target == report::PageTarget::Printer ? QStringLiteral("on paper")
                                                      : QStringLiteral("on the preview"));
    if (!data_->graph.isNull())
      s.paintPicture(surface::Picture{data_->graph, QSizeF(3000, 2000)}, 700, 6500, 3000, 2000);
    // Tester and checker come from the report header, and the approver from the page context the
    // frame passes in.
    report::DrawSignatureBlock(s, {header().tester, header().checker, c.approver},
                               report::CompactionSignatureLayout());
  }

 private:
  std::shared_ptr<const SampleData> data_;
};

// The graph is a 3000 by 2000 grey image with one diagonal line drawn 2 units wide; its image is
// stored in the data before the surface is destroyed.
inline std::shared_ptr<SampleData> Data(const QString& code = QStringLiteral("StdSoil")) {
  auto d = std::make_shared<SampleData>();
  d->testCode = code;
  d->material = QStringLiteral("Soil");
  d->header = Header();
  surface::ImageSurface graph(QSizeF(3000, 2000), 15, 1, QColor(224, 224, 224));
  graph.setDrawWidth(2);
  graph.line(100, 1800, 2800, 200);
  d->graph = graph.image();
  return d;
}

// The defaults give a one-page, portrait report with the StdSoil code.
inline std::shared_ptr<const report::ReportBody> Report(
    const QString& code = QStringLiteral("StdSoil"), int pages = 1, bool landscapeSecond = false) {
  auto d = Data(code);
  d->pages = pages;
  d->landscapeSecond = landscapeSecond;
  return std::make_shared<SampleBody>(d);
}

// Laboratory names and personnel in the brand database of the program folder.
inline void WriteBrand(const QString& approver = QStringLiteral("Dr. Prasert Wongsa")) {
  branddb::LogoNames n;
  n.dep = QStringLiteral("Soil and Materials Testing Section");
  n.ins = QStringLiteral("Regional Highway Laboratory 4");
  n.cov1 = QStringLiteral("Soil and Materials Testing Section");
  n.cov2 = QStringLiteral("Regional Highway Laboratory 4");
  n.cov3 = QStringLiteral("Khon Kaen");
  branddb::WriteLogoNames(n, nullptr);
  // The list has kPersonCount entries. Entries after index 2 stay default-constructed.
  QVector<branddb::Person> persons(branddb::kPersonCount);
  persons[0] = {QStringLiteral("Somchai Jaidee"), QStringLiteral("Tester")};
  persons[1] = {QStringLiteral("Malee Srisuk"), QStringLiteral("Checker")};
  // A null approver leaves entry 2 default, so a test can draw a report with no approver. An empty
  // but non-null string is still written.
  if (!approver.isNull()) persons[2] = {approver, QStringLiteral("Approver")};
  branddb::WritePersons(persons, nullptr);
}

}  // namespace fixture
