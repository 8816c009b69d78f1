#pragma once
// Program-wide state that several windows read and write.

#include <QString>

// Full path of the open project database; empty while none is open.
extern QString gCurrentFile;
// The current test ("StdSoil", "ModSoil", "DenSoil", "SpcSoil", "AttSoil",
// "SieSoil", "CBRSoil") and material ("Soil" or "Crush").
extern QString gTestCode;
extern QString gMaterial;
// Name of the laboratory's approver, read from the brand database.
extern QString gApprover;

// Coefficients of the last fitted polynomial and its coefficient of
// determination.
extern double gCoef0, gCoef1, gCoef2, gCoef3, gCoef4, gCoef5;
extern double gR2;
// The CBR mould whose curve is being fitted (1..3).
extern int gMold;
// Set by a grid's mouse press so its floating editor knows why it lost focus.
extern bool gGridClicked;
