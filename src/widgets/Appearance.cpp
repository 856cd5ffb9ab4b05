/*
 * Decides whether the desktop looks dark and picks text colours that read on a given background.
 * IsDarkMode asks the test query when one is set, else the palette; ReadableText keeps the
 * preferred colour when its contrast ratio reaches kReadableContrast, else takes black or white.
 */
#include "widgets/Appearance.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {
// A function-local static, empty until a test sets a query.
std::function<bool()>& darkModeQuery() {
  static std::function<bool()> query;
  return query;
}

// Relative luminance of an sRGB colour.
double luminance(const QColor& colour) {
  const QColor c = colour.toRgb();
  const auto linear = [](double channel) {
    // Converts an sRGB channel to linear light: 0.5 gives about 0.214.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}
}  // namespace

namespace Appearance {

bool IsDarkMode() {
  if (darkModeQuery()) return darkModeQuery()();
  // Lightness runs from 0 to 255, so a window colour of 127 or less counts as dark.
  return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

void setDarkModeQueryForTesting(std::function<bool()> query) { darkModeQuery() = std::move(query); }

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // Larger over smaller, so the order of the arguments does not matter: black against white gives
  // 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableText(const QColor& background, const QColor& preferred) {
  if (ContrastRatio(preferred, background) >= kReadableContrast) return preferred;
  const QColor black(0, 0, 0);
  const QColor white(255, 255, 255);
  // On a tie, black is chosen.
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

}  // namespace Appearance
