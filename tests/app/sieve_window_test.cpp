// The sieve analysis window driven as a technician drives it: opened from
// the test toolbar on a project file, the sieve set picked in the list,
// washed sieving, masses typed through the floating editor, Calculate, Plot
// Graph straight and smoothed, the limits imported from the Atterberg test,
// Classify, Print Preview, Save, close, and open again.
//
// With SOILLAB_SCREENSHOTS set to a folder, the window's three pages and its
// two graphs are also saved there as pictures.

#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <vector>

#include "common/colors.h"
#include "common/twips.h"
#include "platform/dialogs/dialogs.h"
#include "platform/grid/gridwidget.h"
#include "platform/surface/pdftools.h"
#include "platform/surface/picturebox.h"
#include "report/preview_window.h"
#include "shell/testwindow.h"
#include "window_driver.h"
#include "sieve/frmsieve.h"
#include "sieve/sieve_report_data.h"
#include "support/qt_print.h"

namespace {

using shelltest::Settle;

// A washed sample: 500.00 g dry, 480.00 g after washing; the sieves with
// their masses (empty sieve, sieve with soil).
struct Reading {
  const char* sieve;
  const char* empty;
  const char* withSoil;
};
// The five sieves the classification needs, No. 4 to the pan.
const std::vector<Reading> kReadings = {{"#4", "400", "450"},
                                        {"#10", "350", "420"},
                                        {"#40", "300", "430"},
                                        {"#200", "250", "450"},
                                        {"Pan", "200", "228"}};
// The same sample sieved without No. 10.
const std::vector<Reading> kWithoutNo10 = {
    {"#4", "400", "450"}, {"#40", "300", "500"}, {"#200", "250", "450"}, {"Pan", "200", "228"}};

class SieveWindowTest : public shelltest::WindowDriver<frmSieve> {
 protected:
  // The Atterberg test of a material has stored its limits in every record.
  void storeLimits(const QString& table, const QString& ll, const QString& pl) {
    for (int r = 1; r <= 5; ++r) store(table, r, {{"att_LL", ll}, {"att_PL", pl}});
  }

  // Clicks the list items of the named sieves (each click toggles one).
  static void pickSieves(frmSieve* w, const QStringList& names) {
    QListWidget* list = w->lstSieve;
    for (int i = 0; i < list->count(); ++i) {
      if (!names.contains(list->item(i)->text().trimmed())) continue;
      list->scrollToItem(list->item(i));
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(i)).center());
    }
    Settle();
  }
  static QStringList selectedSieves(frmSieve* w) {
    QStringList out;
    for (int i = 0; i < w->lstSieve->count(); ++i)
      if (w->lstSieve->item(i)->isSelected()) out << w->lstSieve->item(i)->text().trimmed();
    return out;
  }
  // The washed sample typed in as a technician would, up to Calculate.
  void typeWashedSample(frmSieve* w, const std::vector<Reading>& readings = kReadings) {
    QStringList names;
    for (const Reading& r : readings) names << r.sieve;
    pickSieves(w, names);
    click(w->cmdSieve);
    click(w->optYes);
    typeInto(w->txtGsoil, "500.00");
    typeInto(w->txtDwp, "480.00");
    QTest::keyClick(w->txtDwp, Qt::Key_Return);
    Settle();
    // Enter walks down a mass column; the second column is started with a press.
    press(w->MSHSieve, 1, 2);
    ASSERT_TRUE(w->txtData->isVisible());
    for (const Reading& r : readings) enter(r.empty);
    press(w->MSHSieve, 1, 3);
    for (const Reading& r : readings) enter(r.withSoil);
  }
  // A project with the soil's window, the washed sample calculated and
  // plotted with straight segments.
  frmSieve* plottedWashedSample() {
    openMain();
    openProject(makeProject("TALU_Road.mdb"));
    frmSieve* w = choose("mnuSie1");
    if (!w) return nullptr;
    typeWashedSample(w);
    click(w->cmdCal);
    showPage(w, 1);
    click(w->cmdgraph);
    return w;
  }
};

TEST_F(SieveWindowTest, EntriesOpenTheWindowForEachMaterial) {
  openMain();
  const QString project = makeProject("TALU_Bridge.mdb");
  openProject(project);
  struct Case {
    const char* entry;
    uint32_t color;
    const char* material;
  } cases[] = {{"mnuSie1", 0xC00000, "Soil"}, {"mnuSie2", 0x800080, "Crush"}};
  for (const Case& c : cases) {
    frmSieve* w = choose(c.entry);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtLabName->text(),
              QStringLiteral("การทดสอบหาขนาดเม็ดดินด้วยวิธีร่อนผ่านตะแกรงมาตรฐาน\r\nSieve Analysis Test"));
    EXPECT_EQ(w->txtLabName->backColor(), c.color);
    EXPECT_EQ(w->statusText(), "Database File is " + project);
    EXPECT_TRUE(w->tblSave->isEnabled());
    EXPECT_EQ(gTestCode, "SieSoil");
    EXPECT_EQ(gMaterial, c.material);
    EXPECT_EQ(w->parentWidget()->pos(), QPoint(0, 0));
    // A never-saved test: dry sieving, the seed's blanks as stored, nothing
    // selected, every command but Calculate locked.
    EXPECT_EQ(w->SSTData->currentIndex(), 0);
    EXPECT_TRUE(w->optNo->isChecked());
    EXPECT_FALSE(w->txtDwp->isEnabled());
    EXPECT_FALSE(w->txtWl->isEnabled());
    EXPECT_EQ(w->txtGsoil->text(), "   ");
    EXPECT_EQ(w->MSHSieve->text(1, 0), "   ");
    EXPECT_EQ(w->MSHSieve->text(10, 3), "   ");
    EXPECT_TRUE(selectedSieves(w).isEmpty());
    EXPECT_EQ(w->lstSieve->count(), 20);
    EXPECT_EQ(w->lstSieve->item(0)->text(), "     2 in");
    EXPECT_EQ(w->lstSieve->item(19)->text(), "     Pan    ");
    EXPECT_FALSE(w->txtData->isVisible());
    EXPECT_FALSE(w->chkSmooth->isChecked());
    EXPECT_EQ(w->txtD60->text(), "");
    EXPECT_FALSE(w->cmdgraph->isEnabled());
    EXPECT_FALSE(w->cmdView->isEnabled());
    EXPECT_FALSE(w->cmdClass->isEnabled());
    EXPECT_EQ(QPoint(w->MSHSieve->row(), w->MSHSieve->col()), QPoint(10, 7));
    EXPECT_EQ(w->MSHSieve->model()->colWidth(3), 1157);
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SieveWindowTest, WashedSampleFromTheSieveSetToTheSummaryAndBack) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  storeLimits("ATTSOIL", "32", "21");
  storeLimits("ATTCRUSH", "45", "25");
  frmSieve* w = choose("mnuSie1");
  ASSERT_NE(w, nullptr);
  typeInto(w->txtClient, "O'Brien Roads");
  typeInto(w->txtSoil, "Silty sand");
  typeWashedSample(w);
  EXPECT_EQ(w->txtWl->text(), "20.00");
  EXPECT_EQ(selectedSieves(w), QStringList({"#4", "#10", "#40", "#200", "Pan"}));
  EXPECT_EQ(w->MSHSieve->text(3, 0), "     #40");
  EXPECT_EQ(w->MSHSieve->text(3, 1), "0.425");
  EXPECT_EQ(w->MSHSieve->text(5, 3), "228");

  ASSERT_FALSE(w->cmdgraph->isEnabled());
  click(w->cmdCal);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  // T = 498 g: the masses retained with the 20 g washed out added to the pan.
  const char* expected[5][4] = {{"50.00", "50.00", "10.0", "90.0"},
                                {"70.00", "120.00", "24.1", "75.9"},
                                {"130.00", "250.00", "50.2", "49.8"},
                                {"200.00", "450.00", "90.4", "9.6"},
                                {"48.00", "498.00", "100.0", "0.0"}};
  for (int r = 1; r <= 5; ++r)
    for (int c = 4; c <= 7; ++c) EXPECT_EQ(w->MSHSieve->text(r, c), expected[r - 1][c - 4]) << r << c;
  EXPECT_EQ(w->txtErr->text(), "0.40%");
  EXPECT_EQ(w->txtP4->text(), "90.0");
  EXPECT_EQ(w->txtP10->text(), "75.9");
  EXPECT_EQ(w->txtP40->text(), "49.8");
  EXPECT_EQ(w->txtP200->text(), "9.6");
  EXPECT_TRUE(w->cmdgraph->isEnabled());
  saveShot(w, "sieve_page0.png");

  // Straight segments: the diameters by log interpolation between sieves.
  showPage(w, 1);
  click(w->cmdgraph);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  // log D60 = log 2 + (log 0.425 - log 2)(75.9 - 60) / (75.9 - 49.8)
  EXPECT_EQ(w->txtD60->text(), "  D60 = 0.779");
  EXPECT_EQ(w->txtD30->text(), "  D30 = 0.181");
  EXPECT_EQ(w->txtD10->text(), "  D10 = 0.076");
  EXPECT_EQ(w->txtCu->text(), " Cu = 10.20");
  EXPECT_EQ(w->txtCc->text(), " Cc = 0.55");
  EXPECT_EQ(w->workGrids().MSHData.rows(), 5);
  EXPECT_EQ(w->workGrids().MSHData.text(4, 0), "0.075");
  EXPECT_TRUE(w->cmdView->isEnabled());
  EXPECT_TRUE(w->cmdClass->isEnabled());
  const QString straightD60 = w->mD60();

  // Smoothed: the curve through the smoothed rows, ending on the finest sieve.
  click(w->chkSmooth);
  click(w->cmdgraph);
  EXPECT_TRUE(dialogs.messages.empty());
  const GridModel& curve = w->workGrids().MSH3;
  EXPECT_GT(curve.rows(), 400);
  EXPECT_EQ(curve.text(1, 0), "4.750");
  EXPECT_EQ(curve.text(curve.rows() - 1, 0), "0.075");
  EXPECT_FALSE(w->mD60().isEmpty());
  EXPECT_NE(w->mD60(), straightD60);
  EXPECT_TRUE(w->txtD60->text().startsWith("  D60 = "));
  saveShot(w, "sieve_page1_smoothed.png");
  saveShot(w->picgraph1, "sieve_graph_smoothed.png");
  // The report draws the curve the window shows, not what the box says
  // before the next plot.
  click(w->chkSmooth);
  click(w->cmdView);
  {
    report::frmPreview* shown = report::PreviewWindow();
    ASSERT_NE(shown, nullptr);
    const auto* drawn = dynamic_cast<const sieve::SieveReportData*>(&shown->body()->data());
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->graph.smoothed);
    EXPECT_GT(drawn->graph.curve.size(), 400u);
    EXPECT_TRUE(closePreview(shown));
  }
  click(w->cmdgraph);
  EXPECT_EQ(w->mD60(), straightD60);
  saveShot(w->picgraph1, "sieve_graph.png");

  // Classify asks for the limits first; Import brings the soil's.
  showPage(w, 2);
  click(w->cmdClass);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Soil Classification");
  EXPECT_EQ(dialogs.messages[0].text, "Please input liquid limit and plastic limit before.");
  EXPECT_EQ(table("SUMMARY").value(0, "sum_USCS"), "   ");
  dialogs.messages.clear();
  click(w->cmdAtt);
  EXPECT_EQ(w->txtLL->text(), "32");
  EXPECT_EQ(w->txtPL->text(), "21");
  click(w->cmdClass);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  EXPECT_EQ(w->txtSuscs->text(), "SP-SC");
  EXPECT_EQ(w->txtNuscs->text(), "Poorly-graded sand with clay");
  EXPECT_EQ(w->txtSaash->text(), "A-2-6(0)");
  EXPECT_EQ(w->txtMtype->text(), "Clayey gravel and sand");
  const db::Recordset summary = table("SUMMARY");
  EXPECT_EQ(summary.value(0, "sum_gravel"), "10");
  EXPECT_EQ(summary.value(0, "sum_sand"), "80.4");
  EXPECT_EQ(summary.value(0, "sum_finer"), "9.6");
  EXPECT_EQ(summary.value(0, "sum_USCS"), "SP-SC");
  EXPECT_EQ(summary.value(0, "sum_AASHTO"), "A-2-6(0)");
  EXPECT_EQ(summary.value(1, "sum_USCS"), "   ");
  saveShot(w, "sieve_page2.png");
  saveShot(w->picChart1, "sieve_chart.png");

  // Print Preview: the report of this test with the window's values, page 2
  // turned to landscape by Next and back to page 1.
  click(w->cmdView);
  report::frmPreview* preview = report::PreviewWindow();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->body(), nullptr);
  EXPECT_EQ(preview->body()->testCode(), "SieSoil");
  EXPECT_EQ(preview->body()->pageCount(), 2);
  const auto* values = dynamic_cast<const sieve::SieveReportData*>(&preview->body()->data());
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(values->txtSaash, "A-2-6(0)");
  EXPECT_EQ(values->MSHSieve[3][7], "49.8");
  EXPECT_EQ(values->graph.markers.size(), 4u);
  EXPECT_EQ(values->graph.curve.size(), 4u);
  saveReport(preview, QStringLiteral("sieve_report"));
  EXPECT_TRUE(preview->cmdNext->isVisible());
  const QSize portrait = preview->picView->size();
  EXPECT_GT(portrait.height(), portrait.width());
  preview->cmdNext->click();
  Settle();
  EXPECT_EQ(preview->shownPage(), 2);
  EXPECT_EQ(preview->cmdNext->text(), "<<Back");
  const QSize landscape = preview->picView->size();
  EXPECT_GT(landscape.width(), landscape.height());
  // Every part of the turned page can be scrolled into view, and no range
  // is negative.
  for (QScrollBar* bar : {preview->HScroll1, preview->VScroll1}) EXPECT_GE(bar->maximum(), 0);
  const QSize view = preview->Picture1->size();
  EXPECT_GE(preview->HScroll1->maximum() / twips::PerPixel() + view.width() + 1, landscape.width());
  EXPECT_GE(preview->VScroll1->maximum() / twips::PerPixel() + view.height() + 1, landscape.height());
  preview->HScroll1->setValue(preview->HScroll1->maximum());
  preview->VScroll1->setValue(preview->VScroll1->maximum());
  Settle();
  const QRect shown(preview->picView->pos(), preview->picView->size());
  EXPECT_LE(shown.right(), view.width() + 1);
  EXPECT_LE(shown.bottom(), view.height() + 1);
  saveShot(preview, "sieve_preview_page2.png");
  preview->cmdNext->click();
  Settle();
  EXPECT_EQ(preview->shownPage(), 1);
  EXPECT_EQ(preview->cmdNext->text(), "Next>>");
  EXPECT_EQ(preview->picView->size(), portrait);
  TestWindow::SetButtonBack(w->cmdCal, 0xC0E0FF);
  EXPECT_TRUE(closePreview(preview));
  EXPECT_EQ(TestWindow::ButtonBack(w->cmdCal), 0x80C0FFu);

  w->tblSave->trigger();
  Settle();
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  const db::Recordset stored = table("SIESOIL");
  EXPECT_EQ(stored.value(2, "sie_sn"), "     #40");
  EXPECT_EQ(stored.value(2, "sie_so"), "0.425");
  EXPECT_EQ(stored.value(2, "sie_ms"), "300");
  EXPECT_EQ(stored.value(2, "sie_mss"), "430");
  EXPECT_EQ(stored.value(5, "sie_sn"), "");
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(stored.value(r, "sie_pwash"), "1");
    EXPECT_EQ(stored.value(r, "sie_mos"), "500.00");
    EXPECT_EQ(stored.value(r, "sie_maw"), "480.00");
    EXPECT_EQ(stored.value(r, "sie_mlw"), "20.00");
    EXPECT_EQ(stored.value(r, "sie_soil"), "Silty sand");
    EXPECT_EQ(stored.value(r, "sie_LL"), "32");
    EXPECT_EQ(stored.value(r, "sie_date"), QDate::currentDate().toString("dd/MM/yyyy"));
  }
  EXPECT_EQ(table("SIECRUSH").value(0, "sie_sn"), "   ");
  EXPECT_EQ(table("HEAD").value(0, "project_client"), "O'Brien Roads");

  // Closed with the toolbar's second button, then opened again: the
  // readings are back, the results are not until Calculate.
  EXPECT_TRUE(closeFromToolbar(w));
  w = choose("mnuSie1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->txtClient->text(), "O'Brien Roads");
  EXPECT_EQ(w->txtSoil->text(), "Silty sand");
  EXPECT_TRUE(w->optYes->isChecked());
  EXPECT_TRUE(w->txtDwp->isEnabled());
  EXPECT_EQ(w->txtGsoil->text(), "500.00");
  EXPECT_EQ(w->txtDwp->text(), "480.00");
  EXPECT_EQ(w->txtWl->text(), "20.00");
  EXPECT_EQ(w->txtLL->text(), "32");
  EXPECT_EQ(w->txtPL->text(), "21");
  EXPECT_EQ(selectedSieves(w), QStringList({"#4", "#10", "#40", "#200", "Pan"}));
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(w->MSHSieve->text(r, 2), kReadings[r - 1].empty);
    EXPECT_EQ(w->MSHSieve->text(r, 3), kReadings[r - 1].withSoil);
    EXPECT_EQ(w->MSHSieve->text(r, 7), "");
  }
  EXPECT_EQ(w->txtP4->text(), "");
  EXPECT_EQ(w->txtSuscs->text(), "");
  click(w->cmdCal);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(w->MSHSieve->text(r, 7), expected[r - 1][3]);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SieveWindowTest, CrushedRockImportsItsOwnLimitsAndWritesItsOwnSummaryRecord) {
  openMain();
  openProject(makeProject("TALU_Quarry.mdb"));
  storeLimits("ATTSOIL", "32", "21");
  storeLimits("ATTCRUSH", " 45 ", "25");
  frmSieve* w = choose("mnuSie2");
  ASSERT_NE(w, nullptr);
  typeWashedSample(w);
  click(w->cmdCal);
  click(w->cmdgraph);
  click(w->cmdAtt);
  EXPECT_EQ(w->txtLL->text(), " 45 ");  // as stored
  click(w->cmdClass);
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text.toStdString();
  EXPECT_EQ(w->txtSaash->text(), "A-2-7(0)");
  const db::Recordset summary = table("SUMMARY");
  EXPECT_EQ(summary.value(1, "sum_AASHTO"), "A-2-7(0)");
  EXPECT_EQ(summary.value(1, "sum_finer"), "9.6");
  EXPECT_EQ(summary.value(0, "sum_AASHTO"), "   ");
  w->tblSave->trigger();
  Settle();
  EXPECT_EQ(table("SIECRUSH").value(0, "sie_sn"), "     #4");
  EXPECT_EQ(table("SIESOIL").value(0, "sie_sn"), "   ");
}

// Classify needs every key sieve in the set, and reads only what this
// Calculate found: a sieve dropped from the set leaves its box empty.
TEST_F(SieveWindowTest, ClassifyNamesAMissingKeySieve) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmSieve* w = choose("mnuSie1");
  ASSERT_NE(w, nullptr);
  typeWashedSample(w, kWithoutNo10);
  click(w->cmdCal);
  EXPECT_EQ(w->txtP10->text(), "");
  click(w->cmdgraph);
  typeInto(w->txtLL, "32");
  typeInto(w->txtPL, "21");
  click(w->cmdClass);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Soil Classification");
  EXPECT_TRUE(dialogs.messages[0].text.contains("#10")) << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(w->txtSuscs->text(), "");
  EXPECT_EQ(table("SUMMARY").value(0, "sum_USCS"), "   ");
}

// More than ten sieves: the first ten in list order, with the warning.
TEST_F(SieveWindowTest, TheSieveSetTakesAtMostTenSieves) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmSieve* w = choose("mnuSie1");
  ASSERT_NE(w, nullptr);
  pickSieves(w, {"2 in", "1 1/2 in", "1 in", "3/4 in", "1/2 in", "3/8 in", "#4", "#8", "#10",
                 "#16", "#20"});
  click(w->cmdSieve);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, "Warning");
  EXPECT_EQ(dialogs.messages[0].text, "Maximum number of sieve is 10");
  EXPECT_EQ(w->MSHSieve->text(10, 0), "     #16");
  EXPECT_EQ(w->MSHSieve->text(8, 1), "2.36");
  EXPECT_EQ(w->txtErr->text(), "");
}

// The diameters belong to the grading they were read from: a new Calculate
// or a new sieve set empties them with Cu and Cc, and Classify asks for Plot
// Graph until the new grading is plotted, instead of mixing the earlier
// diameters with the new percentages.
TEST_F(SieveWindowTest, DiametersOfAnEarlierPlotNeverMeetNewPercentages) {
  frmSieve* w = plottedWashedSample();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->txtD60->text(), "  D60 = 0.779");
  typeInto(w->txtLL, "32");
  typeInto(w->txtPL, "21");
  auto expectDiametersEmptied = [w](const char* after) {
    for (QLineEdit* box : {w->txtD60, w->txtD30, w->txtD10, w->txtCu, w->txtCc})
      EXPECT_EQ(box->text(), "") << after << ": " << box->objectName().toStdString();
    EXPECT_EQ(w->mD60(), "") << after;
    EXPECT_EQ(w->mD30(), "") << after;
    EXPECT_EQ(w->mD10(), "") << after;
  };
  auto expectClassifyAsksForThePlot = [&](const char* after) {
    dialogs.messages.clear();
    click(w->cmdClass);
    ASSERT_EQ(dialogs.messages.size(), 1u) << after;
    EXPECT_EQ(dialogs.messages[0].title, "Soil Classification");
    EXPECT_EQ(dialogs.messages[0].text, "Please press Plot Graph before Classify.");
    EXPECT_EQ(w->txtSuscs->text(), "") << after;
    EXPECT_EQ(table("SUMMARY").value(0, "sum_USCS"), "   ") << after;
    dialogs.messages.clear();
  };

  // No. 10 now holds 20 g more: the percentages change with the next Calculate.
  showPage(w, 0);
  press(w->MSHSieve, 2, 3);
  enter("440");
  click(w->cmdCal);
  ASSERT_EQ(w->txtP10->text(), "73.0");
  expectDiametersEmptied("Calculate");
  expectClassifyAsksForThePlot("Calculate");

  // Plotted again, the new grading classifies.
  click(w->cmdgraph);
  EXPECT_FALSE(w->mD60().isEmpty());
  click(w->cmdClass);
  ASSERT_TRUE(dialogs.messages.empty()) << messageTexts().toStdString();
  EXPECT_EQ(table("SUMMARY").value(0, "sum_USCS"), w->txtSuscs->text());
  store("SUMMARY", 1, {{"sum_USCS", "   "}});

  // The same sieves picked again: the grid starts afresh, and so do the
  // diameters.
  click(w->cmdSieve);
  EXPECT_EQ(w->MSHSieve->text(1, 7), "");
  expectDiametersEmptied("Add/Modified");
  w->txtSuscs->clear();
  expectClassifyAsksForThePlot("Add/Modified");
}

// The labels of the sample masses and their tool tips.
TEST_F(SieveWindowTest, MassLabelsReadAsWritten) {
  openMain();
  openProject(makeProject("TALU_Road.mdb"));
  frmSieve* w = choose("mnuSie1");
  ASSERT_NE(w, nullptr);
  const std::pair<QString, QString> expected[] = {
      {"Dry Mass of Original Sample, (g)", "น้ำหนักดินแห้งเริ่มต้น"},
      {"Dry Mass after Washing      , (g)", "น้ำหนักดินหลังจากล้างน้ำ"},
      {"Percent of Mass Loss", "เปอร์เซ็นต์ความผิดพลาด"},
      {"Mass Loss through Washing, (g)", "น้ำหนักดินที่หายไป"}};
  const QList<QLabel*> labels = w->FraWt->findChildren<QLabel*>();
  ASSERT_EQ(labels.size(), 4);
  for (const auto& [text, tip] : expected) {
    const auto it = std::find_if(labels.begin(), labels.end(),
                                 [&](const QLabel* l) { return l->text() == text; });
    ASSERT_NE(it, labels.end()) << text.toStdString();
    EXPECT_EQ((*it)->toolTip(), tip) << text.toStdString();
  }
  saveShot(w, "sieve_mass_labels.png");
}

// Typed diameters: Plot Graph takes them from the boxes, Cu and Cc follow.
TEST_F(SieveWindowTest, EditedDiametersGiveCuAndCc) {
  frmSieve* w = plottedWashedSample();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->txtD60->isReadOnly());
  click(w->chkEdit);
  EXPECT_FALSE(w->txtD60->isReadOnly());
  typeInto(w->txtD60, "  D60 = 1.2");
  typeInto(w->txtD10, "0.1");
  click(w->cmdgraph);
  EXPECT_EQ(w->txtD60->text(), "  D60 = 1.200");
  EXPECT_EQ(w->txtD10->text(), "  D10 = 0.100");
  EXPECT_EQ(w->txtCu->text(), " Cu = 12.00");
  click(w->chkEdit);
  EXPECT_TRUE(w->txtD60->isReadOnly());
}

// A preview left open follows the window: the page switch and Print draw
// the limits and classes as they are at that moment.
TEST_F(SieveWindowTest, OpenPreviewShowsAChangedClassificationAtTheNextSwitchAndOnPaper) {
  frmSieve* w = plottedWashedSample();
  ASSERT_NE(w, nullptr);
  typeInto(w->txtLL, "32");
  typeInto(w->txtPL, "21");
  click(w->cmdClass);
  ASSERT_TRUE(dialogs.messages.empty()) << messageTexts().toStdString();
  click(w->cmdView);
  report::frmPreview* preview = report::PreviewWindow();
  ASSERT_NE(preview, nullptr);
  auto shown = [preview] {
    return dynamic_cast<const sieve::SieveReportData*>(&preview->body()->data());
  };
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->txtLL, "32");

  // Changed and classified again while the preview stays open.
  typeInto(w->txtLL, "45");
  typeInto(w->txtPL, "20");
  click(w->cmdClass);
  ASSERT_TRUE(dialogs.messages.empty()) << messageTexts().toStdString();
  const QString uscs = w->txtSuscs->text();
  EXPECT_EQ(shown()->txtLL, "32");  // nothing redrawn until the switch
  click(preview->cmdNext);
  EXPECT_EQ(shown()->txtLL, "45");
  typeInto(w->txtPL, "21");
  click(preview->cmdNext);
  EXPECT_EQ(shown()->txtPL, "21");
  EXPECT_EQ(shown()->txtSuscs, uscs);

  const QString pdf = folder.file("sieve_changed.pdf");
  dlg::SetPrinterHandler([pdf] { return testsupport::PdfAnswer(pdf); });
  typeInto(w->txtLL, "46");
  preview->Toolbar1_ButtonClick(QStringLiteral("mn2"));
  dlg::SetPrinterHandler(nullptr);
  EXPECT_TRUE(dialogs.messages.empty()) << messageTexts().toStdString();
  EXPECT_EQ(shown()->txtLL, "46");
  if (pdftools::Available()) {
    const QString page = pdftools::Text(pdf, 2).simplified();
    EXPECT_TRUE(page.contains("LL = 46")) << page.toStdString();
  }

  // Closed: the last copy stays, on the screen and on paper.
  EXPECT_TRUE(closeFromToolbar(w));
  click(preview->cmdNext);
  ASSERT_NE(shown(), nullptr);
  EXPECT_EQ(shown()->txtLL, "46");
  EXPECT_TRUE(closePreview(preview));
}

}  // namespace
