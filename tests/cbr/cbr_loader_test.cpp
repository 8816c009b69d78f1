// The project loader's CBR part: what a fresh project shows, where each
// stored column lands, the penetration rows up to the first blank one, and
// a damaged file.

#include <QPushButton>
#include <QTabWidget>

#include "cbr_window_fixture.h"

namespace cbrtest {
namespace {

using cbr::Soaking;

// A project holding only a HEAD record opens with no message. Fields never written read back as
// three blanks. The date is today's, and no condition is chosen. Only Calculate and the
// penetration button are enabled.
TEST_F(CbrTest, AFreshProjectShowsItsBlanksOneEmptyPenetrationRowAndNoCondition) {
  store("HEAD", 1, {{"project_client", "Client"}});
  frmCBR& w = openWindow();
  EXPECT_EQ(messageTexts(), "");
  EXPECT_EQ(w.txtClient->text(), "Client");
  EXPECT_EQ(w.txtProject->text(), "   ");
  for (QLineEdit* box : {w.txtSoil, w.txtK, w.txtWeight})
    EXPECT_EQ(box->text(), "   ") << box->objectName().toStdString();
  EXPECT_EQ(w.cboTest->currentText(), "   ");
  EXPECT_EQ(w.DTPDate->date(), QDate::currentDate());
  // Cells come as stored, blanks included.
  for (int c = 1; c <= 6; ++c) {
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(w.MSHWater->text(r, c), "   ");
    for (int r = 2; r <= 6; ++r) EXPECT_EQ(w.MSHCompaction->text(r, c), "   ");
    // The computed moisture row is not loaded, so it is empty rather than blank.
    EXPECT_EQ(w.MSHWater->text(5, c), "");
  }
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(w.MSHSwell->text(r, 0), "   ");
  // Even with nothing stored, the penetration body keeps one row to type into.
  EXPECT_EQ(w.MSHPenetrate1->rows(), 1);
  for (int c = 0; c < 10; ++c) EXPECT_EQ(w.MSHPenetrate1->text(0, c), "");
  EXPECT_EQ(w.soaking(), Soaking::None);
  EXPECT_TRUE(w.MSHSwell->isEnabled());
  EXPECT_EQ(w.SSTData->currentIndex(), 0);
  // The design page, tab 3, stays disabled until curves are drawn.
  EXPECT_FALSE(w.SSTData->isTabEnabled(3));
  EXPECT_TRUE(w.cmdCal->isEnabled());
  EXPECT_TRUE(w.cmdPen->isEnabled());
  for (QPushButton* b : {w.cmdLPen, w.cmdCBR, w.cmdView}) EXPECT_FALSE(b->isEnabled());
  EXPECT_EQ(w.cboCBR->currentText(), " ");
  EXPECT_EQ(w.txtCompaction->text(), "Type of Compaction\r\n");
  // A calculation on the blanks stops at once: no column has a can number.
  EXPECT_EQ(w.txtK->text(), "   ");
  // With no can number in any column, cmdCal_Click returns false and raises exactly one Warning
  // box.
  EXPECT_FALSE(w.cmdCal_Click());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Warning");
}

// Column k of record i lands in its cell; single values come from record 1.
TEST_F(CbrTest, EachStoredColumnLandsInItsCellAsStored) {
  // Each stored column maps to a grid and row. The value " row.record" encodes both, so a
  // misplaced value shows where it came from.
  struct Cell {
    const char* column;
    int grid;  // 0 water, 1 density
    int row;
  } cells[] = {{"cbr_mcan", 0, 1}, {"cbr_wcanw", 0, 2}, {"cbr_wcand", 0, 3}, {"cbr_wcan", 0, 4},
               {"cbr_nb", 1, 2},   {"cbr_dm", 1, 3},    {"cbr_hs", 1, 4},    {"cbr_wms", 1, 5},
               {"cbr_wm", 1, 6}};
  struct SwellCell {
    const char* column;
    int col;
  } swellCells[] = {{"cbr_sd", 0}, {"cbr_st", 1}, {"cbr_set", 2},
                    {"cbr_s1", 3}, {"cbr_s2", 5}, {"cbr_s3", 7}};
  // Twenty records are written: specimen columns only in 1 to 6, swell columns in 1 to 7, and
  // penetration in every record.
  for (int i = 1; i <= 20; ++i) {
    QVector<projectdb::FieldValue> v;
    if (i <= 6)
      for (const Cell& c : cells) v.push_back({c.column, QStringLiteral(" %1.%2").arg(c.row).arg(i)});
    if (i <= 7)
      for (const SwellCell& c : swellCells) v.push_back({c.column, QStringLiteral("%1/%2").arg(c.col).arg(i)});
    // Penetrations run " 0.01" to " 0.20", zero-padded to two digits with a leading blank. Every
    // record therefore has a non-blank penetration, and all 20 rows load.
    v.push_back({"cbr_pen", QStringLiteral(" 0.%1").arg(i, 2, 10, QLatin1Char('0'))});
    v.push_back({"cbr_read1", QStringLiteral("%1a").arg(i)});
    v.push_back({"cbr_read2", QStringLiteral("%1b").arg(i)});
    v.push_back({"cbr_read3", QStringLiteral("%1c").arg(i)});
    store("CBRSOIL", i, v);
  }
  store("CBRSOIL", 1, {{"cbr_k", " 10"}, {"cbr_sur", "4.5 "}, {"cbr_typ", " 0 "}, {"cbr_soil", "Clay"}});
  // Record 2 carries a different K and code 1. The checks expect record 1's " 10" and " 0".
  store("CBRSOIL", 2, {{"cbr_k", "99"}, {"cbr_typ", "1"}});
  frmCBR& w = openWindow();
  EXPECT_EQ(messageTexts(), "");
  for (int i = 1; i <= 6; ++i)
    for (const Cell& c : cells) {
      GridWidget* g = c.grid == 0 ? w.MSHWater : w.MSHCompaction;
      EXPECT_EQ(g->text(c.row, i), QStringLiteral(" %1.%2").arg(c.row).arg(i)) << c.column << i;
    }
  for (int r = 1; r <= 7; ++r)
    for (const SwellCell& c : swellCells)
      EXPECT_EQ(w.MSHSwell->text(r, c.col), QStringLiteral("%1/%2").arg(c.col).arg(r)) << c.column << r;
  ASSERT_EQ(w.MSHPenetrate1->rows(), 20);
  for (int r = 0; r < 20; ++r) {
    // Each record's three readings land in the dial columns 1, 4 and 7, one for each mould.
    EXPECT_EQ(w.MSHPenetrate1->text(r, 0), QStringLiteral(" 0.%1").arg(r + 1, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(w.MSHPenetrate1->text(r, 1), QStringLiteral("%1a").arg(r + 1));
    EXPECT_EQ(w.MSHPenetrate1->text(r, 4), QStringLiteral("%1b").arg(r + 1));
    EXPECT_EQ(w.MSHPenetrate1->text(r, 7), QStringLiteral("%1c").arg(r + 1));
  }
  EXPECT_EQ(w.txtK->text(), " 10");
  EXPECT_EQ(w.txtWeight->text(), "4.5 ");
  EXPECT_EQ(w.txtSoil->text(), "Clay");
  // Code " 0" is read as Unsoaked despite its blanks, which disables the swell grid.
  EXPECT_EQ(w.soaking(), Soaking::Unsoaked);
  EXPECT_FALSE(w.MSHSwell->isEnabled());
}

TEST_F(CbrTest, PenetrationRowsEndAtTheFirstBlankPenetration) {
  for (int i = 1; i <= 12; ++i)
    store("CBRSOIL", i, {{"cbr_pen", num::FormatMask((i - 1) * 0.025, u"0.000")}, {"cbr_read1", "5"}});
  // Blanking record 10 ends the rows at 9, although records 11 and 12 still hold values.
  store("CBRSOIL", 10, {{"cbr_pen", "  "}});
  frmCBR& w = openWindow();
  ASSERT_EQ(w.MSHPenetrate1->rows(), 9);
  // Row 8 is record 9: (9 - 1) × 0.025 = 0.200.
  EXPECT_EQ(w.MSHPenetrate1->text(8, 0), "0.200");
  // Loaded rows get the same shading of computed columns as the grid's design.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 10; ++c) {
      const bool shaded = c == 2 || c == 3 || c == 5 || c == 6 || c == 8 || c == 9;
      EXPECT_EQ(w.MSHPenetrate1->model()->backColor(r, c) == vb::kShaded, shaded) << r << "," << c;
    }
}

TEST_F(CbrTest, AStoredConditionOtherThanTheThreeCodesSelectsNone) {
  store("CBRSOIL", 1, {{"cbr_typ", "3"}});
  frmCBR& w = openWindow();
  EXPECT_EQ(w.soaking(), Soaking::None);
  EXPECT_TRUE(w.MSHSwell->isEnabled());
}

// A damage case holds the SQL run on the file, text the error message must contain, and whether
// the HEAD values still show.
struct DamageCase {
  const char* name;
  const char* sql;
  const char* mention;
  bool headLoaded;
};
std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }

class DamagedFile : public CbrTest, public ::testing::WithParamInterface<DamageCase> {};

// After the single Error box, the window must still calculate once readings are filled and Soaked
// is chosen.
TEST_P(DamagedFile, StopsWithAMessageNamingTheCauseAndTheWindowStaysUsable) {
  const DamageCase& c = GetParam();
  store("HEAD", 1, {{"project_client", "Client"}});
  exec(QString::fromLatin1(c.sql));
  frmCBR& w = openWindow();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.mention))) << messages[0].text.toStdString();
  // Only dropping HEAD empties the client box. A CBRSOIL fault still leaves the HEAD values shown.
  EXPECT_EQ(w.txtClient->text(), c.headLoaded ? "Client" : "");
  messages.clear();
  FillReadings(w);
  w.setSoaking(Soaking::Soaked);
  EXPECT_TRUE(w.cmdCal_Click()) << messageTexts().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFile,
    ::testing::Values(DamageCase{"FewerRows", "DELETE FROM CBRSOIL WHERE cbr_ID = ' 20'", "CBRSOIL", true},
                      DamageCase{"MissingColumn", "ALTER TABLE CBRSOIL DROP COLUMN cbr_read3", "cbr_read3", true},
                      DamageCase{"MissingTable", "DROP TABLE CBRSOIL", "CBRSOIL", true},
                      DamageCase{"NoHead", "DROP TABLE HEAD", "HEAD", false}));

}  // namespace
}  // namespace cbrtest
