/*
 * Keeps the registered main window in a static QPointer, which turns null when that window is
 * destroyed.
 */
#include "common/MainWindowRegistry.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget>& registered() {
  static QPointer<QWidget> window;
  return window;
}
}  // namespace

namespace MainWindowRegistry {

void setMainWindow(QWidget* window) { registered() = window; }

QWidget* existingMainWindow() { return registered().data(); }

}  // namespace MainWindowRegistry
