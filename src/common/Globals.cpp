/*
 * Builds, logs and shows error reports, and opens the mail link and web pages. HandleException
 * writes a report to the system log and, unless it is nested too deep, offers it in a message box
 * whose mail answer passes it to SendMail. SendMail percent-encodes it into a mailto link and
 * hands that to openUrl, which tests can replace. A static depth counter, kept by DepthGuard, is
 * the one state the reports share. Type names an error by demangling its runtime type.
 */
#include "common/Globals.h"

#include <cxxabi.h>

#include <QDesktopServices>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QSysInfo>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <optional>
#include <typeinfo>

#include "common/MessageDialogBackend.h"
#include "common/MyMessageBox.h"
#include "mainwindow/App.h"
#include "mainwindow/MainWindowRegistry.h"
#include "platform/SystemLog.h"

namespace {

// The platform line end that ends the lines of the report.
const QString kLineEnd = QStringLiteral("\n");
// A line break in the text of a mail link.
const QString kLinkLineBreak = QStringLiteral("%0D%0A");
// How deep reports may nest (a report raised while another one is shown);
// deeper reports are only logged, so a failing dialog cannot recurse.
constexpr int kMaxReportDepth = 2;

// Counts the reports in progress; each HandleException call adds one for its whole run.
int& reportDepth() {
  static int depth = 0;
  return depth;
}

// Raises the count on construction and lowers it on destruction, so the count drops again also
// when HandleException throws.
class DepthGuard {
 public:
  DepthGuard() { ++reportDepth(); }
  ~DepthGuard() { --reportDepth(); }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;
  int depth() const { return reportDepth(); }
};

Globals::UrlOpener& urlOpenerReplacement() {
  static Globals::UrlOpener opener;
  return opener;
}

// A test opener, once set, answers instead of the desktop, and its result is returned as it is.
bool openUrl(const QUrl& url) {
  if (urlOpenerReplacement()) return urlOpenerReplacement()(url);
  return QDesktopServices::openUrl(url);
}

QString mainWindowTitle() {
  const QWidget* window = MainWindowRegistry::existingMainWindow();
  // A missing window or an empty title gives a fixed program name, so that line of the report is
  // never blank.
  if (!window || window->windowTitle().isEmpty()) return QStringLiteral("Orvalin");
  return window->windowTitle();
}

QString percentEncoded(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// The body already carries its line breaks as "%0D%0A"; everything between
// them is encoded, so decoding the link gives back exactly the caller's text.
QString encodedLinkBody(const QString& body) {
  const QStringList pieces = body.split(kLinkLineBreak);
  QStringList encoded;
  encoded.reserve(pieces.size());
  for (const QString& piece : pieces) encoded.append(percentEncoded(piece));
  return encoded.join(kLinkLineBreak);
}

// The toolkit's plain message box (through the message dialog backend, so a
// test can answer it).
void showPlainMessage(const QString& text) {
  MessageDialogRequest request;
  request.message = text;
  // Icon kind 0 falls to the default case of the message backend, the information icon; the box
  // has one OK button.
  request.iconKind = 0;
  request.actionCaption = QStringLiteral("OK");
  MessageDialogBackend::show(request);
}

}  // namespace

namespace Globals {

QString CreateSystemLogMessage(int progress) {
  return QStringLiteral("OS version: ") + QSysInfo::prettyProductName() + kLineEnd + mainWindowTitle() + kLineEnd +
         QStringLiteral("Position: ") + QString::number(progress) + kLineEnd;
}

bool HandleException(const std::exception& error, const QString& location, int progress) {
  DepthGuard guard;
  QString report;
  try {
    report = QStringLiteral("An exception of type ") + Type(error) + QStringLiteral(" in:") + kLineEnd +
             QStringLiteral("'") + location + QStringLiteral("' was caught.") + kLineEnd + kLineEnd +
             CreateSystemLogMessage(progress);
    SystemLog::writeError(report);
  } catch (...) {
    throw NilObjectException("the error report could not be built or logged");
  }
  // The count includes this report: the first is at 1, one raised while it is shown is at 2, and a
  // third nested one, at 3, is only logged.
  if (guard.depth() > kMaxReportDepth) return true;

  std::unique_ptr<MyMessageBox> box;
  try {
    box = std::make_unique<MyMessageBox>();
  } catch (...) {
    throw NilObjectException("the error report box could not be created");
  }
  try {
    const QString answer = box->ShowMsg(report, QStringLiteral("CautionIcon"),
                                        QStringLiteral("Mail ") + kMakerWebHost(), true, QString());
    // Only the answer "Yes" starts the mail.
    if (answer == QLatin1String("Yes")) {
      QString body = report;
      // SendMail expects its line breaks already written as "%0D%0A": a report "a b\nc" becomes "a
      // b%0D%0Ac", which SendMail turns into "a%20b%0D%0Ac".
      body.replace(kLineEnd, kLinkLineBreak);
      body += kLinkLineBreak;
      SendMail(body);
    }
  } catch (...) {
    // Fallback box; when it fails too, its error passes to the caller.
    box->ShowMsg(QStringLiteral("An unknown error occurred in") + location, QStringLiteral("CautionIcon"),
                 QStringLiteral("OK"));
  }
  return true;
}

void SendMail(const QString& body) {
  try {
    const QString query = QStringLiteral("subject=") + percentEncoded(App::LatestVersion()) +
                          QStringLiteral("&body=") + percentEncoded(QStringLiteral("Hi Taver,")) + kLinkLineBreak +
                          kLinkLineBreak + encodedLinkBody(body) + kLinkLineBreak + kLinkLineBreak +
                          percentEncoded(QStringLiteral("Kind Regards,")) + kLinkLineBreak;
    const QString link = QStringLiteral("mailto:") + kMakerEmail() + QStringLiteral("?") + query;
    // StrictMode makes fromEncoded mark a malformed link invalid instead of repairing it; both
    // failures below are thrown so that one catch shows them.
    const QUrl url = QUrl::fromEncoded(link.toLatin1(), QUrl::StrictMode);
    if (!url.isValid()) throw std::runtime_error("the mail link is not valid");
    if (!openUrl(url)) throw std::runtime_error("the mail program could not be opened");
  } catch (const std::exception& error) {
    showPlainMessage(QStringLiteral("An exception of type ") + Type(error) + QStringLiteral(" was caught."));
  } catch (...) {
    // An error that is not a std::exception has no type to name, so the name is left blank.
    showPlainMessage(QStringLiteral("An exception of type  was caught."));
  }
}

void setUrlOpenerForTesting(UrlOpener opener) { urlOpenerReplacement() = std::move(opener); }

bool OpenWebPage(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() ||
      (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
    return false;
  }
  return openUrl(url);
}

QString Type(const std::exception& error) {
  const char* mangled = typeid(error).name();
  if (!mangled) return QString();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so std::free releases it; a nonzero status
  // means the name could not be demangled and gives an empty string.
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                   std::free);
  if (status != 0 || !readable) return QString();
  return QString::fromUtf8(readable.get());
}

void ReportUnhandledException(const std::exception& error) noexcept {
  try {
    // Every step stays inside the try because the function is noexcept: an error escaping it would
    // end the program.
    const QString kind = Type(error);
    SystemLog::writeError(QStringLiteral("An exception of type ") + kind +
                          QStringLiteral(" was not handled: ") + QString::fromUtf8(error.what()) + kLineEnd +
                          CreateSystemLogMessage(0));
    MyMessageBox box;
    box.ShowMsg(QStringLiteral("An exception of type ") + kind + QStringLiteral(" was caught."),
                QStringLiteral("CautionIcon"), QStringLiteral("OK"));
  } catch (...) {
    // The last safety net must not throw back into the event loop.
  }
}

bool FontAvailable(const QString& name) {
  const QStringList families = QFontDatabase::families();
  // An empty list gives size() - 1 = -1, so the loop does not run and the answer is false; the
  // match is exact and case-sensitive.
  for (qsizetype index = 0; index <= families.size() - 1; ++index) {
    if (families.at(index) == name) return true;
  }
  return false;
}

void toBold(const QString& text, QTextEdit* area) {
  if (!area) throw NilObjectException("no text area");
  // Only the first occurrence is made bold; text that is not found leaves the area unchanged.
  const qsizetype position = area->toPlainText().indexOf(text);
  if (position < 0) return;
  // The length counts the text without its leading and trailing spaces.
  const qsizetype length = text.trimmed().size();
  QTextCursor cursor(area->document());
  cursor.setPosition(static_cast<int>(position));
  cursor.setPosition(static_cast<int>(position + length), QTextCursor::KeepAnchor);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.mergeCharFormat(bold);
}

}  // namespace Globals
