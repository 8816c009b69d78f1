/*
 * Small text helpers that treat only the space character as a blank.
 */
#include "common/text.h"

// An empty text counts as blank, since the loop finds no other character.
bool IsBlank(QStringView text) {
  for (QChar ch : text)
    if (ch != u' ') return false;
  return true;
}

QString TrimBlanks(const QString& text) {
  qsizetype a = 0, b = text.size();
  while (a < b && text[a] == u' ') ++a;
  while (b > a && text[b - 1] == u' ') --b;
  return text.mid(a, b - a);
}

// Only a count of exactly 1 takes the singular noun.
QString CountOf(qsizetype count, const QString& one, const QString& many) {
  return QString::number(count) + u' ' + (count == 1 ? one : many);
}
