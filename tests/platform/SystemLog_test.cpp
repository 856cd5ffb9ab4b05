/*
 * Checks that SystemLog::writeError hands each message to the log as the argument of a fixed "%s"
 * format at error priority. The percent sequences in the text therefore come through unchanged and
 * are never read as format directives.
 */
#include <gtest/gtest.h>
#include <syslog.h>

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/SystemLog.h"

namespace {

struct Entry {
  int priority;
  std::string format;
  QByteArray text;
};

class SystemLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Replaces the log with a sink that records every call, so each entry can be inspected;
    // TearDown clears the sink again with an empty function.
    SystemLog::setSinkForTesting([this](int priority, const char* format, const QByteArray& text) {
      entries.push_back({priority, format, text});
    });
  }
  void TearDown() override { SystemLog::setSinkForTesting({}); }
  std::vector<Entry> entries;
};

// A message is never used as the format: "%" sequences arrive as written and
// a multi-line report stays one entry.
TEST_F(SystemLogTest, OneErrorEntryWithTheTextAsArgumentOfAPercentSFormat) {
  const QString text = QStringLiteral("An exception of type X in:\n'%s %n %x 100%' was caught.\nPosition: 20 \u00fc\n");
  SystemLog::writeError(text);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].priority, LOG_ERR);
  EXPECT_EQ(entries[0].format, "%s");
  EXPECT_EQ(QString::fromUtf8(entries[0].text), text);
}

// No sink is set here, so the message reaches the system log; the test only checks that nothing
// crashes.
TEST(SystemLogRealTest, WritingToTheRealLogWithPercentSignsIsSafe) {
  SystemLog::writeError(QStringLiteral("Orvalin test entry %s %n %p %%"));
  SUCCEED();
}

}  // namespace
