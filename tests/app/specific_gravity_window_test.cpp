// The specific gravity window driven as a technician drives it: opened from
// the test toolbar on a project file, calibration points and trials typed
// through the floating editors, Plot Graph, Calculate, Print Preview, Save,
// close and open again; the compaction window then reads the saved Gs.
//
// With SOILLAB_SCREENSHOTS set to a folder, the window is also saved there
// as a picture on each of its pages.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include "common/colors.h"
#include "compaction/frmcompaction.h"
#include "compaction/compaction_fixture.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/pdftools.h"
#include "platform/surface/picturebox.h"
#include "report/preview_window.h"
#include "report/report_pages.h"
#include "shell/celleditor.h"
#include "window_driver.h"
#include "specific_gravity/frmspecific.h"
#include "specific_gravity/specific_gravity_grids.h"
#include "specific_gravity/specific_gravity_report.h"
#include "support/qt_print.h"

namespace {

using namespace specific_gravity;

using shelltest::Settle;

// Calibration points close to the line Wa = 680.43 - 0.2 T, and three
// trials read against it.
const char* const kTemperatures[] = {"20", "24", "28", "32", "36"};
const char* const kMasses[] = {"676.41", "675.66", "674.81", "674.05", "673.22"};
struct Trial {
  const char* temperature;
  const char* flaskWaterSoil;
  const char* container;
  const char* drySoilContainer;
  const char* containerMass;
};
const Trial kTrials[] = {{"25", "706.71", "C'1", "85.32", "35.20"},
                         {"26.5", "706.70", "C2", "86.10", "35.40"},
                         {"24", "706.30", "C3", "84.95", "35.10"}};

class SpecificGravityWindowTest : public shelltest::WindowDriver<frmSpecific> {
 protected:
  // The calibration points typed down the mass column, then down the
  // temperature column.
  static void typeCalibration(frmSpecific* w) {
    press(w->MSHCalibration, 1, kMassCol);
    ASSERT_TRUE(w->txtData->isVisible());
    for (const char* m : kMasses) enter(QString::fromLatin1(m));
    press(w->MSHCalibration, 1, kTemperatureCol);
    for (const char* t : kTemperatures) enter(QString::fromLatin1(t));
  }
  // Other calibration points, each {temperature, mass}, typed the same way.
  template <size_t N>
  static void typeCalibration(frmSpecific* w, const char* const (&points)[N][2]) {
    press(w->MSHCalibration, 1, kMassCol);
    for (const auto& p : points) enter(QString::fromLatin1(p[1]));
    press(w->MSHCalibration, 1, kTemperatureCol);
    for (const auto& p : points) enter(QString::fromLatin1(p[0]));
  }
  // The trials typed down each trial column; Enter steps over row 2 and on
  // to the next trial.
  static void typeTrials(frmSpecific* w) {
    showPage(w, 1);
    press(w->MSHSpecific, kTrialTemperatureRow, 1);
    ASSERT_TRUE(w->txtData1->isVisible());
    for (const Trial& t : kTrials) {
      enter(QString::fromLatin1(t.temperature));
      enter(QString::fromLatin1(t.flaskWaterSoil));
      enter(QString::fromLatin1(t.container));
      enter(QString::fromLatin1(t.drySoilContainer));
      enter(QString::fromLatin1(t.containerMass));
    }
  }

  // The window; on the calibration page also the graph at twice its size.
  void saveShot(frmSpecific* w, const QString& name) {
    WindowDriver::saveShot(w, name);
    if (w->SSTData->currentIndex() == 0) {
      const QImage graph = w->picGraph->grab().toImage();
      WindowDriver::saveShot(graph.scaled(graph.size() * 2), QStringLiteral("graph_") + name);
    }
  }
};

TEST_F(SpecificGravityWindowTest, EntriesOpenTheWindowWithTitleColourStatusAndAFreshStart) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  struct Case {
    const char* entry;
    uint32_t color;
    const char* material;
  } cases[] = {{"mnuSpe1", 0xC00000, "Soil"}, {"mnuSpe2", 0x800080, "Crush"}};
  QPointer<frmSpecific> previous;
  for (const Case& c : cases) {
    frmSpecific* w = choose(c.entry);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(previous.isNull()) << "every choice starts from a fresh window";
    previous = w;
    EXPECT_EQ(w->txtLabName->text(),
              QStringLiteral("การทดสอบหาความถ่วงจำเพาะของดิน\r\nSpecific Gravity Test"));
    EXPECT_EQ(w->txtLabName->backColor(), c.color) << c.entry;
    EXPECT_EQ(w->statusText(), "Database File is " + project);
    EXPECT_TRUE(w->tblSave->isEnabled());
    EXPECT_EQ(gTestCode, "SpcSoil");
    EXPECT_EQ(gMaterial, c.material);
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
    // A fresh window: tab 0, no curve, Calculate and Print Preview off,
    // "Automatic" chosen, the project's blank values in the cells.
    EXPECT_EQ(w->SSTData->currentIndex(), 0);
    EXPECT_EQ(w->SSTData->tabText(1), "Data Monitor ");
    EXPECT_EQ(w->txtFormula->text(), "");
    EXPECT_EQ(w->txtR->text(), "");
    EXPECT_FALSE(w->cmdCal->isEnabled());
    EXPECT_FALSE(w->cmdView->isEnabled());
    EXPECT_TRUE(w->optAut->isChecked());
    EXPECT_FALSE(w->txtData->isVisible());
    EXPECT_FALSE(w->txtData1->isVisible());
    for (int r = 1; r <= 7; ++r) {
      EXPECT_EQ(w->MSHCalibration->text(r, kMassCol), "   ") << r;
      EXPECT_EQ(w->MSHCalibration->text(r, 0), QString::number(r));
    }
    EXPECT_EQ(w->MSHSpecific->text(kTrialTemperatureRow, 2), "   ");
    EXPECT_EQ(w->MSHSpecific->text(kGsRow, 2), "");
    EXPECT_EQ(w->MSHSpecific->text(0, 1), "");
    EXPECT_TRUE(w->MSHSpecific->model()->mergeRow(kAverageRow));
    EXPECT_EQ(w->MSHSpecific->model()->backColor(kFlaskWaterRow, 1), vb::kShaded);
    // Sample and test date stand in the header frame.
    EXPECT_EQ(w->DTPDate->parentWidget(), w->Frame1);
    EXPECT_EQ(w->DTPDate->date(), QDate::currentDate());
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SpecificGravityWindowTest, TypePlotCalculatePreviewSaveCloseAndReopen) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmSpecific* w = choose("mnuSpe1");
  ASSERT_NE(w, nullptr);

  typeInto(w->txtClient, "O'Brien Roads");
  typeInto(w->txtSoil, "Lateritic soil");
  typeCalibration(w);
  EXPECT_EQ(w->MSHCalibration->text(5, kMassCol), "673.22");
  EXPECT_EQ(w->MSHCalibration->text(5, kTemperatureCol), "36");
  EXPECT_EQ(w->MSHCalibration->text(6, kMassCol), "   ");

  // The points lie on a line: "Automatic" finds no single best form, so the
  // linear form is chosen by hand.
  click(w->optLin);
  const QImage empty = w->picgraph1->surface().image().copy();
  click(w->cmdgraph);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  EXPECT_EQ(w->txtFormula->text(), " y = 680.42 + (-0.199736x)");
  EXPECT_EQ(w->txtR->text(), " 0.9995");
  EXPECT_TRUE(w->optLin->isChecked());
  EXPECT_TRUE(w->cmdCal->isEnabled());
  EXPECT_NE(w->picgraph1->surface().image(), empty);
  saveShot(w, QStringLiteral("specific_gravity_page0.png"));

  typeTrials(w);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(w->MSHSpecific->text(kTrialTemperatureRow, c), kTrials[c - 1].temperature);
    EXPECT_EQ(w->MSHSpecific->text(kContainerRow, c), kTrials[c - 1].containerMass);
    EXPECT_EQ(w->MSHSpecific->text(kFlaskWaterRow, c), "");
  }
  click(w->cmdCal);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  const QStringList wa = {"675.43", "675.13", "675.63"}, gs = {"2.66", "2.65", "2.60"};
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(w->MSHSpecific->text(kFlaskWaterRow, c), wa[c - 1]);
    EXPECT_EQ(w->MSHSpecific->text(kGsRow, c), gs[c - 1]);
    EXPECT_EQ(w->MSHSpecific->text(kAverageRow, c), "2.64");
  }
  EXPECT_EQ(w->MSHSpecific->text(kCorrectionRow, 2), "0.9986");
  EXPECT_TRUE(w->cmdView->isEnabled());
  const db::Recordset summary = table("SUMMARY");
  EXPECT_EQ(summary.value(0, "sum_Gs"), "2.64");
  EXPECT_EQ(summary.value(1, "sum_Gs"), "   ");
  saveShot(w, QStringLiteral("specific_gravity_page1.png"));

  // Print Preview opens the report with the window's values; closing it
  // puts the buttons' colour back.
  click(w->cmdView);
  report::frmPreview* preview = report::PreviewWindow();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->body(), nullptr);
  EXPECT_EQ(preview->body()->testCode(), "SpcSoil");
  const auto* values = dynamic_cast<const SpecificGravityReportData*>(&preview->body()->data());
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->txtFormula, " y = 680.42 + (-0.199736x)");
  EXPECT_EQ(values->MSHSpecific[kGsRow][1], "2.66");
  EXPECT_EQ(values->MSHCalibration[3][kMassCol], "674.81");
  EXPECT_EQ(values->header.soil, "Lateritic soil");
  EXPECT_TRUE(values->graph.plotted);
  ASSERT_TRUE(values->graph.curve.has_value());
  // Print from the preview to a PDF: the cover, then the report page with
  // the window's values as written.
  const QString shots = testsupport::ScreenshotFolder();
  if (!shots.isEmpty()) {
    surface::ImageSurface sheet(QSizeF(1, 1));
    report::DrawPreviewPage(sheet, preview->body(), 1);
    testsupport::KeepPicture(sheet.image(), QStringLiteral("specific_gravity_preview.png"));
  }
  const QString pdf = shots.isEmpty() ? folder.file(QStringLiteral("sg.pdf"))
                                      : QDir(shots).filePath(QStringLiteral("specific_gravity.pdf"));
  QFile::remove(pdf);
  dlg::SetPrinterHandler([pdf] { return testsupport::PdfAnswer(pdf); });
  preview->Toolbar1_ButtonClick(QStringLiteral("mn2"));
  dlg::SetPrinterHandler(nullptr);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  ASSERT_TRUE(QFile::exists(pdf));
  if (pdftools::Available()) {
    EXPECT_EQ(pdftools::PageCount(pdf), 2);
    const QString text = pdftools::Text(pdf, 2);
    for (const char* t : {"Calibration Data", "674.81", "y = 680.42 + (-0.199736x)", "0.9995",
                          "675.13", "0.9986", "2.65", "2.64", "C'1", "Lateritic soil"})
      EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
  }

  TestWindow::SetButtonBack(w->cmdView, 0xC0E0FF);
  EXPECT_TRUE(closePreview(preview));
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdView), 0x80C0FFu);

  w->tblSave->trigger();
  Settle();
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  db::Recordset stored = table("SPCSOIL");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(stored.value(i - 1, "spc_temp1"), kMasses[i - 1]);
    EXPECT_EQ(stored.value(i - 1, "spc_fwater"), kTemperatures[i - 1]);
    EXPECT_EQ(stored.value(i - 1, "spc_soil"), "Lateritic soil");
  }
  EXPECT_EQ(stored.value(2, "spc_can"), "C3");
  EXPECT_EQ(stored.value(0, "spc_can"), "C'1");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(stored.value(i - 1, "spc_gs"), "2.64");
  for (int i = 4; i <= 7; ++i) EXPECT_EQ(stored.value(i - 1, "spc_gs"), "   ");
  EXPECT_EQ(table("HEAD").value(0, "project_client"), "O'Brien Roads");

  // Closed with the toolbar's second button.
  EXPECT_TRUE(closeFromToolbar(w));

  // Opened again: the readings are back; the curve and the results are not.
  w = choose("mnuSpe1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtClient->text(), "O'Brien Roads");
  EXPECT_EQ(w->txtSoil->text(), "Lateritic soil");
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(w->MSHCalibration->text(i, kMassCol), kMasses[i - 1]);
    EXPECT_EQ(w->MSHCalibration->text(i, kTemperatureCol), kTemperatures[i - 1]);
  }
  for (int c = 1; c <= 3; ++c) {
    const Trial& t = kTrials[c - 1];
    EXPECT_EQ(w->MSHSpecific->text(kTrialTemperatureRow, c), t.temperature);
    EXPECT_EQ(w->MSHSpecific->text(kFlaskWaterSoilRow, c), t.flaskWaterSoil);
    EXPECT_EQ(w->MSHSpecific->text(kContainerNoRow, c), t.container);
    EXPECT_EQ(w->MSHSpecific->text(kDrySoilContainerRow, c), t.drySoilContainer);
    EXPECT_EQ(w->MSHSpecific->text(kContainerRow, c), t.containerMass);
    EXPECT_EQ(w->MSHSpecific->text(kGsRow, c), "");
    EXPECT_EQ(w->MSHSpecific->text(kAverageRow, c), "");
  }
  EXPECT_EQ(w->txtFormula->text(), "");
  EXPECT_FALSE(w->cmdCal->isEnabled());

  // Saved again without Calculate: the stored average stays, for the
  // compaction window reads it.
  typeInto(w->txtSoil, "Lateritic soil B");
  w->tblSave->trigger();
  Settle();
  ASSERT_TRUE(dialogs.messages.empty());
  stored = table("SPCSOIL");
  EXPECT_EQ(stored.value(0, "spc_soil"), "Lateritic soil B");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(stored.value(i - 1, "spc_gs"), "2.64");

  // The compaction window's air-void line picks up the saved Gs.
  trigger("mnuStd1");
  Settle();
  frmCompaction* compaction = CompactionWindow();
  ASSERT_NE(compaction, nullptr);
  comptest::FillReadings(*compaction);
  click(compaction->cmdCal);
  showPage(compaction, 1);
  click(compaction->chkSatLine);
  EXPECT_EQ(compaction->txtGs->text(), "2.64");
}

// "Automatic" selects the form with the highest R squared and plots it;
// choosing a form afterwards empties the equation (Calculate then refuses)
// but keeps the graph; choosing "Automatic" again starts the curve afresh.
TEST_F(SpecificGravityWindowTest, AutomaticPlotsTheBestFormAndAChoiceOfFormDropsTheCurve) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmSpecific* w = choose("mnuSpe2");
  ASSERT_NE(w, nullptr);
  const char* const points[][2] = {
      {"20", "665.70"}, {"25", "665.10"}, {"30", "664.30"}, {"35", "663.40"}, {"40", "662.20"}};
  typeCalibration(w, points);

  click(w->cmdgraph);
  ASSERT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(w->optPol->isChecked());
  EXPECT_EQ(w->txtFormula->text(), " y = 666.20 + (0.049148x) + (-0.003719x^2)");
  EXPECT_FALSE(w->txtR->text().isEmpty());
  EXPECT_EQ(w->fitC(), w->graphData().curve->fitC);
  const QImage plotted = w->picgraph1->surface().image().copy();

  click(w->optExp);
  EXPECT_EQ(w->txtFormula->text(), "");
  EXPECT_EQ(w->txtR->text(), "");
  EXPECT_EQ(w->picgraph1->surface().image(), plotted);
  EXPECT_TRUE(w->cmdCal->isEnabled());
  showPage(w, 1);
  click(w->cmdCal);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Warning");
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("กรุณากดปุ่ม Plot Graph Calibration ก่อน"));
  EXPECT_FALSE(w->cmdView->isEnabled());

  showPage(w, 0);
  // A form chosen from the keyboard empties the equation as well.
  click(w->optPol);
  click(w->cmdgraph);
  ASSERT_FALSE(w->txtFormula->text().isEmpty());
  w->optPol->setFocus();
  key(Qt::Key_Up);
  EXPECT_FALSE(w->optPol->isChecked());
  EXPECT_EQ(w->txtFormula->text(), "");

  click(w->optAut);
  EXPECT_NE(w->picgraph1->surface().image(), plotted);
  EXPECT_FALSE(w->cmdCal->isEnabled());
  EXPECT_EQ(w->MSHCalibration->text(5, kMassCol), "662.20");
  EXPECT_FALSE(w->graphData().plotted);
  saveShot(w, QStringLiteral("specific_gravity_automatic.png"));
}

// An equation longer than its box (a 1000 mL flask's quadratic curve) shows
// its start; the rest is reached by scrolling the box.
TEST_F(SpecificGravityWindowTest, LongEquationShowsItsStart) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmSpecific* w = choose("mnuSpe1");
  ASSERT_NE(w, nullptr);
  const char* const points[][2] = {
      {"20", "1650.40"}, {"24", "1649.20"}, {"28", "1647.80"}, {"32", "1646.20"}};
  typeCalibration(w, points);
  click(w->optPol);
  click(w->cmdgraph);
  ASSERT_TRUE(dialogs.messages.empty()) << messageTexts().toStdString();
  QLineEdit* box = w->txtFormula;
  ASSERT_TRUE(box->text().startsWith(QStringLiteral(" y = 165"))) << box->text().toStdString();
  ASSERT_GT(box->fontMetrics().horizontalAdvance(box->text()), box->width());
  saveShot(w, QStringLiteral("specific_gravity_long_equation.png"));  // also paints the box
  EXPECT_EQ(box->cursorPosition(), 0);
  // The caret, and so the text's first letter, at the box's left edge.
  EXPECT_LT(box->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 8);
}

// A curve that cannot be fitted brings the window back to its start with a
// critical "Error" box; the typed points stay.
TEST_F(SpecificGravityWindowTest, AFailedPlotReturnsTheWindowToItsStartAndKeepsThePoints) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmSpecific* w = choose("mnuSpe1");
  ASSERT_NE(w, nullptr);
  typeCalibration(w);
  click(w->optLin);
  click(w->cmdgraph);
  ASSERT_TRUE(w->cmdCal->isEnabled());
  const QImage fresh = frmSpecific().picgraph1->surface().image();

  // A negative mass has no logarithm.
  press(w->MSHCalibration, 2, kMassCol);
  enter("-675.63");
  click(w->optExp);
  click(w->cmdgraph);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Error");
  EXPECT_EQ(dialogs.messages[0].icon, dlg::Icon::Critical);
  EXPECT_FALSE(w->cmdCal->isEnabled());
  EXPECT_EQ(w->txtFormula->text(), "");
  EXPECT_EQ(w->txtR->text(), "");
  EXPECT_EQ(w->picgraph1->surface().image(), fresh);
  EXPECT_EQ(w->MSHCalibration->text(2, kMassCol), "-675.63");
  EXPECT_EQ(w->SSTData->currentIndex(), 0);
}

// A trial without a temperature ends the trials. With trial 1's temperature
// left empty nothing is computed, although trials 2 and 3 have theirs: a
// message, no summary entry, Print Preview stays off, and a later save keeps
// the stored average.
TEST_F(SpecificGravityWindowTest, CalculateWithoutTheFirstTrialsTemperatureComputesNothing) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  for (int i = 1; i <= 3; ++i) store("SPCSOIL", i, {{"spc_gs", "2.71"}});
  store("SUMMARY", 1, {{"sum_Gs", "2.71"}});
  frmSpecific* w = choose("mnuSpe1");
  ASSERT_NE(w, nullptr);
  typeCalibration(w);
  click(w->optLin);
  click(w->cmdgraph);
  ASSERT_TRUE(w->cmdCal->isEnabled());
  typeTrials(w);
  press(w->MSHSpecific, kTrialTemperatureRow, 1);
  enter("");
  ASSERT_EQ(w->MSHSpecific->text(kTrialTemperatureRow, 1), "");
  ASSERT_EQ(w->MSHSpecific->text(kTrialTemperatureRow, 2), "26.5");

  click(w->cmdCal);
  ASSERT_EQ(dialogs.messages.size(), 1u) << messageTexts().toStdString();
  EXPECT_EQ(dialogs.messages[0].title, "Data not complete");
  EXPECT_TRUE(dialogs.messages[0].text.contains("temperature of trial 1"));
  EXPECT_FALSE(w->cmdView->isEnabled());
  for (int c = 1; c <= 3; ++c) {
    for (int row : {kFlaskWaterRow, kDrySoilRow, kCorrectionRow, kGsRow, kAverageRow})
      EXPECT_EQ(w->MSHSpecific->text(row, c), "") << row << "," << c;
  }
  EXPECT_EQ(table("SUMMARY").value(0, "sum_Gs"), "2.71");

  w->tblSave->trigger();
  Settle();
  ASSERT_EQ(dialogs.messages.size(), 1u) << messageTexts().toStdString();
  const db::Recordset stored = table("SPCSOIL");
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(stored.value(i - 1, "spc_gs"), "2.71") << i;
  EXPECT_EQ(stored.value(1, "spc_temp2"), "26.5");  // the readings are saved
  saveShot(w, QStringLiteral("specific_gravity_no_first_temperature.png"));
}

// The editors' wiring: which presses open them, where Enter and the arrow
// keys go (row 2 of the trials, computed, is stepped over), what Escape and
// the mouse over the tab control hide.
TEST_F(SpecificGravityWindowTest, EditorsStepOverTheComputedRowAndHideAsTheyShould) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmSpecific* w = choose("mnuSpe1");
  ASSERT_NE(w, nullptr);
  GridModel* cal = w->MSHCalibration->model();
  GridModel* spec = w->MSHSpecific->model();

  // Calibration: Enter on the last point goes to the top of the next column;
  // Up on the first row keeps what was typed.
  press(w->MSHCalibration, 7, kMassCol);
  ASSERT_TRUE(w->txtData->isVisible());
  EXPECT_EQ(w->txtData->selectedText(), "   ");
  enter("  660.5 ");
  EXPECT_EQ(cal->text(7, kMassCol), "660.5");
  EXPECT_EQ(cal->row(), 1);
  EXPECT_EQ(cal->col(), kTemperatureCol);
  QTest::keyClicks(w->txtData, "21");
  key(Qt::Key_Up);
  EXPECT_EQ(w->txtData->text(), "21");
  key(Qt::Key_Escape);
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_EQ(cal->text(1, kTemperatureCol), "   ");

  showPage(w, 1);
  // A press on the computed row 2 or 7 opens nothing.
  for (int row : {kFlaskWaterRow, kDrySoilRow, kAverageRow}) {
    press(w->MSHSpecific, row, 2);
    EXPECT_FALSE(w->txtData1->isVisible()) << row;
  }
  press(w->MSHSpecific, kTrialTemperatureRow, 3);
  ASSERT_TRUE(w->txtData1->isVisible());
  enter("25");
  EXPECT_EQ(spec->row(), kFlaskWaterSoilRow);
  key(Qt::Key_Up);
  EXPECT_EQ(spec->row(), kTrialTemperatureRow);
  key(Qt::Key_Right);  // from the first row of the last trial to row 3 of the first
  EXPECT_EQ(spec->row(), kFlaskWaterSoilRow);
  EXPECT_EQ(spec->col(), 1);
  // Enter on the last input row goes to the first row of the next trial.
  press(w->MSHSpecific, kContainerRow, 2);
  enter("35.4");
  EXPECT_EQ(spec->row(), kTrialTemperatureRow);
  EXPECT_EQ(spec->col(), 3);
  // A press below the input rows leaves a visible editor where it was.
  const QRect before = w->txtData1->geometry();
  press(w->MSHSpecific, kGsRow, 1);
  EXPECT_TRUE(w->txtData1->isVisible());
  EXPECT_EQ(w->txtData1->geometry(), before);

  // The mouse over the tab control hides the calibration editor only.
  showPage(w, 0);
  press(w->MSHCalibration, 3, kMassCol);
  ASSERT_TRUE(w->txtData->isVisible());
  w->txtData1->show();
  QWidget* page = w->SSTData->currentWidget();
  QTest::mouseMove(page, QPoint(page->width() - 5, page->height() - 5));
  QMouseEvent move(QEvent::MouseMove, QPointF(page->width() - 5, page->height() - 5),
                   page->mapToGlobal(QPointF(page->width() - 5, page->height() - 5)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(page, &move);
  Settle();
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_TRUE(w->txtData1->isVisible());
  // Over the window's own background both hide.
  w->txtData->show();
  const QPointF background = QPointF(w->width() - 60, 400);  // beside the action buttons
  ASSERT_EQ(w->childAt(background.toPoint()), nullptr);
  QMouseEvent moveOver(QEvent::MouseMove, background, w->mapToGlobal(background), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &moveOver);
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_FALSE(w->txtData1->isVisible());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SpecificGravityWindowTest, EnterMovesAlongTheHeaderFields) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmSpecific* w = choose("mnuSpe1");
  ASSERT_NE(w, nullptr);
  expectEnterMoves({{w->txtClient, w->txtID},       {w->txtID, w->txtProject},
                   {w->txtProject, w->txtLocation}, {w->txtLocation, w->txtSoil},
                   {w->txtSoil, w->cboTest},        {w->cboTest, w->cboCheck}});
}

}  // namespace
