#pragma once

#include <QIcon>
#include <QMenuBar>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;

// The program's one menu bar: File, Edit (hidden), Settings and Help with
// everything below them. Every entry, menus and separators included, carries
// a unique name (its objectName) and the program reaches entries only by
// that name. Choices are dispatched to handlers registered by entry name.
//
// The bar is shared: the start-up creates it before any window exists and the
// main window installs the same object as its own menu bar.
class MainMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  // A menu handler reports whether it handled the choice.
  using Handler = std::function<bool()>;

  // The single bar, built on the first request. Should a window that owned it
  // have deleted it, the next request builds a new one.
  static MainMenuBar* instance();

  explicit MainMenuBar(QWidget* parent = nullptr);
  ~MainMenuBar() override;

  // The entry of that name (for a menu or submenu its menu action), or
  // nullptr for a name that is not in the tree.
  QAction* item(const QString& name) const;
  // The entry of that name that also carries that index (only Separator1 has
  // one: 1); nullptr otherwise.
  QAction* item(const QString& name, int index) const;
  // The menu or submenu of that name, or nullptr.
  QMenu* menu(const QString& name) const;
  // All entry names in tree order (34).
  QStringList itemNames() const;
  // Whether the pressed key (keypad or not) is the shortcut of an entry.
  bool isItemShortcut(const QKeyEvent& key) const;

  // Registers the handler of an entry; a later registration under the same
  // name replaces the earlier one. Throws std::invalid_argument for a name
  // that is not a choosable entry of the tree (menus, submenus, separators
  // and the quit item take no handler).
  void registerHandler(const QString& name, Handler handler);
  bool hasHandler(const QString& name) const;
  // Forgets every handler (a window that goes away takes its handlers along).
  void clearHandlers();

  // Gives an entry its icon when the menu that holds it is about to be shown
  // (at once while that menu is open), so that a picture is read only when
  // it can be seen: the flags of the Language submenu are not read at
  // start-up. A later call for the same entry replaces an icon not yet given.
  void setIconWhenShown(const QString& name, std::function<QIcon()> icon);

  // The quit item's action: closes every open window, each through its own
  // closing; when none refused, the application quits.
  static void quitApplication();

 private:
  enum class Kind { Menu, HiddenMenu, Submenu, Item, CheckItem, QuitItem, Separator };
  struct Entry;
  static const std::vector<Entry>& menuTree();

  void buildMenu(const QString& topMenu);
  void addEntry(const Entry& entry);
  void dispatch(QAction* action, bool checkedAfterToggle);
  void givePendingIcons(const QMenu* menu);

  std::vector<QAction*> mOrder;  // tree order
  std::map<QString, QAction*> mByName;
  std::map<QString, QMenu*> mMenus;
  std::map<QString, Handler> mHandlers;
  std::map<QAction*, std::function<QIcon()>> mPendingIcons;
};

// Global getters of the check items that code outside the main window sets:
// each looks its entry up by name in the application's menu bar at every call.
// They throw Globals::NilObjectException when the entry cannot be found.
QAction* SettingsSaveAtExit();
QAction* SettingsMetric();
QAction* SettingsImperial();
QAction* SettingsCHMViewerInstalled();
