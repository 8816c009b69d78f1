#pragma once
// The rotated axis title of the graphs: a text printed at the surface's
// current position in a font made for the purpose, given as the graph
// windows give it (face, cell height in device pixels, weight, escapement in
// tenths of a degree, italic, underline, strike-out). With escapement 900
// the text reads from bottom to top, starting at the current position and
// running upwards, the tops of its letters to the left.
//
//   box.setCurrent(500, top + height - (height - plot.textWidth(title)) / 2);
//   surface::PrintRotatedTitle(box, title, "Times New Roman", 14, 0, 900);
//
// The surface's own font is in force again afterwards, and the current
// position is where a line-ending print in the created font leaves it.

#include <QString>

#include "platform/surface/surface.h"

namespace surface {

void PrintRotatedTitle(Surface& surface, const QString& text, const QString& faceName, int heightPx,
                       int weight, int escapement, bool italic = false, bool underline = false,
                       bool strikeout = false);

// The font such a title is drawn in (twipsPerPixel: the surface's, for a
// negative height, which gives the em rather than the cell).
FontSpec RotatedTitleFont(const QString& faceName, int heightPx, int weight, int escapement,
                          bool italic = false, bool underline = false, bool strikeout = false,
                          double twipsPerPixel = 15.0);

}  // namespace surface
