#pragma once
#include <QString>

// Trims blanks (spaces only, not tabs or line breaks) from both ends, as the
// old runtime's Trim did: "  12.5 " -> "12.5".
QString TrimBlanks(const QString& text);

// True when a cell or box text holds nothing but blanks (or nothing).
bool IsBlank(QStringView text);
