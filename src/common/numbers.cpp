#include "common/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace num {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Parses the leading number; returns the number of characters used (0 = none).
// `overflow` is set when the number is too large for a double.
int scanNumber(QStringView s, int start, double* out, bool* overflow = nullptr) {
  int i = start;
  const int n = int(s.size());
  std::string buf;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) buf += char(s[i++].unicode());
  int digits = 0;
  while (i < n && s[i].isDigit() && s[i].unicode() < 128) { buf += char(s[i++].unicode()); ++digits; }
  if (i < n && s[i] == u'.') {
    buf += '.';
    ++i;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) { buf += char(s[i++].unicode()); ++digits; }
  }
  if (digits == 0) return 0;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    int j = i + 1;
    std::string exp = "e";
    if (j < n && (s[j] == u'+' || s[j] == u'-')) exp += char(s[j++].unicode());
    int ed = 0;
    while (j < n && s[j].isDigit() && s[j].unicode() < 128) { exp += char(s[j++].unicode()); ++ed; }
    if (ed > 0) { buf += exp; i = j; }
  }
  double v = std::strtod(buf.c_str(), nullptr);
  if (overflow) *overflow = !std::isfinite(v);
  if (!std::isfinite(v)) v = 0;
  *out = v;
  return i - start;
}

// Decimal digits of |value| with `sig` significant digits: digits and the
// power of ten of the first digit.
struct Decimal {
  std::string digits;  // no leading zeros unless the value is 0
  int exp10 = 0;       // value = 0.d1d2d3... x 10^exp10
  bool negative = false;
};

Decimal toDecimal(double value, int sig) {
  Decimal d;
  d.negative = std::signbit(value) && value != 0;
  if (value == 0) {
    d.digits.assign(1, '0');
    d.exp10 = 1;
    return d;
  }
  // d.ddddde[+-]xx, the shortest way to the correctly rounded digits.
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                 sig - 1);
  const std::string_view text(buf, size_t(res.ptr - buf));
  const size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits += c;
  int ex = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), ex);
  d.exp10 = ex + 1;
  return d;
}

// Rounds the decimal half away from zero to `places` decimals; returns the
// integer and fraction digit strings.
void roundDecimal(const Decimal& d, int places, std::string* intPart, std::string* fracPart) {
  // Digits as a fixed string: integer digits then fraction digits.
  std::string all = d.digits;
  int pointPos = d.exp10;  // digits before the point
  if (pointPos <= 0) {
    all.insert(0, size_t(-pointPos), '0');
    pointPos = 0;
  } else if (int(all.size()) < pointPos) {
    all += std::string(size_t(pointPos - int(all.size())), '0');
  }
  const int keep = pointPos + places;
  if (int(all.size()) < keep) all += std::string(size_t(keep - int(all.size())), '0');
  bool roundUp = int(all.size()) > keep && all[size_t(keep)] >= '5';
  all.resize(size_t(keep));
  if (roundUp) {
    int k = keep - 1;
    while (k >= 0) {
      if (all[size_t(k)] == '9') { all[size_t(k)] = '0'; --k; }
      else { ++all[size_t(k)]; break; }
    }
    if (k < 0) { all.insert(all.begin(), '1'); ++pointPos; }
  }
  *intPart = all.substr(0, size_t(pointPos));
  *fracPart = all.substr(size_t(pointPos));
  // strip leading zeros of the integer part
  size_t nz = intPart->find_first_not_of('0');
  *intPart = nz == std::string::npos ? std::string() : intPart->substr(nz);
}

QString applyMask(const Decimal& d, QStringView mask) {
  // Integer section: the placeholders before the point; '0' forces a digit.
  const int dot = int(mask.indexOf(u'.'));
  QStringView intMask = dot < 0 ? mask : mask.left(dot);
  QStringView fracMask = dot < 0 ? QStringView() : mask.mid(dot + 1);
  int minInt = 0;
  for (QChar c : intMask) if (c == u'0') ++minInt;
  int places = 0, minFrac = 0;
  for (int i = 0; i < fracMask.size(); ++i) {
    if (fracMask[i] == u'0' || fracMask[i] == u'#') ++places;
    if (fracMask[i] == u'0') minFrac = places;  // digits up to the last '0' are shown
  }
  std::string ip, fp;
  roundDecimal(d, places, &ip, &fp);
  while (int(fp.size()) > minFrac && !fp.empty() && fp.back() == '0') fp.pop_back();
  if (int(ip.size()) < minInt) ip.insert(0, size_t(minInt - int(ip.size())), '0');
  bool allZero = ip.find_first_not_of('0') == std::string::npos &&
                 fp.find_first_not_of('0') == std::string::npos;
  std::string out;
  if (d.negative && !allZero) out += '-';
  out += ip;
  if (dot >= 0 && (!fp.empty() || places == 0)) {
    if (!fp.empty()) out += '.' + fp;
    else if (places == 0) out += '.';
  }
  return QString::fromStdString(out);
}

QString shortest(double value, int sig) {
  if (value == 0) return QStringLiteral("0");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*g", sig, value);
  QString s = QString::fromLatin1(buf);
  s.replace(u'e', u'E');
  // "1E-05" as the old runtime writes it; "1E+20" likewise.
  return s;
}

}  // namespace

// The text as a number is read: blanks (spaces, tabs, line feeds) anywhere
// are ignored, so " 1 250.5" reads as 1250.5.
static QString WithoutBlanks(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!isBlank(c) && c != u'\n') out += c;
  return out;
}

double Val(QStringView text) {
  const QString t = WithoutBlanks(text);
  double v = 0;
  if (scanNumber(t, 0, &v) == 0) return 0;
  return v;
}

bool OutOfRange(QStringView text) {
  const QString t = WithoutBlanks(text);
  double v = 0;
  bool overflow = false;
  return scanNumber(t, 0, &v, &overflow) > 0 && overflow;
}

bool IsNumeric(QStringView text) {
  int i = 0;
  const int n = int(text.size());
  while (i < n && isBlank(text[i])) ++i;
  double v = 0;
  bool overflow = false;
  const int used = scanNumber(text, i, &v, &overflow);
  if (used == 0 || overflow) return false;
  i += used;
  while (i < n && isBlank(text[i])) ++i;
  return i == n;
}

QString FormatMask(double value, QStringView mask) {
  if (!std::isfinite(value)) return QString();
  return applyMask(toDecimal(value, 15), mask);
}

QString FormatMaskSingle(float value, QStringView mask) {
  if (!std::isfinite(value)) return QString();
  return applyMask(toDecimal(double(value), 7), mask);
}

QString FormatText(const QString& text, QStringView mask) {
  if (text.isEmpty()) return text;
  if (!IsNumeric(text)) return text;
  return FormatMask(Val(text), mask);
}

QString Str(double value) {
  if (!std::isfinite(value)) return QString();
  return shortest(value, 15);
}

QString StrSingle(float value) {
  if (!std::isfinite(value)) return QString();
  return shortest(double(value), 7);
}

long long CIntRound(double value) {
  return static_cast<long long>(std::nearbyint(value));  // default mode: to nearest, ties to even
}

}  // namespace num
