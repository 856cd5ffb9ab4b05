/*
 * Keeps one mutable table of labels and SI factors, built on first use, and answers every lookup
 * and conversion from it. ToSI, ImperialMaterialFactor and YoungsModulusToPascal all read factors
 * through Of, so a factor changed for a test reaches each of them. resetForTesting rebuilds the
 * table from the same designed values.
 */
#include "model/Units.h"

#include <array>
#include <cstddef>

namespace Units {

namespace {

constexpr std::size_t kQuantities = 7;

// Rows follow the order of Quantity, so a new quantity needs its row at the same position.
std::array<std::array<Unit, 2>, kQuantities> designedTable() {
  // {metric, imperial} for each quantity, in the order of Quantity.
  return {{
      {{{QStringLiteral("mm"), 0.001}, {QStringLiteral("mil"), 2.54e-05}}},
      {{{QStringLiteral("GPa"), 1000000000.0}, {QStringLiteral("ksi"), 6894757.29316836}}},
      {{{QStringLiteral("MPa"), 1000000.0}, {QStringLiteral("psi"), 6894.75729316836}}},
      {{{QStringLiteral("N"), 1.0}, {QStringLiteral("Lbf"), 4.4482216152605}}},
      {{{QStringLiteral("N/m"), 1.0}, {QStringLiteral("Lbf/ft"), 14.593902937206362}}},
      {{{QStringLiteral("Nm/rad"), 1.0}, {QStringLiteral("Lbf.ft/rad"), 1.3558179483314003}}},
      {{{QStringLiteral("mrad"), 0.001}, {QStringLiteral("mrad"), 0.001}}},
  }};
}

std::array<std::array<Unit, 2>, kQuantities>& table() {
  static std::array<std::array<Unit, 2>, kQuantities> units = designedTable();
  return units;
}

// The quantity's position picks the row; column 0 is metric, 1 imperial.
Unit& entry(Quantity quantity, bool metric) { return table()[static_cast<std::size_t>(quantity)][metric ? 0 : 1]; }

}  // namespace

const Unit& Of(Quantity quantity, bool metric) { return entry(quantity, metric); }

double ToSI(Quantity quantity, const QString& unit, double value) {
  return value * Factor(quantity, unit == Label(quantity, true));
}

// 1e6 / 6894.757 ≈ 145.04, which serves both GPa to ksi and MPa to psi: 235 MPa gives about
// 34083.9 psi.
double ImperialMaterialFactor() { return Factor(Quantity::Stress, true) / Factor(Quantity::Stress, false); }

std::optional<double> YoungsModulusToPascal(double value, bool metric) {
  // Only a value below the limit passes, so NaN fails too.
  if (value < (metric ? 5000 : 725200)) return value * Factor(Quantity::YoungsModulus, metric);
  return std::nullopt;
}

void setFactorForTesting(Quantity quantity, bool metric, double factor) { entry(quantity, metric).factor = factor; }

// Undoes every setFactorForTesting by rebuilding the whole table.
void resetForTesting() { table() = designedTable(); }

}  // namespace Units
