/*
 * Gives a stress result its text: ShowResult reaches DisplayAs through the overridden
 * GetResultNiceFomat, and ResultNiceFomat recomputes it per call.
 */
#include "widgets/ResultTextFieldStress.h"

ResultTextFieldStress::ResultTextFieldStress(QWidget* parent) : ResultTextField(parent) {}

QString ResultTextFieldStress::ConvertToDisplayFormat() { return DisplayAs(ResultDisplay::Kind::Stress).text; }

QString ResultTextFieldStress::ResultNiceFomat() { return ConvertToDisplayFormat(); }

QString ResultTextFieldStress::GetResultNiceFomat() { return ConvertToDisplayFormat(); }
