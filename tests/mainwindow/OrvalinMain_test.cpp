#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <ostream>

#include "TestSupport.h"
#include "common/MainWindowRegistry.h"
#include "common/MyBaseWindow.h"
#include "mainwindow/FirstTimeWindow.h"
#include "mainwindow/MainMenuBar.h"
#include "mainwindow/OrvalinMain.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/OrvalinMainCanvas.h"
#include "widgets/ResultTextFieldStiffness.h"

// Readable failure messages for lists of handler names.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Records which of the window's handlers ran.
class ProbeWindow : public OrvalinMain {
 public:
  QStringList calls;

 protected:
  void Event_Opening() override { calls << "Event_Opening"; }
  void txtEmod_TextChanged() override { calls << "txtEmod_TextChanged"; }
  void txtEmod_KeyUp(int) override { calls << "txtEmod_KeyUp"; }
  void txtD1_TextChanged() override { calls << "txtD1_TextChanged"; }
  void txtD1_KeyUp(int) override { calls << "txtD1_KeyUp"; }
  void txtDZ_TextChanged() override { calls << "txtDZ_TextChanged"; }
  void cmdCalculate_Pressed() override { calls << "cmdCalculate_Pressed"; }
  void cmdClearAllInput_Pressed() override { calls << "cmdClearAllInput_Pressed"; }
  void cmdExit_Pressed() override { calls << "cmdExit_Pressed"; }
  bool cnvWeb_MouseDown(int x, int y) override {
    calls << QStringLiteral("cnvWeb_MouseDown %1,%2").arg(x).arg(y);
    return true;
  }
  void lstMat_SelectionChanged() override { calls << "lstMat_SelectionChanged"; }
  bool _MyEditCopy_Action() override {
    calls << "_MyEditCopy_Action";
    return true;
  }
  bool _MakeDocument_Action() override {
    calls << "_MakeDocument_Action";
    return true;
  }
  bool _FileSaveConfig_Action() override {
    calls << "_FileSaveConfig_Action";
    return true;
  }
};

class OrvalinMainTest : public ::testing::Test {
 protected:
  // The menu actions among the recorded calls (key releases left out).
  static QStringList actions(const ProbeWindow& w) { return w.calls.filter(QStringLiteral("_Action")); }

  void SetUp() override { MyBaseWindow::resetSharedStateForTesting(); }
  void TearDown() override { MyBaseWindow::resetSharedStateForTesting(); }

  static void showActive(QWidget& w) { ASSERT_TRUE(TestSupport::showActive(&w)); }
};

TEST_F(OrvalinMainTest, InstanceCreatesAndOpensOneWindowOnlyWhenNoneLives) {
  ASSERT_EQ(MainWindowRegistry::existingMainWindow(), nullptr);
  // The opening of a first start shows the first-start dialog: close it as is.
  FirstTimeWindow::setDriverForTesting([](FirstTimeWindow&) {});
  OrvalinMain* first = OrvalinMain::instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isOpened());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(OrvalinMain::instance(), first);
  EXPECT_EQ(MainWindowRegistry::existingMainWindow(), first);
  delete first;
  EXPECT_EQ(MainWindowRegistry::existingMainWindow(), nullptr);

  // A window built directly is the live one, and the getter does not open it.
  {
    OrvalinMain w;
    EXPECT_EQ(OrvalinMain::instance(), &w);
    EXPECT_EQ(MainWindowRegistry::existingMainWindow(), &w);
    EXPECT_FALSE(w.isOpened());
    EXPECT_FALSE(w.isVisible());
  }
  EXPECT_EQ(MainWindowRegistry::existingMainWindow(), nullptr);
}

TEST_F(OrvalinMainTest, OpenRunsTheOpeningOnceAndShowsTheWindow) {
  ProbeWindow w;
  EXPECT_TRUE(w.calls.isEmpty());
  w.Open();
  w.Open();
  EXPECT_EQ(w.calls, QStringList{"Event_Opening"});
  EXPECT_TRUE(w.isVisible());
}

TEST_F(OrvalinMainTest, ControlEventsReachTheirHandlers) {
  ProbeWindow w;
  showActive(w);

  w.txtD1->setFocus();
  QTest::keyClick(w.txtD1, Qt::Key_5);
  EXPECT_EQ(w.calls, (QStringList{"txtD1_TextChanged", "txtD1_KeyUp"}));
  w.calls.clear();

  // The space bar never enters a field, but its release still arrives.
  w.txtEmod->setFocus();
  QTest::keyClick(w.txtEmod, Qt::Key_Space);
  EXPECT_EQ(w.calls, QStringList{"txtEmod_KeyUp"});
  w.calls.clear();

  w.txtDZ->setText(QStringLiteral("0.2"));    // a change by the program counts too
  w.txtMaxS->setText(QStringLiteral("250"));  // the maximum stress has no handler
  EXPECT_EQ(w.calls, QStringList{"txtDZ_TextChanged"});
  w.calls.clear();

  // Clicking Clear Input leaves the focus where it was.
  QTest::mouseClick(w.cmdClearAllInput, Qt::LeftButton);
  EXPECT_EQ(QApplication::focusWidget(), w.txtEmod);
  QTest::mouseClick(w.cmdCalculate, Qt::LeftButton);
  QTest::mouseClick(w.cmdExit, Qt::LeftButton);
  QTest::mouseClick(w.cnvWeb, Qt::LeftButton, Qt::NoModifier, QPoint(3, 4));
  EXPECT_EQ(w.calls, (QStringList{"cmdClearAllInput_Pressed", "cmdCalculate_Pressed", "cmdExit_Pressed",
                                  "cnvWeb_MouseDown 3,4"}));
  w.calls.clear();

  w.lstMat->AddRow({"Steel", "1.4310", "193", "1900"});
  w.lstMat->setListIndex(0);
  EXPECT_EQ(w.calls, QStringList{"lstMat_SelectionChanged"});
}

TEST_F(OrvalinMainTest, EveryChoosableMenuItemHasItsHandler) {
  ProbeWindow w;
  auto* bar = qobject_cast<MainMenuBar*>(w.menuWidget());
  ASSERT_NE(bar, nullptr);
  const char* items[] = {"hlpQuickHelp",
                         "hlpFullHelp",
                         "MyEditCopy",
                         "FileSaveConfig",
                         "FileLoadConfig",
                         "SettingsSaveAtExit",
                         "SettingsDutch",
                         "SettingsEnglish",
                         "SettingsImperial",
                         "SettingsMetric",
                         "SettingsGerman",
                         "SettingsFrench",
                         "HelpWebsite",
                         "HelpMail",
                         "MakeDocument",
                         "SettingsSpanish",
                         "SettingsCHMViewerInstalled",
                         "HelpDonate",
                         "HelpCheckforUpdate",
                         "HelpAbout",
                         "UpdateCheckWeekly",
                         "UpdateCheckMonthly",
                         "UpdateCheckNever",
                         "UpdateCheckCheckNow"};
  for (const char* item : items) EXPECT_TRUE(bar->hasHandler(QString::fromLatin1(item))) << item;
  // The window's own (overridden) method is the one called.
  w.menuItem(QStringLiteral("FileSaveConfig"))->trigger();
  EXPECT_EQ(w.calls, QStringList{"_FileSaveConfig_Action"});
}

TEST_F(OrvalinMainTest, EditShortcutsWorkAlthoughTheEditMenuIsHidden) {
  ProbeWindow w;
  showActive(w);
  EXPECT_FALSE(w.menuItem(QStringLiteral("EditMenu"))->isVisible());

  w.lstMat->setFocus();
  QTest::keyClick(w.lstMat, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(w.lstMat, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(actions(w), (QStringList{"_MyEditCopy_Action", "_MakeDocument_Action"}));
  w.calls.clear();

  // In a text field without a selection, and from Make Document's shortcut.
  w.txtD1->setText(QStringLiteral("12.5"));
  w.calls.clear();
  w.txtD1->setFocus();
  w.txtD1->deselect();
  QTest::keyClick(w.txtD1, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(w.txtD1, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(actions(w), (QStringList{"_MyEditCopy_Action", "_MakeDocument_Action"}));
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("12.5"));
}

TEST_F(OrvalinMainTest, CtrlCCopiesTheSelectionOfAFocusedField) {
  ProbeWindow w;
  showActive(w);
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));

  const struct {
    QLineEdit* field;
    const char* text;
  } cases[] = {{w.txtD1, "12.5"}, {w.txtEmod, "193"}, {w.ResultCx, "1.234E+03"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString());
    c.field->setText(QString::fromLatin1(c.text));
    c.field->setFocus();
    c.field->selectAll();
    w.calls.clear();
    QTest::keyClick(c.field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(c.text));
    EXPECT_TRUE(actions(w).isEmpty()) << w.calls.join(' ').toStdString();
  }
}

// Every shortcut of the menu table reaches its item whichever control of the
// window holds the focus: an input or result field, the list, a button. A
// field keeps only its editing keys; among the menu's shortcuts that is
// Ctrl+C, which the window hands to a field only while it shows a selection
// (CtrlCCopiesTheSelectionOfAFocusedField), so from a field without one it
// reaches the menu item too.
TEST_F(OrvalinMainTest, EveryMenuShortcutWorksWhicheverControlHasTheFocus) {
  OrvalinMain w;
  w.lstMat->AddRow({"Steel", "1.4310", "193", "1900"});
  w.txtD1->setText(QStringLiteral("7"));
  w.ResultCx->setText(QStringLiteral("1.234E+03"));
  showActive(w);
  auto* bar = qobject_cast<MainMenuBar*>(w.menuWidget());
  ASSERT_NE(bar, nullptr);

  // Each item records its choice instead of acting; the quit item keeps its
  // own action, which closes the window.
  QStringList chosen;
  QList<QPair<QString, QKeySequence>> shortcuts;
  for (const QString& name : bar->itemNames()) {
    QAction* item = bar->item(name);
    if (item->shortcut().isEmpty()) continue;
    shortcuts.append({name, item->shortcut()});
    if (bar->hasHandler(name)) bar->registerHandler(name, [] { return true; });
    QObject::connect(item, &QAction::triggered, &w, [&chosen, name] { chosen << name; });
  }
  ASSERT_EQ(shortcuts.size(), 9);

  QList<QWidget*> controls;
  for (QWidget* c : w.form()->findChildren<QWidget*>()) {
    if (c->focusPolicy() != Qt::NoFocus && c->isEnabled() && c->isVisibleTo(&w)) controls << c;
  }
  // Eight input fields, ten result fields, the list and five buttons.
  ASSERT_EQ(controls.size(), 24);

  for (QWidget* control : controls) {
    for (const auto& [name, keys] : shortcuts) {
      SCOPED_TRACE(control->objectName().toStdString() + " " + keys.toString().toStdString());
      if (!w.isVisible()) showActive(w);
      control->setFocus();
      ASSERT_EQ(QApplication::focusWidget(), control);
      if (auto* field = qobject_cast<QLineEdit*>(control)) field->deselect();
      chosen.clear();
      QTest::keyClick(control, keys[0].key(), keys[0].keyboardModifiers());
      EXPECT_EQ(chosen.join(' ').toStdString(), name.toStdString());
    }
  }
  // The field's own text is left as it was.
  EXPECT_EQ(w.txtD1->text(), QStringLiteral("7"));
}

}  // namespace

namespace {

// The one menu bar lives as long as the program; a main window that goes
// takes only its handlers with it, not the bar and its check marks.
TEST_F(OrvalinMainTest, TheMenuBarOutlivesTheWindowWithoutItsHandlers) {
  MainMenuBar* bar = MainMenuBar::instance();
  auto* window = new OrvalinMain();
  ASSERT_EQ(window->menuWidget(), bar);
  EXPECT_TRUE(bar->hasHandler(QStringLiteral("SettingsMetric")));
  bar->item(QStringLiteral("SettingsImperial"))->setChecked(true);
  delete window;
  EXPECT_EQ(MainMenuBar::instance(), bar);
  EXPECT_FALSE(bar->hasHandler(QStringLiteral("SettingsMetric")));
  EXPECT_TRUE(SettingsImperial()->isChecked());
  bar->item(QStringLiteral("SettingsImperial"))->setChecked(false);
}

}  // namespace
