/*
 * Reads a project's overall results and lays them into the summary grid. ResultRows is the fixed
 * list of result rows; each names its test, an index into that test's summary columns, its grid
 * and printed texts, a display mask, a mark kind and a unit. ReadProjectSummary reads the project
 * name and location from HEAD, each material's SUMMARY record, and record 1 of the sieve and CBR
 * tables, which decides the asterisk marks. LayOutSummaryGrid sets the headings and column widths;
 * FillSummaryGrid then writes both value columns through CellText. Any missing table, column or
 * record ends the read with a message and leaves the caller's summary untouched.
 */
#include "summary/summary_table.h"

#include "common/catalogue.h"
#include "common/numbers.h"
#include "common/records.h"
#include "platform/db/connection.h"
#include "platform/grid/gridmodel.h"
#include "store/dbconnect.h"
#include "store/projectdb.h"

namespace summary {
namespace {

// The tests whose first record carries a material's marks.
const QString kSieveTest = QStringLiteral("SieSoil");
// The sieve and CBR headers are read through catalogue lookups of these codes, once per material.
const QString kCbrTest = QStringLiteral("CBRSoil");
// The record that carries a test's header fields.
constexpr int kHeaderRecord = 1;

// Washed sieving is stored as "1" in sie_pwash, an unsoaked CBR as "0" in
// cbr_typ (both compared trimmed).
const QString kWashedText = QStringLiteral("1");
// Only an exact match after trimming sets a mark; any other text, a blank included, means no mark.
const QString kUnsoakedText = QStringLiteral("0");

// Applied only to the three fraction rows; every other row shows its text as stored.
const QString kFractionMask = QStringLiteral("#0.0");

// Callers may pass a null error pointer; the message is then dropped.
void SetError(QString* error, const QString& text) {
  if (error) *error = text;
}

// The order here is the grid's order: entry i goes to grid row kFirstResultRow + i, and the
// printed labels and the stored values follow the same order.
std::array<ResultRow, kResultRows> MakeRows() {
  const QString atterberg = QStringLiteral("Atterberg Limits");
  const QString sieve = QStringLiteral("Sieve Analysis");
  const QString classification = QStringLiteral("Soil Classification");
  const QString standard = QStringLiteral("Standard Compaction");
  const QString modified = QStringLiteral("Modified Compaction");
  const QString omc = QStringLiteral("OMC (%)");
  const QString mdd = QStringLiteral("MDD (g/cm^3)");
  const QString printedOmc = QStringLiteral("Optimum Moisture Content (OMC)");
  const QString printedMdd = QStringLiteral("Maximum Dry Density (MDD)");
  // Turns the Latin-1 literals below into QStrings.
  auto s = [](const char* text) { return QString::fromLatin1(text); };
  return {{
      {s("AttSoil"), 0, atterberg, s("LL (%)"), s("Liquid Limit (LL)"), {}, Mark::None,
       Unit::Percent},
      {s("AttSoil"), 1, atterberg, s("PL (%)"), s("Plastic Limit (PL)"), {}, Mark::None,
       Unit::Percent},
      {s("AttSoil"), 2, atterberg, s("PI (%)"), s("Plasticity Index (PI)"), {}, Mark::None,
       Unit::Percent},
      // sum_swelling holds the flow index.
      {s("AttSoil"), 3, atterberg, s("FI"), s("Flow Index (FI)"), {}, Mark::None, Unit::Percent},
      {s("SieSoil"), 0, sieve, s("Gravel Fraction (%)"), s("Gravel Fraction (GF)"), kFractionMask,
       Mark::WashedSieve, Unit::Percent},
      {s("SieSoil"), 1, sieve, s("Sand Fraction (%)"), s("Sand Fraction (SF)"), kFractionMask,
       Mark::WashedSieve, Unit::Percent},
      {s("SieSoil"), 2, sieve, s("Fine Fraction  (%)"), s("Fine Fraction (Passing #200)"),
       kFractionMask, Mark::WashedSieve, Unit::Percent},
      {s("SieSoil"), 3, classification, s("USCS"), s("USCS"), {}, Mark::None, Unit::None},
      {s("SieSoil"), 4, classification, s("AASHTO"), s("AASHTO"), {}, Mark::None, Unit::None},
      {s("SpcSoil"), 0, s("Specific Gravity"), s("Avg. Gs"), s("Average Specific Gravity (Gs)"), {},
       Mark::None, Unit::None},
      {s("StdSoil"), 0, standard, omc, printedOmc, {}, Mark::None, Unit::Percent},
      {s("StdSoil"), 1, standard, mdd, printedMdd, {}, Mark::None, Unit::Density},
      {s("ModSoil"), 0, modified, omc, printedOmc, {}, Mark::None, Unit::Percent},
      {s("ModSoil"), 1, modified, mdd, printedMdd, {}, Mark::None, Unit::Density},
      {s("CBRSoil"), 0, s("California Bearing Ratio"), s("CBR (%)"), s("Percent CBR"), {},
       Mark::Unsoaked, Unit::Percent},
      {s("DenSoil"), 0, s("Field Density by Sand Cone"), s("Avg. PC (%)"),
       s("Average Percent Compaction"), {}, Mark::None, Unit::Percent},
  }};
}

// The row of a table whose ID column holds the record text of `record`;
// -1 when there is none.
int RowOfRecord(const db::Recordset& rs, const QString& idColumn, int record) {
  // The stored ID must equal the record text exactly, with no trimming; when IDs repeat, the first
  // matching row wins.
  const QString id = RecordText(record);
  for (int r = 0; r < rs.rowCount(); ++r)
    if (rs.value(r, idColumn) == id) return r;
  return -1;
}

QString MaterialName(const QString& material) {
  // Any material other than soil is called crushed rock; the name appears only in messages.
  return material == catalogue::kSoil ? QStringLiteral("soil") : QStringLiteral("crushed rock");
}

// Reads one record of a project table, found by its record text.
bool ReadRecord(db::Connection& conn, const QString& table, int record, db::Recordset* rs, int* row,
                QString* error) {
  // ReadTable already fails on a missing table, a missing column or too few rows; what is left to
  // check is the record itself.
  if (!projectdb::ReadTable(conn, table, rs, error)) return false;
  const projectdb::TableDef* def = projectdb::FindTable(table);
  *row = def ? RowOfRecord(*rs, def->idColumn, record) : -1;
  if (*row < 0) {
    SetError(error, QStringLiteral("The project file is damaged: the table %1 has no record "
                                   "\"%2\".")
                        .arg(table, RecordText(record)));
    return false;
  }
  return true;
}

// A field of record 1 of a test's table for a material, trimmed.
bool ReadHeaderField(db::Connection& conn, const QString& testCode, const QString& material,
                     const QString& suffix, QString* value, QString* error) {
  const catalogue::TestInfo* test = catalogue::Find(testCode);
  const QString table = catalogue::TableFor(testCode, material);
  // An unknown code, or a code without a table for this material, stops the read before the
  // database is touched.
  if (!test || table.isEmpty()) {
    SetError(error, QStringLiteral("There is no test %1.").arg(testCode));
    return false;
  }
  db::Recordset rs;
  int row = -1;
  if (!ReadRecord(conn, table, kHeaderRecord, &rs, &row, error)) return false;
  *value = rs.value(row, test->prefix + suffix).trimmed();
  return true;
}

bool ReadMaterial(db::Connection& conn, const db::Recordset& summaryRows, const QString& material,
                  MaterialResults* out, QString* error) {
  // Each material has its own SUMMARY record, picked by the catalogue.
  const int record = catalogue::SummaryRecord(material);
  const int row = RowOfRecord(summaryRows, QStringLiteral("sum_ID"), record);
  if (row < 0) {
    SetError(error, QStringLiteral("The project file is damaged: the table SUMMARY has no record "
                                   "\"%1\" for %2.")
                        .arg(RecordText(record), MaterialName(material)));
    return false;
  }
  MaterialResults m;
  // Values are collected in ResultRows order, so FillSummaryGrid can match them by index.
  for (const ResultRow& r : ResultRows()) m.values << summaryRows.value(row, SummaryColumnOf(r));
  QString washed, soaking;
  // The sieve header is read first; if it fails, the CBR header is never read and the error holds
  // the sieve message.
  if (!ReadHeaderField(conn, kSieveTest, material, QStringLiteral("pwash"), &washed, error) ||
      !ReadHeaderField(conn, kCbrTest, material, QStringLiteral("typ"), &soaking, error))
    return false;
  m.washedSieve = washed == kWashedText;
  m.unsoakedCbr = soaking == kUnsoakedText;
  *out = std::move(m);
  return true;
}

bool Marked(const ResultRow& row, const MaterialResults& m) {
  switch (row.mark) {
    case Mark::WashedSieve: return m.washedSieve;
    case Mark::Unsoaked: return m.unsoakedCbr;
    case Mark::None: break;
  }
  return false;
}

}  // namespace

const std::array<ResultRow, kResultRows>& ResultRows() {
  // Built once on first call; the static local's initialisation is thread-safe under C++11.
  static const std::array<ResultRow, kResultRows> rows = MakeRows();
  return rows;
}

QString SummaryColumnOf(const ResultRow& row) {
  const catalogue::TestInfo* test = catalogue::Find(row.testCode);
  // An unknown test, or an index outside its summary columns, gives an empty column name.
  if (!test || row.summaryIndex < 0 || row.summaryIndex >= test->summaryColumns.size()) return {};
  return test->summaryColumns.at(row.summaryIndex);
}

QString UnitText(Unit unit) {
  switch (unit) {
    // The leading space separates the unit from the number, so "12.5" prints as "12.5 %".
    case Unit::Percent: return QStringLiteral(" %");
    case Unit::Density: return QStringLiteral(" g/cm^3");
    case Unit::None: break;
  }
  return {};
}

bool ReadProjectSummary(db::Connection& conn, ProjectSummary* out, QString* error) {
  ProjectSummary s;
  db::Recordset head;
  // HEAD is read first; its row 0 holds the project header.
  if (!projectdb::ReadTable(conn, QStringLiteral("HEAD"), &head, error)) return false;
  s.projectName = head.value(0, QStringLiteral("project_name"));
  s.location = head.value(0, QStringLiteral("project_location"));
  db::Recordset rows;
  if (!projectdb::ReadTable(conn, QStringLiteral("SUMMARY"), &rows, error)) return false;
  // Soil is read before crushed rock, and crushed rock is skipped when soil fails.
  if (!ReadMaterial(conn, rows, catalogue::kSoil, &s.soil, error) ||
      !ReadMaterial(conn, rows, catalogue::kCrush, &s.crushedRock, error))
    return false;
  // With a null out, the call only checks that the summary can be read.
  if (out) *out = std::move(s);
  return true;
}

bool ReadProjectSummary(const QString& path, ProjectSummary* out, QString* error) {
  db::Connection conn;
  if (!OpenProjectDb(conn, path, error)) return false;
  return ReadProjectSummary(conn, out, error);
}

QString CellText(const ResultRow& row, const QString& stored, const MaterialResults& material) {
  // For example, a fraction row formats its stored text through kFractionMask, while "CL" in the
  // USCS row is shown as stored.
  QString text = row.mask.isEmpty() ? stored : num::FormatText(stored, row.mask);
  // A blank value is left blank: a mark and no value would read as a result.
  if (Marked(row, material) && !text.trimmed().isEmpty()) text.prepend(kMarkText);
  return text;
}

void LayOutSummaryGrid(GridModel& g, int gridWidthTw) {
  g.setRows(kRows);
  g.setCols(kCols);
  g.setFixedRows(kFixedRows);
  g.setFixedCols(0);
  g.setColWidth(kGroupCol, kGroupWidthTw);
  g.setColWidth(kPropertyCol, kPropertyWidthTw);
  // The value columns share the rest, so the four fill the grid exactly.
  const int valueWidth =
      int(num::CIntRound((gridWidthTw - kGroupWidthTw - kPropertyWidthTw) / 2.0));
  g.setColWidth(kSoilCol, valueWidth);
  g.setColWidth(kCrushCol, valueWidth);
  // Equal neighbours join: "Values" across, the headings and each test name down.
  g.setMergeRow(0, true);
  g.setMergeCol(kGroupCol, true);
  g.setMergeCol(kPropertyCol, true);
  // All four columns are centred, the group and property texts included.
  for (int c = 0; c < kCols; ++c) g.setColAlignment(c, GridModel::AlignCenter);

  g.setText(0, kGroupCol, QStringLiteral("List of Testing"));
  g.setText(0, kPropertyCol, QStringLiteral("Properties"));
  g.setText(0, kSoilCol, QStringLiteral("Values"));
  g.setText(0, kCrushCol, QStringLiteral("Values"));
  g.setText(1, kGroupCol, QStringLiteral("List of Testing"));
  g.setText(1, kPropertyCol, QStringLiteral("Properties"));
  g.setText(1, kSoilCol, QStringLiteral("Soil"));
  g.setText(1, kCrushCol, QStringLiteral("Crushed Rock"));
  int r = kFirstResultRow;
  // Every row of a group repeats the group's text, so the merged group column shows each test name
  // once across its rows.
  for (const ResultRow& row : ResultRows()) {
    g.setText(r, kGroupCol, row.group);
    g.setText(r, kPropertyCol, row.property);
    ++r;
  }
}

void FillSummaryGrid(GridModel& g, const ProjectSummary& s) {
  // Soil fills column kSoilCol and crushed rock fills kCrushCol, through the same row loop.
  const std::pair<int, const MaterialResults*> columns[] = {{kSoilCol, &s.soil},
                                                            {kCrushCol, &s.crushedRock}};
  for (const auto& [col, material] : columns) {
    int r = kFirstResultRow;
    for (const ResultRow& row : ResultRows()) {
      const int i = r - kFirstResultRow;
      // A values list shorter than the rows leaves the remaining cells blank instead of reading
      // past its end.
      const QString stored = i < material->values.size() ? material->values.at(i) : QString();
      g.setText(r, col, CellText(row, stored, *material));
      ++r;
    }
  }
}

}  // namespace summary
