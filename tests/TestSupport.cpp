#include "TestSupport.h"

#include "platform/SystemEnvironment.h"

namespace TestSupport {

ScopedSystemLocale::ScopedSystemLocale(const QString& name)
    : previous_(SystemEnvironment::systemLocaleName()) {
  SystemEnvironment::setSystemLocaleNameForTesting(name);
}

ScopedSystemLocale::~ScopedSystemLocale() { SystemEnvironment::setSystemLocaleNameForTesting(previous_); }

QString buildDir() { return QStringLiteral(ORVALIN_BUILD_DIR); }

}  // namespace TestSupport
