// A switch of language from the Settings menu relabels every open window at
// once, and what opens afterwards opens in the new language.

#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include "reports/QuickHelp.h"
#include "reports/RtfTextWindow.h"
#include "workflow/LifecycleFixture.h"

namespace lifecycle {
namespace {

class LanguageSwitchTest : public LifecycleTest {
 protected:
  void TearDown() override {
    if (!help.isNull()) delete help.data();
    RtfTextWindow::setDriverForTesting({});
    LifecycleTest::TearDown();
  }

  LifeWindow& startInEnglish() {
    writeIni(storedSettings());
    return open();
  }

  static QString shownHelp(const QString& lang) {
    return QuickHelp::DisplayText(QuickHelp::kQuickHelpTxt(lang));
  }

  QPointer<QuickHelp> help;
};

TEST_F(LanguageSwitchTest, OpenQuickHelpFollowsEverySwitchAtOnce) {
  LifeWindow& w = startInEnglish();
  w.menuItem(QStringLiteral("hlpQuickHelp"))->trigger();
  help = QuickHelp::instance();
  ASSERT_EQ(help->windowTitle(), QStringLiteral("Quick Help"));

  const struct {
    const char* item;
    const char* code;
  } switches[] = {{"SettingsGerman", "de"},
                  {"SettingsDutch", "nl"},
                  {"SettingsSpanish", "es"},
                  {"SettingsFrench", "fr"},
                  {"SettingsEnglish", "en"}};
  for (const auto& s : switches) {
    SCOPED_TRACE(s.item);
    const QString lang = QString::fromLatin1(s.code);
    w.menuItem(QString::fromLatin1(s.item))->trigger();
    ASSERT_FALSE(help.isNull());
    EXPECT_EQ(help->windowTitle(), MyBaseWindow::kQuickHelp(lang));
    EXPECT_EQ(help->txaQuickHelp()->toPlainText(), shownHelp(lang));
    EXPECT_EQ(w.cmdExit->text(), MyBaseWindow::kClose(lang));
  }
  // Still the one window it was.
  EXPECT_EQ(QuickHelp::instance(), help.data());
  EXPECT_TRUE(errorReports.empty());
}

TEST_F(LanguageSwitchTest, WindowsAndMessagesOpenedAfterASwitchUseTheNewLanguage) {
  LifeWindow& w = startInEnglish();
  w.menuItem(QStringLiteral("SettingsGerman"))->trigger();
  const QString de = QStringLiteral("de");

  w.menuItem(QStringLiteral("hlpQuickHelp"))->trigger();
  help = QuickHelp::instance();
  EXPECT_EQ(help->windowTitle(), MyBaseWindow::kQuickHelp(de));
  EXPECT_EQ(help->txaQuickHelp()->toPlainText(), shownHelp(de));

  bool opened = false;
  RtfTextWindow::setDriverForTesting([&](RtfTextWindow& document) {
    opened = true;
    EXPECT_EQ(document.windowTitle(), RtfTextWindow::kWindowTitle(de));
    EXPECT_EQ(document.cmdSave()->text(), RtfTextWindow::kSave(de));
    EXPECT_EQ(document.cmdCancel()->text(), MyBaseWindow::kCancel(de));
    // The window is modal, so only the program could switch now; its title
    // and buttons would follow, the document keeps its words.
    const QString text = document.txaRtf()->toPlainText();
    w.menuItem(QStringLiteral("SettingsFrench"))->trigger();
    EXPECT_EQ(document.windowTitle(), RtfTextWindow::kWindowTitle(QStringLiteral("fr")));
    EXPECT_EQ(document.cmdSave()->text(), RtfTextWindow::kSave(QStringLiteral("fr")));
    EXPECT_EQ(document.txaRtf()->toPlainText(), text);
    w.menuItem(QStringLiteral("SettingsGerman"))->trigger();
  });
  w.menuItem(QStringLiteral("MakeDocument"))->trigger();
  EXPECT_TRUE(opened);

  // A question asked from now on has its own button in German too.
  ASSERT_NE(w.messageBox(), nullptr);
  EXPECT_EQ(w.messageBox()->Language, de);
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace lifecycle
