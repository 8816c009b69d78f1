// The sieve set and the grading calculation: a washed sample, the sieve
// set's limits and the refusals that leave no result on show.

#include <gtest/gtest.h>

#include "print_qstring.h"
#include "sieve_fixture.h"

#include "common/colors.h"
#include "sieve/sieve_calc.h"

using namespace sieve;
using sievetest::Fill;
using sievetest::Index;
using sievetest::WashedSample;

namespace {

// Reads kColRetained through kColPassing; the expectations below show these are four columns:
// retained mass, cumulative mass, cumulative percent retained and percent passing.
QStringList Row(const GridModel& g, int r) {
  QStringList out;
  for (int c = kColRetained; c <= kColPassing; ++c) out << g.text(r, c);
  return out;
}

TEST(SieveCalc, WashedSievingOfFourSieves) {
  GridModel g;
  WashedSample(g);
  const WashingLossResult wl = WashingLoss(QStringLiteral("500.00"), QStringLiteral("480.00"));
  ASSERT_TRUE(wl.ok);
  // The loss is 500.00 - 480.00 = 20.00 g, shown with two decimals.
  EXPECT_EQ(wl.txtWl, "20.00");

  // The 20.00 g loss is added to the pan's 28 g, so T = 50 + 200 + 200 + 48 = 498 and the error is
  // (500 - 498) / 500 = 0.40%.
  const CalcResult r = Calculate(g, QStringLiteral("500.00"), wl.txtWl);
  ASSERT_TRUE(r.ok);
  EXPECT_FLOAT_EQ(r.total, 498);
  EXPECT_EQ(r.txtErr, "0.40%");
  // The percentages are cumulative mass over T: 50 / 498 = 10.04% reads 10.0, 250 / 498 = 50.2 and
  // 450 / 498 = 90.36 reads 90.4; passing is 100 minus that.
  EXPECT_EQ(Row(g, 1), QStringList({"50.00", "50.00", "10.0", "90.0"}));
  EXPECT_EQ(Row(g, 2), QStringList({"200.00", "250.00", "50.2", "49.8"}));
  EXPECT_EQ(Row(g, 3), QStringList({"200.00", "450.00", "90.4", "9.6"}));
  EXPECT_EQ(Row(g, 4), QStringList({"48.00", "498.00", "100.0", "0.0"}));  // pan takes the wash
  // Each key box takes the passing value of the row with that sieve name, so rows 1 to 3 are No.
  // 4, No. 40 and No. 200.
  EXPECT_EQ(r.txtP4, "90.0");
  EXPECT_EQ(r.txtP40, "49.8");
  EXPECT_EQ(r.txtP200, "9.6");
  EXPECT_TRUE(r.enableGraph);
  EXPECT_TRUE(r.boxesChanged);

  // Again: the same texts (sums and the cumulative mass start afresh).
  const QStringList before = Row(g, 3);
  const CalcResult again = Calculate(g, QStringLiteral("500.00"), wl.txtWl);
  EXPECT_EQ(Row(g, 3), before);
  EXPECT_EQ(again.txtErr, r.txtErr);
}

TEST(SieveCalc, KeySieveOutsideTheSetLeavesItsBoxEmpty) {
  GridModel g;
  WashedSample(g);
  // The dry mass may be typed without decimals.
  const CalcResult r = Calculate(g, QStringLiteral("500"), QStringLiteral("20.00"));
  ASSERT_TRUE(r.ok);
  // No. 10 is not in the set: its box is emptied, never kept from an earlier run.
  EXPECT_EQ(r.txtP10, "");
}

TEST(SieveCalc, DrySievingWithoutPanKeepsPassingAboveZero) {
  GridModel g;
  // Each triple gives a name, the sieve's mass and the mass of sieve and soil: No. 10 retains 100
  // g and No. 200 retains 350 g.
  Fill(g, {{"#10", "400", "500"}, {"#200", "300", "650"}});
  const CalcResult r = Calculate(g, QStringLiteral("500"), QString());
  ASSERT_TRUE(r.ok);
  // T = 100 + 350 = 450 against 500 g dry, so the error is 10.00%, and without a pan the last
  // sieve reads 100.0% retained.
  EXPECT_FLOAT_EQ(r.total, 450);
  EXPECT_EQ(r.txtErr, "10.00%");
  EXPECT_EQ(Row(g, 2), QStringList({"350.00", "450.00", "100.0", "0.0"}));
  // Washed, without a pan: the washing loss still counts in T.
  const CalcResult wet = Calculate(g, QStringLiteral("500"), QStringLiteral("50.00"));
  ASSERT_TRUE(wet.ok);
  EXPECT_EQ(g.text(2, kColPassing), "10.0");
}

TEST(SieveCalc, RowsWithoutANameCountInTheTotalOnly) {
  GridModel g;
  Fill(g, {{"#4", "100", "200"}});
  // Row 5 has masses but no name; its 100 g raises T to 200, so No. 4 passes 100 - 100 / 200 * 100
  // = 50.0%.
  g.setText(5, kColMassSieve, QStringLiteral("0"));
  g.setText(5, kColMassSieveSoil, QStringLiteral("100"));
  g.setText(6, kColPassing, QStringLiteral("stale"));
  const CalcResult r = Calculate(g, QStringLiteral("200"), QString());
  ASSERT_TRUE(r.ok);
  EXPECT_FLOAT_EQ(r.total, 200);
  EXPECT_EQ(g.text(1, kColPassing), "50.0");
  EXPECT_EQ(g.text(5, kColRetained), "");
  EXPECT_EQ(g.text(6, kColPassing), "stale");  // unnamed rows are left untouched
}

TEST(SieveCalc, SixSievesReadBackTheirMaskedTexts) {
  GridModel g;
  Fill(g, {{"3/8 in", "512.3", "613.37"}, {"#4", "498.15", "721.08"}, {"#10", "450.02", "779.9"},
           {"#40", "401.4", "788.52"}, {"#200", "380.76", "612.5"}, {"Pan", "300", "345.06"}});
  const CalcResult r = Calculate(g, QStringLiteral("1234.56"), QString());
  ASSERT_TRUE(r.ok);
  // The retained masses 101.07, 222.93, 329.88, 387.12, 231.74 and 45.06 add up to 1317.8.
  EXPECT_FLOAT_EQ(r.total, 1317.8f);
  // T exceeds the dry mass here, and the error still reads positive: 83.24 / 1234.56 = 6.74%.
  EXPECT_EQ(r.txtErr, "6.74%");
  EXPECT_EQ(Row(g, 1), QStringList({"101.07", "101.07", "7.7", "92.3"}));
  EXPECT_EQ(Row(g, 2), QStringList({"222.93", "324.00", "24.6", "75.4"}));
  EXPECT_EQ(Row(g, 3), QStringList({"329.88", "653.88", "49.6", "50.4"}));
  EXPECT_EQ(Row(g, 5), QStringList({"231.74", "1272.74", "96.6", "3.4"}));
  EXPECT_EQ(Row(g, 6), QStringList({"45.06", "1317.80", "100.0", "0.0"}));
  EXPECT_EQ(r.txtP4, "75.4");
  EXPECT_EQ(r.txtP10, "50.4");
  // Row 4 is not read back directly; its passing value, 100 - 1041 / 1317.8 * 100 = 21.0, comes
  // through the No. 40 box.
  EXPECT_EQ(r.txtP40, "21.0");
  EXPECT_EQ(r.txtP200, "3.4");
}

TEST(SieveCalc, TotalMassIsHeldInSinglePrecision) {
  // T = 595.29 in single precision is 595.289978...: the mass loss against
  // 1345.44 g reads 55.76 %, where a double T would give 55.75 %.
  GridModel g;
  Fill(g, {{"#4", "430.63", "727.04"}, {"#10", "330.4", "354.26"}, {"#40", "535.58", "810.6"}});
  const CalcResult r = Calculate(g, QStringLiteral("1345.44"), QString());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.txtErr, "55.76%");
  // Retained masses are 296.41, 23.86 and 275.02; the last row's cumulative mass equals T, so it
  // reads exactly 100.0 and 0.0.
  EXPECT_EQ(Row(g, 3), QStringList({"275.02", "595.29", "100.0", "0.0"}));
}

TEST(SieveCalc, BlankDryMassChangesNothing) {
  GridModel g;
  WashedSample(g);
  Calculate(g, QStringLiteral("500"), QStringLiteral("20.00"));
  // A dry mass of only spaces is treated as blank: the call is refused, focus is sent to the dry
  // mass box, and the earlier results stay, unlike the refusals below, which empty them.
  const CalcResult r = Calculate(g, QStringLiteral("   "), QStringLiteral("20.00"));
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->title, "Data not complete");
  EXPECT_EQ(r.error->text, "Please input Dry Wt. of Origin Sample before");
  EXPECT_TRUE(r.focusDryMass);
  EXPECT_FALSE(r.boxesChanged);
  EXPECT_EQ(g.text(1, kColPassing), "90.0");
}

// label names the instantiated test; messagePart only has to be contained in the error text.
struct Refusal {
  const char* label;
  const char* dryMass;
  const char* washLoss;
  std::vector<std::pair<int, const char*>> sieveMasses;  // (row, mass of sieve) overrides
  const char* messagePart;
};
// Googletest calls this PrintTo to describe a failing parameter, so the case's inputs appear in
// the failure output.
void PrintTo(const Refusal& c, std::ostream* os) {
  *os << c.label << " (dry mass \"" << c.dryMass << "\", washing loss \"" << c.washLoss << "\"";
  for (const auto& [row, mass] : c.sieveMasses) *os << ", row " << row << " masses \"" << mass << "\"";
  *os << ")";
}

class SieveCalcRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(SieveCalcRefusal, EmptiesTheResultsAndSaysWhy) {
  const Refusal& c = GetParam();
  GridModel g;
  WashedSample(g);
  // A good calculation runs first so the grid holds results that the refused call then has to
  // clear.
  Calculate(g, QStringLiteral("500"), QStringLiteral("20.00"));
  // Writing the same text into both mass columns gives that row no retained mass, or leaves it
  // unreadable when the text is blank or too large.
  for (const auto& [row, mass] : c.sieveMasses) {
    g.setText(row, kColMassSieve, QString::fromLatin1(mass));
    g.setText(row, kColMassSieveSoil, QString::fromLatin1(mass));
  }
  const CalcResult r = Calculate(g, QString::fromLatin1(c.dryMass), QString::fromLatin1(c.washLoss));
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.error);
  EXPECT_TRUE(r.error->text.contains(QString::fromLatin1(c.messagePart))) << r.error->text.toStdString();
  EXPECT_TRUE(r.boxesChanged);
  EXPECT_FALSE(r.enableGraph);
  EXPECT_EQ(r.txtErr, "");
  EXPECT_EQ(r.txtP4, "");
  // Every result cell of rows 1 to 10 must be emptied, not just the rows that were changed.
  for (int row = 1; row <= 10; ++row)
    for (int col = kColRetained; col <= kColPassing; ++col) EXPECT_EQ(g.text(row, col), "");
}

// "1e400" overflows a double; "1e300" fits a double but not the single-precision total, hence "too
// large"; in TotalZero every row retains nothing and there is no washing loss, so T is 0; the
// lambda turns each label into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, SieveCalcRefusal,
    ::testing::Values(
        Refusal{"DryMassZero", "0", "20.00", {}, "must be greater than 0"},
        Refusal{"DryMassNotANumber", "abc", "20.00", {}, "must be greater than 0"},
        Refusal{"DryMassTooLarge", "1e400", "20.00", {},
                "Dry Mass of Original Sample, (g) is not a number the program can use."},
        Refusal{"SieveMassTooLarge", "500", "20.00", {{3, "1e400"}},
                "Mass of Sieve (g) of row 3 is not a number the program can use."},
        Refusal{"NoMasses", "500", "20.00", {{1, ""}, {2, " "}, {3, ""}, {4, ""}},
                "Please enter the masses"},
        Refusal{"TotalZero", "500", "", {{1, "1"}, {2, "1"}, {3, "1"}, {4, "1"}},
                "must be greater than 0"},
        Refusal{"MassesBeyondSinglePrecision", "500", "20.00", {{1, "1e300"}},
                "too large"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SieveSet, ListOrderAndTheTenSieveLimit) {
  GridModel g;
  // ShapeSieveGrid prepares the grid before a sieve set is built into it.
  ShapeSieveGrid(g);
  g.setText(10, kColMassSieve, QStringLiteral("typed"));
  std::vector<int> all;
  // Nineteen list positions given from last to first: the set keeps ten, warns, and places them in
  // list order, not pick order.
  for (int i = 18; i >= 0; --i) all.push_back(i);  // eleven or more, picked in any order
  const SieveSetResult r = BuildSieveSet(g, all);
  EXPECT_EQ(r.count, 10);
  ASSERT_TRUE(r.warning);
  EXPECT_EQ(r.warning->title, "Warning");
  EXPECT_EQ(r.warning->text, "Maximum number of sieve is 10");
  // Names are padded with five leading spaces, and the opening shows the sieve's size in mm.
  EXPECT_EQ(g.text(1, kColName), "     2 in");
  EXPECT_EQ(g.text(1, kColOpening), "50.0");
  EXPECT_EQ(g.text(8, kColName), "     #8");
  EXPECT_EQ(g.text(8, kColOpening), "2.36");
  EXPECT_EQ(g.text(10, kColName), "     #16");
  // Building a set empties the mass typed earlier in row 10.
  EXPECT_EQ(g.text(10, kColMassSieve), "");  // the set empties typed masses

  // A new set of nine leaves row 10 empty.
  std::vector<int> nine;
  // Positions 11 to 19 fill rows 1 to 9 in list order, so position 19, the last, becomes row 9,
  // "Pan", with an opening of two spaces.
  for (int i = 11; i <= 19; ++i) nine.push_back(i);
  const SieveSetResult r9 = BuildSieveSet(g, nine);
  EXPECT_EQ(r9.count, 9);
  EXPECT_FALSE(r9.warning);
  EXPECT_EQ(g.text(9, kColName), "     Pan");
  EXPECT_EQ(g.text(9, kColOpening), "  ");
  EXPECT_EQ(g.text(10, kColName), "");
}

TEST(SieveSet, StoredNamesSelectTheirListItems) {
  GridModel g;
  ShapeSieveGrid(g);
  g.setText(1, kColName, QStringLiteral("#4"));
  g.setText(2, kColName, QStringLiteral("   "));
  g.setText(3, kColName, QStringLiteral("     Pan"));
  // Names are compared trimmed: "#4" and the padded "     Pan" find their list positions, and the
  // blank row is skipped.
  EXPECT_EQ(SelectedListItems(g), std::vector<int>({Index("#4"), Index("Pan")}));
}

TEST(WashingLoss, DifferenceThroughTheMassMask) {
  // 1234.567 - 1000 = 234.567 is shown as 234.57; a blank mass before washing counts as 0, giving
  // -12.00.
  EXPECT_EQ(WashingLoss(QStringLiteral("1234.567"), QStringLiteral("1000")).txtWl, "234.57");
  EXPECT_EQ(WashingLoss(QStringLiteral(""), QStringLiteral("12")).txtWl, "-12.00");
  // A value that overflows is refused with a message naming the field.
  const WashingLossResult bad = WashingLoss(QStringLiteral("500"), QStringLiteral("1e999"));
  EXPECT_FALSE(bad.ok);
  ASSERT_TRUE(bad.error);
  EXPECT_EQ(bad.error->text, "Dry Mass after Washing, (g) is not a number the program can use.");
}

}  // namespace
