/*
 * Reads and writes dates in fixed forms through the C locale, so digits and English month names do
 * not depend on the user's locale.
 */
#include "common/dates.h"

#include <QLocale>
#include <QTime>

namespace dates {

QString ToStored(const QDate& d) {
  return QLocale::c().toString(d, QStringLiteral("dd/MM/yyyy"));
}

QDate FromStored(const QString& text) {
  const QString t = text.trimmed();
  QDate d = QLocale::c().toDate(t, QStringLiteral("dd/MM/yyyy"));
  // If the padded form fails, unpadded days and months are accepted, such as "5/3/2026".
  if (!d.isValid()) d = QLocale::c().toDate(t, QStringLiteral("d/M/yyyy"));
  return d;
}

QString LongText(const QDate& d) {
  return QLocale::c().toString(d, QStringLiteral("dd MMMM yyyy"));
}

QString ClockText(const QTime& t) {
  return QLocale::c().toString(t, QStringLiteral("hh : mm : ss"));
}

}  // namespace dates
