/*
 * Sends error entries to syslog under the ident "Orvalin", or to a test sink while one is set; the
 * log is opened once, on the first real write.
 */
#include "platform/SystemLog.h"

#include <syslog.h>

namespace {

SystemLog::Sink& replacement() {
  static SystemLog::Sink sink;
  return sink;
}

void writeToSyslog(int priority, const QByteArray& text) {
  // A function-local static runs openlog exactly once, even with concurrent first calls.
  static const bool opened = [] {
    openlog("Orvalin", LOG_PID, LOG_USER);
    return true;
  }();
  (void)opened;
  syslog(priority, "%s", text.constData());
}

}  // namespace

namespace SystemLog {

void writeError(const QString& text) {
  static const char* const kFormat = "%s";
  const QByteArray bytes = text.toUtf8();
  if (replacement()) {
    replacement()(LOG_ERR, kFormat, bytes);
    return;
  }
  writeToSyslog(LOG_ERR, bytes);
}

void setSinkForTesting(Sink sink) { replacement() = std::move(sink); }

}  // namespace SystemLog
