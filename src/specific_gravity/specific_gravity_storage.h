#pragma once
// The specific gravity tables (SPCSOIL, SPCCRUSH): which column stores which
// cell of the specific gravity window. The project loader and the save both
// use this one list.

#include <memory>

#include "shell/storage.h"

class frmSpecific;

namespace specific_gravity {

// Record i (1..7) holds calibration point i (row i of MSHCalibration: the
// mass of flask + water in spc_temp1, its temperature in spc_fwater; the
// column names do not follow their contents, and stored files rely on
// them). Records 1..3 also hold trial i (column i of MSHSpecific) and the
// average specific gravity; records 4..7 keep what they hold there. The
// average is written only once Calculate has run in the window, and never
// loaded. Cells are loaded as stored, blanks included.
std::unique_ptr<shell::StorageTable> MakeSpecificGravityStorage(frmSpecific& window);

}  // namespace specific_gravity
