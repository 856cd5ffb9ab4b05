#include "model/NumTextFieldYoungsMod.h"

#include "common/MyMessageBox.h"
#include "platform/NumberFormat.h"
#include "platform/TextCatalogue.h"

NumTextFieldYoungsMod::NumTextFieldYoungsMod(QWidget* parent) : NumTextField(parent) {}

QString NumTextFieldYoungsMod::kToBig(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("NumTextFieldYoungsMod", "Young's modulus is too big!", "kToBig"), lang);
}

qint64 NumTextFieldYoungsMod::MetricSIvalue() const {
  // A pasted or loaded text can be far out of range; that must not be
  // undefined behaviour.
  return NumberFormat::truncateToInt64(ConvertInputToMetric());
}

double NumTextFieldYoungsMod::ConvertInputToMetric() const {
  const double x = NumberFormat::parse(text());
  // Only a value below the limit passes, so NaN fails too.
  if (Unit == QLatin1String("GPa")) {
    if (x < 5000) return x * 1000000000.0;
  } else if (x < 725200) {
    return x * 6894757.29316836;  // ksi, also for any other unit
  }
  MyMessageBox box;
  box.ShowMsg(kToBig(QString()), QStringLiteral("CautionIcon"), QStringLiteral("OK"));
  return 0;
}
