/*
 * Tests that MainMenuBar builds its menu tree exactly as kTree describes, and that it dispatches
 * choices to handlers. Some tests check the tree's rows: order, parents, texts, shortcuts,
 * visibility, kinds and flag icons. Others check access keys, and grab each menu as an image to
 * inspect its separators. Others cover name lookup, the shared instance() with its global getters,
 * and handler registration and replacement. They also cover check marks and error containment. The
 * MenuInWindow fixture puts a fresh bar in a shown, active window, so real mouse clicks, key
 * shortcuts and the quit item can be driven through Qt.
 */
#include "mainwindow/MainMenuBar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <map>
#include <stdexcept>

#include "MenuTexts.h"
#include "core/Globals.h"
#include "core/MessageDialogBackend.h"
#include "widgets/ProjectPictures.h"

namespace {

// Each kind fixes three expected action properties: Separator means isSeparator, Menu means a
// submenu is attached, Check means checkable. Item and Quit expect none of them.
enum class Kind { Menu, Item, Check, Quit, Separator };

// One expected action of the bar; kTree lists them in the order itemNames() must return them.
struct TreeRow {
  const char* name;
  const char* parent;  // "" for a top-level menu
  Kind kind;
  // The ampersand marks the access key, and QAction::text() keeps it, so it is compared verbatim.
  const char* text;
  // Parsed with QKeySequence, so an empty string expects an empty sequence.
  const char* shortcut;
  // Also the expected enabled state, since the only hidden row, EditMenu, must report disabled
  // too.
  bool visible;
  const char* flag;  // "" for no icon
};

// The menu tree as the program must show it before any language is applied.
const TreeRow kTree[] = {
    {"FileMenu", "", Kind::Menu, "&File", "", true, ""},
    {"FileSaveConfig", "FileMenu", Kind::Item, "&Save Flexure Hinge ...", "Ctrl+S", true, ""},
    {"FileLoadConfig", "FileMenu", Kind::Item, "&Load Flexure Hinge ...", "Ctrl+O", true, ""},
    {"FileQuit", "FileMenu", Kind::Quit, "&Exit", "Alt+F4", true, ""},
    {"EditMenu", "", Kind::Menu, "&Edit", "", false, ""},
    {"MyEditCopy", "EditMenu", Kind::Item, "&Copy To Clipboard", "Ctrl+C", true, ""},
    {"MakeDocument", "EditMenu", Kind::Item, "&Make Document ...", "Ctrl+D", true, ""},
    {"SettingsMenu", "", Kind::Menu, "&Settings", "", true, ""},
    {"SettingsSaveAtExit", "SettingsMenu", Kind::Check, "&Save on Exit", "", true, ""},
    {"Separator1", "SettingsMenu", Kind::Separator, "", "", true, ""},
    {"SettingsMetric", "SettingsMenu", Kind::Check, "&Metric (SI) Units", "", true, ""},
    {"SettingsImperial", "SettingsMenu", Kind::Check, "&Imperial Units", "", true, ""},
    {"SettingsUpdateCheck", "SettingsMenu", Kind::Menu, "&Update Check", "", true, ""},
    {"UpdateCheckWeekly", "SettingsUpdateCheck", Kind::Check, "&Weekly", "", true, ""},
    {"UpdateCheckMonthly", "SettingsUpdateCheck", Kind::Check, "&Monthly", "", true, ""},
    {"UpdateCheckNever", "SettingsUpdateCheck", Kind::Check, "&Never", "", true, ""},
    {"UpdateCheckCheckNow", "SettingsUpdateCheck", Kind::Item, "&Check Now", "", true, ""},
    {"Separator2", "SettingsMenu", Kind::Separator, "", "", true, ""},
    {"SettingsCHMViewerInstalled", "SettingsMenu", Kind::Check, "&CHM Viewer Installed", "", true, ""},
    {"Separator3", "SettingsMenu", Kind::Separator, "", "", true, ""},
    {"SettingsLanguage", "SettingsMenu", Kind::Menu, "&Language", "", true, ""},
    {"SettingsEnglish", "SettingsLanguage", Kind::Item, "&English", "", true, "us"},
    {"SettingsGerman", "SettingsLanguage", Kind::Item, "&Deutsch", "", true, "de"},
    {"SettingsFrench", "SettingsLanguage", Kind::Item, "&Fran\u00e7ais", "", true, "fr"},
    {"SettingsDutch", "SettingsLanguage", Kind::Item, "&Nederlands", "", true, "nl"},
    {"SettingsSpanish", "SettingsLanguage", Kind::Item, "E&spa\u00f1ol", "", true, "es"},
    {"HelpMenu", "", Kind::Menu, "&Help", "", true, ""},
    {"hlpFullHelp", "HelpMenu", Kind::Item, "&Full Help", "F1", true, ""},
    {"hlpQuickHelp", "HelpMenu", Kind::Item, "&Quick Help", "F2", true, ""},
    {"HelpWebsite", "HelpMenu", Kind::Item, "&Website", "Ctrl+W", true, ""},
    {"HelpMail", "HelpMenu", Kind::Item, "&Mail", "Ctrl+E", true, ""},
    {"HelpDonate", "HelpMenu", Kind::Item, "&Donate ...", "", true, ""},
    {"HelpCheckforUpdate", "HelpMenu", Kind::Item, "&Check for Updates ...", "", true, ""},
    {"HelpAbout", "HelpMenu", Kind::Item, "&About ...", "", true, ""},
};

// The 24 entries that take a handler.
const char* const kHandled[] = {
    "hlpQuickHelp",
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
    "UpdateCheckCheckNow",
};

// Gives the reference picture for a flag code by calling the matching QPixmap function and
// converting it to a QImage for pixel comparison.
QImage flagImage(const QString& code) {
  const std::map<QString, QPixmap (*)()> flags = {{"us", &ProjectPictures::us},
                                                  {"de", &ProjectPictures::de},
                                                  {"fr", &ProjectPictures::fr},
                                                  {"nl", &ProjectPictures::nl},
                                                  {"es", &ProjectPictures::es}};
  // std::map::at throws std::out_of_range for a code not in the map; only rows with a non-empty
  // flag call this.
  return flags.at(code)().toImage();
}

TEST(MainMenuBar, TreeHasEveryEntryInOrderWithItsDesignProperties) {
  MainMenuBar bar;
  QStringList expectedNames;
  for (const TreeRow& row : kTree) expectedNames << QString::fromLatin1(row.name);
  EXPECT_EQ(bar.itemNames(), expectedNames);
  // Asserted after the comparison so a wrong count still prints the name diff first; 34 is the row
  // count of kTree.
  ASSERT_EQ(expectedNames.size(), 34);

  // Children of each parent, in the order they are shown.
  std::map<QString, QStringList> children;
  // Groups rows by parent while keeping kTree order inside each group; top-level menus collect
  // under the empty parent and are compared with the bar's own actions.
  for (const TreeRow& row : kTree) children[QString::fromLatin1(row.parent)] << QString::fromLatin1(row.name);
  for (const auto& [parent, names] : children) {
    // std::map visits parents in key order, which does not matter because each group is compared
    // on its own.
    const QList<QAction*> shown = parent.isEmpty() ? bar.actions() : bar.menu(parent)->actions();
    QStringList shownNames;
    for (QAction* a : shown) shownNames << a->objectName();
    EXPECT_EQ(shownNames, names) << "children of " << parent.toStdString();
  }

  // The flags are given when the Language submenu opens.
  QMenu* languages = bar.menu(QStringLiteral("SettingsLanguage"));
  // Without opening the submenu and processing events, the flag icons checked below would still be
  // null.
  languages->popup(QPoint(0, 0));
  QApplication::processEvents();
  languages->close();

  for (const TreeRow& row : kTree) {
    SCOPED_TRACE(row.name);
    QAction* a = bar.item(QString::fromLatin1(row.name));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), QString::fromLatin1(row.name));
    EXPECT_EQ(a->text(), QString::fromUtf8(row.text));
    EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(row.shortcut)));
    EXPECT_EQ(a->isVisible(), row.visible);
    // Qt takes a hidden action for a disabled one; nothing else is disabled.
    EXPECT_EQ(a->isEnabled(), row.visible);
    EXPECT_EQ(a->isSeparator(), row.kind == Kind::Separator);
    EXPECT_EQ(a->menu() != nullptr, row.kind == Kind::Menu);
    EXPECT_EQ(a->isCheckable(), row.kind == Kind::Check);
    // No entry may start checked, including the unit and period items.
    EXPECT_FALSE(a->isChecked());
    if (row.kind == Kind::Menu) {
      EXPECT_EQ(bar.menu(QString::fromLatin1(row.name)), a->menu());
      EXPECT_EQ(a->menu()->title(), QString::fromUtf8(row.text));
    }
    // A non-empty flag code means the row expects an icon; every other row expects none.
    if (row.flag[0]) {
      ASSERT_FALSE(a->icon().isNull());
      const QImage expected = flagImage(QString::fromLatin1(row.flag));
      ASSERT_FALSE(expected.isNull());
      // The icon is rendered at the reference size and converted to its format, because QImage
      // equality also compares format and size.
      EXPECT_EQ(a->icon().pixmap(expected.size()).toImage().convertToFormat(expected.format()), expected);
    } else {
      EXPECT_TRUE(a->icon().isNull());
    }
  }
}

// Before any language is applied the bar is already reachable by the keys:
// each shown title and entry has a key of its own.
TEST(MainMenuBar, EveryShownEntryHasAnAccessKeyNoOtherOfItsMenuHas) {
  MainMenuBar bar;
  // Each string in the list describes one access-key problem; they are joined one per line into
  // the failure message.
  const QStringList faults = TestSupport::accessKeyFaults(bar);
  EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A separator is a line and nothing else: no text beside it, in any menu.
TEST(MainMenuBar, SeparatorsShowOnlyTheirLine) {
  MainMenuBar bar;
  int separators = 0;
  // findChildren searches recursively, so every QMenu under the bar is grabbed, including
  // submenus.
  for (QMenu* menu : bar.findChildren<QMenu*>()) {
    menu->ensurePolished();
    // grab renders the menu offscreen after polishing, so no popup has to be shown.
    const QImage shown = menu->grab().toImage();
    for (QAction* a : menu->actions()) {
      if (!a->isSeparator()) continue;
      ++separators;
      SCOPED_TRACE(a->objectName().toStdString());
      EXPECT_TRUE(a->text().isEmpty());
      EXPECT_TRUE(a->iconText().isEmpty());
      // Text would show as dark pixels in the separator's row; the line is
      // drawn in a light shade.
      const QRect row = menu->actionGeometry(a).intersected(shown.rect());
      ASSERT_FALSE(row.isEmpty());
      int dark = 0;
      for (int y = row.top(); y <= row.bottom(); ++y) {
        for (int x = row.left(); x <= row.right(); ++x) {
          // Lightness runs 0 to 255; any pixel under 110 is taken as text drawn in the separator's
          // row.
          if (shown.pixelColor(x, y).lightness() < 110) ++dark;
        }
      }
      EXPECT_EQ(dark, 0);
    }
  }
  // Separator1, Separator2 and Separator3 all sit in the Settings menu, so exactly three are
  // expected.
  EXPECT_EQ(separators, 3);
}

TEST(MainMenuBar, LookupByUnknownNameOrWrongIndexFindsNothing) {
  MainMenuBar bar;
  EXPECT_EQ(bar.item("NoSuchItem"), nullptr);
  // menu() resolves only submenus, so the name of a plain item gives nullptr.
  EXPECT_EQ(bar.menu("FileSaveConfig"), nullptr);
  EXPECT_EQ(bar.item("Separator1", 1), bar.item("Separator1"));
  EXPECT_EQ(bar.item("Separator1", 0), nullptr);
  EXPECT_EQ(bar.item("Separator2", 1), nullptr);
}

TEST(MainMenuBar, SingleInstanceAndGlobalGettersShareEntries) {
  // instance() is shared across tests, so this test resets every mark it sets before it ends.
  MainMenuBar* bar = MainMenuBar::instance();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(MainMenuBar::instance(), bar);
  // Each global getter must return the very action the instance holds, not a copy.
  EXPECT_EQ(SettingsSaveAtExit(), bar->item("SettingsSaveAtExit"));
  EXPECT_EQ(SettingsMetric(), bar->item("SettingsMetric"));
  EXPECT_EQ(SettingsImperial(), bar->item("SettingsImperial"));
  EXPECT_EQ(SettingsCHMViewerInstalled(), bar->item("SettingsCHMViewerInstalled"));
  SettingsMetric()->setChecked(true);
  EXPECT_TRUE(bar->item("SettingsMetric")->isChecked());
  // Restores the unchecked state so later users of the shared instance start clean.
  SettingsMetric()->setChecked(false);
}

TEST(MainMenuBar, InstanceOwnedByAWindowIsRebuiltAfterTheWindowWentAway) {
  {
    QMainWindow window;
    // QMainWindow takes ownership of its menu bar and deletes it with the window at the end of
    // this scope.
    window.setMenuBar(MainMenuBar::instance());
    EXPECT_EQ(window.menuBar(), MainMenuBar::instance());
  }
  // After the owning window is gone, instance() must still hand out a usable bar, and the global
  // getters must point at a live action.
  MainMenuBar* fresh = MainMenuBar::instance();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(SettingsMetric(), nullptr);
}

TEST(MainMenuBar, EachChoiceRunsExactlyItsOwnHandlerOnce) {
  MainMenuBar bar;
  std::map<QString, int> calls;
  // Each lambda captures its own name, so the counts show which handler actually ran.
  for (const char* name : kHandled)
    bar.registerHandler(name, [&calls, name] {
      ++calls[QString::fromLatin1(name)];
      return true;
    });
  for (const char* chosen : kHandled) {
    SCOPED_TRACE(chosen);
    // Cleared before each trigger, so a size of 1 proves no other handler ran alongside the chosen
    // one.
    calls.clear();
    bar.item(chosen)->trigger();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.begin()->first, QString::fromLatin1(chosen));
    EXPECT_EQ(calls.begin()->second, 1);
  }
}

TEST(MainMenuBar, OnlyChoosableItemsTakeHandlers) {
  MainMenuBar bar;
  // These cover menus, separators, the quit item, an unknown name and the empty string; each must
  // be refused with std::invalid_argument.
  for (const char* name : {"FileMenu", "EditMenu", "SettingsUpdateCheck", "SettingsLanguage", "Separator1",
                           "Separator3", "FileQuit", "NoSuchItem", ""}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(bar.registerHandler(name, [] { return true; }), std::invalid_argument);
  }
  EXPECT_FALSE(bar.hasHandler("HelpAbout"));
  bar.registerHandler("HelpAbout", [] { return true; });
  EXPECT_TRUE(bar.hasHandler("HelpAbout"));
  bar.clearHandlers();
  EXPECT_FALSE(bar.hasHandler("HelpAbout"));
}

TEST(MainMenuBar, LaterRegistrationReplacesTheEarlierHandler) {
  MainMenuBar bar;
  int first = 0, second = 0;
  // The comma operator increments first and then returns true.
  bar.registerHandler("HelpDonate", [&] { return ++first, true; });
  bar.registerHandler("HelpDonate", [&] { return ++second, true; });
  bar.item("HelpDonate")->trigger();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// The check marks belong to the handlers: a choice changes a mark only the
// way its handler does, once.
TEST(MainMenuBar, CheckMarksAfterAChoiceAreTheHandlersOwn) {
  MainMenuBar bar;
  // Only a lookup by name; the lambda captures bar by reference.
  auto check = [&](const char* name) { return bar.item(name); };

  // Save on Exit inverts its own mark.
  bar.registerHandler("SettingsSaveAtExit", [&] {
    check("SettingsSaveAtExit")->setChecked(!check("SettingsSaveAtExit")->isChecked());
    return true;
  });
  // The unit items invert their own mark and give the other the opposite one.
  bar.registerHandler("SettingsMetric", [&] {
    check("SettingsMetric")->setChecked(!check("SettingsMetric")->isChecked());
    // The Imperial mark is set to the opposite of Metric's new mark. For example, Metric on
    // becomes Metric off and Imperial on.
    check("SettingsImperial")->setChecked(!check("SettingsMetric")->isChecked());
    return true;
  });
  // A period item sets the marks of all three.
  bar.registerHandler("UpdateCheckWeekly", [&] {
    check("UpdateCheckWeekly")->setChecked(true);
    check("UpdateCheckMonthly")->setChecked(false);
    check("UpdateCheckNever")->setChecked(false);
    return true;
  });

  // Starting unchecked, one trigger must leave the mark on. If the action's automatic toggle also
  // applied, the handler's inversion would cancel it and leave the mark off.
  check("SettingsSaveAtExit")->trigger();
  EXPECT_TRUE(check("SettingsSaveAtExit")->isChecked());
  check("SettingsSaveAtExit")->trigger();
  EXPECT_FALSE(check("SettingsSaveAtExit")->isChecked());

  // Choosing the unit that already carries the mark switches to the other.
  check("SettingsMetric")->setChecked(true);
  check("SettingsMetric")->trigger();
  EXPECT_FALSE(check("SettingsMetric")->isChecked());
  EXPECT_TRUE(check("SettingsImperial")->isChecked());

  // Choosing the period that already carries the mark leaves it on.
  check("UpdateCheckMonthly")->setChecked(true);
  // Starting from Monthly, the handler turns Weekly on and the other two off. The second trigger
  // checks that choosing Weekly again keeps it on.
  check("UpdateCheckWeekly")->trigger();
  EXPECT_TRUE(check("UpdateCheckWeekly")->isChecked());
  EXPECT_FALSE(check("UpdateCheckMonthly")->isChecked());
  check("UpdateCheckWeekly")->trigger();
  EXPECT_TRUE(check("UpdateCheckWeekly")->isChecked());

  // An item whose handler leaves the mark alone, or that has no handler,
  // keeps its mark.
  bar.registerHandler("UpdateCheckNever", [] { return true; });
  check("UpdateCheckNever")->trigger();
  EXPECT_FALSE(check("UpdateCheckNever")->isChecked());
  // No handler is registered for this item in this bar, so the mark must stay off.
  check("SettingsCHMViewerInstalled")->trigger();
  EXPECT_FALSE(check("SettingsCHMViewerInstalled")->isChecked());
}

// A window with the bar, shown and active, as the user meets it.
class MenuInWindow : public ::testing::Test {
 protected:
  // The bar is created per test and handed to the window, which owns and deletes it. bar_ is never
  // deleted here.
  void SetUp() override {
    bar_ = new MainMenuBar;
    window_.setMenuBar(bar_);
    window_.resize(400, 300);
    window_.show();
    window_.activateWindow();
    // Asserts activation so popups and key shortcuts are delivered to this window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  QMainWindow window_;
  MainMenuBar* bar_ = nullptr;
};

TEST_F(MenuInWindow, MouseClickOnACheckItemSetsTheMarkOnceAndRunsTheHandlerOnce) {
  int calls = 0;
  QAction* item = bar_->item("SettingsSaveAtExit");
  bar_->registerHandler("SettingsSaveAtExit", [&] {
    ++calls;
    item->setChecked(!item->isChecked());
    return true;
  });
  QMenu* settings = bar_->menu("SettingsMenu");
  settings->popup(window_.mapToGlobal(QPoint(10, 10)));
  // Waiting for exposure makes actionGeometry valid before the click.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
  // Clicks the centre of the item's own rectangle in the open Settings menu.
  QTest::mouseClick(settings, Qt::LeftButton, {}, settings->actionGeometry(item).center());
  EXPECT_EQ(calls, 1);
  // One click must give one handler call and a single net toggle from unchecked to checked.
  EXPECT_TRUE(item->isChecked());
}

TEST_F(MenuInWindow, ShortcutsOfTheShownMenusReachTheirHandlers) {
  struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
  };
  // Only shortcuts under visible menus are tested. Ctrl+C and Ctrl+D belong to items under the
  // hidden Edit menu and are left out.
  const Case cases[] = {
      {"FileSaveConfig", Qt::Key_S, Qt::ControlModifier}, {"FileLoadConfig", Qt::Key_O, Qt::ControlModifier},
      {"hlpFullHelp", Qt::Key_F1, Qt::NoModifier},        {"hlpQuickHelp", Qt::Key_F2, Qt::NoModifier},
      {"HelpWebsite", Qt::Key_W, Qt::ControlModifier},    {"HelpMail", Qt::Key_E, Qt::ControlModifier}};
  std::map<QString, int> calls;
  // The init-capture copies the name pointer for each case, and the comma expression returns true
  // after counting.
  for (const Case& c : cases) bar_->registerHandler(c.name, [&calls, name = c.name] { return ++calls[name], true; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    // The key is sent to the window rather than to a menu, so it must be resolved as a window
    // shortcut.
    QTest::keyClick(&window_, static_cast<Qt::Key>(c.key), c.modifiers);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.begin()->second, 1);
    EXPECT_EQ(calls.begin()->first, QString::fromLatin1(c.name));
  }
}

TEST_F(MenuInWindow, QuitItemClosesTheWindowsWithoutAnyHandler) {
  // Counts triggered signals so the test can show that the quit item fired, with no handler
  // registered.
  QSignalSpy quitting(bar_->item("FileQuit"), &QAction::triggered);
  bar_->item("FileQuit")->trigger();
  EXPECT_EQ(quitting.count(), 1);
  // Triggering quit must hide the window that holds the bar.
  EXPECT_FALSE(window_.isVisible());
}

// An error a handler lets pass goes to the application's safety net (which
// reports it); it never unwinds into Qt, and the bar keeps working.
TEST(MainMenuBar, AnErrorOfAHandlerDoesNotEscapeTheChoice) {
  MainMenuBar bar;
  // Answers every message request with Dismissed, so reporting the error shows no real dialog.
  MessageDialogBackend::setForTesting([](const MessageDialogRequest&) { return MessageDialogAnswer::Dismissed; });
  int later = 0;
  // The explicit bool return type gives this throwing lambda the same shape as the other handlers.
  bar.registerHandler("HelpAbout", []() -> bool { throw Globals::NilObjectException("gone"); });
  bar.registerHandler("HelpDonate", [&] { return ++later, true; });
  EXPECT_NO_THROW(bar.item("HelpAbout")->trigger());
  // A second choice after the failure must still reach its handler.
  bar.item("HelpDonate")->trigger();
  // The dialog override is removed before the last check so later tests use the normal backend.
  MessageDialogBackend::setForTesting({});
  EXPECT_EQ(later, 1);
}

}  // namespace
