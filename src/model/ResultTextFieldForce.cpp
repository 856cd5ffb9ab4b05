/*
 * Shows a force result through ResultDisplay and keeps the exponent, pattern and unit label it
 * chose, so the field's state matches the text it returns.
 */
#include "model/ResultTextFieldForce.h"

#include "model/ResultDisplay.h"

ResultTextFieldForce::ResultTextFieldForce(QWidget* parent) : ResultTextField(parent) {}

double ResultTextFieldForce::UnitConversionFactor() const {
  return ResultDisplay::UnitConversionFactor(ResultDisplay::Kind::Force, Unit);
}

QString ResultTextFieldForce::ConvertToDisplayFormat() {
  // Above exponent 3 the value is shown in kN or kLbf, so the label must come from d.
  const ResultDisplay::Display d = ResultDisplay::Format(ResultDisplay::Kind::Force, MetricSIvalue, Unit, isUnitSystemSI);
  Exponent = d.exponent;
  ResultFormat = d.pattern;
  mUnitLabel = d.unitLabel;
  return d.text;
}

QString ResultTextFieldForce::ResultNiceFomat() { return ConvertToDisplayFormat(); }

QString ResultTextFieldForce::GetResultNiceFomat() { return ConvertToDisplayFormat(); }
