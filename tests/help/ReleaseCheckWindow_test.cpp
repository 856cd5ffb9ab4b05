/*
 * Tests the help window's release check against a local HttpServer whose address stands in for the
 * release file's. Each case writes a last-check date and a period, opens the window, and then
 * reads the server's request count, the messages and dialog requests the fixture recorded, and the
 * date held in the preferences and in the ini file after closing. The cases loop inside one test,
 * so each pass destroys the window and calls freshProcessState before the next server is made.
 * Dates are counted from the current day, and a RunDays taken before the cases tells whether
 * midnight passed during the run.
 */
#include <QDate>

#include "core/MyMessageBox.h"
#include "help/HelpWindowFixture.h"
#include "help/LocalServers.h"
#include "platform/UpdateSchedule.h"

namespace helpwindow {
namespace {

using localservers::httpResponse;
using localservers::HttpServer;

// Dates use the yyyy-MM-dd text form, because the stored LastCheckForUpdate value is compared as
// text.
QString today() { return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")); }
QString daysAgo(int days) { return QDate::currentDate().addDays(-days).toString(QStringLiteral("yyyy-MM-dd")); }

class ReleaseCheckTest : public HelpWindowTest {
 protected:
  // Opens the window with a stored date and period; the release file is
  // served by `server`.
  void openWith(HttpServer& server, const QString& lastCheck, qint64 period) {
    // The address and the settings are put in place before open(), because opening the window is
    // what may start the scheduled check.
    UpdateCheck::setAddressForTesting(server.url());
    writeSettings([&](MySettings::Document& doc) {
      doc["LastCheckForUpdate"] = lastCheck.toStdString();
      doc["UpdateCheckPeriod"] = period;
    });
    open();
  }
  // Gives a request that was sent the time to be answered and evaluated.
  static void settle() { QTest::qWait(150); }
};

// A due case must send exactly one request and already hold today's date while that request is
// pending. A case that is not due sends nothing and keeps the stored text as it was, even text
// that is not a date.
TEST_F(ReleaseCheckTest, TheOpeningChecksWhenDueAndTheDateIsStoredWhenTheRequestIsSent) {
  const TestSupport::RunDays days;  // the day the cases' dates count from
  // The due flags follow the schedule rule: 7 days after a weekly check is not yet due and 8 days
  // is. Periods 99999 and 0 are never due. An empty, unreadable or future date is due.
  const struct {
    const char* name;
    QString lastCheck;
    qint64 period;
    bool due;
  } cases[] = {
      {"today, weekly", today(), 7, false},
      {"7 days ago, weekly", daysAgo(7), 7, false},
      {"8 days ago, weekly", daysAgo(8), 7, true},
      {"never, 10 years old", daysAgo(3653), 99999, false},
      {"never stored as 0", daysAgo(3653), 0, false},
      {"empty date", QString(), 30, true},
      {"unreadable date", QStringLiteral("yesterday"), 30, true},
      {"a future date", QDate::currentDate().addDays(3).toString(QStringLiteral("yyyy-MM-dd")), 30, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own server answering the running release 2.2.0, so a due check ends
    // without a message.
    HttpServer server(httpResponse(200, "2.2.0"));
    openWith(server, c.lastCheck, c.period);
    // Past midnight the dates of the cases name other days than they were
    // made for: "7 days ago" is 8.
    if (days.crossedMidnight()) GTEST_SKIP() << "the day changed during the run";
    if (c.due) {
      // The date is checked as soon as the one request has arrived, before any answer could be
      // evaluated.
      EXPECT_TRUE(waitFor([&] { return server.requests == 1; }));
      EXPECT_TRUE(days.contain(window->prefs()->LastCheckForUpdate))
          << window->prefs()->LastCheckForUpdate.toStdString();
    } else {
      // When no request is expected there is nothing to wait for, so settle gives a wrongly
      // started check 150 ms to show itself.
      settle();
      EXPECT_EQ(server.requests, 0);
      EXPECT_EQ(window->prefs()->LastCheckForUpdate, c.lastCheck);
    }
    // This second wait lets a due request's answer be evaluated before the test checks that no
    // message was shown.
    settle();
    // A scheduled check that finds this release says nothing.
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(errorReports.empty());
    window->close();
    // The value is read from the ini file after close. A missing key reads as an empty string,
    // which matches no case.
    const QString stored = QString::fromStdString(readIni().value("LastCheckForUpdate", ""));
    if (c.due) {
      EXPECT_TRUE(days.contain(stored)) << stored.toStdString();
    } else {
      EXPECT_EQ(stored, c.lastCheck);
    }
    // The window is destroyed while this pass's server still exists, and process state is reset
    // before the next pass makes its own server.
    window.reset();
    freshProcessState();
  }
}

// Periods 7 and 30 mark their own items. 99999, 0, -1 and 123456 all mark Never. 14 has no item,
// so it leaves all three unmarked.
TEST_F(ReleaseCheckTest, TheStoredPeriodMarksItsItemAndEveryPeriodWithoutChecksIsNever) {
  const struct {
    qint64 period;
    bool weekly, monthly, never;
  } cases[] = {{7, true, false, false},  {30, false, true, false}, {99999, false, false, true},
               {0, false, false, true},  {-1, false, false, true}, {123456, false, false, true},
               {14, false, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.period);
    HttpServer server(httpResponse(200, "2.2.0"));
    openWith(server, today(), c.period);
    EXPECT_EQ(isChecked("UpdateCheckWeekly"), c.weekly);
    EXPECT_EQ(isChecked("UpdateCheckMonthly"), c.monthly);
    EXPECT_EQ(isChecked("UpdateCheckNever"), c.never);
    window.reset();
    freshProcessState();
  }
}

// A date one day old with a 30-day period is not due, so neither the opening nor the menu choices
// may send a request. Each item is triggered twice to show that choosing an already marked item
// changes nothing.
TEST_F(ReleaseCheckTest, APeriodItemSetsTheMarksAndTheSettingAndSendsNothing) {
  HttpServer server(httpResponse(200, "2.3.0"));
  openWith(server, daysAgo(1), 30);
  const struct {
    const char* item;
    qint64 menuPeriod, stored;
  } choices[] = {{"UpdateCheckWeekly", 7, 7},
                 {"UpdateCheckNever", -1, 99999},
                 {"UpdateCheckMonthly", 30, 30},
                 {"UpdateCheckNever", -1, 99999}};
  for (const auto& c : choices) {
    SCOPED_TRACE(c.item);
    trigger(c.item);
    trigger(c.item);  // a second choice of a marked item changes nothing
    // The window keeps the menu's value, -1 for Never, while the preferences store 99999 for
    // Never.
    EXPECT_EQ(window->UpdCheckPeriod, c.menuPeriod);
    EXPECT_EQ(window->prefs()->UpdateCheckPeriod, c.stored);
    EXPECT_EQ(isChecked("UpdateCheckWeekly"), c.stored == 7);
    EXPECT_EQ(isChecked("UpdateCheckMonthly"), c.stored == 30);
    EXPECT_EQ(isChecked("UpdateCheckNever"), c.stored == 99999);
  }
  settle();
  EXPECT_EQ(server.requests, 0);
  EXPECT_TRUE(messages.empty());

  // Never survives a restart, and a ten-year-old date does not wake it.
  window->close();
  // The stored date is then pushed ten years back and the window restarted. This shows that a
  // stored Never outlasts any age of the date.
  MySettings::Document doc = readIni();
  EXPECT_EQ(doc.value("UpdateCheckPeriod", 0), 99999);
  doc["LastCheckForUpdate"] = daysAgo(3653).toStdString();
  writeIni(doc);
  restart();
  settle();
  EXPECT_TRUE(isChecked("UpdateCheckNever"));
  EXPECT_EQ(server.requests, 0);
}

// Both menu entries are run against every case. An equal or older version gives an information box
// naming the running release. A non-200 status, a non-version body or a body over 64 bytes gives
// the unreadable-answer text, and a refused connection gives the could-not-reach text. Both texts
// carry the server's host:port, and their boxes use a different icon kind.
TEST_F(ReleaseCheckTest, AManualCheckReportsEveryOutcome) {
  const TestSupport::RunDays days;
  const QString lang = QStringLiteral("en");
  const struct {
    const char* name;
    QByteArray response;
    bool refused;
    QString (*text)(const QString&);
  } cases[] = {
      {"equal", httpResponse(200, "2.2.0"), false, nullptr},
      {"equal with a line end", httpResponse(200, "2.2.0\n"), false, nullptr},
      {"older", httpResponse(200, "2.1.7"), false, nullptr},
      {"404 with a version body", httpResponse(404, "2.3.0"), false, &UpdateCheck::kUnreadableAnswer},
      {"garbage", httpResponse(200, "<!DOCTYPE html><p>moved</p>"), false, &UpdateCheck::kUnreadableAnswer},
      {"65 bytes", httpResponse(200, "2.3.0" + QByteArray(60, '\n')), false, &UpdateCheck::kUnreadableAnswer},
      {"connection refused", httpResponse(200, "2.3.0"), true, &UpdateCheck::kCouldNotReach},
  };
  for (const char* item : {"UpdateCheckCheckNow", "HelpCheckforUpdate"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(item) + ": " + c.name);
      HttpServer server(c.response);
      openWith(server, today(), 30);
      // The host text is built while the server still listens, because a closed QTcpServer reports
      // port 0.
      const QString host = QStringLiteral("127.0.0.1:") + QString::number(server.port());
      if (c.refused) server.close();
      trigger(item);
      EXPECT_TRUE(days.contain(window->prefs()->LastCheckForUpdate))
          << window->prefs()->LastCheckForUpdate.toStdString();
      // Exactly one dialog request is required after the settle. A second box, for example one
      // from a scheduled check, would make the count 2.
      ASSERT_TRUE(waitFor([&] { return !messages.empty(); }));
      settle();
      ASSERT_EQ(requests.size(), 1u);
      if (c.text == nullptr) {
        EXPECT_EQ(requests[0].message, QStringLiteral("You have the latest release 2.2.0 "));
        EXPECT_EQ(requests[0].iconKind, 0);
      } else {
        // The localized texts take host:port as their %1 argument.
        EXPECT_EQ(requests[0].message, c.text(lang).arg(host));
        EXPECT_EQ(requests[0].iconKind, 1);
      }
      EXPECT_EQ(requests[0].actionCaption, QStringLiteral("OK"));
      EXPECT_FALSE(requests[0].secondVisible);
      window.reset();
      freshProcessState();
      requests.clear();
      messages.clear();
    }
  }
}

// The timeout is cut to 300 ms and the server never answers, so within the 5000 ms wait only the
// time-out can produce the could-not-reach message.
TEST_F(ReleaseCheckTest, AManualCheckThatTimesOutSaysSo) {
  UpdateCheck::setTimeoutForTesting(300);
  HttpServer silent(std::nullopt);
  openWith(silent, today(), 30);
  trigger("UpdateCheckCheckNow");
  ASSERT_TRUE(waitFor([&] { return !messages.empty(); }, 5000));
  EXPECT_EQ(messages[0], UpdateCheck::kCouldNotReach(QStringLiteral("en"))
                             .arg(QStringLiteral("127.0.0.1:") + QString::number(silent.port())));
}

// A date 40 days old with a 30-day period is due. Against an equal version, a 404, garbage or an
// older version, the scheduled check must stay silent. The last part shows that a newer version is
// the one outcome that asks the user.
TEST_F(ReleaseCheckTest, AScheduledCheckIsSilentUnlessThereIsANewRelease) {
  const TestSupport::RunDays days;
  for (const QByteArray& response : {httpResponse(200, "2.2.0"), httpResponse(404, "2.3.0"),
                                     httpResponse(200, "garbage"), httpResponse(200, "1.0.0")}) {
    HttpServer server(response);
    openWith(server, daysAgo(40), 30);
    ASSERT_TRUE(waitFor([&] { return server.requests == 1; }));
    settle();
    EXPECT_TRUE(messages.empty()) << response.toStdString();
    window.reset();
    freshProcessState();
  }
  {
    // The server is closed before the window opens, so the scheduled check is refused. It still
    // says nothing, yet the date is stored because the request was sent.
    HttpServer server(httpResponse(200, "2.3.0"));
    const QUrl address = server.url();
    server.close();
    UpdateCheck::setAddressForTesting(address);
    writeSettings([](MySettings::Document& doc) {
      doc["LastCheckForUpdate"] = "2020-01-01";
      doc["UpdateCheckPeriod"] = 7;
    });
    open();
    // Two settles give the refused request 300 ms to fail and be handled.
    settle();
    settle();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(days.contain(window->prefs()->LastCheckForUpdate))
        << window->prefs()->LastCheckForUpdate.toStdString();
    window.reset();
    freshProcessState();
  }
  HttpServer newer(httpResponse(200, "2.3.0"));
  openWith(newer, daysAgo(40), 30);
  ASSERT_TRUE(waitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages[0], QStringLiteral("There is a new version available. Go to the download page?"));
}

// The answer is queued before the check runs, so the dialog finds its reply when it appears. Only
// ActionButton opens a page. German gets the English page and Dutch its own, while the second
// button and a dismissal open nothing.
TEST_F(ReleaseCheckTest, ANewReleaseAsksAndOKOpensTheDownloadPageOfTheLanguage) {
  const struct {
    const char* language;
    MessageDialogAnswer answer;
    const char* page;
  } cases[] = {
      {"en", MessageDialogAnswer::ActionButton, "https://www.orvalin.example/en/download"},
      {"de", MessageDialogAnswer::ActionButton, "https://www.orvalin.example/en/download"},
      {"nl", MessageDialogAnswer::ActionButton, "https://www.orvalin.example/nl/download"},
      {"en", MessageDialogAnswer::SecondButton, nullptr},
      {"nl", MessageDialogAnswer::Dismissed, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + (c.page ? " OK" : " cancelled"));
    const QString lang = QString::fromLatin1(c.language);
    HttpServer server(httpResponse(200, "2.10.0"));
    UpdateCheck::setAddressForTesting(server.url());
    writeSettings([&](MySettings::Document& doc) { doc["Language"] = c.language; });
    open();
    answers.push_back(c.answer);
    trigger("HelpCheckforUpdate");
    ASSERT_TRUE(waitFor([&] { return !requests.empty(); }));
    settle();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].message, OrvalinMain::kNewVersionGoToTheDownloadPage(lang));
    EXPECT_EQ(requests[0].actionCaption, QStringLiteral("OK"));
    EXPECT_TRUE(requests[0].secondVisible);
    EXPECT_EQ(requests[0].secondCaption, MyMessageBox::kCancel(lang));
    if (c.page != nullptr)
      EXPECT_EQ(opened, std::vector<QUrl>{QUrl(QString::fromLatin1(c.page))});
    else
      EXPECT_TRUE(opened.empty());
    window.reset();
    freshProcessState();
    requests.clear();
    messages.clear();
    opened.clear();
  }
  // Checking the Dutch caption against fixed text keeps the comparison above from only testing
  // kCancel against itself.
  EXPECT_EQ(MyMessageBox::kCancel(QStringLiteral("nl")), QStringLiteral("Annuleren"));
}

// The server answers 300 ms late, so the manual trigger arrives while the scheduled request is
// still pending. A single request, and a reply in the manual form that names the release, show
// that the manual check reused it.
TEST_F(ReleaseCheckTest, AManualCheckWaitsForTheRunningScheduledOneAndMakesItsReplyManual) {
  HttpServer server(httpResponse(200, "2.2.0"), 300);
  openWith(server, daysAgo(40), 30);
  // The scheduled request is on its way; the user asks as well.
  trigger("UpdateCheckCheckNow");
  ASSERT_TRUE(waitFor([&] { return !messages.empty(); }));
  settle();
  EXPECT_EQ(server.requests, 1);
  EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("You have the latest release 2.2.0 ")});

  // That reply was the end of the request: the next check sends a new one.
  trigger("UpdateCheckCheckNow");
  ASSERT_TRUE(waitFor([&] { return messages.size() == 2; }));
  // The second manual check finds no request running and sends a new one.
  EXPECT_EQ(server.requests, 2);
}

// The window closes while the answer is still 300 ms away. Waiting 600 ms lets that answer arrive,
// and neither a message nor a page may follow.
TEST_F(ReleaseCheckTest, ClosingTheWindowDropsARunningCheck) {
  HttpServer server(httpResponse(200, "2.3.0"), 300);
  openWith(server, today(), 30);
  trigger("UpdateCheckCheckNow");
  ASSERT_TRUE(waitFor([&] { return server.requests == 1; }));
  window->close();
  QTest::qWait(600);
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace helpwindow
