#include "sieve/plasticity_chart.h"

#include "common/colors.h"
#include "platform/surface/rotatedtitle.h"

namespace sieve {

using surface::FillStyle;
using surface::Surface;

namespace {

const QString kPiTitle = QStringLiteral("Plasticity Index (%)");
const QString kLlTitle = QStringLiteral("Liquid Limit (%)");

void drawAxisTitles(const ChartBoxes& b) {
  Surface& outer = b.outer;
  const double H = b.plot.height();
  outer.setForeColor(vb::Color(kChartLineColor));
  outer.setFontName(QStringLiteral("Times New Roman"));
  outer.setFontSize(10);
  outer.setFontBold(false);
  // Upwards along the left side, its middle level with the plot's middle.
  outer.setCurrent(220, b.plotTop + H - (H - b.plot.textWidth(kPiTitle)) / 2);
  surface::PrintRotatedTitle(outer, kPiTitle, QStringLiteral("Times New Roman"), 14, 0, 900);
  outer.setCurrent((outer.width() - outer.textWidth(kLlTitle)) / 2 + 250,
                   outer.height() - outer.textHeight(QStringLiteral("W")) - 200);
  outer.print(kLlTitle);
  outer.setFontName(QStringLiteral("MS Sans Serif"));
  outer.setFontSize(8);
  outer.setForeColor(Qt::black);
}

struct Zone {
  const char* name;
  double ll;         // centre across, in tens of LL
  double pi;         // in tens of PI
  const char* probe; // the text whose height places it
  bool below;        // top edge half a line below the level (else centred on it)
};
const Zone kZones[] = {
    {"CH or OH", 7.5, 5.5, "CH", false}, {"MH or OH", 7.5, 1.5, "CH", false},
    {"CL or OL", 2.5, 2.5, "CL", false}, {"ML or OL", 4, 0.5, "CL", false},
    {"CL - ML", 1.5, 1, "CL", true},
};

}  // namespace

ChartUnits ChartUnitsFor(double plotWidth, double plotHeight) {
  ChartUnits u;
  u.unitX = float(plotWidth / 10);
  u.unitY = float(plotHeight / 7);
  u.height = plotHeight;
  return u;
}

ChartUnits DrawPlasticityChart(const ChartBoxes& b, std::optional<QPointF> sample) {
  Surface& outer = b.outer;
  Surface& plot = b.plot;
  const double W = plot.width(), H = plot.height();
  const ChartUnits u = ChartUnitsFor(W, H);
  const double ux = u.unitX, uy = u.unitY;

  outer.cls();
  plot.cls();
  plot.setDrawStyle(surface::DrawStyle::Solid);
  plot.setDrawWidth(1);
  plot.setForeColor(Qt::black);
  drawAxisTitles(b);

  // Grid: LL lines every 10 % with the numbers 0..100 under the plot (the
  // eleventh line lies outside the box), PI lines every 10 % with their
  // numbers beside it.
  plot.setForeColor(vb::Color(kChartGridColor));
  for (int i = 1; i <= 11; ++i) {
    plot.line(i * ux, 0, i * ux, H);
    const int value = (i - 1) * 10;
    outer.setCurrent(b.plotLeft + (i - 1) * ux - outer.textWidth(QString::number(value)) / 2 - 50,
                     b.plotTop + H + 100);
    outer.printValue(value);
  }
  const double numberHeight = outer.textHeight(QStringLiteral("10"));
  for (int i = 1; i <= 7; ++i) {
    plot.line(0, i * uy, W, i * uy);
    outer.setCurrent(b.plotLeft - 400, H - i * uy + 1.4 * numberHeight);
    outer.printValue(i * 10);
  }

  plot.setForeColor(vb::Color(kChartLineColor));
  plot.setDrawWidth(1);
  plot.line(5 * ux, 0, 5 * ux, H);  // LL = 50
  // A-line from PI 4 to LL 100, where it stands at PI 58.4.
  plot.line(kALineAtPi4 * ux, H - 0.4 * uy, 10 * ux, H - 5.84 * uy);
  // The CL-ML band: PI 4 and PI 7 from the PI axis to the A-line.
  plot.line(0, H - 0.4 * uy, kALineAtPi4 * ux, H - 0.4 * uy);
  plot.line(0, H - 0.7 * uy, kALineAtPi7 * ux, H - 0.7 * uy);

  plot.setForeColor(vb::Color(kChartZoneColor));
  for (const Zone& z : kZones) {
    const QString name = QString::fromLatin1(z.name);
    const double half = plot.textHeight(QString::fromLatin1(z.probe)) / 2;
    plot.setCurrent(z.ll * ux - plot.textWidth(name) / 2,
                    H - z.pi * uy + (z.below ? half : -half));
    plot.print(name);
  }

  if (sample && sample->y() != 0) DrawSamplePoint(plot, u, sample->x(), sample->y());
  return u;
}

void DrawSamplePoint(Surface& plot, const ChartUnits& u, double ll, double pi) {
  const QPointF at = u.map(ll, pi);
  plot.setForeColor(Qt::black);
  plot.setDrawStyle(surface::DrawStyle::Solid);
  plot.setFillStyle(FillStyle::Solid);
  plot.setFillColor(Qt::black);
  plot.circle(float(at.x()), float(at.y()), kSamplePointRadius);
  plot.setFillStyle(FillStyle::Transparent);
}

}  // namespace sieve
