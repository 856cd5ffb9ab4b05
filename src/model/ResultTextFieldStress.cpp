/*
 * Shows a stress result through ResultDisplay and keeps the chosen exponent and pattern next to
 * the text it returns.
 */
#include "model/ResultTextFieldStress.h"

#include "model/ResultDisplay.h"

ResultTextFieldStress::ResultTextFieldStress(QWidget* parent) : ResultTextField(parent) {}

double ResultTextFieldStress::UnitConversionFactor() const {
  return ResultDisplay::UnitConversionFactor(ResultDisplay::Kind::Stress, Unit);
}

QString ResultTextFieldStress::ConvertToDisplayFormat() {
  // Only the metric label MPa picks the metric factor; psi and any unknown label use the psi
  // factor.
  const ResultDisplay::Display d = ResultDisplay::Format(ResultDisplay::Kind::Stress, MetricSIvalue, Unit, isUnitSystemSI);
  Exponent = d.exponent;
  ResultFormat = d.pattern;
  return d.text;
}

QString ResultTextFieldStress::ResultNiceFomat() { return ConvertToDisplayFormat(); }

QString ResultTextFieldStress::GetResultNiceFomat() { return ConvertToDisplayFormat(); }
