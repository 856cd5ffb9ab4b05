#pragma once

#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

// Number formatting with patterns and locale number reading, without digit
// grouping.
//
// Patterns: up to three sections "positive;negative;zero". A value below 0
// uses the negative section with its absolute value (the section writes its
// own minus sign); without a negative section it gets "-" and the positive
// section. A value equal to 0 uses the zero section when there is one, else
// the positive section. Within a section:
//   prefix literals, a number made of "#" (digit shown only when significant)
//   "0" (digit always shown) and "." (the locale's decimal separator), an
//   optional exponent "E00"/"e00" ("E+00" also shows a plus sign; the number
//   of 0 is the minimum number of exponent digits), then suffix literals.
//   "\x" writes x literally. "," is a literal, never a grouping mark.
// Integer digits are never cut; decimals beyond the pattern are rounded half
// away from zero on the shortest decimal text that reads back as the value
// (so 2.675 with "0.00" gives "2.68"). Optional decimals ("#" after ".") drop
// trailing zeros, and the separator is shown only when a decimal follows it.
// In scientific form the mantissa has one integer digit and the exponent
// shows a minus sign when negative ("5.39E08", "2.10E-05").
//
// NaN and infinities ignore the pattern: they are written "NaN", "Inf" and
// "-Inf" (plain ASCII so every report and document can hold them).
//
// Digits are always ASCII; only the decimal separator comes from the locale.
namespace NumberFormat {

// Takes the pattern apart at each call: a pattern used again and again is
// better kept as a Pattern.
QString format(double value, const QString& pattern, const QLocale& locale = QLocale());

// A pattern taken apart once, for any number of values in any locale (the
// result fields format every result of every calculation with a handful of
// patterns). Copies share the parts.
class Pattern {
 public:
  explicit Pattern(const QString& pattern);
  // The same text as format(value, pattern, locale).
  QString format(double value, const QLocale& locale = QLocale()) const;

 private:
  friend class Formatter;
  QString formatWith(double value, const QString& separator) const;
  struct Sections;
  std::shared_ptr<const Sections> mSections;
};

// format() with one pattern and locale for many values: the pattern is taken
// apart once (a list of thousands of numbers is formatted at every fill).
class Formatter {
 public:
  explicit Formatter(const QString& pattern, const QLocale& locale = QLocale());
  QString operator()(double value) const;

 private:
  Pattern mPattern;
  QString mSeparator;
};

// Reads a text written in the locale: its decimal separator, an optional sign
// and exponent, surrounding blanks allowed. Digit grouping is refused
// ("1,000" in en_US, "0.500" in de_DE), as is anything else that is not a
// whole number text, and so are "nan", "inf" and values beyond the range of a
// double. *ok tells whether it was read; an unread text gives 0.
double parse(const QString& text, bool* ok = nullptr, const QLocale& locale = QLocale());

// The whole part of a value (toward zero) as a 64-bit integer; none for NaN,
// an infinity or a value outside the range.
std::optional<qint64> toInt64(double value);

// Truncation toward zero into a 64-bit integer without undefined behaviour:
// NaN, infinities and values outside the range give the smallest 64-bit
// integer, -2^63.
qint64 truncateToInt64(double value);

}  // namespace NumberFormat
