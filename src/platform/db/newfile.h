#pragma once
// Making a new database file completely or not at all.

#include <QString>
#include <functional>

#include "platform/db/connection.h"

namespace db {

// Fills a new database: creates its tables and rows on `conn`.
using Builder = std::function<bool(Connection& conn, QString* error)>;

// Makes the database file `path`: builds it under a temporary name in the
// same folder inside one transaction, then renames it to `path`. Never
// replaces an existing file; on any failure nothing is left behind. What an
// earlier making of the same name left when it was killed (its hidden
// temporary file and journal) is removed first.
bool CreateDatabaseFile(const QString& path, const Builder& build, QString* error);

}  // namespace db
