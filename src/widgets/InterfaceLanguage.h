#pragma once

#include <QString>
#include <functional>

// The interface language for the parts below the windows that speak to the
// user on their own (a number field's tooltip, the caution about a picture
// file): the windows keep the language, and give it here once, when the
// application's desktop services are installed. Without a source, "": the
// system language.
namespace InterfaceLanguage {

void setSource(std::function<QString()> source);
QString current();

}  // namespace InterfaceLanguage
