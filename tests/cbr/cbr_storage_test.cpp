// The CBR window's save read back from the project file: the header and
// specimen columns in records 1 to 6, the swell rows in records 1 to 7, the
// penetration rows in records 1 to 20, one transaction, over-long values
// refused, and what a reopened window shows.

#include <QCheckBox>
#include <functional>
#include <QRadioButton>

#include "cbr_window_fixture.h"

namespace cbrtest {
namespace {

using cbr::Soaking;

// A case holds the material set in program state, the table the save must write, and the other
// material's table, which must stay blank.
struct TableCase {
  const char* material;
  const char* table;
  const char* other;
};
std::ostream& operator<<(std::ostream& os, const TableCase& c) { return os << c.material; }

class StorageByTable : public CbrTest, public ::testing::WithParamInterface<TableCase> {};

// These header values go into HEAD and into records 1 to 6. The date is expected back day first as
// dd/MM/yyyy.
void FillHeader(frmCBR& w) {
  w.txtClient->setText("Highway Dept.");
  w.txtProject->setText("Route 12");
  w.txtLocation->setText("km 4+200");
  w.txtID->setText("T-01");
  w.txtSoil->setText("Lateritic soil");
  w.cboTest->setEditText("Somchai");
  w.cboCheck->setEditText("Anan");
  w.DTPDate->setDate(QDate(2024, 3, 5));
}

TEST_P(StorageByTable, SaveWritesHeadSpecimensSwellAndPenetrationIntoItsTableOnly) {
  const TableCase& c = GetParam();
  // The material is set before the window opens.
  gMaterial = c.material;
  frmCBR& w = openWindow();
  FillHeader(w);
  FillReadings(w, 9);
  w.setSoaking(Soaking::Soaked);
  // Calculate runs before the save so the elapsed hours it writes are stored too.
  ASSERT_TRUE(w.cmdCal_Click());
  ASSERT_TRUE(w.save());
  EXPECT_EQ(messageTexts(), "");

  const db::Recordset head = table("HEAD");
  EXPECT_EQ(head.value(0, "project_client"), "Highway Dept.");
  EXPECT_EQ(head.value(0, "project_number"), "T-01");

  const db::Recordset rs = table(c.table);
  // The table holds twenty records even though only nine penetration rows are filled.
  ASSERT_EQ(rs.rowCount(), 20);
  for (int i = 1; i <= 20; ++i) {
    const int r = i - 1;
    SCOPED_TRACE("record " + std::to_string(i));
    EXPECT_EQ(rs.value(r, "cbr_ID"), QStringLiteral(" %1").arg(i));
    // The test's header stands in records 1 to 6 only.
    const bool header = i <= 6;
    EXPECT_EQ(rs.value(r, "cbr_date"), header ? "05/03/2024" : "   ");
    EXPECT_EQ(rs.value(r, "cbr_soil"), header ? "Lateritic soil" : "   ");
    EXPECT_EQ(rs.value(r, "cbr_test"), header ? "Somchai" : "   ");
    EXPECT_EQ(rs.value(r, "cbr_check"), header ? "Anan" : "   ");
    // Soaked is stored as code "1". K and weight are stored as typed, "10" and "4.5", without the
    // blanks a loaded value might carry.
    EXPECT_EQ(rs.value(r, "cbr_typ"), header ? "1" : "   ");
    EXPECT_EQ(rs.value(r, "cbr_k"), header ? "10" : "   ");
    EXPECT_EQ(rs.value(r, "cbr_sur"), header ? "4.5" : "   ");
    if (header) {
      // Records 1 to 3 hold grid columns 1 to 3, the before-soaking specimens. Records 4 to 6 hold
      // the after-soaking columns 4 to 6.
      const Specimen& s = i <= 3 ? kBefore[i - 1] : kAfter[i - 4];
      EXPECT_EQ(rs.value(r, "cbr_mcan"), s.can);
      EXPECT_EQ(rs.value(r, "cbr_wcanw"), s.wet);
      EXPECT_EQ(rs.value(r, "cbr_wcand"), s.dry);
      EXPECT_EQ(rs.value(r, "cbr_wcan"), s.tare);
      EXPECT_EQ(rs.value(r, "cbr_nb"), s.blows);
      EXPECT_EQ(rs.value(r, "cbr_dm"), s.dia);
      EXPECT_EQ(rs.value(r, "cbr_hs"), s.height);
      EXPECT_EQ(rs.value(r, "cbr_wms"), s.mouldSoil);
      EXPECT_EQ(rs.value(r, "cbr_wm"), s.mould);
    } else {
      EXPECT_EQ(rs.value(r, "cbr_mcan"), "   ");
      EXPECT_EQ(rs.value(r, "cbr_wm"), "   ");
    }
    // Swell rows 1 and 2 (under the headings) keep what they were loaded
    // with; rows 3 to 7 are the five readings, the fifth included.
    if (i <= 2) {
      EXPECT_EQ(rs.value(r, "cbr_sd"), "   ");
      EXPECT_EQ(rs.value(r, "cbr_s1"), "   ");
    } else if (i <= 7) {
      // Record i holds swell grid row i, so records 3 to 7 hold kSwell[0] to kSwell[4].
      const SwellReading& s = kSwell[i - 3];
      EXPECT_EQ(rs.value(r, "cbr_sd"), s.date);
      EXPECT_EQ(rs.value(r, "cbr_st"), s.time);
      EXPECT_EQ(rs.value(r, "cbr_s1"), s.d1);
      EXPECT_EQ(rs.value(r, "cbr_s2"), s.d2);
      EXPECT_EQ(rs.value(r, "cbr_s3"), s.d3);
    } else {
      EXPECT_EQ(rs.value(r, "cbr_sd"), "   ");
    }
    // The elapsed hours as Calculate wrote them.
    const char* elapsed[] = {"   ", "   ", "0", "24", "47", "72", "97"};
    if (i <= 7) {
      // Hours count from the first reading. Record 5 is two days on at 7.5 against 8, giving 48 -
      // 0.5 = 47.5, and it is stored as "47", dropping the half hour. Record 7 is four days on at
      // 9: 96 + 1 = 97.
      EXPECT_EQ(rs.value(r, "cbr_set"), elapsed[i - 1]);
    }
    // Penetration rows 0..8 in records 1..9, later records emptied.
    if (i <= 9) {
      // Record i holds (i - 1) × 0.025 with three decimals; record 9 gives 0.200.
      EXPECT_EQ(rs.value(r, "cbr_pen"), num::FormatMask((i - 1) * 0.025, u"0.000"));
      EXPECT_EQ(rs.value(r, "cbr_read1"), QString::number(kDials[0][i - 1]));
      EXPECT_EQ(rs.value(r, "cbr_read2"), QString::number(kDials[1][i - 1]));
      EXPECT_EQ(rs.value(r, "cbr_read3"), QString::number(kDials[2][i - 1]));
    } else {
      // Records past the last row hold empty strings, not three blanks.
      EXPECT_EQ(rs.value(r, "cbr_pen"), "");
      EXPECT_EQ(rs.value(r, "cbr_read1"), "");
    }
  }
  const db::Recordset other = table(c.other);
  // In the other table, every column from index 1 on must still hold three blanks, so the save
  // touched only its own table.
  for (int r = 0; r < other.rowCount(); ++r)
    for (int k = 1; k < other.columnCount(); ++k) EXPECT_EQ(other.value(r, k), "   ") << c.other;
}

INSTANTIATE_TEST_SUITE_P(Tables, StorageByTable,
                         ::testing::Values(TableCase{"Soil", "CBRSOIL", "CBRCRUSH"},
                                           TableCase{"Crush", "CBRCRUSH", "CBRSOIL"}));

// The round trip saves after Calculate, reopens, and calculates again. Every cell of the five
// grids must then match the first window, captions and results included.
TEST_F(CbrTest, ReopenedWindowShowsEveryStoredCellAndComputesTheSame) {
  frmCBR& w = openWindow();
  FillHeader(w);
  FillReadings(w, 13);
  w.setSoaking(Soaking::Both);
  ASSERT_TRUE(w.cmdCal_Click());
  // Collects every cell of the five grids, row by row, into one list so two windows compare in a
  // single check.
  const auto grids = [](frmCBR& x) {
    QStringList all;
    for (GridWidget* g : {x.MSHWater, x.MSHCompaction, x.MSHSwell, x.MSHPenetrate1, x.mshLPC})
      for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) all << g->text(r, c);
    return all;
  };
  const QStringList before = grids(w);
  ASSERT_TRUE(w.save());

  frmCBR& again = openWindow();
  EXPECT_EQ(messageTexts(), "");
  EXPECT_EQ(again.soaking(), Soaking::Both);
  EXPECT_EQ(again.txtK->text(), "10");
  EXPECT_EQ(again.txtWeight->text(), "4.5");
  // Thirteen rows come back because record 14 onward was stored empty.
  EXPECT_EQ(again.MSHPenetrate1->rows(), 13);
  EXPECT_EQ(again.MSHSwell->text(7, 0), kSwell[4].date);
  EXPECT_EQ(again.MSHSwell->text(7, 7), kSwell[4].d3);
  // Results are not stored: Calculate makes them again, the same.
  EXPECT_EQ(again.MSHWater->text(5, 1), "");
  ASSERT_TRUE(again.cmdCal_Click());
  EXPECT_EQ(grids(again), before);
  for (int r = 0; r < 13; ++r)
    for (int c : {2, 3, 5, 6, 8, 9})
      EXPECT_EQ(again.MSHPenetrate1->model()->backColor(r, c), vb::kShaded) << r << "," << c;
}

// Saving nine rows after twelve must empty records 10 to 12 and not leave their earlier values
// behind.
TEST_F(CbrTest, FewerPenetrationRowsEmptyTheLaterRecordsInTheSameSave) {
  frmCBR& w = openWindow();
  FillReadings(w, 12);
  ASSERT_TRUE(w.save());
  // Record 12, at index 11, holds 11 × 0.025 = 0.275.
  EXPECT_EQ(table("CBRSOIL").value(11, "cbr_pen"), "0.275");

  FillPenetration(w, 9);
  ASSERT_TRUE(w.save());
  const db::Recordset rs = table("CBRSOIL");
  EXPECT_EQ(rs.value(8, "cbr_pen"), "0.200");
  for (int r = 9; r < 12; ++r) {
    EXPECT_EQ(rs.value(r, "cbr_pen"), "") << r;
    EXPECT_EQ(rs.value(r, "cbr_read2"), "") << r;
  }
  frmCBR& again = openWindow();
  EXPECT_EQ(again.MSHPenetrate1->rows(), 9);
}

TEST_F(CbrTest, TwentyPenetrationRowsAreAllKeptAndAMoreIsRefusedWithTheFileUnchanged) {
  frmCBR& w = openWindow();
  FillReadings(w, 20);
  ASSERT_TRUE(w.save());
  // Record 20, at index 19, holds 19 × 0.025 = 0.475.
  EXPECT_EQ(table("CBRSOIL").value(19, "cbr_pen"), "0.475");
  EXPECT_EQ(openWindow().MSHPenetrate1->rows(), 20);

  frmCBR& more = openWindow();
  // A 21st row is more than the 20 records hold. The save is refused with one message naming 20,
  // and no byte changes, not even for the soil text changed alongside it.
  more.MSHPenetrate1->model()->setRows(21);
  more.txtSoil->setText("changed");
  const QByteArray before = fileBytes();
  messages.clear();
  EXPECT_FALSE(more.save());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("20")) << messages[0].text.toStdString();
  EXPECT_EQ(fileBytes(), before);
}

// A value too long for its column in each kind of record: refused before
// anything is written, the message naming the field.
TEST_F(CbrTest, AValueTooLongIsRefusedNamingTheFieldAndTheFileKeepsEveryByte) {
  struct Case {
    const char* what;
    std::function<void(frmCBR&)> spoil;
    const char* named;
  };
  // The expected names count swell rows as the grid does, but penetration rows from 1: grid row 2
  // is "row 3". Dial column 7 is mould 3, from 3 × 3 - 2.
  const Case cases[] = {
      {"swell time", [](frmCBR& w) { w.MSHSwell->setText(5, 1, "12345678901"); }, "Time of swell row 5"},
      {"swell date", [](frmCBR& w) { w.MSHSwell->setText(7, 0, QString(21, u'1')); },
       "Date of swell row 7"},
      {"penetration", [](frmCBR& w) { w.MSHPenetrate1->setText(2, 0, "0.05000000000"); },
       "Penetration (in) of penetration row 3"},
      {"dial", [](frmCBR& w) { w.MSHPenetrate1->setText(19, 7, "12345678901"); },
       "Dial Reading (Div) of mould 3 of penetration row 20"},
      {"blows", [](frmCBR& w) { w.MSHCompaction->setText(2, 6, QString(16, u'5')); },
       "Number of Blows per Layer/Layers of column 6"},
      {"K", [](frmCBR& w) { w.txtK->setText("12345678901"); }, "K Constant"},
  };
  // A full 20-row save comes first, so every record and column exists and any partial write would
  // change the bytes.
  frmCBR& w = openWindow();
  FillReadings(w, 20);
  ASSERT_TRUE(w.save());
  const QByteArray saved = fileBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh window so one spoiled field does not carry into the next.
    frmCBR& x = openWindow();
    c.spoil(x);
    messages.clear();
    EXPECT_FALSE(x.save());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.named))) << messages[0].text.toStdString();
    EXPECT_EQ(fileBytes(), saved);
  }
}

// Apostrophes and Thai text in header boxes, grid cells and penetration cells must survive a save
// and reload unchanged.
TEST_F(CbrTest, ApostrophesAndThaiTextsStoreAndReloadUnchanged) {
  frmCBR& w = openWindow();
  w.txtSoil->setText("Lee's clay");
  w.cboTest->setEditText("D'Arcy");
  w.MSHWater->setText(1, 2, "A'2");
  w.MSHSwell->setText(4, 1, "8'30");
  // Without this penetration the reading beside it would not reload, because loading stops at the
  // first blank penetration.
  w.MSHPenetrate1->setText(0, 0, "0.000");
  w.MSHPenetrate1->setText(0, 1, "ศูนย์");
  ASSERT_TRUE(w.save());
  frmCBR& again = openWindow();
  EXPECT_EQ(again.txtSoil->text(), "Lee's clay");
  EXPECT_EQ(again.cboTest->currentText(), "D'Arcy");
  EXPECT_EQ(again.MSHWater->text(1, 2), "A'2");
  EXPECT_EQ(again.MSHSwell->text(4, 1), "8'30");
  EXPECT_EQ(again.MSHPenetrate1->text(0, 1), QStringLiteral("ศูนย์"));
}

// The stored soaking code, and what reopening does with it.
TEST_F(CbrTest, SoakingConditionIsStoredAsItsCodeAndSelectedAgainOnOpening) {
  // Each case gives the stored code, whether swell is enabled, and the captions after reopening.
  // None stores an empty code. Unsoaked and Soaked keep the captions but lose the trailing blank
  // of the results heading. Both renames them.
  struct Case {
    Soaking soaking;
    const char* code;
    bool swellEnabled;
    const char* firstCaption;
    const char* lpcHeading;
  } cases[] = {
      {Soaking::None, "", true, "Before Soaking", "1 "},
      {Soaking::Unsoaked, "0", false, "Before Soaking", "1"},
      {Soaking::Soaked, "1", true, "Before Soaking", "1"},
      {Soaking::Both, "2", true, "Unsoaked", "Unsoak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    frmCBR& w = openWindow();
    w.setSoaking(c.soaking);
    ASSERT_TRUE(w.save());
    // The code is read from record 1, at index 0.
    EXPECT_EQ(table("CBRSOIL").value(0, "cbr_typ"), c.code);
    frmCBR& again = openWindow();
    EXPECT_EQ(again.soaking(), c.soaking);
    EXPECT_EQ(again.MSHSwell->isEnabled(), c.swellEnabled);
    EXPECT_EQ(again.MSHWater->text(0, 1), c.firstCaption);
    EXPECT_EQ(again.MSHCompaction->text(0, 1), c.firstCaption);
    EXPECT_EQ(again.mshLPC->text(0, 1), c.lpcHeading);
  }
}

}  // namespace
}  // namespace cbrtest
