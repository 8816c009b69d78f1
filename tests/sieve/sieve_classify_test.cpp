// USCS and AASHTO classification: boundary tables (each boundary, the A-line,
// non-plastic soils, two-decimal comparisons), group index cases, and the
// classify command's preconditions and summary entry.

#include <gtest/gtest.h>

#include <cmath>

#include "print_qstring.h"

#include "sieve/sieve_classify.h"

using namespace sieve;

namespace {

// Dereferences ReadLimits' result, so it may be used only for limits that read; blank ones read as
// nothing.
Limits L(const char* ll, const char* pl) { return *ReadLimits(ll, pl); }

// One classification case: percent passing No. 4 and No. 200, the limits as typed, the D60, D30
// and D10 diameters, and the expected symbol and name.
struct UscsCase {
  const char* label;
  double p4, p200;
  const char *ll, *pl;
  double d60, d30, d10;
  const char* symbol;
  const char* name;
};
// Googletest calls this PrintTo to show the case's inputs when a case fails.
void PrintTo(const UscsCase& c, std::ostream* os) {
  *os << c.label << " (P4 " << c.p4 << ", P200 " << c.p200 << ", LL " << c.ll << ", PL " << c.pl
      << ", D60/30/10 " << c.d60 << "/" << c.d30 << "/" << c.d10 << " -> " << c.symbol << ")";
}

class Uscs : public ::testing::TestWithParam<UscsCase> {};

TEST_P(Uscs, SymbolAndName) {
  const UscsCase& c = GetParam();
  UscsInput in;
  in.p4 = c.p4;
  in.p200 = c.p200;
  in.limits = L(c.ll, c.pl);
  in.d60 = c.d60;
  in.d30 = c.d30;
  in.d10 = c.d10;
  const UscsResult r = ClassifyUscs(in);
  // On a refusal the error text is printed so the failing case shows why.
  ASSERT_TRUE(r.ok) << (r.error ? r.error->text.toStdString() : std::string());
  EXPECT_EQ(r.symbol, QString::fromLatin1(c.symbol));
  EXPECT_EQ(r.name, QString::fromLatin1(c.name));
}

// Diameters of a well-graded sand (Cu 6.67, Cc 1.16) and a poorly graded one
// (Cu 12, Cc 0.75).
constexpr double kW60 = 0.6, kW30 = 0.25, kW10 = 0.09;
constexpr double kP60 = 6.0, kP30 = 1.5, kP10 = 0.5;

// A-line is PI = 0.73 (LL - 20): LL 26 gives 4.38, so PL 21.62 (PI 4.38) lies on it and 21.63 (PI
// 4.37) below it; Cu = D60 / D10 and Cc = D30² / (D60 * D10), so SandCu6Cc1 gives Cu 0.6 / 0.1 = 6
// and Cc 0.06 / 0.06 = 1, SandCu6Cc3 gives Cc 3, SandCu5_99 gives Cu 5.99 with Cc 1.5, and
// GravelCu4Cc1 gives Cu 8 / 2 = 4 and Cc 16 / 16 = 1.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, Uscs,
    ::testing::Values(
        // Coarse or fine at 50 % passing No. 200.
        UscsCase{"P200At50IsFine", 100, 50, "40", "20", 0, 0, 0, "CL", "Sandy lean clay"},
        UscsCase{"P200At49_99IsCoarse", 100, 49.99, "40", "20", 0, 0, 0, "SC", "Clayey sand"},
        // Fines: below 5 the gradation alone, 5 to 12 both, above 12 the fines alone.
        UscsCase{"P200At4_99", 95, 4.99, "30", "25", kW60, kW30, kW10, "SW", "Well-graded sand"},
        UscsCase{"P200At5", 95, 5, "30", "25", kW60, kW30, kW10, "SW-SM",
                 "Well-graded sand with silt"},
        UscsCase{"P200At12", 95, 12, "30", "25", kW60, kW30, kW10, "SW-SM",
                 "Well-graded sand with silt"},
        UscsCase{"P200At12_01", 95, 12.01, "30", "25", 0, 0, 0, "SM", "Silty sand"},
        // Sand when half the coarse fraction or more passes No. 4.
        UscsCase{"HalfTheCoarseIsSand", 50, 0, "30", "25", kP60, kP30, kP10, "SP",
                 "Poorly-graded sand with gravel"},
        UscsCase{"JustLessIsGravel", 49.99, 0, "30", "25", kP60, kP30, kP10, "GP",
                 "Poorly-graded gravel with sand"},
        // High plasticity from LL 50.
        UscsCase{"LLAt50", 100, 90, "50", "20", 0, 0, 0, "CH", "Fat clay"},
        UscsCase{"LLAt49_99", 100, 90, "49.99", "35", 0, 0, 0, "ML", "Silt"},
        // The CL-ML band: PI 4 to 7 on or above the A-line.
        UscsCase{"PIAt7", 100, 90, "25", "18", 0, 0, 0, "CL-ML", "Silty clay"},
        UscsCase{"PIJustAbove7", 100, 90, "25", "17.99", 0, 0, 0, "CL", "Lean clay"},
        UscsCase{"PIOnTheALine", 100, 90, "26", "21.62", 0, 0, 0, "CL-ML", "Silty clay"},
        UscsCase{"PIJustBelowTheALine", 100, 90, "26", "21.63", 0, 0, 0, "ML", "Silt"},
        UscsCase{"PIAt4BelowTheALine", 100, 90, "30", "26", 0, 0, 0, "ML", "Silt"},
        // Gradation: Cu >= 6 (sand) or 4 (gravel) with 1 <= Cc <= 3.
        UscsCase{"SandCu6Cc1", 100, 2, "30", "25", 0.6, std::sqrt(0.06), 0.1, "SW",
                 "Well-graded sand"},
        UscsCase{"SandCu6Cc3", 100, 2, "30", "25", 0.6, std::sqrt(0.18), 0.1, "SW",
                 "Well-graded sand"},
        UscsCase{"SandCu5_99", 100, 2, "30", "25", 0.599, std::sqrt(0.08985), 0.1, "SP",
                 "Poorly-graded sand"},
        UscsCase{"GravelCu4Cc1", 20, 2, "30", "25", 8, 4, 2, "GW", "Well-graded gravel with sand"},
        // 15 % of the other coarse fraction takes the name that mentions it.
        UscsCase{"Gravel15InASand", 85, 2, "30", "25", kW60, kW30, kW10, "SW",
                 "Well-graded sand with gravel"},
        UscsCase{"Sand15InAGravel", 17, 2, "30", "25", 8, 4, 2, "GW",
                 "Well-graded gravel with sand"},
        // Fine-grained names: 85 % passing is "with sand", 70 % "sandy".
        UscsCase{"P200At85_01", 100, 85.01, "40", "20", 0, 0, 0, "CL", "Lean clay"},
        UscsCase{"P200At85", 100, 85, "40", "20", 0, 0, 0, "CL", "Lean clay with sand"},
        UscsCase{"P200At70_01", 100, 70.01, "40", "20", 0, 0, 0, "CL", "Lean clay with sand"},
        UscsCase{"P200At70", 100, 70, "40", "20", 0, 0, 0, "CL", "Sandy lean clay"},
        UscsCase{"GravellyLittleSand", 60, 55, "40", "20", 0, 0, 0, "CL",
                 "Gravelly lean clay"},
        UscsCase{"GravellyWithSandAt15", 70, 55, "60", "20", 0, 0, 0, "CH",
                 "Gravelly fat clay with sand"},
        // Non-plastic: "NP", or a plastic limit above the liquid limit.
        UscsCase{"PlasticAboveLiquid", 100, 90, "30", "35", 0, 0, 0, "ML", "Silt"},
        UscsCase{"NonPlasticTyped", 100, 60, "35", "NP", 0, 0, 0, "ML", "Sandy silt"},
        UscsCase{"NonPlasticSand", 100, 8, "NP", "NP", kP60, kP30, kP10, "SP-SM",
                 "Poorly-graded sand with silt"},
        // Clayey fines in the CL-ML zone: the name says silty clay.
        UscsCase{"DualInTheClMlZone", 95, 8, "25", "19", kW60, kW30, kW10, "SW-SC",
                 "Well-graded sand with silty clay"},
        UscsCase{"DualAboveTheZone", 70, 8, "40", "20", kW60, kW30, kW10, "SW-SC",
                 "Well-graded sand with clay and gravel"},
        UscsCase{"SiltyClayeySand", 95, 20, "25", "19", 0, 0, 0, "SC-SM", "Silty, clayey sand"},
        UscsCase{"SiltyClayeyGravel", 30, 20, "25", "19", 0, 0, 0, "GC-GM",
                 "Silty, clayey gravel"},
        UscsCase{"ClayeyGravelInTheZone", 20, 8, "25", "19", 8, 4, 2, "GW-GC",
                 "Well-graded gravel with silty clay"},
        // The washed sample with LL 30, PL 20 and its log-read diameters.
        UscsCase{"WashedSample", 90, 9.6, "30", "20", 0.784109443884107, 0.180861840063349,
                 0.0763057141103518, "SP-SC", "Poorly-graded sand with clay"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Uscs, GradationWithoutDiametersIsRefused) {
  UscsInput in;
  in.p4 = 95;
  in.p200 = 3;
  in.limits = L("30", "25");
  // d10 is left at UscsInput's default, which ClassifyUscs treats as a diameter it could not read;
  // with 3% fines the gradation is needed, so the call is refused.
  in.d60 = 0.6;
  in.d30 = 0.2;
  const UscsResult r = ClassifyUscs(in);
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->title, "Soil Classification");
  EXPECT_TRUE(r.error->text.contains("D10 could not be read")) << r.error->text.toStdString();
  // Above 12 % fines the gradation is not needed.
  in.p200 = 20;
  EXPECT_TRUE(ClassifyUscs(in).ok);
}

TEST(Limits, BlankNonPlasticAndTwoDecimalIndex) {
  // A blank or all-space limit does not read at all, rather than counting as zero or non-plastic.
  EXPECT_FALSE(ReadLimits("", "20"));
  EXPECT_FALSE(ReadLimits("35", "   "));
  const Limits l = L("32.02", "22.02");
  EXPECT_FALSE(l.nonPlastic);
  // 32.02 - 22.02 is not exactly 10 in double arithmetic, so the index is compared after Round2.
  EXPECT_EQ(Round2(l.pi), 10);
  EXPECT_EQ(PlasticityIndexText(L("35.2", "20.1")), "15.1");
  // "np" is accepted in lower case, and a plastic limit equal to the liquid limit also reads as
  // NP.
  EXPECT_EQ(PlasticityIndexText(L("30", "np")), "NP");
  EXPECT_EQ(PlasticityIndexText(L("30", "30")), "NP");
  EXPECT_EQ(L("NP", "NP").pi, 0);
}

// One AASHTO case: percent passing No. 10, No. 40 and No. 200, the limits as typed, and the
// expected group text with its index and the description.
struct AashtoCase {
  const char* label;
  double p10, p40, p200;
  const char *ll, *pl;
  const char* text;
  const char* description;
};
// Googletest calls this PrintTo to show the case's inputs when a case fails.
void PrintTo(const AashtoCase& c, std::ostream* os) {
  *os << c.label << " (P10 " << c.p10 << ", P40 " << c.p40 << ", P200 " << c.p200 << ", LL "
      << c.ll << ", PL " << c.pl << " -> " << c.text << ")";
}

class Aashto : public ::testing::TestWithParam<AashtoCase> {};

TEST_P(Aashto, GroupAndIndex) {
  const AashtoCase& c = GetParam();
  const AashtoResult r = ClassifyAashto(c.p10, c.p40, c.p200, L(c.ll, c.pl));
  EXPECT_EQ(r.text, QString::fromLatin1(c.text));
  EXPECT_EQ(r.description, QString::fromLatin1(c.description));
}

// Group index is (F - 35)(0.2 + 0.005 (LL - 40)) + 0.01 (F - 15)(PI - 10), with F the percent
// passing No. 200: F 57, LL 42, PI 18 gives 4.62 + 3.36 = 7.98, which reads 8; F 37.5, LL 40, PI
// 10 gives exactly 0.5, which rounds up to 1; F 100, LL 100, PI 60 gives 32.5 + 42.5 = 75; A-2-7
// with F 30, PI 25 uses only the second term, 0.01 * 15 * 15 = 2.25, which reads 2.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, Aashto,
    ::testing::Values(
        AashtoCase{"ClayeySiltClay", 100, 90, 60, "45", "25", "A-7-6(10)", "Clayey soils"},
        // Granular up to 35 % passing No. 200, silt-clay above: no gap.
        AashtoCase{"P200At35IsGranular", 100, 60, 35, "30", "25", "A-2-4(0)",
                   "Silty gravel and sand"},
        AashtoCase{"P200At35_5IsSiltClay", 100, 60, 35.5, "30", "25", "A-4(0)", "Silty soils"},
        AashtoCase{"A75At36_5", 100, 60, 36.5, "45", "33", "A-7-5(1)", "Clayey soils"},
        AashtoCase{"A76At36_5", 100, 60, 36.5, "45", "29", "A-7-6(2)", "Clayey soils"},
        // A-1 tested up to PI 6.
        AashtoCase{"A1aAtPI6", 40, 25, 10, "26", "20", "A-1-a(0)", "Stone or gravel fragments"},
        AashtoCase{"A1bAtP40_50", 100, 50, 10, "NP", "NP", "A-1-b(0)", "Gravel and sand mixtures"},
        AashtoCase{"A1aNeverTakesAnIndex", 0, 0, 0, "1", "0", "A-1-a(0)",
                   "Stone or gravel fragments"},
        // non-plastic, more than 50 % passing No. 40, at most 10 % No. 200.
        AashtoCase{"A3", 100, 51, 10, "NP", "NP", "A-3(0)", "Fine sand that is non-plastic"},
        AashtoCase{"A3AtP40_50_9", 100, 50.9, 10, "20", "25", "A-3(0)",
                   "Fine sand that is non-plastic"},
        AashtoCase{"NotA3AtP200_10_01", 100, 60, 10.01, "NP", "NP", "A-2-4(0)",
                   "Silty gravel and sand"},
        // LL 40 or below, above 40; PI 10 or below, above 10.
        AashtoCase{"LLAt40", 100, 80, 20, "40", "34", "A-2-4(0)", "Silty gravel and sand"},
        AashtoCase{"LLAt40_5", 100, 80, 20, "40.5", "34", "A-2-5(0)", "Silty gravel and sand"},
        AashtoCase{"LLAt41", 100, 80, 20, "41", "35", "A-2-5(0)", "Silty gravel and sand"},
        AashtoCase{"PIAt10_02Minus", 100, 80, 20, "32.02", "22.02", "A-2-4(0)",
                   "Silty gravel and sand"},
        AashtoCase{"PIAt10_5", 100, 80, 20, "30", "19.5", "A-2-6(0)", "Clayey gravel and sand"},
        AashtoCase{"A27TakesThePIPart", 100, 80, 30, "50", "25", "A-2-7(2)",
                   "Clayey gravel and sand"},
        AashtoCase{"A6", 100, 80, 50, "35", "20", "A-6(4)", "Clayey soils"},
        AashtoCase{"A5", 100, 80, 50, "45", "38", "A-5(2)", "Silty soils"},
        // PI equal to LL - 30 is A-7-5.
        AashtoCase{"PIAtLLMinus30", 100, 90, 60, "50", "30", "A-7-5(11)", "Clayey soils"},
        // Group index: unrounded terms, rounded once, half up, no upper bound.
        AashtoCase{"GIOfF57LL42PL24", 100, 90, 57, "42", "24", "A-7-6(8)", "Clayey soils"},
        AashtoCase{"GIFromUnroundedTerms", 100, 90, 37.5, "45", "33", "A-7-5(1)",
                   "Clayey soils"},
        AashtoCase{"GIHalfRoundsUp", 100, 90, 37.5, "40", "30", "A-4(1)", "Silty soils"},
        AashtoCase{"GIWithoutBounds", 100, 100, 100, "100", "40", "A-7-5(75)", "Clayey soils"},
        AashtoCase{"GINegativeIsZero", 100, 90, 40, "20", "15", "A-4(0)", "Silty soils"},
        AashtoCase{"GINonPlasticIsZero", 100, 95, 90, "35", "NP", "A-4(0)", "Silty soils"}),
    [](const auto& info) { return std::string(info.param.label); });

// The same percentages as the washed sample in the grading tests, and diameters read from its
// curve, with LL 30 and PL 20.
ClassifyInput WashedSampleInput() {
  ClassifyInput in;
  in.txtLL = QStringLiteral("30");
  in.txtPL = QStringLiteral("20");
  in.txtP4 = QStringLiteral("90.0");
  in.txtP10 = QStringLiteral("70.0");
  in.txtP40 = QStringLiteral("49.8");
  in.txtP200 = QStringLiteral("9.6");
  in.mD60 = QStringLiteral("0.784109443884107");
  in.mD30 = QStringLiteral("0.180861840063349");
  in.mD10 = QStringLiteral("0.0763057141103518");
  in.material = QStringLiteral("Soil");
  return in;
}

TEST(Classify, WashedSampleByBothSystems) {
  const ClassifyResult r = Classify(WashedSampleInput());
  ASSERT_TRUE(r.ok);
  // PI 10, LL 30 and 9.6% fines make the sample A-2-4 with index 0.
  EXPECT_EQ(r.txtSuscs, "SP-SC");
  EXPECT_EQ(r.txtNuscs, "Poorly-graded sand with clay");
  EXPECT_EQ(r.txtSaash, "A-2-4(0)");
  EXPECT_EQ(r.txtMtype, "Silty gravel and sand");
  EXPECT_EQ(r.piText, "10");
  ASSERT_TRUE(r.chartPoint);
  // The chart point is (LL, PI).
  EXPECT_EQ(*r.chartPoint, QPointF(30, 10));
  ASSERT_TRUE(r.summary);
  EXPECT_EQ(r.summary->recordText, " 1");
  // Gravel is 100 - P4 = 10, sand is P4 - P200 = 90.0 - 9.6 = 80.4, and finer is P200 as given.
  EXPECT_EQ(r.summary->gravel, "10");
  EXPECT_EQ(r.summary->sand, "80.4");
  EXPECT_EQ(r.summary->finer, "9.6");
  EXPECT_EQ(r.summary->uscs, "SP-SC");
  EXPECT_EQ(r.summary->aashto, "A-2-4(0)");
}

TEST(Classify, SummaryFractionsRoundedFinesNot) {
  ClassifyInput in = WashedSampleInput();
  in.txtP4 = QStringLiteral("87.456");
  in.txtP200 = QStringLiteral("12.123");
  in.material = QStringLiteral("Crush");
  const ClassifyResult r = Classify(in);
  ASSERT_TRUE(r.ok);
  ASSERT_TRUE(r.summary);
  // Material "Crush" gets record text " 2", where "Soil" gets " 1".
  EXPECT_EQ(r.summary->recordText, " 2");
  // 100 - 87.456 = 12.544 reads 12.54 and 87.456 - 12.123 = 75.333 reads 75.33, while finer keeps
  // all three decimals as typed.
  EXPECT_EQ(r.summary->gravel, "12.54");
  EXPECT_EQ(r.summary->sand, "75.33");
  EXPECT_EQ(r.summary->finer, "12.123");
  // Any other material: classified, nothing for the summary.
  in.material = QStringLiteral("Rock");
  const ClassifyResult other = Classify(in);
  EXPECT_TRUE(other.ok);
  EXPECT_FALSE(other.summary);
}

TEST(Classify, NonPlasticSoilHasNoChartPoint) {
  ClassifyInput in = WashedSampleInput();
  // The limit is trimmed before it is read, so " NP " is non-plastic; the fines then count as
  // silty, turning SP-SC into SP-SM, and no chart point is given.
  in.txtPL = QStringLiteral(" NP ");
  const ClassifyResult r = Classify(in);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.piText, "NP");
  EXPECT_FALSE(r.chartPoint);
  EXPECT_EQ(r.txtSuscs, "SP-SM");
}

// Percentages that no plot has read since they changed: the diameters cannot
// be theirs, so nothing is classified; blank limits are still named first.
TEST(Classify, WaitsForThePlotOfTheCurrentGrading) {
  ClassifyInput in = WashedSampleInput();
  in.plotted = false;
  const ClassifyResult r = Classify(in);
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->title, "Soil Classification");
  EXPECT_EQ(r.error->text, "Please press Plot Graph before Classify.");
  EXPECT_EQ(r.txtSuscs, "");
  EXPECT_FALSE(r.summary);
  in.txtPL = QStringLiteral(" ");
  const ClassifyResult blank = Classify(in);
  ASSERT_TRUE(blank.error);
  EXPECT_EQ(blank.error->text, "Please input liquid limit and plastic limit before.");
}

// One refused input: the limits, the four percentages and D10 as typed, and a part of the expected
// message.
struct ClassifyRefusal {
  const char* label;
  const char *ll, *pl, *p4, *p10, *p40, *p200, *d10;
  const char* text;
};
// Googletest calls this PrintTo to show the case's inputs when a case fails.
void PrintTo(const ClassifyRefusal& c, std::ostream* os) {
  *os << c.label << " (LL \"" << c.ll << "\", PL \"" << c.pl << "\", P4/10/40/200 \"" << c.p4
      << "\"/\"" << c.p10 << "\"/\"" << c.p40 << "\"/\"" << c.p200 << "\", D10 \"" << c.d10 << "\")";
}

class ClassifyRefused : public ::testing::TestWithParam<ClassifyRefusal> {};

TEST_P(ClassifyRefused, SaysWhyAndClassifiesNothing) {
  const ClassifyRefusal& c = GetParam();
  // Starts from the valid washed sample, so only the fields this case changes can cause the
  // refusal.
  ClassifyInput in = WashedSampleInput();
  in.txtLL = c.ll;
  in.txtPL = c.pl;
  in.txtP4 = c.p4;
  in.txtP10 = c.p10;
  in.txtP40 = c.p40;
  in.txtP200 = c.p200;
  in.mD10 = c.d10;
  const ClassifyResult r = Classify(in);
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.error);
  EXPECT_EQ(r.error->title, "Soil Classification");
  EXPECT_TRUE(r.error->text.contains(QString::fromLatin1(c.text))) << r.error->text.toStdString();
  EXPECT_EQ(r.txtSuscs, "");
  EXPECT_EQ(r.txtSaash, "");
  EXPECT_FALSE(r.summary);
}

// Missing sieves are named together in one message ("No. 10, No. 40"); a percentage that is not a
// number, such as "abc", is reported like a missing sieve; a limit that overflows is named in its
// own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassifyRefused,
    ::testing::Values(
        ClassifyRefusal{"NoLimits", "", "20", "90.0", "70.0", "49.8", "9.6", "0.07",
                        "Please input liquid limit and plastic limit before."},
        ClassifyRefusal{"LimitOutOfRange", "1e999", "20", "90.0", "70.0", "49.8", "9.6", "0.07",
                        "Liquid Limit (LL) is not a number the program can use."},
        ClassifyRefusal{"NoNo200", "30", "20", "90.0", "70.0", "49.8", "", "0.07",
                        "the percent passing the No. 200 sieve. Please add #200"},
        ClassifyRefusal{"NoNo10NoNo40", "30", "20", "90.0", " ", "", "9.6", "0.07",
                        "the percent passing the No. 10, No. 40 sieves. Please add #10, #40"},
        ClassifyRefusal{"PercentNotANumber", "30", "20", "abc", "70.0", "49.8", "9.6", "0.07",
                        "Please add #4"},
        ClassifyRefusal{"NoD10ForTheGradation", "30", "20", "90.0", "70.0", "49.8", "9.6", "",
                        "D10 could not be read"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
