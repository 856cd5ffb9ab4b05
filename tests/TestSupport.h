#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// Small helpers shared by the test programs.
namespace TestSupport {

// Makes a locale the default for the life of the object (number parsing and
// display follow QLocale()), then puts the previous one back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QString& name) : previous_(QLocale()) { QLocale::setDefault(QLocale(name)); }
  ~ScopedLocale() { QLocale::setDefault(previous_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale previous_;
};

// Poses as a system with the given locale (for the system language) for the
// life of the object.
class ScopedSystemLocale {
 public:
  explicit ScopedSystemLocale(const QString& name);
  ~ScopedSystemLocale();
  ScopedSystemLocale(const ScopedSystemLocale&) = delete;
  ScopedSystemLocale& operator=(const ScopedSystemLocale&) = delete;

 private:
  QString previous_;
};

QString buildDir();

// Whole-file bytes, for checking what the program wrote ("" when missing).
QByteArray readBytes(const QString& path);
// Puts bytes in a file as a user or another program might have left it.
void writeBytes(const QString& path, const QByteArray& bytes);

}  // namespace TestSupport
