// The test catalogue agrees with itself and with the toolbar's entries.
#include <gtest/gtest.h>

#include <QSet>

#include "common/catalogue.h"
#include "common/colors.h"
#include "support/qt_print.h"

namespace {

// Walks every entry and checks it against the test named by its code. Key, window, table, prefix,
// title and title colour must all follow from that test and the entry's material. The keys and
// tables sets catch any entry that repeats another's key or table.
TEST(Catalogue, EachEntryBelongsToItsTestAndMaterial) {
  // Seven tests and fourteen entries, so each test has one soil and one crush entry (7 x 2 = 14).
  ASSERT_EQ(catalogue::Tests().size(), 7);
  ASSERT_EQ(catalogue::Entries().size(), 14);
  QSet<QString> keys, tables, summaryColumns;
  for (const catalogue::TestEntry& e : catalogue::Entries()) {
    SCOPED_TRACE(e.key.toStdString());
    const catalogue::TestInfo* t = catalogue::Find(e.code);
    // ASSERT rather than EXPECT, because every later check dereferences t; an unknown code ends
    // the whole test here.
    ASSERT_NE(t, nullptr);
    const bool soil = e.material == catalogue::kSoil;
    EXPECT_TRUE(soil || e.material == catalogue::kCrush);
    // The key names the test's stem and the material's number.
    EXPECT_EQ(e.key, t->menuStem + (soil ? "1" : "2"));
    EXPECT_EQ(e.window, t->window);
    // The table is the test's table of that material; the column prefix is
    // the table's own (STDSOIL and STDCRUSH take "std_").
    EXPECT_EQ(e.table, soil ? t->soilTable : t->crushTable);
    EXPECT_EQ(e.table, catalogue::TableFor(e.code, e.material));
    EXPECT_EQ(e.prefix, t->prefix);
    // Only the first three letters of the prefix are compared, upper-cased: "std_" gives "STD",
    // which "STDSOIL" begins with.
    EXPECT_TRUE(e.table.startsWith(e.prefix.left(3).toUpper())) << e.table.toStdString();
    EXPECT_TRUE(e.table.endsWith(soil ? "SOIL" : "CRUSH"));
    // Two lines joined by CR LF, the Thai title first and the English one second.
    EXPECT_EQ(e.title, t->thaiTitle + "\r\n" + t->englishTitle);
    EXPECT_EQ(e.titleColor, soil ? vb::kSoilTitle : vb::kCrushTitle);
    EXPECT_FALSE(keys.contains(e.key));
    EXPECT_FALSE(tables.contains(e.table));
    keys.insert(e.key);
    tables.insert(e.table);
    // Comparing with &e requires both lookups, by key and by code plus material, to return the
    // element held in Entries() itself.
    EXPECT_EQ(catalogue::FindEntry(e.key), &e);
    EXPECT_EQ(catalogue::FindEntry(e.code, e.material), &e);
  }
  for (const catalogue::TestInfo& t : catalogue::Tests()) {
    SCOPED_TRACE(t.code.toStdString());
    // Each test's window must be among the names WindowNames lists.
    EXPECT_TRUE(catalogue::WindowNames().contains(t.window));
    EXPECT_FALSE(t.coverTitle.isEmpty());
    EXPECT_GE(t.reportPages, 1);
    // Each summary column is written by one test only.
    for (const QString& c : t.summaryColumns) {
      EXPECT_TRUE(c.startsWith("sum_")) << c.toStdString();
      EXPECT_FALSE(summaryColumns.contains(c)) << c.toStdString();
      summaryColumns.insert(c);
    }
  }
  // A misspelt key and a lower-cased code both miss, so neither lookup folds case or matches
  // approximately.
  EXPECT_EQ(catalogue::FindEntry("mnuSei1"), nullptr) << "entry keys of the sieve test begin mnuSie";
  EXPECT_EQ(catalogue::Find("stdsoil"), nullptr) << "codes are matched exactly";
}

// The material alone picks the summary record: Soil 1, Crush 2, anything else 0. TableFor gives an
// empty string when either the material or the code is unknown.
TEST(Catalogue, MaterialsChooseTheSummaryRecord) {
  EXPECT_EQ(catalogue::SummaryRecord("Soil"), 1);
  EXPECT_EQ(catalogue::SummaryRecord("Crush"), 2);
  EXPECT_EQ(catalogue::SummaryRecord("Rock"), 0);
  EXPECT_EQ(catalogue::TableFor("StdSoil", "Rock"), "");
  EXPECT_EQ(catalogue::TableFor("Nothing", "Soil"), "");
}

// Spot-checks the full texts of two entries: the crush entry of StdSoil, and the soil entry of the
// CBR test with its table.
TEST(Catalogue, TitlesOfTwoEntries) {
  const catalogue::TestEntry* std2 = catalogue::FindEntry("mnuStd2");
  ASSERT_NE(std2, nullptr);
  EXPECT_EQ(std2->code, "StdSoil");
  EXPECT_EQ(std2->material, "Crush");
  EXPECT_EQ(std2->title, QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน\r\nStandard Compaction Test"));
  const catalogue::TestEntry* cbr1 = catalogue::FindEntry("mnuCBR1");
  ASSERT_NE(cbr1, nullptr);
  EXPECT_EQ(cbr1->title, QStringLiteral("การทดสอบหาค่า ซี.บี.อาร์.\r\nCalifornia Bearing Ratio Test"));
  EXPECT_EQ(cbr1->table, "CBRSOIL");
}

}  // namespace
