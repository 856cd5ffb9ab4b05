#pragma once

#include <QString>
#include <optional>

// Unit conversions of the hinge's quantities. They only compute: a value out
// of range comes back as a verdict, and the caller decides what to tell.
namespace Units {

// Young's modulus in pascals from a value in GPa (metric) or ksi; none when
// the value is at or above the limit (5000 GPa, 725200 ksi) or not a number.
std::optional<double> YoungsModulusToPascal(double value, bool metric);

}  // namespace Units
