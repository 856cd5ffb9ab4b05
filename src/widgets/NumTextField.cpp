#include "widgets/NumTextField.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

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

}  // namespace

NumTextField::NumTextField(QWidget* parent) : QLineEdit(parent) {
  setValidator(new InsertionValidator(mCheckingInsertion, this));
}

bool NumTextField::CouldBeTyped(const QString& text) {
  const QString separator = QLocale().decimalPoint();
  qsizetype separators = 0;
  for (const QChar c : text) {
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) continue;
    // A separator of more than one character cannot come from one key.
    if (separator.size() == 1 && c == separator[0]) {
      ++separators;
      continue;
    }
    return false;
  }
  const bool oneAtMost = separator == QLatin1String(".") || separator == QLatin1String(",");
  return !oneAtMost || separators <= 1;
}

QString NumTextField::DecimalSep() const { return QLocale().decimalPoint(); }

QString NumTextField::AllowedKeys() const {
  QString keys = QStringLiteral("0123456789") + DecimalSep();
  for (const char16_t code : {u'\x01', u'\x04', u'\x08', u'\x09', u'\x1c', u'\x1d', u'\x7f'}) keys += QChar(code);
  return keys;
}

bool NumTextField::isSecondDecimalSeperator(const QString& key) const {
  // The whole text counts, also a selected separator the key would replace.
  const QString t = text();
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
  if (isEditingShortcut(event)) {
    // Of these, only a paste brings in text the keys did not type.
    Checking checking(mCheckingInsertion, event->matches(QKeySequence::Paste));
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (Event_KeyDown(keyText(event))) {
    event->accept();  // swallowed
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void NumTextField::keyReleaseEvent(QKeyEvent* event) {
  Q_EMIT keyReleased(event->key());
  QLineEdit::keyReleaseEvent(event);
  // The owner sees every release too, also of a key the filter swallowed.
  event->ignore();
}

void NumTextField::mouseReleaseEvent(QMouseEvent* event) {
  // A middle click pastes the selection clipboard (X11).
  if (event->button() == Qt::MiddleButton) {
    Checking checking(mCheckingInsertion);
    QLineEdit::mouseReleaseEvent(event);
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void NumTextField::pasteChecked() {
  Checking checking(mCheckingInsertion);
  paste();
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
