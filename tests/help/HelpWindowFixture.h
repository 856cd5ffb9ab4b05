#pragma once

// The main window with its help, links and release check observed: every
// message box is recorded and answered from a queue, the desktop's opener
// records what it is given, and the release check goes
// only to servers the test starts on 127.0.0.1.

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QUrl>
#include <deque>
#include <functional>
#include <vector>

#include "TestSupport.h"
#include "common/DesktopServices.h"
#include "core/Globals.h"
#include "help/UpdateCheck.h"
#include "platform/LocalFileOpener.h"
#include "platform/SystemEnvironment.h"
#include "platform/TextCatalogue.h"
#include "workflow/LifecycleFixture.h"

namespace helpwindow {

class HelpWindowTest : public lifecycle::LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      requests.push_back(request);
      messages.push_back(request.message);
      if (answers.empty()) return MessageDialogAnswer::Dismissed;
      const MessageDialogAnswer answer = answers.front();
      answers.pop_front();
      return answer;
    });
    // Every page, mail link and file goes through the one opener; a local
    // path is recorded as started, an address as opened.
    LocalFileOpener::setStarterForTesting(
        [this](const QString& program, const QStringList& arguments, const std::function<void()>& onFailure) {
          const bool isPath = arguments.value(0).startsWith(QLatin1Char('/'));
          if (isPath) {
            started.push_back(QStringList{program} + arguments);
          } else {
            EXPECT_EQ(program, QStringLiteral("xdg-open"));
            EXPECT_EQ(arguments.size(), 1);
            opened.push_back(QUrl::fromEncoded(arguments.value(0).toLatin1(), QUrl::StrictMode));
          }
          if (!(isPath ? fileOpenerWorks : webOpenerWorks)) onFailure();
        });
  }

  void TearDown() override {
    LifecycleTest::TearDown();
    UpdateCheck::setAddressForTesting(QUrl(QStringLiteral("no-network:")));
    UpdateCheck::setTimeoutForTesting(0);
    SystemEnvironment::setProgramFolderForTesting(TestSupport::buildDir());
    TextCatalogue::reset();
  }

  // A settings file of an earlier run, changed by `change`.
  void writeSettings(const std::function<void(MySettings::Document&)>& change = {}) {
    MySettings::Document doc = storedSettings();
    // No scheduled check unless a test asks for one.
    doc["UpdateCheckPeriod"] = 99999;
    if (change) change(doc);
    writeIni(doc);
  }

  void trigger(const char* item) { window->menuItem(QString::fromLatin1(item))->trigger(); }
  bool isChecked(const char* item) const { return window->menuItem(QString::fromLatin1(item))->isChecked(); }

  // Lets the event loop run until `done` holds or the time is up.
  static bool waitFor(const std::function<bool()>& done, int ms = 8000) {
    for (int waited = 0; waited < ms && !done(); waited += 20) QTest::qWait(20);
    return done();
  }

  std::vector<MessageDialogRequest> requests;
  std::deque<MessageDialogAnswer> answers;
  std::vector<QUrl> opened;
  std::vector<QStringList> started;
  bool webOpenerWorks = true;
  bool fileOpenerWorks = true;
};

}  // namespace helpwindow
