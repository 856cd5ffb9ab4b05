#pragma once

#include <QString>

#include "widgets/ResultTextField.h"

// Stress: "MPa", else psi.
class ResultTextFieldStress : public ResultTextField {
  Q_OBJECT
 public:
  explicit ResultTextFieldStress(QWidget* parent = nullptr);

  // The display text, computed again at each read (it also updates the
  // exponent and pattern of the last display).
  QString ResultNiceFomat();

 protected:
  QString GetResultNiceFomat() override;

 private:
  QString ConvertToDisplayFormat();
};
