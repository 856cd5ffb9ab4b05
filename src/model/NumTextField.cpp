#include "model/NumTextField.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>

NumTextField::NumTextField(QWidget* parent) : QLineEdit(parent) {}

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
