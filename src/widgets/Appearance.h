#pragma once

#include <functional>

// How the desktop looks right now, for the widgets that colour themselves.
namespace Appearance {

// Whether the desktop shows dark mode. Qt 6.4 has no colour scheme query, so
// the answer comes from the application palette: a dark window colour means
// dark mode. Tests replace the query (an empty function puts the palette
// test back).
bool IsDarkMode();
void setDarkModeQueryForTesting(std::function<bool()> query);

}  // namespace Appearance
