#include "model/ResultDisplay.h"

#include <cmath>

#include "model/Units.h"
#include "platform/NumberFormat.h"

namespace ResultDisplay {

namespace {

// A pattern of the tables, with its text, taken apart once: every display
// of every calculation uses one of these few.
struct KeptPattern {
  explicit KeptPattern(const char* pattern) : text(QString::fromLatin1(pattern)), parts(text) {}
  QString text;
  NumberFormat::Pattern parts;
};

struct KeptPatterns {
  KeptPattern six{"0.000000;-0.000000;\\-"};
  KeptPattern five{"0.00000;-0.00000;\\-"};
  KeptPattern four{"0.0000;-0.0000;\\-"};
  KeptPattern three{"#.000;-#.000;\\-"};
  KeptPattern two{"#.00;-#.00;\\-"};
  KeptPattern one{"#.0;-#.0;\\-"};
  KeptPattern whole{"#;-#;\\-"};
  KeptPattern scientific{kDefaultPattern};
};

// The pattern of a kind for an exponent: every kind covers -2 to 3 alike,
// some go further, and the default pattern stands for every exponent a
// kind's table does not hold.
const KeptPattern& patternFor(Kind kind, qint64 exponent) {
  static const KeptPatterns p;
  switch (exponent) {
    case -4:
      return kind == Kind::Force ? p.six : p.scientific;
    case -3:
      return kind == Kind::Stiffness ? p.scientific : p.six;
    case -2:
      return kind == Kind::Stiffness ? p.four : p.five;
    case -1:
      return p.four;
    case 0:
      return p.three;
    case 1:
      return p.two;
    case 2:
      return p.one;
    case 3:
      return p.whole;
    case 4:
      return kind == Kind::Stiffness ? p.scientific : p.whole;
    case 5:
      return kind == Kind::Force ? p.whole : p.scientific;
    default:
      return p.scientific;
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

QString PatternFor(Kind kind, qint64 exponent) { return patternFor(kind, exponent).text; }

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
  const KeptPattern& pattern = patternFor(kind, d.exponent);
  d.pattern = pattern.text;
  d.text = pattern.parts.format(v, locale);
  return d;
}

}  // namespace ResultDisplay
