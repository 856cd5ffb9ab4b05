#include "widgets/NumTextField.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>
#include <utility>

#include "platform/TextCatalogue.h"
#include "widgets/FieldTip.h"
#include "widgets/InterfaceLanguage.h"

namespace {

// Qt runs every change a user makes through the field's validator and undoes
// one it calls invalid. This one judges only text that comes in past the key
// filter; typed keys were filtered already, and a text the program sets is
// never undone.
class InsertionValidator : public QValidator {
 public:
  InsertionValidator(const bool& checking, QObject* parent) : QValidator(parent), mChecking(checking) {}
  State validate(QString& input, int&) const override {
    if (!mChecking) return Acceptable;
    return NumTextField::CouldBeTyped(input) ? Acceptable : Invalid;
  }

 private:
  const bool& mChecking;
};

// Turns the check on (when `on`) for one step of the field.
class Checking {
 public:
  explicit Checking(bool& flag, bool on = true) : mFlag(flag), mPrevious(flag) { mFlag = mPrevious || on; }
  ~Checking() { mFlag = mPrevious; }
  Checking(const Checking&) = delete;
  Checking& operator=(const Checking&) = delete;

 private:
  bool& mFlag;
  bool mPrevious;
};

// What a text holds beside its digits, judged in the current locale.
struct NonDigits {
  qsizetype separators = 0;     // the locale's decimal separator
  bool otherSeparator = false;  // the other one of "." and ","
  bool other = false;           // anything else
  // The locale's separator may stand once at most where it is "." or ",".
  bool tooManySeparators = false;
};

NonDigits nonDigitsOf(const QString& text) {
  const QString separator = QLocale().decimalPoint();
  NonDigits found;
  for (const QChar c : text) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
    // A separator of more than one character cannot come from one key.
    if (separator.size() == 1 && c == separator[0]) {
      ++found.separators;
    } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
      found.otherSeparator = true;
    } else {
      found.other = true;
    }
  }
  const bool oneAtMost = separator == QLatin1String(".") || separator == QLatin1String(",");
  found.tooManySeparators = oneAtMost && found.separators > 1;
  return found;
}

// Whether a separator stands in the way of this text: the other one of "."
// and ",", or a second one where the field takes one at most.
bool hasRefusedSeparator(const QString& text) {
  const NonDigits found = nonDigitsOf(text);
  return found.otherSeparator || found.tooManySeparators;
}

}  // namespace

NumTextField::NumTextField(QWidget* parent) : QLineEdit(parent) {
  setValidator(new InsertionValidator(mCheckingInsertion, this));
  // A text to be replaced by the next edit is only the one the user saw
  // when it was set: any change of text or selection ends that.
  connect(this, &QLineEdit::textChanged, this, [this] { mReplaceOnTyping = false; });
  connect(this, &QLineEdit::selectionChanged, this, [this] { mReplaceOnTyping = false; });
}

QString NumTextField::kDecimalSeparator(const QString& lang) {
  // The separator in quotes, so that it reads as the character it is and
  // not as the end of a sentence.
  return TextCatalogue::text(ORVALIN_TEXT("NumTextField", "Decimal separator: “%1”", "kDecimalSeparator"), lang);
}

void NumTextField::ReplaceTextOnTyping() { mReplaceOnTyping = true; }

void NumTextField::ShowSeparatorTip() {
  FieldTip::Show(this, kDecimalSeparator(InterfaceLanguage::current()).arg(DecimalSep()));
}

bool NumTextField::CouldBeTyped(const QString& text) {
  const NonDigits found = nonDigitsOf(text);
  return !found.otherSeparator && !found.other && !found.tooManySeparators;
}

QString NumTextField::DecimalSep() const { return QLocale().decimalPoint(); }

QString NumTextField::AllowedKeys() const {
  QString keys = QStringLiteral("0123456789") + DecimalSep();
  for (const char16_t code : {u'\x01', u'\x04', u'\x08', u'\x09', u'\x1c', u'\x1d', u'\x7f'}) keys += QChar(code);
  return keys;
}

QString NumTextField::KeptText() const {
  if (mReplaceOnTyping) return QString();
  QString kept = text();
  if (hasSelectedText()) kept.remove(selectionStart(), selectionLength());
  return kept;
}

bool NumTextField::isSecondDecimalSeperator(const QString& key) const {
  // The text as the key leaves it: a selected separator that the key
  // replaces is no first one.
  const QString t = KeptText();
  if (DecimalSep() == QLatin1String(".")) {
    return (t.split(QLatin1Char('.')).size() > 1 && key == QLatin1String(".")) || key == QLatin1String(",");
  }
  return (t.split(QLatin1Char(',')).size() > 1 && key == QLatin1String(",")) || key == QLatin1String(".");
}

bool NumTextField::IsInvalidKey(const QString& key) const {
  // Keys arrive as one character; anything else is no key this field takes.
  if (key.size() != 1 || !AllowedKeys().contains(key)) return true;
  return isSecondDecimalSeperator(key);
}

bool NumTextField::Event_KeyDown(const QString& key) { return IsInvalidKey(key); }

QString NumTextField::keyText(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Home:
      return QString(QChar(u'\x01'));
    case Qt::Key_End:
      return QString(QChar(u'\x04'));
    case Qt::Key_Backspace:
      return QString(QChar(u'\x08'));
    case Qt::Key_Tab:
      return QString(QChar(u'\x09'));
    case Qt::Key_Left:
      return QString(QChar(u'\x1c'));
    case Qt::Key_Right:
      return QString(QChar(u'\x1d'));
    case Qt::Key_Delete:
      return QString(QChar(u'\x7f'));
    default:
      return event->text();
  }
}

namespace {

// Return, Enter and Escape belong to the window (a dialog's default and
// cancel buttons).
bool isWindowKey(const QKeyEvent* event) {
  const int key = event->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// The separators a user may reach for; a refused one is answered.
bool isSeparatorKey(const QString& key, const QString& separator) {
  return key == QLatin1String(".") || key == QLatin1String(",") || key == separator;
}

// The keys that edit the text rather than move in it: characters,
// Backspace and Delete.
bool editsText(const QString& key) {
  static const QString moves = QString::fromLatin1("\x01\x04\x09\x1c\x1d");
  return key.size() == 1 && !moves.contains(key);
}

// Editing commands that are no typed characters.
bool isEditingShortcut(QKeyEvent* event) {
  return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
         event->matches(QKeySequence::Paste) || event->matches(QKeySequence::SelectAll) ||
         event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo);
}

}  // namespace

void NumTextField::keyPressEvent(QKeyEvent* event) {
  if (isWindowKey(event)) {
    event->ignore();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    PasteFrom(QClipboard::Clipboard);
    event->accept();
    return;
  }
  if (isEditingShortcut(event)) {
    mReplaceOnTyping = false;
    QLineEdit::keyPressEvent(event);
    return;
  }
  const QString key = keyText(event);
  if (Event_KeyDown(key)) {
    // A wrong separator makes a number ten or a thousand times off without
    // a trace in a narrow field: the user hears of it at once.
    if (isSeparatorKey(key, DecimalSep())) ShowSeparatorTip();
    event->accept();  // swallowed
    return;
  }
  // An edit replaces a text that is to be replaced; a move ends that.
  if (std::exchange(mReplaceOnTyping, false) && editsText(key)) selectAll();
  QLineEdit::keyPressEvent(event);
}

void NumTextField::keyReleaseEvent(QKeyEvent* event) {
  Q_EMIT keyReleased(event->key());
  QLineEdit::keyReleaseEvent(event);
  // The owner sees every release too, also of a key the filter swallowed.
  event->ignore();
}

void NumTextField::mousePressEvent(QMouseEvent* event) {
  mReplaceOnTyping = false;
  QLineEdit::mousePressEvent(event);
}

void NumTextField::mouseReleaseEvent(QMouseEvent* event) {
  // A middle click pastes the selection clipboard (X11) where the press put
  // the cursor, replacing nothing.
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    if (!isReadOnly()) {
      deselect();
      PasteFrom(QClipboard::Selection);
    }
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void NumTextField::focusOutEvent(QFocusEvent* event) {
  mReplaceOnTyping = false;
  QLineEdit::focusOutEvent(event);
}

void NumTextField::PasteFrom(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  // A spreadsheet cell comes with a line end, and at times a tab or blanks,
  // around its number.
  const QString pasted = QGuiApplication::clipboard()->text(mode).trimmed();
  if (pasted.isEmpty()) return;
  const bool replaceAll = mReplaceOnTyping;
  QString result = text();
  if (replaceAll) {
    result = pasted;
  } else if (hasSelectedText()) {
    result.replace(selectionStart(), selectionLength(), pasted);
  } else {
    result.insert(cursorPosition(), pasted);
  }
  if (!CouldBeTyped(result)) {
    if (hasRefusedSeparator(result)) ShowSeparatorTip();
    return;
  }
  if (replaceAll) selectAll();
  EndUndoStep();
  Checking checking(mCheckingInsertion);
  insert(pasted);
  EndUndoStep();
}

void NumTextField::EndUndoStep() {
  // Qt ends an undo step where the cursor moves (and at its own paste,
  // which is out of a subclass's reach): a move there and back, keeping the
  // selection.
  if (text().isEmpty()) return;
  const int cursor = cursorPosition();
  const int start = selectionStart();
  const int length = selectionLength();
  setCursorPosition(cursor > 0 ? cursor - 1 : cursor + 1);
  if (start < 0) {
    setCursorPosition(cursor);
  } else if (cursor == start) {
    setSelection(start + length, -length);
  } else {
    setSelection(start, length);
  }
}

void NumTextField::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  // Qt names the standard actions by their caption only; Paste is the one
  // with Qt's own caption for it, in whatever language Qt shows. (Asked
  // through a variable: the caption is Qt's text, not one of ours to list in
  // our catalogues.)
  const char* const qtPaste = "&Paste";
  const QString pasteCaption = QLineEdit::tr(qtPaste);
  for (QAction* action : menu->actions()) {
    if (action->objectName() != QLatin1String("edit-paste") &&
        action->text().section(QLatin1Char('\t'), 0, 0) != pasteCaption) {
      continue;
    }
    disconnect(action, &QAction::triggered, this, nullptr);
    connect(action, &QAction::triggered, this, &NumTextField::pasteChecked);
  }
  menu->popup(event->globalPos());
}

void NumTextField::inputMethodEvent(QInputMethodEvent* event) {
  Checking checking(mCheckingInsertion);
  QLineEdit::inputMethodEvent(event);
}

namespace {
// Text moved within the field keeps its characters, only their order
// changes; Qt may hold both copies for a moment while it moves them, and
// that moment must not be judged (nor undone).
bool isMoveWithin(const QDropEvent* event, const NumTextField* field) {
  return event->source() == field && event->dropAction() == Qt::MoveAction;
}
}  // namespace

bool NumTextField::acceptsDrop(const QDropEvent* event) const {
  if (!event->mimeData() || !event->mimeData()->hasText()) return false;
  if (isMoveWithin(event, this)) return CouldBeTyped(text());
  // A drop goes in at the mouse and replaces nothing, so where it lands
  // does not change whether the keys could have typed the result.
  return CouldBeTyped(text() + event->mimeData()->text());
}

void NumTextField::dragEnterEvent(QDragEnterEvent* event) {
  if (!acceptsDrop(event)) {
    event->ignore();
    return;
  }
  QLineEdit::dragEnterEvent(event);
}

void NumTextField::dragMoveEvent(QDragMoveEvent* event) {
  if (!acceptsDrop(event)) {
    event->ignore();
    return;
  }
  QLineEdit::dragMoveEvent(event);
}

void NumTextField::dropEvent(QDropEvent* event) {
  if (!acceptsDrop(event)) {
    event->ignore();
    return;
  }
  Checking checking(mCheckingInsertion, !isMoveWithin(event, this));
  QLineEdit::dropEvent(event);
}
