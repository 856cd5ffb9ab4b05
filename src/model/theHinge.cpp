/*
 * Computes the hinge's stiffnesses, force, web stress and lever angle from the eight stored
 * inputs, which GetDimensionsAndMaterial copies from a HingeInputSource. Each result calls D1D2
 * and SqrHD afresh, and a guarded division yields 0 when its divisor is 0 or NaN.
 */
#include "model/theHinge.h"

#include <cmath>

#include "model/HingeInputSource.h"

namespace {
// A guard value that is 0 (either sign) or NaN stops a formula: the property
// then yields 0.
bool countsAsZero(double guard) { return guard == 0 || std::isnan(guard); }
}  // namespace

void theHinge::GetDimensionsAndMaterial(const HingeInputSource& window) {
  D1 = window.UserInputD1();
  D2 = window.UserInputD2();
  dZ = window.UserInputDZ();
  H = window.UserInputH();
  L = window.UserInputL();
  T = window.UserInputT();
  Emod = window.UserInputEmod();
  YieldStress = window.UserInputYieldStress();
}

void theHinge::Constructor() {}

double theHinge::D1D2() const {
  if (countsAsZero(D2 + D1)) return 0;
  // D is the harmonic mean of the two notch diameters: D1 = D2 = 5 gives 2*5*5/10 = 5.
  return ((2 * D1) * D2) / (D2 + D1);
}

double theHinge::SqrHD() const {
  const double d = D1D2();
  if (countsAsZero(d)) return 0;
  // With the defaults H = 0.25 and D = 5 this is sqrt(0.05), about 0.224.
  return std::sqrt(H / d);
}

double theHinge::HD1D2() const { return H / D1D2(); }

double theHinge::dZL() const { return dZ / L; }

double theHinge::Cx() const { return ((0.48 * Emod) * T) * SqrHD(); }

double theHinge::Czz() const { return (T * (T * Cx())) / 12; }

double theHinge::Cyy() const { return ((((0.093 * Emod) * T) * SqrHD()) * H) * H; }

double theHinge::Cz() const {
  if (countsAsZero(L)) return 0;
  // Dividing the rotational stiffness Cyy (N·m/rad) by L squared gives N/m.
  return Cyy() / (L * L);
}

double theHinge::Cy() const {
  if (countsAsZero(L)) return 0;
  return Czz() / (L * L);
}

double theHinge::Cs() const {
  if (countsAsZero(H)) return 0;
  return (((0.56 * Emod) * T) * SqrHD()) / (1.2 + D1D2() / H);
}

double theHinge::Cxx() const { return (T * (T * Cs())) / 12; }

double theHinge::Force() const { return dZ * Cz(); }

double theHinge::Stress() const {
  if (countsAsZero(L)) return 0;
  return ((0.58 * (dZ / L)) * Emod) * SqrHD();
}

double theHinge::Angle() const {
  // Strictly above 0.5; a NaN ratio is not above it and goes on to asin(NaN).
  if (DeflectionTooLarge()) return std::sqrt(-1.0);
  // With the defaults dZ = 0.2 and L = 10 this is asin(0.02), about 0.02 rad.
  return std::asin(dZ / L);
}
