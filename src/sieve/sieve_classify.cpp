/*
 * Classifies a sample by USCS and AASHTO from the liquid and plastic limits, the percents passing
 * the key sieves and the D60, D30 and D10 of the grading curve. Classify checks the box texts and
 * builds Limits with ReadLimits. It then runs ClassifyUscs, which picks the soil kind and symbol
 * and names it through the fine and coarse name tables, and ClassifyAashto, which picks the group
 * and adds GroupIndex and AashtoDescription. Finally it fills the result boxes, the chart point
 * and an optional summary entry. Most tests compare Round2 values, so decisions follow the
 * two-decimal figures the user sees.
 */
#include "sieve/sieve_classify.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "common/numbers.h"
#include "common/records.h"
#include "sieve/sieve_catalogue.h"

namespace sieve {
namespace {

// Fine-grained names by the fractions: P200 > 85; 70 < P200 <= 85 with sand
// >= gravel, with sand < gravel; P200 <= 70 with sand >= gravel and gravel
// >= 15, gravel < 15; with sand < gravel and sand >= 15, sand < 15.
struct FineNames {
  // The fine-grained symbol this row names: CL-ML, ML, MH, CL or CH.
  const char* symbol;
  // Indexed 0..6 in the order of the fraction cases listed above the struct; UscsGroupName picks
  // the index.
  const char* names[7];
};
// UscsGroupName selects the row by the exact symbol.
const FineNames kFineNames[] = {
    {"CL-ML",
     {"Silty clay", "Silty clay with sand", "Silty clay with gravel",
      "Sandy silty clay with gravel", "Sandy silty clay", "Gravelly silty clay with sand",
      "Gravelly silty clay"}},
    {"ML",
     {"Silt", "Silt with sand", "Silt with gravel", "Sandy silt with gravel", "Sandy silt",
      "Gravelly silt with sand", "Gravelly silt"}},
    {"MH",
     {"Elastic silt", "Elastic silt with sand", "Elastic silt with gravel",
      "Sandy elastic silt with gravel", "Sandy elastic silt", "Gravelly elastic silt with sand",
      "Gravelly elastic silt"}},
    {"CL",
     {"Lean clay", "Lean clay with sand", "Lean clay with gravel", "Sandy lean clay with gravel",
      "Sandy lean clay", "Gravelly lean clay with sand", "Gravelly lean clay"}},
    {"CH",
     {"Fat clay", "Fat clay with sand", "Fat clay with gravel", "Sandy fat clay with gravel",
      "Sandy fat clay", "Gravelly fat clay with sand", "Gravelly fat clay"}},
};

// Coarse-grained names: with less than 15 % of the other coarse fraction
// (gravel in a sand, sand in a gravel) and with 15 % or more; each when the
// fines plot in the CL-ML zone and otherwise.
struct CoarseNames {
  // A coarse symbol such as "SW-SM"; its first letter tells a sand from a gravel.
  const char* symbol;
  // Fewer than 15 % of the other coarse fraction, with the fines in the CL-ML zone.
  const char* fewClMl;
  // Fewer than 15 %, with the fines outside the CL-ML zone.
  const char* few;
  // 15 % or more of the other coarse fraction, with the fines in the CL-ML zone.
  const char* manyClMl;
  // 15 % or more, with the fines outside the CL-ML zone.
  const char* many;
};
// The CL-ML columns differ from the others only for the dual symbols ending in -SC or -GC.
const CoarseNames kCoarseNames[] = {
    {"SC", "Clayey sand", "Clayey sand", "Clayey sand with gravel", "Clayey sand with gravel"},
    {"SM", "Silty sand", "Silty sand", "Silty sand with gravel", "Silty sand with gravel"},
    {"SP-SC", "Poorly-graded sand with silty clay", "Poorly-graded sand with clay",
     "Poorly-graded sand with silty clay and gravel", "Poorly-graded sand with clay and gravel"},
    {"SP-SM", "Poorly-graded sand with silt", "Poorly-graded sand with silt",
     "Poorly-graded sand with silt and gravel", "Poorly-graded sand with silt and gravel"},
    {"SW-SC", "Well-graded sand with silty clay", "Well-graded sand with clay",
     "Well-graded sand with silty clay and gravel", "Well-graded sand with clay and gravel"},
    {"SW-SM", "Well-graded sand with silt", "Well-graded sand with silt",
     "Well-graded sand with silt and gravel", "Well-graded sand with silt and gravel"},
    {"SP", "Poorly-graded sand", "Poorly-graded sand", "Poorly-graded sand with gravel",
     "Poorly-graded sand with gravel"},
    {"SW", "Well-graded sand", "Well-graded sand", "Well-graded sand with gravel",
     "Well-graded sand with gravel"},
    {"SC-SM", "Silty, clayey sand", "Silty, clayey sand", "Silty, clayey sand with gravel",
     "Silty, clayey sand with gravel"},
    {"GC", "Clayey gravel", "Clayey gravel", "Clayey gravel with sand", "Clayey gravel with sand"},
    {"GM", "Silty gravel", "Silty gravel", "Silty gravel with sand", "Silty gravel with sand"},
    {"GP-GC", "Poorly-graded gravel with silty clay", "Poorly-graded gravel with clay",
     "Poorly-graded gravel with silty clay and sand", "Poorly-graded gravel with clay and sand"},
    {"GP-GM", "Poorly-graded gravel with silt", "Poorly-graded gravel with silt",
     "Poorly-graded gravel with silt and sand", "Poorly-graded gravel with silt and sand"},
    {"GW-GC", "Well-graded gravel with silty clay", "Well-graded gravel with clay",
     "Well-graded gravel with silty clay and sand", "Well-graded gravel with clay and sand"},
    {"GW-GM", "Well-graded gravel with silt", "Well-graded gravel with silt",
     "Well-graded gravel with silt and sand", "Well-graded gravel with silt and sand"},
    {"GP", "Poorly-graded gravel", "Poorly-graded gravel", "Poorly-graded gravel with sand",
     "Poorly-graded gravel with sand"},
    {"GW", "Well-graded gravel", "Well-graded gravel", "Well-graded gravel with sand",
     "Well-graded gravel with sand"},
    {"GC-GM", "Silty, clayey gravel", "Silty, clayey gravel", "Silty, clayey gravel with sand",
     "Silty, clayey gravel with sand"},
};

// Every classification message carries the same title.
CalcMessage message(const QString& text) { return CalcMessage{kTitleClassification, text}; }

// The non-plastic text is matched without regard to case and after trimming.
bool isNonPlasticText(const QString& text) {
  return TrimBlanks(text).compare(kNonPlastic, Qt::CaseInsensitive) == 0;
}

// Fines on or above the A-line with PI of 4 or more: clayey.
bool clayeyFines(const Limits& l) {
  // For example, LL 40 puts the A-line at 14.6, so PI 15 counts as clayey and PI 14 does not; PI
  // below 4 never counts, whatever the LL.
  const double pi = Round2(l.pi);
  return pi >= 4 && pi >= Round2(ALine(l.ll));
}

// The CL-ML zone of the plasticity chart: 4 <= PI <= 7 on or above the A-line.
bool inClMlZone(const Limits& l) { return clayeyFines(l) && Round2(l.pi) <= 7; }

// kind is "F", "S" or "G". For fines, the result is "C", "CM" or "M", which ClassifyUscs extends.
// For example, a sand with 20 % fines and PI 5 on the A-line gives "SC-SM". Between 5 and 12 %
// fines, the dual form never arises, because it needs P200 above 12.
QString finesSymbol(const QString& kind, double p200, const Limits& l) {
  const double pi = Round2(l.pi);
  if (clayeyFines(l)) {
    if (kind == u"F") return pi > 7 ? QStringLiteral("C") : QStringLiteral("CM");
    const bool dual = Round2(p200) > 12 && pi <= 7;
    if (kind == u"S") return dual ? QStringLiteral("SC-SM") : QStringLiteral("SC");
    return dual ? QStringLiteral("GC-GM") : QStringLiteral("GC");
  }
  if (kind == u"S") return QStringLiteral("SM");
  if (kind == u"G") return QStringLiteral("GM");
  return QStringLiteral("M");
}

// Ties a key sieve's box text to its grid name and its message number, and to the slot that
// receives its value.
struct KeyPercent {
  const QString* text;
  const char* sieveName;  // "#4"
  const char* number;     // "No. 4"
  double* value;
};

}  // namespace

// Rounds by formatting to "0.00" and reading the text back, so comparisons match the displayed
// value; for example, 7.004 becomes 7.00. Non-finite values pass through unformatted.
double Round2(double v) {
  if (!std::isfinite(v)) return v;
  return num::Val(num::FormatMask(v, u"0.00"));
}

// For example, LL 50 gives 21.9 and LL 20 gives 0.
double ALine(double ll) { return 0.73 * (ll - 20); }

// A blank text in either box gives nothing. The non-plastic text in either box, or a rounded PI of
// 0 or less, marks the limits non-plastic with PI 0; for example, LL 30 and PL 32 give PI -2, so
// the sample is non-plastic.
std::optional<Limits> ReadLimits(const QString& llText, const QString& plText) {
  if (TrimBlanks(llText).isEmpty() || TrimBlanks(plText).isEmpty()) return std::nullopt;
  Limits l;
  const bool llNp = isNonPlasticText(llText), plNp = isNonPlasticText(plText);
  l.ll = llNp ? 0 : num::Val(llText);
  l.pl = plNp ? 0 : num::Val(plText);
  l.pi = l.ll - l.pl;
  // A plastic limit at or above the liquid limit: non-plastic.
  l.nonPlastic = llNp || plNp || !(Round2(l.pi) > 0);
  if (l.nonPlastic) l.pi = 0;
  return l;
}

// A plastic sample shows its unrounded PI.
QString PlasticityIndexText(const Limits& limits) {
  return limits.nonPlastic ? kNonPlastic : num::Str(limits.pi);
}

// For a fine symbol, the fractions pick the index; for example, CL with P200 60, gravel 10 and
// sand 30 has sand >= gravel and gravel < 15, so k = 4 gives "Sandy lean clay". A symbol in
// neither table gives an empty name.
QString UscsGroupName(const QString& symbol, double p200, double gravel, double sand,
                      const Limits& limits) {
  const QString s = TrimBlanks(symbol);
  const double P = Round2(p200), g = Round2(gravel), sa = Round2(sand);
  for (const FineNames& f : kFineNames) {
    if (s != QLatin1String(f.symbol)) continue;
    int k;
    if (P > 85) k = 0;
    else if (P > 70) k = sa >= g ? 1 : 2;
    else if (sa >= g) k = g >= 15 ? 3 : 4;
    else k = sa >= 15 ? 5 : 6;
    return QString::fromLatin1(f.names[k]);
  }
  const bool clMl = inClMlZone(limits);
  for (const CoarseNames& c : kCoarseNames) {
    if (s != QLatin1String(c.symbol)) continue;
    // A sand is named by its gravel, a gravel by its sand.
    const double other = c.symbol[0] == 'S' ? g : sa;
    if (other < 15) return QString::fromLatin1(clMl ? c.fewClMl : c.few);
    return QString::fromLatin1(clMl ? c.manyClMl : c.many);
  }
  return QString();
}

// Gravel is what stays on No. 4 and sand what passes No. 4 but stays on No. 200; both are kept
// unrounded in the result.
UscsResult ClassifyUscs(const UscsInput& in) {
  UscsResult r;
  const Limits& l = in.limits;
  const double p200 = Round2(in.p200);
  r.gravel = 100 - in.p4;
  r.sand = in.p4 - in.p200;
  const double sand = Round2(r.sand);

  // Needs all three diameters above 0, else it names the missing ones in the error and stops the
  // classification. For example, D60 0.6, D30 0.3 and D10 0.1 give Cu 6 and Cc 0.09 / 0.06 = 1.5,
  // so a sand is SW.
  auto gradation = [&]() -> bool {
    QStringList missing;
    if (!(in.d60 > 0)) missing << QStringLiteral("D60");
    if (!(in.d30 > 0)) missing << QStringLiteral("D30");
    if (!(in.d10 > 0)) missing << QStringLiteral("D10");
    if (!missing.isEmpty()) {
      r.error = message(
          QStringLiteral("The gradation of this coarse soil (%1 % passing No. 200) needs D60, D30 "
                         "and D10, but %2 could not be read from the grading curve. Please type "
                         "%3 with \"Edit D10, D30, D60\" and press Plot Graph again.")
              .arg(num::Str(in.p200), missing.join(QStringLiteral(", ")),
                   missing.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
      return false;
    }
    // Cu = D60 / D10; Cc = D30^2 / (D10 x D60)
    r.cu = in.d60 / in.d10;
    r.cc = in.d30 * in.d30 / (in.d10 * in.d60);
    const double cu = Round2(r.cu), cc = Round2(r.cc);
    const bool ccOk = cc >= 1 && cc <= 3;
    if (r.soilKind == u"S") r.gradeSymbol = cu >= 6 && ccOk ? "SW" : "SP";
    else r.gradeSymbol = cu >= 4 && ccOk ? "GW" : "GP";
    return true;
  };

  // For example, P200 20 and P4 70 give sand 50, against half the coarse fraction, 40, so the soil
  // is a sand.
  if (p200 < 50) {
    // Sand when half the coarse fraction or more passes the No. 4 sieve.
    r.soilKind = Round2((100 - in.p200) / 2) <= sand ? QStringLiteral("S") : QStringLiteral("G");
    // Below 5 % fines only the gradation counts, from 5 to 12 % the symbol is dual like SW-SM, and
    // above 12 % only the fines count, with no diameters needed.
    if (p200 < 5) {
      if (!gradation()) return r;
      r.symbol = r.gradeSymbol;
    } else if (p200 <= 12) {
      if (!gradation()) return r;
      r.finesSymbol = finesSymbol(r.soilKind, in.p200, l);
      r.symbol = r.gradeSymbol + u'-' + r.finesSymbol;
    } else {
      r.finesSymbol = finesSymbol(r.soilKind, in.p200, l);
      r.symbol = r.finesSymbol;
    }
  } else {
    r.soilKind = QStringLiteral("F");
    r.finesSymbol = finesSymbol(r.soilKind, in.p200, l);
    // "CM" never gets H here: at LL 50 or more, clayey fines need PI of at least 21.9, which is
    // above the 7 that CM allows.
    if (Round2(l.ll) >= 50) r.symbol = r.finesSymbol + u'H';
    else if (r.finesSymbol == u"CM") r.symbol = QStringLiteral("CL-ML");
    else r.symbol = r.finesSymbol + u'L';
  }
  // The unrounded fractions are passed; UscsGroupName rounds them itself.
  r.name = UscsGroupName(r.symbol, in.p200, r.gravel, r.sand, l);
  r.ok = true;
  return r;
}

// Granular soils (35 % or less passing No. 200) try A-1-a, A-1-b and A-3 in turn before falling
// back to an A-2 subgroup. For example, F 20, PI 8 and LL 35 match none of the first three and
// give A-2-4.
AashtoResult ClassifyAashto(double p10, double p40, double p200, const Limits& l) {
  const double F = Round2(p200), P10 = Round2(p10), P40 = Round2(p40);
  const double LL = Round2(l.ll), PI = Round2(l.pi);
  QString group;
  if (F <= 35) {
    if (PI <= 6) {
      if (P10 <= 50 && P40 <= 30 && F <= 15) group = QStringLiteral("A-1-a");
      else if (P40 <= 50 && F <= 25) group = QStringLiteral("A-1-b");
    }
    // A-3 needs a PI of exactly 0 after rounding, which every non-plastic sample has.
    if (group.isEmpty() && PI == 0 && P40 > 50 && F <= 10) group = QStringLiteral("A-3");
    if (group.isEmpty()) {
      if (PI <= 10) group = LL <= 40 ? QStringLiteral("A-2-4") : QStringLiteral("A-2-5");
      else group = LL <= 40 ? QStringLiteral("A-2-6") : QStringLiteral("A-2-7");
    }
  } else if (PI <= 10) {
    group = LL <= 40 ? QStringLiteral("A-4") : QStringLiteral("A-5");
  } else if (LL <= 40) {
    group = QStringLiteral("A-6");
  } else {
    // For example, LL 60 and PI 25 give 25 <= 30, so the group is A-7-5.
    group = PI <= Round2(l.ll - 30) ? QStringLiteral("A-7-5") : QStringLiteral("A-7-6");
  }
  AashtoResult r;
  r.group = group;
  r.groupIndex = GroupIndex(group, p200, l);
  r.text = group + u'(' + QString::number(r.groupIndex) + u')';
  r.description = AashtoDescription(group);
  return r;
}

// Computed from the unrounded F, LL and PI. For example, A-6 with F 60, LL 35 and PI 15 gives 25 x
// 0.175 + 0.01 x 45 x 5 = 4.375 + 2.25 = 6.625, which rounds to 7.
int GroupIndex(const QString& group, double p200, const Limits& l) {
  static const QStringList kNone = {QStringLiteral("A-1-a"), QStringLiteral("A-1-b"),
                                    QStringLiteral("A-3"), QStringLiteral("A-2-4"),
                                    QStringLiteral("A-2-5")};
  if (kNone.contains(group) || l.nonPlastic || l.pi == 0) return 0;
  const double F = p200, LL = l.ll, PI = l.pi;
  // GI = (F - 35)(0.2 + 0.005 (LL - 40)) + 0.01 (F - 15)(PI - 10);
  // A-2-6 and A-2-7 take the PI part only.
  const double piPart = 0.01 * (F - 15) * (PI - 10);
  double gi = piPart;
  if (group != u"A-2-6" && group != u"A-2-7") gi += (F - 35) * (0.2 + 0.005 * (LL - 40));
  if (!std::isfinite(gi)) return 0;
  // Rounded once to the nearest whole number (halves up), negative -> 0.
  const double rounded = num::Val(num::FormatMask(std::min(gi, 1e9), u"0"));
  return rounded > 0 ? int(rounded) : 0;
}

// A group not listed here gets an empty description.
QString AashtoDescription(const QString& group) {
  if (group == u"A-1-a") return QStringLiteral("Stone or gravel fragments");
  if (group == u"A-1-b") return QStringLiteral("Gravel and sand mixtures");
  if (group == u"A-3") return QStringLiteral("Fine sand that is non-plastic");
  if (group == u"A-2-4" || group == u"A-2-5") return QStringLiteral("Silty gravel and sand");
  if (group == u"A-2-6" || group == u"A-2-7") return QStringLiteral("Clayey gravel and sand");
  if (group == u"A-4" || group == u"A-5") return QStringLiteral("Silty soils");
  if (group == u"A-6" || group == u"A-7-5" || group == u"A-7-6")
    return QStringLiteral("Clayey soils");
  return QString();
}

// The checks run in a fixed order: limits present, graph plotted, limits in range, key percents,
// then diameters. The first one that fails returns only its message, and nothing else is filled.
ClassifyResult Classify(const ClassifyInput& in) {
  ClassifyResult res;
  const std::optional<Limits> limits = ReadLimits(in.txtLL, in.txtPL);
  if (!limits) {
    res.error = message(QStringLiteral("Please input liquid limit and plastic limit before."));
    return res;
  }
  if (!in.plotted) {
    res.error = message(QStringLiteral("Please press Plot Graph before Classify."));
    return res;
  }
  if (num::OutOfRange(in.txtLL) || num::OutOfRange(in.txtPL)) {
    res.error = message((num::OutOfRange(in.txtLL) ? QStringLiteral("Liquid Limit (LL)")
                                                    : QStringLiteral("Plastic Limit (PL)")) +
                        QStringLiteral(" is not a number the program can use."));
    return res;
  }

  double p4 = 0, p10 = 0, p40 = 0, p200 = 0;
  const KeyPercent keys[] = {{&in.txtP4, "#4", "No. 4", &p4},
                             {&in.txtP10, "#10", "No. 10", &p10},
                             {&in.txtP40, "#40", "No. 40", &p40},
                             {&in.txtP200, "#200", "No. 200", &p200}};
  QStringList missingSieves, missingNumbers;
  for (const KeyPercent& k : keys) {
    const QString t = TrimBlanks(*k.text);
    if (num::OutOfRange(t)) {
      res.error = message(QStringLiteral("The percent passing the %1 sieve is not a number the "
                                         "program can use.")
                              .arg(QLatin1String(k.number)));
      return res;
    }
    // A blank or non-numeric percent is collected, not returned, so one message names every
    // missing sieve; for example, "No. 10, No. 40 ... sieves".
    if (t.isEmpty() || !num::IsNumeric(t)) {
      missingSieves << QString::fromLatin1(k.sieveName);
      missingNumbers << QString::fromLatin1(k.number);
      continue;
    }
    *k.value = num::Val(t);
  }
  if (!missingSieves.isEmpty()) {
    const bool one = missingSieves.size() == 1;
    res.error = message(
        QStringLiteral("Classify needs the percent passing the %1 %2. Please add %3 to the sieve "
                       "set, then Calculate and Plot Graph again.")
            .arg(missingNumbers.join(QStringLiteral(", ")),
                 one ? QStringLiteral("sieve") : QStringLiteral("sieves"),
                 missingSieves.join(QStringLiteral(", "))));
    return res;
  }
  // The diameters are only range-checked here; a blank or zero diameter matters only when the
  // gradation needs it.
  const QString* diameters[] = {&in.mD60, &in.mD30, &in.mD10};
  for (const QString* d : diameters) {
    if (num::OutOfRange(*d)) {
      res.error = message(QStringLiteral("A diameter of the grading curve is not a number the "
                                         "program can use."));
      return res;
    }
  }

  UscsInput u;
  u.p4 = p4;
  u.p200 = p200;
  u.limits = *limits;
  u.d60 = num::Val(in.mD60);
  u.d30 = num::Val(in.mD30);
  u.d10 = num::Val(in.mD10);
  // A USCS error stops the run before AASHTO is tried.
  res.uscs = ClassifyUscs(u);
  if (!res.uscs.ok) {
    res.error = res.uscs.error;
    return res;
  }
  res.aashto = ClassifyAashto(p10, p40, p200, *limits);
  res.limits = *limits;
  res.piText = PlasticityIndexText(*limits);
  res.txtSuscs = res.uscs.symbol;
  res.txtNuscs = res.uscs.name;
  res.txtSaash = res.aashto.text;
  res.txtMtype = res.aashto.description;
  // A non-plastic sample gets no point on the plasticity chart.
  if (!limits->nonPlastic) res.chartPoint = QPointF(limits->ll, limits->pi);

  // Only the materials "Soil" and "Crush" produce a summary entry, as records 1 and 2.
  int record = 0;
  if (in.material == u"Soil") record = 1;
  else if (in.material == u"Crush") record = 2;
  if (record > 0) {
    SummaryEntry e;
    e.recordText = RecordText(record);
    // The fractions are stored as the two-decimal values, the fines unrounded.
    e.gravel = num::Str(num::Val(num::FormatMask(100 - p4, u"#0.00")));
    e.sand = num::Str(num::Val(num::FormatMask(p4 - p200, u"#0.00")));
    e.finer = num::Str(p200);
    e.uscs = res.txtSuscs;
    e.aashto = res.txtSaash;
    res.summary = e;
  }
  res.ok = true;
  return res;
}

}  // namespace sieve
