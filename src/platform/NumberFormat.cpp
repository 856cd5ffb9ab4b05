#include "platform/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// One section of a pattern, taken apart.
struct Section {
  QString prefix;
  QString suffix;
  int minInt = 0;       // "0" before the point
  int minFrac = 0;      // "0" after the point
  int maxFrac = 0;      // "0" and "#" after the point
  bool hasNumber = false;
  bool scientific = false;
  bool expPlus = false;  // "E+00": plus sign for positive exponents
  QChar expChar = QLatin1Char('E');
  int minExpDigits = 1;
};

// Splits a pattern at the semicolons that are not escaped.
QStringList splitSections(const QString& pattern) {
  QStringList sections;
  QString current;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern.at(i);
    if (c == QLatin1Char('\\') && i + 1 < pattern.size()) {
      current += c;
      current += pattern.at(++i);
    } else if (c == QLatin1Char(';')) {
      sections << current;
      current.clear();
    } else {
      current += c;
    }
  }
  sections << current;
  return sections;
}

bool isNumberChar(QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.'); }

Section parseSection(const QString& text) {
  Section s;
  enum { Prefix, Integer, Fraction, Suffix } state = Prefix;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\\')) {
      if (i + 1 < text.size()) {
        ++i;
        (state == Prefix ? s.prefix : s.suffix) += text.at(i);
        if (state != Prefix) state = Suffix;
      }
      continue;
    }
    if (state == Prefix || state == Integer || state == Fraction) {
      if (state != Fraction || c != QLatin1Char('.')) {
        if (isNumberChar(c)) {
          s.hasNumber = true;
          if (c == QLatin1Char('.')) {
            state = Fraction;
          } else if (state == Fraction) {
            ++s.maxFrac;
            if (c == QLatin1Char('0')) s.minFrac = s.maxFrac;
          } else {
            state = Integer;
            if (c == QLatin1Char('0')) ++s.minInt;
          }
          continue;
        }
      }
      // An exponent directly after the number: E or e, an optional sign, and
      // at least one 0.
      if (state != Prefix && (c == QLatin1Char('E') || c == QLatin1Char('e'))) {
        qsizetype j = i + 1;
        bool plus = false;
        if (j < text.size() && (text.at(j) == QLatin1Char('+') || text.at(j) == QLatin1Char('-'))) {
          plus = text.at(j) == QLatin1Char('+');
          ++j;
        }
        int zeros = 0;
        while (j < text.size() && text.at(j) == QLatin1Char('0')) {
          ++zeros;
          ++j;
        }
        if (zeros > 0) {
          s.scientific = true;
          s.expPlus = plus;
          s.expChar = c;
          s.minExpDigits = zeros;
          i = j - 1;
          state = Suffix;
          continue;
        }
      }
      if (state == Prefix) {
        s.prefix += c;
        continue;
      }
      state = Suffix;
    }
    s.suffix += c;
  }
  return s;
}

// A non-negative finite value as decimal digits: value = 0.digits × 10^point,
// i.e. "point" digits stand before the decimal point. Zero has no digits.
struct Decimal {
  std::string digits;
  int point = 0;
};

Decimal shortestDecimal(double value) {
  Decimal d;
  if (value == 0) return d;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string text(buffer, result.ptr);
  const auto e = text.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') d.digits += text[i];
  }
  d.point = std::stoi(text.substr(e + 1)) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit
// after them. keep may be 0 or negative (everything is rounded away).
void roundTo(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.point = 0;
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.point = 0;
}

char digitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(index)] : '0';
}

// Integer digits (0 to point) and decimals of d, by the section's rules.
QString numberText(const Decimal& d, const Section& s, const QString& separator) {
  QString out;
  const int intDigits = d.digits.empty() ? 0 : std::max(0, d.point);
  for (int i = 0; i < s.minInt - intDigits; ++i) out += QLatin1Char('0');
  for (int i = 0; i < intDigits; ++i) out += QLatin1Char(digitAt(d, i));
  // Decimals present after rounding, at least the fixed ones.
  const int fracAvailable = static_cast<int>(d.digits.size()) - d.point;
  const int fracDigits = std::max(s.minFrac, std::min(s.maxFrac, std::max(0, fracAvailable)));
  if (fracDigits > 0) {
    out += separator;
    for (int i = 0; i < fracDigits; ++i) out += QLatin1Char(digitAt(d, d.point + i));
  }
  return out;
}

QString formatSection(double magnitude, const Section& s, const QString& separator) {
  if (!s.hasNumber) return s.prefix + s.suffix;
  Decimal d = shortestDecimal(magnitude);
  if (!s.scientific) {
    roundTo(d, d.point + s.maxFrac);
    return s.prefix + numberText(d, s, separator) + s.suffix;
  }
  // Scientific: one integer digit, the exponent says where the point was.
  int exponent = 0;
  if (!d.digits.empty()) {
    roundTo(d, 1 + s.maxFrac);
    exponent = d.point - 1;
    d.point = 1;
  }
  Section mantissa = s;
  mantissa.minInt = 1;
  QString out = s.prefix + numberText(d, mantissa, separator) + s.expChar;
  if (exponent < 0) {
    out += QLatin1Char('-');
  } else if (s.expPlus) {
    out += QLatin1Char('+');
  }
  QString digits = QString::number(std::abs(exponent));
  while (digits.size() < s.minExpDigits) digits.prepend(QLatin1Char('0'));
  return out + digits + s.suffix;
}

}  // namespace

namespace NumberFormat {

QString format(double value, const QString& pattern, const QLocale& locale) {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
  const QStringList sections = splitSections(pattern);
  const QString separator = locale.decimalPoint();
  if (value == 0 && sections.size() >= 3 && !sections.at(2).isEmpty()) {
    return formatSection(0, parseSection(sections.at(2)), separator);
  }
  if (value < 0) {
    if (sections.size() >= 2 && !sections.at(1).isEmpty()) {
      return formatSection(-value, parseSection(sections.at(1)), separator);
    }
    return QLatin1Char('-') + formatSection(-value, parseSection(sections.at(0)), separator);
  }
  return formatSection(std::fabs(value), parseSection(sections.at(0)), separator);
}

double parse(const QString& text, bool* ok, const QLocale& locale) {
  QLocale strict = locale;
  strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
  bool read = false;
  double value = strict.toDouble(text, &read);
  if (!read) value = 0;
  if (ok) *ok = read;
  return value;
}

qint64 truncateToInt64(double value) {
  // 2^63 is exactly representable; every double below it and at or above
  // -2^63 truncates into range.
  constexpr double limit = 9223372036854775808.0;
  if (std::isnan(value) || value >= limit || value < -limit) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(value);
}

}  // namespace NumberFormat
