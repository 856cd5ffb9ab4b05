#include "core/HingeFile.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "core/MySettings.h"
#include "model/Units.h"
#include "platform/NumberFormat.h"

namespace HingeFile {

Invalid::Invalid(const QString& key)
    : std::runtime_error("invalid hinge file value: " + key.toStdString()), mKey(key) {}

namespace {

constexpr double kMillimetresPerMil = 0.0254;

// A number of 0 or more, also when written as a text; anything else refuses
// the file.
double readNumber(const Document& value, const char* key) {
  double number = std::numeric_limits<double>::quiet_NaN();
  if (value.is_number()) {
    number = value.get<double>();
  } else if (value.is_string()) {
    const QString text = QString::fromStdString(value.get<std::string>()).trimmed();
    // The whole text must be the number: "7.5" yes, "7,5" or "7 mm" no.
    bool ok = false;
    number = NumberFormat::parse(text, &ok, QLocale::c());
    if (!ok) number = std::numeric_limits<double>::quiet_NaN();
  }
  if (!std::isfinite(number) || number < 0) throw Invalid(QString::fromLatin1(key));
  return number;
}

qint64 readRow(const Document& value) {
  double number = std::numeric_limits<double>::quiet_NaN();
  if (value.is_number_integer()) {
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max())) {
      throw Invalid(QStringLiteral("SelectedMaterial"));
    }
    return value.get<std::int64_t>();
  }
  if (value.is_number_float()) number = value.get<double>();
  if (value.is_string()) {
    bool ok = false;
    const qint64 row = QString::fromStdString(value.get<std::string>()).trimmed().toLongLong(&ok);
    if (ok) return row;
  }
  // A whole number written with a fraction part, within reach of a list.
  if (std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15) return qint64(number);
  throw Invalid(QStringLiteral("SelectedMaterial"));
}

// The keys that make a document a hinge file: the inputs and the material
// of the hinge, as saving writes them. A document without any of them (the
// settings of another program, say) holds no hinge.
constexpr const char* kHingeKeys[] = {"D1",
                                      "D2",
                                      "dZ",
                                      "Height",
                                      "Length",
                                      "Thickness",
                                      "Emod",
                                      "MaxStress",
                                      "SelectedMaterial",
                                      "SelectedMaterialName",
                                      "SelectedMaterialCode"};

}  // namespace

Values Read(const QString& text) {
  // A blank file is no hinge file; anything else is parsed as the settings
  // are, with their limit on nesting.
  if (text.trimmed().isEmpty()) throw Invalid(QString());
  Document doc;
  try {
    doc = MySettings::ParseDocument(text);
  } catch (const MySettings::JSONException&) {
    throw Invalid(QString());
  }
  if (std::none_of(std::begin(kHingeKeys), std::end(kHingeKeys),
                   [&doc](const char* key) { return doc.contains(key); })) {
    throw Invalid(QString());
  }
  Values v;
  const auto number = [&doc](const char* key, std::optional<double>& into) {
    const auto it = doc.find(key);
    if (it != doc.end()) into = readNumber(*it, key);
  };
  number("D1", v.D1);
  number("D2", v.D2);
  number("dZ", v.dZ);
  number("Height", v.Height);
  number("Length", v.Length);
  number("Thickness", v.Thickness);
  number("Emod", v.Emod);
  number("MaxStress", v.MaxStress);
  if (const auto it = doc.find("SelectedMaterial"); it != doc.end()) v.SelectedMaterial = readRow(*it);
  const auto readText = [&doc](const char* key, std::optional<QString>& into) {
    const auto it = doc.find(key);
    if (it == doc.end()) return;
    if (!it->is_string()) throw Invalid(QString::fromLatin1(key));
    into = QString::fromStdString(it->get<std::string>());
  };
  readText("SelectedMaterialName", v.SelectedMaterialName);
  readText("SelectedMaterialCode", v.SelectedMaterialCode);
  if (const auto it = doc.find("Metric"); it != doc.end()) {
    if (!it->is_boolean()) throw Invalid(QStringLiteral("Metric"));
    v.Metric = it->get<bool>();
  }
  return v;
}

Values InUnitSystem(const Values& values, bool metric) {
  Values v = values;
  const bool convert = values.Metric.has_value() && *values.Metric != metric;
  double (*const length)(double) = metric ? MilsToMillimetres : MillimetresToMils;
  double (*const material)(double) = metric ? ImperialToMetricMaterial : MetricToImperialMaterial;
  // A value that fits one unit system can overflow in the other ("1e307"
  // mm is no number of mils), or in the SI units the field computes with.
  const auto fit = [&](std::optional<double>& value, const char* key, Units::Quantity quantity,
                       double (*toThisSystem)(double)) {
    if (!value) return;
    const double x = convert ? toThisSystem(*value) : *value;
    if (!std::isfinite(x) || !std::isfinite(x * Units::Factor(quantity, metric))) {
      throw Invalid(QString::fromLatin1(key));
    }
    value = x;
  };
  fit(v.D1, "D1", Units::Quantity::Length, length);
  fit(v.D2, "D2", Units::Quantity::Length, length);
  fit(v.dZ, "dZ", Units::Quantity::Length, length);
  fit(v.Height, "Height", Units::Quantity::Length, length);
  fit(v.Length, "Length", Units::Quantity::Length, length);
  fit(v.Thickness, "Thickness", Units::Quantity::Length, length);
  fit(v.Emod, "Emod", Units::Quantity::YoungsModulus, material);
  fit(v.MaxStress, "MaxStress", Units::Quantity::Stress, material);
  v.Metric = metric;
  return v;
}

double MillimetresToMils(double mm) { return mm / kMillimetresPerMil; }
double MilsToMillimetres(double mil) { return mil * kMillimetresPerMil; }
double MetricToImperialMaterial(double value) { return value * Units::ImperialMaterialFactor(); }
double ImperialToMetricMaterial(double value) { return value / Units::ImperialMaterialFactor(); }

}  // namespace HingeFile
