#pragma once
#include <QString>

// Trims blanks (spaces only, not tabs or line breaks) from both ends, as the
// old runtime's Trim did: "  12.5 " -> "12.5".
QString TrimBlanks(const QString& text);

// True when a cell or box text holds nothing but blanks (or nothing).
bool IsBlank(QStringView text);

// A count with its noun in the right number: "1 row", "2 rows", "0 rows".
QString CountOf(qsizetype count, const QString& one, const QString& many);
