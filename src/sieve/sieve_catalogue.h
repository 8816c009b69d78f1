#pragma once
// The sieve catalogue of the sieve analysis: the twenty sieves the technician
// picks from, in the order of the list, with the opening text the sieve set
// writes into the grid and the size at which the grading graph marks a sieve.
//
// A list item is five blanks and the sieve's literal (some with trailing
// blanks, which only set the look of the list); a grid name cell is five
// blanks and the trimmed name. Every reader trims before comparing.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/text.h"

namespace sieve {

struct CatalogueSieve {
  QString name;         // "#4", "3/8 in", "Pan"
  QString literal;      // the list literal: the name with its trailing blanks
  QString openingText;  // written to the grid's opening column: "4.75", "0.425"; the pan "  "
  double sizeMm = 0;    // where its point stands on the graph; 0 for the pan (no point)
};

inline constexpr int kCatalogueSize = 20;
// Blanks before the name in a list item and in a grid name cell.
inline const QString kNameIndent = QStringLiteral("     ");

inline const QString kPan = QStringLiteral("Pan");
// The key sieves of the classification.
inline const QString kNo4 = QStringLiteral("#4");
inline const QString kNo10 = QStringLiteral("#10");
inline const QString kNo40 = QStringLiteral("#40");
inline const QString kNo200 = QStringLiteral("#200");

// The catalogue in list order, from "2 in" to "Pan".
const std::vector<CatalogueSieve>& Catalogue();

// The text of list item i: five blanks and the literal.
QString ListItemText(int index);
// All twenty list items in order.
QStringList ListItems();

// The catalogue sieve whose name equals the trimmed text (case counts);
// nothing for any other text.
std::optional<CatalogueSieve> FindSieve(const QString& text);

// The size in mm at which a sieve named by the trimmed text is marked on the
// grading graph; nothing for the pan, a blank or an unknown name.
std::optional<double> MarkerSize(const QString& text);

// The grid's name cell for a sieve: five blanks and the trimmed name.
QString NameCell(const QString& name);

}  // namespace sieve
