#pragma once
// The project database file: its sixteen tables, creation with seed rows,
// the check that a file is a project database, and the project header.

#include <QString>
#include <QVector>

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

}  // namespace projectdb
