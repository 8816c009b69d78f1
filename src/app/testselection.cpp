/*
 * Holds the fixed list of test menu entries and a table of opener callbacks keyed by entry key.
 * MakeEntries turns seven tests into fourteen entries, one for Soil and one for Crush per test,
 * built once on the first call to TestEntries. SelectTestEntry runs an entry's opener only when
 * the key is both registered and a known entry, and closes all test windows first.
 */
#include "app/testselection.h"

#include <QHash>

#include "app/testwindows.h"
#include "common/colors.h"

namespace {

// The function-local static creates the map on first use, whatever the order of static
// initialisation.
QHash<QString, std::function<void()>>& Openers() {
  static QHash<QString, std::function<void()>> openers;
  return openers;
}

QVector<TestEntry> MakeEntries() {
  struct Test {
    const char* stem;
    const char* window;
    QString thai;
    const char* english;
    const char* code;
  };
  const Test tests[] = {
      {"mnuStd", "frmCompaction", QStringLiteral("การทดสอบการบดอัดแบบมาตรฐาน"),
       "Standard Compaction Test", "StdSoil"},
      {"mnuMod", "frmCompaction", QStringLiteral("การทดสอบการบดอัดแบบสูงกว่ามาตรฐาน"),
       "Modified Compaction Test", "ModSoil"},
      {"mnuDen", "frmDensity", QStringLiteral("การทดสอบหาความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย"),
       "Field Density Test by Sand Cone Method", "DenSoil"},
      {"mnuSpe", "frmSpecific", QStringLiteral("การทดสอบหาความถ่วงจำเพาะของดิน"),
       "Specific Gravity Test", "SpcSoil"},
      {"mnuAtt", "frmAtterberg", QStringLiteral("การทดสอบหาขีดจำกัดอัตเทอร์เบิร์ก"),
       "Atterberg Limits Test", "AttSoil"},
      {"mnuSie", "frmSieve", QStringLiteral("การทดสอบหาขนาดเม็ดดินด้วยวิธีร่อนผ่านตะแกรงมาตรฐาน"),
       "Sieve Analysis Test", "SieSoil"},
      {"mnuCBR", "frmCBR", QStringLiteral("การทดสอบหาค่า ซี.บี.อาร์."),
       "California Bearing Ratio Test", "CBRSoil"},
  };
  QVector<TestEntry> entries;
  for (const Test& t : tests) {
    // Example: the stem "mnuStd" gives "mnuStd1" for Soil and "mnuStd2" for Crush; the two share
    // window, titles and code and differ only in material and title colour.
    for (int material = 1; material <= 2; ++material) {
      TestEntry e;
      e.key = QString::fromLatin1(t.stem) + QString::number(material);
      e.window = QString::fromLatin1(t.window);
      e.thaiTitle = t.thai;
      e.englishTitle = QString::fromLatin1(t.english);
      e.testCode = QString::fromLatin1(t.code);
      e.material = material == 1 ? QStringLiteral("Soil") : QStringLiteral("Crush");
      e.titleColor = material == 1 ? vb::kSoilTitle : vb::kCrushTitle;
      entries.push_back(e);
    }
  }
  return entries;
}

}  // namespace

const QVector<TestEntry>& TestEntries() {
  // The list is built once and never changed afterwards, so pointers returned by FindTestEntry
  // stay valid.
  static const QVector<TestEntry> entries = MakeEntries();
  return entries;
}

const TestEntry* FindTestEntry(const QString& key) {
  for (const TestEntry& e : TestEntries())
    if (e.key == key) return &e;
  return nullptr;
}

QString TestWindowTitle(const TestEntry& entry) {
  // The Thai title comes first and the English title follows after a CR LF.
  return entry.thaiTitle + QStringLiteral("\r\n") + entry.englishTitle;
}

void RegisterTestWindowOpener(const QString& entryKey, std::function<void()> opener) {
  // Passing an empty function removes the key's opener.
  if (opener) Openers().insert(entryKey, std::move(opener));
  else Openers().remove(entryKey);
}

bool HasTestWindowOpener(const QString& entryKey) { return Openers().contains(entryKey); }

void SelectTestEntry(const QString& entryKey) {
  const auto it = Openers().constFind(entryKey);
  if (it == Openers().constEnd() || !FindTestEntry(entryKey)) return;
  // Copying the callable before it runs means a re-registration from inside the opener cannot
  // destroy the function while it is running.
  const std::function<void()> opener = it.value();  // the opener may re-register
  // Every open test window is closed before the opener runs; an unknown key returns earlier and
  // closes nothing.
  testwindows::CloseAll();
  opener();
}
