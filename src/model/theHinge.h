#pragma once

class HingeInputSource;

// Calculation model of one flexure hinge: a thin web between two circular
// notches in a plate, loaded at the end of a lever. Holds eight inputs in SI
// units; every result is computed afresh from them on each read (nothing is
// cached), in IEEE double precision and in a fixed grouping of the products.
class theHinge {
 public:
  theHinge() = default;
  virtual ~theHinge() = default;

  // Copies the eight inputs from the window, each stored right after it is
  // read (D1, D2, dZ, H, L, T, Emod, YieldStress). When a getter throws, the
  // inputs copied before keep their new values, the rest their old ones, and
  // the error passes on.
  virtual void GetDimensionsAndMaterial(const HingeInputSource& window);
  // Does nothing: the inputs keep their initial values.
  virtual void Constructor();

  double HD1D2() const;   // validity ratio h/D
  double dZL() const;     // deflection ratio dZ/L
  double Cx() const;      // N/m
  double Cy() const;      // N/m
  double Cz() const;      // N/m
  double Cs() const;      // N/m
  double Cxx() const;     // N·m/rad
  double Cyy() const;     // N·m/rad
  double Czz() const;     // N·m/rad
  double Force() const;   // N, for the deflection dZ
  double Stress() const;  // Pa, in the web at the deflection dZ
  double Angle() const;   // rad; NaN when dZ/L is above 0.5

  // The design limits. The formulas hold only for a thin web (h/D up to
  // 0.5) and a deflection of at most half the lever (dZ/L up to 0.5); the
  // stress must not exceed the material's maximum. A NaN ratio or stress is
  // not above its limit.
  static constexpr double kRatioLimit = 0.5;
  bool WebTooThick() const { return HD1D2() > kRatioLimit; }
  bool DeflectionTooLarge() const { return dZL() > kRatioLimit; }
  bool StressAboveMaximum(double maxStress) const { return Stress() > maxStress; }

 private:
  friend struct theHingeProbe;  // tests read the private intermediates

  double D1D2() const;   // effective notch diameter D, m
  double SqrHD() const;  // sqrt(H / D)

  double D1 = 5;
  double D2 = 5;
  double dZ = 0.2;
  double H = 0.25;
  double L = 10;
  double T = 5;
  double Emod = 0;
  double YieldStress = 0;
};
