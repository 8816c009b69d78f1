/*
 * Ties each test code to a factory for its test window and to its report body. Register takes the
 * window, body and data types as template arguments. It registers a factory that makes a new
 * Window with shell::RegisterTestWindow, and the body from report::BodyOf with
 * report::RegisterReportBody, both under the same code.
 */
#include "app/testregistry.h"

#include "atterberg/atterberg_report.h"
#include "atterberg/frmatterberg.h"
#include "cbr/frmcbr.h"
#include "cbr_report/cbr_pages.h"
#include "compaction/frmcompaction.h"
#include "compaction_report/compaction_page.h"
#include "density/density_report.h"
#include "density/frmdensity.h"
#include "report/report_body.h"
#include "shell/testselection.h"
#include "sieve/frmsieve.h"
#include "sieve/sieve_report_data.h"
#include "sieve_report/sieve_page.h"
#include "specific_gravity/frmspecific.h"
#include "specific_gravity/specific_gravity_report.h"

namespace {

template <class Window, class Body, class Data>
void Register(const char* testCode) {
  const QString code = QString::fromLatin1(testCode);
  // The factory builds a fresh window on every call.
  shell::RegisterTestWindow(code, [] { return new Window; });
  report::RegisterReportBody(code, report::BodyOf<Body, Data>());
}

}  // namespace

void RegisterTests() {
  using namespace compaction;
  // StdSoil and ModSoil share the compaction window and report types; the loader picks the table
  // from the code.
  Register<frmCompaction, CompactionReportBody, CompactionReportData>("StdSoil");
  Register<frmCompaction, CompactionReportBody, CompactionReportData>("ModSoil");
  Register<frmDensity, density::DensityReportBody, density::DensityReportData>("DenSoil");
  Register<frmAtterberg, atterberg::AtterbergReportBody, atterberg::AtterbergReportData>("AttSoil");
  Register<frmSpecific, specific_gravity::SpecificGravityReportBody,
           specific_gravity::SpecificGravityReportData>("SpcSoil");
  Register<frmSieve, sieve::SieveReportBody, sieve::SieveReportData>("SieSoil");
  Register<frmCBR, cbr::CbrReportBody, cbr::CbrReportData>("CBRSoil");
}
