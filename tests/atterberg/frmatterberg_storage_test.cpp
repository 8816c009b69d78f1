// The Atterberg limits window on a real project file: its save, its summary
// entry, what a refused step leaves, its report values and the project
// loader's block, each read back from the file.

#include <QPushButton>
#include <QTabWidget>

#include "atterberg/atterberg_graph.h"
#include "atterberg/atterberg_report.h"
#include "atterberg_window_fixture.h"
#include "common/colors.h"
#include "common/twips.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/picturebox.h"
#include "report/report_body.h"
#include "support/drawn_records.h"

namespace atttest {
namespace {

// Result columns of the test's own table, in the same order as kResults, so index k pairs a column
// with the string it must hold after a plotted save.
const char* const kResultColumns[] = {"att_LL", "att_PL", "att_PI", "att_FI"};
// Summary columns that Plot Graph fills; index j pairs with kResults[j], so sum_swelling receives
// the flow index kFI (23.15), not a swelling value.
const char* const kSummaryColumns[] = {"sum_LL", "sum_PL", "sum_PI", "sum_swelling"};
// Expected result strings, in the order liquid limit, plastic limit, plasticity index, flow index.
const char* const kResults[] = {kLL, kPL, kPI, kFI};

// The window as a freshly opened one shows it.
TEST_F(AtterbergWindowTest, AFreshWindowShowsItsGridsEmptyResultsAndDisabledSteps) {
  // Opening loads the new project file; an empty message list means the load raised no message
  // box.
  frmAtterberg& w = openWindow();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(w.SSTData->currentIndex(), 0);
  EXPECT_EQ(w.SSTData->tabText(0), "Data Monitor");
  EXPECT_EQ(w.SSTData->tabText(1), "Graph for Liquid Limit Determination");
  const GridModel& ll = *w.MSHLL->model();
  const GridModel& pl = *w.MSHPL->model();
  // The liquid limit grid has a header row, four input rows (1 to 4) and computed rows up to 7;
  // the plastic limit grid has three input rows and its average in row 8.
  EXPECT_EQ(ll.rows(), 8);
  EXPECT_EQ(pl.rows(), 9);
  EXPECT_EQ(ll.text(1, 0), "Number of Blows ");
  EXPECT_EQ(pl.text(8, 0), "Average Plastic Limit, (%)");
  EXPECT_EQ(ll.colWidth(3), 1348);
  EXPECT_TRUE(ll.mergeRow(0));
  EXPECT_TRUE(pl.mergeRow(0));
  EXPECT_TRUE(pl.mergeRow(8));
  EXPECT_FALSE(pl.mergeRow(7));
  // Row 5 starts the computed rows and is shaded; row 4, the last input row, is not.
  EXPECT_EQ(ll.backColor(5, 1), vb::kShaded);
  EXPECT_NE(ll.backColor(4, 1), vb::kShaded);
  // The result boxes are read-only and start empty; only Plot Graph fills them.
  for (QLineEdit* box : {w.txtLL, w.txtPL, w.txtPI, w.txtFI}) {
    EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
    EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
  }
  // View is checked again after a plot in
  // PlotGraphWritesItsFourSummaryColumnsOfTheMaterialsRecord, where it is enabled.
  EXPECT_FALSE(w.cmdPlot->isEnabled());
  EXPECT_FALSE(w.cmdView->isEnabled());
  EXPECT_FALSE(w.txtData->isVisible());
  EXPECT_FALSE(w.txtData1->isVisible());

  // The graph shows its frames and axis titles, and nothing plotted.
  surface::ImageSurface outer(QSizeF(atterberg::kOuterWidthTw, atterberg::kOuterHeightTw),
                              twips::PerPixel(), 1.0, vb::Color(atterberg::kOuterBack));
  // Both expected images are drawn here independently, with the window's sizes and backgrounds,
  // and compared pixel for pixel: picGraph against the inner plot, picgraph1 against the outer
  // frame.
  surface::ImageSurface plot(QSizeF(atterberg::kPlotWidthTw, atterberg::kPlotHeightTw),
                             twips::PerPixel(), 1.0, vb::Color(vb::kWindowBackground));
  // Empty graph data draws the frames and axis titles with no points or line.
  atterberg::DrawFlowGraph(outer, plot, {});
  EXPECT_EQ(w.picGraph->surface().image(), plot.image());
  EXPECT_EQ(w.picgraph1->surface().image(), outer.image());
}

// One material entry of the test: the material opens the window, table is the table it must write,
// otherTable the other material's table that must stay blank, and summaryRecord the 1-based
// SUMMARY record that gets its results.
struct MaterialCase {
  const char* material;
  const char* table;
  const char* otherTable;
  int summaryRecord;
};

// Lets gtest print a readable parameter in failure messages.
std::ostream& operator<<(std::ostream& os, const MaterialCase& c) {
  return os << c.material << " (" << c.table << ", summary record " << c.summaryRecord << ")";
}

// Soil writes summary record 1, Crush summary record 2.
const MaterialCase kMaterials[] = {{"Soil", "ATTSOIL", "ATTCRUSH", 1},
                                   {"Crush", "ATTCRUSH", "ATTSOIL", 2}};

class ByMaterial : public AtterbergWindowTest, public ::testing::WithParamInterface<MaterialCase> {};

TEST_P(ByMaterial, SaveWritesHeadAndTheFiveRecordsOfItsTableOnly) {
  const MaterialCase& c = GetParam();
  // The window is opened for this case's material, which decides the table and summary record it
  // uses.
  frmAtterberg& w = openWindow(c.material);
  FillReadings(w);
  w.txtClient->setText("Highway Dept.");
  w.txtProject->setText("Route 12");
  w.txtLocation->setText("km 4+200");
  w.txtID->setText("T-01");
  w.txtSoil->setText("Lean clay");
  w.cboTest->setEditText("Somchai");
  w.cboCheck->setEditText("Anan");
  w.DTPDate->setDate(QDate(2024, 3, 5));
  // Calculate fills the computed cells and Plot Graph sets the results; both must run before save
  // for the result columns to be written, see SavingBeforePlotGraphKeepsTheStoredResults.
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdPlot_Click());
  ASSERT_TRUE(w.save());
  EXPECT_TRUE(messages.empty());

  // Header fields go to the first HEAD record, not to the test's table.
  const db::Recordset head = table("HEAD");
  EXPECT_EQ(head.value(0, "project_client"), "Highway Dept.");
  EXPECT_EQ(head.value(0, "project_name"), "Route 12");
  EXPECT_EQ(head.value(0, "project_location"), "km 4+200");
  EXPECT_EQ(head.value(0, "project_number"), "T-01");

  const db::Recordset rs = table(c.table);
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE("record " + std::to_string(i));
    const int r = i - 1;
    // Record i is identified by the text " i" with a leading space, so record 3 is " 3".
    EXPECT_EQ(rs.value(r, "att_ID"), QStringLiteral(" %1").arg(i));
    // The date is stored as two-digit day, two-digit month and four-digit year, separated by
    // slashes.
    EXPECT_EQ(rs.value(r, "att_date"), "05/03/2024");
    EXPECT_EQ(rs.value(r, "att_soil"), "Lean clay");
    EXPECT_EQ(rs.value(r, "att_test"), "Somchai");
    EXPECT_EQ(rs.value(r, "att_check"), "Anan");
    // Every record carries the results, also those without a trial.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rs.value(r, kResultColumns[k]), kResults[k]);
    // Cells never typed in keep the blanks the new project gave them.
    const bool cup = i <= 3, thread = i <= 2;
    // Trials 1 to 3 are cup trials and trials 1 and 2 thread trials; every other cell still holds
    // the three-space blank the new project wrote, so save does not turn untouched blanks into
    // empty strings.
    EXPECT_EQ(rs.value(r, "att_blows"), cup ? kCupTrials[r].blows : "   ");
    EXPECT_EQ(rs.value(r, "att_wscan1"), cup ? kCupTrials[r].wet : "   ");
    EXPECT_EQ(rs.value(r, "att_dscan1"), cup ? kCupTrials[r].dry : "   ");
    EXPECT_EQ(rs.value(r, "att_wcan1"), cup ? kCupTrials[r].can : "   ");
    EXPECT_EQ(rs.value(r, "att_wscan2"), thread ? kThreadTrials[r].wet : "   ");
    EXPECT_EQ(rs.value(r, "att_dscan2"), thread ? kThreadTrials[r].dry : "   ");
    EXPECT_EQ(rs.value(r, "att_wcan2"), thread ? kThreadTrials[r].can : "   ");
  }
  // The other material's table must be wholly untouched: every cell from the second column on
  // still holds the three-space blank.
  const db::Recordset other = table(c.otherTable);
  for (int r = 0; r < other.rowCount(); ++r)
    for (int k = 1; k < other.columnCount(); ++k) EXPECT_EQ(other.value(r, k), "   ") << c.otherTable;
}

// Plot Graph writes the summary by itself, without a save, and only into the four named columns of
// this material's record.
TEST_P(ByMaterial, PlotGraphWritesItsFourSummaryColumnsOfTheMaterialsRecord) {
  const MaterialCase& c = GetParam();
  frmAtterberg& w = openWindow(c.material);
  FillReadings(w);
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdPlot_Click());
  // A good plot shows no message box.
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(w.txtLL->text(), kLL);
  EXPECT_EQ(w.txtPL->text(), kPL);
  EXPECT_EQ(w.txtPI->text(), kPI);
  EXPECT_EQ(w.txtFI->text(), kFI);
  EXPECT_TRUE(w.cmdView->isEnabled());

  // Every column of both summary records is checked, so a write into a wrong column or record
  // fails too. Column names are matched ignoring case. For Crush, r = 1 with column sum_LL expects
  // kLL, while every column of record 1 stays "   ".
  const db::Recordset sum = table("SUMMARY");
  for (int r = 0; r < 2; ++r)
    for (int k = 1; k < sum.columnCount(); ++k) {
      const QString column = sum.columns()[k];
      QString expected = QStringLiteral("   ");
      for (int j = 0; j < 4; ++j)
        if (r + 1 == c.summaryRecord && column.compare(kSummaryColumns[j], Qt::CaseInsensitive) == 0)
          expected = kResults[j];
      EXPECT_EQ(sum.value(r, k), expected) << "record " << r + 1 << " " << column.toStdString();
    }
  // Plot Graph writes nothing into the test's own table.
  for (const char* t : {"ATTSOIL", "ATTCRUSH"}) EXPECT_EQ(table(t).value(0, "att_LL"), "   ") << t;
}

// Names each instance after its material, as in Materials/ByMaterial.SaveWrites...Only/Soil.
INSTANTIATE_TEST_SUITE_P(Materials, ByMaterial, ::testing::ValuesIn(kMaterials),
                         [](const ::testing::TestParamInfo<MaterialCase>& i) {
                           return std::string(i.param.material);
                         });

// The sieve analysis imports LL and PL from the table: a save before Plot
// Graph has run in the window keeps what the file holds.
TEST_F(AtterbergWindowTest, SavingBeforePlotGraphKeepsTheStoredResults) {
  // Results stored in all five records stand for an earlier plotted run; the window must not
  // overwrite them with empty boxes.
  for (int i = 1; i <= 5; ++i)
    store("ATTSOIL", i,
          {{"att_LL", "41.20"}, {"att_PL", "20.10"}, {"att_PI", "21.1"}, {"att_FI", "15.30"}});
  frmAtterberg& w = openWindow();
  FillReadings(w);
  // The loader leaves the result boxes empty even though the file holds results.
  EXPECT_EQ(w.txtLL->text(), "");  // results are never loaded
  ASSERT_TRUE(w.save());
  db::Recordset rs = table("ATTSOIL");
  for (int r = 0; r < 5; ++r) {
    EXPECT_EQ(rs.value(r, "att_LL"), "41.20");
    EXPECT_EQ(rs.value(r, "att_PL"), "20.10");
    EXPECT_EQ(rs.value(r, "att_PI"), "21.1");
    EXPECT_EQ(rs.value(r, "att_FI"), "15.30");
  }
  // The readings are written by the same save that keeps the old results.
  EXPECT_EQ(rs.value(0, "att_blows"), "34");  // the readings were saved

  // Calculate alone is no plot either.
  ASSERT_TRUE(w.cmdCal_Click());
  // After Calculate without Plot Graph the stored results still survive a save.
  ASSERT_TRUE(w.save());
  EXPECT_EQ(table("ATTSOIL").value(0, "att_LL"), "41.20");

  // Once Plot Graph has run, its results replace them.
  ASSERT_TRUE(w.cmdPlot_Click());
  // After Plot Graph the save writes the new results into every record.
  ASSERT_TRUE(w.save());
  rs = table("ATTSOIL");
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(rs.value(r, kResultColumns[k]), kResults[k]);
}

// Steps that cannot be completed stop with a message: no result, no summary,
// and the graph shows its empty frame.
struct RefusalCase {
  // Name of the instance, used in the test name.
  const char* name;
  // Edits the grids after FillReadings has filled them with good trials.
  void (*prepare)(GridModel& ll, GridModel& pl);
  // True when Calculate itself refuses; false when Calculate passes and only Plot Graph refuses.
  bool calculateRefused;
  const char* message;  // a word of the message
};

std::ostream& operator<<(std::ostream& os, const RefusalCase& c) {
  return os << c.name << " (" << (c.calculateRefused ? "Calculate" : "Plot Graph") << " refuses: \""
            << c.message << "\")";
}

class Refused : public AtterbergWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

// Each case starts from a successful plot, so any result, summary value or graph left over from it
// would show after the refused step.
TEST_P(Refused, StepStopsWithAMessageAndWritesNothing) {
  const RefusalCase& c = GetParam();
  frmAtterberg& w = openWindow();
  FillReadings(w);
  // A good plot first: its results must not survive the refused step.
  ASSERT_TRUE(w.cmdCal_Click());
  // The good plot fills the boxes and summary record 1.
  ASSERT_TRUE(w.cmdPlot_Click());
  // Summary record 1 is reset to blanks so that any write by the refused step would be seen.
  store("SUMMARY", 1, {{"sum_LL", "   "}, {"sum_PL", "   "}, {"sum_PI", "   "}, {"sum_swelling", "   "}});
  // Cleared so that messages[0] is the refusal's message.
  messages.clear();

  c.prepare(*w.MSHLL->model(), *w.MSHPL->model());
  // cmdCal_Click returns false exactly when the case expects Calculate to refuse.
  EXPECT_EQ(w.cmdCal_Click(), !c.calculateRefused);
  if (c.calculateRefused) {
    // A refused Calculate empties the computed cells, such as a water content in row 7 and the
    // average in row 8.
    EXPECT_EQ(w.MSHLL->text(7, 1), "");  // every computed cell emptied
    EXPECT_EQ(w.MSHPL->text(8, 1), "");
  }
  // Plot Graph refuses in every case, either because Calculate failed or on its own check of the
  // blow counts.
  EXPECT_FALSE(w.cmdPlot_Click());
  ASSERT_GE(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.message), Qt::CaseInsensitive))
      << messages[0].text.toStdString();
  // plotRan stays false: the good plot before the refusal no longer counts.
  EXPECT_FALSE(w.plotRan());
  for (QLineEdit* box : {w.txtLL, w.txtPL, w.txtPI, w.txtFI})
    EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
  EXPECT_FALSE(w.graphData().plotted);
  const db::Recordset sum = table("SUMMARY");
  // The refused steps left the reset summary record untouched.
  for (const char* column : kSummaryColumns) EXPECT_EQ(sum.value(0, column), "   ") << column;
}

// In DrySoilOfZero the can mass of cup trial 2 is set to its dry mass, 32.95, so its dry soil mass
// is 0 and the water content cannot be divided out. In TooLargeAMass, "1e400" lies beyond the
// double range, and the message names the row label and the trial.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refused,
    ::testing::Values(
        RefusalCase{"DrySoilOfZero",
                    [](GridModel& ll, GridModel&) { ll.setText(4, 2, ll.text(3, 2)); }, true,
                    "dry soil"},
        RefusalCase{"OneTrial",
                    [](GridModel& ll, GridModel&) {
                      // A blow count of 0 in trial 2 ends the cup trials there, leaving only trial
                      // 1, while a line needs at least two.
                      ll.setText(1, 2, "0");
                      ll.setText(1, 3, "   ");
                    },
                    false, "two"},
        // Good trials after a 0: the message names the 0, not the blow counts.
        RefusalCase{"ZeroBlowsBeforeGoodTrials", [](GridModel& ll, GridModel&) { ll.setText(1, 1, "0"); },
                    false,
                    "The number of blows of liquid limit trial 1 is 0: the liquid limit trials end "
                    "there"},
        RefusalCase{"SameBlows",
                    [](GridModel& ll, GridModel&) {
                      // Three trials with the same blow count share one log value, so no line can
                      // be fitted through them.
                      ll.setText(1, 2, "34");
                      ll.setText(1, 3, "34");
                    },
                    false, "different numbers of blows"},
        RefusalCase{"NegativeBlows", [](GridModel& ll, GridModel&) { ll.setText(1, 3, "-17"); },
                    false, "greater than 0"},
        RefusalCase{"NoTrials",
                    [](GridModel& ll, GridModel&) {
                      // Blanking every blow count leaves no cup trial at all.
                      for (int c = 1; c <= 3; ++c) ll.setText(1, c, "   ");
                    },
                    false, "two"},
        RefusalCase{"TooLargeAMass",
                    [](GridModel& ll, GridModel&) { ll.setText(2, 3, "1e400"); }, true,
                    "Mass of can + wet soil, (g) of liquid limit trial 3"}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

// No thread trial: the plastic limit and index stay blank, in the boxes and
// in the summary record; a plastic limit at or above the liquid limit gives
// "NP".
TEST_F(AtterbergWindowTest, PlasticLimitMissingOrAboveTheLiquidLimit) {
  frmAtterberg& w = openWindow();
  FillReadings(w);
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdPlot_Click());
  ASSERT_EQ(w.txtPI->text(), kPI);

  // Blanking the wet mass of thread trial 1 leaves no usable plastic limit.
  w.MSHPL->model()->setText(1, 1, "");
  ASSERT_TRUE(w.cmdCal_Click());
  // With thread trial 1 blank, the computed cells of both thread columns come out empty, trial 2
  // included.
  EXPECT_EQ(w.MSHPL->text(7, 1), "");  // trials no longer entered are cleared
  EXPECT_EQ(w.MSHPL->text(6, 2), "");
  ASSERT_TRUE(w.cmdPlot_Click());
  EXPECT_EQ(w.txtLL->text(), kLL);
  EXPECT_EQ(w.txtPL->text(), "");
  EXPECT_EQ(w.txtPI->text(), "");  // not the index of the run before
  db::Recordset sum = table("SUMMARY");
  EXPECT_EQ(sum.value(0, "sum_LL"), kLL);
  // The summary gets empty strings here, not the three-space blank.
  EXPECT_EQ(sum.value(0, "sum_PL"), "");
  EXPECT_EQ(sum.value(0, "sum_PI"), "");

  // A thread trial wetter than the cup trials: non-plastic.
  GridModel* pl = w.MSHPL->model();
  // Thread trial 2 is blanked, so trial 1 alone sets the plastic limit.
  pl->setText(1, 2, "");
  pl->setText(1, 1, "30.00");
  pl->setText(2, 1, "25.00");
  // 50.00 % lies above the liquid limit of 49.96 %, so the index becomes "NP".
  pl->setText(3, 1, "15.00");  // 5 g of water in 10 g of dry soil: 50.00 %
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdPlot_Click());
  EXPECT_EQ(w.txtPL->text(), "50.00");
  EXPECT_EQ(w.txtPI->text(), "NP");
  ASSERT_TRUE(w.save());
  sum = table("SUMMARY");
  EXPECT_EQ(sum.value(0, "sum_PI"), "NP");
  // The fifth record, which has no trial, carries "NP" too.
  EXPECT_EQ(table("ATTSOIL").value(4, "att_PI"), "NP");
}

// Cup trials without water give a liquid limit of 0.00; a plastic limit
// above it is non-plastic in the box, the summary record, the saved table
// and on the report page.
TEST_F(AtterbergWindowTest, LiquidLimitOfZeroUnderAPlasticLimitIsNonPlastic) {
  // The report body must be registered for "AttSoil" for reportBody to build one.
  report::RegisterReportBody(
      "AttSoil", report::BodyOf<atterberg::AtterbergReportBody, atterberg::AtterbergReportData>());
  // The destructor removes the registration when the test ends, even when an ASSERT returns early.
  struct Unregister {
    ~Unregister() { report::RegisterReportBody("AttSoil", {}); }
  } unregister;
  frmAtterberg& w = openWindow();
  GridModel* ll = w.MSHLL->model();
  GridModel* pl = w.MSHPL->model();
  // In both cup trials wet and dry masses are equal, so each water content is 0 %. The blow counts
  // 20 and 30 differ, so the fitted line is flat at 0 and the liquid limit is 0.00.
  const char* cups[2][4] = {{"20", "30.00", "30.00", "20.00"}, {"30", "31.00", "31.00", "20.00"}};
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 4; ++r) ll->setText(r, c, cups[c - 1][r - 1]);
  pl->setText(1, 1, "32.00");  // 2 g of water in 10 g of dry soil: 20.00 %
  pl->setText(2, 1, "30.00");
  pl->setText(3, 1, "20.00");
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdPlot_Click());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(w.txtLL->text(), "0.00");
  EXPECT_EQ(w.txtPL->text(), "20.00");
  EXPECT_EQ(w.txtPI->text(), "NP");
  EXPECT_EQ(table("SUMMARY").value(0, "sum_PI"), "NP");
  ASSERT_TRUE(w.save());
  const db::Recordset rs = table("ATTSOIL");
  for (int r = 0; r < 5; ++r) EXPECT_EQ(rs.value(r, "att_PI"), "NP") << "record " << r + 1;

  // On the report page the index reads "NP", without the unit.
  const auto body = w.reportBody();
  ASSERT_TRUE(body);
  // A 1 by 1 surface is resized to an A4 page; recording keeps each drawn text so the page can be
  // read back in drawing order.
  surface::ImageSurface page(QSizeF(1, 1));
  page.matchPage(surface::PageGeometry::A4());
  page.setRecording(true);
  body->drawPage(1, page, report::PageContext{});
  const QStringList texts = testsupport::TextList(page.records());
  // The value is the text drawn right after its label.
  const qsizetype label = texts.indexOf("Plasticity Index (PI) ");
  ASSERT_GE(label, 0);
  ASSERT_LT(label + 1, texts.size());
  EXPECT_EQ(texts[label + 1], "NP");
}

TEST_F(AtterbergWindowTest, ApostrophesInCellsStoreAndReloadUnchanged) {
  frmAtterberg& w = openWindow();
  FillReadings(w);
  // The apostrophes sit in blows of cup trial 4 and in the can mass of thread trial 5, cells that
  // take part in no calculation here.
  w.MSHLL->model()->setText(1, 4, "2'5");
  w.MSHPL->model()->setText(3, 5, "O'20");
  ASSERT_TRUE(w.save());
  EXPECT_TRUE(messages.empty());
  // A second window loads the saved file again, so the texts are read back from storage and not
  // from the first window.
  frmAtterberg& again = openWindow();
  EXPECT_EQ(again.MSHLL->text(1, 4), "2'5");
  EXPECT_EQ(again.MSHPL->text(3, 5), "O'20");
}

// One field made too long to be saved.
struct LongCase {
  const char* name;
  // Puts the over-long text into the window after FillReadings.
  void (*set)(frmAtterberg&);
  const char* field;  // what the message names
};

std::ostream& operator<<(std::ostream& os, const LongCase& c) {
  return os << c.name << " (names \"" << c.field << "\")";
}

class OverLong : public AtterbergWindowTest, public ::testing::WithParamInterface<LongCase> {};

// The fixture checks that save is refused with a message naming the field and that the file is
// left unchanged.
TEST_P(OverLong, RefusedWithTheFieldNamedAndNothingWritten) {
  const LongCase& c = GetParam();
  frmAtterberg& w = openWindow();
  FillReadings(w);
  c.set(w);
  ASSERT_NO_FATAL_FAILURE(expectSaveRefused(w, QString::fromLatin1(c.field)));
  // After the refusal the window still shows what was typed.
  EXPECT_EQ(w.MSHLL->text(2, 1), "38.62");  // the window keeps what was typed
}

// Each case goes beyond what a save accepts for its field: 101 characters of client, 21 of sample,
// 11 characters of blows and 13 of a thread can mass.
INSTANTIATE_TEST_SUITE_P(
    Fields, OverLong,
    ::testing::Values(
        LongCase{"Client", [](frmAtterberg& w) { w.txtClient->setText(QString(101, 'c')); },
                 "Client Name"},
        LongCase{"Sample", [](frmAtterberg& w) { w.txtSoil->setText(QString(21, 's')); }, "Sample"},
        LongCase{"BlowsOfTrial3", [](frmAtterberg& w) { w.MSHLL->model()->setText(1, 3, "17 blows!!!"); },
                 "Number of Blows of trial 3"},
        LongCase{"ThreadCanOfTrial5",
                 [](frmAtterberg& w) { w.MSHPL->model()->setText(3, 5, "20.1500000001"); },
                 "Mass of can for the plastic limit of trial 5"}),
    [](const ::testing::TestParamInfo<LongCase>& i) { return std::string(i.param.name); });

// Pointing the current file at a name that does not exist in the test folder makes the save fail.
TEST_F(AtterbergWindowTest, SaveWithoutItsProjectFileReportsAndKeepsTheWindow) {
  frmAtterberg& w = openWindow();
  FillReadings(w);
  gCurrentFile = folder.file("TALU_Gone.mdb");
  // The failed save reports one Error, keeps the window's cells and does not create the file.
  EXPECT_FALSE(w.save());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_EQ(w.MSHLL->text(2, 1), "38.62");
  EXPECT_FALSE(QFile::exists(gCurrentFile));
}

// Only the summary write fails here: Plot Graph still returns true and keeps its results in the
// boxes, and the single Error names the summary.
TEST_F(AtterbergWindowTest, SummaryWriteFailureIsReportedAndTheResultsStay) {
  frmAtterberg& w = openWindow();
  FillReadings(w);
  ASSERT_TRUE(w.cmdCal_Click());
  gCurrentFile = folder.file("TALU_Gone.mdb");
  EXPECT_TRUE(w.cmdPlot_Click());
  EXPECT_EQ(w.txtLL->text(), kLL);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_TRUE(messages[0].text.contains("summary"));
}

// A window saves to the table and summary record of the entry it was opened
// for, whatever the shared material says by then.
TEST_F(AtterbergWindowTest, SavesToTheTableItWasOpenedFor) {
  // The window is opened for Crush; changing gMaterial afterwards must not redirect its writes.
  frmAtterberg& w = openWindow(QStringLiteral("Crush"));
  FillReadings(w);
  gMaterial = "Soil";
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdPlot_Click());
  ASSERT_TRUE(w.save());
  // The readings go to ATTCRUSH and its summary record 2, and the Soil table and record 1 stay
  // blank.
  EXPECT_EQ(table("ATTCRUSH").value(0, "att_blows"), "34");
  EXPECT_EQ(table("ATTSOIL").value(0, "att_blows"), "   ");
  const db::Recordset sum = table("SUMMARY");
  EXPECT_EQ(sum.value(1, "sum_LL"), kLL);
  EXPECT_EQ(sum.value(0, "sum_LL"), "   ");
}

TEST_F(AtterbergWindowTest, PreviewSnapshotCarriesTheWindowsValues) {
  // The body the program registers for the test.
  report::RegisterReportBody(
      "AttSoil", report::BodyOf<atterberg::AtterbergReportBody, atterberg::AtterbergReportData>());
  struct Unregister {
    ~Unregister() { report::RegisterReportBody("AttSoil", {}); }
  } unregister;
  frmAtterberg& w = openWindow();
  FillReadings(w);
  // The title is given as text and colour; the snapshot keeps the text unchanged, line break
  // included.
  w.setTitle("T\r\nAtterberg Limits Test", 0xC00000);
  w.txtClient->setText("Client");
  w.cboTest->setEditText("Somchai");
  ASSERT_TRUE(w.cmdCal_Click());

  // Before Plot Graph: the grids as calculated, empty results, no curve.
  auto body = w.reportBody();
  ASSERT_TRUE(body);
  // Before Plot Graph the snapshot already holds the calculated cells, such as row 7 of trial 3,
  // 53.97 %, but no results and no curve.
  auto* before = dynamic_cast<const atterberg::AtterbergReportData*>(&body->data());
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(before->MSHLL[7][3], kWaterContents[2]);
  EXPECT_EQ(before->results.liquidLimit, "");
  EXPECT_FALSE(before->graph.plotted);

  ASSERT_TRUE(w.cmdPlot_Click());
  // The body is taken again after Plot Graph, since the earlier one still shows the data from
  // before the plot.
  body = w.reportBody();
  ASSERT_TRUE(body);
  EXPECT_NE(dynamic_cast<const atterberg::AtterbergReportBody*>(body.get()), nullptr);
  EXPECT_EQ(body->testCode(), "AttSoil");
  EXPECT_EQ(body->data().material, "Soil");
  const auto& d = dynamic_cast<const atterberg::AtterbergReportData&>(body->data());
  EXPECT_EQ(d.header.labName, "T\r\nAtterberg Limits Test");
  EXPECT_EQ(d.header.client, "Client");
  EXPECT_EQ(d.header.tester, "Somchai");
  // The snapshot copies every grid row, 8 of the cup grid and 9 of the thread grid.
  ASSERT_EQ(d.MSHLL.size(), 8);
  ASSERT_EQ(d.MSHPL.size(), 9);
  EXPECT_EQ(d.MSHLL[1][1], "34");
  EXPECT_EQ(d.MSHPL[7][2], kPlasticLimits[1]);
  EXPECT_EQ(d.MSHPL[8][1], kPL);
  EXPECT_EQ(d.results, (atterberg::AtterbergResults{kLL, kPL, kPI, kFI}));
  EXPECT_TRUE(d.graph.plotted);
  EXPECT_EQ(d.graph.points.size(), 3u);
  // The fitted curve uses all three cup trials.
  EXPECT_EQ(d.graph.curve.n, 3);

  // The snapshot stays as it was when the window changes afterwards.
  w.MSHLL->model()->setText(1, 1, "99");
  EXPECT_EQ(d.MSHLL[1][1], "34");
}

// ---------------------------------------------------------------- loader

class Loader : public AtterbergWindowTest {
 protected:
  // Looks up the catalogue entry for AttSoil with the given material and returns false when there
  // is none; otherwise it sets the entry and loads the fixture's project file, with any error text
  // in error.
  bool load(frmAtterberg& w, const char* material = "Soil") {
    // Cleared first so a message from an earlier load cannot be mistaken for this one.
    error.clear();
    const catalogue::TestEntry* entry = catalogue::FindEntry("AttSoil", material);
    if (!entry) return false;
    w.setEntry(*entry);
    return w.loadFrom(path, &error);
  }
  QString error;
};

// A new project stores three-space blanks, which the loader shows as they are, while computed
// cells stay empty.
TEST_F(Loader, ANewProjectShowsTheBlanksOfItsRecordsInTheInputCells) {
  frmAtterberg& w = openWindow();
  EXPECT_TRUE(messages.empty());
  for (int c = 1; c <= 5; ++c) {
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(w.MSHLL->text(r, c), "   ") << r << "," << c;
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(w.MSHPL->text(r, c), "   ") << r << "," << c;
    EXPECT_EQ(w.MSHLL->text(5, c), "");
    EXPECT_EQ(w.MSHPL->text(8, c), "");
  }
  EXPECT_EQ(w.txtSoil->text(), "   ");
  // The date shows today's date, since the new project's record holds only a blank date.
  EXPECT_EQ(w.DTPDate->date(), QDate::currentDate());
  // Blank cells are no trials: Calculate computes nothing and refuses nothing.
  EXPECT_TRUE(w.cmdCal_Click());
  EXPECT_EQ(w.MSHLL->text(7, 1), "");
}

// Column k of record i lands in trial column i as stored, blanks included;
// the stored results are not loaded.
TEST_F(Loader, EachColumnAndRecordLandsInItsCellAsStored) {
  // Maps a stored column to a grid, the cup grid when cup is true, and to the input row it fills.
  struct Cell {
    const char* column;
    bool cup;
    int row;
  } cells[] = {{"att_blows", true, 1},  {"att_wscan1", true, 2},  {"att_dscan1", true, 3},
               {"att_wcan1", true, 4},  {"att_wscan2", false, 1}, {"att_dscan2", false, 2},
               {"att_wcan2", false, 3}};
  for (int i = 1; i <= 5; ++i) {
    QVector<projectdb::FieldValue> values;
    for (const Cell& c : cells)
      values.push_back({c.column, QStringLiteral(" %1%2%3 ").arg(c.cup ? "L" : "P").arg(c.row).arg(i)});
    values.push_back({"att_LL", "45.67"});
    store("ATTSOIL", i, values);
  }
  store("ATTSOIL", 1,
        {{"att_soil", " Clay"}, {"att_test", "Somchai "}, {"att_check", " Anan"},
         {"att_date", "09/03/2024"}});
  // Text fields come from record 1 only, so record 2's differing sample is never shown.
  store("ATTSOIL", 2, {{"att_soil", "Other"}});  // only record 1's is read
  // Gives the Crush table one value to tell its load apart from the Soil load.
  store("ATTCRUSH", 1, {{"att_blows", "99"}});
  frmAtterberg& w = openWindow();
  ASSERT_TRUE(load(w)) << error.toStdString();
  for (int i = 1; i <= 5; ++i)
    for (const Cell& c : cells)
      EXPECT_EQ((c.cup ? w.MSHLL : w.MSHPL)->text(c.row, i),
                QStringLiteral(" %1%2%3 ").arg(c.cup ? "L" : "P").arg(c.row).arg(i))
          << c.column << " " << i;
  EXPECT_EQ(w.txtSoil->text(), " Clay");
  EXPECT_EQ(w.cboTest->currentText(), "Somchai ");
  EXPECT_EQ(w.cboCheck->currentText(), " Anan");
  EXPECT_EQ(w.DTPDate->date(), QDate(2024, 3, 9));
  EXPECT_EQ(w.txtLL->text(), "");
  EXPECT_EQ(w.MSHLL->text(7, 1), "");

  // Loading Crush into the same window replaces the cells: trial 1 shows 99 and trial 2 the stored
  // blank.
  ASSERT_TRUE(load(w, "Crush")) << error.toStdString();
  EXPECT_EQ(w.MSHLL->text(1, 1), "99");
  EXPECT_EQ(w.MSHLL->text(1, 2), "   ");
}

// A load on a window that has plotted brings it back to the state of a
// fresh one: first page, no computed cells, no results, an empty graph.
TEST_F(Loader, LoadingEmptiesTheComputedCellsResultsAndGraph) {
  // A window built without a project gives the images of a graph that has never been plotted.
  frmAtterberg fresh;
  frmAtterberg& w = openWindow();
  FillReadings(w);
  ASSERT_TRUE(w.cmdCal_Click());
  // Moving to the second page first shows that the load goes back to the first.
  w.SSTData->setCurrentIndex(1);
  ASSERT_TRUE(w.cmdPlot_Click());
  // Makes sure the plot changed the image, so the later equality means it was reset.
  ASSERT_NE(w.picGraph->surface().image(), fresh.picGraph->surface().image());
  ASSERT_TRUE(load(w)) << error.toStdString();
  EXPECT_EQ(w.SSTData->currentIndex(), 0);
  EXPECT_EQ(w.MSHLL->text(7, 1), "");
  EXPECT_EQ(w.MSHPL->text(8, 1), "");
  EXPECT_EQ(w.txtLL->text(), "");
  EXPECT_FALSE(w.plotRan());
  EXPECT_EQ(w.picGraph->surface().image(), fresh.picGraph->surface().image());
  EXPECT_EQ(w.picgraph1->surface().image(), fresh.picgraph1->surface().image());
}

struct DamageCase {
  const char* name;
  const char* sql;      // run on the project file; nullptr: the file is replaced
  const char* mention;  // a word of the error
  bool headLoaded;      // the header boxes were filled before the failure
};

std::ostream& operator<<(std::ostream& os, const DamageCase& c) {
  return os << c.name << " (" << (c.sql ? c.sql : "not a database") << ")";
}

class DamagedFile : public Loader, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, StopsWithAMessageNamingTheCauseAndTheWindowStaysUsable) {
  const DamageCase& c = GetParam();
  // A filled header record shows whether the header was read before the failure.
  store("HEAD", 1, {{"project_client", "Client"}});
  if (c.sql) {
    // Damages the project file directly through SQL.
    exec(QString::fromLatin1(c.sql));
  } else {
    // Overwrites the whole file with bytes that are not a database.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("This is not a project.");
  }
  // Opening the window loads the damaged file and must raise exactly one Error.
  frmAtterberg& w = openWindow();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.mention), Qt::CaseInsensitive))
      << messages[0].text.toStdString();
  // The header boxes are filled only when the header was read before the failure.
  EXPECT_EQ(w.txtClient->text(), c.headLoaded ? "Client" : "");
  FillReadings(w);
  // After the failed load the window still calculates: trial 2 gives 7.16 g of water over 14.55 g
  // of dry soil, 49.21 %.
  EXPECT_TRUE(w.cmdCal_Click());
  EXPECT_EQ(w.MSHLL->text(7, 2), kWaterContents[1]);
}

// Every table-level case leaves HEAD intact, so the header loads and then ATTSOIL fails: a missing
// record 5, a missing column or the table dropped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{"FewerRows", "DELETE FROM ATTSOIL WHERE att_ID = ' 5'", "ATTSOIL", true},
        DamageCase{"MissingColumn", "ALTER TABLE ATTSOIL DROP COLUMN att_wcan2", "att_wcan2", true},
        DamageCase{"MissingTable", "DROP TABLE ATTSOIL", "ATTSOIL", true},
        DamageCase{"NotADatabase", nullptr, "", false}),
    [](const ::testing::TestParamInfo<DamageCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace atttest
