// The field density window driven as a technician drives it: opened from the
// test toolbar on a project file whose compaction test was saved through the
// compaction window, readings typed through the floating editors, the
// Standard / Modified choice, Calculate, Print Preview, Save, close, and
// open again.
//
// With SOILLAB_SCREENSHOTS set to a folder, the window is also saved there
// as a picture on each of its pages, and the report as density_report.pdf.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include "common/numbers.h"
#include "compaction/compaction_fixture.h"
#include "compaction/frmcompaction.h"
#include "density/density_report.h"
#include "density/frmdensity.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/printersurface.h"
#include "platform/surface/pdftools.h"
#include "report/preview_window.h"
#include "report/report_pages.h"
#include "shell/celleditor.h"
#include "shell/testselection.h"
#include "window_driver.h"

namespace {

using density::GridId;
using shelltest::Settle;

class DensityWindowTest : public shelltest::WindowDriver<frmDensity> {
 protected:
  // The standard compaction test of soil done and saved through its own
  // window; its maximum dry density as the window shows it.
  QString saveStandardCompaction() {
    frmCompaction* c = choose<frmCompaction>("mnuStd1");
    if (!c) return {};
    comptest::FillReadings(*c);
    click(c->cmdCal);
    showPage(c, 1);
    click(c->cmdOMC);
    EXPECT_TRUE(dialogs.messages.empty());
    c->tblSave->trigger();
    Settle();
    EXPECT_TRUE(dialogs.messages.empty());
    return c->txtDmax->text();
  }
};

TEST_F(DensityWindowTest, EntriesOpenTheWindowWithTitleColourStatusAndTest) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  struct Case {
    const char* entry;
    uint32_t color;
    const char* material;
  } cases[] = {{"mnuDen1", 0xC00000, "Soil"}, {"mnuDen2", 0x800080, "Crush"}};
  QPointer<frmDensity> previous;
  for (const Case& c : cases) {
    frmDensity* w = choose(c.entry);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(previous.isNull()) << "every choice starts from a fresh window";
    previous = w;
    EXPECT_EQ(w->txtLabName->text(),
              QStringLiteral("การทดสอบหาความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย\r\n"
                             "Field Density Test by Sand Cone Method"));
    EXPECT_EQ(w->txtLabName->backColor(), c.color) << c.entry;
    EXPECT_EQ(w->statusText(), "Database File is " + project);
    EXPECT_TRUE(w->tblSave->isEnabled());
    EXPECT_EQ(gTestCode, "DenSoil");
    EXPECT_EQ(gMaterial, c.material);
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
    // Loaded from a new project: the first page, the blank values as stored.
    EXPECT_EQ(w->SSTData->currentIndex(), 0);
    EXPECT_EQ(w->SSTData->count(), 3);
    EXPECT_EQ(w->SSTData->tabText(2), "Field Density Determination");
    EXPECT_EQ(w->txtPosition->text(), "   ");
    EXPECT_EQ(w->MSHWsand->text(1, 1), "   ");
    EXPECT_EQ(w->MSHSummary->text(1, 6), "   ");
    EXPECT_FALSE(w->optStd->isChecked());
    EXPECT_FALSE(w->optMod->isChecked());
    EXPECT_EQ(w->fraSummary->title(), "Summary");
    EXPECT_FALSE(w->cmdView->isEnabled());
    for (GridId id : density::kAllGrids) EXPECT_FALSE(w->editorBox(id)->isVisible());
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DensityWindowTest, TypeChooseCalculatePreviewSaveCloseAndReopen) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  const QString standardMdd = saveStandardCompaction();
  ASSERT_FALSE(standardMdd.trimmed().isEmpty());
  ASSERT_EQ(table("STDSOIL").value(0, "std_mdd"), standardMdd);
  // The modified compaction test has its own maximum dry density.
  for (int r = 1; r <= 6; ++r) store("MODSOIL", r, {{"mod_mdd", "1.75"}});

  frmDensity* w = choose("mnuDen1");
  ASSERT_NE(w, nullptr);
  typeInto(w->txtClient, "O'Brien Roads");
  typeInto(w->txtSoil, "Lateritic soil");
  typeInto(w->txtPosition, "Sta. 4+250, LT 2.0 m");
  typeInto(w->cboTest, "Somchai");

  // Page 0: the cone and the sand calibrations.
  typeGrid(w->MSHWsand, {"6000", "4300", "6010", "4312"});
  ASSERT_TRUE(w->txtData->isVisible());
  typeGrid(w->MSHDsand, {"10.16", "11.64", "4000", "5350"});
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_EQ(w->MSHWsand->text(2, 2), "4312");
  EXPECT_EQ(w->MSHDsand->text(4, 1), "5350");
  saveShot(w, QStringLiteral("density_page0_typed.png"));

  // Page 1: the wet soil and the sand poured into each hole.
  showPage(w, 1);
  typeGrid(w->MSHWsoil, {"2600", "200", "2580", "200"});
  typeGrid(w->MSHVolume, {"7000", "3500", "7022.25", "3500"});
  EXPECT_EQ(w->MSHWsoil->text(1, 2), "2580");
  EXPECT_EQ(w->MSHVolume->text(1, 2), "7022.25");

  // Page 2: the water contents, then the standard compaction test's MDD.
  showPage(w, 2);
  typeGrid(w->MSHWater, {"150", "135", "35", "147", "135", "35"});
  EXPECT_EQ(w->MSHWater->text(3, 2), "35");
  click(w->optStd);
  ASSERT_TRUE(w->optStd->isChecked());
  EXPECT_EQ(w->fraSummary->title(), "Summary (Percent Compaction for Standard Compaction)");
  EXPECT_EQ(w->MSHSummary->text(1, 1), standardMdd);
  EXPECT_EQ(w->MSHSummary->text(1, 2), standardMdd);
  EXPECT_EQ(w->MSHSummary->text(1, 3), "   ");  // no hole there

  click(w->cmdCal);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  EXPECT_EQ(w->MSHWsand->text(4, 1), "1699.00");
  EXPECT_EQ(w->MSHDsand->text(6, 1), "943.69");
  EXPECT_EQ(w->MSHDsand->text(7, 3), "1.43");
  EXPECT_EQ(w->MSHVolume->text(6, 1), "1259.44");
  EXPECT_EQ(w->MSHSummary->text(3, 1), "1.66");
  EXPECT_EQ(w->MSHSummary->text(3, 2), "1.67");
  // percent compaction = dry density / maximum dry density x 100
  const double mdd = num::Val(standardMdd);
  EXPECT_EQ(w->MSHSummary->text(4, 1), num::FormatMask(1.66 / mdd * 100, u"###0.00"));
  EXPECT_EQ(w->MSHSummary->text(4, 2), num::FormatMask(1.67 / mdd * 100, u"###0.00"));
  EXPECT_FALSE(table("SUMMARY").value(0, "sum_compaction").trimmed().isEmpty());
  EXPECT_TRUE(w->cmdView->isEnabled());

  // Modified: its maximum dry density, and Calculate again.
  click(w->optMod);
  EXPECT_EQ(w->fraSummary->title(), "Summary (Percent Compaction for Modified Compaction)");
  EXPECT_EQ(w->MSHSummary->text(1, 1), "1.75");
  click(w->cmdCal);
  ASSERT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(w->MSHSummary->text(4, 1), "94.86");
  EXPECT_EQ(w->MSHSummary->text(4, 2), "95.43");
  const db::Recordset summary = table("SUMMARY");
  EXPECT_EQ(summary.value(0, "sum_compaction"), " 95.15");
  EXPECT_EQ(summary.value(1, "sum_compaction"), "   ");
  saveShot(w, QStringLiteral("density_page2.png"));
  showPage(w, 1);
  saveShot(w, QStringLiteral("density_page1.png"));
  showPage(w, 0);
  saveShot(w, QStringLiteral("density_page0.png"));
  saveShot(main.get(), QStringLiteral("density_main.png"));

  // Print Preview opens the report of this test with the window's values;
  // closing it puts the two buttons' colours back.
  click(w->cmdView);
  report::frmPreview* preview = report::PreviewWindow();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->body(), nullptr);
  EXPECT_EQ(preview->body()->testCode(), "DenSoil");
  EXPECT_EQ(preview->body()->header().position, "Sta. 4+250, LT 2.0 m");
  const auto* values = dynamic_cast<const density::DensityReportData*>(&preview->body()->data());
  ASSERT_NE(values, nullptr);
  EXPECT_TRUE(values->optMod);
  EXPECT_EQ(values->MSHSummary[4][1], "94.86");
  EXPECT_EQ(values->MSHVolume[6][2], "1275.00");
  saveShot(preview, QStringLiteral("density_preview.png"));
  {
    // The same report on paper, the cover page first.
    const QString pdf = folder.file(QStringLiteral("density_report.pdf"));
    surface::PrinterSurface paper(pdf);
    QString error;
    ASSERT_TRUE(report::PrintReport(paper, *preview->body(), &error)) << error.toStdString();
    if (pdftools::Available()) {
      EXPECT_EQ(pdftools::PageCount(pdf), 2);
      const QString text = pdftools::Text(pdf, 2);
      for (const char* t : {"Sta. 4+250, LT 2.0 m", "Summary (Percent Compaction for Mod",
                            "94.86", "95.43", "1259.44", "1699.00", "Somchai", "Lateritic soil"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    }
    testsupport::KeepFile(pdf, QStringLiteral("density_report.pdf"));
  }
  TestWindow::SetButtonBack(w->cmdCal, 0xC0E0FF);
  TestWindow::SetButtonBack(w->cmdView, 0xC0E0FF);
  EXPECT_TRUE(closePreview(preview));
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0x80C0FFu);
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdView), 0x80C0FFu);

  w->tblSave->trigger();
  Settle();
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  const db::Recordset stored = table("DENSOIL");
  EXPECT_EQ(stored.value(1, "den_imsj"), "7022.25");
  EXPECT_EQ(stored.value(0, "den_comp"), "Mod");
  EXPECT_EQ(stored.value(5, "den_comp"), "Mod");
  EXPECT_EQ(stored.value(0, "den_mdd"), "1.75");
  EXPECT_EQ(stored.value(0, "den_pos"), "Sta. 4+250, LT 2.0 m");
  EXPECT_EQ(table("HEAD").value(0, "project_client"), "O'Brien Roads");

  // Closed with the toolbar's second button.
  EXPECT_TRUE(closeFromToolbar(w));
  EXPECT_EQ(DensityWindow(), nullptr);

  // The modified compaction test is done again; the density test keeps the
  // maximum dry density it was saved with.
  for (int r = 1; r <= 6; ++r) store("MODSOIL", r, {{"mod_mdd", "1.90"}});
  w = choose("mnuDen1");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(w->txtClient->text(), "O'Brien Roads");
  EXPECT_EQ(w->txtSoil->text(), "Lateritic soil");
  EXPECT_EQ(w->txtPosition->text(), "Sta. 4+250, LT 2.0 m");
  EXPECT_EQ(w->cboTest->currentText(), "Somchai");
  EXPECT_EQ(w->DTPDate->date(), QDate::currentDate());
  EXPECT_TRUE(w->optMod->isChecked());
  EXPECT_EQ(w->fraSummary->title(), "Summary (Percent Compaction for Modified Compaction)");
  EXPECT_EQ(w->MSHSummary->text(1, 1), "1.75");
  EXPECT_EQ(w->MSHSummary->text(1, 2), "1.75");
  EXPECT_EQ(w->MSHWsand->text(1, 2), "6010");
  EXPECT_EQ(w->MSHWater->text(2, 2), "135");
  EXPECT_EQ(w->MSHSummary->text(4, 1), "");
  EXPECT_FALSE(w->cmdView->isEnabled());
  click(w->cmdCal);
  EXPECT_EQ(w->MSHSummary->text(4, 2), "95.43");
  EXPECT_TRUE(w->cmdView->isEnabled());
}

// The floating editors as the technician meets them: where a press opens
// one and what it selects, where Enter and the arrows go, what Escape and
// the tab control hide.
TEST_F(DensityWindowTest, EditorsFollowTheirGridsRules) {
  openMain();
  openProject(makeProject("TALU_Bridge.mdb"));
  frmDensity* w = choose("mnuDen1");
  ASSERT_NE(w, nullptr);
  GridModel* ws = w->MSHWsand->model();
  ws->setText(2, 3, "4312");

  // A press on row 2, column 3: the editor exactly over the cell, its text
  // selected; the partner's editor hidden.
  press(w->MSHDsand, 1, 1);
  ASSERT_TRUE(w->txtData1->isVisible());
  press(w->MSHWsand, 2, 3);
  ASSERT_TRUE(w->txtData->isVisible());
  EXPECT_FALSE(w->txtData1->isVisible());
  const QRect cell = w->MSHWsand->cellRect(2, 3);
  EXPECT_EQ(w->txtData->geometry(), QRect(w->MSHWsand->mapTo(w, cell.topLeft()), cell.size()));
  EXPECT_EQ(w->txtData->selectedText(), "4312");
  EXPECT_EQ(QApplication::focusWidget(), w->txtData);
  // Enter in the last cell of the keyboard band stores and stays.
  w->txtData->setText("  4313  ");
  key(Qt::Key_Return);
  EXPECT_EQ(ws->text(2, 3), "4313");
  EXPECT_EQ(ws->row(), 2);
  EXPECT_EQ(ws->col(), 3);
  // Right from the last cell of the band stays; Left and Up move inside the
  // band, Left in column 1 does nothing.
  key(Qt::Key_Right);
  EXPECT_EQ(ws->row(), 2);
  EXPECT_EQ(ws->col(), 3);
  key(Qt::Key_Left);
  EXPECT_EQ(ws->col(), 2);
  key(Qt::Key_Up);
  EXPECT_EQ(ws->row(), 1);
  key(Qt::Key_Left);
  key(Qt::Key_Left);
  EXPECT_EQ(ws->col(), 1);
  // Typed text not confirmed is dropped by a move.
  w->txtData->setText("999");
  key(Qt::Key_Down);
  EXPECT_EQ(ws->text(1, 1), "   ");
  EXPECT_EQ(w->txtData->text(), "   ");

  // Column 5 lies beyond the visible width: a press there after scrolling
  // opens the editor, and Enter stores and stays.
  w->MSHWsand->horizontalScrollBar()->setValue(w->MSHWsand->horizontalScrollBar()->maximum());
  Settle();
  press(w->MSHWsand, 1, 5);
  ASSERT_TRUE(w->txtData->isVisible());
  ASSERT_EQ(ws->col(), 5);
  enter("6100");
  EXPECT_EQ(ws->text(1, 5), "6100");
  EXPECT_EQ(ws->row(), 1);
  EXPECT_EQ(ws->col(), 5);
  // A computed row hides the editor.
  press(w->MSHWsand, 3, 2);
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_FALSE(w->txtData1->isVisible());

  // Page 1: a press selects nothing; Escape hides without storing.
  showPage(w, 1);
  press(w->MSHWsoil, 1, 1);
  ASSERT_TRUE(w->txtData2->isVisible());
  EXPECT_EQ(w->txtData2->selectedText(), "");
  QTest::keyClicks(w->txtData2, "55");
  key(Qt::Key_Escape);
  EXPECT_FALSE(w->txtData2->isVisible());
  EXPECT_EQ(w->MSHWsoil->text(1, 1), "   ");
  press(w->MSHVolume, 3, 1);  // sand in cone: computed
  EXPECT_FALSE(w->txtData3->isVisible());

  // Page 2: the summary editor moves right along row 1 and has no arrows.
  showPage(w, 2);
  press(w->MSHSummary, 1, 4);
  ASSERT_TRUE(w->txtData5->isVisible());
  w->txtData5->selectAll();
  enter("1.85");
  EXPECT_EQ(w->MSHSummary->text(1, 4), "1.85");
  EXPECT_EQ(w->MSHSummary->model()->col(), 5);
  key(Qt::Key_Down);
  EXPECT_EQ(w->MSHSummary->model()->row(), 1);
  press(w->MSHSummary, 2, 1);  // wet density: computed
  EXPECT_FALSE(w->txtData5->isVisible());
  press(w->MSHWater, 1, 1);
  ASSERT_TRUE(w->txtData4->isVisible());
  // The mouse over the tab control hides the open editor.
  QTest::mouseMove(w->SSTData->tabBar(), w->SSTData->tabBar()->tabRect(0).center());
  Settle();
  EXPECT_FALSE(w->txtData4->isVisible());
  // Escape in the summary editor hides every editor.
  press(w->MSHSummary, 1, 1);
  ASSERT_TRUE(w->txtData5->isVisible());
  w->txtData->show();
  key(Qt::Key_Escape);
  for (GridId id : density::kAllGrids) EXPECT_FALSE(w->editorBox(id)->isVisible());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DensityWindowTest, HeaderEnterChainAndButtonColours) {
  openMain();
  openProject(makeProject("TALU_Bridge.mdb"));
  frmDensity* w = choose("mnuDen1");
  ASSERT_NE(w, nullptr);
  expectEnterMoves({{w->txtClient, w->txtID},      {w->txtID, w->txtProject},
                   {w->txtProject, w->txtLocation}, {w->txtLocation, w->txtSoil},
                   {w->txtSoil, w->txtPosition},  {w->txtPosition, w->cboTest},
                   {w->cboTest, w->cboCheck},     {w->cboCheck, w->cboCheck}});
  // A click in Position selects its text.
  w->txtPosition->setText("Sta. 1+000");
  QTest::mouseClick(w->txtPosition, Qt::LeftButton);
  Settle();
  EXPECT_EQ(w->txtPosition->selectedText(), "Sta. 1+000");
  // Calculate and Print Preview keep their colour under the mouse.
  w->cmdView->setEnabled(true);
  for (QPushButton* b : {w->cmdCal, w->cmdView}) {
    QTest::mouseMove(b, b->rect().center());
    Settle();
    EXPECT_EQ(TestWindow::ButtonBack(b), 0x80C0FFu) << b->objectName().toStdString();
  }
}

}  // namespace
