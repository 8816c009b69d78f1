#pragma once
// File-name rules and the safe copy behind the project file commands.

#include <QString>

namespace projectfiles {

// The filter of the project file dialogs.
QString DialogFilter();

// The project file for a name chosen in a file dialog: the chosen folder,
// "TALU_" and the chosen file name (also when it already begins with
// "TALU_"); ".mdb" is added when the name has no extension.
QString TargetPath(const QString& chosen);

// True when the two paths name the same file (after resolving links and
// "..", and comparing existing files by identity).
bool SameFile(const QString& a, const QString& b);

// Copies `source` to `target` through a temporary file in the target folder
// that is renamed over the target at the end, so a failed copy never leaves
// a half-written target. Refuses a copy of a file onto itself.
bool CopyProjectFile(const QString& source, const QString& target, QString* error);

}  // namespace projectfiles
