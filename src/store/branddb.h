#pragma once
// The brand database BrandList/Logo.mdb: laboratory names and personnel.

#include <QString>
#include <QStringList>
#include <QVector>

#include "store/projectdb.h"

namespace branddb {

struct LogoNames {
  QString ins, dep, cov1, cov2, cov3;  // as stored, untrimmed
};

struct Person {
  QString name, position;  // as stored
};

constexpr int kPersonCount = 15;

// The two tables LOGO (one row) and PERSON (15 rows), in creation order.
const QVector<projectdb::TableDef>& Tables();

// Creates a fresh Logo.mdb at `path` (one LOGO row, 15 PERSON rows).
bool CreateBrandDb(const QString& path, QString* error);

bool ReadLogoNames(LogoNames* out, QString* error);
// Refuses a name longer than its column (100) with a message naming it.
bool WriteLogoNames(const LogoNames& names, QString* error);

// The 15 PERSON rows in order.
bool ReadPersons(QVector<Person>* out, QString* error);
// Writes all 15 rows in one transaction: all or nothing. Refuses a list that
// is not 15 rows long, a list with more than one approver ("Please input only
// one approver.") and a value longer than its column.
bool WritePersons(const QVector<Person>& persons, QString* error);

// Trimmed names of the persons whose trimmed position is exactly "Tester" /
// "Checker" (empty when the brand database cannot be read).
QStringList TesterNames();
QStringList CheckerNames();
// Sets gApprover to the trimmed name of the first "Approver"; empty if none.
void LoadApproverName();

// The rules behind the lists, on rows already read. A position counts when,
// without its leading and trailing blanks, it equals `position` exactly
// (with case). Names come trimmed, in row order; empty names are skipped.
QStringList NamesWithPosition(const QVector<Person>& persons, const QString& position);
// The trimmed name of the first approver; empty when there is none.
QString ApproverOf(const QVector<Person>& persons);
// How many rows hold the position "Approver".
int CountApprovers(const QVector<Person>& persons);

}  // namespace branddb
