#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QTextEdit;

// The desktop half of the program-wide functions (the error handling itself
// is in core/Globals.h): the mail link to the maker, web pages, fonts.
namespace Globals {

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

bool FontAvailable(const QString& name);
void toBold(const QString& text, QTextEdit* area);
// Bold for the characters from `position` on, `length` of them.
void toBold(qsizetype position, qsizetype length, QTextEdit* area);

}  // namespace Globals

namespace DesktopServices {

// Hands the desktop's parts to the widget-free layers: the real message and
// file dialogs, the display size for the default window place, and the main
// window's title and the mail program for error reports. Called once, after
// the application object exists and before anything is shown.
void install();

}  // namespace DesktopServices
