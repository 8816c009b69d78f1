#pragma once
// A sieve grid shaped as the window shows it, filled with a sieve set and
// masses, for the sieve analysis tests.

#include <QString>
#include <initializer_list>
#include <vector>

#include "platform/grid/gridmodel.h"
#include "sieve/sieve_calc.h"
#include "sieve/sieve_catalogue.h"
#include "sieve/sieve_grids.h"

namespace sievetest {

// List index of a sieve name ("#4" -> 6).
inline int Index(const char* name) {
  const auto& cat = sieve::Catalogue();
  for (int i = 0; i < int(cat.size()); ++i)
    if (cat[size_t(i)].name == QLatin1String(name)) return i;
  return -1;
}

struct Reading {
  const char* name;
  const char* sieveMass;
  const char* withSoil;
};

// The grid with the named sieves in list order and their masses typed.
inline void Fill(GridModel& g, std::initializer_list<Reading> readings) {
  sieve::ShapeSieveGrid(g);
  std::vector<int> sel;
  for (const Reading& r : readings) sel.push_back(Index(r.name));
  sieve::BuildSieveSet(g, sel);
  for (int row = 1; row <= 10; ++row) {
    const QString name = ::TrimBlanks(g.text(row, sieve::kColName));
    for (const Reading& r : readings)
      if (name == QLatin1String(r.name)) {
        g.setText(row, sieve::kColMassSieve, QString::fromLatin1(r.sieveMass));
        g.setText(row, sieve::kColMassSieveSoil, QString::fromLatin1(r.withSoil));
      }
  }
}

// A washed sample: dry mass 500.00, 480.00 after
// washing (20.00 lost), sieves No. 4, 40, 200 and the pan.
inline void WashedSample(GridModel& g) {
  Fill(g, {{"#4", "400", "450"}, {"#40", "300", "500"}, {"#200", "250", "450"},
           {"Pan", "200", "228"}});
}

}  // namespace sievetest
