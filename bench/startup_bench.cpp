// Start-up time: from process start to a shown main window, for Orvalin and
// for an empty Qt main window, each measured in fresh processes.
//
// Run (from the build dir, after building the target startup_bench):
//   bench/startup_bench            # 9 runs of each, medians and ratio
//   bench/startup_bench 21         # another number of runs
// Without a display, prefix QT_QPA_PLATFORM=offscreen.
//
// The driver forks once per run and executes either itself with a mode
// argument (Orvalin) or the little program bench/empty_window (Qt Widgets
// only). The child builds its window the way its program does and, as soon as the
// window is exposed, writes one byte to a pipe; the driver's clock runs from
// just before the fork to that byte, so dynamic loading, Qt's initialisation
// and the window's construction and opening are all inside it. The child
// then ends at once, without closing anything.
//
// The Orvalin child runs the start-up of src/main.cpp: App, the menu bar,
// the main window. It uses a settings folder of its own (a temporary
// XDG_CONFIG_HOME holding a settings file that says the first start is done
// and the update check is off), so no dialog stops it and no request goes
// out; the user's own settings are never touched.

#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/App.h"
#include "core/MyFileTypes.h"
#include "mainwindow/OrvalinMain.h"
#include "mainwindow/StartUp.h"
#include "platform/SystemEnvironment.h"

namespace {

// Waits until the window is exposed, then tells the driver and ends.
[[noreturn]] void reportWhenShown(QWidget* window, int pipeFd) {
  QTimer::singleShot(20000, [] {
    std::fputs("startup_bench: window not shown within 20 s\n", stderr);
    _exit(3);
  });
  while (window->windowHandle() == nullptr || !window->windowHandle()->isExposed())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  const char byte = 1;
  if (write(pipeFd, &byte, 1) != 1) _exit(4);
  _exit(0);
}

[[noreturn]] void runOrvalin(int pipeFd) {
  static char name[] = "orvalin";
  static char* argv[] = {name, nullptr};
  static int argc = 1;
  MyFileTypes::_Initialize();
  App app(argc, argv);
  StartUp::ConfigureApplication();
  // The bench program lives one folder below the program's files.
  const QString installed = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
  SystemEnvironment::setProgramFolderForTesting(installed);

  // From here on the steps of src/main.cpp.
  OrvalinMain* window = StartUp::OpenMainWindow();
  if (window == nullptr) _exit(5);
  reportWhenShown(window, pipeFd);
}

// One fresh process of the program (with mode as first argument when given,
// then the pipe's number); milliseconds to its shown window, or a negative
// number when it failed.
double timeOneStart(const std::string& program, const char* mode) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    if (mode != nullptr)
      execl(program.c_str(), program.c_str(), mode, fd.c_str(), static_cast<char*>(nullptr));
    else
      execl(program.c_str(), program.c_str(), fd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  char byte = 0;
  const bool shown = read(fds[0], &byte, 1) == 1;
  const auto end = std::chrono::steady_clock::now();
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!shown || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A settings folder in which the first start is done and no update check is
// due, so the main window opens straight away.
bool prepareSettings(const QTemporaryDir& config) {
  if (!QDir().mkpath(config.filePath(QStringLiteral("Orvalin")))) return false;
  QFile ini(config.filePath(QStringLiteral("Orvalin/Orvalin.ini")));
  if (!ini.open(QIODevice::WriteOnly)) return false;
  const QByteArray today = QDate::currentDate().toString(Qt::ISODate).toLatin1();
  ini.write(
      "{\n  \"Language\": \"en\",\n  \"FirstStart\": false,\n  \"SettingsSaveAtExit\": false,\n"
      "  \"Metric\": true,\n  \"LastCheckForUpdate\": \"" +
      today + "\",\n  \"UpdateCheckPeriod\": 99999\n}");
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--child-orvalin") runOrvalin(std::atoi(argv[2]));

  const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 9;
  QTemporaryDir config;
  if (!config.isValid() || !prepareSettings(config)) {
    std::fputs("startup_bench: cannot prepare a settings folder\n", stderr);
    return 1;
  }
  setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);

  char path[4096];
  const ssize_t len = readlink("/proc/self/exe", path, sizeof path - 1);
  if (len <= 0) return 1;
  path[len] = '\0';
  const std::string self = path;
  const std::string emptyWindow = self.substr(0, self.rfind('/') + 1) + "empty_window";
  if (access(emptyWindow.c_str(), X_OK) != 0) {
    std::fputs("startup_bench: empty_window is missing beside it (build the target empty_window)\n", stderr);
    return 1;
  }

  std::vector<double> orvalin, empty;
  // Alternating, so a slow spell of the machine hits both alike.
  for (int i = 0; i < runs; ++i) {
    const double e = timeOneStart(emptyWindow, nullptr);
    const double o = timeOneStart(self, "--child-orvalin");
    if (e < 0 || o < 0) {
      std::fputs("startup_bench: a child failed to show its window\n", stderr);
      return 2;
    }
    empty.push_back(e);
    orvalin.push_back(o);
  }
  const double mo = median(orvalin), me = median(empty);
  std::printf("runs:                   %d each\n", runs);
  std::printf("Orvalin main window:    %8.1f ms (median)\n", mo);
  std::printf("empty Qt main window:   %8.1f ms (median)\n", me);
  std::printf("ratio Orvalin / empty:  %8.2f\n", mo / me);
  return 0;
}
