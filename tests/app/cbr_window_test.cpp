// The CBR window driven as a technician drives it: opened from the test
// toolbar on a project file, a soaked test of three moulds typed through the
// floating editors and the swell date picker, Calculate, the
// load-penetration curves, the CBR - dry density graph, the design CBR,
// Print Preview, Save, close, and open again.
//
// With SOILLAB_SCREENSHOTS set to a folder, the window is also saved there
// as a picture of each of its pages.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <cctype>
#include <ostream>

#include "cbr/cbr_report_data.h"
#include "cbr/frmcbr.h"
#include "common/colors.h"
#include "common/numbers.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/picturebox.h"
#include "report/preview_window.h"
#include "shell/testwindow.h"
#include "window_driver.h"
#include "support/qt_print.h"

namespace {

using shelltest::Settle;

// Three moulds: before soaking in columns 1-3, after soaking in 4-6.
struct Specimen {
  const char *can, *wet, *dry, *tare, *blows, *dia, *height, *mouldSoil, *mould;
};
const Specimen kSpecimens[6] = {
    {"C1", "150", "130", "30", "56/5", "15.2", "11.7", "7500", "3200"},
    {"C2", "150", "130", "30", "25/5", "15.2", "11.7", "7300", "3200"},
    {"C3", "150", "130", "30", "10/5", "15.2", "11.7", "7050", "3200"},
    {"S1", "160", "135", "35", "56/5", "15.2", "11.7", "7560", "3200"},
    {"S2", "160", "135", "35", "25/5", "15.2", "11.7", "7350", "3200"},
    {"S3", "160", "135", "35", "10/5", "15.2", "11.7", "7110", "3200"},
};
const QDate kSwellDates[5] = {QDate(2024, 2, 1), QDate(2024, 2, 2), QDate(2024, 2, 3),
                              QDate(2024, 2, 4), QDate(2024, 2, 5)};
const char* const kSwellTimes[5] = {"8", "8", "7.5", "8", "9"};
const char* const kSwellDials[3][5] = {{"1.00", "1.20", "1.50", "1.60", "1.65"},
                                       {"2.00", "2.30", "2.60", "2.80", "2.90"},
                                       {"3.00", "3.40", "3.80", "4.10", "4.30"}};
// Penetrations typed after "Penetration Intervals" (0.000 .. 0.200), and the
// dial readings of the twelve rows.
const char* const kMorePenetrations[3] = {"0.3", "0.4", "0.5"};
const int kDials[3][12] = {{0, 12, 30, 50, 68, 84, 98, 110, 121, 155, 170, 180},
                           {0, 6, 16, 28, 39, 49, 58, 66, 73, 96, 105, 112},
                           {0, 3, 8, 14, 20, 26, 31, 36, 40, 54, 60, 65}};

class CbrWindowTest : public shelltest::WindowDriver<frmCBR> {
 protected:
  // A press on a cell, scrolled into view first; the editor (or the date
  // picker) shows over it.
  static void press(GridWidget* g, int r, int c) {
    g->ensureCellVisible(r, c);
    WindowDriver::press(g, r, c);
  }
  // Types a text over all of the focused box's text and presses Enter.
  static void enter(const QString& text) {
    if (auto* le = qobject_cast<QLineEdit*>(QApplication::focusWidget())) le->selectAll();
    WindowDriver::enter(text);
  }
  // The mouse moving over a widget (no button down).
  static void moveOver(QWidget* target, const QPoint& at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    Settle();
  }

  // The readings typed through the editors, the picker and the boxes.
  void typeReadings(frmCBR* w) {
    click(w->optSoak);
    press(w->MSHWater, 1, 1);
    ASSERT_TRUE(w->txtData->isVisible());
    for (const Specimen& s : kSpecimens)
      for (const char* t : {s.can, s.wet, s.dry, s.tare}) enter(QString::fromLatin1(t));
    press(w->MSHCompaction, 2, 1);
    ASSERT_TRUE(w->txtData1->isVisible());
    EXPECT_FALSE(w->txtData->isVisible());
    for (const Specimen& s : kSpecimens)
      for (const char* t : {s.blows, s.dia, s.height, s.mouldSoil, s.mould}) enter(QString::fromLatin1(t));

    showPage(w, 1);
    // Each reading's date through the picker, opened on its cell.
    for (int i = 0; i < 5; ++i) {
      press(w->MSHSwell, 3 + i, 0);
      ASSERT_FALSE(w->dtpSwell->isHidden()) << i;
      w->dtpSwell->setDate(kSwellDates[i]);
      Settle();
      EXPECT_TRUE(w->dtpSwell->isHidden());
    }
    // Times, then the dial readings of moulds 1 to 3: Enter goes down the
    // readings and on to the top of the next input column.
    press(w->MSHSwell, 3, 1);
    ASSERT_TRUE(w->txtData2->isVisible());
    for (const char* t : kSwellTimes) enter(QString::fromLatin1(t));
    EXPECT_EQ(w->MSHSwell->col(), 3);
    for (const auto& mould : kSwellDials)
      for (const char* t : mould) enter(QString::fromLatin1(t));
    EXPECT_EQ(w->MSHSwell->row(), 3);
    EXPECT_EQ(w->MSHSwell->col(), 0);
    key(Qt::Key_Escape);

    typeInto(w->txtK, QStringLiteral("10"));
    typeInto(w->txtWeight, QStringLiteral("4.5"));
    // The nine standard penetrations, then three more up to 0.5 in: Enter on
    // the last row adds a row until 0.5, then goes to the first dial column.
    click(w->cmdPen);
    ASSERT_TRUE(w->txtData3->isVisible());
    EXPECT_EQ(w->txtData3->text(), "0.200");
    key(Qt::Key_Return);
    for (const char* p : kMorePenetrations) enter(QString::fromLatin1(p));
    EXPECT_EQ(w->MSHPenetrate1->rows(), 12);
    EXPECT_EQ(w->MSHPenetrate1->row(), 0);
    EXPECT_EQ(w->MSHPenetrate1->col(), 1);
    for (const auto& mould : kDials)
      for (int dial : mould) enter(QString::number(dial));
    EXPECT_EQ(w->MSHPenetrate1->row(), 0);
    EXPECT_EQ(w->MSHPenetrate1->col(), 0);
    EXPECT_EQ(w->MSHPenetrate1->rows(), 12);
    key(Qt::Key_Escape);
  }
};

TEST_F(CbrWindowTest, EntriesOpenTheWindowWithTitleColourAndMaterial) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  struct Case {
    const char* entry;
    uint32_t color;
    const char* material;
  } cases[] = {{"mnuCBR1", 0xC00000, "Soil"}, {"mnuCBR2", 0x800080, "Crush"}};
  for (const Case& c : cases) {
    frmCBR* w = choose(c.entry);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtLabName->text(),
              QStringLiteral("การทดสอบหาค่า ซี.บี.อาร์.\r\nCalifornia Bearing Ratio Test"));
    EXPECT_EQ(w->txtLabName->backColor(), c.color);
    EXPECT_EQ(w->statusText(), "Database File is " + project);
    EXPECT_TRUE(w->tblSave->isEnabled());
    EXPECT_EQ(gTestCode, "CBRSoil");
    EXPECT_EQ(gMaterial, c.material);
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(w->SSTData->count(), 4);
    EXPECT_FALSE(w->SSTData->isTabEnabled(3));
    EXPECT_EQ(w->MSHPenetrate1->rows(), 1);
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CbrWindowTest, SoakedTestOfThreeMouldsFromTypingToTheSummaryThePreviewAndBack) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  // The standard compaction test has stored its OMC and MDD for soil.
  for (int r = 1; r <= 6; ++r) store("STDSOIL", r, {{"std_omc", "18.0"}, {"std_mdd", "1.70"}});
  frmCBR* w = choose("mnuCBR1");
  ASSERT_NE(w, nullptr);
  typeInto(w->txtClient, QStringLiteral("O'Brien Roads"));
  typeInto(w->txtSoil, QStringLiteral("Lateritic soil"));
  typeReadings(w);
  ASSERT_EQ(messageTexts(), "");
  EXPECT_EQ(w->MSHWater->text(3, 6), "135");
  EXPECT_EQ(w->MSHCompaction->text(5, 4), "7560");
  EXPECT_EQ(w->MSHSwell->text(5, 0), "03/02/2024");
  EXPECT_EQ(w->MSHSwell->text(7, 7), "4.30");
  EXPECT_EQ(w->MSHPenetrate1->text(11, 0), "0.5");
  EXPECT_EQ(w->MSHPenetrate1->text(11, 7), "65");

  click(w->cmdCal);
  ASSERT_EQ(messageTexts(), "");
  EXPECT_EQ(w->MSHWater->text(5, 4), "25.00");
  EXPECT_EQ(w->MSHCompaction->text(8, 1), "1.69");
  EXPECT_EQ(w->mshLPC->text(1, 1), "1.64");  // the densities after soaking
  EXPECT_EQ(w->MSHSwell->text(5, 2), "47");
  EXPECT_EQ(w->MSHSwell->text(5, 4), "0.43");
  EXPECT_EQ(w->MSHPenetrate1->text(8, 2), "1210.0");
  EXPECT_EQ(w->MSHPenetrate1->text(8, 3), "403.33");
  saveShot(w, QStringLiteral("cbr_page1.png"));
  showPage(w, 0);
  saveShot(w, QStringLiteral("cbr_page0.png"));

  showPage(w, 2);
  EXPECT_FALSE(w->cmdView->isEnabled());
  click(w->cmdLPen);
  ASSERT_EQ(messageTexts(), "");
  EXPECT_TRUE(w->SSTData->isTabEnabled(3));
  EXPECT_TRUE(w->cmdView->isEnabled());
  const QString at01 = w->mshLPC->text(2, 1), at02 = w->mshLPC->text(3, 1);
  EXPECT_FALSE(at01.isEmpty());
  EXPECT_EQ(table("SUMMARY").value(0, "sum_CBR"), num::Val(at01) < num::Val(at02) ? at02 : at01);
  click(w->optStd);
  EXPECT_EQ(w->txtMDD->text(), "1.70");
  saveShot(w, QStringLiteral("cbr_page2.png"));

  // The hover colour of a graph label, back at rest over its frame.
  moveOver(w->lblMold1, w->lblMold1->rect().center());
  EXPECT_EQ(w->lblMold1->palette().color(QPalette::Window), vb::Color(0xE0E0E0));
  EXPECT_EQ(w->lblMold2->palette().color(QPalette::Window), vb::Color(vb::kButtonFace));
  moveOver(w->Frame7, QPoint(w->Frame7->width() - 3, w->Frame7->height() - 3));
  EXPECT_EQ(w->lblMold1->palette().color(QPalette::Window), vb::Color(vb::kButtonFace));

  showPage(w, 3);
  ASSERT_EQ(w->SSTData->currentIndex(), 3);
  EXPECT_EQ(w->txtMDD1->text(), "1.70");
  EXPECT_EQ(w->txtCompaction->text(), "Standard Compaction");
  const QImage blank = w->picGraph3->surface().image();
  click(w->lbl01);
  EXPECT_NE(w->picGraph3->surface().image(), blank);
  w->cboCBR->setCurrentIndex(0);
  EXPECT_EQ(w->cboCBR->currentText(), "95%");
  click(w->cmdCBR);
  ASSERT_EQ(messageTexts(), "");
  const QString design = w->txtCBR->text();
  EXPECT_EQ(num::FormatMask(num::Val(design), u"#0.0"), design);
  EXPECT_EQ(table("SUMMARY").value(0, "sum_CBR"), design);
  EXPECT_EQ(table("SUMMARY").value(1, "sum_CBR"), "   ");
  saveShot(w, QStringLiteral("cbr_page3.png"));

  // Print Preview opens the two-page report with the window's values;
  // closing it changes nothing in the window.
  click(w->cmdView);
  report::frmPreview* preview = report::PreviewWindow();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->body(), nullptr);
  EXPECT_EQ(preview->body()->testCode(), "CBRSoil");
  EXPECT_EQ(preview->body()->pageCount(), 2);
  const auto* values = dynamic_cast<const cbr::CbrReportData*>(&preview->body()->data());
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->txtCBR, design);
  EXPECT_TRUE(values->designComputed);
  EXPECT_EQ(values->soaking, cbr::Soaking::Soaked);
  EXPECT_EQ(values->MSHPenetrate1.size(), 12);
  EXPECT_EQ(values->mshLPC[2][1], at01);
  EXPECT_EQ(values->header.client, "O'Brien Roads");
  EXPECT_TRUE(values->penetrationGraph.has_value());
  EXPECT_TRUE(values->densityGraph.has_value());
  saveReport(preview, QStringLiteral("cbr_report"));
  preview->cmdNext_Click();
  EXPECT_EQ(preview->shownPage(), 2);
  TestWindow::SetButtonBack(w->cmdCal, 0xC0E0FF);
  EXPECT_TRUE(closePreview(preview));
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0xC0E0FFu);

  w->tblSave->trigger();
  Settle();
  ASSERT_EQ(messageTexts(), "");
  const db::Recordset stored = table("CBRSOIL");
  EXPECT_EQ(stored.value(0, "cbr_typ"), "1");
  EXPECT_EQ(stored.value(3, "cbr_wms"), "7560");
  EXPECT_EQ(stored.value(6, "cbr_sd"), "05/02/2024");
  EXPECT_EQ(stored.value(11, "cbr_pen"), "0.5");
  EXPECT_EQ(stored.value(12, "cbr_pen"), "");
  EXPECT_EQ(table("HEAD").value(0, "project_client"), "O'Brien Roads");

  EXPECT_TRUE(closeFromToolbar(w));

  // Opened again: the readings are back, the results are computed again
  // the same.
  w = choose("mnuCBR1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtClient->text(), "O'Brien Roads");
  EXPECT_TRUE(w->optSoak->isChecked());
  EXPECT_EQ(w->MSHPenetrate1->rows(), 12);
  EXPECT_EQ(w->MSHSwell->text(7, 0), "05/02/2024");
  EXPECT_EQ(w->mshLPC->text(2, 1), "");
  click(w->cmdCal);
  showPage(w, 2);
  click(w->cmdLPen);
  EXPECT_EQ(w->mshLPC->text(2, 1), at01);
  EXPECT_EQ(w->mshLPC->text(3, 1), at02);
  EXPECT_EQ(messageTexts(), "");
}

TEST_F(CbrWindowTest, ThePenetrationGridStopsAtTwentyRowsAndSaysSo) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmCBR* w = choose("mnuCBR1");
  ASSERT_NE(w, nullptr);
  showPage(w, 1);
  press(w->MSHPenetrate1, 0, 0);
  ASSERT_TRUE(w->txtData3->isVisible());
  for (int r = 0; r < 20; ++r) enter(num::FormatMask(r * 0.02, u"0.000"));
  EXPECT_EQ(w->MSHPenetrate1->rows(), 20);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.contains("20")) << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(w->MSHPenetrate1->text(19, 0), "0.380");
  // The mouse over the tab control's free surface hides the editor and
  // drops the rows left without a penetration.
  w->MSHPenetrate1->setText(19, 0, "");
  w->MSHPenetrate1->setText(18, 0, "  ");
  w->MSHPenetrate1->setText(18, 1, "12");
  QTest::mouseMove(w->SSTData, QPoint(w->SSTData->width() - 5, w->SSTData->height() - 5));
  Settle();
  EXPECT_EQ(w->MSHPenetrate1->rows(), 18);
  EXPECT_FALSE(w->txtData3->isVisible());
}

// Text typed into a floating editor and not yet entered stays in it while
// the pages change, by Ctrl+Tab from the editor or by the keys of the tab
// bar; Enter back on the first page stores it.
TEST_F(CbrWindowTest, ChangingPagesByKeyboardKeepsTheEditorWithItsTypedText) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmCBR* w = choose("mnuCBR1");
  ASSERT_NE(w, nullptr);
  press(w->MSHWater, 2, 3);
  ASSERT_TRUE(w->txtData->isVisible());
  QTest::keyClicks(w->txtData, QStringLiteral("148.5"));
  auto expectKept = [&](int page) {
    EXPECT_EQ(w->SSTData->currentIndex(), page);
    EXPECT_TRUE(w->txtData->isVisible());
    EXPECT_EQ(w->txtData->text(), "148.5");
    EXPECT_EQ(w->MSHWater->text(2, 3), "   ");
  };

  QTest::keyClick(w->txtData, Qt::Key_Tab, Qt::ControlModifier);
  Settle();
  expectKept(1);
  EXPECT_EQ(QApplication::focusWidget(), w->txtData);
  saveShot(w, QStringLiteral("cbr_editor_over_page1.png"));
  QTest::keyClick(w->txtData, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  Settle();
  expectKept(0);
  // Backwards round the end, past the page not yet open.
  ASSERT_FALSE(w->SSTData->isTabEnabled(3));
  QTest::keyClick(w->txtData, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  Settle();
  expectKept(2);
  QTest::keyClick(w->txtData, Qt::Key_Tab, Qt::ControlModifier);
  Settle();
  expectKept(0);

  QTabBar* bar = w->SSTData->tabBar();
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Right);
  Settle();
  expectKept(1);
  QTest::keyClick(bar, Qt::Key_Left);
  Settle();
  expectKept(0);

  click(w->txtData);
  key(Qt::Key_Return);
  EXPECT_EQ(w->MSHWater->text(2, 3), "148.5");
  EXPECT_EQ(w->MSHWater->row(), 3);
  EXPECT_EQ(w->MSHWater->col(), 3);
}

// What was typed into an editor and is still there when the editor is at
// last hidden (after a change of page) goes into its cell; Escape alone
// drops it.
enum class HideBy { MouseOverTabs, SwellEditorOpened, Escape };
struct HideCase {
  const char* name;
  HideBy by;
  bool entered;
};
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

class CbrEditorHidden : public CbrWindowTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(CbrEditorHidden, AfterAPageChangeEntersTheTypedTextUnlessEscaped) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmCBR* w = choose("mnuCBR1");
  ASSERT_NE(w, nullptr);
  click(w->optSoak);
  press(w->MSHWater, 2, 3);
  ASSERT_TRUE(w->txtData->isVisible());
  QTest::keyClicks(w->txtData, QStringLiteral("148.5"));
  QTest::keyClick(w->txtData, Qt::Key_Tab, Qt::ControlModifier);
  Settle();
  ASSERT_EQ(w->SSTData->currentIndex(), 1);

  switch (GetParam().by) {
    case HideBy::MouseOverTabs:
      moveOver(w->SSTData, QPoint(w->SSTData->width() - 5, w->SSTData->height() - 5));
      break;
    case HideBy::SwellEditorOpened:
      press(w->MSHSwell, 3, 1);
      EXPECT_TRUE(w->txtData2->isVisible());
      break;
    case HideBy::Escape:
      key(Qt::Key_Escape);
      break;
  }
  EXPECT_FALSE(w->txtData->isVisible());
  EXPECT_EQ(w->MSHWater->text(2, 3), GetParam().entered ? "148.5" : "   ");
  EXPECT_EQ(w->MSHWater->row(), 2);
  EXPECT_EQ(w->MSHWater->col(), 3);
  // Nothing else of the grid changed.
  EXPECT_EQ(w->MSHWater->text(3, 3), "   ");
  EXPECT_EQ(messageTexts(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CbrEditorHidden,
    ::testing::Values(HideCase{"mouse over the tab control", HideBy::MouseOverTabs, true},
                      HideCase{"the swell grid's editor opened", HideBy::SwellEditorOpened, true},
                      HideCase{"Escape", HideBy::Escape, false}),
    [](const ::testing::TestParamInfo<HideCase>& info) {
      std::string name;
      for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

TEST_F(CbrWindowTest, EnterWalksTheHeaderAndStopsAtTheChecker) {
  openMain();
  openProject(makeProject("TALU_Bridge.mdb"));
  frmCBR* w = choose("mnuCBR1");
  ASSERT_NE(w, nullptr);
  showPage(w, 1);  // where K and the surcharge are
  expectEnterMoves({{w->txtClient, w->txtID},      {w->txtID, w->txtProject},
                   {w->txtProject, w->txtLocation}, {w->txtLocation, w->txtSoil},
                   {w->txtSoil, w->cboTest},      {w->cboTest, w->cboCheck},
                   {w->cboCheck, w->cboCheck},    {w->txtK, w->txtK},
                   {w->txtWeight, w->txtWeight}});
}

}  // namespace
