#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <functional>
#include <map>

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

// The access key a menu text marks: the character after its "&" (a doubled
// "&&" is a plain ampersand), in upper case; null when it marks none.
// `marks` receives the number of marks.
inline QChar accessKey(const QString& text, int* marks = nullptr) {
  QChar key;
  int found = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    ++i;
    if (text[i] == QLatin1Char('&')) continue;
    if (found++ == 0) key = text[i].toUpper();
  }
  if (marks != nullptr) *marks = found;
  return key;
}

// What is wrong with the access keys of a bar and its menus, one line each:
// a shown title or entry without a key or with more than one mark, a key
// that is not a letter or digit that every keyboard has, a key Qt reads
// otherwise, and a key that two titles of the bar, or two entries of one
// menu, share. A hidden menu's items count like any others; its title does
// not, since Qt gives a hidden title no key.
inline QStringList accessKeyFaults(const QMenuBar& bar) {
  QStringList faults;
  const auto checkMenu = [&faults](const QString& where, const QList<QAction*>& entries) {
    std::map<QChar, QString> taken;
    for (const QAction* entry : entries) {
      if (entry->isSeparator() || !entry->isVisible()) continue;
      const QString text = entry->text();
      const QString at = where + QStringLiteral(" \u203a ") + text;
      int marks = 0;
      const QChar key = accessKey(text, &marks);
      const bool plain = (key >= QLatin1Char('A') && key <= QLatin1Char('Z')) ||
                         (key >= QLatin1Char('0') && key <= QLatin1Char('9'));
      if (marks != 1) faults << QStringLiteral("%1: %2 access keys").arg(at).arg(marks);
      if (key.isNull()) continue;
      if (!plain) faults << QStringLiteral("%1: the key %2 is not on every keyboard").arg(at, key);
      if (QKeySequence::mnemonic(text) != QKeySequence(Qt::ALT | Qt::Key(key.unicode())))
        faults << QStringLiteral("%1: Qt reads the key as %2").arg(at, QKeySequence::mnemonic(text).toString());
      const auto [earlier, added] = taken.emplace(key, text);
      if (!added) faults << QStringLiteral("%1: the key %2 of %3 too").arg(at, key, earlier->second);
    }
  };
  checkMenu(QStringLiteral("the bar"), bar.actions());
  QList<const QMenu*> menus;
  for (const QAction* title : bar.actions()) {
    if (title->menu() != nullptr) menus << title->menu();
  }
  for (qsizetype i = 0; i < menus.size(); ++i) {
    checkMenu(shownText(menus[i]->title()), menus[i]->actions());
    for (const QAction* entry : menus[i]->actions()) {
      if (entry->menu() != nullptr) menus << entry->menu();
    }
  }
  return faults;
}

}  // namespace TestSupport
