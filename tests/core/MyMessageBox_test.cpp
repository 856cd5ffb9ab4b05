/*
 * Tests the program's message box wrapper through the dialog backend seam, then the real
 * QMessageBox backend. The fixture replaces the backend with a function that records each request
 * and returns the configured answer, or throws once when failNext is set. It also replaces the log
 * sink to capture error reports. The wrapper tests check icon names, captions, returned words and
 * the per-object don't-show-again state. The backend tests open real boxes and drive them from a
 * polling timer that acts once the box is the active modal widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/MessageDialogBackend.h"
#include "core/MyMessageBox.h"
#include "platform/SystemLog.h"
#include "widgets/DialogBackends.h"

namespace {

// Answers every dialog through the backend seam and records what was asked.
class MyMessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The request is recorded before anything else, so a call that throws still appears in shown.
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      shown.push_back(request);
      // failNext resets itself so only one call throws, and the report box shown for that failure
      // gets the normal answer.
      if (failNext) {
        failNext = false;
        throw std::runtime_error("dialog failed");
      }
      return answer;
    });
    SystemLog::setSinkForTesting(
        [this](int, const char*, const QByteArray& text) { reports.push_back(QString::fromUtf8(text)); });
  }
  void TearDown() override {
    MessageDialogBackend::setForTesting({});
    SystemLog::setSinkForTesting({});
  }

  MyMessageBox box;
  std::vector<MessageDialogRequest> shown;
  std::vector<QString> reports;
  // By default the action button is taken unless a test sets another answer.
  MessageDialogAnswer answer = MessageDialogAnswer::ActionButton;
  bool failNext = false;
};

TEST_F(MyMessageBoxTest, IconNames) {
  const struct {
    const char* name;
    int kind;
  } cases[] = {{"NoteIcon", 0}, {"CautionIcon", 1}, {"StopIcon", 2},   {"QuestionIcon", 3}, {"None", -1},
               {"", 0},         {"Warning", 0},     {"cautionicon", 0}};
  for (const auto& c : cases) {
    shown.clear();
    box.ShowMsg(QStringLiteral("m"), QString::fromLatin1(c.name), QStringLiteral("OK"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].iconKind, c.kind) << c.name;
  }
}

// The two-button form says "Yes" only for its action button, whatever the
// captions; every other way of closing gives the box's localised Cancel.
TEST_F(MyMessageBoxTest, TwoButtonForm) {
  // Each row gives the language, the action caption, whether the second button shows, and its
  // caption (empty means the box's localised Cancel). It then gives the answer, the caption
  // expected on the second button and the returned word.
  const struct {
    const char* language;
    const char* caption;
    bool secondVisible;
    const char* secondCaption;
    MessageDialogAnswer answer;
    const char* shownSecond;
    const char* result;
  } cases[] = {
      {"", "OK", true, "", MessageDialogAnswer::ActionButton, "Cancel", "Yes"},
      {"", "Mail www.orvalin.example", true, "", MessageDialogAnswer::ActionButton, "Cancel", "Yes"},
      {"", "Yes", true, "No", MessageDialogAnswer::SecondButton, "No", "Cancel"},
      {"", "OK", true, "", MessageDialogAnswer::Dismissed, "Cancel", "Cancel"},
      {"", "OK", false, "", MessageDialogAnswer::ActionButton, "Cancel", "Yes"},
      {"", "OK", false, "", MessageDialogAnswer::Dismissed, "Cancel", "Cancel"},
      {"nl", "OK", true, "", MessageDialogAnswer::SecondButton, "Annuleren", "Annuleren"},
      {"de", "Ja", true, "Nein", MessageDialogAnswer::Dismissed, "Nein", "Abbrechen"},
      {"xx", "OK", true, "", MessageDialogAnswer::Dismissed, "Cancel", "Cancel"},
  };
  for (const auto& c : cases) {
    shown.clear();
    // An empty or unknown language ("xx") gives English captions.
    box.Language = QString::fromLatin1(c.language);
    answer = c.answer;
    const QString result = box.ShowMsg(QStringLiteral("Question?"), QStringLiteral("QuestionIcon"),
                                       QString::fromUtf8(c.caption), c.secondVisible,
                                       QString::fromUtf8(c.secondCaption));
    SCOPED_TRACE(std::string(c.language) + "/" + c.caption + "/" + c.secondCaption);
    EXPECT_EQ(result, QString::fromUtf8(c.result));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, QStringLiteral("Question?"));
    EXPECT_EQ(shown[0].actionCaption, QString::fromUtf8(c.caption));
    EXPECT_EQ(shown[0].secondVisible, c.secondVisible);
    // The plain two-button form never makes the second button the default.
    EXPECT_FALSE(shown[0].secondIsDefault);
    if (c.secondVisible) {
      EXPECT_EQ(shown[0].secondCaption, QString::fromUtf8(c.shownSecond));
    }
  }
}

// A question whose careful answer is the second button makes that button
// the default one; the answers are those of the two-button form.
TEST_F(MyMessageBoxTest, TwoButtonFormWithTheSecondAsDefault) {
  // Pairs each answer with the returned word; both refusals give the localised Cancel of the box's
  // language.
  const struct {
    MessageDialogAnswer answer;
    const char* result;
  } cases[] = {{MessageDialogAnswer::ActionButton, "Yes"},
               {MessageDialogAnswer::SecondButton, "Annuler"},
               {MessageDialogAnswer::Dismissed, "Annuler"}};
  // With French, the returned refusal is the French Cancel, while the shown captions are exactly
  // those passed in.
  box.Language = QStringLiteral("fr");
  for (const auto& c : cases) {
    shown.clear();
    answer = c.answer;
    EXPECT_EQ(box.ShowMsgSecondDefault(QStringLiteral("Question ?"), QStringLiteral("NoteIcon"), QStringLiteral("Oui"),
                                       QStringLiteral("Non")),
              QString::fromUtf8(c.result));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].actionCaption, QStringLiteral("Oui"));
    EXPECT_TRUE(shown[0].secondVisible);
    EXPECT_EQ(shown[0].secondCaption, QStringLiteral("Non"));
    EXPECT_TRUE(shown[0].secondIsDefault);
  }
}

TEST_F(MyMessageBoxTest, OneButtonFormShowsOnlyTheActionButton) {
  box.ShowMsg(QStringLiteral("Saved."), QStringLiteral("NoteIcon"), QStringLiteral("OK"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].message, QStringLiteral("Saved."));
  EXPECT_EQ(shown[0].actionCaption, QStringLiteral("OK"));
  EXPECT_FALSE(shown[0].secondVisible);
}

// The form with a null fourth argument adds a don't-show-again second button, captioned in the
// box's language.
TEST_F(MyMessageBoxTest, DontShowAgainLastsForTheBoxObjectOnly) {
  box.Language = QStringLiteral("fr");
  // The action button, or closing the box another way, keeps the messages coming.
  for (MessageDialogAnswer a : {MessageDialogAnswer::ActionButton, MessageDialogAnswer::Dismissed}) {
    answer = a;
    box.ShowMsg(QStringLiteral("Added."), QStringLiteral("NoteIcon"), QStringLiteral("OK"), nullptr);
    EXPECT_TRUE(box.showAgain());
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_TRUE(shown[0].secondVisible);
  EXPECT_EQ(shown[0].secondCaption, QStringLiteral("Ne plus afficher"));

  // Choosing the second button turns showAgain off for this object.
  answer = MessageDialogAnswer::SecondButton;
  box.ShowMsg(QStringLiteral("Added."), QStringLiteral("NoteIcon"), QStringLiteral("OK"), nullptr);
  EXPECT_FALSE(box.showAgain());
  shown.clear();
  // Later don't-show-again calls on the same object show nothing, whatever their text or icon.
  box.ShowMsg(QStringLiteral("Other text"), QStringLiteral("CautionIcon"), QStringLiteral("OK"), nullptr);
  EXPECT_TRUE(shown.empty());
  // The other forms still show; a new box shows don't-show-again messages again.
  box.ShowMsg(QStringLiteral("One"), QStringLiteral("NoteIcon"), QStringLiteral("OK"));
  box.ShowMsg(QStringLiteral("Two"), QStringLiteral("NoteIcon"), QStringLiteral("OK"), true, QString());
  MyMessageBox fresh;
  fresh.ShowMsg(QStringLiteral("Added."), QStringLiteral("NoteIcon"), QStringLiteral("OK"), nullptr);
  // Three boxes are shown: the one-button, the two-button and the fresh object's. Creating the
  // fresh object leaves the old one's state unchanged.
  EXPECT_EQ(shown.size(), 3u);
  EXPECT_FALSE(box.showAgain());
}

TEST_F(MyMessageBoxTest, FailingDialogIsReportedAndTheQuestionCountsAsRefused) {
  // The progress marks where the failure happened: 20 in the one-button path, and 30 in both paths
  // that have a second button.
  const struct {
    int form;  // 1 one-button, 2 two-button, 3 don't-show-again
    int progress;
  } cases[] = {{1, 20}, {2, 30}, {3, 30}};
  for (const auto& c : cases) {
    reports.clear();
    // The first dialog call throws, and the handler's report box that follows gets Dismissed.
    failNext = true;
    answer = MessageDialogAnswer::Dismissed;  // the report box: mail offer not taken
    QString result = QStringLiteral("unset");
    if (c.form == 1) box.ShowMsg(QStringLiteral("m"), QStringLiteral("NoteIcon"), QStringLiteral("OK"));
    if (c.form == 2) {
      result = box.ShowMsg(QStringLiteral("m"), QStringLiteral("NoteIcon"), QStringLiteral("OK"), true, QString());
      // When its dialog fails, the two-button form returns an empty string rather than a caption.
      EXPECT_EQ(result, QString());
    }
    if (c.form == 3) {
      box.ShowMsg(QStringLiteral("m"), QStringLiteral("NoteIcon"), QStringLiteral("OK"), nullptr);
      // After a failed don't-show-again box, the messages keep coming.
      EXPECT_TRUE(box.showAgain());
    }
    ASSERT_EQ(reports.size(), 1u) << c.form;
    EXPECT_TRUE(reports[0].contains(QStringLiteral("'MyMessageBox.ShowMsg' was caught.")));
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("Position: ") + QString::number(c.progress) + "\n")) << c.form;
  }
}

// Runs `act` on the message box once it is the active modal widget.
void whenBoxIsShown(const std::function<void(QMessageBox*)>& act) {
  // The timer and clock live on the heap and are freed from the slot itself, because this function
  // returns before the box opens; the lambda copies the pointers and act.
  auto* poll = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  QObject::connect(poll, &QTimer::timeout, [poll, clock, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box && box->isVisible()) {
      poll->stop();
      poll->deleteLater();
      delete clock;
      act(box);
    } else if (clock->elapsed() > 5000) {  // never hang the test run
      // On timeout, any message box still open is closed so the blocking show call returns, and
      // then the failure is recorded.
      poll->stop();
      poll->deleteLater();
      delete clock;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* stray = qobject_cast<QMessageBox*>(w)) stray->done(0);
      }
      ADD_FAILURE() << "no message box appeared";
    }
  });
  // Polls every 10 ms; the timeouts are handled by the event loop of the modal box once it is
  // shown.
  poll->start(10);
}

// Returns the visible push button with exactly that caption, or null; hidden buttons are skipped.
QPushButton* buttonCaptioned(QMessageBox* box, const QString& caption) {
  for (QAbstractButton* button : box->buttons()) {
    if (button->text() == caption && button->isVisible()) return qobject_cast<QPushButton*>(button);
  }
  return nullptr;
}

// Return as the keyboard gives it: to the control that has the focus.
void pressReturn(QMessageBox* box) {
  // Falls back to the box itself when no widget has focus.
  QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_Return);
}

// The program's OK is the word of Qt's own dialogs in each language (Spanish
// "Aceptar"), so its boxes and Qt's speak alike.
TEST(MyMessageBoxCaptions, OKIsTheWordOfQtsOwnDialogsInEachLanguage) {
  const struct {
    const char* language;
    const char* ok;
  } cases[] = {{"en", "OK"}, {"nl", "OK"}, {"de", "OK"}, {"fr", "OK"}, {"es", "Aceptar"}};
  for (const auto& c : cases) {
    const QString language = QString::fromLatin1(c.language);
    // The program's own caption must match the table for every language.
    EXPECT_EQ(MyMessageBox::kOK(language), QString::fromUtf8(c.ok)) << c.language;
    QTranslator qts;
    const QString catalogue =
        QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath(QStringLiteral("qtbase_%1.qm").arg(language));
    // The comparison with Qt's catalogue runs only for non-English languages whose qtbase
    // catalogue loads, so a missing translation file does not fail the test.
    if (language != QLatin1String("en") && qts.load(catalogue)) {
      EXPECT_EQ(qts.translate("QPlatformTheme", "OK"), QString::fromUtf8(c.ok)) << c.language;
    }
  }
}

// One real QMessageBox, driven by its buttons and keys.
TEST(MessageDialogBackendTest, RealMessageBoxAnswers) {
  // The fields in order are message, icon kind, action caption, second visible and second caption;
  // secondIsDefault is set separately.
  MessageDialogRequest twoButtons{QStringLiteral("Question?"), 3, QStringLiteral("OK"), true, QStringLiteral("No")};
  MessageDialogRequest oneButton{QStringLiteral("Note."), 0, QStringLiteral("OK"), false, QString()};
  MessageDialogRequest secondDefault = twoButtons;
  secondDefault.secondIsDefault = true;
  const struct {
    const char* name;
    MessageDialogRequest request;
    std::function<void(QMessageBox*)> act;
    MessageDialogAnswer expected;
  } cases[] = {
      {"click action", twoButtons,
       [](QMessageBox* b) { QTest::mouseClick(buttonCaptioned(b, QStringLiteral("OK")), Qt::LeftButton); },
       MessageDialogAnswer::ActionButton},
      {"click second", twoButtons,
       [](QMessageBox* b) { QTest::mouseClick(buttonCaptioned(b, QStringLiteral("No")), Qt::LeftButton); },
       MessageDialogAnswer::SecondButton},
      {"Escape with two buttons", twoButtons, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); },
       MessageDialogAnswer::Dismissed},
      {"Return presses the action button", oneButton, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); },
       MessageDialogAnswer::ActionButton},
      {"Return presses the action button of a question", twoButtons, pressReturn, MessageDialogAnswer::ActionButton},
      {"Return presses the second button when it is the default", secondDefault, pressReturn,
       MessageDialogAnswer::SecondButton},
      {"click action when the second is the default", secondDefault,
       [](QMessageBox* b) { QTest::mouseClick(buttonCaptioned(b, QStringLiteral("OK")), Qt::LeftButton); },
       MessageDialogAnswer::ActionButton},
      {"Escape with one button", oneButton, [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); },
       MessageDialogAnswer::Dismissed},
      {"close box with one button", oneButton, [](QMessageBox* b) { b->close(); }, MessageDialogAnswer::Dismissed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QString seenText;
    int seenButtons = 0;
    // Queued before the blocking show call, so the checks and the action run inside the box's own
    // event loop.
    whenBoxIsShown([&](QMessageBox* box) {
      seenText = box->text();
      for (QAbstractButton* button : box->buttons()) seenButtons += button->isVisible() ? 1 : 0;
      QPushButton* defaultButton = buttonCaptioned(
          box, c.request.secondIsDefault ? QStringLiteral("No") : QStringLiteral("OK"));
      ASSERT_NE(defaultButton, nullptr);
      // The default button must also hold the focus, so Return picks the same button however the
      // theme treats it.
      EXPECT_TRUE(defaultButton->isDefault());
      // Themes that let Return press the focused button press it too.
      EXPECT_EQ(box->focusWidget(), defaultButton);
      c.act(box);
    });
    // Blocks until act closes the box, then returns the answer the backend maps from the button or
    // from dismissal.
    EXPECT_EQ(MessageDialogBackend::showWithQMessageBox(c.request), c.expected);
    EXPECT_EQ(seenText, c.request.message);
    // Counts only the visible buttons: two when the second is requested, otherwise one.
    EXPECT_EQ(seenButtons, c.request.secondVisible ? 2 : 1);
  }
}

}  // namespace

namespace {

// The program's messages break their lines with CR, which a label ignores:
// the box shows them as line feeds.
TEST(MessageDialogBackendTest, RealMessageBoxBreaksLinesAtCarriageReturns) {
  QString seenText;
  whenBoxIsShown([&](QMessageBox* box) {
    seenText = box->text();
    QTest::keyClick(box, Qt::Key_Escape);
  });
  // A lone CR and a CRLF each become one LF, and a double CR becomes two, as the expected text
  // shows.
  MessageDialogRequest request{QStringLiteral("Removed! Changes take effect\rafter\r\nApply.\r\rEnd"), 0,
                               QStringLiteral("OK"), false, QString()};
  MessageDialogBackend::showWithQMessageBox(request);
  EXPECT_EQ(seenText, QStringLiteral("Removed! Changes take effect\nafter\nApply.\n\nEnd"));
}

}  // namespace
