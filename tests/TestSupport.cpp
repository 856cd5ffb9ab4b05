#include "TestSupport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "platform/SystemEnvironment.h"

namespace TestSupport {

ScopedSystemLocale::ScopedSystemLocale(const QString& name)
    : previous_(SystemEnvironment::systemLocaleName()) {
  SystemEnvironment::setSystemLocaleNameForTesting(name);
}

ScopedSystemLocale::~ScopedSystemLocale() { SystemEnvironment::setSystemLocaleNameForTesting(previous_); }

QString buildDir() { return QStringLiteral(ORVALIN_BUILD_DIR); }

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

ScopedFileSizeLimit::ScopedFileSizeLimit(long long bytes) {
  // The signal would end the process; ignored, the write fails instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  previous_ = limit.rlim_cur;
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "cannot limit the file size";
}

ScopedFileSizeLimit::~ScopedFileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(previous_);
  setrlimit(RLIMIT_FSIZE, &limit);
}

QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace TestSupport
