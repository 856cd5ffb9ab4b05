#include "widgets/NumTextFieldYoungsMod.h"

#include "core/MyMessageBox.h"
#include "model/Units.h"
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
  // ksi for any unit but GPa.
  const std::optional<double> pascals = Units::YoungsModulusToPascal(
      NumberFormat::parse(text()), Unit == Units::Label(Units::Quantity::YoungsModulus, true));
  if (pascals) return *pascals;
  MyMessageBox box;
  box.ShowMsg(kToBig(QString()), QStringLiteral("CautionIcon"), MyMessageBox::kOK(QString()));
  return 0;
}
