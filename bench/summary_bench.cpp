// The project summary: the window made and loaded from a project file whose
// summary records are filled, and its page printed to a PDF file. Targets:
// median under 10 ms for the load, under 200 ms for the page.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/db/connection.h"
#include "platform/surface/printersurface.h"
#include "store/projectdb.h"
#include "summary/frmsummary.h"
#include "summary/summary_page.h"

namespace {

// A project file with both summary records filled, the soil sieved washed
// and the crushed rock's CBR unsoaked.
struct Project {
  QTemporaryDir dir;
  QString path = dir.filePath("TALU_Bench.mdb");
  Project() {
    QString error;
    projectdb::CreateProjectFile(path, &error);
    db::Connection conn;
    conn.open(path, &error);
    projectdb::WriteHead(
        conn, {"Department of Highways", "Route 12 widening", "Km 24+500, Khon Kaen", "T-0412"},
        &error);
    const char* columns[] = {"sum_LL",     "sum_PL",   "sum_PI",    "sum_swelling",
                             "sum_gravel", "sum_sand", "sum_finer", "sum_USCS",
                             "sum_AASHTO", "sum_Gs",   "sum_omcS",  "sum_mddS",
                             "sum_omcM",   "sum_mddM", "sum_CBR",   "sum_compaction"};
    const char* values[] = {"40.04",    "17.94", "22.1", "32.03", "10",   "80.4", "9.6",  "SP-SC",
                            "A-2-4(0)", "2.64",  "14.8", "1.80",  "14.0", "1.98", "15.0", " 94.86"};
    for (int record : {1, 2}) {
      QVector<projectdb::FieldValue> fields;
      for (int i = 0; i < 16; ++i)
        fields.append(
            projectdb::FieldValue{QString::fromLatin1(columns[i]), QString::fromLatin1(values[i])});
      projectdb::UpdateRecord(conn, "SUMMARY", record, fields, &error);
    }
    projectdb::UpdateRecord(conn, "SIESOIL", 1, {{"sie_pwash", "1"}}, &error);
    projectdb::UpdateRecord(conn, "CBRCRUSH", 1, {{"cbr_typ", "0"}}, &error);
  }
};

void BM_SummaryWindowLoad(benchmark::State& state) {
  Project p;
  for (auto _ : state) {
    frmSummary w;
    QString error;
    if (!w.Form_Load(p.path, &error)) state.SkipWithError("project not read");
  }
}
BENCHMARK(BM_SummaryWindowLoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

void BM_SummaryPagePrintToPdf(benchmark::State& state) {
  Project p;
  frmSummary w;
  QString error;
  w.Form_Load(p.path, &error);
  const summary::SummaryPageData data = w.pageData();
  const QString pdf = p.dir.filePath("summary.pdf");
  for (auto _ : state) {
    surface::PrinterSurface printer(pdf);
    if (!summary::PrintSummary(printer, data, &error)) state.SkipWithError("PDF not written");
  }
}
BENCHMARK(BM_SummaryPagePrintToPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

}  // namespace
