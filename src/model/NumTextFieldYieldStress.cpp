#include "model/NumTextFieldYieldStress.h"

#include <cmath>

#include "platform/NumberFormat.h"

NumTextFieldYieldStress::NumTextFieldYieldStress(QWidget* parent) : NumTextField(parent) {}

double NumTextFieldYieldStress::MetricSIvalue() const { return ConvertInputToMetric(); }

double NumTextFieldYieldStress::ConvertInputToMetric() const {
  const double x = NumberFormat::parse(text());
  const double pascals = Unit == QLatin1String("MPa") ? 1000000.0 * x
                                                       : 6894.75729316836 * x;  // psi, also for any other unit
  // A pasted or loaded text near the end of the double range would become
  // an infinite limit that no stress exceeds: it reads as no number.
  return std::isfinite(pascals) ? pascals : 0;
}
