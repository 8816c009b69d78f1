#pragma once
// A project file in a temporary folder with its header, both summary records
// and the marks' fields written as the test windows store them, and the
// texts a summary shows or prints for it.

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include "platform/db/connection.h"
#include "store/projectdb.h"
#include "summary/summary_table.h"
#include "support/qt_print.h"

namespace sumtest {

// The sixteen SUMMARY columns in the order of the table's rows.
inline const QStringList kColumns = {"sum_LL",     "sum_PL",   "sum_PI",    "sum_swelling",
                                     "sum_gravel", "sum_sand", "sum_finer", "sum_USCS",
                                     "sum_AASHTO", "sum_Gs",   "sum_omcS",  "sum_mddS",
                                     "sum_omcM",   "sum_mddM", "sum_CBR",   "sum_compaction"};

// Soil: every test computed, fractions as the sieve analysis stores them
// (rounded to two places or unrounded, shortest form).
inline const QStringList kSoil = {"32.45",  "18.20", "14.25",  "11.63", "12.345", "35",
                                  "52.655", "CL",    "A-6(4)", "2.65",  "16.8",   "1.85",
                                  "14.2",   "1.96",  "15.0",   " 95.5"};
// Crushed rock: the Atterberg, specific gravity and field density tests not
// done (the blank value), a non-plastic index.
inline const QStringList kCrush = {"   ",   "   ",   "NP",       "   ", "40.06", "48.2",
                                   "11.74", "GW-GM", "A-1-a(0)", "   ", "7.5",   "2.18",
                                   "6.9",   "2.26",  "80.3",     "   "};

inline void Update(db::Connection& conn, const QString& table, int record,
                   const QVector<projectdb::FieldValue>& values) {
  QString error;
  ASSERT_TRUE(projectdb::UpdateRecord(conn, table, record, values, &error)) << error.toStdString();
}

inline void WriteSummary(db::Connection& conn, int record, const QStringList& values) {
  QVector<projectdb::FieldValue> fields;
  for (int i = 0; i < kColumns.size(); ++i) fields.append({kColumns[i], values[i]});
  Update(conn, QStringLiteral("SUMMARY"), record, fields);
}

// The washed-sieve and soaking fields of a material's record 1.
inline void WriteMarks(db::Connection& conn, const QString& sieveTable, const QString& pwash,
                       const QString& cbrTable, const QString& typ) {
  Update(conn, sieveTable, 1, {{QStringLiteral("sie_pwash"), pwash}});
  Update(conn, cbrTable, 1, {{QStringLiteral("cbr_typ"), typ}});
}

// A project whose soil was sieved washed (" 1 ", read trimmed) and tested
// soaked; whose crushed rock was sieved dry and tested unsoaked.
struct Project {
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("TALU_Summary.mdb"));
  QString name = QStringLiteral("Highway 12 widening, Ban Nong's bridge approach");
  QString location = QStringLiteral("Km 24+500 - Km 31+200, Khon Kaen");

  Project() {
    QString error;
    EXPECT_TRUE(projectdb::CreateProjectFile(path, &error)) << error.toStdString();
    db::Connection conn;
    EXPECT_TRUE(conn.open(path, &error)) << error.toStdString();
    projectdb::HeadFields head{QStringLiteral("Department of Highways"), name, location,
                               QStringLiteral("T-0412")};
    EXPECT_TRUE(projectdb::WriteHead(conn, head, &error)) << error.toStdString();
    WriteSummary(conn, 1, kSoil);
    WriteSummary(conn, 2, kCrush);
    WriteMarks(conn, QStringLiteral("SIESOIL"), QStringLiteral(" 1 "), QStringLiteral("CBRSOIL"),
               QStringLiteral("1"));
    WriteMarks(conn, QStringLiteral("SIECRUSH"), QStringLiteral("0"), QStringLiteral("CBRCRUSH"),
               QStringLiteral("0"));
  }

  db::Connection open() {
    db::Connection conn;
    QString error;
    EXPECT_TRUE(conn.open(path, &error)) << error.toStdString();
    return conn;
  }
  void exec(const QString& sql) {
    db::Connection conn = open();
    QString error;
    ASSERT_TRUE(conn.execute(sql, &error)) << error.toStdString();
  }
};

// The soil and crushed-rock columns the window shows for Project.
inline const QStringList kSoilCells = {"32.45", "18.20", "14.25",  "11.63", "*12.3", "*35.0",
                                       "*52.7", "CL",    "A-6(4)", "2.65",  "16.8",  "1.85",
                                       "14.2",  "1.96",  "15.0",   " 95.5"};
inline const QStringList kCrushCells = {"   ",  "   ",   "NP",       "   ", "40.1", "48.2",
                                        "11.7", "GW-GM", "A-1-a(0)", "   ", "7.5",  "2.18",
                                        "6.9",  "2.26",  "*80.3",    "   "};

}  // namespace sumtest
