/*
 * Converts the &HBBGGRR colour literals to QColor and back, and to style-sheet text, with fixed
 * RGB values for the system colour indices.
 */
#include "common/colors.h"

namespace vb {

QColor Color(uint32_t bgr) {
  // The high bit marks a system colour index; an index that is not listed falls back to
  // button-face grey.
  if (bgr & 0x80000000u) {
    switch (bgr) {
      case kButtonFace: return QColor(240, 240, 240);
      case kWindowBackground: return QColor(255, 255, 255);
      case kAppWorkspace: return QColor(171, 171, 171);
      case kWindowText: return QColor(0, 0, 0);
      case kButtonText: return QColor(0, 0, 0);
      default: return QColor(240, 240, 240);
    }
  }
  // The low byte is red, so 0xC00000 (kSoilTitle) gives red 0, green 0, blue 192.
  return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

uint32_t ToBgr(const QColor& c) {
  return uint32_t(c.red()) | (uint32_t(c.green()) << 8) | (uint32_t(c.blue()) << 16);
}

QString CssColor(uint32_t bgr) { return Color(bgr).name(QColor::HexRgb); }

}  // namespace vb
