#pragma once

#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

class QTextEdit;

// Program-wide functions: the one way the program's own methods report a
// run-time error, the mail link to the maker, and a few small helpers.
namespace Globals {

// The maker's web host (shown on the report's mail button) and e-mail address.
inline QString kMakerWebHost() { return QStringLiteral("www.orvalin.example"); }
inline QString kMakerEmail() { return QStringLiteral("info@orvalin.example"); }

// Reports a caught error: logs it, shows it with an offer to mail it, and
// returns true. When the report box fails, a plain fallback box names the
// location. Throws (NilObjectException) only when the report could not even
// be built or logged, or when that fallback box fails. Reports raised while
// another report is open nest at most two deep; deeper ones are only logged.
bool HandleException(const std::exception& error, const QString& location, int progress);

// The last three lines of an error report.
QString CreateSystemLogMessage(int progress);

// Opens the mail link to the maker with the given body, whose line breaks are
// already written as "%0D%0A". Everything else of the subject and the body is
// percent-encoded, so the mail arrives with exactly the text given. A failure
// is shown in a plain box and not passed on.
void SendMail(const QString& body);

// Hands a URL to the desktop (QDesktopServices::openUrl); tests put a
// function of their own in its place (an empty function puts it back).
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpenerForTesting(UrlOpener opener);

// Opens a web page in the desktop's browser through the same opener. Only
// http and https addresses are handed over; anything else (a file, a
// command scheme) is refused. False when refused or when the desktop could
// not start a browser.
bool OpenWebPage(const QString& address);

// Full class name of an error, "" when unknown.
QString Type(const std::exception& error);

// An error that escaped every handler up to the event loop: logged and shown
// as a plain caution; never throws.
void ReportUnhandledException(const std::exception& error) noexcept;

bool FontAvailable(const QString& name);
void toBold(const QString& text, QTextEdit* area);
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
