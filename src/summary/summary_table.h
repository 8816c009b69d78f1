#pragma once
// The project summary as data: the sixteen result rows (which test's summary
// column each shows, its wording in the window and on paper, its mask, mark
// and unit), the reading of a project file (header, the two summary records,
// the first records of the sieve and CBR tables) and the filling of the
// summary grid `mshSum` from what was read.
//
// Each summary record is found by its record text (" 1" soil, " 2" crushed
// rock), never by where it lies in the table. The columns come from the test
// catalogue, so a test's summary columns are named in one place only.

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

class GridModel;

namespace db {
class Connection;
}

namespace summary {

// mshSum: two heading rows, then one row per result; four columns.
constexpr int kRows = 18;
constexpr int kCols = 4;
constexpr int kFixedRows = 2;
constexpr int kFirstResultRow = 2;
constexpr int kGroupCol = 0;
constexpr int kPropertyCol = 1;
constexpr int kSoilCol = 2;   // the soil summary record
constexpr int kCrushCol = 3;  // the crushed-rock summary record
constexpr int kResultRows = kRows - kFirstResultRow;

// The grid's design width and its two label columns, twips; the two value
// columns share what remains.
constexpr int kGridWidthTw = 6480;
constexpr int kGroupWidthTw = 2200;
constexpr int kPropertyWidthTw = 1700;

// What a washed sieving or an unsoaked CBR puts in front of a value.
inline const QString kMarkText = QStringLiteral("*");

// The mark a row may carry.
enum class Mark {
  None,
  WashedSieve,  // the fractions of a sieve analysis done by washed sieving
  Unsoaked,     // the CBR of a test done unsoaked
};

// The unit printed after a filled value.
enum class Unit { None, Percent, Density };

// One result row of the table.
struct ResultRow {
  QString testCode;      // catalogue code of the test that writes the value
  int summaryIndex;      // its place in the test's summary columns
  QString group;         // window, column 0
  QString property;      // window, column 1
  QString printedLabel;  // the printed page's label of the row
  QString mask;          // the window's mask ("#0.0"); empty: the text as stored
  Mark mark;
  Unit unit;
};

// Rows 2 to 17 of the table, in order.
const std::array<ResultRow, kResultRows>& ResultRows();
// The SUMMARY column a row shows ("sum_LL"), from the test catalogue.
QString SummaryColumnOf(const ResultRow& row);

// The unit's printed text, with its leading blank: " %", " g/cm^3" or "".
QString UnitText(Unit unit);

// One summary record and the marks of its material, as stored.
struct MaterialResults {
  QStringList values;        // one text per result row, untrimmed
  bool washedSieve = false;  // sie_pwash of the sieve table's record 1 is "1"
  bool unsoakedCbr = false;  // cbr_typ of the CBR table's record 1 is "0"
};

// What the summary window shows of a project.
struct ProjectSummary {
  QString projectName;  // HEAD project_name, as stored
  QString location;     // HEAD project_location, as stored
  MaterialResults soil;
  MaterialResults crushedRock;
};

// Reads a project's summary from an open project database. False, with the
// reason, when a table, a column or a record it needs is missing.
bool ReadProjectSummary(db::Connection& conn, ProjectSummary* out, QString* error);
// The same for a project file: opened for this read (never created) and
// closed again. The reason names the file.
bool ReadProjectSummary(const QString& path, ProjectSummary* out, QString* error);

// The text a result cell shows: the stored text through the row's mask (a
// text that is no number passes unchanged), with the mark in front when the
// material's test carries it and the text is not blank.
QString CellText(const ResultRow& row, const QString& stored, const MaterialResults& material);

// Shapes the grid as the window shows it: 18 rows, 4 columns, 2 fixed rows,
// the column widths (the value columns share the width left of
// `gridWidthTw`), merging of row 0 and columns 0 and 1, everything centred,
// and the heading and label texts.
void LayOutSummaryGrid(GridModel& g, int gridWidthTw = kGridWidthTw);
// Writes the values of both materials into columns 2 and 3.
void FillSummaryGrid(GridModel& g, const ProjectSummary& s);

}  // namespace summary
