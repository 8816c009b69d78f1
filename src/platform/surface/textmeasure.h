#pragma once
// Text measures taken on one fixed reference, so that every surface (screen
// image, preview page, printer, PDF) computes the same widths and heights.
// Fonts are sized in twips (the font's pixel size is its size in twips) and
// measured without hinting on a fixed-resolution image.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <memory>

#include "platform/surface/surface.h"

namespace surface {

struct MeasuredFont {
  MeasuredFont(const QFont& f, const QFontMetricsF& m) : font(f), metrics(m) {}

  QFont font;              // pixel size = size in twips
  QFontMetricsF metrics;   // on the reference, in twips
  double ascent = 0;       // twips
  double lineHeight = 0;   // one line, leading included (TextHeight)
  double baseline = 0;     // from the top of a line to the baseline

  double width(const QString& text) const;

 private:
  mutable QHash<QString, double> widths_;  // pages measure the same texts again and again
};

// The measured font for a font state. twipsPerPixel converts the cell
// height of a created font (FontSpec::cellHeightPx) into twips. Results are
// cached; the pointer stays valid while held.
std::shared_ptr<const MeasuredFont> MeasureFont(const FontSpec& spec, double twipsPerPixel);

}  // namespace surface
