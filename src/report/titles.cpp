#include "report/titles.h"

namespace report {

bool IsCompactionCode(const QString& testCode) {
  return testCode == QLatin1String("StdSoil") || testCode == QLatin1String("ModSoil");
}

std::optional<TitlePair> TitlesFor(const QString& testCode, bool onPaper) {
  struct Row {
    const char* code;
    const char* thai;
    const char* english;
  };
  static const Row kRows[] = {
      {"StdSoil", "การทดสอบการบดอัดแบบมาตรฐาน", "Standard Compaction Test"},
      {"ModSoil", "การทดสอบการบดอัดแบบสูงกว่ามาตรฐาน", "Modified Compaction Test"},
      {"DenSoil", "การทดสอบหาความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย",
       "Field Density Test by Sand Cone Method"},
      {"SpcSoil", "การทดสอบหาความถ่วงจำเพาะของดิน", "Specific Gravity Test"},
      {"AttSoil", "การทดสอบหาขีดจำกัดอัตเทอร์เบิร์ก", "Atterberg Limits Test"},
      {"SieSoil", "การทดสอบหาขนาดเม็ดดินด้วยวิธีร่อนผ่านตะแกรงมาตรฐาน", "Sieve Analysis Test"},
      {"CBRSoil", "การทดสอบหาค่า ซี.บี.อาร์.", "California Bearing Ratio Test"},
  };
  // The printed field density title has no "หา".
  static const char* const kPrintedDensityThai = "การทดสอบความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย";
  for (const Row& r : kRows)
    if (testCode == QLatin1String(r.code)) {
      const bool printedDensity = onPaper && testCode == QLatin1String("DenSoil");
      return TitlePair{QString::fromUtf8(printedDensity ? kPrintedDensityThai : r.thai),
                       QString::fromUtf8(r.english)};
    }
  return std::nullopt;
}

QString CoverTitleFor(const QString& testCode) {
  struct Row {
    const char* code;
    const char* title;
  };
  static const Row kRows[] = {
      {"StdSoil", "ผลทดสอบการบดอัดดินแบบมาตรฐาน"},
      {"ModSoil", "ผลทดสอบการบดอัดดินแบบสูงกว่ามาตรฐาน"},
      {"DenSoil", "ผลทดสอบการหาค่าความหนาแน่นของดินในสนามด้วยวิธีกรวยทราย"},
      {"SpcSoil", "ผลทดสอบหาความถ่วงจำเพาะของดิน"},
      {"AttSoil", "ผลทดสอบหาขีดจำกัดอัตเทอร์เบิร์ก"},
      {"SieSoil", "ผลทดสอบหาขนาดเม็ดดินด้วยวิธีร่อนผ่านตะแกรงมาตรฐาน"},
      {"CBRSoil", "ผลทดสอบการหาค่าซี.บี.อาร์."},
  };
  for (const Row& r : kRows)
    if (testCode == QLatin1String(r.code)) return QString::fromUtf8(r.title);
  return {};
}

}  // namespace report
