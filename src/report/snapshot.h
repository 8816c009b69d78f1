#pragma once
// What a report page is drawn from: a copy of the test window's values taken
// when the preview opens, so the preview and the print show that test and
// those values even after the window was closed or another test chosen.

#include <QDate>
#include <QImage>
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

struct CompactionSnapshot {
  HeaderSnapshot header;
  GridTexts MSHWt;       // 8 x 7
  GridTexts MSHDensity;  // 7 x 7
  QString cboLayer, cboBlow, cboWt;
  QString txtDia, txtHeight;
  QString txtOMC, txtDmax;
  // The two graph pictures as drawn, with their sizes in twips and the
  // plot's offset inside the outer box.
  QImage picgraph1;
  QImage picGraph;
  double picgraph1WidthTw = 6855, picgraph1HeightTw = 4575;
  double picGraphLeftTw = 1560, picGraphTopTw = 360;
  double picGraphWidthTw = 4575, picGraphHeightTw = 3375;
};

// Everything a preview needs: the test code and material at the moment it
// opened, and the values of that test's window.
struct ReportSnapshot {
  QString testCode;  // "StdSoil", "ModSoil", ...
  QString material;  // "Soil" or "Crush"
  CompactionSnapshot compaction;  // for "StdSoil" / "ModSoil"
};

}  // namespace report
