#pragma once
// The sieve tables (SIESOIL, SIECRUSH): which column stores which control or
// grid cell of the sieve analysis window. The project loader and the save
// both use this one list. And the limits fetched from the Atterberg test.

#include <QString>
#include <memory>

#include "shell/storage.h"

class frmSieve;

namespace sieve {

// Record i (1..10) holds row i of MSHSieve (name, opening, mass of sieve,
// mass of sieve + soil, as the cells hold them); the sieving method ("1"
// wet, "0" dry), the three sample masses and the two limits are repeated in
// every record and read back from the first. The method is restored before
// the masses, so the dry method's emptying of the washing boxes does not
// erase the stored masses.
std::unique_ptr<shell::StorageTable> MakeSieveStorage(frmSieve& window);

// The liquid and plastic limits stored by the Atterberg test of a material
// (att_LL and att_PL of its first record, as stored). False with the cause
// when the project file cannot be read.
bool ReadAtterbergLimits(const QString& path, const QString& material, QString* ll, QString* pl,
                         QString* error);

}  // namespace sieve
