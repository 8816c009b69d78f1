#pragma once
// Colours are written as the old &HBBGGRR literals (blue in the high byte).
#include <QColor>
#include <cstdint>

namespace vb {

// System colour indices (&H800000xx).
constexpr uint32_t kButtonFace = 0x8000000F;
constexpr uint32_t kWindowBackground = 0x80000005;
constexpr uint32_t kAppWorkspace = 0x8000000C;
constexpr uint32_t kWindowText = 0x80000008;
constexpr uint32_t kButtonText = 0x80000012;

// &HBBGGRR (or a system colour index) -> QColor.
QColor Color(uint32_t bgr);
// QColor -> &HBBGGRR.
uint32_t ToBgr(const QColor& c);
// "#RRGGBB" for style sheets.
QString CssColor(uint32_t bgr);

// Colours used across the windows.
constexpr uint32_t kButtonNormal = 0x80C0FF;   // orange-ish button face
constexpr uint32_t kButtonHover = 0xC0E0FF;    // lighter while the mouse is over
constexpr uint32_t kShaded = kButtonFace;      // computed grid cells
constexpr uint32_t kSoilTitle = 0xC00000;      // dark blue
constexpr uint32_t kCrushTitle = 0x800080;     // purple

}  // namespace vb
