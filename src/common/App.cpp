/*
 * Names and versions the application object and installs desktop services at construction. notify
 * and guardedNotify catch any exception a delivery throws, report it through Globals via a shared
 * helper that rethrows to sort std::exception from anything else, and return false so the program
 * keeps running.
 */
#include "common/App.h"

#include <exception>
#include <stdexcept>

#include "common/DesktopServices.h"
#include "core/Globals.h"

App::App(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Orvalin"));
  // With the numbers 2, 2 and 0 this gives "2.2.0".
  setApplicationVersion(QStringLiteral("%1.%2.%3").arg(MajorVersion()).arg(MinorVersion()).arg(BugVersion()));
  DesktopServices::install();
}

// qobject_cast yields nullptr when the running application is a plain QApplication.
App* App::instance() { return qobject_cast<App*>(QCoreApplication::instance()); }

QString App::sVersion() {
  return QStringLiteral("%1.%2.%3 ").arg(MajorVersion()).arg(MinorVersion()).arg(BugVersion()) + ShortVersion();
}

QString App::LatestVersion() { return QStringLiteral("Orvalin - ") + sVersion(); }

QDateTime App::BuildDateTime() { return QDateTime::fromSecsSinceEpoch(kBuildSecondsSinceEpoch, Qt::LocalTime); }

QString App::ExecutableFile() { return QCoreApplication::applicationFilePath(); }

namespace {
// Reports the exception being handled; called only inside a catch block.
void reportCurrentException() noexcept {
  try {
    // A bare rethrow outside an active handler calls std::terminate.
    throw;
  } catch (const std::exception& error) {
    Globals::ReportUnhandledException(error);
  } catch (...) {
    Globals::ReportUnhandledException(std::runtime_error("unknown error"));
  }
}
}  // namespace

bool App::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    reportCurrentException();
  }
  // Reached only after a caught exception, so the event counts as not handled.
  return false;
}

bool App::guardedNotify(const std::function<bool()>& deliver) {
  try {
    return deliver();
  } catch (...) {
    reportCurrentException();
  }
  return false;
}
