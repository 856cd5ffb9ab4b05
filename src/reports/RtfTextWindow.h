#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "common/MyBaseWindow.h"
#include "platform/StyledText.h"
#include "platform/TextCatalogue.h"
#include "widgets/FormColours.h"

class QKeyEvent;
class QPushButton;
class QResizeEvent;
class QTextEdit;

// The document window: the design report as styled text in the document font
// with its three block headings in bold. The user may edit it, save it as a
// document (.rtf or .doc: RTF; .odt: OpenDocument text) or leave with
// Cancel. It is modal; every Make Document builds a new one.
class RtfTextWindow : public QDialog, public MyBaseWindow {
  Q_OBJECT

 public:
  ~RtfTextWindow() override;

  // The open document window, or a new one that has run its opening (and so
  // holds the report of this moment).
  static RtfTextWindow* instance();

  // Make Document: a new window with the report, shown modally without a
  // parent window; returns when it has closed. When the report could not be
  // built (already reported) no window is shown.
  static void Run();

  // Lets tests drive the window without a modal loop: while a driver is set,
  // Run() shows the window non-modally, hands it to the driver and closes it
  // when the driver left it open. An empty function puts the modal loop back.
  using Driver = std::function<void(RtfTextWindow&)>;
  static void setDriverForTesting(Driver driver);

  QWidget* asWidget() override { return this; }

  // Title and buttons follow a switch of language; the document keeps the
  // words it was made with.
  void LanguageChanged() override { SetLanguage(); }

  QTextEdit* txaRtf() const { return mTxaRtf; }
  QPushButton* cmdCancel() const { return mCmdCancel; }
  QPushButton* cmdSave() const { return mCmdSave; }

  // Whether the window holds a report (false after a failed build).
  bool hasReport() const { return !DocText.isEmpty(); }

  // The family the document is written in: the document font as installed
  // (the system font's family when none of the preferred fonts is).
  QString documentFontFamily() const;

  // The text and bold stretches of the text area as they are now.
  StyledText currentDocument() const;

  // The bytes Save writes for a file of that name: OpenDocument text for
  // ".odt", RTF for any other name.
  QByteArray documentData(const QString& fileName) const;

  static QString kWindowTitle(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("RtfTextWindow", "Save as document", "kWindowTitle"), lang);
  }
  static QString kSave(const QString& lang) {
    return TextCatalogue::text(ORVALIN_TEXT("RtfTextWindow", "Save", "kSave"), lang);
  }
  static QString kSaveTooltip(const QString& lang) {
    return TextCatalogue::text(
        ORVALIN_TEXT("RtfTextWindow", "Save it as a document (.doc, .odt or .rtf)", "kSaveTooltip"), lang);
  }

  // The text area's colours.
  static QColor AreaBackground() { return FormColours::kTextAreaBackground; }
  static QColor DarkAreaBackground() { return FormColours::kDarkTextAreaBackground; }
  static QColor DarkAreaText() { return FormColours::kDarkTextAreaText; }

 protected:
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void cmdCancel_Pressed();
  void cmdSave_Pressed();
  void Event_Opening();
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  void MakeWordDoc();
  void SetLanguage();
  void MakeHeadersBold();
  void InitializeClasses();

 private:
  RtfTextWindow();

  // Whether a key pressed in the text area is kept from it: the keys of the
  // main window's menu (Ctrl+D, which opened this window, F1, Ctrl+O ...)
  // other than copy, and the keys that X11 binds to deleting (Ctrl+D the next
  // character, Ctrl+K the rest of the line). A user presses them by habit,
  // and in the text area they would silently delete or move the cursor.
  static bool KeyLeavesTheTextAlone(const QKeyEvent& key);

  // Places the controls for the window's size: the text area fills the
  // window above the buttons, which keep their distances to the right and
  // bottom edges.
  void PlaceControls();

  QTextEdit* mTxaRtf = nullptr;
  QPushButton* mCmdCancel = nullptr;
  QPushButton* mCmdSave = nullptr;

  // The report as read when the window opened.
  QString DocText;
};
