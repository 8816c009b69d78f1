#pragma once
// Table definitions in text(n) columns, the statements that make them, and
// the length rule of a text(n) column.

#include <QString>
#include <QStringList>
#include <QVector>

namespace db {

struct ColumnDef {
  QString name;
  int size = 0;  // text(n): at most n characters
};

// True for a plain SQL name: a letter or "_", then letters, digits or "_".
bool IsIdentifier(const QString& name);

// "CREATE TABLE T(a text(10) CHECK(length(a) <= 10),b text(5) CHECK(...))".
// The CHECK makes the file itself refuse a longer value. Names must be
// identifiers (the caller's fixed definitions).
QString CreateTableSql(const QString& table, const QVector<ColumnDef>& columns);
// "INSERT INTO T(a,b,c) VALUES(?1,?2,?3)".
QString InsertSql(const QString& table, const QVector<ColumnDef>& columns);

// Length of a text as the database counts it: characters (code points).
int TextLength(const QString& value);
// Empty when `value` fits a text(size) column; otherwise the message
// "<field> is longer than <size> characters".
QString LengthError(const QString& field, const QString& value, int size);

}  // namespace db
