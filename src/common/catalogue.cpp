/*
 * Builds the test catalogue once and answers lookups on it. MakeTests fills seven TestInfo records
 * in toolbar order, and MakeEntries expands each one into a soil entry and a crushed-rock entry,
 * taking the key suffix, table and title colour from the material. Tests() and Entries() keep each
 * table in a function-local static, so the first call builds it and later calls return the same
 * vector. The pointers that Find and FindEntry return point into those vectors and stay valid for
 * the rest of the run. Every lookup is a linear scan by exact text.
 */
#include "common/catalogue.h"

#include "common/colors.h"

namespace catalogue {
namespace {

QVector<TestInfo> MakeTests() {
  // u reads the Thai titles as UTF-8, and cols builds the summary column lists from Latin-1 names.
  auto u = [](const char* text) { return QString::fromUtf8(text); };
  auto cols = [](std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names) out << QString::fromLatin1(n);
    return out;
  };
  // Each brace list follows TestInfo's field order: code, window, menu stem, Thai title, English
  // title, printed Thai title ({} when it is the same), cover title, soil table, crush table,
  // prefix, summary columns, report pages.
  QVector<TestInfo> t;
  t.push_back({u("StdSoil"), u("frmCompaction"), u("mnuStd"), u("การทดสอบการบดอัดแบบมาตรฐาน"),
               u("Standard Compaction Test"), {}, u("ผลทดสอบการบดอัดดินแบบมาตรฐาน"), u("STDSOIL"),
               u("STDCRUSH"), u("std_"), cols({"sum_omcS", "sum_mddS"}), 1});
  t.push_back({u("ModSoil"), u("frmCompaction"), u("mnuMod"),
               u("การทดสอบการบดอัดแบบสูงกว่ามาตรฐาน"), u("Modified Compaction Test"), {},
               u("ผลทดสอบการบดอัดดินแบบสูงกว่ามาตรฐาน"), u("MODSOIL"), u("MODCRUSH"), u("mod_"),
               cols({"sum_omcM", "sum_mddM"}), 1});
  // The printed field density sheet words its Thai title without "หา".
  t.push_back({u("DenSoil"), u("frmDensity"), u("mnuDen"),
               u("การทดสอบหาความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย"),
               u("Field Density Test by Sand Cone Method"),
               u("การทดสอบความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย"),
               u("ผลทดสอบการหาค่าความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย"), u("DENSOIL"),
               u("DENCRUSH"), u("den_"), cols({"sum_compaction"}), 1});
  t.push_back({u("SpcSoil"), u("frmSpecific"), u("mnuSpe"), u("การทดสอบหาความถ่วงจำเพาะของดิน"),
               u("Specific Gravity Test"), {}, u("ผลทดสอบหาความถ่วงจำเพาะของดิน"), u("SPCSOIL"),
               u("SPCCRUSH"), u("spc_"), cols({"sum_Gs"}), 1});
  t.push_back({u("AttSoil"), u("frmAtterberg"), u("mnuAtt"), u("การทดสอบหาขีดจำกัดอัตเทอร์เบิร์ก"),
               u("Atterberg Limits Test"), {}, u("ผลทดสอบหาขีดจำกัดอัตเทอร์เบิร์ก"), u("ATTSOIL"),
               u("ATTCRUSH"), u("att_"), cols({"sum_LL", "sum_PL", "sum_PI", "sum_swelling"}), 1});
  // Sieve and CBR print two report pages after the cover; the other tests print one.
  t.push_back({u("SieSoil"), u("frmSieve"), u("mnuSie"),
               u("การทดสอบหาขนาดเม็ดดินด้วยวิธีร่อนผ่านตะแกรงมาตรฐาน"), u("Sieve Analysis Test"), {},
               u("ผลทดสอบหาขนาดเม็ดดินด้วยวิธีร่อนผ่านตะแกรงมาตรฐาน"), u("SIESOIL"), u("SIECRUSH"),
               u("sie_"), cols({"sum_gravel", "sum_sand", "sum_finer", "sum_USCS", "sum_AASHTO"}), 2});
  t.push_back({u("CBRSoil"), u("frmCBR"), u("mnuCBR"), u("การทดสอบหาค่า ซี.บี.อาร์."),
               u("California Bearing Ratio Test"), {}, u("ผลทดสอบการหาค่าซี.บี.อาร์."), u("CBRSOIL"),
               u("CBRCRUSH"), u("cbr_"), cols({"sum_CBR"}), 2});
  return t;
}

QVector<TestEntry> MakeEntries() {
  QVector<TestEntry> entries;
  // Calling Tests() builds the test table first if needed. Entries come test by test, soil (1)
  // before crushed rock (2), so "mnuStd1" is followed by "mnuStd2".
  for (const TestInfo& t : Tests()) {
    for (int material = 1; material <= 2; ++material) {
      TestEntry e;
      e.key = t.menuStem + QString::number(material);
      e.code = t.code;
      e.material = material == 1 ? kSoil : kCrush;
      e.window = t.window;
      // The title box shows two lines: the Thai title, then CR LF, then the English title.
      e.title = t.thaiTitle + QStringLiteral("\r\n") + t.englishTitle;
      e.titleColor = material == 1 ? vb::kSoilTitle : vb::kCrushTitle;
      e.table = material == 1 ? t.soilTable : t.crushTable;
      e.prefix = t.prefix;
      entries.push_back(e);
    }
  }
  return entries;
}

}  // namespace

const QVector<TestInfo>& Tests() {
  // Built on the first call; C++ runs this initialization only once, even when the first calls are
  // concurrent.
  static const QVector<TestInfo> tests = MakeTests();
  return tests;
}

// Returns the first match; the codes in MakeTests are distinct, so the first match is the only
// one.
const TestInfo* Find(const QString& code) {
  for (const TestInfo& t : Tests())
    if (t.code == code) return &t;
  return nullptr;
}

// ("StdSoil", "Crush") gives "STDCRUSH". ("StdSoil", "soil") gives empty, because the material
// comparison is case-sensitive.
QString TableFor(const QString& code, const QString& material) {
  const TestInfo* t = Find(code);
  if (!t) return {};
  if (material == kSoil) return t->soilTable;
  if (material == kCrush) return t->crushTable;
  return {};
}

// Soil gives 1 and crushed rock gives 2; any other text, including empty, gives 0.
int SummaryRecord(const QString& material) {
  if (material == kSoil) return 1;
  if (material == kCrush) return 2;
  return 0;
}

const QVector<TestEntry>& Entries() {
  static const QVector<TestEntry> entries = MakeEntries();
  return entries;
}

const TestEntry* FindEntry(const QString& key) {
  for (const TestEntry& e : Entries())
    if (e.key == key) return &e;
  return nullptr;
}

// Both code and material must match exactly, so ("StdSoil", "Crush") finds the entry keyed
// "mnuStd2".
const TestEntry* FindEntry(const QString& code, const QString& material) {
  for (const TestEntry& e : Entries())
    if (e.code == code && e.material == material) return &e;
  return nullptr;
}

// Builds a new list on each call. It has six names because frmCompaction serves both StdSoil and
// ModSoil.
QStringList WindowNames() {
  // The order in which every change of project closes the test windows.
  return {QStringLiteral("frmDensity"), QStringLiteral("frmCompaction"), QStringLiteral("frmCBR"),
          QStringLiteral("frmSieve"),   QStringLiteral("frmSpecific"),   QStringLiteral("frmAtterberg")};
}

}  // namespace catalogue
