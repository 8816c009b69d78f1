#pragma once
// The compaction tables (STDSOIL, STDCRUSH, MODSOIL, MODCRUSH): which column
// stores which control or grid cell of the compaction window. The project
// loader and the save both use this one list.

#include <memory>

#include "shell/storage.h"

class frmCompaction;

namespace compaction {

// Record i (1..6) holds sample column i of MSHWt and MSHDensity; the mould,
// hammer and Gs are repeated in every record and read back from the first.
// OMC and MDD are written only once the curve step has run in the window,
// and never loaded: the window computes them again.
std::unique_ptr<shell::StorageTable> MakeCompactionStorage(frmCompaction& window);

}  // namespace compaction
