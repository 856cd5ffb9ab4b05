/*
 * Tests the first-start dialog: the language it proposes from the system locale, what OK, the
 * close box, Escape, Return and Enter store and write, relabelling by the language popup, the
 * layout, dark mode and Run. The fixture points XDG_CONFIG_HOME at a temporary folder, so settings
 * are written to Orvalin/Orvalin.ini inside it. It resets the settings object and shared window
 * state, silences the system log, and records every message-box text, answering each with
 * Dismissed. TearDown deletes the dialog instance and undoes each of these steps. Tests read the
 * file back with readIni and compare it key by key.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "common/MyBaseWindow.h"
#include "core/MessageDialogBackend.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "mainwindow/FirstTimeWindow.h"
#include "mainwindow/MainMenuBar.h"
#include "platform/SystemLog.h"
#include "widgets/OrvalinMainCanvas.h"
#include "widgets/ProjectPictures.h"

namespace {

// The expected keys are compared as a vector, so both their order and their number must match what
// a close writes.
const std::vector<std::string>& kWrittenKeys = TestSupport::writtenSettingsKeys();


// Each test gets its own per-user settings folder, a fresh settings object
// and shared window state, and answers (and records) every message box.
class FirstTimeWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without the temporary folder the settings would go to the real user folder, so the test
    // stops here.
    ASSERT_TRUE(configDir.isValid());
    // The previous value is kept so TearDown can restore it for later tests.
    previousConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    MySettings::resetForTesting();
    MyBaseWindow::resetSharedStateForTesting();
    // Cleared so that a path set by an earlier test, as in the failed-write test, does not carry
    // over.
    RWfiles::sFilePath.clear();
    SystemLog::setSinkForTesting([](int, const char*, const QByteArray&) {});
    // Every box is recorded and dismissed at once, so no test waits on a modal dialog.
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      messages.push_back(request.message);
      return MessageDialogAnswer::Dismissed;
    });
  }
  void TearDown() override {
    // The dialog is deleted while the test hooks are still installed, and only then are they
    // reset.
    delete FirstTimeWindow::instance();
    FirstTimeWindow::setDriverForTesting({});
    MyBaseWindow::setDarkModeQueryForTesting({});
    qputenv("XDG_CONFIG_HOME", previousConfigHome);
    MySettings::resetForTesting();
    MyBaseWindow::resetSharedStateForTesting();
    RWfiles::sFilePath.clear();
    SystemLog::setSinkForTesting({});
    MessageDialogBackend::setForTesting({});
  }

  // Opens the dialog without a modal loop.
  FirstTimeWindow* open() {
    // show() and processEvents() are used instead of a modal run, so the test keeps control while
    // the dialog is visible.
    FirstTimeWindow* dialog = FirstTimeWindow::instance();
    dialog->show();
    QApplication::processEvents();
    return dialog;
  }

  QString iniPath() const { return configDir.path() + QStringLiteral("/Orvalin/Orvalin.ini"); }

  // A missing file gives an empty Document, so each value() call returns the default the test
  // passes in.
  MySettings::Document readIni() const {
    QFile file(iniPath());
    if (!file.open(QIODevice::ReadOnly)) return MySettings::Document();
    return MySettings::ParseDocument(QString::fromUtf8(file.readAll()));
  }

  QTemporaryDir configDir;
  QByteArray previousConfigHome;
  std::vector<QString> messages;
};

// ---- proposal from the system locale ----

struct Proposal {
  // The locale name set for the test, also used as the parameter's printed name.
  const char* systemLocale;
  const char* code;   // what the dialog proposes and stores
  const char* row;    // selected popup row
  QPixmap (*flag)();  // flag shown
  const char* title;  // window title in that language
};

// gtest prints only the locale when a parameterized case fails.
void PrintTo(const Proposal& p, std::ostream* os) { *os << p.systemLocale; }

class FirstTimeWindowProposal : public FirstTimeWindowTest, public ::testing::WithParamInterface<Proposal> {};

TEST_P(FirstTimeWindowProposal, ProposesTheSystemLanguageAndStoresItOnOK) {
  const Proposal& p = GetParam();
  // The locale is set only for this test's scope. ProjectPictures is reset so that filesRead()
  // lists only what this dialog loads.
  TestSupport::ScopedSystemLocale system(QString::fromLatin1(p.systemLocale));
  ProjectPictures::resetForTesting();
  FirstTimeWindow* dialog = open();
  // Of the flags only the one shown is read.
  const QString shownFlag = p.flag == &ProjectPictures::nl   ? QStringLiteral("nl")
                            : p.flag == &ProjectPictures::de ? QStringLiteral("de")
                                                             : QStringLiteral("us");
  for (const QString& file : ProjectPictures::filesRead())
    EXPECT_TRUE(file.startsWith(shownFlag)) << file.toStdString();
  EXPECT_FALSE(ProjectPictures::filesRead().isEmpty());

  EXPECT_EQ(MyBaseWindow::Language, QString::fromLatin1(p.code));
  EXPECT_EQ(MySettings::getInstance().Language, QString::fromLatin1(p.code));
  EXPECT_EQ(dialog->popLanguage()->currentText(), QString::fromUtf8(p.row));
  ASSERT_FALSE(p.flag().isNull());
  // Equal cache keys mean the canvas shows the same pixmap the flag function returns, not just a
  // look-alike.
  EXPECT_EQ(dialog->cnvLang()->Backdrop().cacheKey(), p.flag().cacheKey());
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8(p.title));
  const QString lang = QString::fromLatin1(p.code);
  EXPECT_EQ(dialog->grpPreferences()->title(), FirstTimeWindow::kProposedSettings(lang));
  EXPECT_EQ(dialog->chkSaveSettingsAtExit()->text(), MyBaseWindow::kSaveConfigAtExit(lang));
  EXPECT_EQ(dialog->optUnits()->item(0)->text(), MyBaseWindow::kSIUnits(lang));
  EXPECT_EQ(dialog->optUnits()->item(1)->text(), MyBaseWindow::kImperialUnits(lang));
  // The instruction's two lines, shown as two lines.
  EXPECT_EQ(dialog->lblInstruction()->text(),
            FirstTimeWindow::kInstruction(lang).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  EXPECT_TRUE(dialog->lblInstruction()->text().contains(QLatin1Char('\n')));

  // OK hides the dialog and writes the proposed code, including a code such as it that has no
  // texts of its own.
  QTest::mouseClick(dialog->cmdOKClose(), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(readIni().value("Language", std::string()), p.code);
  EXPECT_TRUE(messages.empty());
}

// Each case is named after its locale, for example nl_BE, in the test list.
INSTANTIATE_TEST_SUITE_P(
    Locales, FirstTimeWindowProposal,
    ::testing::Values(Proposal{"de_DE", "de", "Deutsch", &ProjectPictures::de, "Einstellungen beim ersten Start"},
                      Proposal{"nl_BE", "nl", "Nederlands", &ProjectPictures::nl, "Instellingen bij eerste start"},
                      Proposal{"en_GB", "en", "English", &ProjectPictures::us, "First Time Settings"},
                      // A language the program has no texts for is kept as it is.
                      Proposal{"it_IT", "it", "English", &ProjectPictures::us, "First Time Settings"}),
    [](const ::testing::TestParamInfo<Proposal>& info) { return std::string(info.param.systemLocale); });

// ---- closing: OK, close box and Escape store and write the same ----

enum class ClosePath { OK, CloseBox, Escape };

struct Closing {
  ClosePath path;
  // false keeps the proposal of SI units and saving at exit.
  bool changeChoices;  // imperial units and no saving at exit instead of the proposal
};

// Builds names such as Escape_ImperialNoSave, used both as the parameter name and when a case is
// printed.
std::string NameOf(const Closing& c) {
  const char* path = c.path == ClosePath::OK ? "OK" : c.path == ClosePath::CloseBox ? "CloseBox" : "Escape";
  return std::string(path) + (c.changeChoices ? "_ImperialNoSave" : "_AsProposed");
}
void PrintTo(const Closing& c, std::ostream* os) { *os << NameOf(c); }

class FirstTimeWindowClosing : public FirstTimeWindowTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(FirstTimeWindowClosing, StoresAndWritesTheChoices) {
  const Closing& c = GetParam();
  // The menu starts with the opposite of what the dialog must leave.
  SettingsSaveAtExit()->setChecked(c.changeChoices);
  SettingsMetric()->setChecked(c.changeChoices);
  SettingsImperial()->setChecked(!c.changeChoices);

  FirstTimeWindow* dialog = open();
  EXPECT_TRUE(dialog->chkSaveSettingsAtExit()->isChecked());
  EXPECT_EQ(dialog->optUnits()->SelectedIndex(), 0);
  if (c.changeChoices) {
    QTest::mouseClick(dialog->optUnits()->item(1), Qt::LeftButton, {}, QPoint(5, 10));
    QTest::mouseClick(dialog->chkSaveSettingsAtExit(), Qt::LeftButton, {}, QPoint(5, 10));
    ASSERT_EQ(dialog->optUnits()->SelectedIndex(), 1);
    ASSERT_FALSE(dialog->chkSaveSettingsAtExit()->isChecked());
  }
  // The position is expected back as WindowLeft 123 and WindowTop 77.
  dialog->move(123, 77);
  // Taken just before closing, so the date the close stores falls within its days.
  const TestSupport::RunDays days;

  switch (c.path) {
    case ClosePath::OK:
      QTest::mouseClick(dialog->cmdOKClose(), Qt::LeftButton);
      break;
    case ClosePath::CloseBox:
      dialog->close();
      break;
    case ClosePath::Escape:
      QTest::keyClick(dialog, Qt::Key_Escape);
      break;
  }
  // Lets the close finish and the file be written before anything is read.
  QApplication::processEvents();

  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->settingsWritten());
  EXPECT_TRUE(messages.empty());
  const bool metric = !c.changeChoices;
  const bool saveAtExit = !c.changeChoices;

  const MySettings::Document doc = readIni();
  std::vector<std::string> keys;
  // Keys are collected in document order to compare with kWrittenKeys.
  for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, kWrittenKeys);
  EXPECT_EQ(doc.value("FirstStart", true), false);
  EXPECT_EQ(doc.value("Language", std::string()), "en");
  // Each default is the opposite of the expected value, so a missing key fails.
  EXPECT_EQ(doc.value("Metric", !metric), metric);
  EXPECT_EQ(doc.value("SettingsSaveAtExit", !saveAtExit), saveAtExit);
  const QString date = QString::fromStdString(doc.value("LastCheckForUpdate", std::string()));
  EXPECT_TRUE(days.contain(date)) << date.toStdString();
  EXPECT_EQ(doc.value("WindowLeft", 0), 123);
  EXPECT_EQ(doc.value("WindowTop", 0), 77);

  // The settings object holds what the file holds, and the menu agrees.
  const MySettings& prefs = MySettings::getInstance();
  EXPECT_FALSE(prefs.FirstStart);
  EXPECT_EQ(prefs.Metric, metric);
  EXPECT_EQ(prefs.SettingsSaveAtExit, saveAtExit);
  EXPECT_EQ(prefs.WindowLeft, 123);
  EXPECT_EQ(prefs.WindowTop, 77);
  EXPECT_EQ(SettingsSaveAtExit()->isChecked(), saveAtExit);
  EXPECT_EQ(SettingsMetric()->isChecked(), metric);
  EXPECT_EQ(SettingsImperial()->isChecked(), !metric);
}

INSTANTIATE_TEST_SUITE_P(AllPaths, FirstTimeWindowClosing,
                         ::testing::Values(Closing{ClosePath::OK, false}, Closing{ClosePath::OK, true},
                                           Closing{ClosePath::CloseBox, false}, Closing{ClosePath::CloseBox, true},
                                           Closing{ClosePath::Escape, false}, Closing{ClosePath::Escape, true}),
                         [](const ::testing::TestParamInfo<Closing>& info) { return NameOf(info.param); });

// After Return has written the file, the file is deleted. A close of the already closed dialog
// must not create it again.
TEST_F(FirstTimeWindowTest, ReturnPressesOKAndASecondCloseWritesNothing) {
  FirstTimeWindow* dialog = open();
  QTest::keyClick(dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog->isVisible());
  ASSERT_TRUE(QFile::exists(iniPath()));
  ASSERT_TRUE(QFile::remove(iniPath()));
  // A second close of the closed dialog writes nothing more.
  dialog->close();
  EXPECT_FALSE(QFile::exists(iniPath()));
}

// Return and Enter press the default button OK whatever control has the
// focus, also where the platform theme lets Return press a focused button
// (the GTK theme): the focused check box or radio button keeps its state.
TEST_F(FirstTimeWindowTest, ReturnAndEnterPressOKWhateverHasTheFocus) {
  // Each target names a control that takes the focus before the key is sent.
  struct Focus {
    const char* name;
    std::function<QWidget*(FirstTimeWindow&)> control;
  };
  const Focus targets[] = {
      {"SaveAtExit", [](FirstTimeWindow& d) -> QWidget* { return d.chkSaveSettingsAtExit(); }},
      {"SIUnits", [](FirstTimeWindow& d) -> QWidget* { return d.optUnits()->item(0); }},
      {"ImperialUnits", [](FirstTimeWindow& d) -> QWidget* { return d.optUnits()->item(1); }},
      {"Language", [](FirstTimeWindow& d) -> QWidget* { return d.popLanguage(); }},
      {"OK", [](FirstTimeWindow& d) -> QWidget* { return d.cmdOKClose(); }},
  };
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier}, {"Enter", Qt::Key_Enter, Qt::KeypadModifier}};

  for (const Focus& target : targets) {
    for (const auto& key : keys) {
      SCOPED_TRACE(std::string(target.name) + " " + key.name);
      // Each pass clears the settings, the path and the file, then shows a new active dialog, so
      // the file read afterwards comes from this pass alone.
      MySettings::resetForTesting();
      RWfiles::sFilePath.clear();
      QFile::remove(iniPath());
      FirstTimeWindow* dialog = FirstTimeWindow::instance();
      ASSERT_TRUE(TestSupport::showActive(dialog));
      QWidget* control = target.control(*dialog);
      control->setFocus();
      // Without this check, a key sent to a control that lacks the focus could pass the test for
      // the wrong reason.
      ASSERT_EQ(QApplication::focusWidget(), control);

      QTest::keyClick(control, key.key, key.modifiers);
      QApplication::processEvents();
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_TRUE(dialog->settingsWritten());
      // The proposal as it was: nothing was toggled on the way.
      const MySettings::Document doc = readIni();
      // The defaults are the opposite of the proposal, so any toggle on the way or a missing key
      // fails.
      EXPECT_EQ(doc.value("SettingsSaveAtExit", false), true);
      EXPECT_EQ(doc.value("Metric", false), true);
      EXPECT_EQ(doc.value("Language", std::string()), "en");
      // Deleting the dialog lets instance() build a new one in the next pass.
      delete dialog;
    }
  }
  EXPECT_TRUE(messages.empty());
}

// Extra and D1 are keys the dialog does not know, and they must survive the rewrite. Metric false
// in the file is replaced by the proposal's true, and FirstStart becomes false.
TEST_F(FirstTimeWindowTest, KeepsUnknownKeysOfAnExistingSettingsFile) {
  ASSERT_TRUE(QDir().mkpath(configDir.path() + QStringLiteral("/Orvalin")));
  QFile file(iniPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"Extra": 5, "FirstStart": true, "Metric": false, "D1": 3.5})");
  file.close();

  FirstTimeWindow* dialog = open();
  // The proposal ignores the units in the file.
  EXPECT_EQ(dialog->optUnits()->SelectedIndex(), 0);
  dialog->close();

  const MySettings::Document doc = readIni();
  EXPECT_EQ(doc.value("Extra", 0), 5);
  EXPECT_EQ(doc.value("Metric", false), true);
  EXPECT_EQ(doc.value("D1", 0.0), 3.5);
  EXPECT_EQ(doc.value("FirstStart", true), false);
}

// The dialog still hides when writing fails, settingsWritten() reports false, and one message box
// is recorded. The in-memory settings still take the choices.
TEST_F(FirstTimeWindowTest, AFailedWriteIsReportedAndTheDialogStillCloses) {
  FirstTimeWindow* dialog = open();
  // Settings folder below a plain file: nothing can be created there.
  const QString blocker = configDir.path() + QStringLiteral("/not-a-folder");
  QFile file(blocker);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // This path lies below a plain file, so the folder it needs can never be created.
  RWfiles::sFilePath = blocker + QStringLiteral("/Orvalin");

  dialog->close();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->settingsWritten());
  EXPECT_FALSE(messages.empty());
  // The choices are kept in the settings object all the same.
  EXPECT_FALSE(MySettings::getInstance().FirstStart);
}

// ---- language popup ----

struct Choice {
  // A row in popup order, the code it selects and the flag it shows.
  int row;
  const char* code;
  QPixmap (*flag)();
};

TEST_F(FirstTimeWindowTest, ChoosingALanguageRelabelsTheDialogAndKeepsTheUnits) {
  FirstTimeWindow* dialog = open();
  ASSERT_EQ(dialog->popLanguage()->currentText(), QStringLiteral("English"));
  // Imperial units are chosen first, so each relabelling below can show that it keeps the unit
  // choice.
  QTest::mouseClick(dialog->optUnits()->item(1), Qt::LeftButton, {}, QPoint(5, 10));
  ASSERT_EQ(dialog->optUnits()->SelectedIndex(), 1);

  // A row selected from code switches nothing.
  dialog->popLanguage()->setCurrentIndex(0);
  EXPECT_EQ(MyBaseWindow::Language, QStringLiteral("en"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("First Time Settings"));

  // The arrow key on the popup is a choice of the user: English -> Français.
  dialog->popLanguage()->setCurrentIndex(1);
  dialog->popLanguage()->setFocus();
  QTest::keyClick(dialog->popLanguage(), Qt::Key_Down);
  EXPECT_EQ(dialog->popLanguage()->currentText(), QStringLiteral("Français"));
  EXPECT_EQ(MyBaseWindow::Language, QStringLiteral("fr"));
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Paramètres du premier démarrage"));
  EXPECT_EQ(dialog->optUnits()->SelectedIndex(), 1);

  const Choice choices[] = {{0, "de", &ProjectPictures::de},
                            {1, "en", &ProjectPictures::us},
                            {2, "fr", &ProjectPictures::fr},
                            {3, "nl", &ProjectPictures::nl},
                            {4, "es", &ProjectPictures::es}};
  for (const Choice& choice : choices) {
    SCOPED_TRACE(choice.code);
    const QString lang = QString::fromLatin1(choice.code);
    dialog->popLanguage()->setCurrentIndex(choice.row);
    // activated is emitted by hand, as a user's choice would do, for each row in the order de, en,
    // fr, nl, es.
    Q_EMIT dialog->popLanguage()->activated(choice.row);
    EXPECT_EQ(MyBaseWindow::Language, lang);
    EXPECT_EQ(dialog->popLanguage()->currentIndex(), choice.row);
    EXPECT_EQ(dialog->cnvLang()->Backdrop().cacheKey(), choice.flag().cacheKey());
    EXPECT_EQ(dialog->windowTitle(), FirstTimeWindow::kFirstTimeSettings(lang));
    EXPECT_EQ(dialog->grpPreferences()->title(), FirstTimeWindow::kProposedSettings(lang));
    EXPECT_EQ(dialog->chkSaveSettingsAtExit()->text(), MyBaseWindow::kSaveConfigAtExit(lang));
    EXPECT_EQ(dialog->optUnits()->item(0)->text(), MyBaseWindow::kSIUnits(lang));
    EXPECT_EQ(dialog->optUnits()->item(1)->text(), MyBaseWindow::kImperialUnits(lang));
    // The language's own word for OK, as in Qt's dialogs.
    EXPECT_EQ(dialog->cmdOKClose()->text(),
              lang == QLatin1String("es") ? QStringLiteral("Aceptar") : QStringLiteral("OK"));
    EXPECT_EQ(dialog->optUnits()->SelectedIndex(), 1);
    // Relabelled items keep the dialog's font size.
    EXPECT_EQ(MyBaseWindow::DesignFontSize(dialog->optUnits()->item(1)->font()), 12);
  }

  // The last choice was es, so the close writes es together with the imperial choice kept
  // throughout.
  dialog->close();
  const MySettings::Document doc = readIni();
  EXPECT_EQ(doc.value("Language", std::string()), "es");
  EXPECT_EQ(doc.value("Metric", true), false);
  EXPECT_TRUE(messages.empty());
}

// Return in the language popup's open list chooses the row it is on and
// leaves the dialog open in that language: the choice is seen, and the other
// proposals can still be changed before OK.
TEST_F(FirstTimeWindowTest, ReturnInTheOpenLanguageListChoosesTheRowAndKeepsTheDialogOpen) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier}, {"Enter", Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.name);
    MySettings::resetForTesting();
    RWfiles::sFilePath.clear();
    QFile::remove(iniPath());
    FirstTimeWindow* dialog = FirstTimeWindow::instance();
    ASSERT_TRUE(TestSupport::showActive(dialog));
    // In the open list, Return chooses the current row and closes the list without pressing OK.
    QComboBox* popup = dialog->popLanguage();
    ASSERT_EQ(popup->currentText(), QStringLiteral("English"));
    popup->setFocus();
    popup->showPopup();
    QAbstractItemView* list = popup->view();
    // Keys are sent only after the list's window is exposed, because before that they would miss
    // the list.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    // English -> Français -> Nederlands, then Return on the open list.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, key.key, key.modifiers);
    QApplication::processEvents();

    // The list is closed, but the dialog stays open and nothing has been written. The language has
    // already switched to nl.
    EXPECT_FALSE(list->window()->isVisible());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->settingsWritten());
    EXPECT_EQ(popup->currentText(), QStringLiteral("Nederlands"));
    EXPECT_EQ(MyBaseWindow::Language, QStringLiteral("nl"));
    EXPECT_EQ(dialog->windowTitle(), FirstTimeWindow::kFirstTimeSettings(QStringLiteral("nl")));

    // The list closed, Return presses OK again.
    QTest::keyClick(popup, key.key, key.modifiers);
    QApplication::processEvents();
    EXPECT_FALSE(dialog->isVisible());
    // The second Return goes to the closed popup, presses OK and writes nl.
    EXPECT_EQ(readIni().value("Language", std::string()), "nl");
    delete dialog;
  }
  EXPECT_TRUE(messages.empty());
}

// ---- look ----

TEST_F(FirstTimeWindowTest, ControlsSitWhereDesignedInWindowCoordinates) {
  FirstTimeWindow* dialog = open();
  EXPECT_EQ(dialog->size(), QSize(470, 241));
  // An equal minimum and maximum size keeps the dialog at a fixed 470 by 241.
  EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
  EXPECT_TRUE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(dialog->palette().color(QPalette::Window), QColor(160, 190, 240));

  struct Expected {
    QWidget* control;
    QRect rect;
  };
  const Expected expected[] = {
      {dialog->grpPreferences(), QRect(10, 47, 450, 148)},
      {dialog->chkSaveSettingsAtExit(), QRect(30, 70, 377, 20)},
      {dialog->optUnits(), QRect(30, 100, 155, 40)},
      {dialog->popLanguage(), QRect(68, 155, 179, 29)},
      {static_cast<QWidget*>(dialog->cnvLang()), QRect(33, 160, 25, 25)},
      {dialog->lblInstruction(), QRect(19, 10, 438, 40)},
      {dialog->cmdOKClose(), QRect(360, 205, 100, 26)},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.control->objectName().toStdString());
    // mapTo the dialog gives positions in window coordinates, so controls inside the group box are
    // measured from the same origin as the others.
    EXPECT_EQ(QRect(e.control->mapTo(dialog, QPoint(0, 0)), e.control->size()), e.rect);
  }
  for (QWidget* w : {static_cast<QWidget*>(dialog->grpPreferences()), static_cast<QWidget*>(dialog->popLanguage()),
                     static_cast<QWidget*>(dialog->lblInstruction()), static_cast<QWidget*>(dialog->cmdOKClose()),
                     static_cast<QWidget*>(dialog->optUnits()->item(0))}) {
    EXPECT_EQ(MyBaseWindow::DesignFontSize(w->font()), 12) << w->objectName().toStdString();
  }
  EXPECT_TRUE(dialog->cmdOKClose()->isDefault());
  EXPECT_EQ(dialog->cmdOKClose()->text(), QStringLiteral("OK"));
  // One popup row for each of the five languages.
  EXPECT_EQ(dialog->popLanguage()->count(), 5);
}

TEST_F(FirstTimeWindowTest, DarkModeDarkensTheBackgroundAndGivesTheInstructionAColourThatReads) {
  // The query is forced to true, so dark mode applies on any desktop.
  MyBaseWindow::setDarkModeQueryForTesting([] { return true; });
  FirstTimeWindow* dialog = open();
  EXPECT_EQ(dialog->palette().color(QPalette::Window), MyBaseWindow::DarkBackground());
  // The test desktop's black text does not read on the dark blue.
  EXPECT_EQ(dialog->lblInstruction()->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// ---- the entry the main window uses ----

TEST_F(FirstTimeWindowTest, RunReturnsAfterTheDialogClosedAndLeavesNoInstance) {
  // A QPointer becomes null when its dialog is deleted, so seen.isNull() after Run proves that Run
  // left no instance.
  QPointer<FirstTimeWindow> seen;
  FirstTimeWindow::setDriverForTesting([&](FirstTimeWindow& dialog) {
    seen = &dialog;
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(FirstTimeWindow::instance(), &dialog);
    // Left open: Run closes it as the close box would.
  });
  // The driver runs while the dialog is shown and leaves it open. Run then closes it, and the
  // written file holds FirstStart false.
  EXPECT_TRUE(FirstTimeWindow::Run());
  EXPECT_TRUE(seen.isNull());
  EXPECT_FALSE(readIni().value("FirstStart", true));
  EXPECT_TRUE(messages.empty());
}

}  // namespace
