// The field density window on a real project file: what Save writes into
// HEAD and DENSOIL / DENCRUSH, what the loader puts back (the compaction
// choice fetching its maximum dry density, then the stored ones shown), the
// summary entry of Calculate, and damaged or refused files.

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>

#include "density/density_report.h"
#include "density_window_fixture.h"

namespace densitytest {
namespace {

struct MaterialCase {
  const char* material;
  const char* table;
  const char* other;        // the other material's table
  int summaryRecord;
  const char* standardTable;
  const char* modifiedTable;
};
std::ostream& operator<<(std::ostream& os, const MaterialCase& c) { return os << c.material; }

const MaterialCase kMaterials[] = {
    {"Soil", "DENSOIL", "DENCRUSH", 1, "STDSOIL", "MODSOIL"},
    {"Crush", "DENCRUSH", "DENSOIL", 2, "STDCRUSH", "MODCRUSH"},
};

class ByMaterial : public DensityTest, public ::testing::WithParamInterface<MaterialCase> {};

void FillHeader(frmDensity& w) {
  w.txtClient->setText("Highway Dept.");
  w.txtProject->setText("Route 12");
  w.txtLocation->setText("km 4+200");
  w.txtID->setText("T-01");
  w.txtSoil->setText("Lateritic soil");
  w.txtPosition->setText("Sta. 4+250, LT 2.0 m");
  w.cboTest->setEditText("Somchai");
  w.cboCheck->setEditText("Anan");
  w.DTPDate->setDate(QDate(2024, 3, 5));
}

// The input cells and the stored columns, record i holding column i.
struct Mapping {
  const char* column;
  density::GridId grid;
  int row;
};
const Mapping kMapping[] = {
    {"den_height", density::GridId::Dsand, 2}, {"den_dia", density::GridId::Dsand, 1},
    {"den_imsjc", density::GridId::Wsand, 1},  {"den_fmsjc", density::GridId::Wsand, 2},
    {"den_mem", density::GridId::Dsand, 3},    {"den_mms", density::GridId::Dsand, 4},
    {"den_mmsp", density::GridId::Wsoil, 1},   {"den_mp", density::GridId::Wsoil, 2},
    {"den_imsj", density::GridId::Volume, 1},  {"den_fmsj", density::GridId::Volume, 2},
    {"den_mwsc", density::GridId::Water, 1},   {"den_mdsc", density::GridId::Water, 2},
    {"den_mc", density::GridId::Water, 3},     {"den_mdd", density::GridId::Summary, 1},
};

TEST_P(ByMaterial, SaveWritesHeadAndTheSixRecordsOfItsTableOnly) {
  const MaterialCase& c = GetParam();
  storeMdd(c.standardTable, "1.75");
  frmDensity& w = openWindow(c.material);
  FillReadings(w);
  FillHeader(w);
  w.optStd->setChecked(true);
  // Every cell of column i gets a text of its own.
  for (const Mapping& m : kMapping)
    for (int i = 3; i <= 6; ++i)
      w.grid(m.grid)->model()->setText(m.row, i, QStringLiteral("%1-%2").arg(m.row).arg(i));
  ASSERT_TRUE(w.save());
  EXPECT_TRUE(messages.empty());

  const db::Recordset head = table("HEAD");
  EXPECT_EQ(head.value(0, "project_client"), "Highway Dept.");
  EXPECT_EQ(head.value(0, "project_name"), "Route 12");
  EXPECT_EQ(head.value(0, "project_location"), "km 4+200");
  EXPECT_EQ(head.value(0, "project_number"), "T-01");

  const db::Recordset rs = table(c.table);
  for (int i = 1; i <= 6; ++i) {
    const int r = i - 1;
    EXPECT_EQ(rs.value(r, "den_ID"), QStringLiteral(" %1").arg(i));
    EXPECT_EQ(rs.value(r, "den_date"), "05/03/2024");
    EXPECT_EQ(rs.value(r, "den_soil"), "Lateritic soil");
    EXPECT_EQ(rs.value(r, "den_pos"), "Sta. 4+250, LT 2.0 m");
    EXPECT_EQ(rs.value(r, "den_test"), "Somchai");
    EXPECT_EQ(rs.value(r, "den_check"), "Anan");
    EXPECT_EQ(rs.value(r, "den_comp"), "Std");
    for (const Mapping& m : kMapping)
      EXPECT_EQ(rs.value(r, m.column), w.grid(m.grid)->model()->text(m.row, i))
          << m.column << " " << i;
  }
  EXPECT_EQ(rs.value(0, "den_imsjc"), "6000");
  EXPECT_EQ(rs.value(1, "den_fmsj"), "3500");
  EXPECT_EQ(rs.value(1, "den_mdd"), "1.75");
  // The other material's table keeps its blank seed values.
  const db::Recordset other = table(c.other);
  EXPECT_EQ(other.value(0, "den_soil"), "   ");
  EXPECT_EQ(other.value(5, "den_mwsc"), "   ");
}

TEST_P(ByMaterial, SavedReadingsComeBackWithTheStoredMaximumDryDensity) {
  const MaterialCase& c = GetParam();
  storeMdd(c.modifiedTable, "1.80");
  {
    frmDensity& w = openWindow(c.material);
    FillReadings(w);
    FillHeader(w);
    w.optMod->setChecked(true);
    // Hole 2's maximum dry density typed over the fetched one.
    w.MSHSummary->model()->setText(1, 2, "1.78");
    ASSERT_TRUE(w.cmdCal_Click());
    ASSERT_TRUE(w.save());
  }
  // The compaction test has been done again since.
  storeMdd(c.modifiedTable, "1.95");
  frmDensity& w = openWindow(c.material);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(w.txtPosition->text(), "Sta. 4+250, LT 2.0 m");
  EXPECT_EQ(w.txtSoil->text(), "Lateritic soil");
  EXPECT_EQ(w.DTPDate->date(), QDate(2024, 3, 5));
  EXPECT_TRUE(w.optMod->isChecked());
  EXPECT_FALSE(w.optStd->isChecked());
  EXPECT_EQ(w.fraSummary->title(), "Summary (Percent Compaction for Modified Compaction)");
  EXPECT_EQ(w.MSHSummary->text(1, 1), "1.80");
  EXPECT_EQ(w.MSHSummary->text(1, 2), "1.78");
  EXPECT_EQ(w.MSHSummary->text(1, 3), "   ");  // never saved: three blanks, as stored
  EXPECT_EQ(w.MSHWsand->text(1, 2), "6010");
  EXPECT_EQ(w.MSHDsand->text(2, 1), "11.64");
  EXPECT_EQ(w.MSHVolume->text(1, 2), "7022.25");
  EXPECT_EQ(w.MSHWater->text(3, 1), "35");
  EXPECT_EQ(w.MSHWater->text(1, 4), "   ");
  // Computed rows are not stored: empty until Calculate.
  EXPECT_EQ(w.MSHWsand->text(4, 1), "");
  EXPECT_EQ(w.MSHVolume->text(6, 1), "");
  EXPECT_EQ(w.MSHSummary->text(4, 1), "");
  EXPECT_FALSE(w.cmdView->isEnabled());
}

TEST_P(ByMaterial, CalculateWritesTheAverageIntoTheMaterialsSummaryRecordOnly) {
  const MaterialCase& c = GetParam();
  storeMdd(c.standardTable, "1.75");
  frmDensity& w = openWindow(c.material);
  FillReadings(w);
  w.optStd->setChecked(true);
  ASSERT_FALSE(w.cmdView->isEnabled());
  ASSERT_TRUE(w.cmdCal_Click());
  EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
  EXPECT_EQ(w.MSHWsand->text(4, 6), "1699.00");
  EXPECT_EQ(w.MSHDsand->text(7, 1), "1.43");
  EXPECT_EQ(w.MSHVolume->text(6, 1), "1259.44");
  EXPECT_EQ(w.MSHVolume->text(6, 2), "1275.00");
  EXPECT_EQ(w.MSHSummary->text(2, 1), "1.91");
  EXPECT_EQ(w.MSHSummary->text(3, 1), "1.66");
  EXPECT_EQ(w.MSHSummary->text(4, 1), "94.86");
  EXPECT_EQ(w.MSHSummary->text(3, 2), "1.67");
  EXPECT_EQ(w.MSHSummary->text(4, 2), "95.43");
  EXPECT_TRUE(w.cmdView->isEnabled());
  const db::Recordset summary = table("SUMMARY");
  const int mine = c.summaryRecord - 1, other = 1 - mine;
  EXPECT_EQ(summary.value(mine, "sum_compaction"), " 95.15");
  EXPECT_EQ(summary.value(other, "sum_compaction"), "   ");
  EXPECT_EQ(summary.value(mine, "sum_Gs"), "   ");
}

INSTANTIATE_TEST_SUITE_P(Materials, ByMaterial, ::testing::ValuesIn(kMaterials));

// The Standard and Modified options: the caption, and the first record's
// maximum dry density of that compaction test in the holes that have a wet
// soil + can reading; the others keep their text.
TEST_F(DensityTest, OptionsFetchTheCompactionTestsMaximumDryDensity) {
  storeMdd("STDSOIL", "1.75");
  storeMdd("MODSOIL", "1.92");
  storeMdd("STDCRUSH", "2.05");
  frmDensity& w = openWindow();
  GridModel* water = w.MSHWater->model();
  GridModel* s = w.MSHSummary->model();
  for (int c : {1, 2, 4}) water->setText(1, c, "150");
  water->setText(1, 5, "abc");  // no number: no reading
  s->setText(1, 3, "1.70");
  EXPECT_EQ(w.fraSummary->title(), "Summary");

  w.optStd->setChecked(true);
  EXPECT_EQ(w.fraSummary->title(), "Summary (Percent Compaction for Standard Compaction)");
  const QStringList afterStd = {"1.75", "1.75", "1.70", "1.75", "   ", "   "};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(s->text(1, c), afterStd[c - 1]) << c;

  w.optMod->setChecked(true);
  EXPECT_FALSE(w.optStd->isChecked());
  EXPECT_EQ(w.fraSummary->title(), "Summary (Percent Compaction for Modified Compaction)");
  EXPECT_EQ(s->text(1, 1), "1.92");
  EXPECT_EQ(s->text(1, 4), "1.92");
  EXPECT_EQ(s->text(1, 3), "1.70");
  EXPECT_TRUE(messages.empty());

  // Crushed rock reads its own table; a test never saved gives its blanks.
  frmDensity& crush = openWindow("Crush");
  crush.MSHWater->model()->setText(1, 1, "150");
  crush.optStd->setChecked(true);
  EXPECT_EQ(crush.MSHSummary->text(1, 1), "2.05");
  crush.optMod->setChecked(true);
  EXPECT_EQ(crush.MSHSummary->text(1, 1), "   ");
  EXPECT_TRUE(messages.empty());
}

TEST_F(DensityTest, NeverSavedProjectShowsBlanksAndNoOption) {
  frmDensity& w = openWindow();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(w.SSTData->currentIndex(), 0);
  EXPECT_FALSE(w.optStd->isChecked());
  EXPECT_FALSE(w.optMod->isChecked());
  EXPECT_EQ(w.fraSummary->title(), "Summary");
  EXPECT_EQ(w.txtPosition->text(), "   ");
  EXPECT_EQ(w.DTPDate->date(), QDate::currentDate());
  for (const Mapping& m : kMapping)
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(w.grid(m.grid)->text(m.row, i), "   ") << m.column;
  EXPECT_FALSE(w.cmdView->isEnabled());
  // Saved so: the choice stays empty and the blanks are written back.
  ASSERT_TRUE(w.save());
  const db::Recordset rs = table("DENSOIL");
  EXPECT_EQ(rs.value(2, "den_comp"), "");
  EXPECT_EQ(rs.value(2, "den_mdd"), "   ");
}

// A value with an apostrophe is stored and read back unchanged; a value too
// long for its column is refused, naming the field, under the box title of
// this window, and the file keeps every byte.
TEST_F(DensityTest, ApostrophesStoreAndOverLongValuesAreRefused) {
  {
    frmDensity& w = openWindow();
    FillReadings(w);
    w.txtSoil->setText("Lee's clay");
    w.txtPosition->setText("O'Hara's cut, km 3");
    w.MSHWater->model()->setText(3, 2, "3'5");
    ASSERT_TRUE(w.save());
  }
  {
    frmDensity& w = openWindow();
    EXPECT_EQ(w.txtSoil->text(), "Lee's clay");
    EXPECT_EQ(w.txtPosition->text(), "O'Hara's cut, km 3");
    EXPECT_EQ(w.MSHWater->text(3, 2), "3'5");
  }
  struct Case {
    const char* field;
    std::function<void(frmDensity&)> spoil;
  } cases[] = {
      {"Sample", [](frmDensity& w) { w.txtSoil->setText(QString(21, 'x')); }},
      {"Position", [](frmDensity& w) { w.txtPosition->setText(QString(101, 'p')); }},
      {"Height of Mold", [](frmDensity& w) { w.MSHDsand->model()->setText(2, 6, "12345678901"); }},
      {"MDD from Compation Test",
       [](frmDensity& w) { w.MSHSummary->model()->setText(1, 4, "1.750000000"); }},
  };
  for (const Case& c : cases) {
    frmDensity& w = openWindow();
    w.txtClient->setText("Changed client");
    c.spoil(w);
    const QByteArray before = fileBytes();
    messages.clear();
    EXPECT_FALSE(w.save()) << c.field;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Can't update this file.");
    EXPECT_TRUE(messages[0].text.contains(QLatin1String(c.field))) << messages[0].text.toStdString();
    EXPECT_EQ(fileBytes(), before) << c.field;
    EXPECT_EQ(w.txtClient->text(), "Changed client");  // the window keeps its data
  }
}

// A record missing from the table stops the save in the middle: nothing of
// it is written, HEAD included.
TEST_F(DensityTest, SaveIsOneTransaction) {
  frmDensity& w = openWindow();
  exec("DELETE FROM DENSOIL WHERE den_ID = ' 4'");
  FillReadings(w);
  w.txtClient->setText("New client");
  const QByteArray before = fileBytes();
  EXPECT_FALSE(w.save());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Can't update this file.");
  EXPECT_EQ(fileBytes(), before);
  EXPECT_EQ(table("HEAD").value(0, "project_client"), "   ");
}

TEST_F(DensityTest, CalculateWithoutAnyMaximumDryDensityWritesNoSummary) {
  store("SUMMARY", 1, {{"sum_compaction", " 97.2"}});
  frmDensity& w = openWindow();
  FillReadings(w);
  for (int c = 1; c <= 6; ++c) w.MSHSummary->model()->setText(1, c, "");
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Data not complete");
  EXPECT_TRUE(messages[0].text.contains("No maximum dry density")) << messages[0].text.toStdString();
  EXPECT_EQ(w.MSHSummary->text(3, 1), "1.66");
  EXPECT_EQ(w.MSHSummary->text(4, 1), "");
  EXPECT_EQ(table("SUMMARY").value(0, "sum_compaction"), " 97.2");
  // The computed densities may still be previewed.
  EXPECT_TRUE(w.cmdView->isEnabled());
}

// A reading too large for a double stops Calculate with a message naming
// the cell: nothing is computed, nothing written, Print Preview stays off.
TEST_F(DensityTest, AReadingTooLargeStopsCalculate) {
  frmDensity& w = openWindow();
  FillReadings(w);
  w.MSHSummary->model()->setText(1, 1, "1.75");
  w.MSHVolume->model()->setText(2, 2, "1e400");
  EXPECT_FALSE(w.cmdCal_Click());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text,
            "Final Mass of Sand + Jar + Cone, (g) of test hole 2 is not a number the program can use.");
  EXPECT_EQ(w.MSHWsand->text(4, 1), "");
  EXPECT_EQ(table("SUMMARY").value(0, "sum_compaction"), "   ");
  EXPECT_FALSE(w.cmdView->isEnabled());
}

struct DamageCase {
  const char* name;
  const char* sql;
  const char* mention;
  const char* title;
  bool loaded;  // the readings are in the window all the same
};
std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }

class DamagedFile : public DensityTest, public ::testing::WithParamInterface<DamageCase> {};

// Loading a damaged file stops with a message naming the cause; a compaction
// table that cannot be read leaves the stored maximum dry densities shown.
TEST_P(DamagedFile, StopsWithAMessageNamingTheCause) {
  const DamageCase& c = GetParam();
  for (int r = 1; r <= 6; ++r)
    store("DENSOIL", r, {{"den_comp", "Std"}, {"den_mwsc", "150"}, {"den_mdd", "1.81"}});
  exec(QString::fromLatin1(c.sql));
  frmDensity& w = openWindow();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, QString::fromLatin1(c.title));
  EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.mention), Qt::CaseInsensitive))
      << messages[0].text.toStdString();
  EXPECT_EQ(w.MSHWater->text(1, 1), c.loaded ? "150" : "");
  EXPECT_EQ(w.MSHSummary->text(1, 1), c.loaded ? "1.81" : "");
  // The window stays usable.
  messages.clear();
  FillReadings(w);
  EXPECT_TRUE(w.cmdCal_Click());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{"FewerRows", "DELETE FROM DENSOIL WHERE den_ID = ' 6'", "DENSOIL", "Error", false},
        DamageCase{"MissingColumn", "ALTER TABLE DENSOIL DROP COLUMN den_mdd", "den_mdd", "Error",
                   false},
        DamageCase{"MissingTable", "DROP TABLE DENSOIL", "DENSOIL", "Error", false},
        DamageCase{"CompactionTableGone", "DROP TABLE STDSOIL", "STDSOIL", "Warning", true},
        DamageCase{"CompactionColumnGone", "ALTER TABLE STDSOIL DROP COLUMN std_mdd", "std_mdd",
                   "Warning", true}));

TEST_F(DensityTest, PreviewSnapshotCarriesTheWindowsValues) {
  storeMdd("STDSOIL", "1.75");
  frmDensity& w = openWindow();
  FillReadings(w);
  FillHeader(w);
  w.optStd->setChecked(true);
  ASSERT_TRUE(w.cmdCal_Click());
  // The body the program registers for the test.
  report::RegisterReportBody(
      "DenSoil", report::BodyOf<density::DensityReportBody, density::DensityReportData>());
  const auto body = w.reportBody();
  report::RegisterReportBody("DenSoil", {});
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->testCode(), "DenSoil");
  EXPECT_EQ(body->pageCount(), 1);
  EXPECT_EQ(body->header().position, "Sta. 4+250, LT 2.0 m");
  EXPECT_EQ(body->header().soil, "Lateritic soil");
  EXPECT_EQ(body->header().tester, "Somchai");
  const auto* d = dynamic_cast<const density::DensityReportData*>(&body->data());
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->optStd);
  EXPECT_FALSE(d->optMod);
  EXPECT_EQ(d->MSHSummary[4][2], "95.43");
  EXPECT_EQ(d->MSHWsand[4][1], "1699.00");
  EXPECT_EQ(d->MSHVolume[6][1], "1259.44");
  // A snapshot: later changes in the window do not reach it.
  w.MSHSummary->model()->setText(4, 2, "");
  EXPECT_EQ(d->MSHSummary[4][2], "95.43");
}

}  // namespace
}  // namespace densitytest
