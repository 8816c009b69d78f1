/*
 * Pins down the number helpers with tables of inputs and expected outputs. Val reads the leading
 * number of a text, and OutOfRange flags texts whose number overflows a double. FormatMask and
 * FormatMaskSingle round to a picture mask, and FormatText reformats a text only when it reads as
 * a number. Str and StrSingle write short decimal forms, and CIntRound rounds halves to even.
 */
#include <gtest/gtest.h>

#include "common/numbers.h"

namespace {

struct ValCase { const char* text; double value; };

TEST(Val, TakesTheLeadingNumber) {
  // Val stops at the first character that cannot continue a number. So "7/8" gives 7, "1,5" gives
  // 1 (the comma is no decimal point) and the bare exponent in "1e" is dropped. A text with no
  // leading digits, such as "-", "." or "A12", gives 0.
  const ValCase cases[] = {
      {"", 0},        {"   ", 0},      {"A12", 0},     {"12", 12},     {" 12.5", 12.5},
      {"12.5abc", 12.5}, {"-3.25", -3.25}, {"+4", 4},   {".5", 0.5},    {"1e3", 1000},
      {"1e", 1},      {"2.5E-1x", 0.25}, {"7/8", 7},    {"-", 0},       {".", 0},
      {"1,5", 1},     {"  -.75", -0.75},
      // Blanks are ignored wherever they stand, as the runtime's Val does.
      {"1 250.5", 1250.5}, {" - 3", -3}, {"1\t2", 12}, {"2 . 5 e 1", 25},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(num::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

struct MaskCase { double value; const char* mask; const char* text; };

TEST(FormatMask, RoundsHalfAwayFromZeroOnTheDecimalForm) {
  // Rounding works on the decimal form, not on the binary value: 1.005 still gives "1.01" and
  // -2.345 gives "-2.35". A result that rounds to zero loses its sign (-0.001 gives "0.00"). After
  // the point, '#' places count like '0': "##0.0#0" keeps three places (12.346), and "##0.0#####0"
  // keeps seven, trailing zeros included.
  const MaskCase cases[] = {
      {24.675, "#0.00", "24.68"},   {1.005, "#0.00", "1.01"},     {0.5, "#0.00", "0.50"},
      {-2.345, "#0.00", "-2.35"},   {100, "#0.00", "100.00"},     {16.94, "#0.0", "16.9"},
      {16.95, "#0.0", "17.0"},      {0.025, "0.000", "0.025"},    {-0.001, "#0.00", "0.00"},
      {1.85, "#0.00", "1.85"},      {0, "#0.0", "0.0"},           {12.3456, "##0.0#0", "12.346"},
      {1.5, "##0.0#####0", "1.5000000"}, {-0.0149387123, "##0.0#####0", "-0.0149387"},
      {943.6875, "#0.00", "943.69"}, {12345.678, "#0", "12346"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(num::FormatMask(c.value, QString::fromLatin1(c.mask)), QString::fromUtf8(c.text))
        << c.value << " " << c.mask;
}

TEST(FormatText, ReformatsNumbersAndPassesOtherText) {
  // Only texts that read wholly as a number are reformatted; "12abc" and "A12" pass through, while
  // the blanks around " 7 " do not stop it.
  EXPECT_EQ(num::FormatText("24.675", u"#0.00"), "24.68");
  EXPECT_EQ(num::FormatText(".5", u"#0.00"), "0.50");
  EXPECT_EQ(num::FormatText("A12", u"#0.00"), "A12");
  EXPECT_EQ(num::FormatText("", u"#0.00"), "");
  EXPECT_EQ(num::FormatText("12abc", u"#0.00"), "12abc");
  EXPECT_EQ(num::FormatText(" 7 ", u"#0.0"), "7.0");
}

// Only overflow counts as out of range; underflow such as "1e-400" does not. An out-of-range text
// is not numeric, passes through FormatText unchanged and reads as 0 in Val.
TEST(OutOfRange, ANumberTooLargeForADoubleIsNoNumberToTheMasks) {
  struct Case {
    const char* text;
    bool outOfRange;
  };
  const Case cases[] = {{"1e400", true},   {" -2E999 g", true}, {"1e308", false},
                        {"1e-400", false}, {"12.5", false},     {"abc", false},
                        {"", false}};
  for (const Case& c : cases) {
    const QString t = QString::fromLatin1(c.text);
    EXPECT_EQ(num::OutOfRange(t), c.outOfRange) << c.text;
    if (c.outOfRange) {
      EXPECT_FALSE(num::IsNumeric(t)) << c.text;
      EXPECT_EQ(num::FormatText(t, u"#0.00"), t) << c.text;
      EXPECT_EQ(num::Val(t), 0.0) << c.text;
    }
  }
}

TEST(FormatMaskSingle, RoundsTheSevenDigitForm) {
  // 0.1f is 0.100000001490116...; its 7-digit form is 0.1000000.
  EXPECT_EQ(num::FormatMaskSingle(2.675f, u"#0.00"), "2.68");
  EXPECT_EQ(num::FormatMaskSingle(0.1f, u"#0.00"), "0.10");
}

TEST(Str, WritesTheShortestForm) {
  EXPECT_EQ(num::Str(1.5), "1.5");
  // 0.1 + 0.2 is not exactly 0.3 as a double yet shows "0.3", so Str writes fewer digits than an
  // exact round trip would need.
  EXPECT_EQ(num::Str(0.1 + 0.2), "0.3");
  EXPECT_EQ(num::Str(-3), "-3");
  EXPECT_EQ(num::Str(2.65), "2.65");
  EXPECT_EQ(num::Str(0), "0");
  EXPECT_EQ(num::StrSingle(0.1f), "0.1");
  // StrSingle writes at most seven significant digits, as one third shows.
  EXPECT_EQ(num::StrSingle(1.0f / 3.0f), "0.3333333");
}

// Exact halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2); other values go to the
// nearest integer.
TEST(CIntRound, RoundsHalvesToEven) {
  EXPECT_EQ(num::CIntRound(2.5), 2);
  EXPECT_EQ(num::CIntRound(3.5), 4);
  EXPECT_EQ(num::CIntRound(-2.5), -2);
  EXPECT_EQ(num::CIntRound(2.6), 3);
}

}  // namespace
