#pragma once
// What the benchmarks share: a program folder with its brand folder, a
// project file, a test window saved into it and loaded from it again, and a
// report drawn on the preview surface or printed to a PDF.
#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include "common/catalogue.h"
#include "common/state.h"
#include "platform/grid/gridmodel.h"

namespace report {
class ReportBody;
}

namespace bench {

// A program folder with a fresh brand folder, for the lifetime of a run;
// with an approver's name, the brand list names that approver.
class BrandedFolder {
 public:
  explicit BrandedFolder(const QString& approver = QString());
  ~BrandedFolder();
  QString file(const QString& name) const { return dir_.filePath(name); }

 private:
  QTemporaryDir dir_;
};

// A fresh project file in a temporary folder.
struct ProjectFile {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("TALU_Bench.mdb"));
  ProjectFile();
};

// A window of the toolbar entry `entry` (test code and material made the
// shared ones), filled by `fill` and saved into the current project file.
template <class Window, class Fill>
void SaveThroughWindow(const char* entry, Fill fill) {
  const catalogue::TestEntry& e = *catalogue::FindEntry(QString::fromLatin1(entry));
  gTestCode = e.code;
  gMaterial = e.material;
  Window w;
  w.setEntry(e);
  fill(w);
  w.save();
}

// A project file, the current one, holding one test's readings saved
// through its window.
template <class Window>
struct WindowProject : ProjectFile {
  template <class Fill>
  WindowProject(const char* entry, Fill fill) {
    gCurrentFile = path;
    SaveThroughWindow<Window>(entry, fill);
  }
};

// One window of the entry loading the project file, again and again.
template <class Window>
void LoadWindow(benchmark::State& state, const QString& path, const char* entry) {
  Window w;
  w.setEntry(*catalogue::FindEntry(QString::fromLatin1(entry)));
  QString error;
  for (auto _ : state) benchmark::DoNotOptimize(w.loadFrom(path, &error));
}

// A fresh window of the entry filled from the project file, as each toolbar
// choice does, again and again.
template <class Window>
void OpenAndLoadWindow(benchmark::State& state, const QString& path, const char* entry) {
  QString error;
  for (auto _ : state) {
    Window w;
    w.setEntry(*catalogue::FindEntry(QString::fromLatin1(entry)));
    benchmark::DoNotOptimize(w.loadFrom(path, &error));
  }
}

// Page `page` of a report drawn on the preview surface (at `pixelScale`
// device pixels to a pixel), again and again.
void PreviewPage(benchmark::State& state, const report::ReportBody& body, int page,
                 double pixelScale = 1.0);
// The printed report (cover page and every page) written to `pdf`, again
// and again.
void PrintToPdf(benchmark::State& state, const report::ReportBody& body, const QString& pdf);

// A soaked CBR test of three moulds (before soaking in columns 1-3, after
// in 4-6, compacted to `masses`), five swell readings and thirteen
// penetration rows, in grids shaped as the window shapes them.
void FillCbrReadings(GridModel& water, GridModel& compaction, GridModel& swell,
                     GridModel& penetration, const char* const (&masses)[6]);

}  // namespace bench
