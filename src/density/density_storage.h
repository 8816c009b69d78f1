#pragma once
// The field density tables (DENSOIL, DENCRUSH): which column stores which
// control or grid cell of the field density window. The project loader and
// the save both use this one list.

#include <memory>

#include "shell/storage.h"

class frmDensity;

namespace density {

// Record i (1..6) holds data column i of the six grids: the readings and
// the maximum dry density of hole i. The position is repeated in every
// record and read back from the first; the compaction choice ("Std", "Mod"
// or empty) is written into every record and chosen again by the window's
// own loading step. Cells are loaded as stored, blanks included.
std::unique_ptr<shell::StorageTable> MakeDensityStorage(frmDensity& window);

}  // namespace density
