#pragma once

#include <QString>

#include "widgets/ResultTextField.h"

// Linear ("N/m", "Lbf/ft") or rotational ("Nm/rad", "Lbf.ft/rad") stiffness.
class ResultTextFieldStiffness : public ResultTextField {
  Q_OBJECT
 public:
  explicit ResultTextFieldStiffness(QWidget* parent = nullptr);

  // The display text, computed again at each read (it also updates the
  // exponent and pattern of the last display).
  QString ResultNiceFomat();

 protected:
  QString GetResultNiceFomat() override;

 private:
  QString ConvertToDisplayFormat();
};
