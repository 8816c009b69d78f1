#pragma once
// The two database connections. A connection is opened before each load,
// save or query and closed when the Connection object goes away; none is kept
// between operations.

#include <QString>

#include "platform/db/connection.h"

// Opens the current project file (gCurrentFile). Fails with a reason when no
// project is open or the file is missing or no database; never creates a file.
bool OpenProjectDb(db::Connection& conn, QString* error);
// The same for a given project file.
bool OpenProjectDb(db::Connection& conn, const QString& path, QString* error);

// Opens BrandList/Logo.mdb in the program folder.
bool OpenBrandDb(db::Connection& conn, QString* error);
// The same for the Logo.mdb of a given brand folder.
bool OpenBrandDb(db::Connection& conn, const QString& folder, QString* error);
// The brand database file of a folder: Logo.mdb, or the one file whose name
// differs from it only in case (logo.mdb); Logo.mdb when there is none.
QString BrandDbFileIn(const QString& folder);
