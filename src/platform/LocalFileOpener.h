#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

// Hands a local file or an address (a web page, a mail link) to the desktop's
// default program: "xdg-open" runs with the path or address as its one
// argument (an argument vector, never a shell line), so blanks, hyphens,
// quotes and "#" need no quoting.
namespace LocalFileOpener {

// The program that opens files on a Linux desktop.
QString OpenerProgram();

// Starts the opener for `path` and returns at once. When the opener cannot
// be started or ends with a failure (a non-zero exit code, a crash),
// `onFailure` is called later from the event loop. A path that is not
// absolute is made absolute first, so it can never read as an option.
void Open(const QString& path, std::function<void()> onFailure);

// The same for an address, handed over in its encoded form. An address
// without a scheme is refused (onFailure at once): it would be taken for a
// local path, or for an option.
void OpenUrl(const QUrl& url, std::function<void()> onFailure);

// The process step of Open, for any program: started without a shell, its
// failure (cannot start, non-zero exit, crash) reported to onFailure later.
void Run(const QString& program, const QStringList& arguments, const std::function<void()>& onFailure);

// Tests put a starter of their own in place of the process (an empty
// function puts it back). It gets the program and its arguments, and the
// failure callback to call when it wants to pose as a failing opener.
using Starter =
    std::function<void(const QString& program, const QStringList& arguments, const std::function<void()>& onFailure)>;
void setStarterForTesting(Starter starter);

}  // namespace LocalFileOpener
