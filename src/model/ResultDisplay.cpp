#include "model/ResultDisplay.h"

#include <cmath>

#include "model/Units.h"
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
      for (const Units::Quantity q : {Units::Quantity::LinearStiffness, Units::Quantity::RotationalStiffness}) {
        for (const bool metric : {true, false}) {
          if (unit == Units::Label(q, metric)) return Units::Factor(q, metric);
        }
      }
      return 0;  // an unknown unit: the quotient becomes infinite (NaN for 0)
    case Kind::Force:
      return Units::Factor(Units::Quantity::Force, unit == Units::Label(Units::Quantity::Force, true));
    case Kind::Stress:
      return Units::Factor(Units::Quantity::Stress, unit == Units::Label(Units::Quantity::Stress, true));
    case Kind::Rotation:
      // The rotation field may also show the finer units, which belong to
      // no unit system.
      if (unit == QLatin1String("nrad")) return 1e-09;
      if (unit == QLatin1String("urad")) return 1e-06;
      if (unit == Units::Label(Units::Quantity::Rotation, true)) return Units::Factor(Units::Quantity::Rotation, true);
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
