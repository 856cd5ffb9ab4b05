// Placeholder until the error handler lands: logs to stderr.
#include "common/Globals.h"

#include <QDebug>

namespace Globals {
bool HandleException(const std::exception& error, const QString& location, int progress) {
  qWarning() << "error in" << location << progress << error.what();
  return true;
}
}  // namespace Globals
namespace Globals {
void ReportUnhandledException(const std::exception& error) noexcept { qWarning() << "unhandled error" << error.what(); }
}  // namespace Globals
