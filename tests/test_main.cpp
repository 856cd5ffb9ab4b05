#include <gtest/gtest.h>

#include <cstdio>

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "common/DesktopServices.h"
#include "core/FileDialogBackend.h"
#include "core/MessageDialogBackend.h"
#include "editor/EditMaterial.h"
#include "help/UpdateCheck.h"
#include "mainwindow/FirstTimeWindow.h"
#include "platform/LocalFileOpener.h"
#include "platform/SystemEnvironment.h"

namespace {

// A test that shows a message box, a file dialog or the first-start dialog
// must answer it through the seams; one that forgets would block in a modal
// loop. Before every test the seams answer with a failure instead, so such a
// test fails fast.
class NoModalDialogs : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    MessageDialogBackend::setForTesting([](const MessageDialogRequest& request) {
      ADD_FAILURE() << "unanswered message box: " << request.message.toStdString();
      return MessageDialogAnswer::Dismissed;
    });
    FileDialogBackend::setForTesting([](const FileDialogRequest& request) -> std::optional<QString> {
      ADD_FAILURE() << "unanswered file dialog: " << request.title.toStdString();
      return std::nullopt;
    });
    FirstTimeWindow::setDriverForTesting([](FirstTimeWindow&) { ADD_FAILURE() << "unanswered first-start dialog"; });
    EditMaterial::setDriverForTesting([](EditMaterial&) { ADD_FAILURE() << "unanswered material editor"; });
    LocalFileOpener::setStarterForTesting([](const QString& program, const QStringList& arguments, const auto&) {
      ADD_FAILURE() << "unrecorded opener: " << program.toStdString() << " " << arguments.join(' ').toStdString();
    });
  }
};

}  // namespace

// Every test program runs as a GUI application, on the offscreen platform
// unless the caller names another (test.sh runs the suite a second time on a
// real X server), with a home of its own so no test ever reads or writes the
// real settings.
//
// A run that must use a platform theme (ORVALIN_REQUIRED_PLATFORMTHEME, set
// with QT_QPA_PLATFORMTHEME by the theme entries of tests/CMakeLists.txt)
// exits with 77, which ctest counts as skipped, where that theme cannot load:
// on the offscreen platform (GTK's would end the program without a display)
// or without its plugin. Where it can, the run fails unless it did load.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const QString requiredTheme = qEnvironmentVariable("ORVALIN_REQUIRED_PLATFORMTHEME");
  const QString themePlugin = QStringLiteral("libq%1.so").arg(requiredTheme);
  if (!requiredTheme.isEmpty()) {
    if (qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen"))) {
      std::printf("Skipped: the %s platform theme needs a real display\n", qPrintable(requiredTheme));
      return 77;
    }
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes/");
    if (!QFile::exists(plugins + themePlugin)) {
      std::printf("Skipped: no %s platform theme plugin in %s\n", qPrintable(requiredTheme), qPrintable(plugins));
      return 77;
    }
  }
  QTemporaryDir home;
  qputenv("HOME", home.path().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toLocal8Bit());
  QTemporaryDir runtime;  // private (0700), as Qt expects of a runtime folder
  qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  qputenv("LANG", "en_US.UTF-8");
  qputenv("LC_ALL", "en_US.UTF-8");
  QApplication app(argc, argv);
  if (!requiredTheme.isEmpty()) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly) || !maps.readAll().contains(themePlugin.toUtf8())) {
      std::printf("The %s platform theme did not load\n", qPrintable(requiredTheme));
      return 1;
    }
  }
  QApplication::setStyle(QStringLiteral("Fusion"));
  DesktopServices::install();  // as the program's application object does
  QLocale::setDefault(QLocale(QStringLiteral("en_US")));
  SystemEnvironment::setProgramFolderForTesting(QStringLiteral(ORVALIN_BUILD_DIR));
  SystemEnvironment::setSystemLocaleNameForTesting(QStringLiteral("en_US"));
  // A release check that a test does not point at a server of its own fails
  // at once, without any network traffic.
  UpdateCheck::setAddressForTesting(QUrl(QStringLiteral("no-network:")));
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new NoModalDialogs);
  return RUN_ALL_TESTS();
}
