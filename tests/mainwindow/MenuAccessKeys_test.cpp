// The keyboard road to the menus of the started program: Alt with a title's
// access key opens its menu, an entry's key chooses the entry or opens the
// submenu, in each of the five languages and right after a switch of
// language; the keys take nothing from the shortcuts and the window's own
// keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QObject>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <map>

#include "MenuTexts.h"
#include "mainwindow/MainMenuBar.h"
#include "platform/TextCatalogue.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/ResultTextFieldStiffness.h"
#include "workflow/LifecycleFixture.h"

namespace lifecycle {
namespace {

const char* const kCodes[] = {"en", "nl", "de", "fr", "es"};

const std::map<QString, QString> kLanguageItems = {{QStringLiteral("en"), QStringLiteral("SettingsEnglish")},
                                                   {QStringLiteral("nl"), QStringLiteral("SettingsDutch")},
                                                   {QStringLiteral("de"), QStringLiteral("SettingsGerman")},
                                                   {QStringLiteral("fr"), QStringLiteral("SettingsFrench")},
                                                   {QStringLiteral("es"), QStringLiteral("SettingsSpanish")}};

// Keeps the window open when the quit item asks every window to close, so
// that the walk can go on after choosing Exit.
class RefuseClose : public QObject {
 public:
  int refused = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    ++refused;
    event->ignore();
    return true;
  }
};

class MenuAccessKeysTest : public LifecycleTest {
 protected:
  LifeWindow& start(const char* language) {
    MySettings::Document stored = storedSettings();
    stored["Language"] = language;
    LifeWindow& w = startShown(stored);
    EXPECT_TRUE(TestSupport::showActive(&w));
    return w;
  }

  static MainMenuBar* barOf(const LifeWindow& w) { return qobject_cast<MainMenuBar*>(w.menuWidget()); }

  static Qt::Key keyOf(const QAction* entry) { return Qt::Key(TestSupport::accessKey(entry->text()).unicode()); }

  static QMenu* openPopup() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

  // Alt with the key of a title, pressed where the focus is.
  static void pressAltWith(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, Qt::AltModifier);
  }

  // Opens the menus of `path` (a title, then submenus) with their keys, as
  // the user does; false when one does not open.
  static bool openByKeys(LifeWindow& w, const QStringList& path) {
    for (qsizetype i = 0; i < path.size(); ++i) {
      QAction* entry = w.menuItem(path[i]);
      if (entry == nullptr || entry->menu() == nullptr) return false;
      if (keyOf(entry) == Qt::Key(0)) {
        ADD_FAILURE() << "no access key: " << entry->text().toStdString();
        return false;
      }
      if (i == 0) {
        pressAltWith(keyOf(entry));
      } else {
        if (openPopup() == nullptr) return false;
        QTest::keyClick(openPopup(), keyOf(entry));
      }
      if (!QTest::qWaitFor([&] { return openPopup() == entry->menu(); }, 2000)) return false;
      // Shown as the user sees it before the next key: the window system's
      // word on the popup comes first.
      if (!QTest::qWaitForWindowExposed(entry->menu())) return false;
      QApplication::processEvents();
    }
    return true;
  }

  // Closes the open menus with Escape, as the user leaves them, and gives
  // the focus back to `control` should it stay on the bar.
  static void leaveMenus(LifeWindow& w, QWidget* control) {
    for (int i = 0; i < 5 && openPopup() != nullptr; ++i) QTest::keyClick(openPopup(), Qt::Key_Escape);
    if (QApplication::focusWidget() == w.menuWidget()) QTest::keyClick(w.menuWidget(), Qt::Key_Escape);
    if (QApplication::focusWidget() != control) control->setFocus();
    QApplication::processEvents();
  }

  // Every shown entry of every shown menu, as the path of titles above it
  // and its own name, in the order the menus show them.
  struct Entry {
    QStringList path;
    QString name;
  };
  static std::vector<Entry> shownEntries(const LifeWindow& w) {
    std::vector<Entry> entries;
    const std::function<void(const QStringList&, const QMenu*)> walk = [&](const QStringList& path, const QMenu* menu) {
      for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) continue;
        entries.push_back({path, a->objectName()});
        if (a->menu() != nullptr) walk(path + QStringList{a->objectName()}, a->menu());
      }
    };
    for (const QAction* title : barOf(w)->actions()) {
      if (title->isVisible() && title->menu() != nullptr) walk({title->objectName()}, title->menu());
    }
    return entries;
  }
};

// The table of keys: in each language, after a switch by the Language menu,
// every shown title and entry has a key of its own in its menu and in the
// bar; the items of the hidden Edit menu too. Outside the menus the same
// words read without the mark.
TEST_F(MenuAccessKeysTest, EveryEntryHasAKeyNoOtherOfItsMenuHasInEveryLanguage) {
  LifeWindow& w = start("en");
  // Each language after each other one, so that a key of the language
  // before can never hide a missing one.
  for (const char* from : kCodes) {
    for (const char* to : kCodes) {
      SCOPED_TRACE(std::string(from) + " to " + to);
      w.menuItem(kLanguageItems.at(QString::fromLatin1(from)))->trigger();
      w.menuItem(kLanguageItems.at(QString::fromLatin1(to)))->trigger();
      ASSERT_EQ(MyBaseWindow::Language, QString::fromLatin1(to));
      const QStringList faults = TestSupport::accessKeyFaults(*barOf(w));
      EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
  }
  for (const char* code : kCodes) {
    const QString lang = QString::fromLatin1(code);
    SCOPED_TRACE(code);
    w.menuItem(kLanguageItems.at(lang))->trigger();
    // The first-start dialog, the editor's unit groups and the quick help's
    // title name the items with the words the menu shows.
    const std::pair<const char*, QString> named[] = {{"SettingsSaveAtExit", MyBaseWindow::kSaveConfigAtExit(lang)},
                                                     {"SettingsMetric", MyBaseWindow::kSIUnits(lang)},
                                                     {"SettingsImperial", MyBaseWindow::kImperialUnits(lang)},
                                                     {"hlpQuickHelp", MyBaseWindow::kQuickHelp(lang)}};
    for (const auto& [item, words] : named) {
      EXPECT_FALSE(words.contains(QLatin1Char('&'))) << item;
      EXPECT_EQ(TextCatalogue::withoutAccessKey(w.menuItem(QString::fromLatin1(item))->text()), words) << item;
    }
  }
  EXPECT_TRUE(errorReports.empty());
}

// In each language the user reaches every item with Alt, the title's key and
// the item's key (and each submenu's key on the way), as the menus read at
// that moment. The Language items are chosen by their keys too: each switch
// relabels the menus, and the walk goes on with the new language's keys.
// The items record their choice instead of acting; the quit item keeps its
// own action, and the window refuses to close.
TEST_F(MenuAccessKeysTest, AltAndTheKeysReachEveryItemInEveryLanguage) {
  LifeWindow& w = start("en");
  MainMenuBar* bar = barOf(w);
  ASSERT_NE(bar, nullptr);
  QWidget* control = w.lstMat;
  control->setFocus();

  std::map<QString, int> chosen;
  for (const QString& name : bar->itemNames()) {
    const bool language = std::any_of(kLanguageItems.begin(), kLanguageItems.end(),
                                      [&](const auto& item) { return item.second == name; });
    if (bar->hasHandler(name) && !language)
      bar->registerHandler(name, [&chosen, name] { return ++chosen[name], true; });
  }
  QSignalSpy quit(w.menuItem(QStringLiteral("FileQuit")), &QAction::triggered);
  RefuseClose refuse;
  w.installEventFilter(&refuse);

  for (qsizetype pass = 0; pass < qsizetype(std::size(kCodes)); ++pass) {
    const QString lang = QString::fromLatin1(kCodes[pass]);
    const QString next = QString::fromLatin1(kCodes[(pass + 1) % std::size(kCodes)]);
    SCOPED_TRACE(kCodes[pass]);
    ASSERT_EQ(MyBaseWindow::Language, lang);

    std::vector<Entry> languageItems;
    for (const Entry& e : shownEntries(w)) {
      SCOPED_TRACE((e.path.join(QStringLiteral(" > ")) + QStringLiteral(" > ") + e.name).toStdString());
      QAction* item = w.menuItem(e.name);
      ASSERT_NE(item, nullptr);
      if (item->menu() != nullptr) {
        // A submenu's key opens it.
        ASSERT_TRUE(openByKeys(w, e.path + QStringList{e.name})) << item->text().toStdString();
        leaveMenus(w, control);
        continue;
      }
      if (e.path.contains(QStringLiteral("SettingsLanguage"))) {
        languageItems.push_back(e);
        continue;
      }
      chosen.clear();
      const int quitBefore = quit.count();
      ASSERT_TRUE(openByKeys(w, e.path)) << e.path.join(' ').toStdString();
      ASSERT_NE(keyOf(item), Qt::Key(0)) << item->text().toStdString();
      QTest::keyClick(openPopup(), keyOf(item));
      if (e.name == QLatin1String("FileQuit")) {
        EXPECT_EQ(quit.count(), quitBefore + 1);
        EXPECT_TRUE(chosen.empty());
      } else {
        ASSERT_EQ(chosen.size(), 1u) << item->text().toStdString();
        EXPECT_EQ(chosen.begin()->first, e.name);
        EXPECT_EQ(chosen.begin()->second, 1);
      }
      // A choice closes the menus and gives the focus back.
      EXPECT_EQ(openPopup(), nullptr);
      EXPECT_EQ(QApplication::focusWidget(), control);
      leaveMenus(w, control);
    }
    ASSERT_EQ(languageItems.size(), 5u);

    // The five languages, each chosen by its key; the next language of the
    // walk comes last.
    std::stable_partition(languageItems.begin(), languageItems.end(),
                          [&](const Entry& e) { return e.name != kLanguageItems.at(next); });
    for (const Entry& e : languageItems) {
      SCOPED_TRACE(e.name.toStdString());
      QStringList titleKeysBefore;
      for (const QAction* title : bar->actions()) {
        if (title->isVisible()) titleKeysBefore << QString(TestSupport::accessKey(title->text()));
      }
      ASSERT_TRUE(openByKeys(w, e.path));
      ASSERT_NE(keyOf(w.menuItem(e.name)), Qt::Key(0)) << e.name.toStdString();
      QTest::keyClick(openPopup(), keyOf(w.menuItem(e.name)));
      EXPECT_EQ(openPopup(), nullptr);
      leaveMenus(w, control);
      const auto chosenCode = std::find_if(kLanguageItems.begin(), kLanguageItems.end(),
                                           [&](const auto& item) { return item.second == e.name; });
      ASSERT_EQ(MyBaseWindow::Language, chosenCode->first);
      EXPECT_EQ(w.menuItem(QStringLiteral("FileMenu"))->text(), OrvalinMain::kFile(chosenCode->first));

      // A title's key of the language before opens nothing when no title of
      // this language has it.
      QStringList titleKeysNow;
      for (const QAction* title : bar->actions()) {
        if (title->isVisible()) titleKeysNow << QString(TestSupport::accessKey(title->text()));
      }
      for (const QString& key : titleKeysBefore) {
        if (titleKeysNow.contains(key)) continue;
        pressAltWith(Qt::Key(key.at(0).unicode()));
        QApplication::processEvents();
        EXPECT_EQ(openPopup(), nullptr) << "Alt+" << key.toStdString();
        leaveMenus(w, control);
      }
    }
  }
  ASSERT_EQ(MyBaseWindow::Language, QStringLiteral("en"));
  EXPECT_GT(refuse.refused, 0);

  // The window's own keys after the walk: the space bar calculates, Alt+F4
  // reaches the quit item.
  ASSERT_TRUE(w.cmdCalculate->isEnabled());
  QTest::keyClick(control, Qt::Key_Space);
  EXPECT_NE(w.ResultCx->text(), QStringLiteral("-"));
  const int quitBefore = quit.count();
  QTest::keyClick(control, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(quit.count(), quitBefore + 1);
  w.removeEventFilter(&refuse);
  EXPECT_TRUE(errorReports.empty());
}

// Alt with a title's key opens its menu whichever control has the focus, and
// types nothing into a field; the focus comes back when the menu is left.
TEST_F(MenuAccessKeysTest, AltWithATitleKeyOpensItsMenuFromEveryControl) {
  LifeWindow& w = start("en");
  QList<QWidget*> controls;
  for (QWidget* c : w.form()->findChildren<QWidget*>()) {
    if (c->focusPolicy() != Qt::NoFocus && c->isEnabled() && c->isVisibleTo(&w)) controls << c;
  }
  ASSERT_GE(controls.size(), 20);
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    w.menuItem(kLanguageItems.at(QString::fromLatin1(code)))->trigger();
    for (QWidget* control : controls) {
      SCOPED_TRACE(control->objectName().toStdString());
      auto* field = qobject_cast<QLineEdit*>(control);
      const QString before = field != nullptr ? field->text() : QString();
      for (const char* title : {"FileMenu", "SettingsMenu", "HelpMenu"}) {
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        EXPECT_TRUE(openByKeys(w, {QString::fromLatin1(title)})) << title;
        leaveMenus(w, control);
      }
      if (field != nullptr) {
        EXPECT_EQ(field->text(), before);
      }
    }
  }
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace lifecycle
