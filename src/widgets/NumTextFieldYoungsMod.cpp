#include "widgets/NumTextFieldYoungsMod.h"

#include "core/MyMessageBox.h"
#include "model/Units.h"
#include "platform/NumberFormat.h"
#include "platform/TextCatalogue.h"
#include "widgets/InterfaceLanguage.h"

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
  // In the language of the window the user typed in, not the system's.
  MyMessageBox box;
  box.Language = InterfaceLanguage::current();
  box.ShowMsg(kToBig(box.Language), QStringLiteral("CautionIcon"), MyMessageBox::kOK(box.Language));
  return 0;
}
