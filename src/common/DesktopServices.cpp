#include "common/DesktopServices.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QWidget>
#include <functional>

#include "common/App.h"
#include "common/MainWindowRegistry.h"
#include "common/MyBaseWindow.h"
#include "core/FileDialogBackend.h"
#include "core/Globals.h"
#include "core/MessageDialogBackend.h"
#include "core/MyMessageBox.h"
#include "core/MySettings.h"
#include "platform/LocalFileOpener.h"
#include "platform/TextCatalogue.h"
#include "widgets/DialogBackends.h"
#include "widgets/FocusedButtonReturn.h"
#include "widgets/InterfaceLanguage.h"

namespace {

// A line break in the text of a mail link.
const QString kLinkLineBreak = QStringLiteral("%0D%0A");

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

// The one caution of every opener that failed.
void tellCouldNotOpen(const QString& shown, const QString& language) {
  MyMessageBox box;
  box.Language = language;
  box.ShowMsg(Globals::kCouldNotOpen(language).arg(shown), QStringLiteral("CautionIcon"), MyMessageBox::kOK(language));
}

std::function<void()> toldOnFailure(const QString& shown, const QString& language) {
  return [shown, language] { tellCouldNotOpen(shown, language); };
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

QString kCouldNotOpen(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("Globals", "The desktop could not open:\n%1", "kCouldNotOpen"), lang);
}

void SendMail(const QString& body, const QString& language) {
  // The caution names the address: the whole link, with its subject and a
  // report in its body, would say nothing more to the user.
  const QString shown = QStringLiteral("mailto:") + kMakerEmail();
  try {
    const QString query = QStringLiteral("subject=") + percentEncoded(App::LatestVersion()) + QStringLiteral("&body=") +
                          percentEncoded(QStringLiteral("Hi Taver,")) + kLinkLineBreak + kLinkLineBreak +
                          encodedLinkBody(body) + kLinkLineBreak + kLinkLineBreak +
                          percentEncoded(QStringLiteral("Kind Regards,")) + kLinkLineBreak;
    // An invalid link is refused by the opener, which then tells it.
    const QUrl url = QUrl::fromEncoded((shown + QStringLiteral("?") + query).toLatin1(), QUrl::StrictMode);
    LocalFileOpener::OpenUrl(url, toldOnFailure(shown, language));
  } catch (...) {
    // Whatever went wrong, the mail did not start; the caller goes on.
    tellCouldNotOpen(shown, language);
  }
}

bool OpenWebPage(const QString& address, const QString& language) {
  const QUrl url(address, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
    tellCouldNotOpen(address, language);
    return false;
  }
  LocalFileOpener::OpenUrl(url, toldOnFailure(address, language));
  return true;
}

void OpenLocalFile(const QString& path, const QString& language) {
  LocalFileOpener::Open(path, toldOnFailure(path, language));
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
  FocusedButtonReturn::install();
  MessageDialogBackend::setReal(&MessageDialogBackend::showWithQMessageBox);
  FileDialogBackend::setReal(&FileDialogBackend::showWithQFileDialog);
  MySettings::setDisplaySizeSource(&firstDisplaySize);
  // The mail offer of an error report tells its failure in the language
  // of the windows.
  Globals::setReportHooks(
      {&mainWindowTitle, [](const QString& body) { Globals::SendMail(body, MyBaseWindow::Language); }});
  // A number field's tooltip and the caution about a picture file speak the
  // language of the windows.
  InterfaceLanguage::setSource([] { return MyBaseWindow::Language; });
}

}  // namespace DesktopServices
