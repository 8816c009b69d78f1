// Calculate of the field density window on its six grid models: one
// complete test, averages over the determinations entered, percent compaction over
// the holes with both densities, blank results with a message where a
// reading is missing, stale results cleared, and readings no double holds.
#include <gtest/gtest.h>

#include "density_fixture.h"

using namespace density;
using fixture::DensityGrids;

namespace {

// Material text for the source lookups; "Soil" is one of the two materials that map to a table.
const QString kSoil = QStringLiteral("Soil");

// Traces one hole through every grid. Each result below is computed from the rounded text of the
// step before it, not from the full double.
TEST(DensityCalculate, OneHoleFromReadingsToSummary) {
  DensityGrids g;
  g.oneHoleTest();
  const CalcResult res = g.calculate();
  ASSERT_TRUE(res.ok);
  EXPECT_TRUE(res.enableView());
  EXPECT_FALSE(res.message) << res.message->text.toStdString();

  // Cone calibration: plain differences, their average in every column.
  EXPECT_EQ(g.wsand.text(wsand::kCone, 1), "1700");
  // The second determination gives 1698, so the average is (1700 + 1698) / 2 = 1699. That average
  // is written into all six columns, even though only two determinations were entered.
  EXPECT_EQ(g.wsand.text(wsand::kCone, 2), "1698");
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.wsand.text(wsand::kAverage, c), "1699.00") << c;
  // Sand calibration: 10.16^2 x 3.141592654 / 4 x 11.64 = 943.692.
  EXPECT_EQ(g.dsand.text(dsand::kSandMass, 1), "1350");
  // The mould volume shows two decimals. The sand mass 1350 is the difference of the two mould
  // readings.
  EXPECT_EQ(g.dsand.text(dsand::kVolume, 1), "943.69");
  // 1350 / 943.69 = 1.4306, shown as "1.43". Like the cone average, the density is copied into
  // every column.
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.dsand.text(dsand::kDensity, c), "1.43") << c;
  // Test hole 1.
  EXPECT_EQ(g.wsoil.text(wsoil::kWetSoil, 1), "2400");
  EXPECT_EQ(g.volume.text(volume::kCone, 1), "1699.00");
  EXPECT_EQ(g.volume.text(volume::kSandInHole, 1), "1801");
  EXPECT_EQ(g.volume.text(volume::kSandDensity, 1), "1.43");
  // The hole volume uses the shown "1.43": 1801 / 1.43 = 1259.44. The unrounded 1.4306 would give
  // 1258.9. The sand in the hole, 1801, is the sand used minus the cone average 1699.
  EXPECT_EQ(g.volume.text(volume::kHoleVolume, 1), "1259.44");
  EXPECT_EQ(g.water.text(water::kWater, 1), "15.00");
  EXPECT_EQ(g.water.text(water::kDrySoil, 1), "100");
  EXPECT_EQ(g.water.text(water::kWaterContent, 1), "15.00");
  // Wet density is 2400 / 1259.44 = 1.9056, shown as "1.91". Dry density is 1.91 / 1.15 = 1.6609,
  // shown as "1.66". Compaction is 1.66 / 1.75 = 94.857, shown as "94.86".
  EXPECT_EQ(g.summary.text(summary::kWetDensity, 1), "1.91");
  EXPECT_EQ(g.summary.text(summary::kDryDensity, 1), "1.66");
  EXPECT_EQ(g.summary.text(summary::kCompaction, 1), "94.86");

  // Only holes that have both a dry density and a maximum dry density are counted, so here the
  // count is one.
  EXPECT_EQ(res.holes, 1);
  EXPECT_EQ(res.averageText, "94.86");
  ASSERT_TRUE(res.summary);
  EXPECT_EQ(res.summary->table, "SUMMARY");
  EXPECT_EQ(res.summary->idColumn, "sum_ID");
  // The record id and the value are stored as signed text, so a positive number carries a leading
  // space.
  EXPECT_EQ(res.summary->recordText, " 1");
  EXPECT_EQ(res.summary->column, "sum_compaction");
  EXPECT_EQ(res.summary->value, " 94.86");

  // Holes without readings stay blank; the input cells are untouched.
  for (int c = 2; c <= 6; ++c) {
    EXPECT_EQ(g.volume.text(volume::kHoleVolume, c), "") << c;
    EXPECT_EQ(g.summary.text(summary::kCompaction, c), "") << c;
  }
  // Calculate never rewrites the maximum dry density, which is an input row.
  EXPECT_EQ(g.summary.text(summary::kMaxDryDensity, 1), "1.75");
}

// Plain differences are shown without a fixed number of decimals. 6000.3 - 4300.1 carries binary
// noise in a double, and formatting to fifteen significant digits removes it to give "1700.2".
TEST(DensityCalculate, PlainNumberTextKeepsFifteenDigits) {
  DensityGrids g;
  g.oneHoleTest();
  g.cone(1, QStringLiteral("6000.3"), QStringLiteral("4300.1"));
  g.wsoil.setText(1, 1, QStringLiteral("2600.7"));
  g.wsoil.setText(2, 1, QStringLiteral("200.35"));
  ASSERT_TRUE(g.calculate().ok);
  EXPECT_EQ(g.wsand.text(wsand::kCone, 1), "1700.2");
  // 2600.7 - 200.35 = 2400.35, with the same fifteen-digit formatting.
  EXPECT_EQ(g.wsoil.text(wsoil::kWetSoil, 1), "2400.35");
  // (1700.2 + 1698) / 2 = 1699.1
  EXPECT_EQ(g.wsand.text(wsand::kAverage, 4), "1699.10");
}

TEST(DensityCalculate, DryDensityIsFormedFromTheRoundedTexts) {
  // Wet density 1996 / 1000.00 = 1.996 shows "2.00" and the water content
  // "10.00": 2.00 / 1.1 = 1.818 gives "1.82" (1.996 / 1.1 would give 1.81).
  DensityGrids g;
  // The cone is 6000 - 4300 = 1700. The mould gives 5415.5 - 4000 = 1415.5 g of sand, and 1415.5 /
  // 943.69 = 1.49996, shown as "1.50".
  g.cone(1, QStringLiteral("6000"), QStringLiteral("4300"));
  g.mould(1, QStringLiteral("10.16"), QStringLiteral("11.64"), QStringLiteral("4000"),
          QStringLiteral("5415.5"));
  // Sand in the hole is 7000 - 3800 - 1700 = 1500, and 1500 / 1.50 = 1000.00. Water is 145 - 135 =
  // 10 on dry soil 135 - 35 = 100, which is 10%.
  g.hole(1, QStringLiteral("2196"), QStringLiteral("200"), QStringLiteral("7000"),
         QStringLiteral("3800"), QStringLiteral("145"), QStringLiteral("135"), QStringLiteral("35"),
         QStringLiteral("2.10"));
  ASSERT_TRUE(g.calculate().ok);
  EXPECT_EQ(g.dsand.text(dsand::kDensity, 1), "1.50");
  EXPECT_EQ(g.volume.text(volume::kHoleVolume, 1), "1000.00");
  EXPECT_EQ(g.summary.text(summary::kWetDensity, 1), "2.00");
  EXPECT_EQ(g.water.text(water::kWaterContent, 1), "10.00");
  EXPECT_EQ(g.summary.text(summary::kDryDensity, 1), "1.82");
}

// The averages count only the determinations that were entered.
TEST(DensityCalculate, CalibrationAveragesCountTheDeterminationsEntered) {
  // Determinations 1 and 3, column 2 empty: the averages divide by 2, not
  // by the last column's number.
  DensityGrids g;
  // Determination 3 gives 6010 - 4312 = 1698, so the average matches the one-hole test.
  g.cone(1, QStringLiteral("6000"), QStringLiteral("4300"));
  g.cone(3, QStringLiteral("6010"), QStringLiteral("4312"));
  g.mould(1, QStringLiteral("10.16"), QStringLiteral("11.64"), QStringLiteral("4000"),
          QStringLiteral("5350"));
  g.mould(3, QStringLiteral("10.16"), QStringLiteral("11.64"), QStringLiteral("4000"),
          QStringLiteral("5400"));
  ASSERT_TRUE(g.calculate().ok);
  EXPECT_EQ(g.wsand.text(wsand::kCone, 2), "");
  EXPECT_EQ(g.wsand.text(wsand::kAverage, 1), "1699.00");
  // (1350 / 943.69 + 1400 / 943.69) / 2 = 1.4571
  EXPECT_EQ(g.dsand.text(dsand::kDensity, 1), "1.46");
  EXPECT_EQ(g.dsand.text(dsand::kVolume, 2), "");
}

// Hole 3's blank maximum dry density is reported in the message, but it does not stop the other
// holes.
TEST(DensityCalculate, PercentCompactionSkipsHolesWithoutMaximumDryDensity) {
  // Holes 1 to 4 tested; hole 3 has no maximum dry density. Hole 4 is still
  // computed; the average is over holes 1, 2 and 4.
  DensityGrids g;
  g.oneHoleTest();
  // Each added hole repeats hole 1's readings: wet soil 2400, sand in hole 1801, and water 15 on
  // 100. So every hole has dry density "1.66".
  for (int c = 2; c <= 4; ++c)
    g.hole(c, QStringLiteral("2600"), QStringLiteral("200"), QStringLiteral("7000"),
           QStringLiteral("3500"), QStringLiteral("150"), QStringLiteral("135"),
           QStringLiteral("35"), QStringLiteral("1.75"));
  // With an MDD of 1.66, hole 2 gives 1.66 / 1.66 = 100.00.
  g.summary.setText(1, 2, QStringLiteral("1.66"));
  // Three blanks count as no maximum dry density.
  g.summary.setText(1, 3, QStringLiteral("   "));
  // Hole 4 gives 1.66 / 2 = 83.00.
  g.summary.setText(1, 4, QStringLiteral("2"));
  // Stale text is placed in hole 3's summary row 4. The expectations below require hole 3's
  // compaction to come out blank, so calculate must clear a result it cannot form.
  g.summary.setText(4, 3, QStringLiteral("old"));
  const CalcResult res = g.calculate();
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(g.summary.text(summary::kCompaction, 1), "94.86");
  EXPECT_EQ(g.summary.text(summary::kCompaction, 2), "100.00");
  EXPECT_EQ(g.summary.text(summary::kCompaction, 3), "");
  EXPECT_EQ(g.summary.text(summary::kDryDensity, 3), "1.66");
  EXPECT_EQ(g.summary.text(summary::kCompaction, 4), "83.00");
  EXPECT_EQ(res.holes, 3);
  // (94.86 + 100 + 83) / 3 = 92.62
  EXPECT_EQ(res.averageText, "92.62");
  EXPECT_EQ(res.summary->value, " 92.62");
  ASSERT_TRUE(res.message);
  EXPECT_EQ(res.message->title, "Data not complete");
  EXPECT_TRUE(res.message->text.contains(QStringLiteral("Test hole 3: no maximum dry density")))
      << res.message->text.toStdString();
}

// A hole counts toward the average only if it has a field dry density.
TEST(DensityCalculate, MaximumDryDensityWithoutFieldTestIsNotAveraged) {
  // The option fills, or the loader brings, an MDD for holes never tested:
  // they get no percent compaction and do not pull the average down.
  DensityGrids g;
  g.oneHoleTest();
  // Fills the MDD for holes 2 to 6, which have no readings.
  for (int c = 2; c <= 6; ++c) g.summary.setText(1, c, QStringLiteral("1.75"));
  const CalcResult res = g.calculate();
  EXPECT_FALSE(res.message);
  EXPECT_EQ(res.holes, 1);
  EXPECT_EQ(res.averageText, "94.86");
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(g.summary.text(summary::kCompaction, c), "") << c;
}

// The densities are still computed, but with no MDD there is no compaction, the count is zero and
// the average is empty.
TEST(DensityCalculate, NoMaximumDryDensityGivesNoAverageAndNoSummary) {
  // The compaction test never saved: the option wrote three blanks.
  DensityGrids g;
  g.oneHoleTest();
  // Three blanks are what a compaction test that was never saved leaves in the cell.
  g.summary.setText(1, 1, QStringLiteral("   "));
  const CalcResult res = g.calculate();
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(res.holes, 0);
  EXPECT_EQ(res.averageText, "");
  EXPECT_FALSE(res.summary);
  ASSERT_TRUE(res.message);
  EXPECT_TRUE(res.message->text.startsWith(QStringLiteral("No maximum dry density")))
      << res.message->text.toStdString();
  // The densities are still shown.
  EXPECT_EQ(g.summary.text(summary::kDryDensity, 1), "1.66");
  EXPECT_EQ(g.summary.text(summary::kCompaction, 1), "");
}

// With no readings at all, calculate still reports ok with an explanatory message, but it writes
// no cell at all.
TEST(DensityCalculate, AnEmptyWindowComputesNothing) {
  DensityGrids g;
  const CalcResult res = g.calculate();
  ASSERT_TRUE(res.ok);
  EXPECT_FALSE(res.summary);
  ASSERT_TRUE(res.message);
  EXPECT_EQ(res.message->text,
            "No test hole has a dry density in field, so no percent compaction was computed.");
  DensityGrids fresh;
  // Comparing against a fresh set of grids shows that not even averages or blanks were written.
  EXPECT_EQ(g.snapshot(), fresh.snapshot());
}

// The average goes through "#0.00", is read back in single precision and is
// stored as signed text.
TEST(DensityCalculate, SummaryValueIsTheMaskedAverageAsSignedText) {
  // Each case pairs two MDDs with the shown average and the stored signed text.
  struct Case {
    const char* mdd1;
    const char* mdd2;
    const char* average;
    const char* stored;
  } cases[] = {
      {"1.66", "2", "91.50", " 91.5"},              // 100.00 and 83.00
      {"1.740042", "1.73822", "95.45", " 95.45"},  // 95.40 and 95.50, single sum
      {"1.66", "1.66", "100.00", " 100"},
  };
  // Hole 1's dry density is 1.66 and hole 2's is also 1.66, so each compaction is 1.66 divided by
  // that hole's MDD. The stored text drops trailing zeros, as in " 91.5" and " 100".
  for (const Case& k : cases) {
    DensityGrids g;
    g.oneHoleTest();
    g.hole(2, QStringLiteral("2600"), QStringLiteral("200"), QStringLiteral("7000"),
           QStringLiteral("3500"), QStringLiteral("150"), QStringLiteral("135"),
           QStringLiteral("35"), QString::fromLatin1(k.mdd2));
    g.summary.setText(1, 1, QString::fromLatin1(k.mdd1));
    const CalcResult res = g.calculate();
    EXPECT_EQ(res.averageText, k.average) << k.mdd1 << " " << k.mdd2;
    ASSERT_TRUE(res.summary);
    EXPECT_EQ(res.summary->value, k.stored) << k.mdd1 << " " << k.mdd2;
  }
}

// The material picks the summary record id. An empty material still yields the average but no
// summary record.
TEST(DensityCalculate, MaterialChoosesTheSummaryRecord) {
  for (const auto& [material, record] :
       {std::pair{"Soil", " 1"}, std::pair{"Crush", " 2"}}) {
    DensityGrids g;
    g.oneHoleTest();
    const CalcResult res = g.calculate(QString::fromLatin1(material));
    ASSERT_TRUE(res.summary);
    EXPECT_EQ(res.summary->recordText, record);
  }
  DensityGrids g;
  g.oneHoleTest();
  const CalcResult res = g.calculate(QString());
  EXPECT_EQ(res.averageText, "94.86");
  EXPECT_FALSE(res.summary);
}

// A result whose readings are cleared must itself be cleared on the next calculate, not kept from
// the run before.
TEST(DensityCalculate, ClearedReadingsClearTheirResults) {
  DensityGrids g;
  g.oneHoleTest();
  g.hole(2, QStringLiteral("2600"), QStringLiteral("200"), QStringLiteral("7000"),
         QStringLiteral("3500"), QStringLiteral("150"), QStringLiteral("135"), QStringLiteral("35"),
         QStringLiteral("1.75"));
  // The extra cone is 6020 - 4320 = 1700. Together with the mould on determination 2, it adds a
  // third cone determination and a second mould determination to clear later.
  g.cone(3, QStringLiteral("6020"), QStringLiteral("4320"));
  g.mould(2, QStringLiteral("10.16"), QStringLiteral("11.64"), QStringLiteral("4000"),
          QStringLiteral("5350"));
  ASSERT_TRUE(g.calculate().ok);
  // Hole 2 has the same dry density and MDD as hole 1, so it shows the same 94.86.
  ASSERT_EQ(g.summary.text(summary::kCompaction, 2), "94.86");
  ASSERT_EQ(g.wsand.text(wsand::kCone, 3), "1700");

  // After clearing, hole 2 must lose every derived row: its wet soil, volume, water and summary
  // results.
  g.clearHole(2);
  g.cone(3, {}, {});
  g.mould(2, {}, {}, {}, {});
  const CalcResult res = g.calculate();
  // Only hole 1 is left in the average.
  EXPECT_EQ(res.holes, 1);
  EXPECT_EQ(g.wsand.text(wsand::kCone, 3), "");
  EXPECT_EQ(g.dsand.text(dsand::kSandMass, 2), "");
  EXPECT_EQ(g.dsand.text(dsand::kVolume, 2), "");
  EXPECT_EQ(g.wsoil.text(wsoil::kWetSoil, 2), "");
  for (int r = volume::kCone; r <= volume::kHoleVolume; ++r) EXPECT_EQ(g.volume.text(r, 2), "") << r;
  for (int r = water::kWater; r <= water::kWaterContent; ++r) EXPECT_EQ(g.water.text(r, 2), "") << r;
  for (int r = summary::kWetDensity; r <= summary::kCompaction; ++r)
    EXPECT_EQ(g.summary.text(r, 2), "") << r;

  // No calibration at all: the averages go too.
  g.cone(1, {}, {});
  // With no cone or mould determination left, the averages are blanked in every column rather than
  // left at their old values.
  g.cone(2, {}, {});
  g.mould(1, {}, {}, {}, {});
  g.calculate();
  for (int c = 1; c <= 6; ++c) {
    EXPECT_EQ(g.wsand.text(wsand::kAverage, c), "") << c;
    EXPECT_EQ(g.dsand.text(dsand::kDensity, c), "") << c;
  }
}

// A result that cannot be formed stays blank, with a line of the message
// naming the column, and the steps after it do not use it.
TEST(DensityCalculate, MissingReadingsLeaveResultsBlankWithAMessage) {
  // Each case removes one reading from the one-hole test. It gives the first line the message must
  // start with and the column-1 cells that must then be blank.
  struct Case {
    const char* name;
    void (*change)(DensityGrids&);
    const char* line;
    // Each entry is a grid member, reached through a pointer to member, and a row checked in
    // hole/determination column 1.
    std::vector<std::pair<GridModel DensityGrids::*, int>> blank;  // rows of column 1
  } cases[] = {
      {"no cone calibration",
       [](DensityGrids& g) {
         // Without any cone determination there is no cone average. So the sand in the hole, and
         // everything built on it, cannot be formed.
         g.cone(1, {}, {});
         g.cone(2, {}, {});
       },
       "Test hole 1: no mass of sand in cone",
       {{&DensityGrids::volume, volume::kSandInHole},
        {&DensityGrids::volume, volume::kHoleVolume},
        {&DensityGrids::summary, summary::kWetDensity},
        {&DensityGrids::summary, summary::kCompaction}}},
      {"no mould height",
       [](DensityGrids& g) { g.dsand.setText(2, 1, QString()); },
       "Determination 1: the volume of the mold is 0",
       {{&DensityGrids::dsand, dsand::kVolume},
        {&DensityGrids::dsand, dsand::kDensity},
        {&DensityGrids::volume, volume::kHoleVolume},
        {&DensityGrids::summary, summary::kDryDensity}}},
      {"dry soil 0",
       [](DensityGrids& g) { g.water.setText(3, 1, QStringLiteral("135")); },
       "Test hole 1: the mass of dry soil is 0",
       {{&DensityGrids::water, water::kWaterContent},
        {&DensityGrids::summary, summary::kDryDensity},
        {&DensityGrids::summary, summary::kCompaction}}},
      {"no wet soil",
       [](DensityGrids& g) { g.wsoil.setText(1, 1, QString()); },
       "Test hole 1: no mass of wet soil",
       {{&DensityGrids::wsoil, wsoil::kWetSoil}, {&DensityGrids::summary, summary::kWetDensity}}},
      {"no sand in the hole readings",
       [](DensityGrids& g) { g.volume.setText(1, 1, QString()); },
       "Test hole 1: no volume of hole",
       {{&DensityGrids::volume, volume::kHoleVolume}, {&DensityGrids::summary, summary::kWetDensity}}},
  };
  // SCOPED_TRACE tags each failure with the case name, because all cases share one set of
  // expectations.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    DensityGrids g;
    g.oneHoleTest();
    k.change(g);
    const CalcResult res = g.calculate();
    ASSERT_TRUE(res.ok);
    ASSERT_TRUE(res.message);
    EXPECT_EQ(res.message->title, "Data not complete");
    EXPECT_TRUE(res.message->text.startsWith(QString::fromLatin1(k.line)))
        << res.message->text.toStdString();
    // The member pointer picks the grid inside this test's own DensityGrids.
    for (const auto& [grid, row] : k.blank) EXPECT_EQ((g.*grid).text(row, 1), "") << row;
    // Hole 1 was the only one: no average, no summary.
    EXPECT_FALSE(res.summary);
    // One explanation per cause: the volume's cause is not told twice.
    EXPECT_EQ(res.message->text.count(QStringLiteral("Test hole 1: no volume of hole")),
              QString::fromLatin1(k.line) == "Test hole 1: no volume of hole" ? 1 : 0);
  }
}

// A reading that does not fit in a double aborts the whole calculation: ok is false and the grids
// are byte for byte unchanged.
TEST(DensityCalculate, AReadingTooLargeForADoubleStopsBeforeAnythingIsWritten) {
  struct Case {
    GridModel DensityGrids::*grid;
    int row, col;
    const char* text;
  } cases[] = {
      {&DensityGrids::water, water::kCan, 3, "Mass of Can, (g) of test hole 3"},
      {&DensityGrids::wsand, wsand::kFinal, 5,
       "Final Mass of Sand + Jar + Cone, (g) of determination 5"},
      {&DensityGrids::summary, summary::kMaxDryDensity, 1,
       "MDD from Compation Test, (g/cm^3) of test hole 1"},
  };
  for (const Case& k : cases) {
    DensityGrids g;
    g.oneHoleTest();
    (g.*k.grid).setText(k.row, k.col, QStringLiteral("1e400"));
    const QStringList before = g.snapshot();
    const CalcResult res = g.calculate();
    EXPECT_FALSE(res.ok);
    EXPECT_FALSE(res.enableView());
    EXPECT_FALSE(res.summary);
    ASSERT_TRUE(res.message);
    EXPECT_EQ(res.message->title, "Error");
    EXPECT_EQ(res.message->text, QString::fromLatin1(k.text) +
                                     QStringLiteral(" is not a number the program can use."));
    // The snapshot is taken after the bad text is set, so the comparison checks that calculate
    // itself wrote nothing.
    EXPECT_EQ(g.snapshot(), before);
  }
}

// Finite readings whose result overflows leave that result blank with a message, while calculate
// still returns ok.
TEST(DensityCalculate, HugeResultsStayBlankNeverInfinite) {
  DensityGrids g;
  g.oneHoleTest();
  // Squaring 1e200 for the mould area exceeds the double range, so the volume is blank.
  g.mould(1, QStringLiteral("1e200"), QStringLiteral("11.64"), QStringLiteral("4000"),
          QStringLiteral("5350"));
  // 1.7e308 - (-1.7e308) overflows, so the cone is blank.
  g.cone(1, QStringLiteral("1.7e308"), QStringLiteral("-1.7e308"));
  const CalcResult res = g.calculate();
  ASSERT_TRUE(res.ok);
  // No cell may show an infinity or NaN.
  for (const QString& t : g.snapshot()) {
    EXPECT_FALSE(t.contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << t.toStdString();
  }
  EXPECT_EQ(g.wsand.text(wsand::kCone, 1), "");
  EXPECT_EQ(g.dsand.text(dsand::kVolume, 1), "");
  ASSERT_TRUE(res.message);
  EXPECT_TRUE(res.message->text.contains(
      QStringLiteral("Mass of Sand in Cone, (g) of determination 1 is too large to compute")))
      << res.message->text.toStdString();
}

// Text that cannot be read as a number is taken as zero rather than raising the "not a number"
// error.
TEST(DensityCalculate, TextThatIsNoNumberReadsAsZero) {
  // A letter in the wet soil + can cell: the hole has no water reading.
  DensityGrids g;
  g.oneHoleTest();
  // With the first water reading read as 0, there is no water, and no dry density follows.
  g.water.setText(1, 1, QStringLiteral("abc"));
  const CalcResult res = g.calculate();
  ASSERT_TRUE(res.ok);
  EXPECT_EQ(g.water.text(water::kWater, 1), "");
  EXPECT_EQ(g.summary.text(summary::kDryDensity, 1), "");
  // "12a" reads 12.
  g.water.setText(1, 1, QStringLiteral("150g"));
  g.calculate();
  EXPECT_EQ(g.water.text(water::kWater, 1), "15.00");
}

// --- Type of Compaction ------------------------------------------------------

TEST(DensityCompactionType, TextsCaptionsAndSources) {
  // None has empty text, and the parsing is its inverse.
  EXPECT_EQ(CompactionTypeText(CompactionType::Standard), "Std");
  EXPECT_EQ(CompactionTypeText(CompactionType::Modified), "Mod");
  EXPECT_EQ(CompactionTypeText(CompactionType::None), "");
  // Surrounding spaces are trimmed before comparing.
  EXPECT_EQ(CompactionTypeFromText(QStringLiteral(" Std  ")), CompactionType::Standard);
  EXPECT_EQ(CompactionTypeFromText(QStringLiteral("Mod")), CompactionType::Modified);
  EXPECT_EQ(CompactionTypeFromText(QStringLiteral("   ")), CompactionType::None);
  // Matching is case-sensitive, so lowercase text gives None.
  EXPECT_EQ(CompactionTypeFromText(QStringLiteral("std")), CompactionType::None);

  EXPECT_EQ(SummaryCaption(CompactionType::None), "Summary");
  EXPECT_EQ(SummaryCaption(CompactionType::Standard),
            "Summary (Percent Compaction for Standard Compaction)");
  EXPECT_EQ(SummaryCaption(CompactionType::Modified),
            "Summary (Percent Compaction for Modified Compaction)");

  // Each type and material pair names the table and column the MDD is read from.
  struct Case {
    CompactionType type;
    const char* material;
    const char* table;
    const char* column;
  } cases[] = {{CompactionType::Standard, "Soil", "STDSOIL", "std_mdd"},
               {CompactionType::Standard, "Crush", "STDCRUSH", "std_mdd"},
               {CompactionType::Modified, "Soil", "MODSOIL", "mod_mdd"},
               {CompactionType::Modified, "Crush", "MODCRUSH", "mod_mdd"}};
  for (const Case& k : cases) {
    const auto src = MaxDryDensitySourceFor(k.type, QString::fromLatin1(k.material));
    ASSERT_TRUE(src);
    EXPECT_EQ(src->table, k.table);
    EXPECT_EQ(src->column, k.column);
  }
  // No type, or a material outside Soil and Crush, gives no source.
  EXPECT_FALSE(MaxDryDensitySourceFor(CompactionType::None, kSoil));
  EXPECT_FALSE(MaxDryDensitySourceFor(CompactionType::Standard, QStringLiteral("Rock")));
}

// The MDD is written only into holes whose first water reading is a nonzero number. The return
// value counts the holes written.
TEST(DensityCompactionType, FillsOnlyTheHolesWithAWaterReading) {
  DensityGrids g;
  for (int c : {1, 2, 4}) g.water.setText(1, c, QStringLiteral("150"));
  // A reading of "0" counts as no reading.
  g.water.setText(1, 5, QStringLiteral("0"));
  // Hole 3 has no water reading, so its MDD is kept.
  g.summary.setText(1, 3, QStringLiteral("1.80"));
  EXPECT_EQ(FillMaxDryDensity(g.water, g.summary, QStringLiteral("1.85")), 3);
  const char* expected[] = {"1.85", "1.85", "1.80", "1.85", "", ""};
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(g.summary.text(1, c), expected[c - 1]) << c;

  // The modified test's value overwrites the filled holes; a compaction
  // test never saved gives its three blanks, as stored.
  FillMaxDryDensity(g.water, g.summary, QStringLiteral("   "));
  EXPECT_EQ(g.summary.text(1, 1), "   ");
  EXPECT_EQ(g.summary.text(1, 3), "1.80");
}

}  // namespace
