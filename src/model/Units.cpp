#include "model/Units.h"

namespace Units {

std::optional<double> YoungsModulusToPascal(double value, bool metric) {
  // Only a value below the limit passes, so NaN fails too.
  if (metric) {
    if (value < 5000) return value * 1000000000.0;
  } else if (value < 725200) {
    return value * 6894757.29316836;
  }
  return std::nullopt;
}

}  // namespace Units
