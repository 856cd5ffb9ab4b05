/*
 * Gives a stiffness result its text: ShowResult reaches DisplayAs through the overridden
 * GetResultNiceFomat, and ResultNiceFomat recomputes it on each call.
 */
#include "widgets/ResultTextFieldStiffness.h"

ResultTextFieldStiffness::ResultTextFieldStiffness(QWidget* parent) : ResultTextField(parent) {}

QString ResultTextFieldStiffness::ConvertToDisplayFormat() { return DisplayAs(ResultDisplay::Kind::Stiffness).text; }

QString ResultTextFieldStiffness::ResultNiceFomat() { return ConvertToDisplayFormat(); }

QString ResultTextFieldStiffness::GetResultNiceFomat() { return ConvertToDisplayFormat(); }
