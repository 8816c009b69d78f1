/*
 * Maps drawing calls given in a user scale onto a painter supplied by the subclass, and records
 * each call while recording is on. The scale (left, top, width, height) is turned into device
 * pixels through the area's size in twips and in pixels plus a device origin. Text is measured
 * with a font resolved lazily for the current twips per pixel and cached until the font or the
 * area changes. Drawing calls update the record, and for lines, circles, points and text the
 * current position, before asking activePainter(); a null painter means nothing is drawn.
 */
#include "platform/surface/surface.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

#include "common/numbers.h"
#include "platform/surface/textmeasure.h"

namespace surface {
namespace {

constexpr double kScreenTwipsPerPixel = 15.0;

bool Finite(double v) { return std::isfinite(v); }

QStringList SplitLines(const QString& text) {
  // Text without line breaks is returned as a single line. Otherwise CR LF and a lone CR both
  // become LF before splitting, so "a\r\nb\rc" gives three lines.
  if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) return {text};
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

Qt::BrushStyle BrushFor(FillStyle s) {
  switch (s) {
    case FillStyle::Solid: return Qt::SolidPattern;
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::HorizontalLine: return Qt::HorPattern;
    case FillStyle::VerticalLine: return Qt::VerPattern;
    case FillStyle::UpwardDiagonal: return Qt::BDiagPattern;
    case FillStyle::DownwardDiagonal: return Qt::FDiagPattern;
    case FillStyle::Cross: return Qt::CrossPattern;
    case FillStyle::DiagonalCross: return Qt::DiagCrossPattern;
  }
  // Reached only for a value outside the listed cases.
  return Qt::NoBrush;
}

// Dash patterns of the line styles, in screen pixels (on, off, ...).
QList<qreal> DashPattern(DrawStyle s) {
  // Styles without a pattern return an empty list, which prepareShapePen draws as a solid line.
  switch (s) {
    case DrawStyle::Dash: return {18, 6};
    case DrawStyle::Dot: return {3, 3};
    case DrawStyle::DashDot: return {9, 6, 3, 6};
    case DrawStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

}  // namespace

Surface::Surface() = default;
Surface::~Surface() = default;

// --- Area and scale --------------------------------------------------------

void Surface::setArea(QSizeF outerTwips, QSizeF areaTwips, QSizeF areaPixels, double pixelScale) {
  // A non-finite or non-positive dimension becomes 1, so the later divisions by these sizes never
  // divide by zero.
  auto sane = [](QSizeF s) {
    return QSizeF(Finite(s.width()) && s.width() > 0 ? s.width() : 1.0,
                  Finite(s.height()) && s.height() > 0 ? s.height() : 1.0);
  };
  outer_ = sane(outerTwips);
  areaTwips_ = sane(areaTwips);
  areaPx_ = sane(areaPixels);
  pixelScale_ = Finite(pixelScale) && pixelScale > 0 ? pixelScale : 1.0;
  // The cached font measure depends on twipsPerPixel(), which these sizes change.
  resolved_.reset();
}

// Puts the scale back to plain twips, with 0, 0 at the area's top left corner.
void Surface::resetScale() {
  scaleLeft_ = 0;
  scaleTop_ = 0;
  scaleWidth_ = areaTwips_.width();
  scaleHeight_ = areaTwips_.height();
}

void Surface::setScaleLeft(double v) {
  if (Finite(v)) scaleLeft_ = v;
}
void Surface::setScaleTop(double v) {
  if (Finite(v)) scaleTop_ = v;
}
void Surface::setScaleWidth(double v) {
  // A zero width is refused because toDevice divides by it; a negative value is kept and flips the
  // axis.
  if (Finite(v) && v != 0) scaleWidth_ = v;
}
void Surface::setScaleHeight(double v) {
  if (Finite(v) && v != 0) scaleHeight_ = v;
}

void Surface::setScale(double x1, double y1, double x2, double y2) {
  // A non-finite or degenerate rectangle leaves the scale unchanged; x2 < x1 gives a negative
  // width that mirrors the axis.
  if (!finite({x1, y1, x2, y2}) || x1 == x2 || y1 == y2) return;
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = x2 - x1;
  scaleHeight_ = y2 - y1;
}

void Surface::setTextFollowsScale(bool on) { textFollowsScale_ = on; }

double Surface::twipsPerPixel() const {
  // Twips covered by one DrawWidth pixel: 6855 twips over 457 px at pixelScale 1 gives 15, as does
  // 914 px at pixelScale 2.
  return areaTwips_.width() / areaPx_.width() * pixelScale_;
}

QPointF Surface::toDevice(double x, double y) const {
  // A linear map from scale units to pixels: with scaleLeft 0, scaleWidth 6855 and 457 px, x =
  // 1000 lands 66.67 px right of the origin.
  return {deviceOrigin_.x() + (x - scaleLeft_) / scaleWidth_ * areaPx_.width(),
          deviceOrigin_.y() + (y - scaleTop_) / scaleHeight_ * areaPx_.height()};
}

double Surface::textTwipsPerUnitX() const {
  // Twips of text per scale unit. When text follows the scale this is 1, so text is measured as if
  // units were twips; otherwise it is the area's twips over the scale's absolute size (scaleWidth
  // 100 on 6855 twips gives 68.55), so text keeps its twip size under any scale.
  return textFollowsScale_ ? 1.0 : areaTwips_.width() / std::abs(scaleWidth_);
}
double Surface::textTwipsPerUnitY() const {
  return textFollowsScale_ ? 1.0 : areaTwips_.height() / std::abs(scaleHeight_);
}

bool Surface::finite(std::initializer_list<double> v) const {
  for (double d : v)
    if (!Finite(d)) return false;
  return true;
}

// --- Position --------------------------------------------------------------

void Surface::setCurrentX(double x) {
  // A non-finite value is ignored and the position stays where it was.
  if (Finite(x)) cx_ = x;
}
void Surface::setCurrentY(double y) {
  if (Finite(y)) cy_ = y;
}

// --- Font ----------------------------------------------------------------

void Surface::setFont(const FontSpec& f) {
  // An equal spec keeps the cached measure.
  if (f == font_) return;
  font_ = f;
  resolved_.reset();
}
void Surface::setFontName(const QString& name) {
  FontSpec f = font_;
  f.name = name;
  f.cellHeightPx = 0;
  f.weight = 0;
  setFont(f);
}
void Surface::setFontSize(double points) {
  if (!Finite(points) || points <= 0) return;
  FontSpec f = font_;
  // A non-positive or non-finite size is ignored; any size above 1100 points is capped at 1100.
  f.size = std::min(points, 1100.0);
  f.cellHeightPx = 0;
  setFont(f);
}
void Surface::setFontBold(bool on) {
  FontSpec f = font_;
  f.bold = on;
  f.weight = 0;
  setFont(f);
}
void Surface::setFontItalic(bool on) {
  FontSpec f = font_;
  f.italic = on;
  setFont(f);
}
void Surface::setFontUnderline(bool on) {
  FontSpec f = font_;
  f.underline = on;
  setFont(f);
}
void Surface::setFontStrikeout(bool on) {
  FontSpec f = font_;
  f.strikeout = on;
  setFont(f);
}
void Surface::setFontEscapement(int tenthsOfDegree) {
  FontSpec f = font_;
  // Kept within one turn: 3700 becomes 100, and the sign of the remainder stays, so -900 remains
  // -900.
  f.escapement = tenthsOfDegree % 3600;
  setFont(f);
}

const MeasuredFont& Surface::resolved() const {
  // Measured on first use, even from const measuring calls, and reused until setFont or setArea
  // clears it.
  if (!resolved_) resolved_ = MeasureFont(font_, twipsPerPixel());
  return *resolved_;
}

// Clamped to 1..32767, so 0 or a negative width draws 1 pixel wide.
void Surface::setDrawWidth(int pixels) { drawWidth_ = std::clamp(pixels, 1, 32767); }

// --- Text ------------------------------------------------------------------

double Surface::textWidth(const QString& text) const {
  const MeasuredFont& m = resolved();
  double w = 0;
  // The widest line sets the width, converted from twips to scale units.
  for (const QString& line : SplitLines(text)) w = std::max(w, m.width(line));
  return w / textTwipsPerUnitX();
}

double Surface::textHeight(const QString& text) const {
  return double(SplitLines(text).size()) * resolved().lineHeight / textTwipsPerUnitY();
}

void Surface::print(const QString& text, LineEnd end) {
  const QStringList lines = SplitLines(text);
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // Each embedded break starts a new line before the next piece; the position stays after the
    // last piece unless NewLine is asked for.
    if (i > 0) newLine();
    drawTextAt(lines[i]);
  }
  if (end == LineEnd::NewLine) newLine();
}

void Surface::printValue(double value, LineEnd end) {
  // A minus sign or a space goes before the digits of the absolute value, and a space goes after
  // them.
  const QString digits = num::Str(std::abs(value));
  print((value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits + QStringLiteral(" "), end);
}

void Surface::newLine() {
  // The line restarts at the scale's left edge, not at 0, and moves down by one line height in
  // scale units.
  cx_ = scaleLeft_;
  cy_ += textHeight();
}

void Surface::drawTextAt(const QString& text) {
  const MeasuredFont& m = resolved();
  const double wTw = m.width(text);
  const double x = cx_, y = cy_;
  // The position advances before any drawing, so it moves even when there is no painter.
  cx_ += wTw / textTwipsPerUnitX();

  const double kx = textTwipsPerUnitX(), ky = textTwipsPerUnitY();
  QTransform rot;
  rot.rotate(-font_.escapement / 10.0);
  // The cell is rotated by the escapement to find the area it covers. Qt's rotate turns clockwise
  // on a y-down device, hence the minus sign: escapement 900 becomes -90 degrees, and the text
  // runs upwards.
  const QPolygonF cell = rot.map(QPolygonF(QRectF(0, 0, wTw, m.lineHeight)));
  if (recording_) {
    DrawRecord r;
    r.kind = DrawRecord::Kind::Text;
    r.text = text;
    r.at = QPointF(x, y);
    const QRectF b = cell.boundingRect();
    // The bounds go from twips back into scale units, mirrored along an axis that runs negative.
    const double sx = scaleWidth_ < 0 ? -1 : 1, sy = scaleHeight_ < 0 ? -1 : 1;
    r.bounds = QRectF(QPointF(x + sx * b.left() / kx, y + sy * b.top() / ky),
                      QPointF(x + sx * b.right() / kx, y + sy * b.bottom() / ky))
                   .normalized();
    r.font = font_;
    r.color = fore_;
    record(std::move(r));
  }
  // Empty text is recorded but not drawn.
  if (text.isEmpty()) return;
  QPainter* p = activePainter();
  if (!p) return;
  const QPointF d = toDevice(x, y);
  QTransform t;
  t.translate(d.x(), d.y());
  // The transform scales twips to pixels. When text does not follow the scale this is the area's
  // pixels over its twips (457 over 6855 gives 0.0667 px per twip), whatever the scale. The
  // absolute scale sizes keep text from being mirrored.
  t.scale(areaPx_.width() / std::abs(scaleWidth_) / kx, areaPx_.height() / std::abs(scaleHeight_) / ky);
  if (font_.escapement != 0) t.rotate(-font_.escapement / 10.0);
  p->setTransform(t);
  // Unless FontTransparent is set, the cell is filled with the back colour in the same rotated
  // frame before the glyphs are drawn.
  if (!fontTransparent_) p->fillRect(QRectF(0, 0, wTw, m.lineHeight), back_);
  p->setFont(m.font);
  p->setPen(fore_);
  // Drawing at the baseline makes the position the cell's top left corner.
  p->drawText(QPointF(0, m.baseline), text);
  // Shape calls draw in plain device coordinates, so the text transform must not outlive this
  // call.
  p->resetTransform();
}

// --- Graphics -------------------------------------------------------------

void Surface::prepareShapePen(QPainter* p, const QColor& c) const {
  // Each DrawWidth pixel is pixelScale device pixels, so width 2 at pixelScale 2 is a 4-pixel pen.
  const double w = drawWidth_ * pixelScale_;
  QPen pen(c, w);
  // Dashes apply only at DrawWidth 1; wider pens draw solid.
  const QList<qreal> dashes = drawWidth_ == 1 ? DashPattern(drawStyle_) : QList<qreal>{};
  if (drawStyle_ == DrawStyle::Invisible) {
    pen.setStyle(Qt::NoPen);
  } else if (!dashes.isEmpty()) {
    // The patterns are in screen pixels; Qt counts them in pen widths.
    const double devicePerScreenPx = kScreenTwipsPerPixel / (areaTwips_.width() / areaPx_.width());
    QList<qreal> pattern;
    for (qreal d : dashes) pattern.append(std::max(1.0, d * devicePerScreenPx / w));
    pen.setDashPattern(pattern);
    pen.setCapStyle(Qt::FlatCap);
  } else {
    pen.setCapStyle(w > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(w > 1 ? Qt::RoundJoin : Qt::MiterJoin);
  }
  p->setPen(pen);
}

// Box interiors use FillColor in FillStyle; Transparent gives no brush.
void Surface::prepareFill(QPainter* p) const { p->setBrush(QBrush(fill_, BrushFor(fillStyle_))); }

void Surface::line(double x1, double y1, double x2, double y2, LineForm form,
                   ColorArg color) {
  if (!finite({x1, y1, x2, y2})) return;
  const QColor c = color.valueOr(fore_);
  // The end point becomes the position even when nothing is drawn, so lineTo continues from it.
  cx_ = x2;
  cy_ = y2;
  if (recording_) {
    DrawRecord r;
    r.kind = form == LineForm::Segment ? DrawRecord::Kind::Segment
             : form == LineForm::Box   ? DrawRecord::Kind::Box
                                       : DrawRecord::Kind::FilledBox;
    r.line = QLineF(x1, y1, x2, y2);
    r.bounds = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    r.color = c;
    r.drawWidth = drawWidth_;
    r.drawStyle = drawStyle_;
    r.fillStyle = fillStyle_;
    r.fillColor = fill_;
    record(std::move(r));
  }
  QPainter* p = activePainter();
  if (!p) return;
  const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
  prepareShapePen(p, c);
  switch (form) {
    case LineForm::Segment:
      p->setBrush(Qt::NoBrush);
      p->drawLine(a, b);
      break;
    case LineForm::Box:
      prepareFill(p);
      p->drawRect(QRectF(a, b).normalized());
      break;
    case LineForm::FilledBox: {
      // FilledBox forces a solid outline even under a dashed or invisible DrawStyle, and fills
      // with the line colour rather than FillColor.
      QPen pen = p->pen();
      pen.setStyle(Qt::SolidLine);
      p->setPen(pen);
      p->setBrush(c);
      p->drawRect(QRectF(a, b).normalized());
      break;
    }
  }
}

void Surface::lineTo(double x2, double y2, LineForm form, ColorArg color) {
  line(cx_, cy_, x2, y2, form, color);
}

void Surface::circle(double x, double y, double radius, ColorArg color) {
  if (!finite({x, y, radius})) return;
  const QColor c = color.valueOr(fore_);
  cx_ = x;
  cy_ = y;
  const double r = std::abs(radius);
  // The radius runs along the x axis; the circle stays round on the device.
  const double rpx = r / std::abs(scaleWidth_) * areaPx_.width();
  // Converts the horizontal extent to the vertical pixel count for the same twip length, so
  // unequal horizontal and vertical densities still give a round circle; with equal densities rpy
  // equals rpx.
  const double rpy = rpx * (areaPx_.height() / areaTwips_.height()) / (areaPx_.width() / areaTwips_.width());
  if (recording_) {
    DrawRecord rec;
    rec.kind = DrawRecord::Kind::Circle;
    rec.at = QPointF(x, y);
    rec.radius = r;
    // The vertical radius goes back into scale units for the record's bounds.
    const double ry = rpy / areaPx_.height() * std::abs(scaleHeight_);
    rec.bounds = QRectF(x - r, y - ry, 2 * r, 2 * ry);
    rec.color = c;
    rec.drawWidth = drawWidth_;
    rec.drawStyle = drawStyle_;
    rec.fillStyle = fillStyle_;
    rec.fillColor = fill_;
    record(std::move(rec));
  }
  QPainter* p = activePainter();
  if (!p) return;
  prepareShapePen(p, c);
  prepareFill(p);
  p->drawEllipse(toDevice(x, y), rpx, rpy);
}

void Surface::pset(double x, double y, ColorArg color) {
  if (!finite({x, y})) return;
  const QColor c = color.valueOr(fore_);
  cx_ = x;
  cy_ = y;
  if (recording_) {
    DrawRecord r;
    r.kind = DrawRecord::Kind::Point;
    r.at = QPointF(x, y);
    r.bounds = QRectF(x, y, 0, 0);
    r.color = c;
    r.drawWidth = drawWidth_;
    record(std::move(r));
  }
  QPainter* p = activePainter();
  if (!p) return;
  // A point is a pen dot of DrawWidth times pixelScale, round when wider than one pixel.
  const double w = drawWidth_ * pixelScale_;
  QPen pen(c, w);
  pen.setCapStyle(w > 1 ? Qt::RoundCap : Qt::SquareCap);
  p->setPen(pen);
  p->drawPoint(toDevice(x, y));
}

void Surface::paintPicture(const Picture& picture, double x, double y, double w, double h) {
  // The whole picture is used: the source rectangle is its natural size in twips.
  paintPicture(picture, x, y, w, h, 0, 0, picture.twips.width(), picture.twips.height());
}

void Surface::paintPicture(const Picture& picture, double x, double y, double w, double h,
                           double sx, double sy, double sw, double sh) {
  if (picture.isNull() || !finite({x, y, w, h, sx, sy, sw, sh})) return;
  // A zero size on either side draws and records nothing.
  if (w == 0 || h == 0 || sw == 0 || sh == 0) return;
  if (recording_) {
    DrawRecord r;
    r.kind = DrawRecord::Kind::Picture;
    r.at = QPointF(x, y);
    r.bounds = QRectF(x, y, w, h).normalized();
    record(std::move(r));
  }
  QPainter* p = activePainter();
  if (!p) return;
  // Pixels per twip of the picture: a 100-pixel-wide picture of 1500 twips gives 1/15, so a source
  // x of 750 twips is pixel 50.
  const double kx = picture.image.width() / picture.twips.width();
  const double ky = picture.image.height() / picture.twips.height();
  QRectF src(sx * kx, sy * ky, sw * kx, sh * ky);
  // A negative size on exactly one side of an axis mirrors that axis; negatives on both sides
  // cancel.
  const bool mirrorX = (w < 0) != (sw < 0), mirrorY = (h < 0) != (sh < 0);
  src = src.normalized();
  const QRectF dst = QRectF(toDevice(x, y), toDevice(x + w, y + h)).normalized();
  if (mirrorX || mirrorY) {
    // For mirroring, the source is rounded out to whole pixels, clipped to the image and flipped;
    // a source lying wholly off the image draws nothing.
    const QRect whole = src.toAlignedRect().intersected(picture.image.rect());
    if (whole.isEmpty()) return;
    const QImage part = picture.image.copy(whole).mirrored(mirrorX, mirrorY);
    p->drawImage(dst, part, QRectF(part.rect()));
  } else {
    p->drawImage(dst, picture.image, src);
  }
}

void Surface::cls() {
  // The subclass wipes the device first; the position goes to 0, 0, not to the scale's origin.
  clearDevice();
  cx_ = 0;
  cy_ = 0;
  if (recording_) {
    DrawRecord r;
    r.kind = DrawRecord::Kind::Clear;
    record(std::move(r));
  }
}

// --- Recording -------------------------------------------------------------

void Surface::record(DrawRecord r) {
  // Each record is stamped with the page it was made on.
  r.page = page_;
  records_.push_back(std::move(r));
}

void Surface::recordPageStart() {
  if (!recording_) return;
  DrawRecord r;
  r.kind = DrawRecord::Kind::NewPage;
  record(std::move(r));
}

// Returns copies of the text records only, in drawing order.
std::vector<DrawRecord> Surface::textRecords() const {
  std::vector<DrawRecord> out;
  for (const DrawRecord& r : records_)
    if (r.kind == DrawRecord::Kind::Text) out.push_back(r);
  return out;
}

}  // namespace surface
