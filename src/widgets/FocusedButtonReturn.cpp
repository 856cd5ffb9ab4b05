#include "widgets/FocusedButtonReturn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace {

bool isReturnOrEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The focused button that this key press presses, or nullptr.
QAbstractButton* buttonPressedBy(QObject* receiver, const QKeyEvent& key) {
  if (!isReturnOrEnter(key.key())) return nullptr;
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

// A press with which a menu acts: it chooses the active item or opens a
// menu, on the press itself.
bool actsInAMenu(QObject* receiver, const QKeyEvent& key) {
  if (qobject_cast<QMenu*>(receiver) == nullptr && qobject_cast<QMenuBar*>(receiver) == nullptr) return false;
  return isReturnOrEnter(key.key()) || key.key() == Qt::Key_Space;
}

// The release with which the space bar clicks the button it holds down.
bool clicksAButton(QObject* receiver, const QKeyEvent& key) {
  if (key.key() != Qt::Key_Space && key.key() != Qt::Key_Select) return false;
  auto* button = qobject_cast<QAbstractButton*>(receiver);
  return button != nullptr && button->isDown();
}

// Keys that only change another: pressing one while a key is held does not
// make the held key's repeats a new press.
bool isModifierKey(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
      return true;
    default:
      return false;
  }
}

}  // namespace

void FocusedButtonReturn::install() {
  auto* app = QCoreApplication::instance();
  if (app == nullptr || app->findChild<FocusedButtonReturn*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
  app->installEventFilter(new FocusedButtonReturn(app));
}

bool FocusedButtonReturn::isRepeatOfHeldKey(QEvent::Type type, const QKeyEvent& key) {
  if (type == QEvent::KeyRelease) {
    mReleasedAt = key.timestamp();
    return true;
  }
  // A press, or the shortcut override that comes before it. One with the
  // timestamp of the release just before it is the server's. A press after
  // no release is not taken for one: the release of a key that closed a
  // window may reach no window of the program at all.
  const bool repeat = key.isAutoRepeat() || (mReleasedAt != 0 && key.timestamp() == mReleasedAt);
  if (repeat && type == QEvent::KeyPress) mReleasedAt = 0;
  return repeat;
}

bool FocusedButtonReturn::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (mHeldKey != 0) {
    if (key->key() == mHeldKey) {
      if (isRepeatOfHeldKey(type, *key)) {
        key->accept();
        return true;
      }
      // Let go and pressed again: a press again. Its shortcut override
      // comes first and leaves the judging to the press itself.
      if (type == QEvent::KeyPress) mHeldKey = 0;
    } else if (type != QEvent::KeyRelease && !isModifierKey(key->key())) {
      // Another key pressed. A shortcut (Alt+F) is seen only by its
      // override: its press goes to the shortcut, not to a control.
      mHeldKey = 0;
    }
  }
  // The key counts as held before the control acts on it: its action may
  // run a modal window, in which the repeats come.
  const auto hold = [this](const QKeyEvent& by, bool released) {
    mHeldKey = by.key();
    mReleasedAt = released ? by.timestamp() : 0;
  };
  if (type == QEvent::KeyRelease) {
    if (!key->isAutoRepeat() && clicksAButton(watched, *key)) hold(*key, true);
    return false;
  }
  if (type != QEvent::KeyPress) return false;
  if (!key->isAutoRepeat() && actsInAMenu(watched, *key)) {
    hold(*key, false);
    return false;
  }
  QAbstractButton* button = buttonPressedBy(watched, *key);
  if (button == nullptr) return false;
  key->accept();
  if (!key->isAutoRepeat()) {
    hold(*key, false);
    button->click();
  }
  return true;
}
