#pragma once

#include <QString>
#include <exception>
#include <stdexcept>
#include <utility>

class QTextEdit;

// Program-wide functions: the one way the program's own methods report a
// run-time error, the mail link to the maker, and a few small helpers.
namespace Globals {

// Reports a caught error: logs it, shows it with an offer to mail it, and
// returns true. Throws only when even its fallback box fails.
bool HandleException(const std::exception& error, const QString& location, int progress);

// The last three lines of an error report.
QString CreateSystemLogMessage(int progress);

// Opens the mail link to the maker with the given body (already in link form).
void SendMail(const QString& body);

// Full class name of an error, "" when unknown.
QString Type(const std::exception& error);

// An error that escaped every handler up to the event loop: logged and shown
// as a plain caution; never throws.
void ReportUnhandledException(const std::exception& error) noexcept;

bool FontAvailable(const QString& name);
void toBold(const QString& text, QTextEdit* area);
inline void Add(int& value, int amount) { value += amount; }
inline QString kSlash() { return QStringLiteral("/"); }

// An error of a kind the standard library has no name for; the class name
// is what the report shows.
class NilObjectException : public std::runtime_error {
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
