#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The system log (syslog). An entry's text is always passed as the argument
// of a "%s" format, never as the format itself, so a "%" in a message is
// written as it is.
namespace SystemLog {

// Writes one entry at error priority (LOG_ERR).
void writeError(const QString& text);

// Receives what would go to syslog(3): priority, format and the UTF-8 text.
using Sink = std::function<void(int priority, const char* format, const QByteArray& text)>;

// Replaces the real system log (an empty function puts it back).
void setSinkForTesting(Sink sink);

}  // namespace SystemLog
