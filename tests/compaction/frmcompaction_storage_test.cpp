// The compaction window's save and its summary entry, read back from the
// project file.

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>

#include "platform/surface/picturebox.h"
#include "compaction/compaction_report_data.h"
#include "compaction_fixture.h"
#include "report/report_body.h"

namespace comptest {
namespace {

// One save case: the entry the window opens for, the table and column prefix its six records go
// to, the summary record (1 or 2) the results land in, and the summary's OMC and MDD columns.
struct TableCase {
  const char* testCode;
  const char* material;
  const char* table;
  const char* prefix;
  int summaryRecord;
  const char* omcColumn;
  const char* mddColumn;
};

// Names each parameterised case in failure output, for example "ModSoil/Crush".
std::ostream& operator<<(std::ostream& os, const TableCase& c) {
  return os << c.testCode << "/" << c.material;
}

// Soil always writes summary record 1 and Crush record 2, while the test code picks the S or M
// column pair, so the four cases reach four distinct summary cells.
const TableCase kTableCases[] = {
    {"StdSoil", "Soil", "STDSOIL", "std_", 1, "sum_omcS", "sum_mddS"},
    {"StdSoil", "Crush", "STDCRUSH", "std_", 2, "sum_omcS", "sum_mddS"},
    {"ModSoil", "Soil", "MODSOIL", "mod_", 1, "sum_omcM", "sum_mddM"},
    {"ModSoil", "Crush", "MODCRUSH", "mod_", 2, "sum_omcM", "sum_mddM"},
};
// Every table a compaction window can write; tests check that only the case's own table changes.
const char* const kCompactionTables[] = {"STDSOIL", "STDCRUSH", "MODSOIL", "MODCRUSH"};

// Runs each TEST_P below once per TableCase, on the shared compaction fixture.
class StorageByTable : public CompactionTest, public ::testing::WithParamInterface<TableCase> {};

// Header values for every record, and readings that differ per sample.
void FillHeader(frmCompaction& w) {
  w.txtClient->setText("Highway Dept.");
  w.txtProject->setText("Route 12");
  w.txtLocation->setText("km 4+200");
  w.txtID->setText("T-01");
  w.txtSoil->setText("Clayey sand");
  w.cboTest->setEditText("Somchai");
  w.cboCheck->setEditText("Anan");
  w.cboBlow->setEditText("56");
  w.cboLayer->setEditText("5");
  w.cboWt->setEditText("4.5 kg");
  w.txtGs->setText("2.65");
  // The date is checked later as day/month/year text in every record's date column.
  w.DTPDate->setDate(QDate(2024, 3, 5));
}

// Each case's window is filled with readings and header values, then Calculate, the curve step and
// save run in that order. Save puts the header into HEAD record 0 and the six sample records into
// the case's own table. In the other three compaction tables, every column from 1 on keeps the
// three-space value of an unwritten cell.
TEST_P(StorageByTable, SaveWritesHeadAndTheSixRecordsOfItsTableOnly) {
  const TableCase& c = GetParam();
  gTestCode = c.testCode;
  gMaterial = c.material;
  frmCompaction& w = openWindow();
  FillReadings(w);
  FillHeader(w);
  // Both steps must succeed before the save, so the omc and mdd columns hold the window's result
  // boxes rather than blanks.
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdOMC_Click());
  ASSERT_TRUE(w.save());
  EXPECT_TRUE(messages.empty());

  const db::Recordset head = table("HEAD");
  EXPECT_EQ(head.value(0, "project_client"), "Highway Dept.");
  EXPECT_EQ(head.value(0, "project_name"), "Route 12");
  EXPECT_EQ(head.value(0, "project_location"), "km 4+200");
  EXPECT_EQ(head.value(0, "project_number"), "T-01");

  const db::Recordset rs = table(c.table);
  // Builds a column name from the case's prefix, so "mod_" and "dia" give "mod_dia".
  auto col = [&c](const char* name) { return QString::fromLatin1(c.prefix) + QLatin1String(name); };
  for (int i = 1; i <= 6; ++i) {
    // Sample numbers run from 1 to 6, but record rows and kSamples are zero-based.
    const int r = i - 1;
    const Sample& s = kSamples[r];
    // The ID column holds the sample number with a leading space, so sample 3 is stored as " 3".
    EXPECT_EQ(rs.value(r, col("ID")), QStringLiteral(" %1").arg(i));
    EXPECT_EQ(rs.value(r, col("date")), "05/03/2024");
    EXPECT_EQ(rs.value(r, col("soil")), "Clayey sand");
    EXPECT_EQ(rs.value(r, col("test")), "Somchai");
    EXPECT_EQ(rs.value(r, col("check")), "Anan");
    // Mould size, blow count, layers and hammer weight are the same in all six records; only the
    // can and mass columns differ per sample.
    EXPECT_EQ(rs.value(r, col("height")), "11.64");
    EXPECT_EQ(rs.value(r, col("dia")), "10.16");
    EXPECT_EQ(rs.value(r, col("blow")), "56");
    EXPECT_EQ(rs.value(r, col("layer")), "5");
    EXPECT_EQ(rs.value(r, col("wt")), "4.5 kg");
    EXPECT_EQ(rs.value(r, col("can")), s.can) << i;
    EXPECT_EQ(rs.value(r, col("wcanw")), s.wet) << i;
    EXPECT_EQ(rs.value(r, col("wcand")), s.dry) << i;
    EXPECT_EQ(rs.value(r, col("wcan")), s.tare) << i;
    EXPECT_EQ(rs.value(r, col("awc")), s.assumed) << i;
    EXPECT_EQ(rs.value(r, col("wsm")), s.soilMould) << i;
    EXPECT_EQ(rs.value(r, col("wm")), s.mould) << i;
    // Each record repeats the window's two result texts, not a per-sample value.
    EXPECT_EQ(rs.value(r, col("omc")), w.txtOMC->text());
    EXPECT_EQ(rs.value(r, col("mdd")), w.txtDmax->text());
    EXPECT_EQ(rs.value(r, col("gs")), "2.65");
  }
  // Column 0 is skipped; every later column of the other tables must still read three spaces.
  for (const char* other : kCompactionTables) {
    if (QLatin1String(other) == QLatin1String(c.table)) continue;
    const db::Recordset o = table(other);
    for (int r = 0; r < o.rowCount(); ++r)
      for (int k = 1; k < o.columnCount(); ++k) EXPECT_EQ(o.value(r, k), "   ") << other;
  }
}

// Runs only Calculate and the curve step, with no save. The case's summary record must get the two
// result texts in its OMC and MDD columns, and every other cell of both summary records must stay
// three spaces.
TEST_P(StorageByTable, CurveStepWritesItsSummaryColumnsOfTheMaterialsRecord) {
  const TableCase& c = GetParam();
  gTestCode = c.testCode;
  gMaterial = c.material;
  frmCompaction& w = openWindow();
  FillReadings(w);
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdOMC_Click());
  EXPECT_TRUE(messages.empty());
  // The fixture readings give these results whatever the test code and material.
  EXPECT_EQ(w.txtOMC->text(), "14.8");
  EXPECT_EQ(w.txtDmax->text(), "1.80");

  const db::Recordset sum = table("SUMMARY");
  for (int r = 0; r < 2; ++r) {
    for (int k = 1; k < sum.columnCount(); ++k) {
      const QString column = sum.columns()[k];
      // Column names are compared without regard to case, so the stored names need not match the
      // spelling in TableCase.
      const bool target = r + 1 == c.summaryRecord &&
                          (column.compare(c.omcColumn, Qt::CaseInsensitive) == 0 ||
                           column.compare(c.mddColumn, Qt::CaseInsensitive) == 0);
      // Three spaces for untouched cells, otherwise whichever result box belongs to that column.
      const QString expected = !target ? QStringLiteral("   ")
                               : column.compare(c.omcColumn, Qt::CaseInsensitive) == 0
                                   ? w.txtOMC->text()
                                   : w.txtDmax->text();
      EXPECT_EQ(sum.value(r, k), expected) << "record " << r + 1 << " " << column.toStdString();
    }
  }
  // The step writes nothing into the test's own table.
  for (const char* t : kCompactionTables) EXPECT_EQ(table(t).value(0, 6), "   ") << t;
}

// Creates the two TEST_P tests once for each of the four table cases.
INSTANTIATE_TEST_SUITE_P(Tables, StorageByTable, ::testing::ValuesIn(kTableCases));

// Apostrophes in the header boxes and grid cells are saved, then read back by a second window
// unchanged, so quoting must not alter or drop them.
TEST_F(CompactionTest, ApostrophesStoreAndReloadUnchanged) {
  frmCompaction& w = openWindow();
  FillReadings(w);
  w.txtClient->setText("O'Brien & Sons");
  w.txtProject->setText("St. John's bypass");
  w.txtSoil->setText("Lee's clay");
  w.cboTest->setEditText("D'Arcy");
  // Grid cells are set through the models: MSHWt row 1 column 3 and MSHDensity row 0 column 2.
  w.MSHWt->model()->setText(1, 3, "A'3");
  w.MSHDensity->model()->setText(0, 2, "1'2");
  ASSERT_TRUE(w.save());
  EXPECT_TRUE(messages.empty());

  // A second window is opened with openFor for the StdSoil/Soil entry instead of through
  // openWindow, so it reads only what the first window wrote.
  frmCompaction again;
  again.openFor(*catalogue::FindEntry("StdSoil", "Soil"));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(again.txtClient->text(), "O'Brien & Sons");
  EXPECT_EQ(again.txtProject->text(), "St. John's bypass");
  EXPECT_EQ(again.txtSoil->text(), "Lee's clay");
  EXPECT_EQ(again.cboTest->currentText(), "D'Arcy");
  EXPECT_EQ(again.MSHWt->text(1, 3), "A'3");
  EXPECT_EQ(again.MSHDensity->text(0, 2), "1'2");
}

// One over-long field: a name for output, a function that types the too-long value into the
// window, and the field label the refusal must contain.
struct LongCase {
  const char* name;
  void (*set)(frmCompaction&);
  const char* field;  // the field the message names
};

std::ostream& operator<<(std::ostream& os, const LongCase& c) { return os << c.name; }

class OverLong : public CompactionTest, public ::testing::WithParamInterface<LongCase> {};

// A value too long for its field makes save refuse with a message naming that field before
// anything is written. HEAD's client and STDSOIL's diameter therefore stay three spaces.
TEST_P(OverLong, RefusedWithTheFieldNamedAndNothingWritten) {
  const LongCase& c = GetParam();
  frmCompaction& w = openWindow();
  FillReadings(w);
  c.set(w);
  // Stops this test if the helper's own assertions failed, so no later check runs on a
  // half-refused save.
  ASSERT_NO_FATAL_FAILURE(expectSaveRefused(w, QString::fromLatin1(c.field)));
  EXPECT_EQ(table("HEAD").value(0, "project_client"), "   ");
  EXPECT_EQ(table("STDSOIL").value(0, "std_dia"), "   ");
  // The window keeps what was typed.
  EXPECT_EQ(w.txtDia->text(), "10.16");
}

// Each case changes one header box, one grid cell or Gs; the text is longer than save accepts for
// that field, shown by the expected refusal.
INSTANTIATE_TEST_SUITE_P(
    Fields, OverLong,
    ::testing::Values(
        LongCase{"Client", [](frmCompaction& w) { w.txtClient->setText(QString(101, 'c')); },
                 "Client Name"},
        LongCase{"TaskNo", [](frmCompaction& w) { w.txtID->setText("T-2024-0001"); }, "Task No."},
        LongCase{"Sample", [](frmCompaction& w) { w.txtSoil->setText(QString(21, 's')); }, "Sample"},
        LongCase{"Tester", [](frmCompaction& w) { w.cboTest->setEditText(QString(51, 't')); },
                 "Tested by"},
        LongCase{"Hammer", [](frmCompaction& w) { w.cboWt->setEditText("4.5 kg (std)"); },
                 "Wt. Hammer"},
        LongCase{"CanOfSample3",
                 [](frmCompaction& w) { w.MSHWt->model()->setText(1, 3, "CAN-03"); },
                 "Moisture Can No. of sample 3"},
        LongCase{"MouldOfSample6",
                 [](frmCompaction& w) { w.MSHDensity->model()->setText(2, 6, "4000.000001"); },
                 "Mass of Mold of sample 6"},
        LongCase{"Gs", [](frmCompaction& w) { w.txtGs->setText("2.6500000001"); }, "Gs"}));

// Results stored before stay until the curve step runs in the window.
TEST_F(CompactionTest, SavingBeforeTheCurveStepKeepsTheStoredResults) {
  // All six STDSOIL records get earlier results before the window loads the file.
  for (int i = 1; i <= 6; ++i) store("STDSOIL", i, {{"std_omc", "15.2"}, {"std_mdd", "1.78"}});
  frmCompaction& w = openWindow();
  QString error;
  // Prints the loader's error text if loading fails.
  ASSERT_TRUE(w.loadFrom(path, &error)) << error.toStdString();
  FillReadings(w);
  // Loading leaves the OMC box empty; the stored results live only in the file.
  EXPECT_EQ(w.txtOMC->text(), "");
  // Without a curve run, save writes the readings but leaves std_omc and std_mdd as stored.
  ASSERT_TRUE(w.save());
  db::Recordset rs = table("STDSOIL");
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(rs.value(r, "std_omc"), "15.2");
    EXPECT_EQ(rs.value(r, "std_mdd"), "1.78");
    EXPECT_EQ(rs.value(r, "std_dia"), "10.16");  // the rest was saved
  }
  // A refused curve step does not count as a run.
  w.MSHDensity->model()->setText(2, 3, "");
  ASSERT_TRUE(w.cmdCal_Click());
  // The refused step does not set curveStepRan, so the following save again keeps 15.2.
  EXPECT_FALSE(w.cmdOMC_Click());
  EXPECT_FALSE(w.curveStepRan());
  ASSERT_TRUE(w.save());
  EXPECT_EQ(table("STDSOIL").value(0, "std_omc"), "15.2");

  // Once the curve has run, its results replace them.
  w.MSHDensity->model()->setText(2, 3, "4000");
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdOMC_Click());
  ASSERT_TRUE(w.save());
  rs = table("STDSOIL");
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(rs.value(r, "std_omc"), "14.8");
    EXPECT_EQ(rs.value(r, "std_mdd"), "1.80");
  }
}

// A curve step refused after a good one leaves no results of the good one
// behind: the boxes and the graph are cleared, and the save keeps what the
// file holds.
TEST_F(CompactionTest, ARefusedCurveStepClearsTheResultsOfTheLastOne) {
  // The good run is saved first so record 1 holds 14.8 and the graph holds a drawn curve.
  frmCompaction& w = openWindow();
  FillReadings(w);
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdOMC_Click());
  ASSERT_TRUE(w.save());
  ASSERT_EQ(table("STDSOIL").value(0, "std_omc"), "14.8");
  // A deep copy, so the later comparison is against the pixels drawn by the good run.
  const QImage drawn = w.picGraph->surface().image().copy();

  // Two samples only: too few points.
  for (int c = 3; c <= 6; ++c) w.MSHDensity->model()->setText(2, c, "");
  ASSERT_TRUE(w.cmdCal_Click());
  EXPECT_FALSE(w.cmdOMC_Click());
  EXPECT_EQ(w.txtOMC->text(), "");
  EXPECT_EQ(w.txtDmax->text(), "");
  EXPECT_FALSE(w.curveStepRan());
  EXPECT_NE(w.picGraph->surface().image(), drawn);  // the curve is gone

  // Changes the file behind the window. After the save, record 1 reads 13.3 and record 2 still
  // 14.8, so the earlier result is not written again.
  store("STDSOIL", 1, {{"std_omc", "13.3"}});
  ASSERT_TRUE(w.save());
  EXPECT_EQ(table("STDSOIL").value(0, "std_omc"), "13.3");
  EXPECT_EQ(table("STDSOIL").value(1, "std_omc"), "14.8");
}

// Points gCurrentFile at a missing file. Save then fails with one "Error" message, keeps the grid
// text and does not create the file.
TEST_F(CompactionTest, SaveWithoutItsProjectFileReportsAndKeepsTheWindow) {
  frmCompaction& w = openWindow();
  FillReadings(w);
  gCurrentFile = folder.file("TALU_Gone.mdb");
  EXPECT_FALSE(w.save());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_EQ(w.MSHWt->text(2, 1), "145.20");
  EXPECT_FALSE(QFile::exists(gCurrentFile));
}

// A window saves to the table of the entry it was opened for, whatever the
// shared test code and material say by then.
TEST_F(CompactionTest, SavesToTheTableItWasOpenedFor) {
  // The window is opened for ModSoil/Crush, and the shared globals are changed to StdSoil/Soil
  // before saving.
  gTestCode = "ModSoil";
  gMaterial = "Crush";
  frmCompaction& w = openWindow();
  FillReadings(w);
  gTestCode = "StdSoil";
  gMaterial = "Soil";
  ASSERT_TRUE(w.save());
  EXPECT_EQ(table("MODCRUSH").value(0, "mod_dia"), "10.16");
  // Column 6 of record 0 serves as a marker of whether a table was written.
  for (const char* t : {"STDSOIL", "STDCRUSH", "MODSOIL"}) EXPECT_EQ(table(t).value(0, 6), "   ") << t;
  // The curve step writes the summary of that entry too.
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdOMC_Click());
  const db::Recordset sum = table("SUMMARY");
  // Summary record index 1 is the Crush row, and sum_omcM is the ModSoil column.
  EXPECT_EQ(sum.value(1, "sum_omcM"), "14.8");
  EXPECT_EQ(sum.value(0, "sum_omcS"), "   ");
}

// The summary does not depend on the air-void line.
struct AirVoidCase {
  // Whether the line box is ticked, the percentage and Gs texts typed, the word expected in a
  // message or nullptr, and whether the line's label appears among the drawn texts.
  const char* name;
  bool ticked;
  const char* sr;
  const char* gs;
  const char* message;  // a word of the message shown, or nullptr for none
  bool label;           // the line's label is drawn
};

std::ostream& operator<<(std::ostream& os, const AirVoidCase& c) { return os << c.name; }

class SummaryAndAirVoid : public CompactionTest, public ::testing::WithParamInterface<AirVoidCase> {};

// Runs the curve step with each air-void setting, including those where the line is refused with a
// message. Each time, summary record 1 must get 14.8 and 1.80 and the view button must be enabled.
TEST_P(SummaryAndAirVoid, SummaryIsWrittenWhateverTheAirVoidLine) {
  const AirVoidCase& c = GetParam();
  frmCompaction& w = openWindow();
  FillReadings(w);
  ASSERT_TRUE(w.cmdCal_Click());
  w.chkSatLine->setChecked(c.ticked);
  w.cboSr->setEditText(c.sr);
  w.txtGs->setText(c.gs);
  // Recording keeps the texts drawn on picgraph1, so the label can be searched for afterwards.
  w.picgraph1->surface().setRecording(true);
  ASSERT_TRUE(w.cmdOMC_Click());
  const db::Recordset sum = table("SUMMARY");
  EXPECT_EQ(sum.value(0, "sum_omcS"), "14.8");
  EXPECT_EQ(sum.value(0, "sum_mddS"), "1.80");
  if (c.message) {
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.message)))
        << messages[0].text.toStdString();
  } else {
    EXPECT_TRUE(messages.empty());
  }
  bool labelDrawn = false;
  // The label counts as drawn if any recorded text contains "Air Void".
  for (const auto& r : w.picgraph1->surface().records())
    if (r.text.contains("Air Void")) labelDrawn = true;
  EXPECT_EQ(labelDrawn, c.label);
  EXPECT_TRUE(w.cmdView->isEnabled());
}

// Unticked ignores the invalid "abc" percentage. A Gs of three spaces is refused like an empty
// one, and "20" without a percent sign is refused as a percentage.
INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryAndAirVoid,
    ::testing::Values(AirVoidCase{"Unticked", false, "abc", "", nullptr, false},
                      AirVoidCase{"TickedWithGs", true, "0%", "2.65", nullptr, true},
                      AirVoidCase{"TickedWithoutGs", true, "0%", "", "Gs", false},
                      AirVoidCase{"TickedWithBlankGs", true, "20%", "   ", "Gs", false},
                      AirVoidCase{"TickedWithoutPercent", true, "20", "2.65", "percentage", false}));

// A failed summary write still returns true from the curve step and keeps the result boxes. It
// shows one "Error" message that mentions the summary.
TEST_F(CompactionTest, SummaryWriteFailureIsReportedAndTheResultsStay) {
  frmCompaction& w = openWindow();
  FillReadings(w);
  ASSERT_TRUE(w.cmdCal_Click());
  gCurrentFile = folder.file("TALU_Gone.mdb");
  EXPECT_TRUE(w.cmdOMC_Click());
  EXPECT_EQ(w.txtOMC->text(), "14.8");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_TRUE(messages[0].text.contains("summary"));
}

// Steps that cannot complete stop with a message; nothing is written.
struct GuardCase {
  // The setup applied before Calculate, whether Calculate itself is expected to refuse, and a word
  // the single message must contain.
  const char* name;
  void (*prepare)(frmCompaction&);
  bool calculateRefused;
  const char* message;  // a word of the message
};

std::ostream& operator<<(std::ostream& os, const GuardCase& c) { return os << c.name; }

class Guards : public CompactionTest, public ::testing::WithParamInterface<GuardCase> {};

// Writes one curve point into column col of MSHDensity: mould mass 4000 in row 2, the water
// content text in row 3 and the dry density text in row 6.
void SetPoint(frmCompaction& w, int col, const char* wc, const char* dd) {
  GridModel* den = w.MSHDensity->model();
  den->setText(2, col, "4000");
  den->setText(3, col, wc);
  den->setText(6, col, dd);
}

// Each guard ends with exactly one message. No curve run is recorded, the OMC box is empty, the
// view button is disabled and the Soil summary cells stay three spaces.
TEST_P(Guards, StopWithAMessageAndWriteNothing) {
  const GuardCase& c = GetParam();
  frmCompaction& w = openWindow();
  FillReadings(w);
  c.prepare(w);
  const bool calculated = w.cmdCal_Click();
  EXPECT_EQ(calculated, !c.calculateRefused);
  if (c.calculateRefused) {
    // A refused Calculate leaves the computed rows (MSHWt row 7, MSHDensity row 6) empty and the
    // second tab disabled.
    EXPECT_EQ(w.MSHWt->text(7, 1), "");
    EXPECT_EQ(w.MSHDensity->text(6, 1), "");
    EXPECT_FALSE(w.SSTData->isTabEnabled(1));
  } else {
    // Points placed after Calculate stand for what it would leave.
    if (c.name == std::string("EqualNeighbours")) {
      for (int col = 1; col <= 6; ++col) w.MSHDensity->model()->setText(2, col, "");
      SetPoint(w, 1, "12.00", "1.70");
      SetPoint(w, 2, "12.00", "1.78");
      SetPoint(w, 3, "14.00", "1.74");
    } else if (c.name == std::string("FlatDensities")) {
      // The densities span only 1.80 to 1.82, so the density step rounds below 0.01 and the
      // message quotes 0.03.
      for (int col = 1; col <= 6; ++col) w.MSHDensity->model()->setText(2, col, "");
      SetPoint(w, 1, "10.00", "1.80");
      SetPoint(w, 2, "12.00", "1.82");
      SetPoint(w, 3, "14.00", "1.81");
    }
    EXPECT_FALSE(w.cmdOMC_Click());
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.message)))
      << messages[0].text.toStdString();
  EXPECT_FALSE(w.curveStepRan());
  EXPECT_EQ(w.txtOMC->text(), "");
  EXPECT_FALSE(w.cmdView->isEnabled());
  const db::Recordset sum = table("SUMMARY");
  EXPECT_EQ(sum.value(0, "sum_omcS"), "   ");
  EXPECT_EQ(sum.value(0, "sum_mddS"), "   ");
}

// Blank and empty diameters are refused alike. NoPoints clears sample 1's mould, so no leading
// sample remains, while TwoPoints clears sample 3's.
INSTANTIATE_TEST_SUITE_P(
    Cases, Guards,
    ::testing::Values(
        GuardCase{"EmptyDiameter", [](frmCompaction& w) { w.txtDia->setText(""); }, true, "diameter"},
        GuardCase{"ZeroHeight", [](frmCompaction& w) { w.txtHeight->setText("0"); }, true, "height"},
        GuardCase{"BlankDiameter", [](frmCompaction& w) { w.txtDia->setText("   "); }, true, "diameter"},
        GuardCase{"TwoPoints",
                  [](frmCompaction& w) { w.MSHDensity->model()->setText(2, 3, ""); }, false, "points"},
        GuardCase{"NoPoints",
                  [](frmCompaction& w) { w.MSHDensity->model()->setText(2, 1, ""); }, false, "points"},
        GuardCase{"EqualNeighbours", [](frmCompaction&) {}, false, "water content"},
        GuardCase{"FlatDensities", [](frmCompaction&) {}, false, "0.03"}));

// The first page's readings gathered into the curve points on the change
// to the second page.
TEST_F(CompactionTest, ThePageChangeGathersTheLeadingSamples) {
  // Calculate is run with sample 3's mould mass cleared, then the second page is shown.
  frmCompaction& w = openWindow();
  FillReadings(w);
  w.MSHDensity->model()->setText(2, 3, "");  // samples 1, 2 and 4 have a mould
  ASSERT_TRUE(w.cmdCal_Click());
  w.SSTData->setCurrentIndex(1);
  // A header row plus the two leading samples; sample 4 is not gathered past the gap at sample 3.
  ASSERT_EQ(w.MSHData->rows(), 3);
  EXPECT_EQ(w.MSHData->text(1, 0), "10.08");
  EXPECT_EQ(w.MSHData->text(2, 1), "1.73");
  EXPECT_EQ(w.MSHData->model()->rowHeight(1), 858);  // (2415 - 700) / 2
  // Back to the first page and a new Calculate: the points stay.
  w.SSTData->setCurrentIndex(0);
  w.MSHDensity->model()->setText(2, 3, "4000");
  ASSERT_TRUE(w.cmdCal_Click());
  EXPECT_EQ(w.MSHData->rows(), 3);
  w.SSTData->setCurrentIndex(1);
  EXPECT_EQ(w.MSHData->rows(), 7);
}

// "AV Line" fetches the specific gravity stored by the specific gravity test.
TEST_F(CompactionTest, AvLineReadsTheMaterialsSpecificGravity) {
  // Specific gravity for each material is stored in record 1 of its own table.
  store("SPCSOIL", 1, {{"spc_gs", "2.65"}});
  store("SPCCRUSH", 1, {{"spc_gs", "2.71"}});
  struct {
    const char* material;
    const char* gs;
  } cases[] = {{"Soil", "2.65"}, {"Crush", "2.71"}};
  for (const auto& c : cases) {
    // The window's own material decides, not the shared one of later.
    gMaterial = c.material;
    frmCompaction& w = openWindow();
    // The shared material is changed after opening, so the fetched value must come from the
    // window's own entry.
    gMaterial = "Soil";
    w.SSTData->setTabEnabled(1, true);  // as after Calculate
    w.chkSatLine->setChecked(false);
    w.txtGs->setText("9.99");  // typed: replaced by the stored value
    // Ticking fetches the stored Gs over the typed one; the second click unticks and empties the
    // box.
    w.chkSatLine->click();
    EXPECT_TRUE(w.chkSatLine->isChecked());
    EXPECT_EQ(w.txtGs->text(), c.gs) << c.material;
    w.chkSatLine->click();
    EXPECT_EQ(w.txtGs->text(), "") << c.material;
  }
  EXPECT_TRUE(messages.empty());

  // Never saved: the blank value.
  store("SPCSOIL", 1, {{"spc_gs", "   "}});
  gMaterial = "Soil";
  frmCompaction& w = openWindow();
  w.SSTData->setTabEnabled(1, true);
  w.chkSatLine->click();
  EXPECT_EQ(w.txtGs->text(), "   ");

  // No project file: a message, and the box as it was.
  w.chkSatLine->setChecked(false);
  w.txtGs->setText("2.60");
  gCurrentFile = folder.file("TALU_Gone.mdb");
  w.chkSatLine->click();
  EXPECT_EQ(w.txtGs->text(), "2.60");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("specific gravity"));
}

// Keeps the report values a window hands over.
class CapturedReport : public report::ReportBody {
 public:
  // Holds its own pointer next to the base's, so values() can return the compaction fields.
  explicit CapturedReport(std::shared_ptr<const compaction::CompactionReportData> data)
      : ReportBody(data), data_(std::move(data)) {}
  // Draws nothing; the test only needs the captured values.
  void drawPage(int, surface::Surface&, const report::PageContext&) const override {}
  const compaction::CompactionReportData& values() const { return *data_; }

 private:
  std::shared_ptr<const compaction::CompactionReportData> data_;
};

// With CapturedReport registered for StdSoil, reportBody() builds one whose snapshot carries the
// window's title, status text, header fields, both grids, the result texts, graph images and their
// twip sizes. The registration is cleared at once with an empty body.
TEST_F(CompactionTest, PreviewSnapshotCarriesTheWindowsValues) {
  report::RegisterReportBody(
      "StdSoil", report::BodyOf<CapturedReport, compaction::CompactionReportData>());
  frmCompaction& w = openWindow();
  FillReadings(w);
  w.setTitle("T\r\nStandard Compaction Test", 0xC00000);
  w.setStatusText("Database File is " + path);
  w.txtClient->setText("Client");
  w.cboLayer->setEditText("5");
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.cmdOMC_Click());
  const auto body = w.reportBody();
  report::RegisterReportBody("StdSoil", {});
  ASSERT_TRUE(body);
  EXPECT_EQ(body->testCode(), "StdSoil");
  EXPECT_EQ(body->data().material, "Soil");
  const compaction::CompactionReportData& c = static_cast<const CapturedReport&>(*body).values();
  EXPECT_EQ(c.header.labName, "T\r\nStandard Compaction Test");
  EXPECT_EQ(c.header.statusPath, "Database File is " + path);
  EXPECT_EQ(c.header.client, "Client");
  EXPECT_EQ(c.header.testDate, w.DTPDate->date());
  // MSHWt is copied as 8 rows by 7 columns and MSHDensity as 7 rows, including the computed rows 7
  // and 6.
  ASSERT_EQ(c.MSHWt.size(), 8);
  ASSERT_EQ(c.MSHWt[0].size(), 7);
  EXPECT_EQ(c.MSHWt[7][1], "10.08");
  ASSERT_EQ(c.MSHDensity.size(), 7);
  EXPECT_EQ(c.MSHDensity[6][3], "1.80");
  EXPECT_EQ(c.cboLayer, "5");
  EXPECT_EQ(c.txtDia, "10.16");
  EXPECT_EQ(c.txtOMC, "14.8");
  EXPECT_EQ(c.txtDmax, "1.80");
  EXPECT_FALSE(c.picgraph1.isNull());
  EXPECT_FALSE(c.picGraph.isNull());
  EXPECT_EQ(c.picgraph1WidthTw, 6855);
  EXPECT_EQ(c.picGraphHeightTw, 3375);
  EXPECT_EQ(c.picGraphLeftTw, 1560);
  ASSERT_TRUE(c.curve.has_value());
  EXPECT_EQ(c.curve->curve.omcText, "14.8");
}

}  // namespace
}  // namespace comptest
