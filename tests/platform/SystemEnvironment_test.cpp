/*
 * Checks that systemLanguage takes the first two letters of the system locale, and gives English
 * for C and POSIX, with or without an encoding suffix.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/SystemEnvironment.h"

namespace {

TEST(SystemEnvironment, SystemLanguageIsTheLocalesFirstTwoLetters) {
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {{"de_DE", "de"}, {"nl_BE", "nl"},   {"it_IT", "it"}, {"en_GB", "en"},
               {"C", "en"},     {"C.UTF-8", "en"}, {"POSIX", "en"}};
  for (const auto& c : cases) {
    // The locale lasts only for this iteration's scope.
    TestSupport::ScopedSystemLocale system(QString::fromLatin1(c.locale));
    EXPECT_EQ(SystemEnvironment::systemLanguage(), QString::fromLatin1(c.language)) << c.locale;
  }
}

}  // namespace
