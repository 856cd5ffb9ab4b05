#pragma once

#include <QApplication>
#include <QDateTime>
#include <QString>
#include <functional>

// The application object. It carries the program's version data and is the
// last safety net for an error that escapes an event handler: such an error
// is logged and shown, and the program keeps running.
//
// The version data are static so that they are available also where the
// running application is a plain QApplication (the tests).
class App : public QApplication {
  Q_OBJECT

 public:
  App(int& argc, char** argv);

  // The running application object; nullptr when there is none or when it is
  // not an App.
  static App* instance();

  static int MajorVersion() { return 2; }
  static int MinorVersion() { return 2; }
  static int BugVersion() { return 0; }
  static int NonReleaseVersion() { return 0; }
  // 3: final release.
  static int StageCode() { return 3; }
  static QString ShortVersion() { return QString(); }
  static QString Description() { return QStringLiteral("Calculate Flexure Hinges"); }

  // "2.2.0 ": the three numbers, a blank and the short version text.
  static QString sVersion();
  // "Orvalin - " followed by sVersion (the main window's title).
  static QString LatestVersion();

  // The release moment of this version, 2024-07-23 12:50:31 UTC, in the
  // local time zone: a fixed value, not the time the program was compiled.
  static QDateTime BuildDateTime();
  static constexpr qint64 kBuildSecondsSinceEpoch = 1721739031;

  // Path of the running program file.
  static QString ExecutableFile();

  bool notify(QObject* receiver, QEvent* event) override;

  // Runs `deliver` under the same safety net as notify(): an error it raises
  // is logged and shown as a caution, and false is returned.
  static bool guardedNotify(const std::function<bool()>& deliver);
};
