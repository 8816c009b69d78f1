// The project loader's specific gravity block: which stored column lands in
// which cell, what is not loaded, the table chosen by the material, and a
// damaged file.

#include <QTabWidget>

#include "platform/surface/picturebox.h"
#include "sg_window_fixture.h"

namespace sgwin {
namespace {

using namespace specific_gravity;

class LoaderTest : public SpecificGravityTest {
 protected:
  // Clears error and warning first, so text from an earlier call is never read as this load's.
  // Returns false without touching the window when the catalogue has no "SpcSoil" entry for the
  // material; otherwise it returns the loader's own result.
  bool load(frmSpecific& w, const char* material = "Soil") {
    error.clear();
    warning.clear();
    const catalogue::TestEntry* entry = catalogue::FindEntry("SpcSoil", material);
    if (!entry) return false;
    w.setEntry(*entry);
    return w.loadFrom(path, &error, &warning);
  }
  QString error, warning;
};

// A new project: every input cell shows the three blanks of its seed row.
TEST_F(LoaderTest, AFreshProjectShowsItsBlankValues) {
  store("HEAD", 1, {{"project_client", "Client"}, {"project_number", "T-1"}});
  frmSpecific& w = openWindow();
  ASSERT_TRUE(load(w)) << error.toStdString();
  EXPECT_TRUE(warning.isEmpty());
  EXPECT_EQ(w.txtClient->text(), "Client");
  EXPECT_EQ(w.txtID->text(), "T-1");
  EXPECT_EQ(w.txtProject->text(), "   ");
  EXPECT_EQ(w.txtSoil->text(), "   ");
  EXPECT_EQ(w.cboTest->currentText(), "   ");
  // No date is stored for a fresh project, so the picker is expected to show today's date.
  EXPECT_EQ(w.DTPDate->date(), QDate::currentDate());
  for (int r = 1; r <= 7; ++r) {
    EXPECT_EQ(w.MSHCalibration->text(r, kMassCol), "   ");
    EXPECT_EQ(w.MSHCalibration->text(r, kTemperatureCol), "   ");
  }
  // Runs down to the average row: input rows show the three blanks, and computed rows stay empty.
  for (int c = 1; c <= 3; ++c)
    for (int r = 1; r <= kAverageRow; ++r)
      EXPECT_EQ(w.MSHSpecific->text(r, c), IsInputRow(r) ? "   " : "") << r << " " << c;
}

// Record i goes into calibration row i and trial column i; the average and
// the trial columns of records 4..7 are not loaded; values come as stored.
TEST_F(LoaderTest, EachColumnAndRecordLandsInItsCell) {
  // Each stored trial column is paired with the grid row it should fill.
  const struct {
    const char* column;
    int row;
  } trialCells[] = {{"spc_temp2", kTrialTemperatureRow},  {"spc_swsoil", kFlaskWaterSoilRow},
                    {"spc_can", kContainerNoRow},        {"spc_dscan", kDrySoilContainerRow},
                    {"spc_wcan", kContainerRow}};
  for (int i = 1; i <= 7; ++i) {
    // The leading and trailing blanks check that values are not trimmed. spc_temp1 is checked in
    // the mass column and spc_fwater in the temperature column.
    QVector<projectdb::FieldValue> values = {{"spc_temp1", QStringLiteral(" m%1").arg(i)},
                                             {"spc_fwater", QStringLiteral("t%1 ").arg(i)},
                                             {"spc_gs", QStringLiteral("g%1").arg(i)}};
    // A value reads "row/record", e.g. "4/2" for record 2 of a column bound to row 4, so any cell
    // that holds another's value shows where it came from.
    for (const auto& c : trialCells) values.push_back({c.column, QStringLiteral("%1/%2").arg(c.row).arg(i)});
    store("SPCSOIL", i, values);
  }
  store("SPCSOIL", 1, {{"spc_soil", " Clay"}, {"spc_test", "Somchai "}, {"spc_check", "Anan"},
                       {"spc_date", "09/03/2004"}});
  store("SPCSOIL", 2, {{"spc_soil", "Other"}});  // only record 1's is read
  frmSpecific& w = openWindow();
  ASSERT_TRUE(load(w)) << error.toStdString();
  // All seven records are checked in the calibration grid, but only records 1 to 3 in the trial
  // columns.
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(w.MSHCalibration->text(i, kMassCol), QStringLiteral(" m%1").arg(i));
    EXPECT_EQ(w.MSHCalibration->text(i, kTemperatureCol), QStringLiteral("t%1 ").arg(i));
  }
  for (int i = 1; i <= 3; ++i) {
    for (const auto& c : trialCells)
      EXPECT_EQ(w.MSHSpecific->text(c.row, i), QStringLiteral("%1/%2").arg(c.row).arg(i)) << c.column;
    // spc_gs is stored for every record, yet the average and the flask + water rows must stay
    // empty after loading.
    EXPECT_EQ(w.MSHSpecific->text(kAverageRow, i), "");
    EXPECT_EQ(w.MSHSpecific->text(kFlaskWaterRow, i), "");
  }
  EXPECT_EQ(w.txtSoil->text(), " Clay");
  EXPECT_EQ(w.cboTest->currentText(), "Somchai ");
  EXPECT_EQ(w.cboCheck->currentText(), "Anan");
  EXPECT_EQ(w.DTPDate->date(), QDate(2004, 3, 9));
  EXPECT_EQ(w.txtFormula->text(), "");
  EXPECT_FALSE(w.calculated());
}

// Each table holds its own marker values. Each pass builds its own window, so it reads only the
// table its material selects.
TEST_F(LoaderTest, TheMaterialChoosesTheTable) {
  store("SPCSOIL", 1, {{"spc_temp1", "soil"}, {"spc_temp2", "s"}});
  store("SPCCRUSH", 1, {{"spc_temp1", "crush"}, {"spc_temp2", "c"}});
  for (const auto& [material, mass, temperature] :
       {std::tuple{"Soil", "soil", "s"}, std::tuple{"Crush", "crush", "c"}}) {
    frmSpecific w;
    ASSERT_TRUE(load(w, material)) << error.toStdString();
    EXPECT_EQ(w.MSHCalibration->text(1, kMassCol), mass);
    EXPECT_EQ(w.MSHSpecific->text(kTrialTemperatureRow, 1), temperature);
  }
}

// Loading again starts afresh: the curve, the results and the graph go.
TEST_F(LoaderTest, LoadingAgainClearsTheCurveAndTheResults) {
  // An untouched window whose graph images serve as the blank reference.
  frmSpecific fresh;
  frmSpecific& w = openWindow();
  FillReadings(w);
  ASSERT_TRUE(PlotAndCalculate(w));
  ASSERT_TRUE(w.calculated());
  // Leaves the tab on page 1 so the return to page 0 on load can be seen.
  w.SSTData->setCurrentIndex(1);
  // Checks that plotting really changed the graph, so the equality checks after the load mean
  // something.
  ASSERT_NE(w.picgraph1->surface().image(), fresh.picgraph1->surface().image());
  ASSERT_TRUE(load(w)) << error.toStdString();
  EXPECT_EQ(w.SSTData->currentIndex(), 0);
  EXPECT_FALSE(w.calculated());
  EXPECT_FALSE(w.cmdCal->isEnabled());
  EXPECT_EQ(w.txtFormula->text(), "");
  EXPECT_EQ(w.MSHSpecific->text(kGsRow, 1), "");
  EXPECT_EQ(w.MSHCalibration->text(1, kMassCol), "   ");
  EXPECT_EQ(w.picgraph1->surface().image(), fresh.picgraph1->surface().image());
  EXPECT_EQ(w.picGraph->surface().image(), fresh.picGraph->surface().image());
}

// One way of damaging the stored file: the SQL that does it, and a word the error text must
// contain, matched case-insensitively.
struct DamageCase {
  const char* name;
  const char* sql;
  const char* mention;  // a word of the error
};

std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }

class DamagedFile : public LoaderTest, public ::testing::WithParamInterface<DamageCase> {};

// The damage is applied before openWindow, and exactly one "Error" message is expected while the
// window opens. After that message is cleared, a linear plot of fresh readings must succeed
// without any further message.
TEST_P(DamagedFile, StopsWithAMessageNamingTheCauseAndTheWindowStaysUsable) {
  const DamageCase& c = GetParam();
  exec(QString::fromLatin1(c.sql));
  frmSpecific& w = openWindow();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.mention), Qt::CaseInsensitive))
      << messages[0].text.toStdString();
  messages.clear();
  FillReadings(w);
  w.optLin->setChecked(true);
  EXPECT_TRUE(w.cmdgraph_Click());
  EXPECT_TRUE(messages.empty());
}

// The removed row's key is written as ' 7' with a leading blank, matching how record 7 is keyed
// here.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{"FewerRows", "DELETE FROM SPCSOIL WHERE spc_ID = ' 7'", "SPCSOIL"},
        DamageCase{"MissingColumn", "ALTER TABLE SPCSOIL DROP COLUMN spc_fwater", "spc_fwater"},
        DamageCase{"MissingTable", "DROP TABLE SPCSOIL", "SPCSOIL"}));

}  // namespace
}  // namespace sgwin
