/*
 * Exercises the brand database. It covers the pure rules that turn person rows into tester,
 * checker and approver names, and the read and write calls that go through a program folder set up
 * by ProgramFolderFixture. Values are stored exactly as given, while the derived names are
 * trimmed. Each write is checked to be all or nothing. Without a brand database, reads and writes
 * fail, the name lists come back empty, and neither the file nor its folder is created. gApprover
 * is seeded with a non-empty value before any load that should clear it.
 */
#include "store/branddb.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "store/dbconnect.h"
#include "common/programfolder.h"
#include "common/records.h"
#include "common/state.h"
#include "support/testsupport.h"

namespace {

using branddb::Person;

// Builds kPersonCount rows whose name and position are three blanks, the same value each row of a
// fresh file holds, so a test can overwrite only the rows it cares about.
QVector<Person> Blank() { return QVector<Person>(branddb::kPersonCount, {"   ", "   "}); }

// Table-driven check of NamesWithPosition and ApproverOf on rows held in memory. Blanks around
// name and position are trimmed, and the position must then equal the word exactly, case included.
// Rows whose name trims to nothing are skipped, names keep row order, and with two approvers the
// earlier row wins.
TEST(BrandRules, PositionsAreTrimmedAndComparedExactly) {
  struct Case {
    const char* what;
    QVector<std::pair<int, Person>> rows;  // row index -> person, others blank
    QStringList testers, checkers;
    QString approver;
  } cases[] = {
      {"fresh file", {}, {}, {}, ""},
      {"blanks around name and position",
       {{0, {"  Somchai  ", " Tester "}}, {6, {"  Malee ", "  Approver  "}}},
       {"Somchai"},
       {},
       "Malee"},
      {"case matters",
       {{1, {"A", "tester"}}, {2, {"B", "CHECKER"}}, {3, {"C", "approver"}}},
       {},
       {},
       ""},
      {"a further character gives no role",
       {{1, {"A", "Tester."}}, {2, {"B", "Checker2"}}, {3, {"C", "Approver s"}}},
       {},
       {},
       ""},
      {"two approvers: the first",
       {{2, {"First", "Approver"}}, {8, {"Second", " Approver "}}},
       {},
       {},
       "First"},
      {"row order kept, empty names skipped",
       {{0, {"Wanchai", "Checker"}},
        {3, {"Anong", "Tester"}},
        {4, {"   ", "Tester"}},
        {5, {"", "Checker"}},
        {9, {"Bunmee", "Tester"}},
        {14, {"Chai", "Checker"}}},
       {"Anong", "Bunmee"},
       {"Wanchai", "Chai"},
       ""},
      {"apostrophes in names", {{0, {"O'Brien", "Tester"}}}, {"O'Brien"}, {}, ""},
  };
  // Each case starts from blank rows, so only the listed rows carry a name or position.
  for (const Case& c : cases) {
    QVector<Person> persons = Blank();
    for (const auto& [row, p] : c.rows) persons[row] = p;
    EXPECT_EQ(branddb::NamesWithPosition(persons, "Tester"), c.testers) << c.what;
    EXPECT_EQ(branddb::NamesWithPosition(persons, "Checker"), c.checkers) << c.what;
    EXPECT_EQ(branddb::ApproverOf(persons), c.approver) << c.what;
  }
}

// A fresh brand file holds blank logo names, exactly 15 blank person rows and one LOGO row. With
// no tester, checker or approver in it, both lists are empty and the approver name is cleared.
TEST(BrandDb, FreshFileContent) {
  testsupport::ProgramFolderFixture folder;
  QString error;
  branddb::LogoNames names;
  ASSERT_TRUE(branddb::ReadLogoNames(&names, &error)) << error.toStdString();
  for (const QString& n : {names.ins, names.dep, names.cov1, names.cov2, names.cov3})
    EXPECT_EQ(n, "   ");
  QVector<Person> persons;
  ASSERT_TRUE(branddb::ReadPersons(&persons, &error)) << error.toStdString();
  ASSERT_EQ(persons.size(), 15);
  for (const Person& p : persons) {
    EXPECT_EQ(p.name, "   ");
    EXPECT_EQ(p.position, "   ");
  }
  db::Connection conn;
  ASSERT_TRUE(OpenBrandDb(conn, &error)) << error.toStdString();
  db::Recordset rs;
  ASSERT_TRUE(conn.selectAll("PERSON", &rs, &error));
  ASSERT_EQ(rs.rowCount(), 15);
  // person_ID holds RecordText of the 1-based row number, the same text a later test matches as '
  // 15' for the last row.
  for (int r = 0; r < 15; ++r) EXPECT_EQ(rs.value(r, "person_ID"), RecordText(r + 1));
  ASSERT_TRUE(conn.selectAll("LOGO", &rs, &error));
  EXPECT_EQ(rs.rowCount(), 1);
  EXPECT_TRUE(branddb::TesterNames().isEmpty());
  EXPECT_TRUE(branddb::CheckerNames().isEmpty());
  // Seeded with a non-empty name so the check proves LoadApproverName clears it rather than
  // leaving the old value.
  gApprover = "Someone";
  branddb::LoadApproverName();
  EXPECT_EQ(gApprover, "");
}

// Logo names are stored exactly as given: surrounding blanks, apostrophes, Thai text and an empty
// string all come back unchanged, and 100 characters are accepted for the institute name.
TEST(BrandDb, LogoNamesRoundTripUntrimmed) {
  testsupport::ProgramFolderFixture folder;
  QString error;
  const branddb::LogoNames names{QString(100, 'I'), " Dept. of O'Brien ",
                                 QString::fromUtf8("นาย 'ก'"), "", "line 3"};
  ASSERT_TRUE(branddb::WriteLogoNames(names, &error)) << error.toStdString();
  branddb::LogoNames back;
  ASSERT_TRUE(branddb::ReadLogoNames(&back, &error));
  EXPECT_EQ(back.ins, names.ins);
  EXPECT_EQ(back.dep, names.dep);
  EXPECT_EQ(back.cov1, names.cov1);
  EXPECT_EQ(back.cov2, "");
  EXPECT_EQ(back.cov3, names.cov3);

  // dep is changed too, so reading the old dep back after the refused write shows the
  // 101-character institute name stopped the whole write, not just its own field.
  branddb::LogoNames tooLong = names;
  tooLong.dep = "new";
  tooLong.ins = QString(101, 'I');
  EXPECT_FALSE(branddb::WriteLogoNames(tooLong, &error));
  EXPECT_EQ(error, "Institute Name is longer than 100 characters");
  ASSERT_TRUE(branddb::ReadLogoNames(&back, &error));
  EXPECT_EQ(back.dep, names.dep);  // nothing written
}

// Stored rows keep their blanks, while TesterNames and CheckerNames trim them and still match
// positions with trailing or surrounding blanks; the lists follow row order, so row 0 comes before
// row 9.
TEST(BrandDb, PersonsDriveTheListsAndTheApprover) {
  testsupport::ProgramFolderFixture folder;
  QString error;
  QVector<Person> persons = Blank();
  persons[0] = {" Somchai ", "Tester"};
  persons[2] = {"O'Brien", " Checker "};
  persons[6] = {"  Malee  ", "Approver"};
  persons[9] = {"Anong", "Tester "};
  ASSERT_TRUE(branddb::WritePersons(persons, &error)) << error.toStdString();
  QVector<Person> back;
  ASSERT_TRUE(branddb::ReadPersons(&back, &error));
  ASSERT_EQ(back.size(), 15);
  EXPECT_EQ(back[0].name, " Somchai ");  // stored as given
  EXPECT_EQ(back[2].name, "O'Brien");
  EXPECT_EQ(branddb::TesterNames(), (QStringList{"Somchai", "Anong"}));
  EXPECT_EQ(branddb::CheckerNames(), QStringList{"O'Brien"});
  branddb::LoadApproverName();
  EXPECT_EQ(gApprover, "Malee");

  // The approver is removed: the name is not kept.
  persons[6] = {"Malee", "Tester"};
  // Rewriting with no approver row and loading again clears gApprover, so the loaded name follows
  // the file rather than the earlier load.
  ASSERT_TRUE(branddb::WritePersons(persons, &error));
  branddb::LoadApproverName();
  EXPECT_EQ(gApprover, "");
}

// Each refused write leaves the file as the first write left it: row 0 stays 'Kept' even though
// every refused list also changed row 0.
TEST(BrandDb, WritePersonsIsAllOrNothing) {
  testsupport::ProgramFolderFixture folder;
  QString error;
  QVector<Person> persons = Blank();
  persons[0] = {"Kept", "Tester"};
  ASSERT_TRUE(branddb::WritePersons(persons, &error));

  QVector<Person> changed = Blank();
  changed[0] = {"Changed", "Checker"};
  // Index 14 is reported as row 15: the messages count rows from 1.
  changed[14] = {QString(101, 'n'), "Tester"};
  EXPECT_FALSE(branddb::WritePersons(changed, &error));
  EXPECT_EQ(error, "Name in row 15 is longer than 100 characters");

  changed[14] = {"Ok", QString(51, 'p')};
  EXPECT_FALSE(branddb::WritePersons(changed, &error));
  EXPECT_EQ(error, "Position in row 15 is longer than 50 characters");

  // ' Approver ' counts once trimmed, so together with row 2 there are two approvers.
  changed[14] = {"Second", " Approver "};
  changed[2] = {"First", "Approver"};
  EXPECT_FALSE(branddb::WritePersons(changed, &error));
  EXPECT_EQ(error, "Please input only one approver.");

  // A list one row short is refused as well.
  EXPECT_FALSE(branddb::WritePersons(changed.mid(0, 14), &error));

  QVector<Person> back;
  ASSERT_TRUE(branddb::ReadPersons(&back, &error));
  EXPECT_EQ(back[0].name, "Kept");
  EXPECT_EQ(back[0].position, "Tester");
  EXPECT_EQ(back[2].name, "   ");
}

// Without a brand folder, the list and approver calls quietly give empty results, while
// ReadLogoNames and WriteLogoNames fail, and none of these calls creates the database file or its
// folder.
TEST(BrandDb, MissingBrandDatabaseGivesEmptyNamesAndIsNotCreated) {
  testsupport::ProgramFolderFixture folder(/*withBrand=*/false);
  QString error;
  EXPECT_TRUE(branddb::TesterNames().isEmpty());
  EXPECT_TRUE(branddb::CheckerNames().isEmpty());
  gApprover = "Old";
  branddb::LoadApproverName();
  EXPECT_EQ(gApprover, "");
  branddb::LogoNames names;
  EXPECT_FALSE(branddb::ReadLogoNames(&names, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(branddb::WriteLogoNames(names, &error));
  EXPECT_FALSE(QFile::exists(BrandDbPath()));
  EXPECT_FALSE(QDir(BrandFolder()).exists());
}

TEST(BrandDb, ATableWithTooFewPersonsIsReported) {
  testsupport::ProgramFolderFixture folder;
  QString error;
  {
    // The connection is scoped so it is closed again before the reads below.
    db::Connection conn;
    ASSERT_TRUE(OpenBrandDb(conn, &error));
    ASSERT_TRUE(conn.execute("DELETE FROM PERSON WHERE person_ID = ' 15'", &error));
  }
  QVector<Person> persons;
  // A short PERSON table makes ReadPersons fail with the row count in its message, and the derived
  // tester list is then empty.
  EXPECT_FALSE(branddb::ReadPersons(&persons, &error));
  EXPECT_TRUE(error.contains("14 rows, 15 expected")) << error.toStdString();
  EXPECT_TRUE(branddb::TesterNames().isEmpty());
  // Writing all 15 rows fails as a whole: row 15 is not there.
  EXPECT_FALSE(branddb::WritePersons(Blank(), &error));
}

// CreateBrandDb on a path that already holds a database fails and leaves its content, here the
// institute name, in place.
TEST(BrandDb, CreateBrandDbNeverReplaces) {
  testsupport::ProgramFolderFixture folder;
  QString error;
  ASSERT_TRUE(branddb::WriteLogoNames({"Lab", "Dept", "", "", ""}, &error));
  EXPECT_FALSE(branddb::CreateBrandDb(BrandDbPath(), &error));
  branddb::LogoNames names;
  ASSERT_TRUE(branddb::ReadLogoNames(&names, &error));
  EXPECT_EQ(names.ins, "Lab");
}

}  // namespace
