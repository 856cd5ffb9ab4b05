#include "model/ResultDisplay.h"

#include <cmath>

#include "platform/NumberFormat.h"

namespace ResultDisplay {

namespace {

// Patterns by exponent; every kind covers -2 to 3 alike, and some go further.
const char* tablePattern(Kind kind, qint64 exponent) {
  switch (exponent) {
    case -4:
      return kind == Kind::Force ? "0.000000;-0.000000;\\-" : nullptr;
    case -3:
      return kind == Kind::Stiffness ? nullptr : "0.000000;-0.000000;\\-";
    case -2:
      return kind == Kind::Stiffness ? "0.0000;-0.0000;\\-" : "0.00000;-0.00000;\\-";
    case -1:
      return "0.0000;-0.0000;\\-";
    case 0:
      return "#.000;-#.000;\\-";
    case 1:
      return "#.00;-#.00;\\-";
    case 2:
      return "#.0;-#.0;\\-";
    case 3:
      return "#;-#;\\-";
    case 4:
      return kind == Kind::Stiffness ? nullptr : "#;-#;\\-";
    case 5:
      return kind == Kind::Force ? "#;-#;\\-" : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

double UnitConversionFactor(Kind kind, const QString& unit) {
  switch (kind) {
    case Kind::Stiffness:
      if (unit == QLatin1String("N/m")) return 1.0;
      if (unit == QLatin1String("Nm/rad")) return 1.0;
      if (unit == QLatin1String("Lbf/ft")) return 14.593902937206362;
      if (unit == QLatin1String("Lbf.ft/rad")) return 1.3558179483314003;
      return 0;  // an unknown unit: the quotient becomes infinite (NaN for 0)
    case Kind::Force:
      return unit == QLatin1String("N") ? 1.0 : 4.4482216152605;
    case Kind::Stress:
      return unit == QLatin1String("MPa") ? 1000000.0 : 6894.75729316836;
    case Kind::Rotation:
      if (unit == QLatin1String("nrad")) return 1e-09;
      if (unit == QLatin1String("urad")) return 1e-06;
      if (unit == QLatin1String("mrad")) return 0.001;
      return 1.0;
  }
  return 1.0;
}

double ExponentOf(double x) { return std::floor(std::log(x) / std::log(10.0)); }

QString PatternFor(Kind kind, qint64 exponent) {
  const char* pattern = tablePattern(kind, exponent);
  return QString::fromLatin1(pattern ? pattern : kDefaultPattern);
}

Display Format(Kind kind, double siValue, const QString& unit, bool isUnitSystemSI, const QLocale& locale) {
  Display d;
  double v = siValue / UnitConversionFactor(kind, unit);
  // Zero, negative, NaN and infinite values have no finite exponent and end
  // at -2^63, which no table holds.
  d.exponent = NumberFormat::truncateToInt64(ExponentOf(v));
  if (kind == Kind::Force) {
    if (d.exponent > 3) {
      d.exponent = d.exponent - 3;
      v = 0.001 * v;
      d.unitLabel = isUnitSystemSI ? QStringLiteral("kN") : QStringLiteral("kLbf");
    } else {
      d.unitLabel = isUnitSystemSI ? QStringLiteral("N") : QStringLiteral("Lbf");
    }
  }
  d.pattern = PatternFor(kind, d.exponent);
  d.text = NumberFormat::format(v, d.pattern, locale);
  return d;
}

}  // namespace ResultDisplay
