#pragma once

#include <QString>

#include "widgets/NumTextField.h"

// Input field of the maximum static stress: "MPa" (metric) or "psi" (any
// other unit).
class NumTextFieldYieldStress : public NumTextField {
  Q_OBJECT
 public:
  explicit NumTextFieldYieldStress(QWidget* parent = nullptr);

  // The text read in the current locale, in pascals; unreadable text, and
  // a value beyond the range of a double once in pascals, reads as 0.
  double MetricSIvalue() const;

 private:
  double ConvertInputToMetric() const;
};
