#pragma once
#include <QString>

// The folder of the executable: FileRecent.txt and BrandList/ live there.
QString ProgramFolder();
// Tests point the program at a folder of their own.
void SetProgramFolderForTesting(const QString& folder);

QString BrandFolder();        // ProgramFolder()/BrandList
QString BrandDbPath();        // BrandFolder()/Logo.mdb
QString RecentFilePath();     // ProgramFolder()/FileRecent.txt
