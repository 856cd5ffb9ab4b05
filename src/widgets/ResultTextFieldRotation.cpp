/*
 * Gives a rotation result its text: ShowResult reaches DisplayAs through the overridden
 * GetResultNiceFomat, and ResultNiceFomat recomputes it on each call.
 */
#include "widgets/ResultTextFieldRotation.h"

ResultTextFieldRotation::ResultTextFieldRotation(QWidget* parent) : ResultTextField(parent) {}

QString ResultTextFieldRotation::ConvertToDisplayFormat() { return DisplayAs(ResultDisplay::Kind::Rotation).text; }

QString ResultTextFieldRotation::ResultNiceFomat() { return ConvertToDisplayFormat(); }

QString ResultTextFieldRotation::GetResultNiceFomat() { return ConvertToDisplayFormat(); }
