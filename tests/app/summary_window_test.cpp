// "Overall Results" on a project whose summary records were written by the
// tests themselves: the compaction window's curve step driven from the test
// toolbar, and the other tests' calculations giving the texts their windows
// write. The summary window is opened from the File menu, its cells are
// compared with those texts, and its printed page is read back.
//
// With SOILLAB_SCREENSHOTS set to a folder, the window is saved there as
// overall_results.png and its page as overall_results.pdf / .png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "../platform/surface/pdftools.h"
#include "app/apphooks.h"
#include "atterberg/atterberg_calc.h"
#include "atterberg/atterberg_grids.h"
#include "cbr/cbr_density.h"
#include "cbr/cbr_grids.h"
#include "common/records.h"
#include "compaction/compaction_fixture.h"
#include "compaction/curve_step.h"
#include "density/density_calc.h"
#include "density/density_grids.h"
#include "platform/grid/gridwidget.h"
#include "window_driver.h"
#include "sieve/sieve_classify.h"
#include "specific_gravity/specific_gravity_calc.h"
#include "specific_gravity/specific_gravity_grids.h"
#include "summary/frmsummary.h"
#include "summary/summary_table.h"

namespace {

using Values = std::vector<std::pair<QString, QString>>;

using shelltest::Settle;

// The record number of a summary entry's record text, which must be the
// program's own (" 1" or " 2").
int RecordOf(const QString& recordText) {
  // Only records 1 and 2 match, and only in the exact text RecordText(n) gives. A text padded any
  // other way fails here.
  for (int n : {1, 2})
    if (recordText == RecordText(n)) return n;
  // ADD_FAILURE marks the test failed but lets it go on, so the entry is then written to record 0.
  ADD_FAILURE() << "no summary record \"" << recordText.toStdString() << "\"";
  return 0;
}

class OverallResultsTest : public shelltest::ShellTest {
 protected:
  // Registering in the constructor lets mnuSum open frmSummary in every test. The destructor
  // undoes this and the printer handler, and clears gTestCode and gMaterial, which opening a test
  // window sets, so later tests start clean.
  OverallResultsTest() { RegisterSummaryWindow(); }
  ~OverallResultsTest() override {
    RegisterSummaryOpener(nullptr);
    dlg::SetPrinterHandler(nullptr);
    gTestCode.clear();
    gMaterial.clear();
  }

  // Writes a summary entry as a test window does after its calculation.
  void writeSummary(const QString& recordText, const Values& values) {
    QVector<projectdb::FieldValue> fields;
    for (const auto& [column, value] : values) fields.append({column, value});
    // Every pair becomes one field of the SUMMARY record picked by RecordOf.
    testsupport::StoreProjectRecord(gCurrentFile, "SUMMARY", RecordOf(recordText), fields);
  }
  void writeField(const QString& table, const QString& column, const QString& value) {
    // Always record 1 of the given table.
    testsupport::StoreProjectRecord(gCurrentFile, table, 1, {{column, value}});
  }

  // The compaction window from the toolbar: readings, Calculate, Compaction
  // Curve (which writes the summary). Returns txtOMC and txtDmax.
  std::pair<QString, QString> compactionWindow(const char* entry) {
    trigger(entry);
    // The entry posts the window's creation, so the window can only be looked up after the events
    // are run.
    Settle();
    frmCompaction* w = CompactionWindow();
    EXPECT_NE(w, nullptr) << entry;
    // On failure an empty pair comes back, which the later check on omcS turns into a stop.
    if (!w) return {};
    comptest::FillReadings(*w);
    QTest::mouseClick(w->cmdCal, Qt::LeftButton);
    Settle();
    QTabBar* bar = w->SSTData->tabBar();
    // Tab index 1 is clicked first, the page that holds cmdOMC.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    Settle();
    QTest::mouseClick(w->cmdOMC, Qt::LeftButton);
    Settle();
    // Any message here means Calculate or the curve step refused the readings.
    EXPECT_TRUE(dialogs.messages.empty()) << entry;
    return {w->txtOMC->text(), w->txtDmax->text()};
  }

  // The modified compaction of soil through the curve step alone.
  std::pair<QString, QString> modifiedCompactionOfSoil() {
    GridModel den{7, 7, 0, 1}, data{7, 2, 1, 0};
    compaction::SplineTables tables;
    const std::pair<const char*, const char*> pts[] = {{"10.50", "1.88"},
                                                       {"12.40", "1.95"},
                                                       {"14.10", "1.98"},
                                                       {"15.90", "1.93"},
                                                       {"17.60", "1.86"}};
    // Columns 1 to 5 each take one point: row 2 gets 4000, row 3 the first text of the pair, row 6
    // the second.
    int c = 1;
    for (const auto& [w, d] : pts) {
      den.setText(2, c, "4000");
      den.setText(3, c, w);
      den.setText(6, c, d);
      ++c;
    }
    compaction::CurveStepOptions o;
    o.testCode = "ModSoil";
    o.material = "Soil";
    // The curve step runs on the grids alone, with no window open.
    const compaction::CurveStepResult r = compaction::RunCurveStep(den, data, tables, o);
    EXPECT_TRUE(r.ok && r.summary);
    if (!r.summary) return {};
    // The result names its own record text and OMC and MDD columns, and the values are stored
    // under them as given.
    writeSummary(r.summary->target.recordText, {{r.summary->target.omcColumn, r.summary->omcText},
                                                {r.summary->target.mddColumn, r.summary->mddText}});
    return {r.summary->omcText, r.summary->mddText};
  }

  // Atterberg limits of soil: Calculate, then Plot Graph.
  atterberg::AtterbergResults atterbergOfSoil() {
    using namespace atterberg;
    // The layout calls set the grids' rows, so the row constants used below point at the intended
    // cells.
    GridModel ll{kLLRows, kGridCols, 1, 1}, pl{kPLRows, kGridCols, 1, 1};
    LayOutLiquidLimitGrid(ll);
    LayOutPlasticLimitGrid(pl);
    // Three trials at 34, 25 and 16 blows, in columns 1 to 3.
    const char* trials[3][4] = {{"34", "41.20", "35.60", "20.10"},
                                {"25", "42.05", "35.90", "20.30"},
                                {"16", "43.40", "36.10", "20.40"}};
    for (int c = 1; c <= 3; ++c) {
      ll.setText(kLLBlows, c, trials[c - 1][0]);
      ll.setText(kLLWetCan, c, trials[c - 1][1]);
      ll.setText(kLLDryCan, c, trials[c - 1][2]);
      ll.setText(kLLCan, c, trials[c - 1][3]);
    }
    // Two plastic-limit trials, in columns 1 and 2.
    pl.setText(kPLWetCan, 1, "30.10");
    pl.setText(kPLDryCan, 1, "28.60");
    pl.setText(kPLCan, 1, "20.20");
    pl.setText(kPLWetCan, 2, "29.80");
    pl.setText(kPLDryCan, 2, "28.35");
    pl.setText(kPLCan, 2, "20.30");
    // Calculate must succeed first. PlotGraph then yields the summary entry and the results this
    // method returns.
    EXPECT_TRUE(Calculate(ll, pl).ok);
    const PlotResult r = PlotGraph(ll, pl, "Soil");
    EXPECT_TRUE(r.ok && r.summary);
    if (r.summary) {
      // The entry's values are copied into the pair list writeSummary takes.
      Values v(r.summary->values.begin(), r.summary->values.end());
      writeSummary(r.summary->recordText, v);
    }
    return r.results;
  }

  // Sieve classification: soil washed, crushed rock dry.
  sieve::SummaryEntry classify(const QString& material) {
    sieve::ClassifyInput in;
    in.material = material;
    // Only txtP4 and txtP200 differ between the two materials. The test later expects gravel "10"
    // and "12.54", matching 100 − 90.0 and 100 − 87.456 = 12.544 at two places.
    if (material == "Soil") {
      in.txtLL = "30";
      in.txtPL = "20";
      in.txtP4 = "90.0";
      in.txtP10 = "70.0";
      in.txtP40 = "49.8";
      in.txtP200 = "9.6";
      in.mD60 = "0.784109443884107";
      in.mD30 = "0.180861840063349";
      in.mD10 = "0.0763057141103518";
    } else {
      in.txtLL = "30";
      in.txtPL = "20";
      in.txtP4 = "87.456";
      in.txtP10 = "70.0";
      in.txtP40 = "49.8";
      in.txtP200 = "12.123";
      in.mD60 = "0.784109443884107";
      in.mD30 = "0.180861840063349";
      in.mD10 = "0.0763057141103518";
    }
    const sieve::ClassifyResult r = sieve::Classify(in);
    EXPECT_TRUE(r.ok && r.summary);
    if (!r.summary) return {};
    const sieve::SummaryEntry& e = *r.summary;
    // Unlike the other tests, these summary columns are named here, not taken from the result.
    writeSummary(e.recordText, {{"sum_gravel", e.gravel},
                                {"sum_sand", e.sand},
                                {"sum_finer", e.finer},
                                {"sum_USCS", e.uscs},
                                {"sum_AASHTO", e.aashto}});
    return e;
  }

  // Specific gravity of soil: three trials against the calibration line.
  QString specificGravityOfSoil() {
    using namespace specific_gravity;
    GridModel g;
    // The layout must come first so the row constants match the grid.
    LayOutSpecificGrid(g);
    const char* trials[3][5] = {{"25", "706.71", "C1", "85.32", "35.20"},
                                {"26.5", "706.70", "C2", "86.10", "35.40"},
                                {"24", "706.30", "C3", "84.95", "35.10"}};
    for (int c = 1; c <= 3; ++c) {
      g.setText(kTrialTemperatureRow, c, trials[c - 1][0]);
      g.setText(kFlaskWaterSoilRow, c, trials[c - 1][1]);
      g.setText(kContainerNoRow, c, trials[c - 1][2]);
      g.setText(kDrySoilContainerRow, c, trials[c - 1][3]);
      g.setText(kContainerRow, c, trials[c - 1][4]);
    }
    CalculateInput in;
    // The calibration line is given twice, as the formula text and as fitA and fitB. At 25 it
    // gives 680.43 − 0.2·25 = 675.43.
    in.formula = " y = 680.43 + (-0.200000x)";
    in.selected = CurveForm::Linear;
    in.fitA = 680.43f;
    in.fitB = -0.2f;
    in.material = "Soil";
    const CalculateResult r = CalculateGs(g, in);
    EXPECT_TRUE(r.ok && r.summary);
    if (!r.summary) return {};
    writeSummary(r.summary->recordText, {{r.summary->column, r.summary->value}});
    return r.summary->value;
  }

  // Field density of soil: one test hole against an MDD of 1.75 g/cm^3.
  QString fieldDensityOfSoil() {
    using density::GridId;
    GridModel wsand, dsand, wsoil, volume, water, sum;
    // All six grids are shaped before they are filled, and they are passed to Calculate in this
    // order.
    density::ShapeGrid(wsand, GridId::Wsand);
    density::ShapeGrid(dsand, GridId::Dsand);
    density::ShapeGrid(wsoil, GridId::Wsoil);
    density::ShapeGrid(volume, GridId::Volume);
    density::ShapeGrid(water, GridId::Water);
    density::ShapeGrid(sum, GridId::Summary);
    wsand.setText(1, 1, "6000");
    wsand.setText(2, 1, "4300");
    dsand.setText(1, 1, "10.16");
    dsand.setText(2, 1, "11.64");
    dsand.setText(3, 1, "4000");
    dsand.setText(4, 1, "5350");
    wsoil.setText(1, 1, "2600");
    wsoil.setText(2, 1, "200");
    volume.setText(1, 1, "7000");
    volume.setText(2, 1, "3500");
    water.setText(1, 1, "150");
    water.setText(2, 1, "135");
    water.setText(3, 1, "35");
    // The 1.75 MDD goes into cell (1,1) of the summary grid.
    sum.setText(1, 1, "1.75");
    const density::CalcResult r =
        density::Calculate({wsand, dsand, wsoil, volume, water, sum}, "Soil");
    EXPECT_TRUE(r.ok && r.summary);
    if (!r.summary) return {};
    writeSummary(r.summary->recordText, {{r.summary->column, r.summary->value}});
    return r.summary->value;
  }

  // The design CBR from the three moulds' CBR against dry density.
  QString designCbr(const QString& material, const char* mdd) {
    GridModel lpc;
    cbr::ShapeResultsGrid(lpc);
    const char* density[3] = {"1.80", "1.85", "1.90"};
    const char* at01[3] = {"10.0", "15.0", "12.0"};
    const char* at02[3] = {"9.0", "14.0", "11.0"};
    for (int c = 1; c <= 3; ++c) {
      // Row 1 holds the three dry densities, rows 2 and 3 the at01 and at02 values.
      lpc.setText(1, c, density[c - 1]);
      lpc.setText(2, c, at01[c - 1]);
      lpc.setText(3, c, at02[c - 1]);
    }
    // The "95%" level and the MDD go in as text. The caller passes 1.95 for soil and 1.92 for
    // crushed rock.
    const cbr::DesignCbrResult r = cbr::RunDesignCbr(lpc, "95%", mdd, material);
    EXPECT_TRUE(r.ok && r.summary);
    if (!r.summary) return {};
    writeSummary(r.summary->recordText, {{r.summary->column, r.summary->value}});
    return r.summary->value;
  }

  static QStringList Column(const GridWidget* g, int c) {
    QStringList out;
    // The rows run from kFirstResultRow to the last row, so the comparison below holds only if the
    // grid has exactly as many result rows as the expected lists (16).
    for (int r = summary::kFirstResultRow; r < g->rows(); ++r) out << g->text(r, c);
    return out;
  }

  // Runs "Overall Results"; `inside` sees the modal window, which is closed
  // with its Close button afterwards. False when no window showed.
  bool overallResults(const std::function<void(frmSummary&)>& inside) {
    bool shown = false;
    // The single-shot is queued before trigger, because the modal window's own event loop is what
    // runs it. If no modal window is up when it fires, shown stays false.
    QTimer::singleShot(0, [&] {
      auto* w = qobject_cast<frmSummary*>(QApplication::activeModalWidget());
      if (!w) return;
      shown = true;
      inside(*w);
      // Close ends the modal loop, and only then does trigger() return.
      QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    });
    trigger("mnuSum");
    return shown;
  }
};

TEST_F(OverallResultsTest, ShowsAndPrintsWhatTheTestsWrote) {
  openMain();
  openProject(makeProject("TALU_Route12.mdb"));
  QString error;
  // The head fields are written straight into the project file. The window shows the second as the
  // project and the third as the location.
  ASSERT_TRUE(
      projectdb::WriteHead(gCurrentFile,
                           {"Department of Highways", "Route 12 widening, Ban Phai's bypass",
                            "Km 24+500, Khon Kaen", "T-0412"},
                           &error));

  // Standard compaction of soil and modified compaction of crushed rock go through their windows.
  // CloseAll then clears them before the window-less calculations.
  const auto [omcS, mddS] = compactionWindow("mnuStd1");
  const auto [omcMCrush, mddMCrush] = compactionWindow("mnuMod2");
  testwindows::CloseAll();
  Settle();
  const auto [omcM, mddM] = modifiedCompactionOfSoil();
  const atterberg::AtterbergResults limits = atterbergOfSoil();
  const sieve::SummaryEntry soilSieve = classify("Soil");
  const sieve::SummaryEntry crushSieve = classify("Crush");
  const QString gs = specificGravityOfSoil();
  const QString pc = fieldDensityOfSoil();
  const QString cbrSoil = designCbr("Soil", "1.95");
  const QString cbrCrush = designCbr("Crush", "1.92");
  // The sieve window stores the washing on every record, the CBR window the soaking.
  writeField("SIESOIL", "sie_pwash", "1");
  // The washing and soaking flags are stored as a sieve or CBR window would. The expected lists
  // show washed soil fractions with a leading "*", and the crushed-rock CBR (cbr_typ 0) with one
  // too.
  writeField("SIECRUSH", "sie_pwash", "0");
  writeField("CBRSOIL", "cbr_typ", "2");
  writeField("CBRCRUSH", "cbr_typ", "0");
  // These guards stop the comparisons from passing on empty texts.
  ASSERT_FALSE(omcS.trimmed().isEmpty());
  ASSERT_FALSE(limits.liquidLimit.isEmpty());

  // Fractions through "#0.0", washed ones marked; the rest as written.
  EXPECT_EQ(soilSieve.gravel, "10");
  // The crushed-rock gravel keeps the written two places, and the finer fraction is kept exactly
  // as typed.
  EXPECT_EQ(crushSieve.gravel, "12.54");
  EXPECT_EQ(crushSieve.finer, "12.123");
  // Soil fractions show at one decimal behind "*". Sand is 90.0 − 9.6 = 80.4.
  const QStringList soil = {limits.liquidLimit,
                            limits.plasticLimit,
                            limits.plasticityIndex,
                            limits.flowIndex,
                            "*10.0",
                            "*80.4",
                            "*9.6",
                            soilSieve.uscs,
                            soilSieve.aashto,
                            gs,
                            omcS,
                            mddS,
                            omcM,
                            mddM,
                            cbrSoil,
                            pc};
  // Cells with no result hold three spaces. Crushed-rock sand is 87.456 − 12.123 = 75.333, shown
  // as "75.3".
  const QStringList crush = {"   ",     "   ",           "   ",
                             "   ",     "12.5",          "75.3",
                             "12.1",    crushSieve.uscs, crushSieve.aashto,
                             "   ",     "   ",           "   ",
                             omcMCrush, mddMCrush,       "*" + cbrCrush,
                             "   "};

  const QString pdf = folder.file("overall_results.pdf");
  // The handler answers the print dialog with the PDF path, so cmdPrint writes the page to that
  // file.
  dlg::SetPrinterHandler([pdf] { return testsupport::PdfAnswer(pdf); });
  // Comparing gCurrentFile afterwards shows the window does not change the current project.
  const QString recordBefore = gCurrentFile;
  const bool shown = overallResults([&](frmSummary& w) {
    EXPECT_EQ(w.windowTitle(), "Overall Report");
    EXPECT_EQ(w.txtProject->text(), "Route 12 widening, Ban Phai's bypass");
    EXPECT_EQ(w.txtLocation->text(), "Km 24+500, Khon Kaen");
    EXPECT_EQ(Column(w.mshSum, summary::kSoilCol), soil);
    EXPECT_EQ(Column(w.mshSum, summary::kCrushCol), crush);
    testsupport::KeepPicture(w.grab().toImage(), QStringLiteral("overall_results.png"));
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
  });
  ASSERT_TRUE(shown);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(gCurrentFile, recordBefore);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The skip comes after the window checks, so only the PDF reading depends on the tools.
  if (!pdftools::Available()) GTEST_SKIP() << "poppler-utils not installed";
  ASSERT_EQ(pdftools::PageCount(pdf), 1);
  testsupport::KeepFile(pdf, QStringLiteral("overall_results.pdf"));
  if (const QString dir = testsupport::ScreenshotFolder(); !dir.isEmpty()) {
    // Renders the page at 70 dpi as overall_results_page.png, and only when a screenshots folder
    // is set.
    pdftools::Run("pdftoppm", {"-png", "-r", "70", "-singlefile", pdf,
                               QDir(dir).filePath("overall_results_page")});
  }
  // Each printed value on its label's line, with its unit when filled.
  // (pdftotext splits ligatures: "ﬁ" -> "fi".)
  const QStringList lines =
      pdftools::Text(pdf, 1).normalized(QString::NormalizationForm_KC).split('\n');
  // nth counts down only on a line that holds the label, so nth 1 returns the second such line.
  auto lineWith = [&lines](const QString& label, int nth = 0) {
    for (const QString& l : lines)
      if (l.contains(label) && nth-- == 0) return l.simplified();
    return QString();
  };
  EXPECT_TRUE(lineWith("Liquid Limit (LL)").endsWith(limits.liquidLimit + " %"))
      << lineWith("Liquid Limit (LL)").toStdString();
  EXPECT_TRUE(lineWith("Gravel Fraction (GF)").endsWith("*10.0 % 12.5 %"));
  EXPECT_TRUE(lineWith("Fine Fraction (Passing #200)").endsWith("*9.6 % 12.1 %"));
  EXPECT_TRUE(lineWith("USCS").endsWith(soilSieve.uscs + " " + crushSieve.uscs));
  EXPECT_TRUE(lineWith("Average Specific Gravity (Gs)").endsWith(" " + gs));
  EXPECT_TRUE(lineWith("Maximum Dry Density (MDD)", 0).endsWith(mddS + " g/cm^3"));
  EXPECT_TRUE(
      lineWith("Maximum Dry Density (MDD)", 1).endsWith(mddM + " g/cm^3 " + mddMCrush + " g/cm^3"));
  EXPECT_TRUE(lineWith("Percent CBR").endsWith(cbrSoil + " % *" + cbrCrush + " %"));
  // The value is trimmed because the stored text may carry padding the page drops.
  EXPECT_TRUE(lineWith("Average Percent Compaction").endsWith(pc.trimmed() + " %"));
  EXPECT_TRUE(lineWith("Project Name").contains("Route 12 widening, Ban Phai's bypass"));
}

// Right after start the recent entry names the last project: its summary
// shows, and that project becomes the current one; the indicator and the
// toolbar stay as they were until a project is opened.
TEST_F(OverallResultsTest, RecentProjectShownBecomesTheCurrentOne) {
  const QString path = makeProject("TALU_Last.mdb");
  // The recent entry is one CRLF-ended line, read when the main window opens.
  setRecord((path + "\r\n").toUtf8());
  openMain();
  ASSERT_FALSE(main->isProjectOpen());
  const bool shown = overallResults([](frmSummary& w) {
    // The project has no head or summary yet, so the cells show three spaces.
    EXPECT_EQ(w.txtProject->text(), "   ");
    EXPECT_EQ(w.mshSum->text(2, summary::kSoilCol), "   ");
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(dialogs.messages.empty());
  // Showing the summary makes the recent project current, yet no project counts as open.
  EXPECT_EQ(gCurrentFile, path);
  EXPECT_FALSE(main->isProjectOpen());
}

TEST_F(OverallResultsTest, NoProjectOrAMissingOneIsReported) {
  openMain();
  // With no project, only a message shows and no window is shown.
  EXPECT_FALSE(overallResults([](frmSummary&) {}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("No project file is open"));

  const QString path = makeProject("TALU_Moved.mdb");
  openProject(path);
  // The open project's file is deleted, so the summary must report the path instead of creating
  // the file again.
  ASSERT_TRUE(QFile::remove(path));
  dialogs.messages.clear();
  EXPECT_FALSE(overallResults([](frmSummary&) {}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_TRUE(dialogs.messages[0].text.contains(path)) << dialogs.messages[0].text.toStdString();
  EXPECT_FALSE(QFile::exists(path)) << "the missing file is not made anew";
  EXPECT_TRUE(main->isVisible());
}

// A recent entry that names no project database is reported, and the
// program keeps no current project.
TEST_F(OverallResultsTest, UnreadableRecentProjectDoesNotBecomeCurrent) {
  const QString path = folder.file("TALU_Foreign.mdb");
  QFile foreign(path);
  ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
  // A plain text file, not a project database.
  foreign.write("not a project\n");
  foreign.close();
  setRecord((path + "\r\n").toUtf8());
  openMain();
  EXPECT_FALSE(overallResults([](frmSummary&) {}));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  // After the failure no project is current.
  EXPECT_TRUE(gCurrentFile.isEmpty());
}

}  // namespace
