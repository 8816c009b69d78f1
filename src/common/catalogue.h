#pragma once
// The test catalogue: everything the shared code knows of each test, by its
// test code. The test toolbar, the window titles, the project loader and
// save, the report titles and cover, and the project summary all read this
// one table instead of keeping lists of their own.
//
// A test has one code for both materials ("StdSoil" names the standard
// compaction of soil and of crushed rock); the material chooses the table of
// the pair and the summary record.

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace catalogue {

// The two materials, as gMaterial holds them.
inline const QString kSoil = QStringLiteral("Soil");
inline const QString kCrush = QStringLiteral("Crush");

struct TestInfo {
  QString code;            // "StdSoil"
  QString window;          // "frmCompaction"
  QString menuStem;        // toolbar entry keys: stem + "1" (soil), stem + "2" (crushed rock)
  QString thaiTitle;       // window title box and report page, first line
  QString englishTitle;    // second line
  QString printedThaiTitle;  // the printed sheet's Thai title where it differs; else empty
  QString coverTitle;      // result title of the printed cover page
  QString soilTable;       // "STDSOIL"
  QString crushTable;      // "STDCRUSH"
  QString prefix;          // column prefix of both tables, "std_"
  QStringList summaryColumns;  // SUMMARY columns the test writes
  int reportPages = 1;     // pages of the printed report after the cover
};

// The seven tests, in the toolbar's order of entries.
const QVector<TestInfo>& Tests();
// The test of a code (exact, case-sensitive), or nullptr.
const TestInfo* Find(const QString& code);

// The table of a test for a material; empty for an unknown code or material.
QString TableFor(const QString& code, const QString& material);
// The SUMMARY record of a material: 1 for soil, 2 for crushed rock, 0 for
// anything else.
int SummaryRecord(const QString& material);

// One entry of the test toolbar: a test for one material.
struct TestEntry {
  QString key;            // "mnuStd1"
  QString code;           // "StdSoil"
  QString material;       // "Soil" or "Crush"
  QString window;         // "frmCompaction"
  QString title;          // "Thai" CR LF "English", the window's title box
  uint32_t titleColor;    // title box back colour, &HBBGGRR
  QString table;          // "STDSOIL"
  QString prefix;         // "std_"
};

// The fourteen entries (each test for soil, then for crushed rock).
const QVector<TestEntry>& Entries();
// The entry of a toolbar key (exact text), or nullptr.
const TestEntry* FindEntry(const QString& key);
// The entry of a test code and material, or nullptr.
const TestEntry* FindEntry(const QString& code, const QString& material);

// The distinct window names, in the order the program closes them.
QStringList WindowNames();

}  // namespace catalogue
