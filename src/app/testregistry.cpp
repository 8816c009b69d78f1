#include "app/testregistry.h"

#include "cbr/frmcbr.h"
#include "cbr_report/cbr_pages.h"
#include "compaction/frmcompaction.h"
#include "compaction_report/compaction_page.h"
#include "report/report_body.h"
#include "shell/testselection.h"

namespace {

template <class Window, class Body, class Data>
void Register(const char* testCode) {
  const QString code = QString::fromLatin1(testCode);
  shell::RegisterTestWindow(code, [] { return new Window; });
  report::RegisterReportBody(code, report::BodyOf<Body, Data>());
}

}  // namespace

void RegisterTests() {
  using namespace compaction;
  Register<frmCompaction, CompactionReportBody, CompactionReportData>("StdSoil");
  Register<frmCompaction, CompactionReportBody, CompactionReportData>("ModSoil");
  Register<frmCBR, cbr::CbrReportBody, cbr::CbrReportData>("CBRSoil");
}
