/*
 * Holds a fixed table of Windows face profiles, built once on first use and indexed by trimmed,
 * case-folded name. ProfileFor looks faces up there and sends unknown names to the MS Sans Serif
 * entry. WidgetFont and TwipsFont both start from the same family list and style, then differ in
 * hinting and in how the scaled size is set: a point size for widgets, and a whole pixel count
 * equal to twips for drawing. InstallSubstitutions and MissingFamilies walk the same table, so an
 * entry added to MakeProfiles reaches every one of these paths.
 */
#include "platform/fonts/fontmap.h"

#include <QFontDatabase>
#include <QHash>
#include <cmath>

namespace fonts {
namespace {

// Size factors of the Thai faces follow the scale fontconfig's TLWG rules
// use for the same Windows faces; the report face was measured so that the
// page frames keep their proportions (title band around the logos, header
// block between the band and the body).
QList<Profile> MakeProfiles() {
  const QString laksaman = QStringLiteral("Laksaman");
  QList<Profile> p;
  // Only this entry fixes a line pitch, 1.25 times its nominal size; the others use 0, which means
  // the installed face's own spacing.
  p.append({QStringLiteral("DilleniaUPC"), {laksaman}, 0.64, 1.25});
  p.append({QStringLiteral("Angsana New"), {QStringLiteral("Kinnari")}, 0.67, 0.0});
  p.append({QStringLiteral("AngsanaUPC"), {QStringLiteral("Kinnari")}, 0.67, 0.0});
  p.append({QStringLiteral("Cordia New"), {QStringLiteral("Umpush")}, 0.65, 0.0});
  p.append({QStringLiteral("CordiaUPC"), {QStringLiteral("Umpush")}, 0.65, 0.0});
  p.append({QStringLiteral("Browallia New"), {QStringLiteral("Garuda")}, 0.68, 0.0});
  p.append({QStringLiteral("BrowalliaUPC"), {QStringLiteral("Garuda")}, 0.68, 0.0});
  p.append({QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Loma")}, 1.0, 0.0});
  p.append({QStringLiteral("Microsoft Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("Loma")}, 1.0, 0.0});
  p.append({QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Loma")}, 1.0, 0.0});
  p.append({QStringLiteral("Times New Roman"), {QStringLiteral("Liberation Serif"), QStringLiteral("Norasi")}, 1.0, 0.0});
  p.append({QStringLiteral("Tahoma"), {QStringLiteral("Waree")}, 1.0, 0.0});
  p.append({QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("Tlwg Mono")}, 1.0, 0.0});
  return p;
}

// Trimming and case folding make " dilleniaupc " and "DilleniaUPC" the same key.
QString Key(const QString& face) { return face.trimmed().toCaseFolded(); }

struct Table {
  QList<Profile> profiles = MakeProfiles();
  QHash<QString, qsizetype> byName;
  qsizetype fallback = 0;
  Table() {
    // QHash::insert replaces an existing key, so a face listed twice would keep only its later
    // index.
    for (qsizetype i = 0; i < profiles.size(); ++i) byName.insert(Key(profiles[i].face), i);
    fallback = byName.value(Key(QStringLiteral("MS Sans Serif")));
  }
};

const Table& TheTable() {
  // The static is built on the first call, and only once even when several threads make that first
  // call together.
  static const Table t;
  return t;
}

QFont BaseFont(const Profile& p, bool bold, bool italic) {
  QFont f;
  f.setFamilies(p.families);
  f.setBold(bold);
  f.setItalic(italic);
  // Hinting is off here for drawing in twips; WidgetFont turns it back on.
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// NaN, infinity, zero and negative sizes all become 8 points.
double SafePoints(double points) { return std::isfinite(points) && points > 0 ? points : 8.0; }

}  // namespace

const Profile& ProfileFor(const QString& face) {
  const Table& t = TheTable();
  const auto it = t.byName.constFind(Key(face));
  return t.profiles[it == t.byName.constEnd() ? t.fallback : *it];
}

const QList<Profile>& AllProfiles() { return TheTable().profiles; }

QFont WidgetFont(const QString& face, double points, bool bold, bool italic) {
  const Profile& p = ProfileFor(face);
  QFont f = BaseFont(p, bold, italic);
  f.setHintingPreference(QFont::PreferDefaultHinting);  // crisp on screen
  // Example: Cordia New at 14 points gives 14 x 0.65 = 9.1 points; a result below 1 point is
  // raised to 1.
  f.setPointSizeF(std::max(1.0, SafePoints(points) * p.sizeFactor));
  return f;
}

QFont TwipsFont(const QString& face, double points, bool bold, bool italic) {
  const Profile& p = ProfileFor(face);
  QFont f = BaseFont(p, bold, italic);
  // Capped so that an absurd size cannot make the font engine allocate
  // glyphs of any size (about 1100 points).
  const double px = std::min(22000.0, SafePoints(points) * 20.0 * p.sizeFactor);
  f.setPixelSize(std::max(1, int(std::lround(px))));
  return f;
}

void InstallSubstitutions() {
  // Each Windows face is bound to its whole family list, so the fallbacks for Thai glyphs come
  // with it.
  for (const Profile& p : AllProfiles()) QFont::insertSubstitutions(p.face, p.families);
}

QStringList MissingFamilies() {
  const QStringList installed = QFontDatabase::families();
  QStringList missing;
  for (const Profile& p : AllProfiles())
    for (const QString& fam : p.families)
      if (!installed.contains(fam, Qt::CaseInsensitive) && !missing.contains(fam)) missing.append(fam);
  return missing;
}

}  // namespace fonts
