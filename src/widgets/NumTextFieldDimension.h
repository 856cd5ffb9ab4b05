#pragma once

#include <QString>

#include "widgets/NumTextField.h"

// Input field of a length: "mm" (metric) or "mil" (any other unit).
class NumTextFieldDimension : public NumTextField {
  Q_OBJECT
 public:
  explicit NumTextFieldDimension(QWidget* parent = nullptr);

  // The text read in the current locale, in metres. An unreadable text
  // (empty, not a number, with digit grouping) reads as 0.
  double MetricSIvalue() const;

 private:
  double ConvertInputToMetric() const;
};
