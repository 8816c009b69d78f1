/*
 * Builds and caches the measured fonts that every surface uses, so widths and heights come from
 * one 1440-dpi reference image rather than from the device being drawn on. MeasureFont turns a
 * FontSpec into a QFont sized in twips, resizes it to a created font's cell height when one is
 * given, and fills in ascent, line height and baseline. MeasuredFont::width remembers the advance
 * of each text it has measured. Both caches are emptied all at once when they pass their limits;
 * shared pointers already handed out stay valid.
 */
#include "platform/surface/textmeasure.h"

#include <QHash>
#include <QImage>
#include <cmath>

#include "platform/fonts/fontmap.h"

namespace surface {
namespace {

// 1440 dpi: one reference pixel is one twip.
const QImage& Reference() {
  // Only the resolution of this one-pixel image matters. 1440 dpi divided by 0.0254 m per inch
  // rounds to 56693 dots per metre, so one reference pixel is one twip.
  static const QImage ref = [] {
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    const int dpm = int(std::lround(1440.0 / 0.0254));
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
  }();
  return ref;
}

// The name is trimmed and case-folded, so " Arial" and "arial" share one entry. The size is
// written as 0 when a cell height decides the size, so points do not split created fonts.
QString CacheKey(const FontSpec& s, double cellTwips) {
  return QStringLiteral("%1|%2|%3%4%5%6|%7|%8")
      .arg(s.name.trimmed().toCaseFolded())
      .arg(cellTwips > 0 ? 0.0 : s.size, 0, 'g', 10)
      .arg(int(s.bold))
      .arg(int(s.italic))
      .arg(int(s.underline))
      .arg(int(s.strikeout))
      .arg(s.weight)
      .arg(cellTwips, 0, 'g', 10);
}

// A font whose character cell (ascent + descent) is cellTwips high.
void SizeByCell(QFont& f, double cellTwips) {
  // The face is probed at pixel size 1000 to get its cell-to-size ratio. A cell of 1200 at size
  // 1000 gives a 240-twip cell pixel size 240 × 1000 / 1200 = 200. If the cell measures 0, the
  // twips are used as the pixel size.
  QFont probe = f;
  probe.setPixelSize(1000);
  const QFontMetricsF pm(probe, &Reference());
  const double cell = pm.ascent() + pm.descent();
  const double px = cell > 0 ? cellTwips * 1000.0 / cell : cellTwips;
  f.setPixelSize(std::clamp(int(std::lround(px)), 1, 22000));
}

}  // namespace

// On a miss, the table is emptied once it holds more than 4096 entries, and then the new width is
// inserted.
double MeasuredFont::width(const QString& text) const {
  if (auto it = widths_.constFind(text); it != widths_.constEnd()) return *it;
  const double w = metrics.horizontalAdvance(text);
  if (widths_.size() > 4096) widths_.clear();
  widths_.insert(text, w);
  return w;
}

// The cell height counts only when it is positive and finite and twipsPerPixel is positive. It is
// capped at 22000 twips, which matches the clamp in SizeByCell. For example, 16 px at 15 twips per
// pixel gives 240 twips.
std::shared_ptr<const MeasuredFont> MeasureFont(const FontSpec& spec, double twipsPerPixel) {
  static QHash<QString, std::shared_ptr<const MeasuredFont>> cache;
  const double cellTwips =
      spec.cellHeightPx > 0 && std::isfinite(spec.cellHeightPx) && twipsPerPixel > 0
          ? std::min(spec.cellHeightPx * twipsPerPixel, 22000.0)
          : 0.0;
  const QString key = CacheKey(spec, cellTwips);
  if (auto it = cache.constFind(key); it != cache.constEnd()) return *it;

  const fonts::Profile& profile = fonts::ProfileFor(spec.name);
  QFont f = fonts::TwipsFont(spec.name, spec.size, spec.bold, spec.italic);
  if (spec.weight > 0) f.setWeight(QFont::Weight(std::clamp(spec.weight, 100, 900)));
  f.setUnderline(spec.underline);
  f.setStrikeOut(spec.strikeout);
  if (cellTwips > 0) SizeByCell(f, cellTwips);

  auto m = std::make_shared<MeasuredFont>(f, QFontMetricsF(f, &Reference()));
  m->ascent = m->metrics.ascent();
  const double natural = m->metrics.lineSpacing();
  double pitch = natural;
  // For a font sized in points whose profile gives a line height, the pitch is lineHeight × points
  // × 20 twips. A bad size counts as 8 points, and the size is capped at 1100 points. A lineHeight
  // of 1.2 at 10 pt gives 240 twips.
  if (cellTwips <= 0 && profile.lineHeight > 0) {
    const double points = std::isfinite(spec.size) && spec.size > 0 ? spec.size : 8.0;
    pitch = profile.lineHeight * std::min(points, 1100.0) * 20.0;
  }
  m->lineHeight = pitch;
  // A face drawn in a taller line than its own gets the extra room above
  // its glyphs, as the Thai faces it stands in for have it.
  m->baseline = m->ascent + std::max(0.0, pitch - natural);

  // The whole cache is dropped at more than 512 fonts rather than trimmed.
  if (cache.size() > 512) cache.clear();
  cache.insert(key, m);
  return m;
}

}  // namespace surface
