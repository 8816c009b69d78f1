#pragma once
#include <QDate>
#include <QString>

namespace dates {

// The one stored form of a date: "dd/mm/yyyy", whatever the locale.
QString ToStored(const QDate& d);
// Reads the stored form back; an invalid QDate when the text is no date.
QDate FromStored(const QString& text);
// "dd mmmm yyyy" with English month names ("05 March 2026").
QString LongText(const QDate& d);
// Clock text "hh : mm : ss".
QString ClockText(const QTime& t);

}  // namespace dates
