#pragma once
// The project database file: its sixteen tables, creation with seed rows,
// the check that a file is a project database, and the project header.

#include <QString>
#include <QVector>

#include "platform/db/connection.h"

namespace projectdb {

struct Column {
  QString name;
  int size;  // text(n)
};

struct TableDef {
  QString name;           // "HEAD", "STDSOIL", ...
  QString idColumn;       // "" for HEAD
  QVector<Column> columns;
  int seedRows;           // rows inserted at creation
};

// The sixteen tables in creation order.
const QVector<TableDef>& Tables();
const TableDef* FindTable(const QString& name);  // case-insensitive
// The column of a table, case-insensitive; nullptr when it has none.
const Column* FindColumn(const TableDef& table, const QString& column);

// Creates each table on `conn` with its seed rows: the record texts " 1",
// " 2", ... in the ID column and the blank value in every other column.
bool CreateSeededTables(db::Connection& conn, const QVector<TableDef>& tables, QString* error);

// Makes a complete project file at `path` (never replaces an existing file;
// builds under a temporary name and renames on success).
bool CreateProjectFile(const QString& path, QString* error);
// True when `path` exists and holds the sixteen tables with their rows.
bool CheckProjectFile(const QString& path, QString* error);

// The project header (table HEAD), texts as stored.
struct HeadFields {
  QString client, name, location, number;
};
bool ReadHead(const QString& path, HeadFields* out, QString* error);
// Refuses a value longer than its column with a message naming the field.
bool WriteHead(const QString& path, const HeadFields& head, QString* error);
// The same on an open connection, inside the caller's transaction (a test
// window's save writes the header with its own rows).
bool WriteHead(db::Connection& conn, const HeadFields& head, QString* error);

// The captions of the header fields, as the project information dialog shows
// them: "Client Name", "Project Name", "Location", "Task No.".
QString HeadCaption(const QString& column);

// One value to store: the column (any case), the text, and the caption of
// the window field it comes from (used in messages; the column name when
// empty).
struct FieldValue {
  QString column;
  QString value;
  QString caption = {};
};

// Empty when every value fits its column; otherwise the message naming the
// first field that is too long ("Client Name is longer than 100 characters").
// An unknown column also gives a message.
QString CheckSizes(const TableDef& table, const QVector<FieldValue>& values);

// Updates one row of `table` on `conn`, inside the caller's transaction: the
// row whose ID column holds RecordText(record), or the one row of a table
// without an ID column (record is then ignored). The sizes are checked first
// and nothing is written when a value is too long. An update that changes no
// row is an error.
bool UpdateRow(db::Connection& conn, const TableDef& table, int record,
               const QVector<FieldValue>& values, QString* error);
// The same for a project table named by its name (case-insensitive).
bool UpdateRecord(db::Connection& conn, const QString& table, int record,
                  const QVector<FieldValue>& values, QString* error);

// All rows of a project table in record order (record 1 first). Fails when
// the table is missing, lacks one of its columns or has fewer rows than it
// was made with ("The project file is damaged: ...").
bool ReadTable(db::Connection& conn, const QString& table, db::Recordset* out, QString* error);

}  // namespace projectdb
