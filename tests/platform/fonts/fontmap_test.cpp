// The map from Windows faces to installed faces and size factors.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QRawFont>

#include "platform/fonts/fontmap.h"
#include "platform/surface/imagesurface.h"
#include "platform/surface/pagegeometry.h"

namespace {

bool Covers(const QStringList& families, char32_t ch) {
  for (const QString& fam : families) {
    QFont f(fam);
    f.setPixelSize(100);
    if (QFontInfo(f).family().compare(fam, Qt::CaseInsensitive) != 0) continue;
    if (QRawFont::fromFont(f).supportsCharacter(ch)) return true;
  }
  return false;
}

}  // namespace

TEST(FontMap, EveryInstalledFaceIsPresent) {
  EXPECT_TRUE(fonts::MissingFamilies().isEmpty())
      << "missing: " << fonts::MissingFamilies().join(QStringLiteral(", ")).toStdString();
}

TEST(FontMap, WindowsFacesResolveToTheirStandIns) {
  struct Case {
    const char* face;
    const char* family;
    double factor;
  };
  const Case cases[] = {{"DilleniaUPC", "Laksaman", 0.64},  {"Cordia New", "Umpush", 0.65},
                        {"Angsana New", "Kinnari", 0.67},   {"Times New Roman", "Liberation Serif", 1.0},
                        {"MS Sans Serif", "Liberation Sans", 1.0}, {"Arial", "Liberation Sans", 1.0},
                        {"Tahoma", "Waree", 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    const QString face = QString::fromLatin1(c.face);
    EXPECT_EQ(fonts::ProfileFor(face).families.first(), QString::fromLatin1(c.family));
    EXPECT_DOUBLE_EQ(fonts::ProfileFor(face).sizeFactor, c.factor);
    const QFont drawn = fonts::TwipsFont(face, 14);
    EXPECT_EQ(QFontInfo(drawn).family(), QString::fromLatin1(c.family));
    EXPECT_EQ(drawn.pixelSize(), qRound(14 * 20 * c.factor));
    EXPECT_NEAR(fonts::WidgetFont(face, 14).pointSizeF(), 14 * c.factor, 1e-9);
  }
  // Names are matched without regard to case and surrounding blanks; an
  // unknown face falls back to the standard window face.
  EXPECT_EQ(&fonts::ProfileFor(QStringLiteral(" dilleniaupc ")), &fonts::ProfileFor(QStringLiteral("DilleniaUPC")));
  EXPECT_EQ(fonts::ProfileFor(QStringLiteral("Wingdings 7")).face, QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(fonts::ProfileFor(QString()).face, QStringLiteral("MS Sans Serif"));
  // Bad sizes give a usable font.
  EXPECT_GT(fonts::TwipsFont(QStringLiteral("Arial"), -3).pixelSize(), 0);
  EXPECT_GT(fonts::TwipsFont(QStringLiteral("Arial"), std::nan("")).pixelSize(), 0);
  EXPECT_LE(fonts::TwipsFont(QStringLiteral("Arial"), 1e12).pixelSize(), 22000);
}

TEST(FontMap, EveryFaceDrawsThaiAndLatin) {
  for (const fonts::Profile& p : fonts::AllProfiles()) {
    SCOPED_TRACE(p.face.toStdString());
    EXPECT_TRUE(Covers(p.families, U'A'));
    EXPECT_TRUE(Covers(p.families, U'g'));
    EXPECT_TRUE(Covers(p.families, U'ก'));
    EXPECT_TRUE(Covers(p.families, U'ั'));
    EXPECT_TRUE(Covers(p.families, U'่'));
    EXPECT_TRUE(Covers(p.families, U'ฐ'));
  }
}

TEST(FontMap, SubstitutionsLetWidgetsAskByWindowsName) {
  fonts::InstallSubstitutions();
  QFont f(QStringLiteral("Times New Roman"));
  EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Serif"));
  QFont thai(QStringLiteral("DilleniaUPC"));
  EXPECT_EQ(QFontInfo(thai).family(), QStringLiteral("Laksaman"));
}

// The report face keeps the proportions the page frame is built on: the
// title band (its top eight widths of "n" at 12 points plus one 16-point
// line down, 3.5 lines high) holds the two logos (y 1200 to 2450); the
// header block starts below the band (20.5 widths of "D" at 14 points + 200)
// and its three rows end above the body at 3800; the tallest preview header
// (23.5 widths of "D") ends above the specific gravity body at 4500; the
// names and titles lie inside the band.
TEST(FontMap, ReportFaceKeepsThePageFrameProportions) {
  surface::ImageSurface page(QSizeF(1, 1));
  page.matchPage(surface::PageGeometry::A4());
  page.setFontName(QStringLiteral("DilleniaUPC"));
  page.setFontSize(12);
  const double a = page.textWidth(QStringLiteral("n"));
  page.setFontSize(16);
  page.setFontItalic(true);
  const double yT = 8 * a + page.textHeight(QStringLiteral("n"));
  page.setFontItalic(false);
  const double h16 = page.textHeight(QStringLiteral("n"));
  const double yB = yT + 3.5 * h16;
  page.setFontSize(14);
  page.setFontBold(true);
  const double h14 = page.textHeight(QStringLiteral("n"));
  page.setFontBold(false);
  const double d = page.textWidth(QStringLiteral("D"));
  const double row = page.textHeight(QStringLiteral("n"));

  EXPECT_LE(yT, 1200);
  EXPECT_GE(yB, 2450);
  EXPECT_GE(20.5 * d + 200, yB);
  EXPECT_LE(20.5 * d + 200 + 3 * row, 3800);
  EXPECT_LE(21.5 * d + 200 + 3 * row, 3800);  // the sieve report's printed header
  EXPECT_LE(23.5 * d + 200 + 3 * row, 4500);
  EXPECT_GE(5.7 * h14 + h14, yT + 1.6 * h16);  // the English title below the middle rule
  EXPECT_LE(5.7 * h14 + h14, yB);              // ... and inside the band

  // Rows of 13-point text: a long table (3800 + 32 rows) still ends above
  // the page foot at ScaleHeight - 700.
  page.setFontSize(13);
  EXPECT_LE(3800 + 32 * page.textHeight(QStringLiteral("n")), page.scaleHeight() - 700);
}
