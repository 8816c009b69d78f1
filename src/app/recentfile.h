#pragma once
// The recent-file record FileRecent.txt in the program folder: one line, the
// path of the last project file, ended by CR LF.

#include <QString>

namespace recentfile {

// Reads the first line of the record (without CR/LF). When the record is
// missing, empty or unreadable it is made anew holding one empty line and ""
// is returned. The text is only ever shown; it is checked before use.
QString Load();

// Replaces the record with `path` followed by CR LF.
bool Save(const QString& path, QString* error);

}  // namespace recentfile
