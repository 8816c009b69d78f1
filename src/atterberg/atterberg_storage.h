#pragma once
// The Atterberg tables (ATTSOIL, ATTCRUSH): which column stores which grid
// cell or result box of the Atterberg limits window. The project loader and
// the save both use this one list.

#include <memory>

#include "shell/storage.h"

class frmAtterberg;

namespace atterberg {

// Record i (1..5) holds trial column i of MSHLL (blows and the three cup
// masses) and of MSHPL (the three thread masses), loaded as stored. The four
// results are repeated in every record, written only once Plot Graph has run
// in the window (the sieve analysis imports LL and PL from them), and never
// loaded: the window computes them again.
std::unique_ptr<shell::StorageTable> MakeAtterbergStorage(frmAtterberg& window);

}  // namespace atterberg
