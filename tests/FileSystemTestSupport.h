#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QString>
#include <QStringList>
#include <csignal>

// Helpers for tests of what the program does to the files around it.
namespace TestSupport {

// A file system that fills up: while the object lives, no file of this
// process can grow beyond `bytes` (writes past it fail with "File too
// large"), without filling any real disk.
class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(long long bytes) {
    // The signal would end the process; ignored, the write fails instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    previous_ = limit.rlim_cur;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) ADD_FAILURE() << "cannot limit the file size";
  }
  ~ScopedFileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = previous_;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

 private:
  rlim_t previous_ = RLIM_INFINITY;
};

// Names in a folder, hidden ones too ("." and ".." left out), sorted.
inline QStringList entriesOf(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace TestSupport
