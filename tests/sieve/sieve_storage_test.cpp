// The sieve tables read back from a real project file: what the loader puts
// into the window (the method before the masses, the cells as stored, the
// list selection), what the save writes into the ten records, values too
// long for their columns, a damaged file, and the limits fetched from the
// Atterberg test.

#include <QTabWidget>

#include "common/dates.h"
#include "sieve/sieve_storage.h"
#include "sieve_window_fixture.h"

namespace sievetest {
namespace {

TEST_F(SieveWindowTest, AFreshProjectShowsItsBlankValuesAsStored) {
  frmSieve& w = openWindow();
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(w.optNo->isChecked());
  EXPECT_FALSE(w.txtDwp->isEnabled());
  // The seed's three blanks, not trimmed, in the boxes and the input cells.
  for (QLineEdit* box : {w.txtGsoil, w.txtDwp, w.txtWl, w.txtLL, w.txtPL, w.txtSoil})
    EXPECT_EQ(box->text(), "   ") << box->objectName().toStdString();
  for (int r = 1; r <= 10; ++r) {
    for (int c = 0; c <= 3; ++c) EXPECT_EQ(w.MSHSieve->text(r, c), "   ") << r << "," << c;
    EXPECT_EQ(w.MSHSieve->text(r, 4), "");
  }
  EXPECT_TRUE(Selected(w).isEmpty());
  EXPECT_EQ(w.DTPDate->date(), QDate::currentDate());
}

// Record i fills grid row i as stored; the single values come from record 1
// only; every stored name selects its list item, however it is padded.
TEST_F(SieveWindowTest, EachRecordFillsItsGridRowAndTheListShowsTheSet) {
  const char* names[] = {"     #4", "#10", "  #40  ", "     #200", "     Pan", "", "", "", "", "Foo"};
  for (int i = 1; i <= 10; ++i)
    store("SIESOIL", i,
          {{"sie_sn", names[i - 1]},
           {"sie_so", QStringLiteral("o%1").arg(i)},
           {"sie_ms", QStringLiteral(" m%1").arg(i)},
           {"sie_mss", QStringLiteral("s%1 ").arg(i)}});
  store("SIESOIL", 1,
        {{"sie_soil", " Clay"}, {"sie_test", "Somchai "}, {"sie_check", " Anan"}, {"sie_mos", " 500"},
         {"sie_maw", "480 "}, {"sie_mlw", "20.00"}, {"sie_LL", "32"}, {"sie_PL", " 21"},
         {"sie_date", "05/03/2024"}});
  store("SIESOIL", 2, {{"sie_soil", "Other"}, {"sie_mos", "999"}});
  frmSieve& w = openWindow();
  ASSERT_TRUE(messages.empty()) << messages[0].text.toStdString();
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(w.MSHSieve->text(i, 0), names[i - 1]);
    EXPECT_EQ(w.MSHSieve->text(i, 1), QStringLiteral("o%1").arg(i));
    EXPECT_EQ(w.MSHSieve->text(i, 2), QStringLiteral(" m%1").arg(i));
    EXPECT_EQ(w.MSHSieve->text(i, 3), QStringLiteral("s%1 ").arg(i));
  }
  EXPECT_EQ(w.txtSoil->text(), " Clay");
  EXPECT_EQ(w.cboTest->currentText(), "Somchai ");
  EXPECT_EQ(w.cboCheck->currentText(), " Anan");
  EXPECT_EQ(w.txtGsoil->text(), " 500");
  EXPECT_EQ(w.txtDwp->text(), "480 ");  // kept in the disabled box of a dry test
  EXPECT_EQ(w.txtWl->text(), "20.00");
  EXPECT_EQ(w.txtLL->text(), "32");
  EXPECT_EQ(w.txtPL->text(), " 21");
  EXPECT_EQ(w.DTPDate->date(), QDate(2024, 3, 5));
  EXPECT_EQ(Selected(w), QStringList({"     #4      ", "     #10    ", "     #40    ", "     #200  ",
                                      "     Pan    "}));
  EXPECT_EQ(w.lstSieve->currentRow(), -1);
  // Results are not loaded.
  EXPECT_EQ(w.MSHSieve->text(1, 7), "");
  EXPECT_EQ(w.txtP4->text(), "");
  EXPECT_FALSE(w.cmdgraph->isEnabled());
}

// The stored method chooses wet or dry before the masses come in, so a dry
// test keeps its stored washing masses and a wet one shows them in open boxes.
TEST_F(SieveWindowTest, TheMethodIsRestoredBeforeTheMasses) {
  struct Case {
    const char* stored;
    bool wet;
  } cases[] = {{"1", true}, {" 1 ", true}, {"0", false}, {"   ", false}, {"2", false}};
  for (const Case& c : cases) {
    store("SIESOIL", 1, {{"sie_pwash", c.stored}, {"sie_maw", "480.00"}, {"sie_mlw", "20.00"}});
    frmSieve& w = openWindow();
    EXPECT_EQ(w.optYes->isChecked(), c.wet) << c.stored;
    EXPECT_EQ(w.txtDwp->isEnabled(), c.wet) << c.stored;
    EXPECT_EQ(w.txtWl->isEnabled(), c.wet) << c.stored;
    EXPECT_EQ(w.txtDwp->text(), "480.00") << c.stored;
    EXPECT_EQ(w.txtWl->text(), "20.00") << c.stored;
  }
}

TEST_F(SieveWindowTest, SaveWritesTheHeaderAndEveryRecordOfTheMaterialsTable) {
  frmSieve& w = openWindow(QStringLiteral("Crush"));
  ASSERT_TRUE(messages.empty());
  w.txtClient->setText("O'Neil");
  w.txtSoil->setText("Lee's gravel");
  w.DTPDate->setDate(QDate(2024, 11, 30));
  w.optYes->setChecked(true);
  w.txtGsoil->setText("1500");
  w.txtDwp->setText("1400");
  w.txtWl->setText("100.00");
  w.txtLL->setText("NP");
  w.txtPL->setText("NP");
  GridModel* g = w.MSHSieve->model();
  for (int r = 1; r <= 10; ++r)
    for (int c = 0; c < 8; ++c) g->setText(r, c, QString());
  g->setText(1, 0, "     3/4 in");
  g->setText(1, 1, "19.0");
  g->setText(1, 2, "410.5");
  g->setText(1, 3, "600.2");
  g->setText(1, 7, "88.0");  // computed: not stored
  ASSERT_TRUE(w.save());
  ASSERT_TRUE(messages.empty());

  const db::Recordset rs = table("SIECRUSH");
  ASSERT_EQ(rs.rowCount(), 10);
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(rs.value(r, "sie_ID"), QStringLiteral(" %1").arg(r + 1));
    EXPECT_EQ(rs.value(r, "sie_date"), "30/11/2024");
    EXPECT_EQ(rs.value(r, "sie_soil"), "Lee's gravel");
    EXPECT_EQ(rs.value(r, "sie_pwash"), "1");
    EXPECT_EQ(rs.value(r, "sie_mos"), "1500");
    EXPECT_EQ(rs.value(r, "sie_maw"), "1400");
    EXPECT_EQ(rs.value(r, "sie_mlw"), "100.00");
    EXPECT_EQ(rs.value(r, "sie_LL"), "NP");
    EXPECT_EQ(rs.value(r, "sie_PL"), "NP");
  }
  EXPECT_EQ(rs.value(0, "sie_sn"), "     3/4 in");
  EXPECT_EQ(rs.value(0, "sie_so"), "19.0");
  EXPECT_EQ(rs.value(0, "sie_ms"), "410.5");
  EXPECT_EQ(rs.value(0, "sie_mss"), "600.2");
  EXPECT_EQ(rs.value(1, "sie_sn"), "");
  EXPECT_EQ(rs.value(9, "sie_mss"), "");
  EXPECT_EQ(table("SIESOIL").value(0, "sie_sn"), "   ");
  EXPECT_EQ(table("HEAD").value(0, "project_client"), "O'Neil");

  // A dry test writes "0" and the emptied washing boxes.
  w.optNo->setChecked(true);
  ASSERT_TRUE(w.save());
  EXPECT_EQ(table("SIECRUSH").value(4, "sie_pwash"), "0");
  EXPECT_EQ(table("SIECRUSH").value(4, "sie_maw"), "");
}

// A value longer than its column is refused before anything is written,
// with a message naming the field (and the row for a grid cell).
TEST_F(SieveWindowTest, AValueTooLongForItsColumnIsRefusedNamingIt) {
  frmSieve& w = openWindow();
  struct Case {
    const char* what;
    std::function<void(frmSieve&)> set;
    const char* named;
  } cases[] = {
      {"sample", [](frmSieve& s) { s.txtSoil->setText(QString(21, 'x')); }, "Sample"},
      {"dry mass", [](frmSieve& s) { s.txtGsoil->setText("12345678901"); },
       "Dry Mass of Original Sample"},
      {"sieve name", [](frmSieve& s) { s.MSHSieve->setText(3, 0, QString(16, 'n')); },
       "Sieve Number of row 3"},
      {"mass cell", [](frmSieve& s) { s.MSHSieve->setText(7, 3, "1.234567890"); },
       "Mass of Sieve + Soil (g) of row 7"},
      {"liquid limit", [](frmSieve& s) { s.txtLL->setText("12345678901"); }, "Liquid Limit"},
  };
  for (const Case& c : cases) {
    openWindow();
    const QByteArray before = testsupport::ReadBytes(path);
    messages.clear();
    c.set(*window);
    EXPECT_FALSE(window->save()) << c.what;
    ASSERT_EQ(messages.size(), 1u) << c.what;
    EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.named)))
        << c.what << ": " << messages[0].text.toStdString();
    EXPECT_EQ(testsupport::ReadBytes(path), before) << c.what;
  }
  (void)w;
}

TEST_F(SieveWindowTest, TheLimitsComeFromTheAtterbergTableOfTheMaterial) {
  for (int r = 1; r <= 5; ++r) {
    store("ATTSOIL", r, {{"att_LL", r == 1 ? " 32.5 " : "99"}, {"att_PL", "21.1"}});
    store("ATTCRUSH", r, {{"att_LL", "45"}, {"att_PL", "25"}});
  }
  struct Case {
    const char* material;
    const char* ll;
    const char* pl;
  } cases[] = {{"Soil", " 32.5 ", "21.1"}, {"Crush", "45", "25"}};
  for (const Case& c : cases) {
    frmSieve& w = openWindow(QString::fromLatin1(c.material));
    w.txtP4->setText("90.0");
    ASSERT_TRUE(w.cmdAtt_Click());
    EXPECT_EQ(w.txtLL->text(), c.ll) << c.material;
    EXPECT_EQ(w.txtPL->text(), c.pl) << c.material;
    EXPECT_EQ(w.txtP4->text(), "90.0");
    // Twice gives the same.
    ASSERT_TRUE(w.cmdAtt_Click());
    EXPECT_EQ(w.txtLL->text(), c.ll);
  }
  EXPECT_TRUE(messages.empty());

  // A never-saved Atterberg test gives its blanks; Classify then asks for
  // the limits.
  exec("UPDATE ATTSOIL SET att_LL = '   ', att_PL = '   '");
  frmSieve& w = openWindow(QStringLiteral("Soil"));
  ASSERT_TRUE(w.cmdAtt_Click());
  EXPECT_EQ(w.txtLL->text(), "   ");
  EXPECT_FALSE(w.cmdClass_Click());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Please input liquid limit and plastic limit before.");

  // A table that cannot be read: a message, the boxes as they were.
  messages.clear();
  w.txtLL->setText("30");
  exec("DROP TABLE ATTSOIL");
  EXPECT_FALSE(w.cmdAtt_Click());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].text.contains("ATTSOIL")) << messages[0].text.toStdString();
  EXPECT_EQ(w.txtLL->text(), "30");
}

struct DamageCase {
  const char* name;
  const char* sql;
  const char* mention;
};
std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.name; }

class DamagedSieveTable : public SieveWindowTest, public ::testing::WithParamInterface<DamageCase> {};

// A damaged table stops the load with a message; the window stays usable.
TEST_P(DamagedSieveTable, StopsTheLoadWithAMessage) {
  const DamageCase& c = GetParam();
  store("HEAD", 1, {{"project_client", "Client"}});
  exec(QString::fromLatin1(c.sql));
  frmSieve& w = openWindow();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].title, "Error");
  EXPECT_TRUE(messages[0].text.contains(QString::fromLatin1(c.mention))) << messages[0].text.toStdString();
  w.txtGsoil->setText("100");
  w.MSHSieve->setText(1, 0, "     #4");
  w.MSHSieve->setText(1, 1, "4.75");
  w.MSHSieve->setText(1, 3, "40");
  EXPECT_TRUE(w.cmdCal_Click());
  EXPECT_EQ(w.MSHSieve->text(1, 7), "0.0");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSieveTable,
    ::testing::Values(DamageCase{"FewerRows", "DELETE FROM SIESOIL WHERE sie_ID = ' 10'", "SIESOIL"},
                      DamageCase{"MissingColumn", "ALTER TABLE SIESOIL DROP COLUMN sie_mss", "sie_mss"},
                      DamageCase{"MissingTable", "DROP TABLE SIESOIL", "SIESOIL"}));

}  // namespace
}  // namespace sievetest
