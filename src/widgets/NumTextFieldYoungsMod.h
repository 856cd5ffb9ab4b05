#pragma once

#include <QString>
#include <QtGlobal>

#include "widgets/NumTextField.h"

// Input field of the Young's modulus: "GPa" (metric) or "ksi" (any other
// unit), with an upper limit (below 5000 GPa or 725200 ksi).
class NumTextFieldYoungsMod : public NumTextField {
  Q_OBJECT
 public:
  explicit NumTextFieldYoungsMod(QWidget* parent = nullptr);

  // The text read in the current locale, in whole pascals (truncated toward
  // zero). A value at or above the limit, or NaN, shows the caution kToBig
  // in the interface language (every read shows it again) and reads as 0.
  // Unreadable text reads as 0.
  qint64 MetricSIvalue() const;

  static QString kToBig(const QString& lang);

 private:
  double ConvertInputToMetric() const;
};
