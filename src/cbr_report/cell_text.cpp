#include "cbr_report/cell_text.h"

namespace cbr {
namespace {

// The width of the text's ink: blanks at either end leave no mark.
double InkWidth(const surface::Surface& s, const QString& text) { return s.textWidth(text.trimmed()); }

// The size at which the text fits `room`, from the size in force down.
double FittingSize(surface::Surface& s, const QString& text, double room) {
  const double size = s.fontSize();
  double fit = size;
  while (fit > kSmallestCellText && InkWidth(s, text) > room) {
    fit -= 0.5;
    s.setFontSize(fit);
  }
  s.setFontSize(size);
  return fit;
}

void PrintSized(surface::Surface& s, double size, double x, const QString& text, surface::LineEnd end) {
  const double was = s.fontSize();
  s.setFontSize(size);
  s.setCurrentX(x);
  s.print(text, end);
  s.setFontSize(was);
}

}  // namespace

void PrintInCell(surface::Surface& s, double a, double b, const QString& text, surface::LineEnd end) {
  const double size = FittingSize(s, text, (b - a) - 2 * kCellPadding);
  const double was = s.fontSize();
  s.setFontSize(size);
  const double x = a + ((b - a) - s.textWidth(text)) / 2;
  s.setFontSize(was);
  PrintSized(s, size, x, text, end);
}

void PrintBefore(surface::Surface& s, double x, double limit, const QString& text, surface::LineEnd end) {
  PrintSized(s, FittingSize(s, text, limit - x - kCellPadding), x, text, end);
}

}  // namespace cbr
