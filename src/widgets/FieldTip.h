#pragma once

#include <QString>

class QLineEdit;

// The answer of a text field to something it refused (a wrong decimal
// separator, a character a name cannot hold): a tooltip shown at once below
// the field's cursor, where the user looks while typing, so that nothing a
// user typed or pasted vanishes without a word.
namespace FieldTip {

void Show(QLineEdit* field, const QString& text);

}  // namespace FieldTip
