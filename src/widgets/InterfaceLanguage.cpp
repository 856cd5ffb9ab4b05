/*
 * Holds one process-wide language source; current() calls it each time, and gives a null QString
 * while no source is set.
 */
#include "widgets/InterfaceLanguage.h"

#include <utility>

namespace {

// A function-local static, built on its first call, so the source exists before any use from other
// files' static initialisation.
std::function<QString()>& source() {
  static std::function<QString()> languageSource;
  return languageSource;
}

}  // namespace

namespace InterfaceLanguage {

void setSource(std::function<QString()> languageSource) { source() = std::move(languageSource); }

QString current() { return source() ? source()() : QString(); }

}  // namespace InterfaceLanguage
