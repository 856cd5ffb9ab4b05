#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>

// The display of one result, without any widget: the SI value divided by the
// factor of the display unit, in a pattern chosen by the decimal exponent of
// that quotient. The result fields call this; so does anything else that
// needs the very same text.
namespace ResultDisplay {

enum class Kind { Stiffness, Force, Stress, Rotation };

// The pattern used for an exponent no table holds (and for zero, negative,
// NaN and infinite values): scientific, and "-" for zero.
inline constexpr const char* kDefaultPattern = "0.00E00;-0.00E00;\\-";

struct Display {
  QString text;       // the text to show
  qint64 exponent;    // the exponent used (after the force field's kilo step)
  QString pattern;    // the pattern used
  QString unitLabel;  // force only: "N", "kN", "Lbf" or "kLbf"; else empty
};

// SI units per display unit; 0 for a stiffness unit the table does not know.
double UnitConversionFactor(Kind kind, const QString& unit);

// floor(ln x / ln 10). Not exact at powers of ten: 1000 gives 2.
double ExponentOf(double x);

// The pattern of a kind for an exponent (the default pattern when the kind's
// table has none).
QString PatternFor(Kind kind, qint64 exponent);

// isUnitSystemSI chooses the force labels ("N"/"kN" or "Lbf"/"kLbf").
Display Format(Kind kind, double siValue, const QString& unit, bool isUnitSystemSI = true,
               const QLocale& locale = QLocale());

}  // namespace ResultDisplay
