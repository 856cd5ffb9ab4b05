#include <QApplication>
#include <QPointer>

#include "common/App.h"
#include "core/MyFileTypes.h"
#include "mainwindow/OrvalinMain.h"
#include "mainwindow/StartUp.h"

// Start-up, in this order: the document file types, the application object
// with its version data, the shared menu bar, then the main window, which
// opens at once; then the event loop until the main window's closing quits.
int main() {
  // The program takes nothing from its command line: Qt gets a fixed one.
  static char programName[] = "orvalin";
  static char* arguments[] = {programName, nullptr};
  static int argumentCount = 1;

  // High-resolution drawing and the desktop's dark colour scheme need no
  // switch: Qt 6 always scales for the screen and takes its colours from the
  // platform theme.

  MyFileTypes::_Initialize();

  App app(argumentCount, arguments);
  StartUp::ConfigureApplication();

  const QPointer<OrvalinMain> window = StartUp::OpenMainWindow();
  // Without its main window the program has nothing left to show and no way
  // to be quit, so a main window that went away ends it too.
  if (window.isNull()) return 0;
  QObject::connect(window.data(), &QObject::destroyed, &app, &QCoreApplication::quit);
  return app.exec();
}
