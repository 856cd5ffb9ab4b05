#include "widgets/Appearance.h"

#include <QApplication>
#include <QPalette>

namespace {
std::function<bool()>& darkModeQuery() {
  static std::function<bool()> query;
  return query;
}
}  // namespace

namespace Appearance {

bool IsDarkMode() {
  if (darkModeQuery()) return darkModeQuery()();
  return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

void setDarkModeQueryForTesting(std::function<bool()> query) { darkModeQuery() = std::move(query); }

}  // namespace Appearance
