#pragma once

#include <QColor>
#include <functional>

// How the desktop looks right now, for the widgets that colour themselves.
namespace Appearance {

// Whether the desktop shows dark mode. Qt 6.4 has no colour scheme query, so
// the answer comes from the application palette: a dark window colour means
// dark mode. Tests replace the query (an empty function puts the palette
// test back).
bool IsDarkMode();
void setDarkModeQueryForTesting(std::function<bool()> query);

// The contrast ordinary text needs against its background to be read
// comfortably (the accessibility guidelines' 4.5:1).
inline constexpr double kReadableContrast = 4.5;

// Contrast of two opaque colours as the ratio of their relative luminances
// (each plus 0.05), from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// `preferred` when it reads on `background`; otherwise black or white,
// whichever stands out more.
QColor ReadableText(const QColor& background, const QColor& preferred);

}  // namespace Appearance
