// The specific gravity window's save and its summary entry, read back from
// the project file.

#include "sg_window_fixture.h"

namespace sgwin {
namespace {

using namespace specific_gravity;

// One material's storage: the material the window is opened with, the table its save must fill,
// the other material's table that must stay blank, and the 1-based SUMMARY record whose sum_Gs
// gets the average.
struct TableCase {
  const char* material;
  const char* table;
  const char* other;
  int summaryRecord;
};

// gtest prints the parameter by its material name in test output.
std::ostream& operator<<(std::ostream& os, const TableCase& c) { return os << c.material; }

// Soil saves to SPCSOIL and summary record 1. Crush saves to SPCCRUSH and summary record 2.
const TableCase kTableCases[] = {{"Soil", "SPCSOIL", "SPCCRUSH", 1},
                                 {"Crush", "SPCCRUSH", "SPCSOIL", 2}};

class StorageByTable : public SpecificGravityTest, public ::testing::WithParamInterface<TableCase> {};

// Fills every header field that save writes into HEAD or into each test record. The two combo
// boxes take edited text rather than a list selection.
void FillHeader(frmSpecific& w) {
  w.txtClient->setText("Highway Dept.");
  w.txtProject->setText("Route 12");
  w.txtLocation->setText("km 4+200");
  w.txtID->setText("T-01");
  w.txtSoil->setText("Clayey sand");
  w.cboTest->setEditText("Somchai");
  w.cboCheck->setEditText("Anan");
  w.DTPDate->setDate(QDate(2024, 3, 5));
}

// Record i holds calibration point i (mass in spc_temp1, temperature in
// spc_fwater); records 1..3 also hold trial i and the average; the trial
// columns of records 4..7 keep their blanks.
TEST_P(StorageByTable, SaveWritesHeadAndTheSevenRecordsOfItsTableOnly) {
  const TableCase& c = GetParam();
  frmSpecific& w = openWindow(c.material);
  FillReadings(w);
  FillHeader(w);
  ASSERT_TRUE(PlotAndCalculate(w));
  // Save runs after a successful Calculate, so the stored average is the newly computed one.
  ASSERT_TRUE(w.save());
  EXPECT_TRUE(messages.empty());

  const db::Recordset head = table("HEAD");
  EXPECT_EQ(head.value(0, "project_client"), "Highway Dept.");
  EXPECT_EQ(head.value(0, "project_name"), "Route 12");
  EXPECT_EQ(head.value(0, "project_location"), "km 4+200");
  EXPECT_EQ(head.value(0, "project_number"), "T-01");

  const db::Recordset rs = table(c.table);
  // Seven records are written, one per calibration point.
  ASSERT_EQ(rs.rowCount(), 7);
  for (int i = 1; i <= 7; ++i) {
    const int r = i - 1;
    // The record ID is the point number with a leading space, " 1" to " 7".
    EXPECT_EQ(rs.value(r, "spc_ID"), QStringLiteral(" %1").arg(i));
    // The date set as 5 March 2024 is stored day first as "05/03/2024".
    EXPECT_EQ(rs.value(r, "spc_date"), "05/03/2024");
    EXPECT_EQ(rs.value(r, "spc_soil"), "Clayey sand");
    EXPECT_EQ(rs.value(r, "spc_test"), "Somchai");
    EXPECT_EQ(rs.value(r, "spc_check"), "Anan");
    EXPECT_EQ(rs.value(r, "spc_temp1"), kMasses[r]) << i;
    EXPECT_EQ(rs.value(r, "spc_fwater"), kTemperatures[r]) << i;
    // Only records 1 to 3 carry trial readings. Each of those also holds the same average, 2.64.
    if (i <= 3) {
      const Trial& t = kTrials[r];
      EXPECT_EQ(rs.value(r, "spc_temp2"), t.temperature);
      EXPECT_EQ(rs.value(r, "spc_swsoil"), t.flaskWaterSoil);
      EXPECT_EQ(rs.value(r, "spc_can"), t.container);
      EXPECT_EQ(rs.value(r, "spc_dscan"), t.drySoilContainer);
      EXPECT_EQ(rs.value(r, "spc_wcan"), t.containerMass);
      EXPECT_EQ(rs.value(r, "spc_gs"), "2.64");
    } else {
      // A blank stored column reads back as three spaces.
      for (const char* col : {"spc_temp2", "spc_swsoil", "spc_can", "spc_dscan", "spc_wcan", "spc_gs"})
        EXPECT_EQ(rs.value(r, col), "   ") << col << " " << i;
    }
  }
  // Every column of the other material's table except column 0 must still be three spaces.
  const db::Recordset other = table(c.other);
  for (int r = 0; r < other.rowCount(); ++r)
    for (int k = 1; k < other.columnCount(); ++k) EXPECT_EQ(other.value(r, k), "   ") << c.other;
}

TEST_P(StorageByTable, CalculateWritesTheAverageIntoTheMaterialsSummaryRecordOnly) {
  const TableCase& c = GetParam();
  frmSpecific& w = openWindow(c.material);
  FillReadings(w);
  ASSERT_TRUE(PlotAndCalculate(w));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(w.cmdView->isEnabled());
  const QStringList gs = {"2.66", "2.65", "2.60"};
  // The trial values 2.66, 2.65 and 2.60 average to 2.6367, which shows as 2.64.
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(w.MSHSpecific->text(kGsRow, t), gs[t - 1]);

  // In the first two SUMMARY records, only sum_Gs of this material's record holds 2.64. The column
  // name is matched without regard to case, and every other column stays three spaces.
  const db::Recordset sum = table("SUMMARY");
  for (int r = 0; r < 2; ++r)
    for (int k = 1; k < sum.columnCount(); ++k) {
      const QString column = sum.columns()[k];
      const bool target =
          r + 1 == c.summaryRecord && column.compare("sum_Gs", Qt::CaseInsensitive) == 0;
      EXPECT_EQ(sum.value(r, k), target ? QStringLiteral("2.64") : QStringLiteral("   "))
          << "record " << r + 1 << " " << column.toStdString();
    }
  // Calculate writes nothing into the test's own table.
  EXPECT_EQ(table(c.table).value(0, "spc_gs"), "   ");
}

INSTANTIATE_TEST_SUITE_P(Tables, StorageByTable, ::testing::ValuesIn(kTableCases));

// The compaction window reads the stored average: saving in a window that
// has not calculated keeps it; once Calculate has run, its average replaces it.
TEST_F(SpecificGravityTest, SavingBeforeCalculateKeepsTheStoredAverage) {
  // Records 1 to 3 start with a stored average of 2.71 that a save without Calculate must keep.
  for (int i = 1; i <= 3; ++i) store("SPCSOIL", i, {{"spc_gs", "2.71"}});
  frmSpecific& w = openWindow();
  FillReadings(w);
  // calculated() stays false until a Calculate succeeds.
  EXPECT_FALSE(w.calculated());
  ASSERT_TRUE(w.save());
  db::Recordset rs = table("SPCSOIL");
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(rs.value(r, "spc_gs"), "2.71");
    EXPECT_EQ(rs.value(r, "spc_temp2"), kTrials[r].temperature);  // the rest was saved
  }
  // A refused Calculate is no run.
  w.optLin->setChecked(true);
  ASSERT_TRUE(w.cmdgraph_Click());
  // Trial 1 at 101 degrees makes Calculate refuse, as the 100 degree case below does.
  w.MSHSpecific->model()->setText(kTrialTemperatureRow, 1, "101");
  EXPECT_FALSE(w.cmdCal_Click());
  EXPECT_FALSE(w.calculated());
  ASSERT_TRUE(w.save());
  // After the refused run, save still keeps the stored 2.71.
  EXPECT_EQ(table("SPCSOIL").value(0, "spc_gs"), "2.71");

  w.MSHSpecific->model()->setText(kTrialTemperatureRow, 1, "25");
  // Back at 25 degrees, Calculate succeeds and the next save replaces the average.
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.save());
  rs = table("SPCSOIL");
  for (int r = 0; r < 3; ++r) EXPECT_EQ(rs.value(r, "spc_gs"), "2.64");
  // Record 4 holds no trial, so its average stays blank.
  EXPECT_EQ(rs.value(3, "spc_gs"), "   ");
}

TEST_F(SpecificGravityTest, ApostrophesStoreAndReloadUnchanged) {
  frmSpecific& w = openWindow();
  FillReadings(w);
  w.txtClient->setText("O'Brien & Sons");
  w.txtSoil->setText("Lee's clay");
  w.cboCheck->setEditText("D'Arcy");
  w.MSHSpecific->model()->setText(kContainerNoRow, 2, "C'2");
  // Calibration row 7's mass column takes the text "6'74".
  w.MSHCalibration->model()->setText(7, kMassCol, "6'74");
  ASSERT_TRUE(w.save());
  EXPECT_TRUE(messages.empty());

  // A separate window reopens the same catalogue entry, so the values must come back from the
  // project file rather than from the first window.
  frmSpecific again;
  again.openFor(*catalogue::FindEntry("SpcSoil", "Soil"));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(again.txtClient->text(), "O'Brien & Sons");
  EXPECT_EQ(again.txtSoil->text(), "Lee's clay");
  EXPECT_EQ(again.cboCheck->currentText(), "D'Arcy");
  EXPECT_EQ(again.MSHSpecific->text(kContainerNoRow, 2), "C'2");
  EXPECT_EQ(again.MSHCalibration->text(7, kMassCol), "6'74");
}

// One over-long field. The set function puts a value into the window that save must refuse, and
// field is the name the refusal message must contain.
struct LongCase {
  const char* name;
  void (*set)(frmSpecific&);
  const char* field;  // what the message names
};

std::ostream& operator<<(std::ostream& os, const LongCase& c) { return os << c.name; }

class OverLong : public SpecificGravityTest, public ::testing::WithParamInterface<LongCase> {};

TEST_P(OverLong, RefusedWithTheFieldNamedAndNothingWritten) {
  const LongCase& c = GetParam();
  frmSpecific& w = openWindow();
  FillReadings(w);
  c.set(w);
  // Calculate in AverageTooWide already raised a message, so only the save's refusal is counted.
  messages.clear();  // an average too wide was also refused by the summary record
  // Runs the save, checking that it is refused with this field named and that nothing is written.
  ASSERT_NO_FATAL_FAILURE(expectSaveRefused(w, QString::fromUtf8(c.field)));
  // The window keeps what was typed.
  EXPECT_EQ(w.MSHCalibration->text(1, kMassCol), kMasses[0]);
}

// Each setter puts a value into a single field: 101 characters for the client, 21 for the sample,
// and text for point 7's mass, point 2's temperature and trial 3's container.
INSTANTIATE_TEST_SUITE_P(
    Fields, OverLong,
    ::testing::Values(
        LongCase{"Client", [](frmSpecific& w) { w.txtClient->setText(QString(101, 'c')); },
                 "Client Name"},
        LongCase{"Sample", [](frmSpecific& w) { w.txtSoil->setText(QString(21, 's')); }, "Sample"},
        LongCase{"MassOfPoint7",
                 [](frmSpecific& w) { w.MSHCalibration->model()->setText(7, kMassCol, "674.4300001"); },
                 "Flask + Water (g) of point 7"},
        LongCase{"TemperatureOfPoint2",
                 [](frmSpecific& w) {
                   w.MSHCalibration->model()->setText(2, kTemperatureCol, "20 degrees C");
                 },
                 "Temperature (celsius) of point 2"},
        LongCase{"ContainerOfTrial3",
                 [](frmSpecific& w) {
                   w.MSHSpecific->model()->setText(kContainerNoRow, 3, "Container 3");
                 },
                 "Container No. of trial 3"},
        LongCase{"AverageTooWide", [](frmSpecific& w) {
                   // Masses that make the specific gravity a number of nine digits.
                   GridModel* s = w.MSHSpecific->model();
                   // A container of 0 with huge dry and wet masses drives each trial's specific
                   // gravity, and so the average, to a very wide number.
                   for (int c = 1; c <= 3; ++c) {
                     s->setText(kDrySoilContainerRow, c, "9999999999");
                     s->setText(kContainerRow, c, "0");
                     s->setText(kFlaskWaterSoilRow, c, "9999999999");
                   }
                   ASSERT_TRUE(PlotAndCalculate(w));
                   // The average text reaches 11 characters, which save must refuse.
                   ASSERT_EQ(w.MSHSpecific->text(kAverageRow, 1).size(), 11);
                 },
                 "Average Specific Gravity"}));

TEST_F(SpecificGravityTest, SaveWithoutItsProjectFileReportsAndKeepsTheWindow) {
  frmSpecific& w = openWindow();
  FillReadings(w);
  // The current project file is pointed at a file that does not exist in the test folder.
  gCurrentFile = folder.file("TALU_Gone.mdb");
  EXPECT_FALSE(w.save());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  // The calibration grid keeps what was typed, and the failed save creates no file.
  EXPECT_EQ(w.MSHCalibration->text(3, kMassCol), kMasses[2]);
  EXPECT_FALSE(QFile::exists(gCurrentFile));
}

// A summary record that cannot be written is reported; the results stay
// and Print Preview opens all the same.
TEST_F(SpecificGravityTest, ASummaryWriteFailureIsReportedAndTheResultsStay) {
  frmSpecific& w = openWindow();
  FillReadings(w);
  w.optLin->setChecked(true);
  ASSERT_TRUE(w.cmdgraph_Click());
  // Deleting every SUMMARY row leaves Calculate no record to write the average into.
  exec("DELETE FROM SUMMARY");
  // Calculate still counts as a success: it returns true, and the average and Print Preview remain
  // available.
  EXPECT_TRUE(w.cmdCal_Click());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_TRUE(messages[0].text.contains("summary")) << messages[0].text.toStdString();
  EXPECT_EQ(w.MSHSpecific->text(kAverageRow, 1), "2.64");
  EXPECT_TRUE(w.cmdView->isEnabled());
}

// Calculate refused: a message, no cell changed, no summary written, Print
// Preview stays off.
TEST_F(SpecificGravityTest, ARefusedCalculateWritesNothing) {
  // NoCurve calls Calculate without plotting, which raises a Warning. A temperature of 100 is
  // outside the table, which raises a Warning. When no trial has a temperature, the title is "Data
  // not complete".
  struct Case {
    const char* name;
    const char* temperature1;  // trial 1's temperature
    bool plotted;
    const char* title;
  } cases[] = {{"NoCurve", "25", false, "Warning"},
               {"TemperatureOutsideTheTable", "100", true, "Warning"},
               {"NoTrialTemperature", "   ", true, "Data not complete"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frmSpecific& w = openWindow();
    FillReadings(w);
    GridModel* s = w.MSHSpecific->model();
    // Trials 2 and 3 are cleared as well, so that no trial keeps a temperature.
    if (std::string(c.name) == "NoTrialTemperature")
      for (int t = 2; t <= 3; ++t) s->setText(kTrialTemperatureRow, t, "");
    s->setText(kTrialTemperatureRow, 1, c.temperature1);
    if (c.plotted) {
      w.optLin->setChecked(true);
      ASSERT_TRUE(w.cmdgraph_Click());
    }
    // Messages from opening and plotting are dropped, so only Calculate's refusal is counted.
    messages.clear();
    EXPECT_FALSE(w.cmdCal_Click());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, c.title);
    // A refused Calculate leaves the specific gravity cells as empty strings.
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(s->text(kGsRow, t), "");
    EXPECT_EQ(table("SUMMARY").value(0, "sum_Gs"), "   ");
    EXPECT_FALSE(w.cmdView->isEnabled());
  }
}

// A window saves to the table of the entry it was opened for, whatever the
// shared material says by then.
TEST_F(SpecificGravityTest, SavesToTheTableItWasOpenedFor) {
  frmSpecific& w = openWindow("Crush");
  FillReadings(w);
  // The shared test code and material are switched to soil after the window was opened for crushed
  // material.
  gTestCode = "SpcSoil";
  gMaterial = "Soil";
  ASSERT_TRUE(PlotAndCalculate(w));
  ASSERT_TRUE(w.save());
  // The save still goes to SPCCRUSH and to SUMMARY record 2 (row 1), leaving the soil table and
  // record 1 blank.
  EXPECT_EQ(table("SPCCRUSH").value(0, "spc_temp1"), kMasses[0]);
  EXPECT_EQ(table("SPCSOIL").value(0, "spc_temp1"), "   ");
  EXPECT_EQ(table("SUMMARY").value(1, "sum_Gs"), "2.64");
  EXPECT_EQ(table("SUMMARY").value(0, "sum_Gs"), "   ");
}

}  // namespace
}  // namespace sgwin
