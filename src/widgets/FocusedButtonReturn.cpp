#include "widgets/FocusedButtonReturn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

namespace {

// The focused button that this key press presses, or nullptr.
QAbstractButton* buttonPressedBy(QObject* receiver, const QKeyEvent& key) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return nullptr;
  // Enter on the keypad carries the keypad modifier; any other modifier
  // makes another key of it (Ctrl+Return, Alt+Return).
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return nullptr;
  QAbstractButton* button = nullptr;
  // A button with a menu opens it by its own keys.
  if (auto* push = qobject_cast<QPushButton*>(receiver); push != nullptr && push->menu() == nullptr) button = push;
  if (auto* tool = qobject_cast<QToolButton*>(receiver); tool != nullptr && tool->menu() == nullptr) button = tool;
  if (button == nullptr || !button->hasFocus() || !button->isEnabled() || !button->isVisible()) return nullptr;
  return button;
}

}  // namespace

void FocusedButtonReturn::install() {
  auto* app = QCoreApplication::instance();
  if (app == nullptr || app->findChild<FocusedButtonReturn*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
  app->installEventFilter(new FocusedButtonReturn(app));
}

bool FocusedButtonReturn::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (mHeldKey != 0) {
    // The key that pressed a button is still held: its repeats reach
    // nothing, neither the button nor a window its click opened, where a
    // repeated Return would accept a dialog or dismiss a note unread.
    if (key->key() == mHeldKey && key->isAutoRepeat()) {
      key->accept();
      return true;
    }
    // Let go, or another key pressed: the next press is a press again.
    if ((type == QEvent::KeyRelease && key->key() == mHeldKey) || type == QEvent::KeyPress) mHeldKey = 0;
  }
  if (type != QEvent::KeyPress) return false;
  QAbstractButton* button = buttonPressedBy(watched, *key);
  if (button == nullptr) return false;
  key->accept();
  // A held key presses once, as a held space bar does. The click may run
  // a modal window, so the key counts as held before it starts.
  if (!key->isAutoRepeat()) {
    mHeldKey = key->key();
    button->click();
  }
  return true;
}
