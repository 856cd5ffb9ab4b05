/*
 * Reads the field's text as a length: NumberFormat parses it in the current locale, and Units
 * converts it from the field's Unit to metres.
 */
#include "widgets/NumTextFieldDimension.h"

#include "model/Units.h"
#include "platform/NumberFormat.h"

NumTextFieldDimension::NumTextFieldDimension(QWidget* parent) : NumTextField(parent) {}

double NumTextFieldDimension::MetricSIvalue() const { return ConvertInputToMetric(); }

double NumTextFieldDimension::ConvertInputToMetric() const {
  // mil for any unit but mm.
  return Units::ToSI(Units::Quantity::Length, Unit, NumberFormat::parse(text()));
}
