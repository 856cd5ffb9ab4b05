#pragma once

#include <QString>

class QTextEdit;

// The desktop half of the program-wide functions (the error handling itself
// is in core/Globals.h): the mail link to the maker, web pages, fonts.
namespace Globals {

// Every web page, mail link and local file goes to the desktop by one road:
// the opener program of LocalFileOpener ("xdg-open"), started without a
// shell. When it cannot be started or ends with a failure (no browser, no
// mail program, no program for the file), a caution in the given language
// says so and names what could not be opened; the caution may come later,
// from the event loop, since the opener is not waited for.

// Opens the mail link to the maker with the given body, whose line breaks are
// already written as "%0D%0A". Everything else of the subject and the body is
// percent-encoded, so the mail arrives with exactly the text given. A
// failure is told (naming the maker's address), never passed on.
void SendMail(const QString& body, const QString& language);

// Opens a web page in the desktop's browser. Only http and https addresses
// are handed over; anything else (a file, a command scheme) is refused with
// the same caution, at once. False when refused.
bool OpenWebPage(const QString& address, const QString& language);

// Opens a local file (a help page, a help file) with the desktop's program
// for it, the path handed over as it is.
void OpenLocalFile(const QString& path, const QString& language);

// The caution: "%1" is what could not be opened.
QString kCouldNotOpen(const QString& lang);

bool FontAvailable(const QString& name);
void toBold(const QString& text, QTextEdit* area);
// Bold for the characters from `position` on, `length` of them.
void toBold(qsizetype position, qsizetype length, QTextEdit* area);

}  // namespace Globals

namespace DesktopServices {

// Hands the desktop's parts to the layers below the windows: the real
// message and file dialogs, the display size for the default window place,
// the main window's title and the mail program for error reports, and the
// windows' language to the fields' tooltips and the pictures' cautions, and
// Return to the focused button of every window. Called once, after the
// application object exists and before anything is shown.
void install();

}  // namespace DesktopServices
