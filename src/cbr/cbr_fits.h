#pragma once
// The CBR test's two curve fits, on values the CBR window reads from its
// grids. Each publishes its coefficients in the shared curve coefficients
// gCoef0..gCoef5 when it succeeds, and leaves them as they were when it is
// refused; it never touches gR2, which belongs to the specific gravity
// calibration.

#include <array>
#include <vector>

#include "fit/normal_equations.h"

namespace cbr {

using fit::FitResult;
using fit::Point;

// CBR = a0 + a1 d + a2 d^2 through the three moulds' points (dry density
// g/cm^3, CBR %), in mould order. Needs three different dry densities.
// Publishes gCoef0..gCoef2; gCoef3..gCoef5 keep what an earlier fit left.
FitResult FitCBRQuadratic(const std::array<Point, 3>& moulds);

// Stress = a1 p + a2 p^2 + a3 p^3 + a4 p^4 + a5 p^5 (through the origin) by
// least squares through one mould's readings (penetration in, stress
// lb/in^2), in row order. Needs five different penetrations other than 0.
// Publishes gCoef0 = 0 and gCoef1..gCoef5.
FitResult FitPenetrationQuintic(const std::vector<Point>& readings);

}  // namespace cbr
