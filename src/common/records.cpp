/*
 * A non-negative number gets a leading blank: 3 gives " 3" and -3 gives "-3".
 */
#include "common/records.h"

QString RecordText(int number) {
  return number < 0 ? QString::number(number) : QStringLiteral(" ") + QString::number(number);
}
