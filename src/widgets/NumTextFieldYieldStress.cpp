#include "widgets/NumTextFieldYieldStress.h"

#include "model/Units.h"
#include "platform/NumberFormat.h"

NumTextFieldYieldStress::NumTextFieldYieldStress(QWidget* parent) : NumTextField(parent) {}

double NumTextFieldYieldStress::MetricSIvalue() const { return ConvertInputToMetric(); }

double NumTextFieldYieldStress::ConvertInputToMetric() const {
  // psi for any unit but MPa.
  return Units::ToSI(Units::Quantity::Stress, Unit, NumberFormat::parse(text()));
}
