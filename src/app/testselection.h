#pragma once
// The test toolbar's fourteen entries (seven tests, each for soil and for
// crushed rock) and the windows they open.
//
// A test's window module registers an opener for its entry keys. Choosing an
// entry closes every open test window and then calls the opener, which shows
// the window (testwindows::Show), writes its title and status text, sets
// gTestCode and gMaterial from the entry and loads the project's readings.
// An entry without an opener does nothing.

#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>

struct TestEntry {
  QString key;           // "mnuStd1"
  QString window;        // "frmCompaction"
  QString thaiTitle;     // first line of the window's title box
  QString englishTitle;  // second line
  QString testCode;      // "StdSoil" (the same for both materials)
  QString material;      // "Soil" or "Crush"
  uint32_t titleColor;   // title box back colour, &HBBGGRR
};

// The fourteen entries in the order their keys are matched.
const QVector<TestEntry>& TestEntries();
// The entry of `key` (exact text), or nullptr.
const TestEntry* FindTestEntry(const QString& key);
// "Thai" CR LF "English", the text of a test window's title box.
QString TestWindowTitle(const TestEntry& entry);

// Sets (or, with an empty function, removes) the opener of one entry key.
void RegisterTestWindowOpener(const QString& entryKey, std::function<void()> opener);
bool HasTestWindowOpener(const QString& entryKey);

// What a toolbar entry does: close the test windows, then run the entry's
// opener. Keys without an opener are ignored.
void SelectTestEntry(const QString& entryKey);
