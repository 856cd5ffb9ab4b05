/*
 * Shows a stiffness result through ResultDisplay, linear or rotational by its unit label, and
 * keeps the chosen exponent and pattern.
 */
#include "model/ResultTextFieldStiffness.h"

#include "model/ResultDisplay.h"

ResultTextFieldStiffness::ResultTextFieldStiffness(QWidget* parent) : ResultTextField(parent) {}

double ResultTextFieldStiffness::UnitConversionFactor() const {
  // 0 for a label that is neither stiffness unit, so the quotient is infinite or NaN and shows in
  // the default pattern.
  return ResultDisplay::UnitConversionFactor(ResultDisplay::Kind::Stiffness, Unit);
}

QString ResultTextFieldStiffness::ConvertToDisplayFormat() {
  const ResultDisplay::Display d = ResultDisplay::Format(ResultDisplay::Kind::Stiffness, MetricSIvalue, Unit, isUnitSystemSI);
  Exponent = d.exponent;
  ResultFormat = d.pattern;
  return d.text;
}

QString ResultTextFieldStiffness::ResultNiceFomat() { return ConvertToDisplayFormat(); }

QString ResultTextFieldStiffness::GetResultNiceFomat() { return ConvertToDisplayFormat(); }
