#pragma once
#include <QString>

// The text of a record number in every table's ID column: one blank in the
// place of a sign, then the digits (" 1", " 2", ..., " 20").
QString RecordText(int number);

// The value every non-ID column of a freshly made row holds: three blanks.
inline const QString kBlankValue = QStringLiteral("   ");
