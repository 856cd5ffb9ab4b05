#include "mainwindow/MainMenuBar.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <stdexcept>

#include "common/App.h"
#include "core/Globals.h"
#include "widgets/ProjectPictures.h"

// One row of the menu tree. parent is empty for a top-level menu; a submenu's
// children name the submenu as parent and its menu as grandparent.
struct MainMenuBar::Entry {
  const char* name;
  const char* grandparent;
  const char* parent;
  Kind kind;
  const char* text;
  const char* shortcut;
  QPixmap (*icon)();
};

// The whole tree in the order the entries are appended. Texts are the design
// texts; the main window puts them into the chosen language at its opening.
// An "&" marks the access key of the next letter: every shown entry has one,
// unlike any other in its menu or, for a title, in the bar (Qt gives a
// hidden menu's title none). "Mail" keeps its text, and its key, in every
// language.
#define ENTRY(name, gp, p, kind, text, sc, icon) \
  MainMenuBar::Entry { name, gp, p, MainMenuBar::Kind::kind, text, sc, icon }

MainMenuBar* MainMenuBar::instance() {
  // Installed as a window's menu bar, the bar belongs to that window; the
  // guarded pointer notices when the window took it along.
  static QPointer<MainMenuBar> holder;
  if (holder.isNull()) holder = new MainMenuBar();
  return holder.data();
}

MainMenuBar::MainMenuBar(QWidget* parent) : QMenuBar(parent) {
  setObjectName(QStringLiteral("MainMenuBar"));
  // File, Edit, Settings and Help, each with everything below it.
  for (const char* top : {"FileMenu", "EditMenu", "SettingsMenu", "HelpMenu"}) buildMenu(QString::fromLatin1(top));
}

MainMenuBar::~MainMenuBar() = default;

void MainMenuBar::buildMenu(const QString& topMenu) {
  for (const Entry& e : menuTree()) {
    const QString name = QString::fromLatin1(e.name);
    const bool belongs = name == topMenu || QString::fromLatin1(e.parent) == topMenu ||
                         QString::fromLatin1(e.grandparent) == topMenu;
    if (belongs) addEntry(e);
  }
}

void MainMenuBar::addEntry(const Entry& e) {
  const QString name = QString::fromLatin1(e.name);
  const QString text = QString::fromUtf8(e.text);
  QMenu* parentMenu = e.parent[0] ? mMenus.at(QString::fromLatin1(e.parent)) : nullptr;
  QAction* action = nullptr;

  switch (e.kind) {
    case Kind::Menu:
    case Kind::HiddenMenu:
    case Kind::Submenu: {
      QMenu* m = new QMenu(text, parentMenu ? static_cast<QWidget*>(parentMenu) : this);
      m->setObjectName(name);
      action = m->menuAction();
      if (parentMenu)
        parentMenu->addMenu(m);
      else
        addMenu(m);
      mMenus[name] = m;
      connect(m, &QMenu::aboutToShow, this, [this, m] { givePendingIcons(m); });
      break;
    }
    case Kind::Separator:
      // Without a text: Fusion would draw it beside the line.
      action = parentMenu->addSeparator();
      break;
    case Kind::Item:
    case Kind::CheckItem:
    case Kind::QuitItem:
      action = new QAction(text, parentMenu);
      parentMenu->addAction(action);
      break;
  }

  action->setObjectName(name);
  action->setEnabled(true);
  action->setVisible(e.kind != Kind::HiddenMenu);
  if (e.shortcut[0])
    action->setShortcut(QKeySequence::fromString(QString::fromLatin1(e.shortcut), QKeySequence::PortableText));
  // The flags are read when the Language submenu first opens.
  if (e.icon) mPendingIcons[action] = [getter = e.icon] { return ProjectPictures::iconOf(getter); };
  if (name == QLatin1String("Separator1")) action->setProperty("index", 1);

  if (e.kind == Kind::CheckItem) {
    // Check items show a mark, but only their handlers set it (see dispatch).
    action->setCheckable(true);
    action->setChecked(false);
  }
  if (e.kind == Kind::QuitItem) {
    action->setMenuRole(QAction::QuitRole);
    connect(action, &QAction::triggered, this, [] { quitApplication(); });
  } else if (e.kind == Kind::Item || e.kind == Kind::CheckItem) {
    connect(action, &QAction::triggered, this, [this, action](bool checked) { dispatch(action, checked); });
  }

  mOrder.push_back(action);
  mByName[name] = action;
}

void MainMenuBar::dispatch(QAction* action, bool checkedAfterToggle) {
  // Qt inverts a checkable action's mark before it reports the trigger. The
  // mark belongs to the handlers (some invert it, some set a whole group of
  // items), so the automatic change is taken back first: one choice then
  // changes the mark exactly once, by its handler.
  if (action->isCheckable()) {
    const QSignalBlocker quiet(action);
    action->setChecked(!checkedAfterToggle);
  }
  const auto found = mHandlers.find(action->objectName());
  if (found == mHandlers.end() || !found->second) return;
  // Copied, so a handler that registers anew cannot pull the callable away
  // from under its own feet.
  const Handler handler = found->second;
  // An error the handler lets pass goes to the application's last safety
  // net, like one escaping any other event handler; it must not unwind
  // through Qt's signal delivery.
  App::guardedNotify([&] { return handler(); });
}

void MainMenuBar::setIconWhenShown(const QString& name, std::function<QIcon()> icon) {
  QAction* action = item(name);
  if (action == nullptr || !icon) return;
  mPendingIcons[action] = std::move(icon);
  for (const auto& [menuName, m] : mMenus) {
    if (m->isVisible() && m->actions().contains(action)) givePendingIcons(m);
  }
}

void MainMenuBar::givePendingIcons(const QMenu* menu) {
  for (QAction* action : menu->actions()) {
    const auto pending = mPendingIcons.find(action);
    if (pending == mPendingIcons.end()) continue;
    // Taken out first, so that whatever the icon's reading sets off can
    // neither give it twice nor pull the entry away under this loop. (A
    // picture that cannot be read is told later, once the menus are closed.)
    const std::function<QIcon()> icon = std::move(pending->second);
    mPendingIcons.erase(pending);
    action->setIcon(icon());
  }
}

QAction* MainMenuBar::item(const QString& name) const {
  const auto found = mByName.find(name);
  return found == mByName.end() ? nullptr : found->second;
}

QAction* MainMenuBar::item(const QString& name, int index) const {
  QAction* a = item(name);
  if (a == nullptr) return nullptr;
  const QVariant stored = a->property("index");
  return stored.isValid() && stored.toInt() == index ? a : nullptr;
}

QMenu* MainMenuBar::menu(const QString& name) const {
  const auto found = mMenus.find(name);
  return found == mMenus.end() ? nullptr : found->second;
}

QStringList MainMenuBar::itemNames() const {
  QStringList names;
  for (QAction* a : mOrder) names << a->objectName();
  return names;
}

bool MainMenuBar::isItemShortcut(const QKeyEvent& key) const {
  const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
  for (const QAction* a : mOrder) {
    if (a->shortcuts().contains(pressed)) return true;
  }
  return false;
}

void MainMenuBar::registerHandler(const QString& name, Handler handler) {
  bool choosable = false;
  for (const Entry& e : menuTree())
    if (name == QLatin1String(e.name)) choosable = e.kind == Kind::Item || e.kind == Kind::CheckItem;
  if (!choosable)
    throw std::invalid_argument("MainMenuBar: no menu item \"" + name.toStdString() + "\" takes a handler");
  mHandlers[name] = std::move(handler);
}

bool MainMenuBar::hasHandler(const QString& name) const {
  const auto found = mHandlers.find(name);
  return found != mHandlers.end() && static_cast<bool>(found->second);
}

void MainMenuBar::clearHandlers() { mHandlers.clear(); }

void MainMenuBar::quitApplication() {
  QApplication::closeAllWindows();
  // A window that refused to close keeps the program running, as it asked.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return;
  QCoreApplication::quit();
}

static QAction* appMenuItem(const char* name) {
  QAction* a = MainMenuBar::instance()->item(QString::fromLatin1(name));
  if (a == nullptr) throw Globals::NilObjectException(std::string("Menu item not found: ") + name);
  return a;
}

QAction* SettingsSaveAtExit() { return appMenuItem("SettingsSaveAtExit"); }
QAction* SettingsMetric() { return appMenuItem("SettingsMetric"); }
QAction* SettingsImperial() { return appMenuItem("SettingsImperial"); }
QAction* SettingsCHMViewerInstalled() { return appMenuItem("SettingsCHMViewerInstalled"); }

const std::vector<MainMenuBar::Entry>& MainMenuBar::menuTree() {
  static const std::vector<Entry> tree = {
      ENTRY("FileMenu", "", "", Menu, "&File", "", nullptr),
      ENTRY("FileSaveConfig", "", "FileMenu", Item, "&Save Flexure Hinge ...", "Ctrl+S", nullptr),
      ENTRY("FileLoadConfig", "", "FileMenu", Item, "&Load Flexure Hinge ...", "Ctrl+O", nullptr),
      ENTRY("FileQuit", "", "FileMenu", QuitItem, "&Exit", "Alt+F4", nullptr),

      ENTRY("EditMenu", "", "", HiddenMenu, "&Edit", "", nullptr),
      ENTRY("MyEditCopy", "", "EditMenu", Item, "&Copy To Clipboard", "Ctrl+C", nullptr),
      ENTRY("MakeDocument", "", "EditMenu", Item, "&Make Document ...", "Ctrl+D", nullptr),

      ENTRY("SettingsMenu", "", "", Menu, "&Settings", "", nullptr),
      ENTRY("SettingsSaveAtExit", "", "SettingsMenu", CheckItem, "&Save on Exit", "", nullptr),
      ENTRY("Separator1", "", "SettingsMenu", Separator, "-", "", nullptr),
      ENTRY("SettingsMetric", "", "SettingsMenu", CheckItem, "&Metric (SI) Units", "", nullptr),
      ENTRY("SettingsImperial", "", "SettingsMenu", CheckItem, "&Imperial Units", "", nullptr),
      ENTRY("SettingsUpdateCheck", "", "SettingsMenu", Submenu, "&Update Check", "", nullptr),
      ENTRY("UpdateCheckWeekly", "SettingsMenu", "SettingsUpdateCheck", CheckItem, "&Weekly", "", nullptr),
      ENTRY("UpdateCheckMonthly", "SettingsMenu", "SettingsUpdateCheck", CheckItem, "&Monthly", "", nullptr),
      ENTRY("UpdateCheckNever", "SettingsMenu", "SettingsUpdateCheck", CheckItem, "&Never", "", nullptr),
      ENTRY("UpdateCheckCheckNow", "SettingsMenu", "SettingsUpdateCheck", Item, "&Check Now", "", nullptr),
      ENTRY("Separator2", "", "SettingsMenu", Separator, "-", "", nullptr),
      ENTRY("SettingsCHMViewerInstalled", "", "SettingsMenu", CheckItem, "&CHM Viewer Installed", "", nullptr),
      ENTRY("Separator3", "", "SettingsMenu", Separator, "-", "", nullptr),
      ENTRY("SettingsLanguage", "", "SettingsMenu", Submenu, "&Language", "", nullptr),
      ENTRY("SettingsEnglish", "SettingsMenu", "SettingsLanguage", Item, "&English", "", &ProjectPictures::us),
      ENTRY("SettingsGerman", "SettingsMenu", "SettingsLanguage", Item, "&Deutsch", "", &ProjectPictures::de),
      ENTRY("SettingsFrench", "SettingsMenu", "SettingsLanguage", Item, "&Français", "", &ProjectPictures::fr),
      ENTRY("SettingsDutch", "SettingsMenu", "SettingsLanguage", Item, "&Nederlands", "", &ProjectPictures::nl),
      ENTRY("SettingsSpanish", "SettingsMenu", "SettingsLanguage", Item, "E&spañol", "", &ProjectPictures::es),

      ENTRY("HelpMenu", "", "", Menu, "&Help", "", nullptr),
      ENTRY("hlpFullHelp", "", "HelpMenu", Item, "&Full Help", "F1", nullptr),
      ENTRY("hlpQuickHelp", "", "HelpMenu", Item, "&Quick Help", "F2", nullptr),
      ENTRY("HelpWebsite", "", "HelpMenu", Item, "&Website", "Ctrl+W", nullptr),
      ENTRY("HelpMail", "", "HelpMenu", Item, "&Mail", "Ctrl+E", nullptr),
      ENTRY("HelpDonate", "", "HelpMenu", Item, "&Donate ...", "", nullptr),
      ENTRY("HelpCheckforUpdate", "", "HelpMenu", Item, "&Check for Updates ...", "", nullptr),
      ENTRY("HelpAbout", "", "HelpMenu", Item, "&About ...", "", nullptr),
  };
  return tree;
}
