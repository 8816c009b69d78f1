#pragma once
// The brand database BrandList/Logo.mdb: laboratory names and personnel.

#include <QString>
#include <QStringList>
#include <QVector>

namespace branddb {

struct LogoNames {
  QString ins, dep, cov1, cov2, cov3;  // as stored, untrimmed
};

struct Person {
  QString name, position;  // as stored
};

constexpr int kPersonCount = 15;

// Creates a fresh Logo.mdb at `path` (one LOGO row, 15 PERSON rows).
bool CreateBrandDb(const QString& path, QString* error);

bool ReadLogoNames(LogoNames* out, QString* error);
bool WriteLogoNames(const LogoNames& names, QString* error);

// The 15 PERSON rows in order.
bool ReadPersons(QVector<Person>* out, QString* error);
// Writes all 15 rows in one transaction: all or nothing.
bool WritePersons(const QVector<Person>& persons, QString* error);

// Trimmed names of the persons whose trimmed position is exactly "Tester" /
// "Checker" (empty when the brand database cannot be read).
QStringList TesterNames();
QStringList CheckerNames();
// Sets gApprover to the trimmed name of the first "Approver"; empty if none.
void LoadApproverName();

}  // namespace branddb
