#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <functional>

// What a help text may say of the menus: the menus and items a menu bar
// shows, in the words it shows them.
namespace TestSupport {

// A caption as the user reads it: without the access-key marker and the dots
// of an item that opens a dialog; a text's line break reads as a blank.
inline QString shownText(QString text) {
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  if (text.endsWith(QStringLiteral("..."))) text.chop(3);
  return text.trimmed();
}

// One menu or submenu of a bar, as shown.
struct ShownMenu {
  QString title;
  bool topLevel = false;
  bool visible = false;  // it is shown, and so is the menu it belongs to
  QStringList entries;   // its visible items and submenus
};

inline QList<ShownMenu> shownMenus(const QMenuBar& bar) {
  QList<ShownMenu> menus;
  const std::function<void(const QList<QAction*>&, bool, bool)> walk = [&](const QList<QAction*>& actions,
                                                                          bool topLevel, bool shownAbove) {
    for (QAction* action : actions) {
      const QMenu* menu = action->menu();
      if (menu == nullptr) continue;
      ShownMenu shown{shownText(action->text()), topLevel, shownAbove && action->isVisible(), {}};
      for (const QAction* entry : menu->actions()) {
        if (!entry->isSeparator() && entry->isVisible()) shown.entries << shownText(entry->text());
      }
      menus << shown;
      walk(menu->actions(), false, shown.visible);
    }
  };
  walk(bar.actions(), true, true);
  return menus;
}

// The places where a text names a menu path ("Menu › Item", "Menu › Submenu
// › Item") that the bar does not show word for word; none when every "›"
// stands between a shown menu's title and one of that menu's shown entries.
inline QStringList unshownMenuPaths(const QString& text, const QMenuBar& bar) {
  const QList<ShownMenu> menus = shownMenus(bar);
  const QChar arrow(0x203A);
  QStringList unshown;
  for (qsizetype at = text.indexOf(arrow); at >= 0; at = text.indexOf(arrow, at + 1)) {
    const QString before = text.left(at).trimmed();
    const QString after = text.mid(at + 1).trimmed();
    bool found = false;
    for (const ShownMenu& menu : menus) {
      if (!menu.visible || !before.endsWith(menu.title)) continue;
      for (const QString& entry : menu.entries) found = found || after.startsWith(entry);
    }
    if (!found) unshown << text.mid(qMax(qsizetype(0), at - 30), 70).simplified();
  }
  return unshown;
}

}  // namespace TestSupport
