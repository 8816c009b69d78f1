#include "platform/surface/rotatedtitle.h"

namespace surface {

FontSpec RotatedTitleFont(const QString& faceName, int heightPx, int weight, int escapement,
                          bool italic, bool underline, bool strikeout, double twipsPerPixel) {
  FontSpec f;
  f.name = faceName;
  if (heightPx < 0) {
    // A negative height gives the character height (the em) in pixels.
    f.size = -double(heightPx) * twipsPerPixel / 20.0;
  } else {
    // A positive height gives the character cell; zero a default size.
    f.cellHeightPx = heightPx == 0 ? 13 : heightPx;
  }
  f.weight = weight;
  f.bold = weight >= 600;
  f.escapement = escapement;
  f.italic = italic;
  f.underline = underline;
  f.strikeout = strikeout;
  return f;
}

void PrintRotatedTitle(Surface& surface, const QString& text, const QString& faceName, int heightPx,
                       int weight, int escapement, bool italic, bool underline, bool strikeout) {
  const FontSpec own = surface.font();
  surface.setFont(RotatedTitleFont(faceName, heightPx, weight, escapement, italic, underline, strikeout,
                                   surface.twipsPerPixel()));
  surface.print(text, LineEnd::NewLine);
  surface.setFont(own);
}

}  // namespace surface
