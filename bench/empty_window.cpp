// The yardstick of bench/startup_bench: the least a Qt Widgets program does
// to show a main window (same style as Orvalin), linked against Qt Widgets
// only. Started by startup_bench with the number of a pipe to write one byte
// to as soon as the window is exposed; it then ends at once.

#include <unistd.h>
#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: empty_window PIPE_FD (started by startup_bench)\n", stderr);
    return 1;
  }
  const int pipeFd = std::atoi(argv[1]);
  static char name[] = "empty_window";
  static char* qtArgv[] = {name, nullptr};
  static int qtArgc = 1;
  QApplication app(qtArgc, qtArgv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Empty"));
  window.show();
  QTimer::singleShot(20000, [] {
    std::fputs("empty_window: window not shown within 20 s\n", stderr);
    _exit(3);
  });
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const char byte = 1;
  _exit(write(pipeFd, &byte, 1) == 1 ? 0 : 4);
}
