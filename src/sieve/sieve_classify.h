#pragma once
// Soil classification of the sieve analysis: the Unified Soil Classification
// System (group symbol and group name, organic soils not distinguished) and
// the AASHTO classification (group, group index and material description),
// and the classify command that checks its inputs and gathers the summary
// entry. Pure functions of the percentages passing, the limits and the
// characteristic diameters; the window draws the plasticity chart point and
// writes the boxes and the summary record.
//
// Boundaries are compared on values rounded to two decimals, the precision
// of the typed limits, so that a value on a boundary counts as on it
// (32.02 - 22.02 is a PI of 10, and a point exactly on the A-line is on it).
// The AASHTO group index is computed from the unrounded values and rounded
// once, at the end.

#include <QPointF>
#include <QString>
#include <optional>

#include "common/message.h"

namespace sieve {

inline const QString kTitleClassification = QStringLiteral("Soil Classification");
// The text a limit box may hold for a non-plastic soil.
inline const QString kNonPlastic = QStringLiteral("NP");

// A value rounded to two decimals, half away from zero on its decimal form:
// the form every classification boundary is compared on.
double Round2(double v);

// The A-line: PI = 0.73 (LL - 20).
double ALine(double ll);

// The limits as the classification reads them.
struct Limits {
  double ll = 0;  // liquid limit (0 when the box reads "NP")
  double pl = 0;  // plastic limit
  // Plasticity index LL - PL, unrounded; 0 for a non-plastic soil ("NP" in
  // either box, or a plastic limit at or above the liquid limit).
  double pi = 0;
  bool nonPlastic = false;
};

// Reads the texts of txtLL and txtPL: nothing when either is blank.
std::optional<Limits> ReadLimits(const QString& llText, const QString& plText);

// The plasticity index as the report shows it: "NP" for a non-plastic soil,
// else the shortest form of LL - PL.
QString PlasticityIndexText(const Limits& limits);

struct UscsInput {
  double p4 = 0;    // % passing No. 4
  double p200 = 0;  // % passing No. 200
  Limits limits;
  // Characteristic diameters, mm (0 when not determinable): needed for a
  // coarse soil with 12 % fines or less.
  double d60 = 0, d30 = 0, d10 = 0;
};

struct UscsResult {
  bool ok = false;
  std::optional<CalcMessage> error;  // gradation needed without D60, D30, D10
  QString symbol;       // txtSuscs: "SP-SC", "CL-ML", ...
  QString name;         // txtNuscs: "Poorly-graded sand with clay", ...
  QString soilKind;     // "S" sand, "G" gravel, "F" fine-grained
  QString gradeSymbol;  // "SW", "SP", "GW", "GP" when the gradation was needed
  QString finesSymbol;  // "SC", "SC-SM", "SM", "GC", "GC-GM", "GM", "C", "CM", "M" when needed
  double cu = 0, cc = 0;  // when the gradation was needed
  double gravel = 0;  // 100 - P4
  double sand = 0;    // P4 - P200
};

// The group symbol and group name.
UscsResult ClassifyUscs(const UscsInput& in);

// The USCS group name of a symbol for the fractions and limits given
// (empty for a symbol the classification does not produce).
QString UscsGroupName(const QString& symbol, double p200, double gravel, double sand,
                      const Limits& limits);

struct AashtoResult {
  QString group;        // "A-1-a" ... "A-7-6"
  int groupIndex = 0;
  QString text;         // txtSaash: group and index, "A-7-6(8)"
  QString description;  // txtMtype: "Clayey soils", ...
};

// The AASHTO group and group index from the percentages passing the No. 10,
// 40 and 200 sieves and the limits.
//   granular (P200 <= 35): A-1-a (PI <= 6, P10 <= 50, P40 <= 30, P200 <= 15),
//     A-1-b (PI <= 6, P40 <= 50, P200 <= 25), A-3 (non-plastic, P40 > 50,
//     P200 <= 10), else A-2-4/5/6/7 by PI <= 10 or > 10 and LL <= 40 or > 40;
//   silt-clay (P200 > 35), and A-7-5 (PI <= LL - 30) or A-7-6.
AashtoResult ClassifyAashto(double p10, double p40, double p200, const Limits& limits);

// Group index of a group: GI = (F - 35)(0.2 + 0.005 (LL - 40)) + 0.01 (F - 15)
// (PI - 10), F = P200, on unrounded values; A-2-6 and A-2-7 take the PI part
// only; A-1-a, A-1-b, A-3, A-2-4, A-2-5 and a non-plastic soil give 0; the
// value is rounded to the nearest whole number and a negative one is 0.
int GroupIndex(const QString& group, double p200, const Limits& limits);

// The material description of an AASHTO group.
QString AashtoDescription(const QString& group);

// Where the classification goes in the project's summary record: plain data
// for the database layer, which binds every value.
struct SummaryEntry {
  QString table = QStringLiteral("SUMMARY");
  QString idColumn = QStringLiteral("sum_ID");
  QString recordText;  // " 1" soil, " 2" crushed rock
  // Column names and the texts to store, in this order: sum_gravel, sum_sand,
  // sum_finer, sum_USCS, sum_AASHTO.
  QString gravel;  // 100 - P4 through "#0.00", in shortest form
  QString sand;    // P4 - P200 through "#0.00", in shortest form
  QString finer;   // P200 unrounded, in shortest form
  QString uscs;    // txtSuscs
  QString aashto;  // txtSaash
  static constexpr const char* kColumns[5] = {"sum_gravel", "sum_sand", "sum_finer", "sum_USCS",
                                              "sum_AASHTO"};
};

struct ClassifyInput {
  QString txtLL, txtPL;
  QString txtP4, txtP10, txtP40, txtP200;
  QString mD60, mD30, mD10;  // the diameters of the last plot (empty = not determinable)
  QString material;          // gMaterial: "Soil" or "Crush"
  // The last plot read the grading the percentages come from; false after a
  // Calculate or a sieve set that no plot has followed.
  bool plotted = true;
};

struct ClassifyResult {
  bool ok = false;
  std::optional<CalcMessage> error;  // nothing is shown or written then
  QString txtSuscs, txtNuscs, txtSaash, txtMtype;
  UscsResult uscs;
  AashtoResult aashto;
  Limits limits;
  QString piText;  // "NP" or LL - PL in shortest form
  // The sample's point on the plasticity chart (LL, PI); nothing for PI 0.
  std::optional<QPointF> chartPoint;
  // Nothing for a material other than "Soil" or "Crush".
  std::optional<SummaryEntry> summary;
};

// "Classify": refuses with a message while a limit box is blank ("Please
// input liquid limit and plastic limit before."), while the grading has not
// been plotted since it changed ("Please press Plot Graph before
// Classify."), while a key percentage is
// missing (its sieve not in the set, or not calculated), or when a coarse
// soil with 12 % fines or less has no D60, D30 or D10 for its gradation;
// otherwise classifies by both systems and gathers the summary entry.
ClassifyResult Classify(const ClassifyInput& in);

}  // namespace sieve
