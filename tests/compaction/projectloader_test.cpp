// The project loader's frame and the compaction window's stored values.

#include <QTabWidget>

#include "compaction_fixture.h"
#include "platform/surface/picturebox.h"

namespace comptest {
namespace {

// Adds two helpers to the compaction fixture: one damages the project file with raw SQL, and one
// loads it while keeping the loader's error and warning texts for the test to check.
class LoaderTest : public CompactionTest {
 protected:
  // Runs raw statements on the project file (to damage it).
  void exec(const QString& sql) {
    db::Connection conn;
    QString error;
    // A failed ASSERT inside a void helper returns only from the helper, so the test goes on with
    // an undamaged file.
    ASSERT_TRUE(conn.open(path, &error));
    ASSERT_TRUE(conn.execute(sql, &error)) << error.toStdString();
  }
  // Returns false without touching the window when the catalogue has no entry for the code and
  // material, as in the "Rock" case. The entry is set before loadFrom because the code and
  // material choose which table is read.
  bool load(frmCompaction& w, const char* code = "StdSoil", const char* material = "Soil") {
    // Both texts are cleared so that a previous call's message cannot pass a later check inside a
    // loop.
    error.clear();
    warning.clear();
    const catalogue::TestEntry* entry = catalogue::FindEntry(code, material);
    if (!entry) return false;
    w.setEntry(*entry);
    return w.loadFrom(path, &error, &warning);
  }
  QString error, warning;
};

// With only two header fields stored, boxes and combos show three blanks while grid cells stay
// empty strings, the date falls back to today and the tabs return to page 0.
TEST_F(LoaderTest, AFreshProjectShowsItsBlankValuesAndEmptyCells) {
  store("HEAD", 1, {{"project_client", "Client"}, {"project_number", "T-1"}});
  frmCompaction& w = openWindow();
  ASSERT_TRUE(load(w)) << error.toStdString();
  EXPECT_TRUE(warning.isEmpty());
  EXPECT_EQ(w.txtClient->text(), "Client");
  EXPECT_EQ(w.txtID->text(), "T-1");
  EXPECT_EQ(w.txtProject->text(), "   ");
  EXPECT_EQ(w.txtLocation->text(), "   ");
  for (QLineEdit* box : {w.txtDia, w.txtHeight, w.txtSoil, w.txtGs})
    EXPECT_EQ(box->text(), "   ") << box->objectName().toStdString();
  for (QComboBox* box : {w.cboTest, w.cboCheck, w.cboBlow, w.cboLayer, w.cboWt})
    EXPECT_EQ(box->currentText(), "   ") << box->objectName().toStdString();
  EXPECT_EQ(w.DTPDate->date(), QDate::currentDate());
  // Rows 1 to 4 of MSHWt and rows 0 to 2 of MSHDensity are the stored input rows of sample columns
  // 1 to 6.
  for (int c = 1; c <= 6; ++c) {
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(w.MSHWt->text(r, c), "");
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(w.MSHDensity->text(r, c), "");
  }
  EXPECT_EQ(w.txtOMC->text(), "");
  EXPECT_EQ(w.SSTData->currentIndex(), 0);
}

// Each stored column lands in its own cell: column k of record i in sample
// column i; grid cells are trimmed, boxes keep their blanks.
TEST_F(LoaderTest, EachColumnAndRecordLandsInItsCellOrBox) {
  // Maps a stored column to its grid (wt selects MSHWt, otherwise MSHDensity) and to its row
  // there.
  struct Cell {
    const char* column;
    bool wt;
    int row;
  } cells[] = {{"std_can", true, 1},   {"std_wcanw", true, 2}, {"std_wcand", true, 3},
               {"std_wcan", true, 4},  {"std_awc", false, 0},  {"std_wsm", false, 1},
               {"std_wm", false, 2}};
  for (int i = 1; i <= 6; ++i) {
    QVector<projectdb::FieldValue> values;
    for (const Cell& c : cells)
      values.push_back({c.column, QStringLiteral(" %1%2 ").arg(c.row).arg(i)});
    store("STDSOIL", i, values);
  }
  // The expectations below need record 1's cell values from the loop to survive this second store
  // of record 1.
  store("STDSOIL", 1,
        {{"std_dia", " 10.16 "}, {"std_height", "11.64 "}, {"std_soil", " Clay"},
         {"std_test", "Somchai "}, {"std_check", " Anan"}, {"std_blow", "25"},
         {"std_layer", "5"}, {"std_wt", "4.5 kg"}, {"std_gs", " 2.65"},
         {"std_omc", "15.2"}, {"std_mdd", "1.78"}});
  // Record 2 holds other single values; only record 1's are read.
  store("STDSOIL", 2, {{"std_dia", "99"}, {"std_soil", "Other"}});
  frmCompaction& w = openWindow();
  ASSERT_TRUE(load(w)) << error.toStdString();
  for (int i = 1; i <= 6; ++i)
    for (const Cell& c : cells) {
      const QString expected = QStringLiteral("%1%2").arg(c.row).arg(i);
      // For example, std_wcand of record 5 is stored as " 35 " and must read "35" in MSHWt row 3,
      // column 5.
      EXPECT_EQ((c.wt ? w.MSHWt : w.MSHDensity)->text(c.row, i), expected) << c.column << " " << i;
    }
  EXPECT_EQ(w.txtDia->text(), " 10.16 ");
  EXPECT_EQ(w.txtHeight->text(), "11.64 ");
  EXPECT_EQ(w.txtSoil->text(), " Clay");
  EXPECT_EQ(w.cboTest->currentText(), "Somchai ");
  EXPECT_EQ(w.cboCheck->currentText(), " Anan");
  EXPECT_EQ(w.cboBlow->currentText(), "25");
  EXPECT_EQ(w.cboLayer->currentText(), "5");
  EXPECT_EQ(w.cboWt->currentText(), "4.5 kg");
  EXPECT_EQ(w.txtGs->text(), " 2.65");
  // Results are not loaded; computed rows stay empty.
  EXPECT_EQ(w.txtOMC->text(), "");
  EXPECT_EQ(w.txtDmax->text(), "");
  EXPECT_EQ(w.MSHWt->text(7, 1), "");
  EXPECT_EQ(w.MSHDensity->text(6, 1), "");
}

// The prefix is the table's first three letters in lower case, so STDSOIL and STDCRUSH share
// column names. The dia box then shows which table was read, and MSHWt(1,1) shows its first five
// letters, such as "MODCR".
TEST_F(LoaderTest, TheTestCodeAndMaterialChooseTheTable) {
  const char* tables[] = {"STDSOIL", "STDCRUSH", "MODSOIL", "MODCRUSH"};
  for (const char* t : tables) {
    const QString prefix = QString::fromLatin1(t).left(3).toLower() + "_";
    store(t, 1, {{prefix + "dia", t}, {prefix + "can", QString::fromLatin1(t).left(5)}});
  }
  struct {
    const char* code;
    const char* material;
    const char* table;
  } cases[] = {{"StdSoil", "Soil", "STDSOIL"},
               {"StdSoil", "Crush", "STDCRUSH"},
               {"ModSoil", "Soil", "MODSOIL"},
               {"ModSoil", "Crush", "MODCRUSH"}};
  for (const auto& c : cases) {
    // A new window for each case, so no value from the previous case can pass the check.
    frmCompaction w;
    ASSERT_TRUE(load(w, c.code, c.material)) << error.toStdString();
    EXPECT_EQ(w.txtDia->text(), c.table);
    EXPECT_EQ(w.MSHWt->text(1, 1), QString::fromLatin1(c.table).left(5));
  }
  frmCompaction w;
  EXPECT_FALSE(load(w, "StdSoil", "Rock"));  // no such entry
}

// Day/month/year dates are read with or without leading zeros. Blank or empty texts show today
// with no warning. An impossible or non-date text also shows today, but warns and names the table.
TEST_F(LoaderTest, TestDateRule) {
  struct {
    const char* stored;
    QDate shown;
    bool warned;
  } cases[] = {
      {"05/03/2024", QDate(2024, 3, 5), false},
      {"5/3/2024", QDate(2024, 3, 5), false},
      {"   ", QDate::currentDate(), false},
      {"", QDate::currentDate(), false},
      {"31/02/2024", QDate::currentDate(), true},
      {"yesterday", QDate::currentDate(), true},
  };
  for (const auto& c : cases) {
    store("STDSOIL", 1, {{"std_date", c.stored}});
    frmCompaction w;
    // The preset date makes a loader that leaves the date untouched fail every case.
    w.DTPDate->setDate(QDate(2000, 1, 1));
    ASSERT_TRUE(load(w)) << error.toStdString();
    EXPECT_EQ(w.DTPDate->date(), c.shown) << c.stored;
    EXPECT_EQ(!warning.isEmpty(), c.warned) << c.stored;
    if (c.warned) {
      EXPECT_TRUE(warning.contains("STDSOIL"));
    }
  }
}

TEST_F(LoaderTest, ResetShowsTheFirstPageAndAnEmptyGraphFrame) {
  frmCompaction fresh;
  frmCompaction& w = openWindow();
  FillReadings(w);
  ASSERT_TRUE(w.cmdCal_Click());
  w.SSTData->setCurrentIndex(1);
  ASSERT_TRUE(w.cmdOMC_Click());
  // Without this check the graphs could already match a fresh window's, and the equalities after
  // loading would prove nothing.
  ASSERT_NE(w.picGraph->surface().image(), fresh.picGraph->surface().image());
  ASSERT_TRUE(load(w)) << error.toStdString();
  EXPECT_EQ(w.SSTData->currentIndex(), 0);
  EXPECT_EQ(w.picGraph->surface().image(), fresh.picGraph->surface().image());
  EXPECT_EQ(w.picgraph1->surface().image(), fresh.picgraph1->surface().image());
}

// Each case damages the project one way; when both sql and file are null, the file is deleted.
struct DamageCase {
  const char* name;
  const char* sql;      // run on the project file; nullptr: see `file`
  const char* file;     // the file's new content when not a database
  const char* mention;  // a word of the error
  bool headLoaded;      // the header boxes were filled before the failure
};

// Lets gtest print the case name in parameter listings and failures.
std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }

class DamagedFile : public LoaderTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, StopsWithAMessageNamingTheCause) {
  const DamageCase& c = GetParam();
  store("HEAD", 1, {{"project_client", "Client"}});
  if (c.sql) {
    exec(QString::fromLatin1(c.sql));
  } else if (c.file) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.file);
  } else {
    ASSERT_TRUE(QFile::remove(path));
  }
  frmCompaction& w = openWindow();
  // The window is opened after the damage, so the load runs inside openWindow and must give
  // exactly one message.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  // An empty mention is contained in any text, so those cases check only the count and the title.
  EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.mention), Qt::CaseInsensitive))
      << messages[0].text.toStdString();
  // HEAD is read before the sample table, so damage to STDSOIL leaves the client box filled, while
  // a missing HEAD or an unreadable file leaves it empty.
  EXPECT_EQ(w.txtClient->text(), c.headLoaded ? "Client" : "");
  // The window stays usable.
  FillReadings(w);
  EXPECT_TRUE(w.cmdCal_Click());
}

// Record ids are stored with a leading blank, so the sixth record is ' 6'.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(
        DamageCase{"FewerRows", "DELETE FROM STDSOIL WHERE std_ID = ' 6'", nullptr, "STDSOIL", true},
        DamageCase{"MissingColumn", "ALTER TABLE STDSOIL DROP COLUMN std_wm", nullptr, "std_wm", true},
        DamageCase{"MissingTable", "DROP TABLE STDSOIL", nullptr, "STDSOIL", true},
        DamageCase{"NoHead", "DROP TABLE HEAD", nullptr, "HEAD", false},
        DamageCase{"NotADatabase", nullptr, "This is not a project.", "", false},
        DamageCase{"Missing", nullptr, nullptr, "", false}));

}  // namespace
}  // namespace comptest
