#pragma once
// Geometry is given in twips (1440 to the inch, 15 to a pixel on a 96 dpi screen).

namespace twips {

constexpr double kPerInch = 1440.0;
constexpr double kPerPixel = 15.0;

// Twips -> screen pixels at the screen's logical DPI (15 twips/pixel at 96 dpi).
int ToPx(double tw);
double ToPxF(double tw);
// Screen pixels -> twips.
double FromPx(double px);
// The scale in use: twips per screen pixel (set once from the screen's DPI).
double PerPixel();
void SetLogicalDpi(double dpi);

}  // namespace twips
