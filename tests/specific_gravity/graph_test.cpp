// The calibration graph: its scale from the points, and what the drawing
// puts where on the two boxes, in which colour.
//
// Set SOILLAB_SCREENSHOTS to keep calibration_graph.png there for a look.
#include <gtest/gtest.h>

#include <QDir>
#include <QPainter>

#include "common/colors.h"
#include "sg_fixture.h"
#include "platform/surface/imagesurface.h"
#include "specific_gravity/specific_gravity_calc.h"
#include "specific_gravity/specific_gravity_graph.h"
#include "support/drawn_records.h"
#include "support/keep.h"

using namespace specific_gravity;
using surface::DrawRecord;

using testsupport::FindText;
using testsupport::OfKind;

namespace {

std::vector<CalibrationPoint> PointsOf(const sgtest::Points& pts) {
  GridModel g;
  sgtest::FillCalibration(g, pts);
  return ReadCalibrationPoints(g);
}

CalibrationScale ScaleOf(const sgtest::Points& pts) {
  const auto points = PointsOf(pts);
  const CalibrationScaleResult r = ComputeCalibrationScale(points, CountUsedPoints(points));
  EXPECT_TRUE(r.ok);
  return r.scale;
}

QStringList Texts(const std::vector<CalibrationScale::Label>& labels) {
  QStringList out;
  for (const auto& l : labels) out << l.text;
  return out;
}

TEST(CalibrationScale, TwoDegreeStepsWhileTenIntervalsDo) {
  const CalibrationScale g = ScaleOf({{"20.0", "665.7"}, {"25", "665.1"}, {"30.0", "664.3"}});
  EXPECT_EQ(g.xStep, 2);
  EXPECT_EQ(g.nX, 6);
  EXPECT_EQ(Texts(g.temperatureLabels),
            QStringList({" 20 ", " 22 ", " 24 ", " 26 ", " 28 ", " 30 ", " 32 "}));
  EXPECT_FLOAT_EQ(g.dx, float(kPlotWidthTw / 6));
  EXPECT_DOUBLE_EQ(g.temperatureLabels[1].at, double(g.dx));
  EXPECT_DOUBLE_EQ(g.temperatureLabels.back().at, kPlotWidthTw);
  EXPECT_EQ(g.temperatureLabels[1].widthText, "22");
  ASSERT_EQ(g.verticalLines.size(), 6u);
}

TEST(CalibrationScale, FiveDegreeStepsBeyond) {
  const CalibrationScale g = ScaleOf({{"20", "665.7"}, {"45", "662.0"}});
  EXPECT_EQ(g.xStep, 5);
  EXPECT_EQ(g.nX, 6);
  EXPECT_EQ(Texts(g.temperatureLabels),
            QStringList({" 20 ", " 25 ", " 30 ", " 35 ", " 40 ", " 45 ", " 50 "}));
  // A fractional lowest temperature carries into every label.
  EXPECT_EQ(ScaleOf({{"20.3", "665.7"}, {"24.1", "665.1"}}).temperatureLabels[1].text, " 22.3 ");
}

TEST(CalibrationScale, MassesInTenIntervalsAGramBeyondTheirRange) {
  const CalibrationScale g = ScaleOf({{"20", "665.7"}, {"25", "660.2"}, {"30", "662.5"}});
  EXPECT_EQ(g.yMin, 659);
  EXPECT_EQ(g.yMax, 667);
  EXPECT_FLOAT_EQ(g.yStep, 0.8f);
  EXPECT_EQ(Texts(g.massLabels),
            QStringList({"659.80", "660.60", "661.40", "662.20", "663.00", "663.80", "664.60",
                         "665.40", "666.20", "667.00", "659.00"}));
  EXPECT_DOUBLE_EQ(g.massLabels[0].at, kPlotHeightTw - double(g.dy));
  EXPECT_DOUBLE_EQ(g.massLabels.back().at, kPlotHeightTw);
  // The axis maps yMin to the bottom edge and yMax to the top.
  EXPECT_NEAR(g.Y(659), kPlotHeightTw, 1e-6);
  EXPECT_NEAR(g.Y(667), 0, 1e-3);
  EXPECT_NEAR(g.X(20), 0, 1e-9);
}

TEST(CalibrationScale, HeavyFlaskGetsAnAxisOfItsOwnMasses) {
  const CalibrationScale g = ScaleOf({{"20", "1260"}, {"25", "1255.4"}, {"30", "1250"}});
  EXPECT_EQ(g.yMin, 1249);
  EXPECT_EQ(g.yMax, 1261);
  EXPECT_EQ(g.massLabels.back().text, "1249.00");
  // Low masses print two whole digits at least.
  EXPECT_EQ(ScaleOf({{"20", "5.2"}, {"25", "6.1"}}).massLabels.back().text, "04.00");
}

TEST(CalibrationScale, CurveInTenthsOfADegree) {
  EXPECT_EQ(ScaleOf({{"20.0", "665.7"}, {"20.2", "665.6"}}).curveSteps, 2);
  EXPECT_EQ(ScaleOf({{"20.0", "665.7"}, {"20.1", "665.6"}}).curveSteps, 1);
  EXPECT_EQ(ScaleOf(sgtest::kFivePoints).curveSteps, 200);
}

TEST(CalibrationScale, RefusesWhatCannotBeDrawn) {
  const auto none = PointsOf({{"20", ""}});
  EXPECT_FALSE(ComputeCalibrationScale(none, 0).ok);
  const auto spread = PointsOf({{"0", "665"}, {"600", "600"}});
  const CalibrationScaleResult r = ComputeCalibrationScale(spread, 2);
  EXPECT_FALSE(r.ok);
  ASSERT_TRUE(r.error.has_value());
  EXPECT_EQ(r.error->title, "Error");
  const auto huge = PointsOf({{"20", "1e30"}, {"25", "665"}});
  EXPECT_FALSE(ComputeCalibrationScale(huge, 2).ok);
  // 495 degrees across is the widest axis.
  EXPECT_TRUE(ComputeCalibrationScale(PointsOf({{"0", "665"}, {"495", "600"}}), 2).ok);
}

// --- Drawing ---------------------------------------------------------------------

struct Boxes {
  surface::ImageSurface outer{QSizeF(kOuterWidthTw, kOuterHeightTw), 15.0, 1.0,
                              vb::Color(kGraphOuterBack)};
  surface::ImageSurface plot{QSizeF(kPlotWidthTw, kPlotHeightTw)};
  Boxes() {
    outer.setRecording(true);
    plot.setRecording(true);
  }
  CalibrationBoxes boxes() { return {outer, plot}; }
  // The outer box with the plot box pasted at its place, as the window shows them.
  QImage Composed() {
    QImage img = outer.image().copy();
    QPainter p(&img);
    p.drawImage(int(kPlotLeftTw / 15), int(kPlotTopTw / 15), plot.image());
    return img;
  }
};

PlotResult PlotOf(const sgtest::Points& pts, CurveForm form) {
  GridModel g;
  sgtest::FillCalibration(g, pts);
  return PlotCalibration(g, form);
}

TEST(CalibrationGraph, FrameAndTitles) {
  Boxes b;
  DrawCalibrationFrame(b.boxes());
  const auto plotBoxes = OfKind(b.plot, DrawRecord::Kind::Box);
  ASSERT_EQ(plotBoxes.size(), 1u);
  EXPECT_EQ(plotBoxes[0].line, QLineF(0, 0, kPlotWidthTw - 50, kPlotHeightTw - 50));
  const auto outerBoxes = OfKind(b.outer, DrawRecord::Kind::Box);
  ASSERT_EQ(outerBoxes.size(), 1u);
  EXPECT_EQ(outerBoxes[0].line, QLineF(10, 10, kOuterWidthTw - 80, kOuterHeightTw - 80));
  EXPECT_EQ(outerBoxes[0].drawWidth, 2);
  EXPECT_EQ(b.outer.drawWidth(), 1);

  const DrawRecord* vertical = FindText(b.outer, kMassAxisTitle);
  ASSERT_NE(vertical, nullptr);
  EXPECT_EQ(vertical->font.escapement, 900);
  EXPECT_EQ(vertical->font.name, "Times New Roman");
  EXPECT_EQ(vertical->color, vb::Color(0xFF0000));
  EXPECT_DOUBLE_EQ(vertical->at.x(), 250);
  // 150 twips below the place that centres it on the plot's height.
  EXPECT_DOUBLE_EQ(vertical->at.y(),
                   kPlotTopTw + (kPlotHeightTw + b.plot.textWidth(kMassAxisTitle)) / 2 + 150);

  const DrawRecord* horizontal = FindText(b.outer, kTemperatureAxisTitle);
  ASSERT_NE(horizontal, nullptr);
  EXPECT_EQ(horizontal->font.name, "Times New Roman");
  EXPECT_EQ(horizontal->font.size, 10);
  EXPECT_EQ(horizontal->color, vb::Color(0xFF0000));
  EXPECT_GT(horizontal->at.y(), kPlotTopTw + kPlotHeightTw);
  EXPECT_EQ(b.outer.font().name, "MS Sans Serif");
  EXPECT_EQ(b.outer.fontSize(), 8);
  EXPECT_EQ(b.outer.foreColor(), QColor(Qt::black));
}

TEST(CalibrationGraph, NotPlottedIsTheEmptyFrame) {
  Boxes framed, empty;
  DrawCalibrationFrame(framed.boxes());
  DrawCalibrationGraph(empty.boxes(), CalibrationGraphData{});
  EXPECT_EQ(empty.outer.records().size(), framed.outer.records().size());
  EXPECT_EQ(empty.plot.records().size(), framed.plot.records().size());
  EXPECT_TRUE(OfKind(empty.plot, DrawRecord::Kind::Circle).empty());
}

TEST(CalibrationGraph, GridLabelsMarkersAndCurve) {
  // Row 5 without a mass: rows 1..4 fitted, row 6 marked only.
  const PlotResult r = PlotOf({{"20", "665.70"}, {"25", "665.10"}, {"30", "664.30"},
                               {"35", "663.40"}, {"38", ""}, {"40", "662.20"}},
                              CurveForm::Quadratic);
  ASSERT_TRUE(r.ok);
  Boxes b;
  DrawCalibrationGraph(b.boxes(), r.graph);
  const CalibrationScale g = ComputeCalibrationScale(r.graph.points, r.graph.used).scale;

  // Grey grid: nX vertical and ten horizontal lines over the plot.
  int grey = 0;
  for (const DrawRecord& s : OfKind(b.plot, DrawRecord::Kind::Segment))
    if (s.color == vb::Color(kGraphGridColor)) ++grey;
  EXPECT_EQ(grey, g.nX + 10);
  // Labels under and beside the plot.
  for (const auto& l : g.temperatureLabels) {
    const DrawRecord* t = FindText(b.outer, l.text);
    ASSERT_NE(t, nullptr) << l.text.toStdString();
    EXPECT_GT(t->at.y(), kPlotTopTw + kPlotHeightTw);
  }
  for (const auto& l : g.massLabels) {
    const DrawRecord* t = FindText(b.outer, l.text);
    ASSERT_NE(t, nullptr) << l.text.toStdString();
    EXPECT_LT(t->bounds.right(), kPlotLeftTw);
  }

  // Markers: white, ringed in blue, 40 twips, on the six rows with a
  // reading, each with a black centre. The row past the empty mass is marked
  // too; the row with a temperature alone lies below the plot, out of sight.
  const auto circles = OfKind(b.plot, DrawRecord::Kind::Circle);
  ASSERT_EQ(circles.size(), 6u);
  for (const DrawRecord& c : circles) {
    EXPECT_EQ(c.radius, kMarkerRadiusTw);
    EXPECT_EQ(c.color, vb::Color(0xFF0000));
    EXPECT_EQ(c.fillStyle, surface::FillStyle::Solid);
    EXPECT_EQ(c.fillColor, QColor(Qt::white));
  }
  EXPECT_GT(circles[4].at.y() - kMarkerRadiusTw, kPlotHeightTw);
  EXPECT_NEAR(circles[5].at.x(), g.X(40), 1e-9);
  EXPECT_NEAR(circles[5].at.y(), g.Y(662.2), 1e-9);
  const auto points = OfKind(b.plot, DrawRecord::Kind::Point);
  ASSERT_EQ(points.size(), 6u);
  EXPECT_EQ(points[0].color, QColor(Qt::black));

  // The curve: blue segments in tenths of a degree over the fitted points'
  // temperatures (20 to 35), starting at 20.1.
  std::vector<DrawRecord> curve;
  for (const DrawRecord& s : OfKind(b.plot, DrawRecord::Kind::Segment))
    if (s.color == vb::Color(0xFF0000)) curve.push_back(s);
  ASSERT_EQ(int(curve.size()), g.curveSteps - 1);
  EXPECT_EQ(g.curveSteps, 150);
  EXPECT_NEAR(curve.front().line.x1(), g.X(20.1), 1e-9);
  EXPECT_NEAR(curve.front().line.y1(), g.Y(r.curve->MassAt(20.1)), 1e-9);
  EXPECT_NEAR(curve.back().line.x2(), g.X(35.0), 1e-6);
  EXPECT_EQ(b.plot.foreColor(), QColor(Qt::black));
}

// The mass labels stand left-aligned at one x and end at least 100 twips
// left of the plot, also with four whole digits (a 1000 mL flask); with
// three they stand where the width of "000.00" puts them.
TEST(CalibrationGraph, MassLabelsKeepClearOfThePlot) {
  const struct {
    const char* name;
    sgtest::Points points;
    const char* top;  // the highest label
  } cases[] = {
      {"500 mL flask", {{"20", "665.70"}, {"25", "665.10"}, {"30", "664.30"}}, "667.00"},
      {"1000 mL flask",
       {{"20", "1650.40"}, {"24", "1649.70"}, {"28", "1648.80"}, {"32", "1647.70"}},
       "1651.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlotResult r = PlotOf(c.points, CurveForm::Linear);
    ASSERT_TRUE(r.ok);
    Boxes b;
    DrawCalibrationGraph(b.boxes(), r.graph);
    const CalibrationScale g = ComputeCalibrationScale(r.graph.points, r.graph.used).scale;
    ASSERT_EQ(g.massLabels[9].text, QString::fromLatin1(c.top));
    double widest = b.outer.textWidth(QStringLiteral("000.00"));
    for (const auto& l : g.massLabels) widest = std::max(widest, b.outer.textWidth(l.text));
    const DrawRecord* title = FindText(b.outer, kMassAxisTitle);
    ASSERT_NE(title, nullptr);
    for (const auto& l : g.massLabels) {
      const DrawRecord* t = FindText(b.outer, l.text);
      ASSERT_NE(t, nullptr) << l.text.toStdString();
      EXPECT_NEAR(t->at.x(), kPlotLeftTw - widest - 100, 1e-6) << l.text.toStdString();
      EXPECT_LE(t->bounds.right(), kPlotLeftTw - 100 + 1e-6) << l.text.toStdString();
      EXPECT_GT(t->bounds.left(), title->bounds.right()) << l.text.toStdString();
    }
  }
}

TEST(CalibrationGraph, PointsWithoutCurveAfterAnUndecidedAutomatic) {
  const PlotResult r = PlotOf({{"20", "665.0"}, {"25", "664.0"}, {"30", "663.0"}}, CurveForm::Automatic);
  ASSERT_TRUE(r.ok);
  ASSERT_FALSE(r.graph.curve.has_value());
  Boxes b;
  DrawCalibrationGraph(b.boxes(), r.graph);
  EXPECT_EQ(OfKind(b.plot, DrawRecord::Kind::Circle).size(), 3u);
  for (const DrawRecord& s : OfKind(b.plot, DrawRecord::Kind::Segment))
    EXPECT_NE(s.color, vb::Color(0xFF0000));
}

TEST(CalibrationGraph, PixelsLandWhereTheScaleSays) {
  const PlotResult r = PlotOf(sgtest::kSevenPoints, CurveForm::Automatic);
  ASSERT_TRUE(r.ok);
  Boxes b;
  DrawCalibrationGraph(b.boxes(), r.graph);
  const QImage img = b.Composed();
  testsupport::KeepPicture(img, QStringLiteral("calibration_graph.png"));
  const CalibrationScale g = ComputeCalibrationScale(r.graph.points, r.graph.used).scale;
  // The white inside of the first marker, the grey background beside the
  // plot and a blue pixel on the curve.
  auto px = [&](double xTw, double yTw) { return QColor(img.pixel(int(xTw / 15), int(yTw / 15))); };
  const double mx = kPlotLeftTw + g.X(21.0), my = kPlotTopTw + g.Y(661.62);
  EXPECT_EQ(px(mx + 25, my), QColor(Qt::white));
  EXPECT_EQ(px(300, 300), vb::Color(kGraphOuterBack));
  int blue = 0;
  const double cy = kPlotTopTw + g.Y(r.curve->MassAt(30.0));
  for (int dy = -2; dy <= 2; ++dy)
    if (QColor(img.pixel(int((kPlotLeftTw + g.X(30.0)) / 15), int(cy / 15) + dy)) == vb::Color(0xFF0000)) ++blue;
  EXPECT_GT(blue, 0);
}

}  // namespace
