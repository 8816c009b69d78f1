#pragma once
// The scale of the compaction graph and the air-void line, as plain numbers
// and texts. The window draws them: grid lines and labels at the positions
// given here (label widths are measured by the drawer on the `widthText`
// given with each label), values mapped with X(w) and Y(d) in the plot box's
// twips (origin top-left, y downwards).

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "compaction/compaction_calc.h"

namespace compaction {

// The plot box picGraph and its place in the outer box picgraph1, twips.
inline constexpr double kPlotLeft = 1560;
inline constexpr double kPlotTop = 360;
inline constexpr double kPlotWidth = 4575;
inline constexpr double kPlotHeight = 3375;
inline constexpr int kLevels = 13;
// Refuse more one-percent units across the plot than this.
inline constexpr int kMaxUnits = 1000;

struct GraphScale {
  double plotWidth = kPlotWidth;    // W
  double plotHeight = kPlotHeight;  // H
  double largestDensity = 0;        // largest point density
  double smallestDensity = 0;       // smallest positive point density
  double largestWater = 0;          // largest point water content
  double smallestWater = 0;         // smallest positive point water content
  double y0 = 0;       // density at the bottom edge: smallest - 0.01
  double rawStep = 0;  // (largest - y0) / 8
  double s = 0;        // density per level: the raw step rounded to 2 decimals
  double h = 0;        // level height: H / 13
  double d1 = 0;       // density of level 1: y0 + s
  double d13 = 0;      // density of level 13 (top edge): y0 + 13 s
  int w0 = 0;          // water content at the left edge (whole number)
  int m = 0;           // one-percent units across the plot
  double u = 0;        // unit width: W / m

  // Density levels k = 1..13: grid line from (0, k h) to (W, k h); label
  // Format(y0 + k s, "#0.00") beside the left edge at level height H - k h
  // (plot coordinates), right-aligned 200 twips left of the plot on the
  // width of widthText (Format(k x 0.2, "#0.00")).
  struct Level {
    int k = 0;
    double gridY = 0;   // k h
    double labelY = 0;  // H - k h (the label's middle)
    double density = 0;
    QString label;
    QString widthText;
  };
  std::vector<Level> levels;

  // Labelled water-content units (every k when m <= 10, even k when
  // m <= 20, k divisible by 4 above): grid line from (k u, 0) to (k u, W);
  // label " w0+k " under the plot at x = L + k u - width(widthText).
  struct Unit {
    int k = 0;
    double gridX = 0;  // k u
    int water = 0;     // w0 + k
    QString label;     // the number with a blank before and after
    QString widthText; // the number 2 k
  };
  std::vector<Unit> units;

  double X(double w) const { return (w - w0) * u; }
  double Y(double d) const { return plotHeight - (d - y0) / s * h; }
  QPointF map(double w, double d) const { return QPointF(X(w), Y(d)); }
};

struct GraphScaleResult {
  bool ok = false;
  std::optional<Message> error;
  GraphScale scale;
};

// The scale from the curve points for a plot box of plotWidth x plotHeight
// twips. Refused (with a message) when no point has a positive density or
// water content, when the densities spread so little that the step rounds
// to 0 (less than about 0.03 g/cm^3), or when the water contents spread over
// more than kMaxUnits units.
GraphScaleResult ComputeGraphScale(const std::vector<CurvePoint>& points,
                                   double plotWidth = kPlotWidth,
                                   double plotHeight = kPlotHeight);

// The labels of the optimum marks: "MDD = 1.85 g/cm^3", "OMC = 16.9 %".
QString MddLabel(double mdd);
QString OmcLabel(double omc);

// Air-void line.
//
// Water content on the line of air content `airPercent` (% of the total
// volume) at dry density d, density of water 1 g/cm^3:
//   w = ((1 - a/100) / d - 1 / Gs) x 100;
// a = 0 gives the zero-air-voids line w = (1/d - 1/Gs) x 100.
double AirVoidWaterContent(double d, double gs, double airPercent);

// Reads the percentage of a cboSr text ("0%", "20%", ...): the number before
// the first "%". Nothing when there is no "%", no number before it, or the
// number is not in 0 <= a < 100.
std::optional<double> AirVoidPercent(const QString& cboSrText);

struct AirVoidLine {
  bool ok = false;
  std::optional<Message> error;  // why no line is drawn
  double gs = 0;
  double airPercent = 0;
  QString label;       // "Zero Air Void Line (Gs = 2.65)" / "20% Air Void Line (Gs = 2.65)"
  QString widthLabel;  // the same with two blanks before "Line" (centres the label)
  std::vector<QPointF> points;  // (w, d) from the top level down to the bottom edge
};

// The air-void line across the plotted densities, from d13 (top edge) down
// to y0 (bottom edge) in steps of (d13 - d1) / 1000; x = water content, y =
// dry density. Gs is the value of txtGs; missing or not above 0 gives no
// line and a message, so does a cboSr text without a valid percentage.
AirVoidLine ComputeAirVoidLine(const QString& cboSrText, const QString& gsText,
                               const GraphScale& scale);

}  // namespace compaction
