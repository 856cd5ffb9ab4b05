#include "mainwindow/StartUp.h"

#include <QApplication>
#include <stdexcept>

#include "core/Globals.h"
#include "mainwindow/MainMenuBar.h"
#include "mainwindow/OrvalinMain.h"

namespace StartUp {

void ConfigureApplication() {
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setQuitOnLastWindowClosed(false);
}

OrvalinMain* OpenMainWindow() {
  try {
    // The menu bar exists before any window; the main window installs it.
    MainMenuBar::instance();
    return OrvalinMain::instance();
  } catch (const std::exception& error) {
    Globals::ReportUnhandledException(error);
  } catch (...) {
    Globals::ReportUnhandledException(std::runtime_error("unknown error"));
  }
  return nullptr;
}

}  // namespace StartUp
