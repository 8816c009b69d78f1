// The compaction window driven as a technician drives it: opened from the
// test toolbar on a project file, readings typed through the floating
// editors, Calculate, the curve, Save, close, and open again.
//
// With SOILLAB_SCREENSHOTS set to a folder, the window is also saved there
// as a picture on each of its pages after the curve step.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include "window_driver.h"
#include "common/colors.h"
#include "shell/testwindow.h"
#include "compaction/compaction_report_data.h"
#include "compaction/frmcompaction.h"
#include "compaction/compaction_fixture.h"
#include "platform/grid/gridwidget.h"
#include "platform/dialogs/dialogs.h"
#include "platform/surface/pdftools.h"
#include "platform/surface/picturebox.h"
#include "support/qt_print.h"
#include "report/preview_window.h"

namespace {

using comptest::kSamples;

using shelltest::Settle;

class CompactionWindowTest : public shelltest::WindowDriver<frmCompaction> {
 protected:
  // The six samples typed through the floating editors.
  static void typeReadings(frmCompaction* w) {
    // The water-content readings: Enter goes down the column, then on to the
    // first input row of the next column.
    press(w->MSHWt, 1, 1);
    ASSERT_TRUE(w->txtData->isVisible());
    for (const auto& s : kSamples) {
      enter(s.can);
      enter(s.wet);
      enter(s.dry);
      enter(s.tare);
    }
    // The densities; the mould mass of samples 2 to 6 by "/".
    press(w->MSHDensity, 0, 1);
    ASSERT_TRUE(w->txtData1->isVisible());
    EXPECT_FALSE(w->txtData->isVisible());
    bool first = true;
    for (const auto& s : kSamples) {
      enter(s.assumed);
      enter(s.soilMould);
      enter(first ? QString::fromLatin1(s.mould) : QStringLiteral("/"));
      first = false;
    }
  }

  // The window, and the main window around it; on the curve's page also the
  // curve at twice its size.
  void saveShot(frmCompaction* w, const QString& name) {
    WindowDriver::saveShot(w, name);
    WindowDriver::saveShot(main.get(), QStringLiteral("main_") + name);
    if (w->SSTData->currentIndex() == 1) {
      const QImage graph = w->picgraph1->grab().toImage();
      WindowDriver::saveShot(graph.scaled(graph.size() * 2), QStringLiteral("graph_") + name);
    }
  }
};

TEST_F(CompactionWindowTest, EntriesOpenTheWindowWithTitleColourStatusAndTest) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  struct Case {
    const char* entry;
    const char* english;
    uint32_t color;
    const char* code;
    const char* material;
  } cases[] = {
      {"mnuStd1", "Standard Compaction Test", 0xC00000, "StdSoil", "Soil"},
      {"mnuStd2", "Standard Compaction Test", 0x800080, "StdSoil", "Crush"},
      {"mnuMod1", "Modified Compaction Test", 0xC00000, "ModSoil", "Soil"},
      {"mnuMod2", "Modified Compaction Test", 0x800080, "ModSoil", "Crush"},
  };
  QPointer<frmCompaction> previous;
  for (const Case& c : cases) {
    frmCompaction* w = choose(c.entry);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(previous.isNull()) << "every choice starts from a fresh window";
    previous = w;
    EXPECT_TRUE(w->txtLabName->text().endsWith(QStringLiteral("\r\n") + c.english)) << c.entry;
    EXPECT_EQ(w->txtLabName->backColor(), c.color) << c.entry;
    EXPECT_EQ(w->statusText(), "Database File is " + project);
    EXPECT_TRUE(w->tblSave->isEnabled());
    EXPECT_EQ(gTestCode, c.code);
    EXPECT_EQ(gMaterial, c.material);
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
    // Loaded: the first page, the project's blank values in the boxes.
    EXPECT_EQ(w->SSTData->currentIndex(), 0);
    EXPECT_FALSE(w->SSTData->isTabEnabled(1));
    EXPECT_EQ(w->txtDia->text(), "   ");
    EXPECT_EQ(w->MSHWt->text(2, 1), "");
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CompactionWindowTest, TypeCalculateCurveSaveCloseAndReopen) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  {
    // The specific gravity test has stored its Gs for soil.
    db::Connection conn;
    QString error;
    ASSERT_TRUE(conn.open(gCurrentFile, &error));
    ASSERT_TRUE(projectdb::UpdateRecord(conn, "SPCSOIL", 1, {{"spc_gs", "2.65"}}, &error));
  }
  frmCompaction* w = choose("mnuStd1");
  ASSERT_NE(w, nullptr);

  typeInto(w->txtClient, "O'Brien Roads");
  typeInto(w->txtDia, "10.16");
  typeInto(w->txtHeight, "11.64");
  typeInto(w->txtSoil, "Lateritic soil");
  w->cboWt->setCurrentIndex(0);
  w->cboBlow->setCurrentIndex(0);
  w->cboLayer->setCurrentIndex(0);

  typeReadings(w);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(w->MSHWt->text(1, i), kSamples[i - 1].can);
    EXPECT_EQ(w->MSHWt->text(3, i), kSamples[i - 1].dry);
    EXPECT_EQ(w->MSHDensity->text(2, i), "4000") << i;
  }
  EXPECT_EQ(w->MSHWt->text(4, 6), "32.70");

  click(w->cmdCal);
  EXPECT_EQ(w->MSHWt->text(7, 1), "10.08");
  EXPECT_EQ(w->MSHDensity->text(6, 3), "1.80");
  ASSERT_TRUE(w->SSTData->isTabEnabled(1));
  showPage(w, 1);
  ASSERT_EQ(w->SSTData->currentIndex(), 1);
  EXPECT_EQ(w->MSHData->rows(), 7);
  EXPECT_EQ(w->MSHData->text(3, 0), "14.12");
  EXPECT_EQ(w->MSHData->text(3, 1), "1.80");

  click(w->chkSatLine);
  EXPECT_TRUE(w->chkSatLine->isChecked());
  EXPECT_EQ(w->txtGs->text(), "2.65");
  EXPECT_FALSE(w->cmdView->isEnabled());
  click(w->cmdOMC);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  EXPECT_FALSE(w->txtOMC->text().isEmpty());
  EXPECT_FALSE(w->txtDmax->text().isEmpty());
  EXPECT_TRUE(w->cmdView->isEnabled());
  const QString omc = w->txtOMC->text(), mdd = w->txtDmax->text();
  const db::Recordset summary = table("SUMMARY");
  EXPECT_EQ(summary.value(0, "sum_omcS"), omc);
  EXPECT_EQ(summary.value(0, "sum_mddS"), mdd);
  EXPECT_EQ(summary.value(1, "sum_omcS"), "   ");

  saveShot(w, QStringLiteral("compaction_page1.png"));

  // Print Preview opens the report of this test with the window's values;
  // closing it puts the two buttons' colours back.
  click(w->cmdView);
  report::frmPreview* preview = report::PreviewWindow();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->body(), nullptr);
  EXPECT_EQ(preview->body()->testCode(), "StdSoil");
  const auto* values = dynamic_cast<const compaction::CompactionReportData*>(&preview->body()->data());
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->txtOMC, omc);
  EXPECT_EQ(values->MSHWt[1][4], kSamples[3].can);
  EXPECT_FALSE(values->picGraph.isNull());
  TestWindow::SetButtonBack(w->cmdCal, 0xC0E0FF);
  TestWindow::SetButtonBack(w->cmdView, 0xC0E0FF);
  EXPECT_TRUE(closePreview(preview));
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0x80C0FFu);
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdView), 0x80C0FFu);

  showPage(w, 0);
  saveShot(w, QStringLiteral("compaction_page0.png"));

  w->tblSave->trigger();
  Settle();
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  const db::Recordset stored = table("STDSOIL");
  EXPECT_EQ(stored.value(3, "std_can"), "A4");
  EXPECT_EQ(stored.value(0, "std_omc"), omc);
  EXPECT_EQ(table("HEAD").value(0, "project_client"), "O'Brien Roads");

  // Closed with the toolbar's second button.
  EXPECT_TRUE(closeFromToolbar(w));
  EXPECT_EQ(CompactionWindow(), nullptr);

  // Opened again: the readings are back, the results are not.
  w = choose("mnuStd1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtClient->text(), "O'Brien Roads");
  EXPECT_EQ(w->txtDia->text(), "10.16");
  EXPECT_EQ(w->txtSoil->text(), "Lateritic soil");
  EXPECT_EQ(w->cboWt->currentText(), "2.5 kg");
  EXPECT_EQ(w->txtGs->text(), "2.65");
  EXPECT_EQ(w->DTPDate->date(), QDate::currentDate());
  for (int i = 1; i <= 6; ++i) {
    const auto& s = kSamples[i - 1];
    EXPECT_EQ(w->MSHWt->text(1, i), s.can);
    EXPECT_EQ(w->MSHWt->text(2, i), s.wet);
    EXPECT_EQ(w->MSHWt->text(3, i), s.dry);
    EXPECT_EQ(w->MSHWt->text(4, i), s.tare);
    EXPECT_EQ(w->MSHDensity->text(0, i), s.assumed);
    EXPECT_EQ(w->MSHDensity->text(1, i), s.soilMould);
    EXPECT_EQ(w->MSHDensity->text(2, i), s.mould);
    EXPECT_EQ(w->MSHWt->text(7, i), "");
  }
  EXPECT_EQ(w->txtOMC->text(), "");

  // Saved again without a curve step: the stored results stay.
  w->tblSave->trigger();
  Settle();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(table("STDSOIL").value(5, "std_omc"), omc);
  EXPECT_EQ(table("STDSOIL").value(5, "std_mdd"), mdd);

  // And the same curve comes out of the reloaded readings.
  click(w->cmdCal);
  showPage(w, 1);
  click(w->cmdOMC);
  EXPECT_EQ(w->txtOMC->text(), omc);
  EXPECT_EQ(w->txtDmax->text(), mdd);
}

// A preview left open prints the window as it is at the moment of printing;
// once the window is closed it prints the last values it showed.
TEST_F(CompactionWindowTest, PrintFromAnOpenPreviewTakesTheWindowAsItIsNow) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmCompaction* w = choose("mnuStd1");
  ASSERT_NE(w, nullptr);
  typeInto(w->txtDia, "10.16");
  typeInto(w->txtHeight, "11.64");
  typeInto(w->txtSoil, "Lateritic soil");
  typeReadings(w);
  click(w->cmdCal);
  showPage(w, 1);
  click(w->cmdOMC);
  ASSERT_TRUE(w->cmdView->isEnabled()) << messageTexts().toStdString();
  click(w->cmdView);
  report::frmPreview* preview = report::PreviewWindow();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->body()->header().soil, "Lateritic soil");

  typeInto(w->txtSoil, "Crushed laterite");
  QString pdf;
  dlg::SetPrinterHandler([&pdf] { return testsupport::PdfAnswer(pdf); });
  pdf = folder.file("changed.pdf");
  preview->Toolbar1_ButtonClick(QStringLiteral("mn2"));
  EXPECT_EQ(preview->body()->header().soil, "Crushed laterite");
  const auto* values = dynamic_cast<const compaction::CompactionReportData*>(&preview->body()->data());
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->txtOMC, w->txtOMC->text());
  if (pdftools::Available()) {
    EXPECT_TRUE(pdftools::Text(pdf, 2).contains("Crushed laterite"));
  }

  // The window closed: the preview stays on its last copy, never a blank one.
  EXPECT_TRUE(closeFromToolbar(w));
  ASSERT_EQ(report::PreviewWindow(), preview);
  pdf = folder.file("after_close.pdf");
  preview->Toolbar1_ButtonClick(QStringLiteral("mn2"));
  dlg::SetPrinterHandler(nullptr);
  EXPECT_TRUE(dialogs.messages.empty()) << messageTexts().toStdString();
  EXPECT_EQ(preview->body()->header().soil, "Crushed laterite");
  if (pdftools::Available()) {
    const QString page = pdftools::Text(pdf, 2);
    EXPECT_TRUE(page.contains("Crushed laterite"));
    EXPECT_TRUE(page.contains(values->txtOMC));
  }
  EXPECT_TRUE(closePreview(preview));
}

TEST_F(CompactionWindowTest, ModifiedCrushedRockCurveWithAnAirVoidLine) {
  openMain();
  openProject(makeProject("TALU_Quarry.mdb"));
  frmCompaction* w = choose("mnuMod2");
  ASSERT_NE(w, nullptr);
  comptest::FillReadings(*w);
  click(w->cmdCal);
  showPage(w, 1);
  click(w->chkSatLine);  // no specific gravity stored yet: the blank value
  EXPECT_EQ(w->txtGs->text(), "   ");
  typeInto(w->txtGs, "2.65");
  w->cboSr->setCurrentIndex(1);
  EXPECT_EQ(w->cboSr->currentText(), "20%");
  click(w->cmdOMC);
  EXPECT_TRUE(dialogs.messages.empty());
  const db::Recordset summary = table("SUMMARY");
  EXPECT_EQ(summary.value(1, "sum_omcM"), w->txtOMC->text());
  EXPECT_EQ(summary.value(1, "sum_mddM"), w->txtDmax->text());
  EXPECT_EQ(summary.value(0, "sum_omcM"), "   ");
  EXPECT_EQ(summary.value(1, "sum_omcS"), "   ");
  saveShot(w, QStringLiteral("compaction_mod_crush_page1.png"));
}

// "1e400" typed into a mass cell is kept as typed (it is no number to the
// mask), stored and read back so; Calculate names the cell and changes
// nothing, and the second page stays closed.
TEST_F(CompactionWindowTest, ANumberTooLargeForADoubleIsKeptAndCalculateNamesItsCell) {
  openMain();
  openProject(makeProject("TALU_Bridge.mdb"));
  frmCompaction* w = choose("mnuStd1");
  ASSERT_NE(w, nullptr);
  comptest::FillReadings(*w);
  press(w->MSHWt, 2, 3);
  ASSERT_TRUE(w->txtData->isVisible());
  enter("1e400");
  EXPECT_EQ(w->MSHWt->text(2, 3), "1e400");
  enter("133.4");  // a number on the next row still goes through the mask
  EXPECT_EQ(w->MSHWt->text(3, 3), "133.40");

  click(w->cmdCal);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            "Mass of Can + Wet Soil, (g) of sample 3 is not a number the program can use.");
  EXPECT_EQ(w->MSHWt->text(2, 3), "1e400");
  EXPECT_EQ(w->MSHWt->text(7, 1), "");  // nothing was computed
  EXPECT_FALSE(w->SSTData->isTabEnabled(1));

  dialogs.messages.clear();
  w->tblSave->trigger();
  Settle();
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  EXPECT_EQ(table("STDSOIL").value(2, "std_wcanw"), "1e400");
  w->tblExit->trigger();
  Settle();
  flushDeletes();
  w = choose("mnuStd1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->MSHWt->text(2, 3), "1e400");
}

TEST_F(CompactionWindowTest, RightClickEmptiesASampleAfterConfirmation) {
  openMain();
  openProject(makeProject("TALU_Bridge.mdb"));
  frmCompaction* w = choose("mnuStd1");
  ASSERT_NE(w, nullptr);
  comptest::FillReadings(*w);
  click(w->cmdCal);
  GridWidget* g = w->MSHWt;
  const QPoint p = g->cellRect(3, 2).center() - g->viewport()->pos();
  dialogs.answer = dlg::Answer::Cancel;
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, p);
  Settle();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("ยืนยันการลบ"));
  EXPECT_EQ(w->MSHWt->text(2, 2), "150.10");
  dialogs.answer = dlg::Answer::Ok;
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, p);
  Settle();
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(w->MSHWt->text(r, 2), "") << r;
  for (int r = 0; r <= 6; ++r) EXPECT_EQ(w->MSHDensity->text(r, 2), "") << r;
  EXPECT_EQ(w->MSHWt->text(2, 1), "145.20");
  EXPECT_EQ(w->MSHWt->text(2, 3), "152.30");
  EXPECT_FALSE(w->txtData->isVisible());
}

TEST_F(CompactionWindowTest, EnterChainsOfTheHeaderAndTheHammerColumn) {
  openMain();
  openProject(makeProject("TALU_Bridge.mdb"));
  frmCompaction* w = choose("mnuStd1");
  ASSERT_NE(w, nullptr);
  expectEnterMoves({{w->txtClient, w->txtID},   {w->txtID, w->txtProject},
                   {w->txtProject, w->txtLocation}, {w->txtLocation, w->txtDia},
                   {w->txtDia, w->txtHeight}, {w->txtHeight, w->txtSoil},
                   {w->txtSoil, w->cboTest},  {w->cboTest, w->cboCheck},
                   {w->cboWt, w->cboBlow},    {w->cboBlow, w->cboLayer},
                   {w->cboLayer, w->txtProject}});
  // txtDia selects its whole text on a press of any button.
  w->txtClient->setFocus();
  QTest::mouseClick(w->txtDia, Qt::RightButton, {}, QPoint(4, 4));
  Settle();
  EXPECT_EQ(QApplication::focusWidget(), w->txtDia);
  EXPECT_EQ(w->txtDia->selectedText(), w->txtDia->text());
}

}  // namespace
