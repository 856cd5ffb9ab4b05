#pragma once

#include <QString>
#include <optional>

// The one table of the hinge's units: for every quantity and unit system the
// label the windows show and the factor that turns one of that unit into SI
// units. The input fields, the result fields, the unit labels of the form
// and the material list's imperial completion all read it. The conversions
// only compute: a value out of range comes back as a verdict, and the caller
// decides what to tell.
namespace Units {

enum class Quantity {
  Length,               // mm | mil
  YoungsModulus,        // GPa | ksi
  Stress,               // MPa | psi (also the yield stress)
  Force,                // N | Lbf
  LinearStiffness,      // N/m | Lbf/ft
  RotationalStiffness,  // Nm/rad | Lbf.ft/rad
  Rotation              // mrad in both systems
};

struct Unit {
  QString label;
  double factor;  // SI units per one of this unit
};

// The entry of a quantity in the metric (SI) or the imperial system.
const Unit& Of(Quantity quantity, bool metric);
inline QString Label(Quantity quantity, bool metric) { return Of(quantity, metric).label; }
inline double Factor(Quantity quantity, bool metric) { return Of(quantity, metric).factor; }

// A field's value in SI units: the metric factor when `unit` is the metric
// label, else the imperial one (also for any unknown label).
double ToSI(Quantity quantity, const QString& unit, double value);

// The factor by which a stored material value (GPa, MPa) becomes its
// imperial value (ksi, psi).
double ImperialMaterialFactor();

// Young's modulus in pascals from a value in GPa (metric) or ksi; none when
// the value is at or above the limit (5000 GPa, 725200 ksi) or not a number.
std::optional<double> YoungsModulusToPascal(double value, bool metric);

// Changes one factor of the table, so a test can show that every reader
// follows it; resetForTesting puts the table back.
void setFactorForTesting(Quantity quantity, bool metric, double factor);
void resetForTesting();

}  // namespace Units
