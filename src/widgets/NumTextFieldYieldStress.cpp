#include "widgets/NumTextFieldYieldStress.h"

#include "platform/NumberFormat.h"

NumTextFieldYieldStress::NumTextFieldYieldStress(QWidget* parent) : NumTextField(parent) {}

double NumTextFieldYieldStress::MetricSIvalue() const { return ConvertInputToMetric(); }

double NumTextFieldYieldStress::ConvertInputToMetric() const {
  const double x = NumberFormat::parse(text());
  if (Unit == QLatin1String("MPa")) return 1000000.0 * x;
  return 6894.75729316836 * x;  // psi, also for any other unit
}
