#include "reports/RtfTextWindow.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTextCursor>
#include <QTextEdit>

#include "common/DesktopServices.h"
#include "core/DesignReport.h"
#include "core/Globals.h"
#include "core/MySettings.h"
#include "mainwindow/MainMenuBar.h"
#include "mainwindow/OrvalinMain.h"
#include "platform/OdtWriter.h"
#include "platform/RtfWriter.h"
#include "widgets/HiddenSelection.h"

namespace {

QPointer<RtfTextWindow>& theInstance() {
  static QPointer<RtfTextWindow> instance;
  return instance;
}

RtfTextWindow::Driver& testDriver() {
  static RtfTextWindow::Driver driver;
  return driver;
}

constexpr int kDesignWidth = 600;
constexpr int kDesignHeight = 558;
// Distances of the controls to the right and bottom edges, as designed.
constexpr int kAreaBottomGap = kDesignHeight - 509;
constexpr int kButtonBottomGap = kDesignHeight - 522;
constexpr int kCancelRightGap = kDesignWidth - 480;
constexpr int kSaveRightGap = kDesignWidth - 358;
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 26;
// Small enough to be useful on a small screen, large enough that both
// buttons and a few lines of text fit side by side without overlapping.
constexpr int kMinimumWidth = kSaveRightGap + 20;
constexpr int kMinimumHeight = kAreaBottomGap + 110;

// The document is written at 12 points whatever the screen shows.
constexpr int kDocumentPointSize = 12;

}  // namespace

RtfTextWindow::RtfTextWindow() : QDialog(nullptr) {
  Layout();
  CreateControls();
}

RtfTextWindow::~RtfTextWindow() = default;

RtfTextWindow* RtfTextWindow::instance() {
  if (theInstance().isNull()) {
    theInstance() = new RtfTextWindow();
    theInstance()->Event_Opening();
  }
  return theInstance().data();
}

void RtfTextWindow::setDriverForTesting(Driver driver) { testDriver() = std::move(driver); }

void RtfTextWindow::Run() {
  QPointer<RtfTextWindow> window = instance();
  if (window.isNull()) return;
  // A report that failed to build was reported already; an empty window
  // would only invite saving an empty document.
  if (!window->hasReport()) {
    delete window.data();
    return;
  }
  if (testDriver()) {
    window->show();
    testDriver()(*window);
    if (window && window->isVisible()) window->close();
  } else {
    window->exec();
  }
  delete window.data();
}

void RtfTextWindow::Layout() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, DesignedBackground());
  setPalette(palette);
  setAutoFillBackground(true);

  setObjectName(QStringLiteral("RtfTextWindow"));
  setWindowTitle(QStringLiteral("Save to disk"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinMaxButtonsHint);
  resize(kDesignWidth, kDesignHeight);
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  setMaximumSize(32000, 32000);
  setSizeGripEnabled(false);
  setAttribute(Qt::WA_QuitOnClose, false);
}

void RtfTextWindow::CreateControls() { _CreateControls0(); }

void RtfTextWindow::_CreateControls0() {
  mTxaRtf = new QTextEdit(this);
  mTxaRtf->setObjectName(QStringLiteral("txaRtf"));
  mTxaRtf->setGeometry(0, 0, 600, 509);
  mTxaRtf->setAcceptRichText(true);
  mTxaRtf->setReadOnly(false);
  mTxaRtf->setTabChangesFocus(false);  // the tab key inserts tabs
  mTxaRtf->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mTxaRtf->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mTxaRtf->setLineWrapMode(QTextEdit::WidgetWidth);
  SetTextColours(mTxaRtf, AreaBackground(), Qt::black);
  HiddenSelection::HideWithoutFocus(mTxaRtf);

  mCmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
  mCmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  mCmdCancel->setGeometry(480, 522, kButtonWidth, kButtonHeight);
  mCmdCancel->setDefault(true);
  connect(mCmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Pressed(); });

  mCmdSave = new QPushButton(QStringLiteral("Save"), this);
  mCmdSave->setObjectName(QStringLiteral("cmdSave"));
  mCmdSave->setGeometry(358, 522, kButtonWidth, kButtonHeight);
  mCmdSave->setAutoDefault(false);
  mCmdSave->setToolTip(QStringLiteral("Save to disk"));
  connect(mCmdSave, &QPushButton::clicked, this, [this] { cmdSave_Pressed(); });

  setTabOrder(mTxaRtf, mCmdCancel);
  setTabOrder(mCmdCancel, mCmdSave);

  mTxaRtf->installEventFilter(this);
}

bool RtfTextWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mTxaRtf && event->type() == QEvent::KeyPress &&
      KeyLeavesTheTextAlone(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool RtfTextWindow::KeyLeavesTheTextAlone(const QKeyEvent& key) {
  // Copying a selection is what Ctrl+C means here too.
  if (key.matches(QKeySequence::Copy)) return false;
  if (MainMenuBar::instance()->isItemShortcut(key)) return true;
  const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
  // Delete, Backspace and Ctrl with either of them delete as everywhere;
  // only Ctrl with a letter is X11's own.
  if (modifiers != Qt::ControlModifier || key.key() < Qt::Key_A || key.key() > Qt::Key_Z) return false;
  for (const QKeySequence::StandardKey deleting :
       {QKeySequence::Delete, QKeySequence::Backspace, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine,
        QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord}) {
    if (key.matches(deleting)) return true;
  }
  return false;
}

void RtfTextWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  PlaceControls();
}

void RtfTextWindow::PlaceControls() {
  if (!mTxaRtf) return;
  const int w = width();
  const int h = height();
  mTxaRtf->setGeometry(0, 0, w, h - kAreaBottomGap);
  mCmdCancel->move(w - kCancelRightGap, h - kButtonBottomGap);
  mCmdSave->move(w - kSaveRightGap, h - kButtonBottomGap);
}

// ---- opening ----

void RtfTextWindow::Event_Opening() {
  Globals::HandledVoid(QStringLiteral("RtfTextWindow.Opening"), [&](int& progress) {
    SetFontSize(12);
    if (IsDarkMode()) SetTextColours(mTxaRtf, DarkAreaBackground(), DarkAreaText());
    SetDarkMode(this);
    progress = 10;
    CenterWindowToParent(OrvalinMain::instance(), this);
    InitializeClasses();
    Language = AllPrefs->Language;
    progress = 20;
    SetLanguage();
    MakeWordDoc();
  });
}

void RtfTextWindow::InitializeClasses() {
  // The settings, the message box and the file access were set when the
  // window was built, and a window is built for each opening.
  Q_ASSERT(AllPrefs && MsgBox && RWfiles);
}

void RtfTextWindow::SetLanguage() {
  setWindowTitle(kWindowTitle(Language));
  mCmdSave->setText(kSave(Language));
  mCmdSave->setToolTip(kSaveTooltip(Language));
  mCmdCancel->setText(kCancel(Language));
}

void RtfTextWindow::MakeWordDoc() {
  Globals::HandledVoid(QStringLiteral("RtfTextWindow.MakeWordDoc"), [&](int& progress) {
    SetFontNameAndSize(mTxaRtf);
    // "System" names no installed font: take the system font's own family,
    // so the screen and the saved document name the same font.
    if (mTxaRtf->font().family() == QLatin1String("System")) {
      QFont font = mTxaRtf->font();
      font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
      mTxaRtf->setFont(font);
    }
    DocText = OrvalinMain::instance()->Design4DocText();
    mTxaRtf->clear();
    QTextCursor cursor(mTxaRtf->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(DocText);
    mTxaRtf->moveCursor(QTextCursor::Start);
    progress = 20;
    MakeHeadersBold();
  });
}

void RtfTextWindow::MakeHeadersBold() {
  const QList<TextRange> headings = DesignReport::HeadingRanges(mTxaRtf->toPlainText(),
                                                                OrvalinMain::ReportHeadings(Language));
  for (const TextRange& range : headings) Globals::toBold(range.start, range.length, mTxaRtf);
}

// ---- the document ----

QString RtfTextWindow::documentFontFamily() const { return QFontInfo(mTxaRtf->font()).family(); }

StyledText RtfTextWindow::currentDocument() const { return StyledText::FromDocument(*mTxaRtf->document()); }

QByteArray RtfTextWindow::documentData(const QString& fileName) const {
  const StyledText document = currentDocument();
  if (fileName.endsWith(QStringLiteral(".odt"), Qt::CaseInsensitive)) {
    return OdtWriter::Write(document, documentFontFamily(), kDocumentPointSize);
  }
  return RtfWriter::Write(document, documentFontFamily(), kDocumentPointSize);
}

// ---- buttons ----

void RtfTextWindow::cmdCancel_Pressed() { reject(); }

void RtfTextWindow::cmdSave_Pressed() {
  const std::optional<QFileInfo> file = RWfiles->SaveDialog(QStringLiteral("rtf"), Language);
  if (!file) {
    MsgBox->ShowMsg(kNothingSaved(Language), QStringLiteral("NoteIcon"), MyMessageBox::kOK(Language));
    return;
  }
  const QByteArray data = Globals::Handled<QByteArray>(QStringLiteral("RtfTextWindow.cmdSave.Pressed"),
                                                       [&](int&) { return documentData(file->fileName()); });
  if (data.isEmpty()) return;
  // A failed write was told; the window stays open with the text so that
  // the user can choose another place.
  if (RWfiles->SaveData(data, *file, Language)) accept();
}
