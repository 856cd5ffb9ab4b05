#include <gtest/gtest.h>

#include <QTest>

#include "platform/LocalFileOpener.h"

namespace {

// Runs a program through the opener's process step and reports whether a
// failure was reported once it had time to end.
int failuresOf(const QString& program, const QStringList& arguments) {
  int failures = 0;
  LocalFileOpener::Run(program, arguments, [&] { ++failures; });
  QTest::qWait(500);
  return failures;
}

TEST(LocalFileOpenerTest, AProcessThatCannotStartOrFailsIsReportedOnce) {
  EXPECT_EQ(failuresOf(QStringLiteral("true"), {}), 0);
  EXPECT_EQ(failuresOf(QStringLiteral("false"), {}), 1);
  EXPECT_EQ(failuresOf(QStringLiteral("/nonexistent/opener"), {}), 1);
  // The argument is one argument however it looks; "sh -c" would run a
  // command line, here the blank, quote and semicolon are just text.
  EXPECT_EQ(failuresOf(QStringLiteral("test"), {QStringLiteral("a b'; exit 0 #")}), 0);
  EXPECT_EQ(failuresOf(QStringLiteral("test"), {QStringLiteral("a b'; exit 0 #"), QStringLiteral("=")}), 1);
}

TEST(LocalFileOpenerTest, TheOpenerGetsTheAbsolutePathAsItsOneArgument) {
  QStringList seen;
  LocalFileOpener::setStarterForTesting([&](const QString& program, const QStringList& arguments,
                                            const std::function<void()>&) { seen = QStringList{program} + arguments; });
  LocalFileOpener::Open(QStringLiteral("/opt/my calc/-x #1/Help/EN/index.html"), [] {});
  EXPECT_EQ(seen, (QStringList{QStringLiteral("xdg-open"), QStringLiteral("/opt/my calc/-x #1/Help/EN/index.html")}));
  LocalFileOpener::Open(QStringLiteral("-rf"), [] {});
  ASSERT_EQ(seen.size(), 2);
  EXPECT_TRUE(seen[1].startsWith(QLatin1Char('/'))) << seen[1].toStdString();
}

}  // namespace
