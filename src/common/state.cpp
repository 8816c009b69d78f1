/*
 * Defines the shared globals; each starts empty, zero or false until a window sets it.
 */
#include "common/state.h"

QString gCurrentFile;
QString gTestCode;
QString gMaterial;
QString gApprover;
double gCoef0 = 0, gCoef1 = 0, gCoef2 = 0, gCoef3 = 0, gCoef4 = 0, gCoef5 = 0;
double gR2 = 0;
int gMold = 0;
bool gGridClicked = false;
