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

QString systemLanguage() { return systemLocaleName().left(2); }

void setSystemLocaleNameForTesting(const QString& name) { localeOverride() = name; }

}  // namespace SystemEnvironment
