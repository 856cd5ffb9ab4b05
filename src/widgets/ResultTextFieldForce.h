#pragma once

#include <QString>

#include "widgets/ResultTextField.h"

// Force: "N", else Lbf. Values of 10^4 display units and more are shown in
// thousands; UnitLabel then says "kN" or "kLbf" (by isUnitSystemSI).
class ResultTextFieldForce : public ResultTextField {
  Q_OBJECT
 public:
  explicit ResultTextFieldForce(QWidget* parent = nullptr);

  // The display text, computed again at each read (it also updates the
  // exponent, pattern and unit label of the last display).
  QString ResultNiceFomat();

  // The unit label chosen by the last display ("N" at first).
  QString UnitLabel() const { return mUnitLabel; }
  void setUnitLabel(const QString& label) { mUnitLabel = label; }

 protected:
  QString GetResultNiceFomat() override;

 private:
  QString ConvertToDisplayFormat();

  QString mUnitLabel = QStringLiteral("N");
};
