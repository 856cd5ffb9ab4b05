#include "platform/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

// One section of a pattern, taken apart.
struct Section {
  QString prefix;
  QString suffix;
  int minInt = 0;   // "0" before the point
  int minFrac = 0;  // up to the last "0" after the point
  int maxFrac = 0;  // "0" and "#" after the point
  bool hasNumber = false;
  bool scientific = false;
  bool expPlus = false;  // "E+00": plus sign for positive exponents
  QChar expChar = QLatin1Char('E');
  int minExpDigits = 1;
};

// The section with the given index (0 positive, 1 negative, 2 zero); a null
// view when the pattern has fewer sections. Escaped semicolons separate
// nothing.
QStringView sectionAt(QStringView pattern, int index) {
  qsizetype begin = 0;
  int current = 0;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern.at(i);
    if (c == QLatin1Char('\\')) {
      ++i;
    } else if (c == QLatin1Char(';')) {
      if (current == index) return pattern.sliced(begin, i - begin);
      ++current;
      begin = i + 1;
    }
  }
  if (current == index) return pattern.sliced(begin);
  return QStringView();
}

bool isNumberChar(QChar c) { return c == QLatin1Char('#') || c == QLatin1Char('0') || c == QLatin1Char('.'); }

Section parseSection(QStringView text) {
  Section s;
  enum { Prefix, Integer, Fraction, Suffix } state = Prefix;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QLatin1Char('\\')) {
      if (i + 1 < text.size()) {
        ++i;
        if (state == Prefix) {
          s.prefix += text.at(i);
        } else {
          s.suffix += text.at(i);
          state = Suffix;
        }
      }
      continue;
    }
    if (state != Suffix) {
      // A second point ends the number.
      if (isNumberChar(c) && !(state == Fraction && c == QLatin1Char('.'))) {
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

// A non-negative finite value as decimal digits: value = 0.d1d2... x 10^point,
// so "point" digits stand before the decimal point. Zero has no digits; no
// digit string ends in 0.
struct Decimal {
  char digits[32];
  int count = 0;
  int point = 0;
};

Decimal shortestDecimal(double value) {
  Decimal d;
  if (value == 0) return d;
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const char* p = buffer;
  while (p < result.ptr && *p != 'e') {
    if (*p != '.') d.digits[d.count++] = *p;
    ++p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
  d.point = exponent + 1;
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  return d;
}

// Keeps the first `keep` digits, rounding half away from zero on the digit
// after them. keep may be 0 or negative (everything is rounded away).
void roundTo(Decimal& d, int keep) {
  if (keep >= d.count) return;
  if (keep < 0) {
    d.count = 0;
    d.point = 0;
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.count = keep;
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') --i;
    if (i >= 0) {
      ++d.digits[i];
      d.count = i + 1;  // the nines after it became trailing zeros
    } else {
      d.digits[0] = '1';
      d.count = 1;
      ++d.point;
    }
  }
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.point = 0;
}

char digitAt(const Decimal& d, int index) { return index >= 0 && index < d.count ? d.digits[index] : '0'; }

// Integer digits and decimals of d, by the section's rules.
void appendNumber(QString& out, const Decimal& d, const Section& s, const QString& separator) {
  const int intDigits = d.count == 0 ? 0 : std::max(0, d.point);
  for (int i = 0; i < s.minInt - intDigits; ++i) out += QLatin1Char('0');
  for (int i = 0; i < intDigits; ++i) out += QLatin1Char(digitAt(d, i));
  // The decimals present after rounding, at least the fixed ones.
  const int fracAvailable = d.count - d.point;
  const int fracDigits = std::max(s.minFrac, std::min(s.maxFrac, std::max(0, fracAvailable)));
  if (fracDigits > 0) {
    out += separator;
    for (int i = 0; i < fracDigits; ++i) out += QLatin1Char(digitAt(d, d.point + i));
  }
}

QString formatSection(double magnitude, const Section& s, const QString& separator) {
  QString out;
  out.reserve(s.prefix.size() + s.suffix.size() + 24);
  out += s.prefix;
  if (s.hasNumber) {
    Decimal d = shortestDecimal(magnitude);
    if (!s.scientific) {
      roundTo(d, d.point + s.maxFrac);
      appendNumber(out, d, s, separator);
    } else {
      // One integer digit; the exponent says where the point was.
      int exponent = 0;
      if (d.count > 0) {
        roundTo(d, 1 + s.maxFrac);
        exponent = d.point - 1;
        d.point = 1;
      }
      Section mantissa = s;
      mantissa.minInt = 1;
      appendNumber(out, d, mantissa, separator);
      out += s.expChar;
      if (exponent < 0) {
        out += QLatin1Char('-');
      } else if (s.expPlus) {
        out += QLatin1Char('+');
      }
      char digits[16];
      const auto r = std::to_chars(digits, digits + sizeof digits, std::abs(exponent));
      for (int i = static_cast<int>(r.ptr - digits); i < s.minExpDigits; ++i) out += QLatin1Char('0');
      out += QLatin1String(digits, r.ptr);
    }
  }
  out += s.suffix;
  return out;
}

}  // namespace

namespace NumberFormat {

// The sections of a pattern taken apart once.
struct Pattern::Sections {
  Section positive;
  std::optional<Section> negative;
  std::optional<Section> zero;
};

Pattern::Pattern(const QString& pattern) {
  auto sections = std::make_shared<Sections>();
  sections->positive = parseSection(sectionAt(pattern, 0));
  const QStringView negative = sectionAt(pattern, 1);
  if (!negative.isEmpty()) sections->negative = parseSection(negative);
  const QStringView zero = sectionAt(pattern, 2);
  if (!zero.isEmpty()) sections->zero = parseSection(zero);
  mSections = std::move(sections);
}

QString Pattern::format(double value, const QLocale& locale) const { return formatWith(value, locale.decimalPoint()); }

QString Pattern::formatWith(double value, const QString& separator) const {
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
  const Sections& s = *mSections;
  if (value == 0) {
    if (s.zero) return formatSection(0, *s.zero, separator);
  } else if (value < 0) {
    if (s.negative) return formatSection(-value, *s.negative, separator);
    return QLatin1Char('-') + formatSection(-value, s.positive, separator);
  }
  return formatSection(std::fabs(value), s.positive, separator);
}

Formatter::Formatter(const QString& pattern, const QLocale& locale)
    : mPattern(pattern), mSeparator(locale.decimalPoint()) {}

QString Formatter::operator()(double value) const { return mPattern.formatWith(value, mSeparator); }

QString format(double value, const QString& pattern, const QLocale& locale) {
  return Pattern(pattern).format(value, locale);
}

double parse(const QString& text, bool* ok, const QLocale& locale) {
  QLocale strict = locale;
  strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
  bool read = false;
  double value = strict.toDouble(text, &read);
  // "nan" and "inf" are no numbers a user means; an overflow is no reading.
  if (!read || !std::isfinite(value)) {
    read = false;
    value = 0;
  }
  if (ok) *ok = read;
  return value;
}

std::optional<qint64> toInt64(double value) {
  // 2^63 is exactly representable; every double below it and at or above
  // -2^63 truncates into range.
  constexpr double limit = 9223372036854775808.0;
  if (std::isnan(value) || value >= limit || value < -limit) return std::nullopt;
  return static_cast<qint64>(value);
}

qint64 truncateToInt64(double value) { return toInt64(value).value_or(std::numeric_limits<qint64>::min()); }

}  // namespace NumberFormat
