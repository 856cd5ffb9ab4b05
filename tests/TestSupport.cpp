#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QWidget>

#include "platform/SystemEnvironment.h"

namespace TestSupport {

ScopedSystemLocale::ScopedSystemLocale(const QString& name) : previous_(SystemEnvironment::systemLocaleName()) {
  SystemEnvironment::setSystemLocaleNameForTesting(name);
}

ScopedSystemLocale::~ScopedSystemLocale() { SystemEnvironment::setSystemLocaleNameForTesting(previous_); }

QString buildDir() { return QStringLiteral(ORVALIN_BUILD_DIR); }

bool showActive(QWidget* window) {
  window->show();
  if (!QTest::qWaitForWindowExposed(window)) return false;
  window->raise();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

QByteArray readBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    ADD_FAILURE() << "cannot write " << path.toStdString();
    return;
  }
  file.write(bytes);
}

}  // namespace TestSupport
