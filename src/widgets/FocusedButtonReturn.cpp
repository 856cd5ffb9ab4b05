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
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  QAbstractButton* button = buttonPressedBy(watched, *key);
  if (button == nullptr) return false;
  key->accept();
  // A held key presses once, as a held space bar does.
  if (!key->isAutoRepeat()) button->click();
  return true;
}
