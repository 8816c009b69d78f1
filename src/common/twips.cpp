/*
 * Converts between twips and pixels with one shared scale, which is 15 twips per pixel until
 * SetLogicalDpi changes it.
 */
#include "common/twips.h"

#include <cmath>

namespace twips {
namespace {
double gPerPixel = kPerPixel;
}

double PerPixel() { return gPerPixel; }
// A DPI of 0 or less keeps 15; at 144 dpi the scale becomes 1440 / 144 = 10 twips per pixel.
void SetLogicalDpi(double dpi) { gPerPixel = dpi > 0 ? kPerInch / dpi : kPerPixel; }
double ToPxF(double tw) { return tw / gPerPixel; }
// lround rounds to the nearest pixel, with halves going away from zero.
int ToPx(double tw) { return int(std::lround(tw / gPerPixel)); }
double FromPx(double px) { return px * gPerPixel; }

}  // namespace twips
