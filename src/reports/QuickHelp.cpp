/*
 * Shows the quick-help text in one modeless window at a time. A guarded pointer holds the open
 * window: instance builds a window and runs its opening only when there is none, and Present
 * brings it forward. The catalogue text passes through DisplayText, which turns carriage returns
 * into line feeds, writes the unit factors with the locale's decimal point and joins indented
 * continuation lines to their item so that the text area wraps them. Closing deletes the window
 * and clears the pointer, so the next request builds a fresh window, sized again from the design
 * values by PlaceControls.
 */
#include "reports/QuickHelp.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTextEdit>

#include "core/Globals.h"
#include "core/MyMessageBox.h"
#include "mainwindow/OrvalinMain.h"
#include "platform/TextCatalogue.h"

namespace {

// QPointer becomes null once the window is deleted on close; that null is what tells instance to
// build a new window.
QPointer<QuickHelp>& theInstance() {
  static QPointer<QuickHelp> instance;
  return instance;
}

constexpr int kDesignWidth = 440;
constexpr int kDesignHeight = 560;
constexpr int kMargin = 10;
// Gaps to the bottom edge as designed: the text area ends at 10 + 504 = 514, leaving 46 pixels;
// the button's top is at 524, leaving 36.
constexpr int kAreaBottomGap = kDesignHeight - (10 + 504);
constexpr int kButtonBottomGap = kDesignHeight - 524;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 26;

}  // namespace

// Example: with a locale whose decimal point is a comma, "- 1 mil = 0.0254 mm" becomes "- 1 mil =
// 0,0254 mm". The pattern accepts either separator, so a translation that already writes a comma
// gets the locale's separator too. Only whole lines of this exact shape match; any other line is
// left as it is.
QString QuickHelp::UnitFactorsAsTheFieldsShowNumbers(QString text) {
  // "- 1 mil = 0.0254 mm": each translation writes the factors with its own
  // language's separator, while the fields beside them take theirs from the
  // system's locale.
  static const QRegularExpression factor(QStringLiteral("^(- 1 \\S+ = \\d+)[.,](\\d+ \\S+)$"),
                                         QRegularExpression::MultilineOption);
  // The integer part and the rest are kept, and the locale's decimal point is put between them.
  return text.replace(factor, QStringLiteral("\\1") + QLocale().decimalPoint() + QStringLiteral("\\2"));
}

QString QuickHelp::DisplayText(QString text) {
  // The program's texts break lines with a carriage return; a text area
  // breaks them at a line feed.
  text = UnitFactorsAsTheFieldsShowNumbers(Globals::LineBreaksForDisplay(std::move(text)));
  // The texts are broken by hand for a wider window than this one: a line
  // that goes on with the item above it starts with blanks. Joined to its
  // item, each item wraps at the window's own width instead of leaving a
  // lone word on a line of its own. Headings (after an empty line), their
  // underlines and new items keep their lines.
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Built anew rather than edited in place, so that the tests for each line always read the
  // unjoined line above it.
  QString shown;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const QString item = line.trimmed();
    const QString above = i > 0 ? lines[i - 1].trimmed() : QString();
    // item is tested first, so a non-empty item guarantees that front() has a character to read.
    // Example: "    (Young's modulus and max. stress)." follows "1) Select a material ...", which
    // neither ends with ':' nor starts with "--", so it is joined as " (Young's modulus and max.
    // stress)." An underline such as "   ------" is kept on its own line because its trimmed text
    // starts with '-'.
    const bool goesOn = !item.isEmpty() && line.front().isSpace() && !item.startsWith(QLatin1Char('-')) &&
                        !above.isEmpty() && !above.endsWith(QLatin1Char(':')) &&
                        !above.startsWith(QStringLiteral("--"));
    if (goesOn) {
      // A single blank replaces the line break and the indentation.
      shown += QLatin1Char(' ') + item;
    } else {
      // Each kept line except the first is preceded by a line feed, so the text gains no break at
      // its start.
      if (i > 0) shown += QLatin1Char('\n');
      shown += line;
    }
  }
  return shown;
}

// The help text in `lang` from the text catalogue; its lines are broken by carriage returns and
// its continuation lines are indented, which is the form DisplayText expects.
QString QuickHelp::kQuickHelpTxt(const QString& lang) {
  return TextCatalogue::text(ORVALIN_TEXT("QuickHelp",
                                          "   Short procedure:\r"
                                          "   -----------------\r"
                                          "1) Select a material from the list or enter the material properties\r"
                                          "    (Young's modulus and max. stress).\r"
                                          "2) Enter the dimensions of the flexure hinge and (optionally) the\r"
                                          "    deflection dZ.\r"
                                          "3) Click the 'Calculate' button or the space bar to see the results.\r"
                                          "\r"
                                          "\r"
                                          "  Units:\r"
                                          "  ------\r"
                                          "- 1 mil = 0.0254 mm\r"
                                          "- 1 Lbf = 4.4482216 N\r"
                                          "- 1 ksi = 6.894757 MPa\r"
                                          "- 1 psi = 0.006894757 MPa\r"
                                          "\r"
                                          "\r"
                                          "  File menu:\r"
                                          "  -----------\r"
                                          "- Save Flexure Hinge: Save the dimensions and material of the flexure\r"
                                          "   hinge for future use.\r"
                                          "- Load Flexure Hinge: Load a previously saved flexure hinge.\r"
                                          "\r"
                                          "\r"
                                          "  Report:\r"
                                          "  --------\r"
                                          "- Ctrl+C: The flexure hinge and the calculated results\r"
                                          "   are copied to the clipboard for subsequent pasting into a document,\r"
                                          "   for example.\r"
                                          "- Ctrl+D: The same report opens in a window where you can edit it\r"
                                          "   and save it as a document.\r"
                                          "\r"
                                          "\r"
                                          "  Settings menu:\r"
                                          "  ---------------\r"
                                          "- Save Configuration at Exit: Besides the settings, the flexure hinge\r"
                                          "   will be saved when exiting Orvalin.\r"
                                          "- Select SI Units or Imperial Units.\r"
                                          "- Select your preferred language.\r"
                                          "- Select how often you want to check for updates.\r"
                                          "\r"
                                          "\r"
                                          "  Material List:\r"
                                          "  -------------\r"
                                          "- Click on the 'Material' button to modify and/or expand the default list.\r"
                                          "   In the window that opens is a 'Tip' button with a brief explanation of\r"
                                          "   how it works.",
                                          "kQuickHelpTxt"),
                             lang);
}

QuickHelp::QuickHelp() : QWidget(nullptr, Qt::Window) {
  // Layout sets the flags and the design size before CreateControls places the controls at design
  // coordinates.
  Layout();
  CreateControls();
}

QuickHelp::~QuickHelp() = default;

QuickHelp* QuickHelp::instance() {
  if (theInstance().isNull()) {
    theInstance() = new QuickHelp();
    // The opening runs once for each window, so an open window keeps its text until
    // LanguageChanged runs.
    theInstance()->Event_Opening();
  }
  return theInstance().data();
}

QuickHelp* QuickHelp::Present() {
  QuickHelp* window = instance();
  // An open window may be minimised or behind the main window.
  window->showNormal();
  window->raise();
  window->activateWindow();
  return window;
}

void QuickHelp::Layout() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, DesignedBackground());
  setPalette(palette);
  setAutoFillBackground(true);

  setObjectName(QStringLiteral("QuickHelp"));
  // A first title only; LanguageChanged sets the one in the current language during the opening.
  setWindowTitle(kQuickHelp(QString()));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  resize(kDesignWidth, kDesignHeight);
  setMinimumSize(250, 250);
  setMaximumSize(600, 1600);
  // Closing the window ends it; the next request builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  // Closing the help window on its own never ends the application.
  setAttribute(Qt::WA_QuitOnClose, false);
}

void QuickHelp::CreateControls() {
  mCmdOK = new QPushButton(QStringLiteral("OK"), this);
  mCmdOK->setObjectName(QStringLiteral("cmdOK"));
  // At design size the button is centred: (440 − 100) / 2 = 170.
  mCmdOK->setGeometry(170, 524, kButtonWidth, kButtonHeight);
  mCmdOK->setDefault(true);

  mTxaQuickHelp = new QTextEdit(this);
  mTxaQuickHelp->setObjectName(QStringLiteral("txaQuickHelp"));
  // 10-pixel margins on the left, top and right: 10 + 420 + 10 = 440.
  mTxaQuickHelp->setGeometry(10, 10, 420, 504);
  mTxaQuickHelp->setAcceptRichText(true);
  mTxaQuickHelp->setReadOnly(false);
  mTxaQuickHelp->setTabChangesFocus(true);
  mTxaQuickHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mTxaQuickHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mTxaQuickHelp->setLineWrapMode(QTextEdit::WidgetWidth);
  mTxaQuickHelp->setAlignment(Qt::AlignLeft);
  SetTextColours(mTxaQuickHelp, AreaBackground(), Qt::black);
  // A first text only; LanguageChanged replaces it during the opening.
  mTxaQuickHelp->setPlainText(DisplayText(kQuickHelpTxt(QString())));

  setTabOrder(mCmdOK, mTxaQuickHelp);
  connect(mCmdOK, &QPushButton::clicked, this, [this] { cmdOK_Pressed(); });
}

void QuickHelp::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceControls();
}

void QuickHelp::PlaceControls() {
  // A resize can come before the controls exist; nothing is placed then.
  if (!mTxaQuickHelp) return;
  const int w = width();
  const int h = height();
  // At the design size of 440 × 560 this gives the area 420 × 504 and puts the button at (170,
  // 524), the values CreateControls set; the area grows with the window while the button keeps its
  // size.
  mTxaQuickHelp->setGeometry(kMargin, kMargin, w - 2 * kMargin, h - kMargin - kAreaBottomGap);
  mCmdOK->setGeometry((w - kButtonWidth) / 2, h - kButtonBottomGap, kButtonWidth, kButtonHeight);
}

void QuickHelp::keyPressEvent(QKeyEvent* event) {
  // The window's cancel and default button is OK.
  if (event->key() == Qt::Key_Escape ||
      ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier)) {
    // Pressing OK closes the window; the key is consumed and not passed to the base class.
    mCmdOK->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void QuickHelp::Event_Opening() {
  // Font size and colours come first, then dark mode and centring on the main window, then the
  // text area's font; LanguageChanged last fills in the text, title and button label.
  Globals::HandledVoid(QStringLiteral("QuickHelp.Opening"), [&](int&) {
    SetFontSize(12);
    if (IsDarkMode()) SetTextColours(mTxaQuickHelp, DarkAreaBackground(), DarkAreaText());
    SetDarkMode(this);
    CenterWindowToParent(OrvalinMain::instance(), this);
    SetFontNameAndSize(mTxaQuickHelp);
    LanguageChanged();
  });
}

void QuickHelp::LanguageChanged() {
  // The text is rebuilt from the catalogue and not patched, so the unit factors take the locale's
  // separator again.
  mTxaQuickHelp->setPlainText(DisplayText(kQuickHelpTxt(Language)));
  setWindowTitle(kQuickHelp(Language));
  mCmdOK->setText(MyMessageBox::kOK(Language));
}

// close deletes the window (WA_DeleteOnClose), which clears the guarded pointer.
void QuickHelp::cmdOK_Pressed() { close(); }
