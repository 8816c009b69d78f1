/*
 * Builds SQL text for text(n) tables by splicing names straight into the statement, so table and
 * column names must pass IsIdentifier first. TextLength counts code points, so LengthError refuses
 * exactly what the CHECK from CreateTableSql refuses.
 */
#include "platform/db/schema.h"

namespace db {

bool IsIdentifier(const QString& name) {
  if (name.isEmpty()) return false;
  for (int i = 0; i < name.size(); ++i) {
    const QChar c = name.at(i);
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    const bool digit = c >= u'0' && c <= u'9';
    // A digit is accepted only after the first character: "a1" passes and "1a" fails, and any
    // non-ASCII letter fails.
    if (!(letter || (digit && i > 0))) return false;
  }
  return true;
}

QString CreateTableSql(const QString& table, const QVector<ColumnDef>& columns) {
  QStringList defs;
  defs.reserve(columns.size());
  for (const ColumnDef& c : columns) {
    const QString n = QString::number(c.size);
    defs << QStringLiteral("%1 text(%2) CHECK(length(%1) <= %2)").arg(c.name, n);
  }
  return QStringLiteral("CREATE TABLE %1(%2)").arg(table, defs.join(u','));
}

QString InsertSql(const QString& table, const QVector<ColumnDef>& columns) {
  QStringList names, marks;
  for (int i = 0; i < columns.size(); ++i) {
    names << columns[i].name;
    // The placeholders are numbered ?1..?n in column order, so values must be bound in that same
    // order.
    marks << QStringLiteral("?%1").arg(i + 1);
  }
  return QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
      .arg(table, names.join(u','), marks.join(u','));
}

int TextLength(const QString& value) {
  int n = 0;
  for (int i = 0; i < value.size(); ++i) {
    // A surrogate pair is one character.
    if (value.at(i).isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate())
      ++i;
    ++n;
  }
  return n;
}

QString LengthError(const QString& field, const QString& value, int size) {
  if (TextLength(value) <= size) return QString();
  return QStringLiteral("%1 is longer than %2 characters").arg(field).arg(size);
}

}  // namespace db
