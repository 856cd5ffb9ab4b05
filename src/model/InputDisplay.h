#pragma once

#include <QLocale>
#include <QString>

#include "platform/NumberFormat.h"

// The text an input field shows for a stored number (settings, hinge files,
// the material list and the examples hold numbers with "." and any number
// of decimals): at most seven decimals, the locale's decimal separator,
// never grouped. Every road that puts a stored number into a field, and
// every comparison of a stored number with what a field shows, asks here, so
// the two cannot drift apart.
namespace InputDisplay {

QString StoredNumberText(double value, const QLocale& locale = QLocale());

// The same text for many values in one locale (a list of thousands).
NumberFormat::Formatter StoredNumberFormatter(const QLocale& locale = QLocale());

}  // namespace InputDisplay
