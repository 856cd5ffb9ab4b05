#include "common/DesktopServices.h"

#include <QDesktopServices>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <stdexcept>

#include "common/App.h"
#include "common/MainWindowRegistry.h"
#include "core/FileDialogBackend.h"
#include "core/Globals.h"
#include "core/MessageDialogBackend.h"
#include "core/MySettings.h"
#include "widgets/DialogBackends.h"

namespace {

// A line break in the text of a mail link.
const QString kLinkLineBreak = QStringLiteral("%0D%0A");

Globals::UrlOpener& urlOpenerReplacement() {
  static Globals::UrlOpener opener;
  return opener;
}

bool openUrl(const QUrl& url) {
  if (urlOpenerReplacement()) return urlOpenerReplacement()(url);
  return QDesktopServices::openUrl(url);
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
  request.iconKind = 0;
  request.actionCaption = QStringLiteral("OK");
  MessageDialogBackend::show(request);
}

QString mainWindowTitle() {
  const QWidget* window = MainWindowRegistry::existingMainWindow();
  return window ? window->windowTitle() : QString();
}

std::optional<QSize> firstDisplaySize() {
  const auto screens = QGuiApplication::screens();
  if (screens.isEmpty() || !screens.first()) return std::nullopt;
  return screens.first()->geometry().size();
}

}  // namespace

namespace Globals {

void SendMail(const QString& body) {
  try {
    const QString query = QStringLiteral("subject=") + percentEncoded(App::LatestVersion()) + QStringLiteral("&body=") +
                          percentEncoded(QStringLiteral("Hi Taver,")) + kLinkLineBreak + kLinkLineBreak +
                          encodedLinkBody(body) + kLinkLineBreak + kLinkLineBreak +
                          percentEncoded(QStringLiteral("Kind Regards,")) + kLinkLineBreak;
    const QString link = QStringLiteral("mailto:") + kMakerEmail() + QStringLiteral("?") + query;
    const QUrl url = QUrl::fromEncoded(link.toLatin1(), QUrl::StrictMode);
    if (!url.isValid()) throw std::runtime_error("the mail link is not valid");
    if (!openUrl(url)) throw std::runtime_error("the mail program could not be opened");
  } catch (const std::exception& error) {
    showPlainMessage(QStringLiteral("An exception of type ") + Type(error) + QStringLiteral(" was caught."));
  } catch (...) {
    showPlainMessage(QStringLiteral("An exception of type  was caught."));
  }
}

void setUrlOpenerForTesting(UrlOpener opener) { urlOpenerReplacement() = std::move(opener); }

bool OpenWebPage(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
    return false;
  }
  return openUrl(url);
}

bool FontAvailable(const QString& name) {
  const QStringList families = QFontDatabase::families();
  for (qsizetype index = 0; index <= families.size() - 1; ++index) {
    if (families.at(index) == name) return true;
  }
  return false;
}

void toBold(const QString& text, QTextEdit* area) {
  if (!area) throw NilObjectException("no text area");
  const qsizetype position = area->toPlainText().indexOf(text);
  if (position < 0) return;
  toBold(position, text.trimmed().size(), area);
}

void toBold(qsizetype position, qsizetype length, QTextEdit* area) {
  if (!area) throw NilObjectException("no text area");
  QTextCursor cursor(area->document());
  cursor.setPosition(static_cast<int>(position));
  cursor.setPosition(static_cast<int>(position + length), QTextCursor::KeepAnchor);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.mergeCharFormat(bold);
}

}  // namespace Globals

namespace DesktopServices {

void install() {
  MessageDialogBackend::setReal(&MessageDialogBackend::showWithQMessageBox);
  FileDialogBackend::setReal(&FileDialogBackend::showWithQFileDialog);
  MySettings::setDisplaySizeSource(&firstDisplaySize);
  Globals::setReportHooks({&mainWindowTitle, &Globals::SendMail});
}

}  // namespace DesktopServices
