// The Atterberg limits window driven as a technician drives it: opened from
// the test toolbar on a project file, trials typed through the floating
// editors, Calculate, Plot Graph, Print Preview, Save, close, and open again.
//
// With SOILLAB_SCREENSHOTS set to a folder, the window is also saved there
// as a picture of each of its pages, and the printed report as a PDF.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include "atterberg/atterberg_report.h"
#include "atterberg/atterberg_window_fixture.h"
#include "atterberg/frmatterberg.h"
#include "common/twips.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/picturebox.h"
#include "report/preview_window.h"
#include "window_driver.h"
#include "support/qt_print.h"

namespace {

using namespace atttest;
using shelltest::Settle;

class AtterbergWindowUi : public shelltest::WindowDriver<frmAtterberg> {
 protected:
  // The readings typed through the two editors: down each trial's input
  // rows with Enter, then on to the top of the next trial.
  void typeTrials(frmAtterberg* w) {
    press(w->MSHLL, 1, 1);
    ASSERT_TRUE(w->txtData->isVisible());
    for (const CupTrial& t : kCupTrials)
      for (const char* v : {t.blows, t.wet, t.dry, t.can}) enter(QString::fromLatin1(v));
    press(w->MSHPL, 1, 1);
    ASSERT_TRUE(w->txtData1->isVisible());
    EXPECT_FALSE(w->txtData->isVisible());
    // The plastic limit readings typed with blanks around them.
    for (const ThreadTrial& t : kThreadTrials)
      for (const char* v : {t.wet, t.dry, t.can}) enter(QStringLiteral(" %1 ").arg(v));
  }
};

TEST_F(AtterbergWindowUi, EntriesOpenTheWindowWithTitleColourStatusAndTest) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  struct Case {
    const char* entry;
    uint32_t color;
    const char* material;
  } cases[] = {{"mnuAtt1", 0xC00000, "Soil"}, {"mnuAtt2", 0x800080, "Crush"}, {"mnuAtt1", 0xC00000, "Soil"}};
  QPointer<frmAtterberg> previous;
  for (const Case& c : cases) {
    frmAtterberg* w = choose(c.entry);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(previous.isNull()) << "every choice starts from a fresh window";
    previous = w;
    EXPECT_EQ(w->txtLabName->text(),
              QStringLiteral("การทดสอบหาขีดจำกัดอัตเทอร์เบิร์ก\r\nAtterberg Limits Test"));
    EXPECT_EQ(w->txtLabName->backColor(), c.color) << c.entry;
    EXPECT_EQ(w->statusText(), "Database File is " + project);
    EXPECT_TRUE(w->tblSave->isEnabled());
    EXPECT_EQ(gTestCode, "AttSoil");
    EXPECT_EQ(gMaterial, c.material);
    EXPECT_EQ(w->table(), QString::fromLatin1(c.material) == "Soil" ? "ATTSOIL" : "ATTCRUSH");
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(main->workspace()->subWindowList().size(), 1);
    EXPECT_EQ(w->SSTData->currentIndex(), 0);
    EXPECT_EQ(w->MSHLL->text(2, 1), "   ");
    EXPECT_FALSE(w->cmdPlot->isEnabled());
    EXPECT_FALSE(w->cmdView->isEnabled());
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(AtterbergWindowUi, TypeCalculatePlotPreviewSaveCloseAndReopen) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmAtterberg* w = choose("mnuAtt1");
  ASSERT_NE(w, nullptr);

  typeInto(w->txtClient, "O'Brien Roads");
  typeInto(w->txtSoil, "Lean clay");
  typeTrials(w);
  for (int c = 1; c <= 3; ++c) {
    EXPECT_EQ(w->MSHLL->text(1, c), kCupTrials[c - 1].blows);
    EXPECT_EQ(w->MSHLL->text(4, c), kCupTrials[c - 1].can);
  }
  EXPECT_EQ(w->MSHLL->text(1, 4), "   ");
  EXPECT_EQ(w->MSHPL->text(1, 1), "26.84");  // stored without its blanks
  EXPECT_EQ(w->MSHPL->text(3, 2), "20.15");
  // Enter at the last input cell of trial 2 went on to trial 3.
  EXPECT_EQ(w->MSHPL->row(), 1);
  EXPECT_EQ(w->MSHPL->col(), 3);

  EXPECT_FALSE(w->cmdPlot->isEnabled());
  click(w->cmdCal);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(w->MSHLL->text(7, c), kWaterContents[c - 1]) << c;
  EXPECT_EQ(w->MSHLL->text(5, 1), "6.52");
  EXPECT_EQ(w->MSHLL->text(6, 3), "15.10");
  EXPECT_EQ(w->MSHPL->text(7, 2), kPlasticLimits[1]);
  EXPECT_EQ(w->MSHPL->text(8, 1), kPL);
  EXPECT_EQ(w->MSHPL->text(8, 2), kPL);
  EXPECT_EQ(w->MSHPL->text(8, 3), "");
  EXPECT_TRUE(w->cmdPlot->isEnabled());
  saveShot(w, QStringLiteral("atterberg_page0.png"));

  showPage(w, 1);
  ASSERT_EQ(w->SSTData->currentIndex(), 1);
  EXPECT_FALSE(w->cmdView->isEnabled());
  click(w->cmdPlot);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  EXPECT_EQ(w->txtLL->text(), kLL);
  EXPECT_EQ(w->txtPL->text(), kPL);
  EXPECT_EQ(w->txtPI->text(), kPI);
  EXPECT_EQ(w->txtFI->text(), kFI);
  EXPECT_TRUE(w->cmdView->isEnabled());
  const db::Recordset summary = table("SUMMARY");
  EXPECT_EQ(summary.value(0, "sum_LL"), kLL);
  EXPECT_EQ(summary.value(0, "sum_PL"), kPL);
  EXPECT_EQ(summary.value(0, "sum_PI"), kPI);
  EXPECT_EQ(summary.value(0, "sum_swelling"), kFI);
  EXPECT_EQ(summary.value(1, "sum_LL"), "   ");
  saveShot(w, QStringLiteral("atterberg_page1.png"));

  // Print Preview opens the report of this test with the window's values;
  // closing it leaves the two buttons in their colour.
  click(w->cmdView);
  report::frmPreview* preview = report::PreviewWindow();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->body(), nullptr);
  EXPECT_EQ(preview->body()->testCode(), "AttSoil");
  const auto* values = dynamic_cast<const atterberg::AtterbergReportData*>(&preview->body()->data());
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->results.liquidLimit, kLL);
  EXPECT_EQ(values->results.plasticityIndex, kPI);
  EXPECT_EQ(values->MSHLL[7][2], kWaterContents[1]);
  EXPECT_EQ(values->header.client, "O'Brien Roads");
  EXPECT_TRUE(values->graph.plotted);
  saveReport(preview, QStringLiteral("atterberg_report"));
  EXPECT_TRUE(closePreview(preview));
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0x80C0FFu);
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdView), 0x80C0FFu);

  w->tblSave->trigger();
  Settle();
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  const db::Recordset stored = table("ATTSOIL");
  EXPECT_EQ(stored.value(2, "att_blows"), "17");
  EXPECT_EQ(stored.value(1, "att_dscan2"), "25.80");
  EXPECT_EQ(stored.value(4, "att_LL"), kLL);
  EXPECT_EQ(stored.value(4, "att_PI"), kPI);
  EXPECT_EQ(stored.value(0, "att_soil"), "Lean clay");
  EXPECT_EQ(table("HEAD").value(0, "project_client"), "O'Brien Roads");

  // Closed with the toolbar's second button.
  EXPECT_TRUE(closeFromToolbar(w));
  EXPECT_EQ(::AtterbergWindow(), nullptr);

  // Opened again: the readings are back, the results are not.
  w = choose("mnuAtt1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtClient->text(), "O'Brien Roads");
  EXPECT_EQ(w->txtSoil->text(), "Lean clay");
  for (int c = 1; c <= 3; ++c) {
    const CupTrial& t = kCupTrials[c - 1];
    EXPECT_EQ(w->MSHLL->text(1, c), t.blows);
    EXPECT_EQ(w->MSHLL->text(2, c), t.wet);
    EXPECT_EQ(w->MSHLL->text(3, c), t.dry);
    EXPECT_EQ(w->MSHLL->text(4, c), t.can);
    EXPECT_EQ(w->MSHLL->text(7, c), "");
  }
  for (int c = 1; c <= 2; ++c) {
    const ThreadTrial& t = kThreadTrials[c - 1];
    EXPECT_EQ(w->MSHPL->text(1, c), t.wet);
    EXPECT_EQ(w->MSHPL->text(2, c), t.dry);
    EXPECT_EQ(w->MSHPL->text(3, c), t.can);
  }
  EXPECT_EQ(w->txtLL->text(), "");

  // Saved again before Plot Graph: the stored results stay for the sieve
  // analysis.
  w->tblSave->trigger();
  Settle();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(table("ATTSOIL").value(0, "att_LL"), kLL);
  EXPECT_EQ(table("ATTSOIL").value(0, "att_PL"), kPL);

  // And the same results come out of the reloaded readings.
  click(w->cmdCal);
  showPage(w, 1);
  click(w->cmdPlot);
  EXPECT_EQ(w->txtLL->text(), kLL);
  EXPECT_EQ(w->txtFI->text(), kFI);
}

// Crushed rock: its own table and the second summary record.
TEST_F(AtterbergWindowUi, CrushedRockSavesAndSummarisesApart) {
  openMain();
  openProject(makeProject("TALU_Quarry.mdb"));
  frmAtterberg* w = choose("mnuAtt2");
  ASSERT_NE(w, nullptr);
  typeTrials(w);
  click(w->cmdCal);
  showPage(w, 1);
  click(w->cmdPlot);
  w->tblSave->trigger();
  Settle();
  EXPECT_TRUE(dialogs.messages.empty());
  const db::Recordset summary = table("SUMMARY");
  EXPECT_EQ(summary.value(1, "sum_LL"), kLL);
  EXPECT_EQ(summary.value(0, "sum_LL"), "   ");
  EXPECT_EQ(table("ATTCRUSH").value(0, "att_wscan1"), "38.62");
  EXPECT_EQ(table("ATTSOIL").value(0, "att_wscan1"), "   ");
}

// The editors stand exactly over their cells and hide when the mouse leaves
// the grids for the window's background or the tab control.
TEST_F(AtterbergWindowUi, EditorsCoverTheirCellsAndHideOffTheGrids) {
  openMain();
  openProject(makeProject("TALU_Bridge.mdb"));
  frmAtterberg* w = choose("mnuAtt1");
  ASSERT_NE(w, nullptr);
  struct {
    GridWidget* grid;
    QLineEdit* box;
    QLineEdit* other;
    int row;
  } cases[] = {{w->MSHLL, w->txtData, w->txtData1, 3}, {w->MSHPL, w->txtData1, w->txtData, 2}};
  for (const auto& c : cases) {
    press(c.grid, c.row, 4);
    ASSERT_TRUE(c.box->isVisible()) << c.grid->objectName().toStdString();
    EXPECT_FALSE(c.other->isVisible());
    const QRect cell = c.grid->cellRect(c.row, 4);
    EXPECT_EQ(c.box->geometry(), QRect(c.grid->mapTo(w, cell.topLeft()), cell.size()));
    EXPECT_EQ(QApplication::focusWidget(), c.box);
    QTest::keyClicks(c.box, "12.5");
    // Along the grid the editor stays; over the window's background it
    // hides, and nothing is stored.
    QTest::mouseMove(c.grid->viewport(), c.grid->cellRect(1, 1).center());
    Settle();
    EXPECT_TRUE(c.box->isVisible());
    QTest::mouseMove(w, QPoint(twips::ToPx(10500), twips::ToPx(5800)));
    Settle();
    EXPECT_FALSE(c.box->isVisible());
    EXPECT_EQ(c.grid->text(c.row, 4), "   ");
  }
  // Over the tab control's own surface.
  press(w->MSHLL, 2, 2);
  ASSERT_TRUE(w->txtData->isVisible());
  QWidget* page = w->SSTData->currentWidget();
  QTest::mouseMove(page, QPoint(page->width() - 3, page->height() - 3));
  Settle();
  EXPECT_FALSE(w->txtData->isVisible());
  // A press on a computed row hides the editor.
  press(w->MSHPL, 1, 1);
  ASSERT_TRUE(w->txtData1->isVisible());
  press(w->MSHPL, 5, 1);
  EXPECT_FALSE(w->txtData1->isVisible());
}

// This window's action buttons have no hover colour: they keep their own
// under the mouse.
TEST_F(AtterbergWindowUi, ActionButtonsKeepTheirColourUnderTheMouse) {
  openMain();
  openProject(makeProject("TALU_Bridge.mdb"));
  frmAtterberg* w = choose("mnuAtt1");
  ASSERT_NE(w, nullptr);
  QTest::mouseMove(w->cmdCal, w->cmdCal->rect().center());
  Settle();
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0x80C0FFu);
  EXPECT_NE(w->cmdCal->cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
