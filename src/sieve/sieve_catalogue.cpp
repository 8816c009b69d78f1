/*
 * Holds the twenty sieves in list order as a static table built on the first call, and derives
 * from it the list texts, the grid name cells, lookups by trimmed name and the sizes marked on the
 * graph. Every lookup compares trimmed names, so the padding in literals and cells never affects a
 * match.
 */
#include "sieve/sieve_catalogue.h"

namespace sieve {

const std::vector<CatalogueSieve>& Catalogue() {
  // The No. 8 sieve opens 2.36 mm.
  static const std::vector<CatalogueSieve> kSieves = {
      {QStringLiteral("2 in"), QStringLiteral("2 in"), QStringLiteral("50.0"), 50},
      {QStringLiteral("1 1/2 in"), QStringLiteral("1 1/2 in"), QStringLiteral("38.1"), 38.1},
      {QStringLiteral("1 in"), QStringLiteral("1 in"), QStringLiteral("25.0"), 25},
      {QStringLiteral("3/4 in"), QStringLiteral("3/4 in"), QStringLiteral("19.0"), 19},
      {QStringLiteral("1/2 in"), QStringLiteral("1/2 in"), QStringLiteral("12.5"), 12.5},
      {QStringLiteral("3/8 in"), QStringLiteral("3/8 in"), QStringLiteral("9.51"), 9.51},
      {QStringLiteral("#4"), QStringLiteral("#4      "), QStringLiteral("4.75"), 4.75},
      {QStringLiteral("#8"), QStringLiteral("#8      "), QStringLiteral("2.36"), 2.36},
      {QStringLiteral("#10"), QStringLiteral("#10    "), QStringLiteral("2.00"), 2.0},
      {QStringLiteral("#16"), QStringLiteral("#16    "), QStringLiteral("1.19"), 1.19},
      {QStringLiteral("#20"), QStringLiteral("#20    "), QStringLiteral("0.85"), 0.85},
      {QStringLiteral("#30"), QStringLiteral("#30    "), QStringLiteral("0.59"), 0.59},
      {QStringLiteral("#40"), QStringLiteral("#40    "), QStringLiteral("0.425"), 0.425},
      {QStringLiteral("#50"), QStringLiteral("#50    "), QStringLiteral("0.30"), 0.3},
      {QStringLiteral("#60"), QStringLiteral("#60    "), QStringLiteral("0.250"), 0.25},
      {QStringLiteral("#80"), QStringLiteral("#80    "), QStringLiteral("0.180"), 0.18},
      {QStringLiteral("#100"), QStringLiteral("#100  "), QStringLiteral("0.150"), 0.15},
      {QStringLiteral("#140"), QStringLiteral("#140  "), QStringLiteral("0.106"), 0.106},
      {QStringLiteral("#200"), QStringLiteral("#200  "), QStringLiteral("0.075"), 0.075},
      {QStringLiteral("Pan"), QStringLiteral("Pan    "), QStringLiteral("  "), 0},
  };
  return kSieves;
}

// An index outside 0..19 gives an empty string, not an error.
QString ListItemText(int index) {
  const auto& cat = Catalogue();
  if (index < 0 || index >= int(cat.size())) return QString();
  // The literal keeps its trailing blanks; for example, index 6 gives five blanks and "#4"
  // followed by six blanks.
  return kNameIndent + cat[size_t(index)].literal;
}

QStringList ListItems() {
  QStringList items;
  for (int i = 0; i < kCatalogueSize; ++i) items << ListItemText(i);
  return items;
}

// The match is exact after trimming, with case counting, and the first equal name wins.
std::optional<CatalogueSieve> FindSieve(const QString& text) {
  const QString name = TrimBlanks(text);
  for (const CatalogueSieve& s : Catalogue())
    if (s.name == name) return s;
  return std::nullopt;
}

std::optional<double> MarkerSize(const QString& text) {
  const std::optional<CatalogueSieve> s = FindSieve(text);
  // The pan's size of 0 gives nothing, and the !(x > 0) form also rejects NaN.
  if (!s || !(s->sizeMm > 0)) return std::nullopt;
  return s->sizeMm;
}

// Trimming first gives the same cell whether a padded literal or a bare name is passed.
QString NameCell(const QString& name) { return kNameIndent + TrimBlanks(name); }

}  // namespace sieve
