/*
 * Shared fixtures for the benchmarks: a temporary program folder holding a fresh brand list, a new
 * project file, and timed loops that draw one report page or print the whole report.
 * FillCbrReadings writes one fixed set of CBR readings into grids the caller has already shaped.
 */
#include "bench_support.h"

#include "common/numbers.h"
#include "common/programfolder.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/printersurface.h"
#include "report/report_pages.h"
#include "store/branddb.h"
#include "store/brandlist.h"
#include "store/projectdb.h"

namespace bench {

// The program folder is redirected before anything else, so the brand list and the person list are
// written while it points at dir_.
BrandedFolder::BrandedFolder(const QString& approver) {
  SetProgramFolderForTesting(dir_.path());
  MakeFreshBrandList(BrandFolder());
  // With an empty approver, only the brand list is made and no person list is written.
  if (approver.isEmpty()) return;
  // All branddb::kPersonCount entries are written, with only slot 2 filled.
  QVector<branddb::Person> persons(branddb::kPersonCount);
  persons[2] = {approver, QStringLiteral("Approver")};
  branddb::WritePersons(persons, nullptr);
}

// Member destructors run after this body, so the program folder is reset before dir_ is deleted.
BrandedFolder::~BrandedFolder() { SetProgramFolderForTesting(QString()); }

ProjectFile::ProjectFile() {
  QString error;
  // path already exists here, because dir is declared before it. The error is discarded, so a
  // failed create only shows up when the file is next used.
  projectdb::CreateProjectFile(path, &error);
}

void PreviewPage(benchmark::State& state, const report::ReportBody& body, int page, double pixelScale) {
  // Built once, outside the loop, so only the drawing is timed. The second argument shrinks as the
  // scale grows: 15.0 at scale 1, 7.5 at scale 2.
  surface::ImageSurface sheet(QSizeF(1, 1), 15.0 / pixelScale, pixelScale);
  for (auto _ : state) {
    report::DrawPreviewPage(sheet, &body, page);
    benchmark::DoNotOptimize(sheet.image().constBits());
  }
}

void PrintToPdf(benchmark::State& state, const report::ReportBody& body, const QString& pdf) {
  for (auto _ : state) {
    // Opening the PDF is inside the loop, so every iteration writes the whole file again.
    surface::PrinterSurface printer(pdf);
    QString error;
    if (!report::PrintReport(printer, body, &error)) state.SkipWithError("PDF not written");
  }
}

void FillCbrReadings(GridModel& water, GridModel& compaction, GridModel& swell,
                     GridModel& penetration, const char* const (&masses)[6]) {
  // Each of columns 1 to 6 gets its column number in water row 1, and masses[c - 1] in compaction
  // row 5.
  for (int c = 1; c <= 6; ++c) {
    water.setText(1, c, QString::number(c));
    water.setText(2, c, "150");
    water.setText(3, c, "130");
    water.setText(4, c, "30");
    compaction.setText(2, c, "56/5");
    compaction.setText(3, c, "15.2");
    compaction.setText(4, c, "11.7");
    compaction.setText(5, c, masses[c - 1]);
    compaction.setText(6, c, "3200");
  }
  const char* dates[] = {"01/02/2024", "02/02/2024", "03/02/2024", "04/02/2024", "05/02/2024"};
  for (int r = 3; r <= 7; ++r) {
    swell.setText(r, 0, dates[r - 3]);
    swell.setText(r, 1, "8");
    // Columns 3, 5 and 7 get 1 + 0.1 * r, from "1.3" on row 3 to "1.7" on row 7.
    for (int d : {3, 5, 7}) swell.setText(r, d, QString::number(1 + 0.1 * r));
  }
  const int dials[3][13] = {{0, 12, 30, 50, 68, 84, 98, 110, 121, 131, 140, 148, 155},
                            {0, 6, 16, 28, 39, 49, 58, 66, 73, 80, 86, 91, 96},
                            {0, 3, 8, 14, 20, 26, 31, 36, 40, 44, 48, 51, 54}};
  // Thirteen rows must exist before rows 0 to 12 are written.
  penetration.setRows(13);
  for (int r = 0; r < 13; ++r) {
    // Penetration is 0.025 per row, masked to three decimals: row 12 gives 0.300.
    penetration.setText(r, 0, num::FormatMask(r * 0.025, u"0.000"));
    // The dials of mould m go to column 3m - 2, that is columns 1, 4 and 7.
    for (int m = 1; m <= 3; ++m) penetration.setText(r, 3 * m - 2, QString::number(dials[m - 1][r]));
  }
}

}  // namespace bench
