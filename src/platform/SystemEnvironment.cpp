#include "platform/SystemEnvironment.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
QString& programFolderOverride() {
  static QString folder;
  return folder;
}
QString& localeOverride() {
  static QString name;
  return name;
}
}  // namespace

namespace SystemEnvironment {

QString programFolder() {
  if (!programFolderOverride().isEmpty()) return programFolderOverride();
  return QCoreApplication::applicationDirPath();
}

void setProgramFolderForTesting(const QString& folder) { programFolderOverride() = folder; }

QString systemLocaleName() {
  if (!localeOverride().isEmpty()) return localeOverride();
  return QLocale::system().name();
}

QString systemLanguage() {
  const QString name = systemLocaleName();
  // A desktop without a language setting runs in the "C" (POSIX) locale,
  // whose texts are English; "C" is no language code to store.
  if (name == QLatin1String("C") || name.startsWith(QLatin1String("C.")) || name == QLatin1String("POSIX")) {
    return QStringLiteral("en");
  }
  return name.left(2);
}

void setSystemLocaleNameForTesting(const QString& name) { localeOverride() = name; }

}  // namespace SystemEnvironment
