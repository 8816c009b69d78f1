#pragma once
// What a report page is drawn from: a copy of the test window's values. The
// preview takes one when it opens and a fresh one at each page switch and
// print while the window is open; the last copy keeps the preview and the
// print on that test and those values after the window was closed.

#include <QDate>
#include <QString>
#include <QVector>

namespace report {

// A grid's cells as text, [row][col].
using GridTexts = QVector<QVector<QString>>;

// The test window header, as the header block and signature block print it.
struct HeaderSnapshot {
  QString labName;     // title box text: Thai title, CR LF, English title
  QString statusPath;  // status bar panel 1: "Database File is " + path
  QString client;      // txtClient
  QString reportNo;    // txtID
  QString project;     // txtProject
  QString location;    // txtLocation
  QString soil;        // txtSoil
  QDate testDate;      // DTPDate
  QString tester;      // cboTest text
  QString checker;     // cboCheck text
  QString position;    // txtPosition (field density only)
};

// The common part of every test's report values: the test and material at
// the moment the preview opened and the window's header. A test derives its
// own values from it.
struct ReportData {
  virtual ~ReportData() = default;
  QString testCode;  // "StdSoil", "ModSoil", ...
  QString material;  // "Soil" or "Crush"
  HeaderSnapshot header;
};

}  // namespace report
