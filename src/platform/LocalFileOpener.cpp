#include "platform/LocalFileOpener.h"

#include <QFileInfo>
#include <QProcess>
#include <QSet>

namespace LocalFileOpener {

namespace {

Starter& starterReplacement() {
  static Starter starter;
  return starter;
}

// Openers still running. They have no parent: an opener may run as long as
// the program it started (xdg-open waits for it on some desktops), and
// ending this program must not end that one.
QSet<QProcess*>& running() {
  static QSet<QProcess*> processes;
  return processes;
}

// Runs the opener with its one argument, or hands it to the test's stand-in.
void startOpener(const QString& argument, const std::function<void()>& onFailure);

}  // namespace

void Run(const QString& program, const QStringList& arguments, const std::function<void()>& onFailure) {
  auto* process = new QProcess();
  running().insert(process);
  process->setProgram(program);
  process->setArguments(arguments);
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  auto done = [process](bool failed, const std::function<void()>& report) {
    if (!running().remove(process)) return;  // reported once
    process->deleteLater();
    if (failed && report) report();
  };
  QObject::connect(process, &QProcess::errorOccurred, process, [done, onFailure](QProcess::ProcessError error) {
    // A crash or a lost pipe still ends in finished(); only a process that
    // never ran ends here.
    if (error == QProcess::FailedToStart) done(true, onFailure);
  });
  QObject::connect(process, &QProcess::finished, process, [done, onFailure](int exitCode, QProcess::ExitStatus status) {
    done(status != QProcess::NormalExit || exitCode != 0, onFailure);
  });
  process->start();
}

QString OpenerProgram() { return QStringLiteral("xdg-open"); }

void Open(const QString& path, std::function<void()> onFailure) {
  startOpener(QFileInfo(path).absoluteFilePath(), onFailure);
}

void OpenUrl(const QUrl& url, std::function<void()> onFailure) {
  if (!url.isValid() || url.scheme().isEmpty()) {
    if (onFailure) onFailure();
    return;
  }
  startOpener(QString::fromLatin1(url.toEncoded()), onFailure);
}

namespace {

void startOpener(const QString& argument, const std::function<void()>& onFailure) {
  const QStringList arguments{argument};
  if (starterReplacement()) {
    starterReplacement()(OpenerProgram(), arguments, onFailure);
    return;
  }
  Run(OpenerProgram(), arguments, onFailure);
}

}  // namespace

void setStarterForTesting(Starter starter) { starterReplacement() = std::move(starter); }

}  // namespace LocalFileOpener
