#pragma once
// Number and text rules shared by every calculation.
//
// Cells and boxes hold text; a calculation reads the leading number of a text
// (Val) and writes results through a display mask (FormatMask), so the mask
// fixes the precision that later steps read back.

#include <QString>

namespace num {

// Value of the text's leading number: blanks anywhere ignored ("1 2" is 12),
// "." as the decimal point, optional sign and exponent; reading stops at the
// first other character. No leading number -> 0.
double Val(QStringView text);

// True when the text's leading number is too large for a double ("1e400").
// Val() reads such a text as 0; a calculation that meets one stops and names
// the cell instead of computing with it.
bool OutOfRange(QStringView text);

// True when the whole text (blanks around it allowed) is one number that a
// double can hold. An out-of-range number is not a number to the masks: it
// passes FormatText unchanged.
bool IsNumeric(QStringView text);

// Writes a value through a mask such as "#0.00", "0.000", "##0.0#####0".
// Rounds half away from zero on the value's 15-significant-digit decimal form.
QString FormatMask(double value, QStringView mask);
// The same for a single-precision value (rounds its 7-digit decimal form).
QString FormatMaskSingle(float value, QStringView mask);
// A text through a mask: a number is reformatted, any other text passes
// unchanged and an empty text stays empty.
QString FormatText(const QString& text, QStringView mask);

// A number written without a mask: shortest form, at most 15 significant
// digits, no trailing zeros ("1.5", "0.25", "-3", "1E-05").
QString Str(double value);
// The same for a single-precision value (at most 7 significant digits).
QString StrSingle(float value);

// A real assigned to an integer: rounds halves to even (2.5 -> 2, 3.5 -> 4).
long long CIntRound(double value);

}  // namespace num
