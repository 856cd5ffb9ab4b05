/*
 * Exercises the global error handler and its helpers with every outside effect replaced. SetUp
 * installs three seams: a log sink that records each report and can throw at a chosen count, a
 * message-dialog backend that records each request and answers through the replaceable answer
 * function, and a file-opener starter that records each URL and can call its failure callback.
 * Tests call HandleException, SendMail or Handled, then check the recorded log lines, dialog
 * requests and URLs. TearDown clears the main window and sets all three seams to empty functions,
 * so no test's hooks carry over into the next.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QSysInfo>
#include <QTextCursor>
#include <QTextEdit>
#include <QUrl>
#include <QUrlQuery>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <vector>

#include "common/App.h"
#include "common/DesktopServices.h"
#include "common/MainWindowRegistry.h"
#include "core/Globals.h"
#include "core/MessageDialogBackend.h"
#include "platform/LocalFileOpener.h"
#include "platform/SystemLog.h"

namespace {

// Shared location string; the report quotes it inside its first sentence.
const QString kLocation = QStringLiteral("EditMaterial.cmdRemove.Pressed");

// Builds the report the handler should produce: the exception type, the quoted location, the OS
// name Qt reports, the window title and the progress number, each line ended by LF. For example,
// type std::runtime_error with progress 20 ends in the line "Position: 20".
QString expectedReport(const QString& type, const QString& location, int progress, const QString& title) {
  return QStringLiteral("An exception of type ") + type + QStringLiteral(" in:\n'") + location +
         QStringLiteral("' was caught.\n\nOS version: ") + QSysInfo::prettyProductName() + QStringLiteral("\n") +
         title + QStringLiteral("\nPosition: ") + QString::number(progress) + QStringLiteral("\n");
}

// Captures the log, answers every message box and records every opened URL.
class GlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registered window's title becomes the report's title line and, in the mail, its subject.
    mainWindow.setWindowTitle(QStringLiteral("Orvalin - 2.2.0 "));
    MainWindowRegistry::setMainWindow(&mainWindow);
    // The sink throws when the log already holds failLogAt entries. With failLogAt 0 the first
    // write fails, and with 1 the second fails; the default -1 never equals a size.
    SystemLog::setSinkForTesting([this](int, const char*, const QByteArray& text) {
      if (failLogAt == static_cast<int>(log.size())) throw std::runtime_error("log unavailable");
      log.push_back(QString::fromUtf8(text));
    });
    // The request is recorded before the answer is computed, so a box whose answer throws still
    // counts in boxes.
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      boxes.push_back(request);
      return answer(request);
    });
    // Replaces launching the desktop opener. It checks for xdg-open with one argument and decodes
    // that argument strictly as an encoded URL, so a badly escaped link fails to parse. It calls
    // onFailure when openSucceeds is false.
    LocalFileOpener::setStarterForTesting(
        [this](const QString& program, const QStringList& arguments, const std::function<void()>& onFailure) {
          EXPECT_EQ(program, QStringLiteral("xdg-open"));
          EXPECT_EQ(arguments.size(), 1);
          urls.push_back(QUrl::fromEncoded(arguments.value(0).toLatin1(), QUrl::StrictMode));
          if (!openSucceeds) onFailure();
        });
  }
  void TearDown() override {
    // The registry is cleared before the member widget is destroyed, and every seam from SetUp is
    // emptied so nothing captured here reaches later tests.
    MainWindowRegistry::setMainWindow(nullptr);
    SystemLog::setSinkForTesting({});
    MessageDialogBackend::setForTesting({});
    LocalFileOpener::setStarterForTesting({});
  }

  QWidget mainWindow;
  std::vector<QString> log;
  std::vector<MessageDialogRequest> boxes;
  std::vector<QUrl> urls;
  // By default every box answers with its second button, which on the report box is Cancel, so no
  // mail link opens unless a test changes this.
  std::function<MessageDialogAnswer(const MessageDialogRequest&)> answer = [](const MessageDialogRequest&) {
    return MessageDialogAnswer::SecondButton;
  };
  bool openSucceeds = true;
  int failLogAt = -1;
};

TEST_F(GlobalsTest, ReportIsLoggedAndShownWithTheMailOffer) {
  // The handler returns true once the report has been logged and shown.
  EXPECT_TRUE(Globals::HandleException(Globals::NilObjectException("x"), kLocation, 20));
  const QString report = QStringLiteral(
                             "An exception of type Globals::NilObjectException in:\n"
                             "'EditMaterial.cmdRemove.Pressed' was caught.\n"
                             "\n"
                             "OS version: ") +
                         QSysInfo::prettyProductName() +
                         QStringLiteral(
                             "\n"
                             "Orvalin - 2.2.0 \n"
                             "Position: 20\n");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], report);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message, report);
  // Kind 1 is the caution icon, the same number the message box gives the name "CautionIcon".
  EXPECT_EQ(boxes[0].iconKind, 1);
  EXPECT_EQ(boxes[0].actionCaption, QStringLiteral("Mail www.orvalin.example"));
  EXPECT_TRUE(boxes[0].secondVisible);
  EXPECT_EQ(boxes[0].secondCaption, QStringLiteral("Cancel"));
  // The default SecondButton answer refuses the mail offer, so nothing is opened.
  EXPECT_TRUE(urls.empty());
}

TEST_F(GlobalsTest, OnlyTheMailButtonOpensTheLink) {
  // Pairs each answer with the number of links it should open; only ActionButton, the mail
  // caption, opens one.
  const struct {
    MessageDialogAnswer answer;
    size_t opened;
  } cases[] = {{MessageDialogAnswer::ActionButton, 1},
               {MessageDialogAnswer::SecondButton, 0},
               {MessageDialogAnswer::Dismissed, 0}};
  for (const auto& c : cases) {
    urls.clear();
    // Captures c by reference, which holds because the handler calls the answer within this same
    // iteration.
    answer = [&](const MessageDialogRequest&) { return c.answer; };
    EXPECT_TRUE(Globals::HandleException(std::runtime_error("x"), kLocation, 0));
    EXPECT_EQ(urls.size(), c.opened);
  }
}

// Characters that mean something in a link ("&", "#", "?", "+", "%") and
// non-ASCII text must arrive in the mail as they were in the report.
TEST_F(GlobalsTest, AcceptedMailLinkDecodesBackToTheReport) {
  answer = [](const MessageDialogRequest&) { return MessageDialogAnswer::ActionButton; };
  mainWindow.setWindowTitle(QStringLiteral("Orvalin - 2.2.0 "));
  // The location holds link-significant characters, percent sequences and accented letters, so the
  // query must survive a strict decode unchanged.
  const QString location = QStringLiteral("Odd.Place&body=x#frag?q+1 50% \u00e9t\u00e9 %0");
  EXPECT_TRUE(Globals::HandleException(std::runtime_error("x"), location, 20));
  ASSERT_EQ(urls.size(), 1u);
  const QUrl& url = urls[0];
  EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
  EXPECT_EQ(url.path(), QStringLiteral("info@orvalin.example"));
  const QUrlQuery query(url);
  // Exactly two items, subject and body, shows that no character of the location split off an
  // extra query item.
  ASSERT_EQ(query.queryItems().size(), 2);
  EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QStringLiteral("Orvalin - 2.2.0 "));
  QString report = expectedReport(QStringLiteral("std::runtime_error"), location, 20, mainWindow.windowTitle());
  // The mail body uses CRLF line ends, so the expected report is converted before the comparison.
  report.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
            QStringLiteral("Hi Taver,\r\n\r\n") + report + QStringLiteral("\r\n\r\n\r\nKind Regards,\r\n"));
}

TEST_F(GlobalsTest, MailLinkWithEmptyBodyHoldsOnlyTheGreeting) {
  // With an empty body, only the greeting and the closing remain, with the empty report between
  // them.
  Globals::SendMail(QString(), QStringLiteral("en"));
  ASSERT_EQ(urls.size(), 1u);
  EXPECT_EQ(QUrlQuery(urls[0]).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
            QStringLiteral("Hi Taver,\r\n\r\n\r\n\r\nKind Regards,\r\n"));
  // A successful open shows no box.
  EXPECT_TRUE(boxes.empty());
}

// No mail program: the same caution as any opener that fails, naming the
// maker's address in the language of the windows, not a program fault.
TEST_F(GlobalsTest, MailLinkThatCannotBeOpenedIsNamedInACaution) {
  answer = [](const MessageDialogRequest&) { return MessageDialogAnswer::ActionButton; };
  // The starter now calls onFailure, which should produce a caution box naming the mailto link.
  openSucceeds = false;
  EXPECT_TRUE(Globals::HandleException(std::runtime_error("x"), kLocation, 10));
  // The first box is the report and the second is the caution about the link.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[1].message, QStringLiteral("The desktop could not open:\nmailto:info@orvalin.example"));
  EXPECT_EQ(boxes[1].iconKind, 1);
  EXPECT_EQ(boxes[1].actionCaption, QStringLiteral("OK"));
  EXPECT_FALSE(boxes[1].secondVisible);

  boxes.clear();
  // The same failure through SendMail in German uses the localised template from kCouldNotOpen,
  // filled with the link.
  Globals::SendMail(QString(), QStringLiteral("de"));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].message,
            Globals::kCouldNotOpen(QStringLiteral("de")).arg(QStringLiteral("mailto:info@orvalin.example")));
  EXPECT_EQ(boxes[0].iconKind, 1);
  EXPECT_EQ(log.size(), 1u);  // only the report of the first error
}

TEST_F(GlobalsTest, NoMainWindowMeansTheDesignedTitleAndNoWindowIsCreated) {
  // With no registered window, the title line falls back to a fixed program name, and the handler
  // must not create a window to obtain one.
  MainWindowRegistry::setMainWindow(nullptr);
  Globals::HandleException(std::runtime_error("x"), kLocation, 20);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], expectedReport(QStringLiteral("std::runtime_error"), kLocation, 20, QStringLiteral("Orvalin")));
  EXPECT_EQ(MainWindowRegistry::existingMainWindow(), nullptr);
}

TEST_F(GlobalsTest, ADestroyedMainWindowIsForgotten) {
  // The registry must notice that a raw widget was deleted, so existingMainWindow returns null
  // afterwards instead of a dangling pointer.
  auto* window = new QWidget;
  MainWindowRegistry::setMainWindow(window);
  EXPECT_EQ(MainWindowRegistry::existingMainWindow(), window);
  delete window;
  EXPECT_EQ(MainWindowRegistry::existingMainWindow(), nullptr);
}

// Once the report box exists, a failure behind it is answered with the
// fallback box naming the location, and the handler still returns true.
TEST_F(GlobalsTest, FailureAfterTheBoxExistedShowsTheFallbackBox) {
  const struct {
    const char* name;
    bool mailFails;  // mail accepted, the mail step itself raises
    int failLogAt;   // the nested report of a failing box cannot be logged
  } cases[] = {{"mail step fails", true, -1}, {"nested report fails", false, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    log.clear();
    failLogAt = c.failLogAt;
    if (c.mailFails) {
      // Replaces the title and mail hooks so the mail step throws after the report box has
      // answered ActionButton.
      Globals::setReportHooks({[] { return QStringLiteral("Orvalin - 2.2.0 "); },
                               [](const QString&) { throw std::runtime_error("mail step failed"); }});
    }
    // The report box is the only one with a second button. In the nested-report case it throws,
    // and because failLogAt is 1 the report of that failure cannot be logged, which leaves the
    // fallback box.
    answer = [&](const MessageDialogRequest& request) {
      const bool isReport = request.secondVisible;
      if (isReport && !c.mailFails) throw std::runtime_error("report box failed");
      return MessageDialogAnswer::ActionButton;
    };
    EXPECT_TRUE(Globals::HandleException(std::runtime_error("x"), QStringLiteral("RWfiles.ReadFile"), 30));
    // This runs before the assertions so a failing ASSERT cannot leave the throwing hooks in place
    // for later tests.
    DesktopServices::install();  // the real hooks again
    ASSERT_FALSE(boxes.empty());
    const MessageDialogRequest& fallback = boxes.back();
    // The fallback message joins its text and the location without a space.
    EXPECT_EQ(fallback.message, QStringLiteral("An unknown error occurred inRWfiles.ReadFile"));
    EXPECT_EQ(fallback.iconKind, 1);
    EXPECT_EQ(fallback.actionCaption, QStringLiteral("OK"));
    EXPECT_FALSE(fallback.secondVisible);
  }
}

TEST_F(GlobalsTest, AReportThatCannotBeLoggedRaisesANilObjectError) {
  // The first log write throws; the handler turns that into a NilObjectException and shows no box.
  failLogAt = 0;
  EXPECT_THROW(Globals::HandleException(std::runtime_error("x"), kLocation, 0), Globals::NilObjectException);
  EXPECT_TRUE(boxes.empty());
}

// A box that always fails reports its own failure; the nesting stops after
// two reports and the third is only logged.
TEST_F(GlobalsTest, NestedReportsOfAFailingBoxAreBounded) {
  // Every box throws, so each attempt to show a report triggers a report of its own failure.
  answer = [](const MessageDialogRequest&) -> MessageDialogAnswer { throw std::runtime_error("dialog broken"); };
  EXPECT_TRUE(Globals::HandleException(std::runtime_error("x"), kLocation, 20));
  // There are two boxes: the original report and the report of its failure. There are three log
  // lines, the third for the second box's failure, which is logged but not shown.
  EXPECT_EQ(boxes.size(), 2u);
  ASSERT_EQ(log.size(), 3u);
  // The nested report names the message box's method as its location.
  EXPECT_TRUE(log[1].contains(QStringLiteral("'MyMessageBox.ShowMsg' was caught.")));
  EXPECT_TRUE(urls.empty());
}

TEST_F(GlobalsTest, HandledMethodReportsTheProgressReachedAndReturnsItsEmptyResult) {
  // Handled runs the lambda with a progress counter. On an exception it reports the last value set
  // and returns a default-constructed result, here an empty QString.
  const QString result = Globals::Handled<QString>(QStringLiteral("MyBaseWindow.SortListBox"), [](int& progress) {
    progress = 3;  // a list column number
    throw std::out_of_range("row");
    return QStringLiteral("never");
  });
  EXPECT_EQ(result, QString());
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], expectedReport(QStringLiteral("std::out_of_range"), QStringLiteral("MyBaseWindow.SortListBox"), 3,
                                   mainWindow.windowTitle()));
}

namespace inner {
// Declared inside the anonymous namespace, so its demangled name carries both scopes.
struct CustomError : std::logic_error {
  using std::logic_error::logic_error;
};
}  // namespace inner

TEST(GlobalsTypeTest, FullClassNameWithNamespaces) {
  EXPECT_EQ(Globals::Type(std::runtime_error("x")), QStringLiteral("std::runtime_error"));
  EXPECT_EQ(Globals::Type(Globals::IOException("x")), QStringLiteral("Globals::IOException"));
  // Type returns the full demangled name, including the anonymous namespace as the demangler
  // spells it.
  EXPECT_EQ(Globals::Type(inner::CustomError("x")), QStringLiteral("(anonymous namespace)::inner::CustomError"));
}

TEST_F(GlobalsTest, AnErrorEscapingAnEventHandlerIsLoggedAndShownAndTheProgramGoesOn) {
  answer = [](const MessageDialogRequest&) { return MessageDialogAnswer::ActionButton; };
  // guardedNotify returns false when the callable throws, and logs a "was not handled" line that
  // includes the what() text.
  EXPECT_FALSE(App::guardedNotify([]() -> bool { throw std::logic_error("boom"); }));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_TRUE(log[0].startsWith(QStringLiteral("An exception of type std::logic_error was not handled: boom\n")));
  ASSERT_EQ(boxes.size(), 1u);
  // The box shows only the type, not the text, and has no second button, so no mail link opens
  // even though the answer is ActionButton.
  EXPECT_EQ(boxes[0].message, QStringLiteral("An exception of type std::logic_error was caught."));
  EXPECT_EQ(boxes[0].iconKind, 1);
  EXPECT_FALSE(boxes[0].secondVisible);
  EXPECT_TRUE(urls.empty());
  // A callable that returns normally passes its result through.
  EXPECT_TRUE(App::guardedNotify([] { return true; }));
}

TEST(AppTest, VersionDataWithoutAnAppObject) {
  // A plain TEST has no application object, so the version data must not depend on App::instance.
  EXPECT_EQ(App::instance(), nullptr);
  EXPECT_EQ(App::sVersion(), QStringLiteral("2.2.0 "));
  // The version keeps its trailing blank, so it is six characters long.
  EXPECT_EQ(App::sVersion().size(), 6);
  EXPECT_EQ(App::LatestVersion(), QStringLiteral("Orvalin - 2.2.0 "));
  EXPECT_EQ(App::StageCode(), 3);
  EXPECT_EQ(App::Description(), QStringLiteral("Calculate Flexure Hinges"));
  EXPECT_FALSE(App::ExecutableFile().isEmpty());
}

TEST(GlobalsFontTest, FontAvailableLooksAtEveryInstalledFont) {
  // A name that matches no installed family.
  EXPECT_FALSE(Globals::FontAvailable(QStringLiteral("No Such Font Orvalin 7")));
  const QStringList families = QFontDatabase::families();
  if (families.isEmpty()) GTEST_SKIP() << "no fonts installed";
  // Checking both the last and the first family shows the search covers the whole list.
  EXPECT_TRUE(Globals::FontAvailable(families.last()));
  EXPECT_TRUE(Globals::FontAvailable(families.first()));
}

TEST(GlobalsToBoldTest, MarksOnlyTheFirstOccurrenceWithoutTrailingBlanks) {
  QTextEdit area;
  // The first "Material: " starts at position 6, just after "Intro" and its line break.
  area.setPlainText(QStringLiteral("Intro\nMaterial: steel\nMaterial: again"));
  Globals::toBold(QStringLiteral("Material: "), &area);
  // Checks one character by placing the cursor just after it.
  auto boldAt = [&](int position) {
    QTextCursor cursor(area.document());
    cursor.setPosition(position + 1);  // the format of the character before the cursor
    return cursor.charFormat().fontWeight() == QFont::Bold;
  };
  const int first = 6;
  // The nine characters "Material:" are bold, but the trailing blank of the search text is not.
  for (int i = 0; i < 9; ++i) EXPECT_TRUE(boldAt(first + i)) << i;  // "Material:"
  EXPECT_FALSE(boldAt(first + 9));                                  // the blank after it
  EXPECT_FALSE(boldAt(0));
  // Position 22 is where the second "Material:" starts: 6, plus 15 for "Material: steel", plus 1
  // for its break.
  EXPECT_FALSE(boldAt(22));                          // the second "Material:"
  Globals::toBold(QStringLiteral("absent"), &area);  // marks nothing
}

TEST(GlobalsAddTest, AddsNegativeAmounts) {
  int value = 5;
  // Add updates the value in place, so 5 plus -7 gives -2.
  Globals::Add(value, -7);
  EXPECT_EQ(value, -2);
  EXPECT_EQ(Globals::kSlash(), QStringLiteral("/"));
}

}  // namespace
