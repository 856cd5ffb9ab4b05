#pragma once

#include <QByteArray>
#include <QDate>
#include <QEvent>
#include <QLocale>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class MyDesktopListBox;
class QWidget;

// Small helpers shared by the test programs.
namespace TestSupport {

// The keys of a settings document as the program writes it, in their order.
const std::vector<std::string>& writtenSettingsKeys();

// Makes a locale the default for the life of the object (number parsing and
// display follow QLocale()), then puts the previous one back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const QString& name) : previous_(QLocale()) { QLocale::setDefault(QLocale(name)); }
  ~ScopedLocale() { QLocale::setDefault(previous_); }
  ScopedLocale(const ScopedLocale&) = delete;
  ScopedLocale& operator=(const ScopedLocale&) = delete;

 private:
  QLocale previous_;
};

// Poses as a system with the given locale (for the system language) for the
// life of the object.
class ScopedSystemLocale {
 public:
  explicit ScopedSystemLocale(const QString& name);
  ~ScopedSystemLocale();
  ScopedSystemLocale(const ScopedSystemLocale&) = delete;
  ScopedSystemLocale& operator=(const ScopedSystemLocale&) = delete;

 private:
  QString previous_;
};

QString buildDir();

// Shows a top-level window and makes it the active one, as a click on it
// would; false when it did not become active. On a real X server a window
// becomes active only through its own request once it is mapped (setting
// the application's active window is not enough there).
bool showActive(QWidget* window);

// Lets modal loops run again in this test program. Closing a main window
// tells the application to quit, and from then on every modal loop (exec)
// returns at once, as it would while the program ends.
void letModalLoopsRun();

// Answers the next real modal window of class T: once one is shown, `act`
// runs on it from the event loop (the caller then enters the modal loop). A
// test fails, and such windows are closed, when none is shown within five
// seconds, so a test never hangs. Modal loops run again (letModalLoopsRun).
void whenModalShown(const char* className, const std::function<void(QWidget*)>& act);
template <class T>
void whenModalShown(const std::function<void(T*)>& act) {
  whenModalShown(T::staticMetaObject.className(), [act](QWidget* widget) { act(static_cast<T*>(widget)); });
}

// A click on a column heading of a shown list box, as the user sorts it.
void clickHeading(MyDesktopListBox& box, int column);
// A click on a row of a shown list box (scrolled into view first).
void clickRow(MyDesktopListBox& box, int row);

// A key event as the keyboard gives it, to the control that has the focus
// now (none: nothing is sent), at the X server's `timestamp` (0: none).
void sendKeyToFocus(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat,
                    quint64 timestamp = 0);
// How the repeats of a held key come: marked as repeats, as Qt marks them
// when the server's press is already queued behind its release, or unmarked,
// as they often come on a busy machine. Either way the release and the press
// carry one timestamp, as the server gives them.
enum class Repeats { Marked, Unmarked };
// A key held down after its first press: `repeats` times a release and a
// press again (after its shortcut override), as X11 sends them. Stops where
// a repeat left no control with the focus (it closed the window).
void holdDownKey(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats, Repeats as = Repeats::Marked);

// The days a test runs on, from the one it was made on to today: a run may
// cross midnight, so a date the program wrote meanwhile may be either.
class RunDays {
 public:
  RunDays() : mFirst(QDate::currentDate()) {}
  // Whether `date`, as the program writes dates ("yyyy-MM-dd"), is one of
  // them.
  bool contain(const QString& date) const;
  // Whether a save dialog's suggested name ("yyyy-MM-dd - ...") is that of
  // one of them.
  bool containSuggestedName(const QString& name) const;
  // Whether the day changed since the first.
  bool crossedMidnight() const { return QDate::currentDate() != mFirst; }

 private:
  QDate mFirst;
};

// The tooltip shown now, or "" when none is.
QString shownToolTip();
// Hides a shown tooltip at once (QToolTip::hideText() lets it fade out
// first), so that a check sees only the tooltip that came after.
void hideToolTip();

// Whole-file bytes, for checking what the program wrote ("" when missing).
QByteArray readBytes(const QString& path);
// Puts bytes in a file as a user or another program might have left it.
void writeBytes(const QString& path, const QByteArray& bytes);

}  // namespace TestSupport
