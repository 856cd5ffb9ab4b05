#include "widgets/NumTextFieldYieldStress.h"

#include <cmath>

#include "model/Units.h"
#include "platform/NumberFormat.h"

NumTextFieldYieldStress::NumTextFieldYieldStress(QWidget* parent) : NumTextField(parent) {}

double NumTextFieldYieldStress::MetricSIvalue() const { return ConvertInputToMetric(); }

double NumTextFieldYieldStress::ConvertInputToMetric() const {
  // psi for any unit but MPa.
  const double pascals = Units::ToSI(Units::Quantity::Stress, Unit, NumberFormat::parse(text()));
  // A pasted or loaded text near the end of the double range would become
  // an infinite limit that no stress exceeds: it reads as no number.
  return std::isfinite(pascals) ? pascals : 0;
}
