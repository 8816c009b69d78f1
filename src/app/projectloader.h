#pragma once
// The project loader: fills the test window that test selection has just
// opened from the current project file (gCurrentFile), by the current test
// code and material (gTestCode, gMaterial). The window's header boxes come
// from HEAD; its sample, tester, checker, date, test-specific boxes and
// input cells from the test's table. Results are never read: the window
// computes them again.
//
// A project file that cannot be read (missing, not a project database, a
// table with fewer rows or a missing column) stops the loading with a
// message naming the cause; the window keeps what was loaded so far and
// stays usable.

#include <QString>

class frmCompaction;

// Fills the open window of gTestCode. Test codes without a window here do
// nothing, and open no connection.
void LoadProjectData();

// The compaction block on a given window and file, for the loader and for
// tests: reset, header, record 1's fields and the six sample columns. A
// stored test date that is no date leaves today's date and is reported in
// `warning`. False with the reason when the file cannot be read.
bool LoadCompactionData(frmCompaction& window, const QString& path, const QString& testCode,
                        const QString& material, QString* error, QString* warning = nullptr);

// The compaction table of a test code and material ("STDSOIL", "STDCRUSH",
// "MODSOIL", "MODCRUSH") and its column prefix ("std_" / "mod_"); empty for
// any other pair.
QString CompactionTable(const QString& testCode, const QString& material);
QString CompactionPrefix(const QString& testCode);
