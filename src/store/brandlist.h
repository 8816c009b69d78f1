#pragma once
#include <QString>

// Makes a fresh brand folder: Logo.mdb with its LOGO row and 15 PERSON rows,
// and the three default logo pictures. Existing files are left alone.
// Returns false (with a reason) when something could not be made.
bool MakeFreshBrandList(const QString& folder, QString* error = nullptr);
