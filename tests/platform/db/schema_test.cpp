/*
 * Checks the SQL text that db::CreateTableSql and db::InsertSql build, the identifier test and the
 * length message, and that db::TextLength counts characters the same way as the CHECK clause a
 * created table carries.
 */
#include "platform/db/schema.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/db/connection.h"

namespace {

TEST(Schema, CreateAndInsertTexts) {
  // Each column becomes text(n) with CHECK(length(col) <= n), columns joined by commas with no
  // space.
  EXPECT_EQ(db::CreateTableSql("HEAD", {{"project_client", 100}, {"project_number", 10}}),
            "CREATE TABLE HEAD(project_client text(100) CHECK(length(project_client) <= 100),"
            "project_number text(10) CHECK(length(project_number) <= 10))");
  // Placeholders are numbered from ?1 in column order.
  EXPECT_EQ(db::InsertSql("T", {{"a", 1}, {"b", 2}}), "INSERT INTO T(a,b) VALUES(?1,?2)");
}

TEST(Schema, Identifiers) {
  // Letters and underscores pass; an empty name, a leading digit, a quote or a blank is refused.
  EXPECT_TRUE(db::IsIdentifier("STDSOIL"));
  EXPECT_TRUE(db::IsIdentifier("sum_omcS"));
  EXPECT_FALSE(db::IsIdentifier(""));
  EXPECT_FALSE(db::IsIdentifier("1abc"));
  EXPECT_FALSE(db::IsIdentifier("HEAD'"));
  EXPECT_FALSE(db::IsIdentifier("a b"));
}

TEST(Schema, LengthErrorNamesTheField) {
  // A value of exactly the limit gives an empty string; one character over gives the message
  // naming the field.
  EXPECT_EQ(db::LengthError("Client Name", QString(100, 'x'), 100), "");
  EXPECT_EQ(db::LengthError("Client Name", QString(101, 'x'), 100),
            "Client Name is longer than 100 characters");
}

// The length the program checks before writing is the length the file's CHECK
// counts, also for Thai text and characters outside the basic plane.
TEST(Schema, CheckedLengthAgreesWithTheFile) {
  QTemporaryDir dir;
  db::Connection conn;
  QString error;
  ASSERT_TRUE(conn.create(dir.filePath("t.db"), &error));
  ASSERT_TRUE(conn.execute(db::CreateTableSql("t", {{"v", 5}}), &error));
  const QString thai = QString::fromUtf8("ดินเหนียว");            // 9 characters
  // This is one character but two UTF-16 units, so repeated(5) is 10 units in the QString yet a
  // length of 5.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x8C\x8D");  // one character, two UTF-16 units
  struct Case {
    QString value;
    int length;
  } cases[] = {{"abcde", 5}, {"abcdef", 6},          {thai.left(5), 5},
               {thai, 9},    {emoji.repeated(5), 5}, {emoji.repeated(6), 6},
               {"", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(db::TextLength(c.value), c.length) << c.value.toStdString();
    // The insert must succeed exactly when LengthError finds the value within 5, so the program's
    // count and the file's count agree.
    const bool fits = db::LengthError("v", c.value, 5).isEmpty();
    EXPECT_EQ(conn.execute("INSERT INTO t(v) VALUES(?1)", {c.value}, &error), fits)
        << c.value.toStdString();
  }
}

}  // namespace
