/*
 * Turns a stored number into field text with one seven-decimal pattern, used both for single
 * values and for whole lists.
 */
#include "model/InputDisplay.h"

namespace InputDisplay {

namespace {

QString pattern() { return QStringLiteral("0.#######"); }

}  // namespace

QString StoredNumberText(double value, const QLocale& locale) {
  // Taken apart once, on the first call, and reused by every later call.
  static const NumberFormat::Pattern parts(pattern());
  return parts.format(value, locale);
}

NumberFormat::Formatter StoredNumberFormatter(const QLocale& locale) {
  return NumberFormat::Formatter(pattern(), locale);
}

}  // namespace InputDisplay
