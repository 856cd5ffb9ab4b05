#include "widgets/FocusedButtonReturn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

void FocusedButtonReturn::install() {
  auto* app = QCoreApplication::instance();
  if (app == nullptr || app->findChild<FocusedButtonReturn*>(QString(), Qt::FindDirectChildrenOnly) != nullptr) return;
  app->installEventFilter(new FocusedButtonReturn(app));
}

QPushButton* FocusedButtonReturn::buttonPressedBy(QObject* receiver, const QKeyEvent& key) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return nullptr;
  // Enter on the keypad carries the keypad modifier; any other modifier
  // makes another key of it (Ctrl+Return, Alt+Return).
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return nullptr;
  auto* button = qobject_cast<QPushButton*>(receiver);
  // A button with a menu opens it by its own keys.
  if (button == nullptr || !button->hasFocus() || button->menu() != nullptr) return nullptr;
  if (!button->isEnabled() || !button->isVisible()) return nullptr;
  return button;
}

bool FocusedButtonReturn::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  QPushButton* button = buttonPressedBy(watched, *key);
  if (button == nullptr) return false;
  key->accept();
  // A held key presses once, as a held space bar does.
  if (!key->isAutoRepeat()) button->click();
  return true;
}
