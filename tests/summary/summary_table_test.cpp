// The project summary's data: the result rows found through the test
// catalogue, the cell texts with their mask and marks, the reading of a
// project file (records by their record text, damaged files refused with
// their cause) and the grid the window shows.

#include <gtest/gtest.h>

#include <QFile>

#include "common/records.h"
#include "platform/grid/gridmodel.h"
#include "summary_fixture.h"

using namespace summary;

namespace {

// Only the result rows, from kFirstResultRow to the last, so the headings are left out.
QStringList Column(const GridModel& g, int c) {
  QStringList out;
  for (int r = kFirstResultRow; r < g.rows(); ++r) out << g.text(r, c);
  return out;
}

TEST(ResultRows, ShowTheSummaryColumnsInTheTablesOrder) {
  QStringList columns;
  // Each row's column must exist in the catalogue's SUMMARY definition, and the rows must follow
  // kColumns' order.
  const projectdb::TableDef* summaryTable = projectdb::FindTable(QStringLiteral("SUMMARY"));
  ASSERT_NE(summaryTable, nullptr);
  for (const ResultRow& row : ResultRows()) {
    const QString c = SummaryColumnOf(row);
    EXPECT_NE(projectdb::FindColumn(*summaryTable, c), nullptr) << c.toStdString();
    columns << c;
  }
  EXPECT_EQ(columns, sumtest::kColumns);
}

TEST(ResultRows, UnitsByRow) {
  // Rows 9 to 11 (USCS, AASHTO, Gs) carry none, the densities g/cm^3, the
  // flow index and every other row %.
  QStringList units;
  for (const ResultRow& row : ResultRows()) units << UnitText(row.unit);
  const QString p = " %", d = " g/cm^3", n = "";
  // Index 3 is the flow index, 7 to 9 the two classifications and Gs, and 11 and 13 the two
  // densities.
  EXPECT_EQ(units, QStringList({p, p, p, p, p, p, p, n, n, n, p, d, p, d, p, p}));
}

// washed and unsoaked become the MaterialResults marks; row is the table row, shifted by
// kFirstResultRow to index ResultRows.
struct CellCase {
  const char* label;
  int row;  // table row, 2..17
  const char* stored;
  bool washed, unsoaked;
  const char* shown;
};

// Prints the label, so a failing case names itself.
std::ostream& operator<<(std::ostream& os, const CellCase& c) { return os << c.label; }

class CellTexts : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellTexts, MaskAndMark) {
  const CellCase& c = GetParam();
  MaterialResults m;
  m.washedSieve = c.washed;
  m.unsoakedCbr = c.unsoaked;
  EXPECT_EQ(CellText(ResultRows()[size_t(c.row - kFirstResultRow)], c.stored, m), c.shown);
}

// Only fraction rows 6 to 8 are trimmed, rounded to one place and marked for a washed sieve, and
// only CBR row 16 is marked for an unsoaked test; blank or empty cells get neither, text that is
// not a number or overflows keeps its digits, and other rows show the stored text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellTexts,
    ::testing::Values(CellCase{"FractionToOnePlace", 6, "12.345", false, false, "12.3"},
                      CellCase{"WholeFractionGetsItsPlace", 7, "35", false, false, "35.0"},
                      CellCase{"HalfRoundsAway", 8, "52.65", false, false, "52.7"},
                      CellCase{"WashedFractionMarked", 6, "12.3", true, false, "*12.3"},
                      CellCase{"WashedBlankStaysBlank", 7, "   ", true, false, "   "},
                      CellCase{"WashedEmptyStaysEmpty", 8, "", true, false, ""},
                      CellCase{"FractionTextPassesUnchanged", 6, "n/a", true, false, "*n/a"},
                      CellCase{"FractionTooLargePassesUnchanged", 6, "1e400", false, false,
                               "1e400"},
                      CellCase{"FractionWithBlanksAround", 7, " 48.25 ", false, false, "48.3"},
                      CellCase{"UnsoakedCbrMarked", 16, "15.0", false, true, "*15.0"},
                      CellCase{"UnsoakedBlankCbrNotMarked", 16, "   ", false, true, "   "},
                      CellCase{"SoakedCbrAsStored", 16, "15.0", false, false, "15.0"},
                      CellCase{"WashedMarksNoCbr", 16, "15.0", true, false, "15.0"},
                      CellCase{"UnsoakedMarksNoFraction", 6, "12.3", false, true, "12.3"},
                      CellCase{"LimitAsStoredUnrounded", 2, "32.456", true, true, "32.456"},
                      CellCase{"CompactionKeepsItsSign", 17, " 95.5", false, false, " 95.5"},
                      CellCase{"ClassificationAsStored", 9, "SC", true, false, "SC"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReadProjectSummary, HeaderRecordsAndMarksOfAProjectFile) {
  sumtest::Project p;
  ProjectSummary s;
  QString error;
  // Values come back exactly as stored; the marks come from sie_pwash and cbr_typ, where soil's
  // "1" reads as soaked and crushed rock's "0" as unsoaked.
  ASSERT_TRUE(ReadProjectSummary(p.path, &s, &error)) << error.toStdString();
  EXPECT_EQ(s.projectName, p.name);
  EXPECT_EQ(s.location, p.location);
  EXPECT_EQ(s.soil.values, sumtest::kSoil);
  EXPECT_EQ(s.crushedRock.values, sumtest::kCrush);
  EXPECT_TRUE(s.soil.washedSieve) << "\" 1 \" is read trimmed";
  EXPECT_FALSE(s.soil.unsoakedCbr);
  EXPECT_FALSE(s.crushedRock.washedSieve);
  EXPECT_TRUE(s.crushedRock.unsoakedCbr);

  // Built with the summary's dimensions, then laid out and filled as the window does.
  GridModel g(kRows, kCols, kFixedRows, 0);
  LayOutSummaryGrid(g);
  FillSummaryGrid(g, s);
  EXPECT_EQ(Column(g, kSoilCol), sumtest::kSoilCells);
  EXPECT_EQ(Column(g, kCrushCol), sumtest::kCrushCells);
}

TEST(ReadProjectSummary, AFreshProjectShowsTheBlankValues) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TALU_New.mdb");
  QString error;
  ASSERT_TRUE(projectdb::CreateProjectFile(path, &error));
  ProjectSummary s;
  ASSERT_TRUE(ReadProjectSummary(path, &s, &error)) << error.toStdString();
  // A new file's head holds the blank value, every value cell shows it too, and soil carries no
  // marks.
  EXPECT_EQ(s.projectName, "   ");
  GridModel g(kRows, kCols, kFixedRows, 0);
  LayOutSummaryGrid(g);
  FillSummaryGrid(g, s);
  for (int c : {kSoilCol, kCrushCol}) EXPECT_EQ(Column(g, c), QStringList(16, "   "));
  EXPECT_FALSE(s.soil.washedSieve || s.soil.unsoakedCbr);
}

// Rows stored crushed rock first: each record still lands in its own column.
TEST(ReadProjectSummary, RecordsFoundByTheirRecordText) {
  sumtest::Project p;
  // Copies the rows into a scratch table in reverse rowid order, empties the original and refills
  // it, so crushed rock's record now comes first.
  p.exec("CREATE TABLE s AS SELECT * FROM SUMMARY ORDER BY rowid DESC");
  p.exec("DELETE FROM SUMMARY");
  p.exec("INSERT INTO SUMMARY SELECT * FROM s");
  p.exec("DROP TABLE s");
  // The soil sieve and crushed-rock CBR tables are reversed the same way, so their record 1 is no
  // longer the first row either.
  for (const char* t : {"SIESOIL", "CBRCRUSH"}) {
    p.exec(QStringLiteral("CREATE TABLE s AS SELECT * FROM %1 ORDER BY rowid DESC").arg(t));
    p.exec(QStringLiteral("DELETE FROM %1").arg(t));
    p.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM s").arg(t));
    p.exec("DROP TABLE s");
  }
  {
    db::Connection conn = p.open();
    db::Recordset rs;
    QString error;
    ASSERT_TRUE(conn.selectAll("SUMMARY", &rs, &error));
    // Confirms the reversal took effect; otherwise the test would pass on the usual order.
    ASSERT_EQ(rs.value(0, "sum_ID"), " 2") << "the fixture stores crushed rock first";
  }
  ProjectSummary s;
  QString error;
  ASSERT_TRUE(ReadProjectSummary(p.path, &s, &error)) << error.toStdString();
  EXPECT_EQ(s.soil.values, sumtest::kSoil);
  EXPECT_EQ(s.crushedRock.values, sumtest::kCrush);
  EXPECT_TRUE(s.soil.washedSieve);
  EXPECT_TRUE(s.crushedRock.unsoakedCbr);
}

struct DamageCase {
  const char* label;
  const char* sql;    // what damages the file; null: the file is replaced
  const char* bytes;  // the file's new content when sql is null
  const char* cause;  // a part of the message
};

std::ostream& operator<<(std::ostream& os, const DamageCase& c) { return os << c.label; }

class DamagedProject : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedProject, RefusedWithItsCause) {
  const DamageCase& c = GetParam();
  sumtest::Project p;
  if (c.sql) {
    p.exec(QString::fromLatin1(c.sql));
  } else {
    QFile f(p.path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
  }
  ProjectSummary s;
  // A refused file must leave the output untouched, which this preset value shows.
  s.projectName = "unchanged";
  QString error;
  EXPECT_FALSE(ReadProjectSummary(p.path, &s, &error));
  EXPECT_TRUE(error.contains(QString::fromLatin1(c.cause))) << error.toStdString();
  EXPECT_EQ(s.projectName, "unchanged");
}

// SoilRecordWithoutItsBlank shows that record texts are matched exactly, so '1' is not ' 1'; an
// empty file is reported through its missing HEAD table.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedProject,
    ::testing::Values(DamageCase{"NotADatabase", nullptr, "Project list\r\nnot a database\r\n",
                                 "is not a database file"},
                      DamageCase{"EmptyFile", nullptr, "", "HEAD is missing"},
                      DamageCase{"NoSummaryTable", "DROP TABLE SUMMARY", nullptr,
                                 "SUMMARY is missing"},
                      DamageCase{"NoHead", "DROP TABLE HEAD", nullptr, "HEAD is missing"},
                      DamageCase{"SummaryRowGone", "DELETE FROM SUMMARY WHERE sum_ID = ' 2'",
                                 nullptr, "SUMMARY has 1 row, 2 expected"},
                      DamageCase{"CrushedRockRecordRenumbered",
                                 "UPDATE SUMMARY SET sum_ID = ' 3' WHERE sum_ID = ' 2'", nullptr,
                                 "SUMMARY has no record \" 2\" for crushed rock"},
                      DamageCase{"SoilRecordWithoutItsBlank",
                                 "UPDATE SUMMARY SET sum_ID = '1' WHERE sum_ID = ' 1'", nullptr,
                                 "no record \" 1\" for soil"},
                      DamageCase{"NoCbrColumn", "ALTER TABLE SUMMARY DROP COLUMN sum_CBR", nullptr,
                                 "SUMMARY has no column sum_CBR"},
                      DamageCase{"NoCrushedRockSieveTable", "DROP TABLE SIECRUSH", nullptr,
                                 "SIECRUSH is missing"},
                      DamageCase{"SoilCbrFirstRecordRenumbered",
                                 "UPDATE CBRSOIL SET cbr_ID = ' 0' WHERE cbr_ID = ' 1'", nullptr,
                                 "CBRSOIL has no record \" 1\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReadProjectSummary, MissingFileIsNeverCreated) {
  QTemporaryDir dir;
  const QString path = dir.filePath("TALU_Gone.mdb");
  ProjectSummary s;
  QString error;
  EXPECT_FALSE(ReadProjectSummary(path, &s, &error));
  EXPECT_TRUE(error.contains("does not exist")) << error.toStdString();
  // The failed read must not leave an empty database behind.
  EXPECT_FALSE(QFile::exists(path));
}

TEST(ReadProjectSummary, ReadingChangesNothingInTheFile) {
  sumtest::Project p;
  QFile f(p.path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file is compared byte for byte before and after, so reading must write nothing.
  const QByteArray before = f.readAll();
  f.close();
  ProjectSummary s;
  QString error;
  ASSERT_TRUE(ReadProjectSummary(p.path, &s, &error));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

TEST(SummaryGrid, ShapeWidthsAndHeadings) {
  GridModel g;
  LayOutSummaryGrid(g);
  EXPECT_EQ(g.rows(), 18);
  EXPECT_EQ(g.cols(), 4);
  EXPECT_EQ(g.fixedRows(), 2);
  EXPECT_EQ(g.fixedCols(), 0);
  // 6480 twips in all.
  EXPECT_EQ(QList<int>({g.colWidth(0), g.colWidth(1), g.colWidth(2), g.colWidth(3)}),
            QList<int>({2200, 1700, 1290, 1290}));
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g.colAlignment(c), GridModel::AlignCenter) << c;
  EXPECT_TRUE(g.mergeRow(0));
  EXPECT_FALSE(g.mergeRow(1));
  EXPECT_TRUE(g.mergeCol(0) && g.mergeCol(1));
  EXPECT_FALSE(g.mergeCol(2) || g.mergeCol(3));
  // Heading texts repeat across cells that merge: "Values" over both value columns, and the two
  // left headings down both heading rows.
  const QStringList row0 = {g.text(0, 0), g.text(0, 1), g.text(0, 2), g.text(0, 3)};
  const QStringList row1 = {g.text(1, 0), g.text(1, 1), g.text(1, 2), g.text(1, 3)};
  EXPECT_EQ(row0, QStringList({"List of Testing", "Properties", "Values", "Values"}));
  EXPECT_EQ(row1, QStringList({"List of Testing", "Properties", "Soil", "Crushed Rock"}));
  EXPECT_EQ(g.text(8, 1), "Fine Fraction  (%)");
  EXPECT_EQ(g.text(13, 1), "MDD (g/cm^3)");

  // The value columns share what a narrower grid leaves, to the whole twip.
  GridModel narrow;
  // 6001 less the 3900 taken by the first two columns leaves 2101, halved to 1050 with the odd
  // twip dropped.
  LayOutSummaryGrid(narrow, 6001);
  EXPECT_EQ(narrow.colWidth(2), 1050);
  EXPECT_EQ(narrow.colWidth(3), 1050);
}

// Runs of equal neighbouring texts in a merged column, as [first, last].
QList<std::pair<int, int>> Runs(const GridModel& g, int c) {
  QList<std::pair<int, int>> runs;
  for (int r = 0; r < g.rows();) {
    int e = r;
    while (e + 1 < g.rows() && g.text(e + 1, c) == g.text(r, c)) ++e;
    runs.append({r, e});
    r = e + 1;
  }
  return runs;
}

TEST(SummaryGrid, EachTestNameJoinsItsRows) {
  GridModel g;
  LayOutSummaryGrid(g);
  using R = QList<std::pair<int, int>>;
  // Headings span rows 0 to 1, then each test's rows follow: Atterberg 2 to 5, sieve 6 to 8,
  // classification 9 to 10, and so on to field density at 17.
  EXPECT_EQ(Runs(g, 0),
            R({{0, 1}, {2, 5}, {6, 8}, {9, 10}, {11, 11}, {12, 13}, {14, 15}, {16, 16}, {17, 17}}));
  // Only the headings join in the property column: the two OMC rows are apart.
  R properties = {{0, 1}};
  for (int r = 2; r < 18; ++r) properties.append({r, r});
  EXPECT_EQ(Runs(g, 1), properties);
}

}  // namespace
