#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

// Program-wide functions: the one way the program's own methods report a
// run-time error, and a few small helpers. The desktop half (the mail link,
// web pages, fonts) is in common/DesktopServices.h.
namespace Globals {

// The maker's web host (shown on the report's mail button) and e-mail address.
inline QString kMakerWebHost() { return QStringLiteral("www.orvalin.example"); }
inline QString kMakerEmail() { return QStringLiteral("info@orvalin.example"); }

// Reports a caught error: logs it, shows it with an offer to mail it, and
// returns true. A CautionException is no program fault: its message is shown
// as a caution with an OK button, without the report, the log entry or the
// offer to mail. When the report box fails, a plain fallback box names the
// location. Throws (NilObjectException) only when the report could not even
// be built or logged, or when that fallback box fails. Reports raised while
// another report is open nest at most two deep; deeper ones are only logged.
bool HandleException(const std::exception& error, const QString& location, int progress);

// The last three lines of an error report.
QString CreateSystemLogMessage(int progress);

// What an error report needs of the desktop, which this layer cannot reach:
// the main window's title for the report and the mail program for the offer
// to mail it. The window layer installs both at start-up; without them the
// report names "Orvalin" and the offer to mail does nothing.
struct ReportHooks {
  std::function<QString()> mainWindowTitle;
  std::function<void(const QString& body)> sendMail;  // body as for SendMail
};
void setReportHooks(ReportHooks hooks);

// Full class name of an error, "" when unknown.
QString Type(const std::exception& error);

// An error that escaped every handler up to the event loop: logged and shown
// as a plain caution; never throws.
void ReportUnhandledException(const std::exception& error) noexcept;

inline void Add(int& value, int amount) { value += amount; }
inline QString kSlash() { return QStringLiteral("/"); }

// The program's own texts break lines with a carriage return (CR LF counts
// as one break); a label, and so a message box, breaks them at a line feed.
inline QString LineBreaksForDisplay(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

// Errors of kinds the standard library has no name for; the class name is
// what the report shows.
class NilObjectException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be read or written.
class IOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A failure the user caused or can mend (a file that cannot be written
// where they chose, a settings file that cannot be read), carrying the
// message that tells them what happened, already in their language. The
// handled method ends as after any error; the handler only tells.
class CautionException : public std::runtime_error {
 public:
  // `language`: the language of the message, which its button follows ("":
  // the system's).
  explicit CautionException(const QString& message, const QString& language = QString())
      : std::runtime_error(message.toStdString()), mMessage(message), mLanguage(language) {}
  const QString& message() const { return mMessage; }
  const QString& language() const { return mLanguage; }

 private:
  QString mMessage;
  QString mLanguage;
};

// Runs the body of a handled method. The body gets the progress number to
// advance as it passes its stages; a run-time error it raises is reported
// with the location and the progress reached, and the method then returns
// its empty result. An error of the handler itself passes on.
//   QString s = Globals::Handled<QString>("RWfiles.ReadFile", [&](int& progress) { ...; return text; });
template <typename Result, typename Body>
Result Handled(const QString& location, Body&& body, Result empty = Result{}) {
  int progress = 0;
  try {
    return std::forward<Body>(body)(progress);
  } catch (const std::exception& error) {
    HandleException(error, location, progress);
  } catch (...) {
    HandleException(std::runtime_error("unknown error"), location, progress);
  }
  return empty;
}

template <typename Body>
void HandledVoid(const QString& location, Body&& body) {
  int progress = 0;
  try {
    std::forward<Body>(body)(progress);
  } catch (const std::exception& error) {
    HandleException(error, location, progress);
  } catch (...) {
    HandleException(std::runtime_error("unknown error"), location, progress);
  }
}

}  // namespace Globals
