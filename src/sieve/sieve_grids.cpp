/*
 * Shapes the sieve grid: a caption row over ten sieve rows and eight equal-width columns with
 * centred cells. Each caption is three lines long, the computed columns of the sieve rows are
 * shaded, and the current cell is the last computed cell. Captions come from one table through
 * SieveCaption, which serves both the format string and outside callers.
 */
#include "sieve/sieve_grids.h"

#include "common/colors.h"
#include "common/numbers.h"

namespace sieve {
namespace {

const char* const kCaptions[kSieveCols][3] = {
    {"Sieve", "Number", "   "},
    {"Sieve", "Opening", "(mm)"},
    {"Mass of", "Sieve", "(g)"},
    {"Mass of", "Sieve + Soil", "(g)"},
    {"Mass of Soil", "Retained", "(g)"},
    {"Cumulative", "Retained", "(g)"},
    {"Cumulative", "Retained", "(%)"},
    {"Percent", "Passing", "(%)"},
};

}  // namespace

QString SieveCaption(int col) {
  // A column outside 0 to 7 gets an empty caption instead of an index into the table.
  if (col < 0 || col >= kSieveCols) return QString();
  const auto& lines = kCaptions[col];
  return QString::fromLatin1(lines[0]) + QStringLiteral("\r\n") + QString::fromLatin1(lines[1]) +
         QStringLiteral("\r\n") + QString::fromLatin1(lines[2]);
}

void ShapeSieveGrid(GridModel& g) {
  g.setRows(kSieveRows);
  g.setCols(kSieveCols);
  g.setFixedRows(1);
  g.setFixedCols(0);
  g.setRowHeight(0, kCaptionRowHeightTw);
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r) g.setRowHeight(r, kSieveRowHeightTw);
  // The captions: column 0's left-aligned, the others centred (the format
  // string sets the caption cells); every column's cells are centred.
  QString format;
  for (int c = 0; c < kSieveCols; ++c) {
    if (c > 0) format += u'|';
    // Each caption carries its alignment sign, '<' for the name column and '^' for the rest, and
    // the captions are joined by '|'.
    format += (c == kColName ? u'<' : u'^') + SieveCaption(c);
  }
  g.setFormatString(format);
  // The grid width is split evenly over the eight columns and rounded to whole twips.
  const int width = int(num::CIntRound(kSieveGridWidthTw / double(kSieveCols)));
  for (int c = 0; c < kSieveCols; ++c) {
    g.setColWidth(c, width);
    g.setColAlignment(c, GridModel::AlignCenter);
  }
  for (int r = kFirstSieveRow; r <= kLastSieveRow; ++r)
    for (int c = kFirstComputedCol; c <= kLastComputedCol; ++c) g.setBackColor(r, c, vb::kShaded);
  g.setCurrent(kLastSieveRow, kLastComputedCol);
}

}  // namespace sieve
