// "Plot Graph": grading points, diameters read in log size, the result
// boxes, and the refusals that leave no diameter from an earlier plot.

#include <gtest/gtest.h>

#include <cmath>

#include "print_qstring.h"
#include "sieve_fixture.h"

#include "common/numbers.h"
#include "sieve/sieve_classify.h"
#include "sieve/sieve_plot.h"

using namespace sieve;
using sievetest::Fill;
using sievetest::WashedSample;

namespace {


// The washed sample, calculated.
struct Plotted {
  // The sieve grid read by PlotGraph, and the three work grids it writes into.
  GridModel sieve;
  WorkGrids work;
  // Filling and calculating first, with the two mass texts 500.00 and 20.00, gives every row a
  // percent passing before any plot.
  Plotted() {
    WashedSample(sieve);
    Calculate(sieve, QStringLiteral("500.00"), QStringLiteral("20.00"));
  }
  PlotResult plot(PlotOptions o = {}) {
    // Every call passes the same work grids, so a second plot in one test reuses them.
    return PlotGraph(sieve, work.MSHData, work.MSH2, work.MSH3, o);
  }
};

TEST(Plot, DiametersLieOnTheDrawnCurve) {
  Plotted t;
  const PlotResult r = t.plot();
  ASSERT_TRUE(r.ok);
  // MSHData: the three sieves above the pan, as texts.
  EXPECT_EQ(t.work.MSHData.rows(), 4);
  EXPECT_EQ(t.work.MSHData.text(1, 0), "4.75");
  EXPECT_EQ(t.work.MSHData.text(1, 1), "90.0");
  EXPECT_EQ(t.work.MSHData.text(3, 0), "0.075");
  EXPECT_EQ(t.work.MSHData.text(3, 1), "9.6");
  // Interpolated in log size, as the semi-log curve is drawn.
  EXPECT_NEAR(num::Val(r.mD60), 0.784109443884107, 1e-14);
  EXPECT_NEAR(num::Val(r.mD30), 0.180861840063349, 1e-14);
  EXPECT_NEAR(num::Val(r.mD10), 0.0763057141103518, 1e-15);
  // Cu = D60 / D10 = 0.784109 / 0.076306 = 10.276, shown as 10.28; Cc = D30² / (D60 × D10) =
  // 0.032711 / 0.059832 = 0.547, shown as 0.55.
  EXPECT_EQ(r.boxes.txtD60, "  D60 = 0.784");
  EXPECT_EQ(r.boxes.txtD30, "  D30 = 0.181");
  EXPECT_EQ(r.boxes.txtD10, "  D10 = 0.076");
  EXPECT_EQ(r.boxes.txtCu, " Cu = 10.28");
  EXPECT_EQ(r.boxes.txtCc, " Cc = 0.55");
  EXPECT_FALSE(r.boxes.unlockD10);
  EXPECT_TRUE(r.enableView);
  EXPECT_TRUE(r.enableClassify);

  // D60 lies on the segment drawn between its two sieves: straight in log size.
  const double x = std::log10(num::Val(r.mD60));
  // 4.75 and 0.425 mm are the sieves passing 90 and 49.8 %, which bracket 60 %; percent taken
  // linearly in log10 size at D60 must come back to 60.
  const double x1 = std::log10(4.75), x2 = std::log10(0.425);
  EXPECT_NEAR(90 + (49.8 - 90) * (x - x1) / (x2 - x1), 60, 1e-9);

  // Markers stop at the pan; the straight curve joins the three points.
  ASSERT_EQ(r.graph.markers.size(), 3u);
  EXPECT_EQ(r.graph.markers[1].name, "#40");
  EXPECT_DOUBLE_EQ(r.graph.markers[1].sizeMm, 0.425);
  EXPECT_DOUBLE_EQ(r.graph.markers[1].percent, 49.8);
  ASSERT_EQ(r.graph.curve.size(), 3u);
  // Curve points are (size in mm, percent passing).
  EXPECT_EQ(r.graph.curve[2], QPointF(0.075, 9.6));
  EXPECT_FALSE(r.graph.smoothed);
}

// Points run from coarse to fine as (size mm, percent passing); p is the percent to read; expected
// is empty when no diameter can be read.
struct DiameterCase {
  const char* label;
  std::vector<std::pair<double, double>> points;
  double p;
  std::optional<double> expected;
};
// Lets gtest print a failing case by its label, points and expected diameter.
void PrintTo(const DiameterCase& c, std::ostream* os) {
  *os << c.label << " (D" << c.p << " of";
  for (const auto& [d, p] : c.points) *os << " " << d << " mm " << p << " %,";
  *os << " -> ";
  if (c.expected) *os << *c.expected << " mm)";
  else *os << "none)";
}

class Diameter : public ::testing::TestWithParam<DiameterCase> {};

TEST_P(Diameter, ReadsBetweenTheBracketingPointsInLogSize) {
  const DiameterCase& c = GetParam();
  std::vector<SizePercent> pts;
  // The size and percent texts are left empty; CharacteristicDiameter is given only the numbers.
  for (const auto& [d, p] : c.points) pts.push_back(SizePercent{QString(), QString(), d, p});
  const std::optional<double> d = CharacteristicDiameter(pts, c.p);
  // Presence is compared first, so a missing result fails here before it could be dereferenced.
  ASSERT_EQ(d.has_value(), c.expected.has_value());
  if (d) {
    EXPECT_NEAR(*d, *c.expected, 1e-12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Diameter,
    ::testing::Values(
        DiameterCase{"ExactlyAtASieve", {{4.75, 90}, {2.0, 60}, {0.425, 20}}, 60, 2.0},
        DiameterCase{"ExactlyAtTheFirstSieve", {{4.75, 60}, {2.0, 40}}, 60, 4.75},
        DiameterCase{"HalfWayInLogSize", {{10, 80}, {1, 40}}, 60, std::sqrt(10.0)},
        // Above the largest sieve: not extrapolated to the origin (4.75 x 60 / 50).
        DiameterCase{"CoarserThanTheLargestSieve", {{4.75, 50}, {2.0, 30}}, 60, std::nullopt},
        DiameterCase{"FinerThanTheFinestSieve", {{4.75, 90}, {0.075, 12}}, 10, std::nullopt},
        DiameterCase{"EverythingRetainedOnTheFirst", {{4.75, 0}, {2.0, 0}}, 10, std::nullopt},
        DiameterCase{"NoPoints", {}, 60, std::nullopt},
        // The first crossing counts, even on a curve that rises again.
        DiameterCase{"FirstCrossing", {{4, 90}, {2, 50}, {0.85, 70}, {0.075, 5}}, 60,
                     std::pow(10.0, std::log10(4) + (std::log10(2) - std::log10(4)) * 0.75)}),
    [](const auto& info) { return std::string(info.param.label); });

// A good plot first, then the finest sieve, row 3, raised to 25 %, so no point falls to 10 %; the
// second plot must give an empty D10 rather than the first one's.
TEST(Plot, DiameterThatCannotBeReadIsEmptyNotKeptFromTheLastPlot) {
  Plotted t;
  ASSERT_FALSE(t.plot().mD10.isEmpty());
  // A silty soil: the finest sieve now passes 25 %.
  t.sieve.setText(3, kColPassing, QStringLiteral("25.0"));
  const PlotResult r = t.plot();
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.mD10, "");
  // Without D10 the Cu and Cc boxes stay blank and the D10 box is unlocked, while D30 is still
  // read from the curve.
  EXPECT_EQ(r.boxes.txtD10, "  D10 = ");
  EXPECT_EQ(r.boxes.txtCu, " Cu = ");
  EXPECT_EQ(r.boxes.txtCc, " Cc = ");
  EXPECT_TRUE(r.boxes.unlockD10);
  EXPECT_FALSE(r.mD30.isEmpty());
}

// Diameter texts as given to BoxTexts, and the D60, Cu and Cc box texts and unlock flag expected
// back.
struct BoxCase {
  const char* label;
  const char *d60, *d30, *d10;
  const char *txtD60, *txtCu, *txtCc;
  bool unlock;
};
void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << c.label << " (D60 \"" << c.d60 << "\", D30 \"" << c.d30 << "\", D10 \"" << c.d10 << "\")";
}

class ResultBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ResultBoxes, CoefficientsOnlyFromDiametersAboveZero) {
  const BoxCase& c = GetParam();
  const DiameterBoxes b = BoxTexts(QString::fromLatin1(c.d60), QString::fromLatin1(c.d30),
                                   QString::fromLatin1(c.d10));
  EXPECT_EQ(b.txtD60, QString::fromLatin1(c.txtD60));
  EXPECT_EQ(b.txtCu, QString::fromLatin1(c.txtCu));
  EXPECT_EQ(b.txtCc, QString::fromLatin1(c.txtCc));
  EXPECT_EQ(b.unlockD10, c.unlock);
}

// FullPrecision: Cu = 1.522388 / 0.078483 = 19.40, while the rounded boxes would give 1.522 /
// 0.078 = 19.51; Cc = 0.063813 / 0.119481 = 0.53; D30Zero still gives Cu = 1.5 / 0.1 = 15.00 but a
// blank Cc; TypedText shows the text as typed and computes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultBoxes,
    ::testing::Values(
        // Cu and Cc from the full-precision texts, not the three-decimal boxes.
        BoxCase{"FullPrecision", "1.52238805970149", "0.252611940298507", "0.0784825870646766",
                "  D60 = 1.522", " Cu = 19.40", " Cc = 0.53", false},
        BoxCase{"NoD60", "", "0.3", "0.1", "  D60 = ", " Cu = ", " Cc = ", false},
        BoxCase{"D30Zero", "1.5", "0", "0.1", "  D60 = 1.500", " Cu = 15.00", " Cc = ", false},
        BoxCase{"NoD10", "1.5", "0.3", "", "  D60 = 1.500", " Cu = ", " Cc = ", true},
        BoxCase{"TypedText", "abc", "0.3", "0.1", "  D60 = abc", " Cu = ", " Cc = ", false},
        BoxCase{"TinyD10", "5", "1", "1e-320", "  D60 = 5.000", " Cu = ", " Cc = ",
                false}),
    [](const auto& info) { return std::string(info.param.label); });

// With editDiameters set, each diameter is the part of its box after "=", its leading space kept
// (mD60 is " 1.2"); Cu = 1.2 / 0.1 = 12.00 and Cc = 0.16 / (1.2 × 0.1) = 1.33.
TEST(Plot, TypedDiametersReplaceTheCurvesWithEditTicked) {
  Plotted t;
  PlotOptions o;
  o.editDiameters = true;
  o.boxD60 = QStringLiteral("  D60 = 1.2");
  o.boxD30 = QStringLiteral("  D30 =  0.4");
  o.boxD10 = QStringLiteral("0.1");  // no "=": the whole text
  const PlotResult r = t.plot(o);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.mD60, " 1.2");
  EXPECT_EQ(r.boxes.txtD60, "  D60 = 1.200");
  EXPECT_EQ(r.boxes.txtD30, "  D30 = 0.400");
  EXPECT_EQ(r.boxes.txtD10, "  D10 = 0.100");
  EXPECT_EQ(r.boxes.txtCu, " Cu = 12.00");
  EXPECT_EQ(r.boxes.txtCc, " Cc = 1.33");
}

// The smoothed curve starts on the first sieve's point and closes exactly on the finest sieve,
// which is also MSH3's last row.
TEST(Plot, SmoothedCurveEndsOnTheFinestSieve) {
  Plotted t;
  PlotOptions o;
  o.smooth = true;
  const PlotResult r = t.plot(o);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.graph.smoothed);
  ASSERT_FALSE(r.graph.curve.empty());
  EXPECT_EQ(r.graph.curve.front(), QPointF(4.75, 90));
  EXPECT_EQ(r.graph.curve.back(), QPointF(0.075, 9.6));
  EXPECT_EQ(t.work.MSH3.text(t.work.MSH3.rows() - 1, 0), "0.075");
  // D10 is the last curve row at or above 10 %: 0.085 mm, one step above
  // the finest sieve's 9.6 %.
  EXPECT_EQ(r.mD10, "0.085");
  EXPECT_EQ(r.boxes.txtD10, "  D10 = 0.085");
}

// Sieves far apart: No. 4, 10, 40 and 200 passing 90.0, 75.9, 49.8 and 9.6 %.
// Between 4.75 and 2.00 mm a curve that bends freely dips below 75.9 % and
// climbs back; less soil cannot pass a larger opening, and the diameters read
// off such a curve turned this SP-SC into an SW-SC.
TEST(Plot, SmoothingNeitherRaisesTheGradingNorChangesTheClass) {
  GridModel g;
  // Only the names are filled; the percents are typed straight into the passing column, with no
  // Calculate.
  Fill(g, {{"#4", "", ""}, {"#10", "", ""}, {"#40", "", ""}, {"#200", "", ""}, {"Pan", "", ""}});
  const char* passing[] = {"90.0", "75.9", "49.8", "9.6", "0.0"};
  for (int r = 1; r <= 5; ++r) g.setText(r, kColPassing, QString::fromLatin1(passing[r - 1]));

  auto classify = [&g](bool smooth) -> QString {
    WorkGrids work;
    PlotOptions o;
    o.smooth = smooth;
    const PlotResult plot = PlotGraph(g, work.MSHData, work.MSH2, work.MSH3, o);
    EXPECT_TRUE(plot.ok);
    if (smooth) {
      const GridModel& curve = work.MSH3;
      // Walking from 4.75 down to 0.075 mm in 0.01 mm steps gives about 468 rows.
      EXPECT_GT(curve.rows(), 400);
      for (int r = 2; r < curve.rows(); ++r) {
        EXPECT_LE(curve.value(r, 1), curve.value(r - 1, 1))
            << "rises from " << curve.text(r - 1, 0).toStdString() << " mm to "
            << curve.text(r, 0).toStdString() << " mm";
        // Stopping at the first rise reports one failure rather than one for every rising row.
        if (curve.value(r, 1) > curve.value(r - 1, 1)) break;
      }
    }
    // Limits and passing percentages are the same in both calls, so only the diameters from the
    // straight or smoothed curve can change the class.
    ClassifyInput in;
    in.txtLL = QStringLiteral("32");
    in.txtPL = QStringLiteral("21");
    in.txtP4 = QStringLiteral("90.0");
    in.txtP10 = QStringLiteral("75.9");
    in.txtP40 = QStringLiteral("49.8");
    in.txtP200 = QStringLiteral("9.6");
    in.mD60 = plot.mD60;
    in.mD30 = plot.mD30;
    in.mD10 = plot.mD10;
    in.material = QStringLiteral("Soil");
    const ClassifyResult r = Classify(in);
    EXPECT_TRUE(r.ok) << (r.error ? r.error->text.toStdString() : std::string());
    return r.txtSuscs;
  };
  EXPECT_EQ(classify(false), "SP-SC");
  EXPECT_EQ(classify(true), "SP-SC");
}

// Row numbers are grid rows of the washed sample, where row 2 holds #40; each case changes those
// cells and expects the plot refused with a message containing messagePart.
struct PlotRefusal {
  const char* label;
  std::vector<std::pair<int, const char*>> openings;  // (row, opening text)
  std::vector<std::pair<int, const char*>> passing;   // (row, percent passing text)
  bool smooth;
  const char* messagePart;
};
void PrintTo(const PlotRefusal& c, std::ostream* os) {
  *os << c.label << (c.smooth ? " (smoothed)" : " (straight)");
}

class PlotRefused : public ::testing::TestWithParam<PlotRefusal> {};

TEST_P(PlotRefused, ComputesNothing) {
  const PlotRefusal& c = GetParam();
  Plotted t;
  // The first plot succeeds, so the refused one must clear its results rather than keep them.
  ASSERT_TRUE(t.plot().ok);
  for (const auto& [row, text] : c.openings) t.sieve.setText(row, kColOpening, text);
  for (const auto& [row, text] : c.passing) t.sieve.setText(row, kColPassing, text);
  PlotOptions o;
  o.smooth = c.smooth;
  const PlotResult r = t.plot(o);
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.error);
  EXPECT_TRUE(r.error->text.contains(QString::fromLatin1(c.messagePart)))
      << r.error->text.toStdString();
  // A refused plot leaves no markers, curve, diameters or coefficients, and Classify stays
  // disabled.
  EXPECT_TRUE(r.graph.markers.empty());
  EXPECT_TRUE(r.graph.curve.empty());
  EXPECT_EQ(r.mD60, "");
  EXPECT_EQ(r.boxes.txtD60, "  D60 = ");
  EXPECT_EQ(r.boxes.txtCu, " Cu = ");
  EXPECT_FALSE(r.enableClassify);
}

// OpeningsNotFalling sets row 2's opening to 4.75, the same as row 1's, and is checked only with
// smoothing; OpeningOutOfRange uses 1e400, beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotRefused,
    ::testing::Values(
        PlotRefusal{"OneGradingPoint", {{2, "  "}}, {}, false, "at least two sieves"},
        PlotRefusal{"NotCalculated", {}, {{2, ""}}, false, "Sieve #40 has no percent passing"},
        PlotRefusal{"OpeningOutOfRange", {{2, "1e400"}}, {}, false,
                    "Sieve Opening (mm) of row 2 is not a number the program can use."},
        PlotRefusal{"OpeningsNotFalling", {{2, "4.75"}}, {}, true, "fall from row to row"}),
    [](const auto& info) { return std::string(info.param.label); });

// Row 2's "#11" is not in the catalogue and is skipped; blank row 4 ends the read, so #200 on row
// 5 is never counted, leaving #4 and #40.
TEST(Plot, MarkersSkipUnknownNamesAndStopAtABlankName) {
  GridModel g;
  Fill(g, {{"#4", "1", "2"}, {"#10", "1", "2"}, {"#40", "1", "2"}});
  g.setText(2, kColName, QStringLiteral("     #11"));  // stored text outside the catalogue
  g.setText(1, kColPassing, QStringLiteral("80.0"));
  g.setText(3, kColPassing, QStringLiteral("20.0"));
  g.setText(5, kColName, QStringLiteral("     #200"));  // after the blank row 4
  const std::vector<GradingMarker> m = ReadMarkers(g);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].name, "#4");
  EXPECT_EQ(m[1].name, "#40");
  EXPECT_DOUBLE_EQ(m[1].percent, 20);
}

}  // namespace
