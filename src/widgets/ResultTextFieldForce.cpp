/*
 * Gives a force result its text: ShowResult reaches ConvertToDisplayFormat through the overridden
 * GetResultNiceFomat, and ResultNiceFomat reaches it directly.
 */
#include "widgets/ResultTextFieldForce.h"

ResultTextFieldForce::ResultTextFieldForce(QWidget* parent) : ResultTextField(parent) {}

QString ResultTextFieldForce::ConvertToDisplayFormat() {
  const ResultDisplay::Display d = DisplayAs(ResultDisplay::Kind::Force);
  // Stored for UnitLabel(), which the last display sets.
  mUnitLabel = d.unitLabel;
  return d.text;
}

QString ResultTextFieldForce::ResultNiceFomat() { return ConvertToDisplayFormat(); }

QString ResultTextFieldForce::GetResultNiceFomat() { return ConvertToDisplayFormat(); }
