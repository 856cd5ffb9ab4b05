/*
 * Shows a rotation result through ResultDisplay and keeps the chosen exponent and pattern next to
 * the text it returns.
 */
#include "model/ResultTextFieldRotation.h"

#include "model/ResultDisplay.h"

ResultTextFieldRotation::ResultTextFieldRotation(QWidget* parent) : ResultTextField(parent) {}

// Knows nrad and urad besides the metric label; any other label gives a factor of 1.
double ResultTextFieldRotation::UnitConversionFactor() const {
  return ResultDisplay::UnitConversionFactor(ResultDisplay::Kind::Rotation, Unit);
}

QString ResultTextFieldRotation::ConvertToDisplayFormat() {
  const ResultDisplay::Display d = ResultDisplay::Format(ResultDisplay::Kind::Rotation, MetricSIvalue, Unit, isUnitSystemSI);
  Exponent = d.exponent;
  ResultFormat = d.pattern;
  return d.text;
}

// Both names compute afresh, so each call refreshes Exponent and ResultFormat.
QString ResultTextFieldRotation::ResultNiceFomat() { return ConvertToDisplayFormat(); }

QString ResultTextFieldRotation::GetResultNiceFomat() { return ConvertToDisplayFormat(); }
