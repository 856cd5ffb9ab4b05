#include "widgets/NumTextFieldDimension.h"

#include "platform/NumberFormat.h"

NumTextFieldDimension::NumTextFieldDimension(QWidget* parent) : NumTextField(parent) {}

double NumTextFieldDimension::MetricSIvalue() const { return ConvertInputToMetric(); }

double NumTextFieldDimension::ConvertInputToMetric() const {
  const double x = NumberFormat::parse(text());
  if (Unit == QLatin1String("mm")) return 0.001 * x;
  return 2.54e-05 * x;  // mil, also for any other unit
}
