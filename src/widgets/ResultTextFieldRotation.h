#pragma once

#include <QString>

#include "widgets/ResultTextField.h"

// Rotation: "mrad", "urad", "nrad", else radians.
class ResultTextFieldRotation : public ResultTextField {
  Q_OBJECT
 public:
  explicit ResultTextFieldRotation(QWidget* parent = nullptr);

  // The display text, computed again at each read (it also updates the
  // exponent and pattern of the last display).
  QString ResultNiceFomat();

 protected:
  QString GetResultNiceFomat() override;

 private:
  QString ConvertToDisplayFormat();
};
