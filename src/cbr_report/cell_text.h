#pragma once
// Texts in the ruled cells of the CBR report. A text that would run over
// its cell's rules is printed a little smaller, just enough to keep clear of
// them; every other text keeps the page's size.

#include <QString>

#include "platform/surface/surface.h"

namespace cbr {

// Room kept between a text and its cell's rules, twips.
inline constexpr double kCellPadding = 30;
// A text is never made smaller than this, points.
inline constexpr double kSmallestCellText = 8;

// Prints the text centred in [a, b], at the current Y, staying on the line
// (or ending it).
void PrintInCell(surface::Surface& s, double a, double b, const QString& text,
                 surface::LineEnd end = surface::LineEnd::Stay);

// Prints the text from x, kept left of `limit`.
void PrintBefore(surface::Surface& s, double x, double limit, const QString& text,
                 surface::LineEnd end = surface::LineEnd::Stay);

}  // namespace cbr
