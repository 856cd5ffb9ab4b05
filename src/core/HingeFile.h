#pragma once

#include <QString>
#include <QtGlobal>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

// A hinge file is the settings document saved under a name the user chooses:
// every key of the settings, with the inputs of one hinge (the settings
// store writes it). This module reads and checks its hinge keys without any
// widget.
namespace HingeFile {

using Document = nlohmann::ordered_json;

// A file is refused whole when any value it holds for a hinge key is
// unusable; key() names the first such key ("" when the text is no JSON
// object at all, or one without any hinge key).
class Invalid : public std::runtime_error {
 public:
  explicit Invalid(const QString& key);
  const QString& key() const { return mKey; }

 private:
  QString mKey;
};

// The largest file taken for a hinge file; the settings document is a few
// hundred bytes.
inline constexpr qint64 kMaxFileSize = 1024 * 1024;

// The hinge keys of a file, each present only when the file holds it.
struct Values {
  std::optional<double> D1, D2, dZ, Height, Length, Thickness, Emod, MaxStress;
  std::optional<qint64> SelectedMaterial;
  std::optional<QString> SelectedMaterialName, SelectedMaterialCode;
  std::optional<bool> Metric;  // the unit system the values are written in
};

// Reads and checks the whole text: a JSON object (read as the settings are:
// nested no deeper than a settings document may be, no NUL character) that
// holds at least one hinge key (an input or the material), whose hinge
// values are numbers (or texts holding a number with "." as decimal
// separator), finite and not negative, whose material row is a whole number,
// whose material name and code are texts and whose Metric is true or false.
// Throws Invalid otherwise.
Values Read(const QString& text);

// The values in the unit system of a window (`metric`): those of a file
// written in the other system converted (mm and mil, GPa and ksi, MPa and
// psi), the others as they are, and Metric set to `metric`. Throws Invalid
// naming the first value that does not fit after the conversion: one that
// is not a finite number in the field's unit, or whose SI value is not.
Values InUnitSystem(const Values& values, bool metric);

// Conversions between the unit systems of the values.
double MillimetresToMils(double mm);
double MilsToMillimetres(double mil);
double MetricToImperialMaterial(double value);  // GPa to ksi, MPa to psi
double ImperialToMetricMaterial(double value);  // ksi to GPa, psi to MPa

}  // namespace HingeFile
