/*
 * Tests the update check in three layers: UpdateSchedule's day count and due rule on fixed dates,
 * ReleaseVersion's parsing and comparison of raw bodies, and the UpdateCheck request against local
 * HTTP and TLS servers. The request tests swap in a test address and sometimes a short timeout.
 * TearDown puts back the no-network: address and timeout 0, so no later test reaches the network.
 * checkAt runs one check and turns its single Replied signal into an Outcome, or nullopt when
 * Start refuses or no single reply arrives in time.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSslSocket>
#include <QTest>

#include "help/LocalServers.h"
#include "help/UpdateCheck.h"
#include "platform/ReleaseVersion.h"
#include "platform/UpdateSchedule.h"

namespace {

using localservers::httpResponse;
using Outcome = ReleaseCheckOutcome;

// Lets the event loop run until the spy saw a signal or the time is up.
// (Polling: a quit posted by an earlier test's closing window would end a
// QSignalSpy::wait() at once.)
bool waitForSignal(QSignalSpy& spy, int ms) {
  // The spy is polled in 10 ms steps and the loop stops at the first signal. For ms = 8000 that is
  // at most 800 short waits.
  for (int waited = 0; waited < ms && spy.isEmpty(); waited += 10) QTest::qWait(10);
  return !spy.isEmpty();
}

// Text that is not a real date, such as a 30th of February, parses to an invalid QDate.
QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd")); }

// ---- the day count and the schedule ----

TEST(UpdateScheduleTest, DayCountIsWholeYearsMonthsAndDaysRoundedHalfUp) {
  // Each row gives the whole years, months and days from Interval and the DayCount. The trailing
  // comments give the count before rounding half up, so 31.5 becomes 32, 3652.5 becomes 3653 and
  // 366.25 becomes 366.
  const struct {
    const char* from;
    const char* to;
    qint64 years, months, days, count;
  } cases[] = {
      {"2024-01-01", "2024-01-01", 0, 0, 0, 0},     {"2024-01-01", "2024-01-31", 0, 0, 30, 30},
      {"2024-01-01", "2024-02-02", 0, 1, 1, 32},  // 31.5
      {"2024-02-01", "2024-03-02", 0, 1, 1, 32},  // 31.5, over a leap February
      {"2023-02-01", "2023-03-02", 0, 1, 1, 32},  // the same in a common year
      {"2024-01-31", "2024-03-01", 0, 1, 1, 32},  // from the clamped 2024-02-29
      {"2024-01-31", "2024-02-29", 0, 1, 0, 31},  // a month's last day stands for a later day
      {"2024-03-15", "2024-06-14", 0, 2, 30, 91},   {"2024-03-15", "2024-06-15", 0, 3, 0, 92},  // 91.5
      {"2023-02-28", "2024-02-29", 1, 0, 1, 366},                                               // 366.25
      {"2024-02-29", "2025-02-28", 1, 0, 0, 365},                                               // 365.25
      {"2023-12-20", "2025-01-21", 1, 1, 1, 397},                                               // 396.75
      {"2014-06-01", "2024-06-01", 10, 0, 0, 3653},                                             // 3652.5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const UpdateSchedule::CalendarInterval i = UpdateSchedule::Interval(d(c.from), d(c.to));
    EXPECT_EQ(i.years, c.years);
    EXPECT_EQ(i.months, c.months);
    EXPECT_EQ(i.days, c.days);
    // The count is taken from the same two dates the interval used.
    EXPECT_EQ(UpdateSchedule::DayCount(d(c.from), d(c.to)), c.count);
  }
}

TEST(UpdateScheduleTest, DueWhenTheCountExceedsThePeriodOrTheDateCannotBeTrusted) {
  // A fixed today keeps every case independent of the day the test runs.
  const QDate today = d("2024-07-23");
  const struct {
    const char* name;
    QString stored;
    qint64 period;
    bool due;
  } cases[] = {
      {"weekly, today", QStringLiteral("2024-07-23"), 7, false},
      {"weekly, 7 days ago", QStringLiteral("2024-07-16"), 7, false},
      {"weekly, 8 days ago", QStringLiteral("2024-07-15"), 7, true},
      {"monthly, 29 days", QStringLiteral("2024-06-24"), 30, false},
      {"monthly, one month (30.5)", QStringLiteral("2024-06-23"), 30, true},
      {"never, 10 years old", QStringLiteral("2014-07-23"), 99999, false},
      {"never as stored by hand: 0", QStringLiteral("2014-07-23"), 0, false},
      {"never as the menu keeps it: -1", QStringLiteral("2014-07-23"), -1, false},
      {"never beyond 99999", QStringLiteral("2014-07-23"), 1000000, false},
      {"empty date", QString(), 30, true},
      {"unreadable date", QStringLiteral("23.07.2024"), 30, true},
      {"impossible date", QStringLiteral("2024-02-30"), 30, true},
      {"future date", QStringLiteral("2024-07-24"), 30, true},
      {"far future date", QStringLiteral("2999-01-01"), 7, true},
      {"never with an empty date", QString(), 99999, false},
  };
  // A period of 0, -1, 99999 or above is never due, even with an empty date. Otherwise a check is
  // due when the count exceeds the period, or when the text is empty, unreadable, impossible or
  // later than today.
  for (const auto& c : cases) {
    EXPECT_EQ(UpdateSchedule::IsDue(c.stored, c.period, today), c.due) << c.name;
  }
  // The two monthly examples with their own "today".
  EXPECT_FALSE(UpdateSchedule::IsDue(QStringLiteral("2024-01-01"), 30, d("2024-01-31")));
  EXPECT_TRUE(UpdateSchedule::IsDue(QStringLiteral("2024-01-01"), 30, d("2024-02-02")));
}

// ---- the version text ----

TEST(ReleaseVersionTest, OnlyThreeNumbersWithinSixtyFourBytesAreAVersion) {
  using ReleaseVersion::Numbers;
  // Only three dot-separated digit runs count as a version, with at most surrounding whitespace,
  // within 64 bytes: five characters plus 59 spaces pass and plus 60 fail. Prefixes, signs, a
  // fourth part, trailing words, an embedded NUL, overlong numbers and leading extra bytes all
  // give nullopt.
  const struct {
    QByteArray body;
    std::optional<Numbers> expected;
  } cases[] = {
      {"2.2.0", Numbers{2, 2, 0}},
      {"2.2.0\n", Numbers{2, 2, 0}},
      {"\r\n 2.3.1 \r\n", Numbers{2, 3, 1}},
      {"10.0.0", Numbers{10, 0, 0}},
      {"2.2.0" + QByteArray(59, ' '), Numbers{2, 2, 0}},  // 64 bytes
      {"2.2.0" + QByteArray(60, ' '), std::nullopt},      // 65 bytes
      {"", std::nullopt},
      {"2.2", std::nullopt},
      {"2.2.0.1", std::nullopt},
      {"2.2.0 beta", std::nullopt},
      {"v2.2.0", std::nullopt},
      {"2..0", std::nullopt},
      {"-2.2.0", std::nullopt},
      {"2.+2.0", std::nullopt},
      {"2.2.1234567890", std::nullopt},  // more digits than a number may have
      {"<html><body>Not found</body></html>", std::nullopt},
      {QByteArray("2.2\0.0", 6), std::nullopt},
      {"\xEF\xBB\xBF"
       "2.2.0",
       std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReleaseVersion::Parse(c.body), c.expected) << c.body.toStdString();
  }
  // The versions compare part by part as numbers: 10 > 2 makes 2.10.0 newer, although as text it
  // would sort lower.
  EXPECT_TRUE(ReleaseVersion::IsNewer({2, 10, 0}, {2, 2, 0}));  // numbers, not text
  EXPECT_FALSE(ReleaseVersion::IsNewer({2, 2, 0}, {2, 2, 0}));
  EXPECT_FALSE(ReleaseVersion::IsNewer({1, 99, 99}, {2, 2, 0}));
}

// ---- the request, against servers on 127.0.0.1 ----

class UpdateCheckTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Every test is left with an address that cannot reach the network and the default timeout.
    UpdateCheck::setAddressForTesting(QUrl(QStringLiteral("no-network:")));
    UpdateCheck::setTimeoutForTesting(0);
  }

  // Runs one check against `address` and returns its outcome.
  static std::optional<Outcome> checkAt(const QUrl& address, int waitMs = 8000) {
    UpdateCheck::setAddressForTesting(address);
    UpdateCheck check;
    QSignalSpy replied(&check, &UpdateCheck::Replied);
    // Start returns false when it does not send a request, and that is reported as nullopt.
    if (!check.Start()) return std::nullopt;
    // More than one Replied signal also gives nullopt, so a doubled reply fails the comparison.
    if (!waitForSignal(replied, waitMs) || replied.count() != 1) return std::nullopt;
    return replied.at(0).at(0).value<Outcome>();
  }
};

// Only a status-200 body that parses as a version is compared. Every other reply is Unreadable,
// even a 404 or 500 carrying a version, or a megabyte of digits. Each case must reach the server
// as exactly one GET of the release path.
TEST_F(UpdateCheckTest, RepliesAreComparedOnlyWhenTheyAreAStatus200VersionText) {
  const struct {
    const char* name;
    QByteArray response;
    Outcome expected;
  } cases[] = {
      {"newer", httpResponse(200, "2.3.0"), Outcome::Newer},
      {"newer by a number, not by text", httpResponse(200, "2.10.0"), Outcome::Newer},
      {"equal", httpResponse(200, "2.2.0"), Outcome::NotNewer},
      {"equal with a line end", httpResponse(200, "2.2.0\n"), Outcome::NotNewer},
      {"older", httpResponse(200, "2.1.9"), Outcome::NotNewer},
      {"404 with a version body", httpResponse(404, "9.9.9"), Outcome::Unreadable},
      {"500 with a version body", httpResponse(500, "9.9.9"), Outcome::Unreadable},
      {"garbage", httpResponse(200, "<html><body>Welcome!</body></html>"), Outcome::Unreadable},
      {"empty body", httpResponse(200, ""), Outcome::Unreadable},
      {"65 bytes", httpResponse(200, "2.3.0" + QByteArray(60, ' ')), Outcome::Unreadable},
      {"a megabyte", httpResponse(200, QByteArray(1 << 20, '7')), Outcome::Unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    localservers::HttpServer server(c.response);
    ASSERT_TRUE(server.listening());
    EXPECT_EQ(checkAt(server.url()), c.expected);
    EXPECT_EQ(server.requests, 1);
    EXPECT_EQ(server.lastRequestLine, "GET /Releases/ReleaseOrvalin.txt HTTP/1.1");
  }
}

// A refused connection fails at once. A silent server fails only after the 300 ms timeout, once
// its one request has arrived.
TEST_F(UpdateCheckTest, RefusedAndSilentServersFail) {
  {
    SCOPED_TRACE("connection refused");
    localservers::HttpServer server(httpResponse(200, "2.3.0"));
    const QUrl address = server.url();
    server.close();
    EXPECT_EQ(checkAt(address), Outcome::Failed);
  }
  {
    SCOPED_TRACE("time-out");
    UpdateCheck::setTimeoutForTesting(300);
    localservers::HttpServer server(std::nullopt);
    EXPECT_EQ(checkAt(server.url(), 5000), Outcome::Failed);
    EXPECT_EQ(server.requests, 1);
  }
}

TEST_F(UpdateCheckTest, AServerWithAnUntrustedCertificateIsNotBelieved) {
  // The test skips when there is no TLS backend or openssl could not make a certificate, because
  // the test has nothing to run against.
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "no TLS backend";
  localservers::UntrustedTlsServer server;
  if (!server.listening()) GTEST_SKIP() << "openssl could not make a certificate";

  // The server itself works: a client that trusts its certificate gets
  // through the handshake.
  {
    // A client given the certificate as its only CA completes the handshake. The Failed outcome
    // below must therefore come from the check not trusting the certificate, not from a broken
    // server.
    QSslSocket client;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates({server.certificate});
    client.setSslConfiguration(config);
    QSignalSpy encrypted(&client, &QSslSocket::encrypted);
    client.connectToHostEncrypted(QStringLiteral("127.0.0.1"), server.port());
    // The server runs in this thread: wait in the event loop, not blocking.
    ASSERT_TRUE(waitForSignal(encrypted, 8000)) << client.errorString().toStdString();
  }
  // The release check does not trust it, and so hears no "9.9.9".
  EXPECT_EQ(checkAt(server.url()), Outcome::Failed);
}

// While one request runs, a second Start returns false. Abort stops the check without ever
// emitting Replied, and afterwards Start sends again, here to a new address.
TEST_F(UpdateCheckTest, OneRequestAtATimeAndAnAbortedOneIsNeverReported) {
  localservers::HttpServer slow(std::nullopt);
  UpdateCheck::setAddressForTesting(slow.url());
  UpdateCheck check;
  QSignalSpy replied(&check, &UpdateCheck::Replied);
  ASSERT_TRUE(check.Start());
  EXPECT_TRUE(check.isRunning());
  EXPECT_FALSE(check.Start());  // the running request answers
  // The loop polls up to 5 seconds for the silent server to record the request before the test
  // aborts it.
  for (int i = 0; i < 100 && slow.requests < 1; ++i) QTest::qWait(50);
  ASSERT_EQ(slow.requests, 1);
  check.Abort();
  EXPECT_FALSE(check.isRunning());
  QTest::qWait(200);
  EXPECT_EQ(replied.count(), 0);
  EXPECT_EQ(slow.requests, 1);

  // After the abort the next check goes out again.
  localservers::HttpServer fast(httpResponse(200, "2.2.0"));
  UpdateCheck::setAddressForTesting(fast.url());
  ASSERT_TRUE(check.Start());
  ASSERT_TRUE(waitForSignal(replied, 8000));
  EXPECT_EQ(replied.at(0).at(0).value<Outcome>(), Outcome::NotNewer);
}

TEST_F(UpdateCheckTest, TheMakersReleaseFileIsTheAddressAndTheTestAddressFailsWithoutNetwork) {
  EXPECT_EQ(UpdateCheck::ReleaseFileAddress(),
            QUrl(QStringLiteral("https://www.orvalin.example/Releases/ReleaseOrvalin.txt")));
  // nullopt restores the real release address, so ServerName reports that address's host.
  UpdateCheck::setAddressForTesting(std::nullopt);
  EXPECT_EQ(UpdateCheck().ServerName(), QStringLiteral("www.orvalin.example"));
  // The address every other test runs with: no request leaves the machine.
  EXPECT_EQ(checkAt(QUrl(QStringLiteral("no-network:"))), Outcome::Failed);
}

}  // namespace
