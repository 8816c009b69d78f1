/*
 * Paints the program's icons and pictures with QPainter. Each icon routine draws on a 64 by 64
 * design grid: Render scales that grid onto a transparent square pixmap, and MakeIcon bundles
 * seven such sizes into one QIcon. TestIcon picks a drawing by its menu stem. The splash, about
 * banner and about-tests pictures build fixed-size pixmaps from gradients, text, the logo and
 * those test icons. The routines share only constant colours and small helpers, and each call
 * renders its picture anew.
 */
#include "common/artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace artwork {
namespace {

// Every icon is drawn on a 64 x 64 design grid and scaled to the pixmap.
constexpr int kGrid = 64;

using Drawing = std::function<void(QPainter&)>;

// The pixmap holds sizePx times ratio device pixels but reports sizePx logical pixels, and the
// painter's scale maps the grid onto sizePx: at size 16 the factor is 0.25, so grid point 32 lands
// at 8.
QPixmap Render(const Drawing& draw, int sizePx, qreal ratio = 1.0) {
  QPixmap pm(QSize(sizePx, sizePx) * ratio);
  pm.setDevicePixelRatio(ratio);
  // Starts fully transparent so whatever the drawing leaves untouched shows what lies behind the
  // icon.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(qreal(sizePx) / kGrid, qreal(sizePx) / kGrid);
  draw(p);
  return pm;
}

// Renders the drawing once per listed size, always at ratio 1, so each size is drawn sharp at its
// own resolution instead of one pixmap being resampled.
QIcon MakeIcon(const Drawing& draw) {
  QIcon icon;
  for (int size : {16, 20, 24, 32, 40, 48, 64}) icon.addPixmap(Render(draw, size));
  return icon;
}

// Shared palette of one outline colour and three shades each of soil and steel, used by the test
// and material icons so they match.
const QColor kOutline(45, 52, 64);
const QColor kSoil(141, 98, 62);
const QColor kSoilDark(104, 70, 42);
const QColor kSoilLight(196, 156, 104);
const QColor kSteelLight(226, 232, 238);
const QColor kSteel(160, 172, 184);
const QColor kSteelDark(104, 116, 130);

// Round caps and joins soften line ends at small sizes; widths are in grid units, so 2.2 becomes
// 0.55 px at 16 px and 2.2 px at 64 px.
QPen Outline(qreal w = 2.2) { return QPen(kOutline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Horizontal gradient from x0 to x1: dark at the left, brightest at 0.35 of the way, medium at the
// right, giving a lit metal side.
QLinearGradient Metal(qreal x0, qreal x1) {
  QLinearGradient g(x0, 0, x1, 0);
  g.setColorAt(0.0, kSteelDark);
  g.setColorAt(0.35, kSteelLight);
  g.setColorAt(1.0, kSteel);
  return g;
}

// A cylinder seen slightly from above: body from y0 to y1, rim ellipse ry.
void Cylinder(QPainter& p, qreal x, qreal y0, qreal w, qreal y1, qreal ry, const QBrush& body,
              const QBrush& top) {
  // The outline runs down the left side, along the front half of the bottom rim, up the right side
  // and along the front half of the top rim, so the wall's ends are curved; ry is the rim
  // ellipse's half-height.
  QPainterPath path;
  path.moveTo(x, y0);
  path.lineTo(x, y1);
  path.arcTo(QRectF(x, y1 - ry, w, 2 * ry), 180, 180);
  path.lineTo(x + w, y0);
  path.arcTo(QRectF(x, y0 - ry, w, 2 * ry), 0, -180);
  // Sets its own pen, replacing whatever the caller left, and leaves the top brush in force
  // afterwards.
  p.setPen(Outline());
  p.setBrush(body);
  p.drawPath(path);
  // The full top ellipse is drawn after the body so it covers the wall's upper edge; with
  // Qt::NoBrush, as for the upper sieve, only its outline shows.
  p.setBrush(top);
  p.drawEllipse(QRectF(x, y0 - ry, w, 2 * ry));
}

// Liquid limit cup on its base, with a grooved soil pat.
void DrawAtterberg(QPainter& p) {
  p.setPen(Outline());
  QLinearGradient base(0, 46, 0, 58);
  base.setColorAt(0, QColor(84, 96, 110));
  base.setColorAt(1, QColor(44, 52, 62));
  p.setBrush(base);
  p.drawRoundedRect(QRectF(5, 46, 54, 12), 3, 3);
  // The brass cup.
  QPainterPath cup;
  // A bowl from rim to rim whose curve dips to about y 38, closed by a straight edge at y 22.
  cup.moveTo(8, 22);
  cup.cubicTo(10, 44, 54, 44, 56, 22);
  cup.closeSubpath();
  QLinearGradient brass(8, 0, 56, 0);
  brass.setColorAt(0, QColor(168, 118, 30));
  brass.setColorAt(0.4, QColor(246, 206, 110));
  brass.setColorAt(1, QColor(176, 128, 40));
  p.setBrush(brass);
  p.drawPath(cup);
  // Soil pat with the groove cut through its middle.
  QPainterPath pat;
  pat.moveTo(11, 23);
  pat.cubicTo(14, 36, 50, 36, 53, 23);
  pat.closeSubpath();
  QPainterPath groove;
  groove.moveTo(28, 21);
  groove.lineTo(32, 36);
  groove.lineTo(36, 21);
  groove.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(kSoil);
  // Subtracting the groove leaves a V-shaped gap in the pat through which the brass shows.
  p.drawPath(pat.subtracted(groove));
  p.setPen(Outline(1.6));
  p.setBrush(Qt::NoBrush);
  // Strokes the rim line again over the top of the pat, which was filled without a pen.
  p.drawLine(QPointF(8, 22), QPointF(56, 22));
  // Hinge pin and the crank.
  p.setPen(Outline(2.6));
  p.drawLine(QPointF(32, 40), QPointF(32, 46));
  p.setBrush(QColor(214, 60, 50));
  p.setPen(Outline(1.8));
  p.drawEllipse(QPointF(52, 40), 4.5, 4.5);
}

// A stack of two test sieves with the mesh on top.
void DrawSieve(QPainter& p) {
  // The lower sieve is drawn first so the upper one overlaps its rim; the upper one's top is left
  // unfilled for the mesh.
  Cylinder(p, 8, 38, 48, 52, 7, Metal(8, 56), QBrush(QColor(190, 198, 206)));
  Cylinder(p, 8, 20, 48, 36, 7, Metal(8, 56), Qt::NoBrush);
  // Mesh inside the top rim.
  const QRectF rim(10, 15, 44, 10);
  QPainterPath clip;
  clip.addEllipse(rim);
  // save and restore bracket the clip so the rim outline drawn afterwards is not cut to the
  // ellipse.
  p.save();
  p.setClipPath(clip);
  p.fillRect(rim, QColor(236, 240, 244));
  p.setPen(QPen(kSteelDark, 0.9));
  // Wires every 3.2 units across and 2.4 down run past the rim rectangle; the clip trims them to
  // the ellipse.
  for (qreal x = 10; x <= 54; x += 3.2) p.drawLine(QPointF(x, 14), QPointF(x, 26));
  for (qreal y = 15; y <= 26; y += 2.4) p.drawLine(QPointF(9, y), QPointF(55, y));
  p.setPen(Qt::NoPen);
  const QPointF grains[] = {{20, 20}, {26, 18}, {33, 21}, {40, 19}, {45, 22}, {29, 23}, {37, 17}};
  // Seven grains alternating the two soil shades by index; the count matches the array.
  for (int i = 0; i < 7; ++i) {
    p.setBrush(i % 2 ? kSoil : kSoilDark);
    p.drawEllipse(grains[i], 2.2, 1.7);
  }
  p.restore();
  p.setPen(Outline());
  p.setBrush(Qt::NoBrush);
  // The rim is outlined two units outside the clipped area so its stroke covers the mesh's edge.
  p.drawEllipse(rim.adjusted(-2, -2, 2, 2));
  // Fines falling through.
  p.setPen(Qt::NoPen);
  p.setBrush(kSoilLight);
  for (const QPointF& c : {QPointF(24, 58), QPointF(32, 60), QPointF(40, 58)}) p.drawEllipse(c, 1.6, 1.6);
}

// Volumetric flask with water over a layer of soil.
void DrawSpecificGravity(QPainter& p) {
  QPainterPath flask;
  flask.moveTo(27, 4);
  flask.lineTo(37, 4);
  flask.lineTo(37, 24);
  flask.cubicTo(56, 28, 60, 50, 48, 58);
  flask.lineTo(16, 58);
  flask.cubicTo(4, 50, 8, 28, 27, 24);
  flask.closeSubpath();
  // Layers go back to front: the empty flask, then water clipped to the flask from y 32 down, then
  // soil from y 49 down, each later fill covering the earlier.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 248, 255));
  p.drawPath(flask);
  QPainterPath water;
  water.addRect(QRectF(0, 32, 64, 32));
  QLinearGradient wg(0, 32, 0, 58);
  wg.setColorAt(0, QColor(120, 190, 250));
  wg.setColorAt(1, QColor(40, 120, 210));
  p.setBrush(wg);
  p.drawPath(flask.intersected(water));
  QPainterPath soil;
  soil.addRect(QRectF(0, 49, 64, 16));
  p.setBrush(kSoil);
  p.drawPath(flask.intersected(soil));
  // The outline is stroked last so no fill covers the glass edge; the line at y 4 widens the mouth
  // into a lip.
  p.setBrush(Qt::NoBrush);
  p.setPen(Outline());
  p.drawPath(flask);
  p.drawLine(QPointF(24, 4), QPointF(40, 4));
  // Graduation mark on the neck.
  p.setPen(QPen(QColor(214, 60, 50), 1.8));
  p.drawLine(QPointF(29, 14), QPointF(35, 14));
  // Highlight.
  p.setPen(QPen(QColor(255, 255, 255, 190), 2.4, Qt::SolidLine, Qt::RoundCap));
  // Angles are in sixteenths of a degree: the arc starts at 120 degrees and sweeps 60.
  p.drawArc(QRectF(14, 30, 20, 22), 120 * 16, 60 * 16);
}

// Compaction mould with layered soil and the rammer above; `modified`
// draws the heavy rammer and a red badge, otherwise a blue one.
void DrawCompaction(QPainter& p, bool modified) {
  // Mould with collar.
  QLinearGradient soil(0, 30, 0, 58);
  // Stop pairs one hundredth apart make hard edges, so the mould shows three flat bands, light,
  // medium and dark, with the edges near y 40 and 49 over the gradient's span of 30 to 58.
  soil.setColorAt(0.0, kSoilLight);
  soil.setColorAt(0.34, kSoilLight);
  soil.setColorAt(0.35, kSoil);
  soil.setColorAt(0.67, kSoil);
  soil.setColorAt(0.68, kSoilDark);
  soil.setColorAt(1.0, kSoilDark);
  Cylinder(p, 8, 32, 40, 56, 5, Metal(8, 48), QBrush(soil));
  p.setPen(Outline(1.6));
  // Marks where the collar meets the mould.
  p.drawLine(QPointF(8, 40), QPointF(48, 40));
  // Soil seen inside the mouth.
  p.setBrush(kSoilLight);
  p.drawEllipse(QRectF(11, 29, 34, 6));
  // Rammer: handle, rod and foot.
  const qreal footW = modified ? 22 : 18;
  p.setBrush(QColor(80, 88, 100));
  p.drawRect(QRectF(26, 4, 4, 18));
  QLinearGradient sleeve(20, 0, 36, 0);
  sleeve.setColorAt(0, QColor(60, 70, 84));
  sleeve.setColorAt(0.4, QColor(150, 162, 176));
  sleeve.setColorAt(1, QColor(70, 80, 94));
  p.setBrush(sleeve);
  p.drawRoundedRect(QRectF(21, 6, 14, modified ? 12 : 9), 2, 2);
  p.setBrush(QColor(60, 66, 76));
  p.drawRoundedRect(QRectF(28 - footW / 2, 22, footW, 6), 1.5, 1.5);
  // Badge.
  const QColor badge = modified ? QColor(214, 48, 40) : QColor(30, 90, 200);
  p.setPen(QPen(Qt::white, 1.8));
  p.setBrush(badge);
  p.drawEllipse(QPointF(50, 14), 11, 11);
  // Pixel size in grid units, so the letter scales with the icon like the shapes.
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(15);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(39, 3, 22, 22), Qt::AlignCenter, modified ? QStringLiteral("M") : QStringLiteral("S"));
}

// CBR: the proving ring pressing a piston into the soil in its mould.
void DrawCbr(QPainter& p) {
  // Cross head.
  p.setPen(Outline());
  p.setBrush(QColor(72, 82, 96));
  p.drawRoundedRect(QRectF(10, 3, 44, 6), 2, 2);
  // Proving ring with its dial.
  p.setBrush(Qt::NoBrush);
  // The ring is stroked twice on one ellipse: a dark 6.5 pen, then a gold 3.6 pen, leaving about
  // 1.45 units of dark edge on each side of the gold band.
  p.setPen(QPen(kOutline, 6.5));
  p.drawEllipse(QRectF(18, 10, 28, 20));
  p.setPen(QPen(QColor(236, 180, 40), 3.6));
  p.drawEllipse(QRectF(18, 10, 28, 20));
  p.setPen(Outline(1.6));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(32, 20), 5, 5);
  p.setPen(QPen(QColor(214, 48, 40), 1.5));
  p.drawLine(QPointF(32, 20), QPointF(35, 17.5));
  // Piston into the mould.
  p.setPen(Outline());
  p.setBrush(kSteel);
  p.drawRect(QRectF(29, 30, 6, 14));
  QLinearGradient soil(0, 40, 0, 60);
  soil.setColorAt(0, kSoilLight);
  soil.setColorAt(1, kSoil);
  Cylinder(p, 8, 42, 48, 58, 5, Metal(8, 56), QBrush(soil));
  p.setBrush(kSteel);
  p.drawRect(QRectF(29, 38, 6, 7));
  // Load arrows.
  p.setPen(QPen(QColor(214, 48, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // One arrow at each side: a shaft from y 14 to 30 and two strokes meeting at its tip.
  for (qreal x : {6.0, 58.0}) {
    p.drawLine(QPointF(x, 14), QPointF(x, 30));
    p.drawLine(QPointF(x - 3.5, 25.5), QPointF(x, 30));
    p.drawLine(QPointF(x + 3.5, 25.5), QPointF(x, 30));
  }
}

// Sand cone: the sand jar, its valve and cone on the base plate over the hole.
void DrawFieldDensity(QPainter& p) {
  // Ground with the test hole.
  p.setPen(Qt::NoPen);
  p.setBrush(kSoil);
  p.drawRect(QRectF(0, 52, 64, 12));
  p.setBrush(QColor(60, 40, 24));
  // A chord starting at 180 degrees and sweeping 180 is the ellipse's lower half, a bowl-shaped
  // hole below y 53.
  p.drawChord(QRectF(20, 44, 24, 18), 180 * 16, 180 * 16);
  // Base plate.
  p.setPen(Outline(1.8));
  // This 1.8 pen also outlines the cone and the valve with its handle.
  p.setBrush(kSteel);
  p.drawRect(QRectF(6, 49, 52, 4));
  // Cone.
  QPainterPath cone;
  cone.moveTo(29, 33);
  cone.lineTo(35, 33);
  cone.lineTo(48, 49);
  cone.lineTo(16, 49);
  cone.closeSubpath();
  p.setBrush(Metal(16, 48));
  p.drawPath(cone);
  // Valve.
  p.setBrush(QColor(236, 150, 40));
  p.drawRect(QRectF(26, 28, 12, 5));
  p.drawLine(QPointF(38, 30.5), QPointF(46, 30.5));
  // Jar with sand.
  QPainterPath jar;
  jar.addRoundedRect(QRectF(17, 3, 30, 25), 6, 6);
  p.setBrush(QColor(236, 246, 255));
  p.drawPath(jar);
  QPainterPath sandLevel;
  // Intersecting the jar with a band from y 12 leaves sand filling the jar from there to its
  // bottom at 28; the jar's outline is drawn over it.
  sandLevel.addRect(QRectF(0, 12, 64, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(232, 196, 120));
  p.drawPath(jar.intersected(sandLevel));
  p.setPen(Outline());
  p.setBrush(Qt::NoBrush);
  p.drawPath(jar);
  p.setPen(QPen(QColor(255, 255, 255, 200), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(22, 7), QPointF(22, 18));
}

// Material icon for soil: a mound shaded light to dark downwards, with four dark grains.
void DrawSoil(QPainter& p) {
  QPainterPath mound;
  mound.moveTo(4, 54);
  mound.cubicTo(12, 20, 52, 20, 60, 54);
  mound.closeSubpath();
  QLinearGradient g(0, 22, 0, 54);
  g.setColorAt(0, kSoilLight);
  g.setColorAt(1, kSoil);
  p.setPen(Outline());
  p.setBrush(g);
  p.drawPath(mound);
  p.setPen(Qt::NoPen);
  p.setBrush(kSoilDark);
  for (const QPointF& c : {QPointF(22, 42), QPointF(34, 36), QPointF(44, 46), QPointF(30, 48)})
    p.drawEllipse(c, 2.2, 1.8);
}

void DrawCrushedRock(QPainter& p) {
  // Stones are drawn in array order, so later ones overlap earlier ones; shades[i] fills
  // stones[i].
  const QPolygonF stones[] = {
      QPolygonF({QPointF(4, 56), QPointF(10, 38), QPointF(24, 34), QPointF(30, 48), QPointF(24, 58)}),
      QPolygonF({QPointF(26, 58), QPointF(30, 42), QPointF(44, 30), QPointF(58, 40), QPointF(60, 58)}),
      QPolygonF({QPointF(16, 34), QPointF(22, 16), QPointF(38, 12), QPointF(42, 28), QPointF(28, 36)}),
  };
  const QColor shades[] = {QColor(150, 156, 166), QColor(118, 124, 136), QColor(176, 182, 190)};
  for (int i = 0; i < 3; ++i) {
    p.setPen(Outline(2));
    p.setBrush(shades[i]);
    p.drawPolygon(stones[i]);
  }
}

// The program's logo: soil strata under a compaction curve.
void DrawLogo(QPainter& p) {
  QPainterPath frame;
  frame.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
  QLinearGradient sky(0, 2, 0, 62);
  sky.setColorAt(0, QColor(40, 80, 200));
  sky.setColorAt(1, QColor(0, 24, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(sky);
  p.drawPath(frame);
  // Clipping to the rounded frame keeps the strata inside its corners.
  p.save();
  p.setClipPath(frame);
  const QColor strata[] = {QColor(214, 176, 112), QColor(168, 120, 70), QColor(120, 82, 48)};
  // Bands start at y 42, 49 and 56 and each fills to the bottom, so each later band covers the
  // lower part of the one before, leaving stripes.
  for (int i = 0; i < 3; ++i) {
    QPainterPath band;
    const qreal y = 42 + i * 7;
    band.moveTo(0, y);
    band.cubicTo(20, y - 3, 40, y + 3, 64, y - 1);
    band.lineTo(64, 64);
    band.lineTo(0, 64);
    band.closeSubpath();
    p.setBrush(strata[i]);
    p.drawPath(band);
  }
  p.restore();
  // Compaction curve with its peak.
  QPainterPath curve;
  curve.moveTo(9, 38);
  curve.cubicTo(20, 10, 36, 8, 55, 30);
  p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  // A dashed drop line from the red dot near the curve's top.
  p.setPen(QPen(Qt::white, 1.4, Qt::DashLine));
  p.drawLine(QPointF(30.5, 17), QPointF(30.5, 40));
  p.setPen(QPen(Qt::white, 1.6));
  p.setBrush(QColor(230, 40, 40));
  p.drawEllipse(QPointF(30.5, 16.5), 4, 4);
  // Four white dots along the curve, two on each side of the peak.
  for (const QPointF& c : {QPointF(13, 30), QPointF(20, 21), QPointF(42, 18.5), QPointF(51, 26)}) {
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 2.3, 2.3);
  }
  // A translucent stroke along the frame edge drawn over everything else.
  p.setPen(QPen(QColor(255, 255, 255, 90), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(frame);
}

// The tests in toolbar order.
constexpr const char* kTestStems[] = {"mnuAtt", "mnuSei", "mnuSpe", "mnuStd", "mnuMod", "mnuCBR", "mnuDen"};

// Pixel size rather than point size keeps the text at a fixed pixel height on these fixed-size
// pixmaps.
QFont Font(const QString& family, int pixelSize, bool bold = false) {
  QFont f(family);
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

}  // namespace

// Two stems share the sieve drawing; any stem not listed gives a null QIcon. Each call renders all
// seven sizes again.
QIcon TestIcon(const QString& stem) {
  if (stem == QLatin1String("mnuAtt")) return MakeIcon(DrawAtterberg);
  if (stem == QLatin1String("mnuSei") || stem == QLatin1String("mnuSie")) return MakeIcon(DrawSieve);
  if (stem == QLatin1String("mnuSpe")) return MakeIcon(DrawSpecificGravity);
  // The lambdas bind the modified flag, since Drawing takes only the painter.
  if (stem == QLatin1String("mnuStd")) return MakeIcon([](QPainter& p) { DrawCompaction(p, false); });
  if (stem == QLatin1String("mnuMod")) return MakeIcon([](QPainter& p) { DrawCompaction(p, true); });
  if (stem == QLatin1String("mnuCBR")) return MakeIcon(DrawCbr);
  if (stem == QLatin1String("mnuDen")) return MakeIcon(DrawFieldDensity);
  return QIcon();
}

// true selects the stones, false the soil mound.
QIcon MaterialIcon(bool crushedRock) {
  return MakeIcon(crushedRock ? Drawing(DrawCrushedRock) : Drawing(DrawSoil));
}

QIcon AppIcon() { return MakeIcon(DrawLogo); }

// One pixmap at ratio 1 for placing inside other pictures, unlike AppIcon's set of sizes.
QPixmap Logo(int sizePx) { return Render(DrawLogo, sizePx); }

QPixmap SplashPicture() {
  // The sky fill below covers every pixel of this fixed 542 by 345 picture, so no separate fill is
  // needed.
  constexpr int kW = 542, kH = 345;
  QPixmap pm(kW, kH);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient sky(0, 0, 0, kH);
  sky.setColorAt(0.0, QColor(10, 34, 110));
  sky.setColorAt(0.62, QColor(30, 84, 190));
  sky.setColorAt(1.0, QColor(60, 120, 220));
  p.fillRect(pm.rect(), sky);

  // A faint moisture-density chart behind the title.
  p.setPen(QPen(QColor(255, 255, 255, 28), 1));
  // Grid lines every 28 px across x 250 to 530 and every 24 px down y 20 to 236, eleven and ten
  // lines, kept faint by the low alpha.
  for (int x = 250; x <= 530; x += 28) p.drawLine(x, 20, x, 236);
  for (int y = 20; y <= 236; y += 24) p.drawLine(250, y, 530, y);
  QPainterPath curve;
  curve.moveTo(262, 214);
  curve.cubicTo(330, 40, 420, 40, 520, 170);
  p.setPen(QPen(QColor(255, 255, 255, 70), 3));
  p.drawPath(curve);
  p.setPen(QPen(QColor(255, 255, 255, 60), 1.5, Qt::DashLine));
  p.drawLine(QPointF(384, 82), QPointF(384, 236));

  // Road on top of the soil strata.
  const int ground = 262;
  const QColor strata[] = {QColor(206, 168, 104), QColor(170, 124, 74), QColor(132, 92, 56),
                           QColor(98, 66, 40)};
  // Bands start at y 270, 289, 308 and 327 and each fills to the bottom, so each later band covers
  // the lower part of the one before.
  for (int i = 0; i < 4; ++i) {
    QPainterPath band;
    const qreal y = ground + 8 + i * 19;
    band.moveTo(0, y);
    band.cubicTo(160, y - 6, 360, y + 8, kW, y - 2);
    band.lineTo(kW, kH);
    band.lineTo(0, kH);
    band.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(strata[i]);
    p.drawPath(band);
  }
  // Stones in the crushed-rock layer: fixed positions, so every start looks the same.
  unsigned seed = 12345u;
  // Linear congruential step: unsigned arithmetic wraps modulo 2^32, and the upper 16 bits, less
  // regular than the low ones, are reduced into [0, range).
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return int((seed >> 16) % unsigned(range));
  };
  // Seventy stones anywhere across the width between y 274 and 343, radii 2 to 5 with the vertical
  // radius one less, half transparent; the pen is still NoPen from the strata.
  for (int i = 0; i < 70; ++i) {
    const int x = next(kW), y = ground + 12 + next(70);
    const int r = 2 + next(4);
    p.setBrush(QColor(80 + next(60), 60 + next(40), 40 + next(30), 150));
    p.drawEllipse(QPoint(x, y), r, r - 1);
  }
  // The road covers y 254 to 270, over the first band's top, with a lighter strip along its upper
  // edge.
  p.setBrush(QColor(70, 74, 82));
  p.drawRect(0, ground - 8, kW, 16);
  p.setBrush(QColor(110, 114, 122));
  p.drawRect(0, ground - 10, kW, 3);
  // Dashes 24 px long every 48 px along the road's centre line at the ground level.
  p.setPen(QPen(QColor(250, 250, 250), 3));
  for (int x = 10; x < kW; x += 48) p.drawLine(x, ground, x + 24, ground);

  // Logo and titles.
  p.drawPixmap(30, 34, Logo(110));
  p.setPen(Qt::white);
  p.setFont(Font(QStringLiteral("Liberation Sans"), 46, true));
  p.drawText(QRect(160, 36, 370, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Terrakinex"));
  p.setFont(Font(QStringLiteral("Liberation Sans"), 19));
  p.drawText(QRect(162, 92, 370, 26), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Soil Laboratory Test Recorder"));
  p.setPen(QColor(214, 228, 255));
  p.setFont(Font(QStringLiteral("Garuda"), 15));
  p.drawText(QRect(162, 120, 370, 26), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("โปรแกรมบันทึกผลการทดสอบดินและหินคลุก"));

  // The seven tests along the line.
  int x = 34;
  // Tiles 70 px apart from x 34 put the last icon at 454, ending by 498 inside the width; each 48
  // px tile leaves 4 px around its 40 px icon, a size MakeIcon stores.
  for (const char* stem : kTestStems) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 36));
    p.drawRoundedRect(QRect(x - 4, 176, 48, 48), 8, 8);
    p.drawPixmap(x, 180, TestIcon(QString::fromLatin1(stem)).pixmap(40, 40));
    x += 70;
  }

  p.setPen(QColor(255, 255, 255, 220));
  p.setFont(Font(QStringLiteral("Liberation Sans"), 13, true));
  p.drawText(QRect(30, 148, 200, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Version 1.0"));
  p.setPen(QColor(255, 255, 255, 200));
  p.setFont(Font(QStringLiteral("Liberation Sans"), 11));
  // Right-aligned with a 12 px margin in the bottom strip.
  p.drawText(QRect(0, kH - 22, kW - 12, 18), Qt::AlignRight | Qt::AlignVCenter,
             QStringLiteral("Press any key to continue"));
  return pm;
}

QPixmap AboutBanner() {
  constexpr int kW = 412, kH = 56;
  QPixmap pm(kW, kH);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // The 44 px logo at y 6 leaves 6 px above and below it in the 56 px height.
  QLinearGradient g(0, 0, kW, 0);
  g.setColorAt(0, QColor(0, 0, 192));
  g.setColorAt(1, QColor(60, 120, 220));
  p.fillRect(pm.rect(), g);
  p.drawPixmap(8, 6, Logo(44));
  p.setPen(Qt::white);
  p.setFont(Font(QStringLiteral("Liberation Sans"), 26, true));
  p.drawText(QRect(62, 2, 340, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Terrakinex"));
  p.setFont(Font(QStringLiteral("Liberation Sans"), 13));
  p.drawText(QRect(63, 32, 340, 20), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Soil Laboratory Test Recorder"));
  return pm;
}

QPixmap AboutTestsPicture() {
  constexpr int kW = 391, kH = 88;
  QPixmap pm(kW, kH);
  pm.fill(QColor(246, 248, 252));
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // names[i] labels kTestStems[i], so both lists must keep the same order.
  const char* names[] = {"Atterberg", "Sieve", "Gs", "Std.", "Mod.", "CBR", "Density"};
  // Integer division gives 55 px cells, so seven cells use 385 px and 6 px stay empty on the
  // right; each icon sits (55 - 40) / 2 = 7 px into its cell.
  const int cell = kW / 7;
  p.setFont(Font(QStringLiteral("Liberation Sans"), 11));
  for (int i = 0; i < 7; ++i) {
    const int x = i * cell;
    p.drawPixmap(x + (cell - 40) / 2, 10, TestIcon(QString::fromLatin1(kTestStems[i])).pixmap(40, 40));
    p.setPen(QColor(40, 48, 64));
    p.drawText(QRect(x, 56, cell, 20), Qt::AlignCenter, QString::fromLatin1(names[i]));
  }
  p.setPen(QColor(200, 206, 216));
  // The rect is shrunk by one pixel so the 1 px border's right and bottom edges stay inside the
  // pixmap.
  p.drawRect(pm.rect().adjusted(0, 0, -1, -1));
  return pm;
}

}  // namespace artwork
