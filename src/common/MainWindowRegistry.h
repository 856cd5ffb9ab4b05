#pragma once

class QWidget;

// Where the main window makes itself known, so that services which only need
// to read it (the error report reads its title) find it without creating it.
namespace MainWindowRegistry {

// The main window registers itself when it is created; nullptr unregisters.
// A registered window that is destroyed is forgotten automatically.
void setMainWindow(QWidget* window);

// The registered main window, or nullptr when none exists.
QWidget* existingMainWindow();

}  // namespace MainWindowRegistry
