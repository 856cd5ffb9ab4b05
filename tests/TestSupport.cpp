/*
 * Implements the shared test helpers declared in the header: locale and modal-loop control, window
 * activation, simulated clicks and keys, run-date checks, tooltip access and raw file bytes.
 * whenModalShown first calls letModalLoopsRun so that a dialog's exec really runs its loop; its
 * poll timer then finds the dialog and calls `act` from inside that loop. holdDownKey is built on
 * sendKeyToFocus, which delivers each event synchronously to whatever control has the focus at
 * that moment.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "platform/SystemEnvironment.h"
#include "widgets/MyDesktopListBox.h"

namespace TestSupport {

const std::vector<std::string>& writtenSettingsKeys() {
  // A function-local static, built on first call, so the returned reference stays valid for the
  // whole run.
  static const std::vector<std::string> keys = {"Language",
                                                "FirstStart",
                                                "SettingsSaveAtExit",
                                                "Metric",
                                                "LastCheckForUpdate",
                                                "UpdateCheckPeriod",
                                                "MessageCHMshown",
                                                "CHMviewerPresent",
                                                "D1",
                                                "D2",
                                                "Height",
                                                "Length",
                                                "Thickness",
                                                "dZ",
                                                "Emod",
                                                "MaxStress",
                                                "SelectedMaterial",
                                                "SelectedMaterialName",
                                                "SelectedMaterialCode",
                                                "WindowLeft",
                                                "WindowTop"};
  return keys;
}

ScopedSystemLocale::ScopedSystemLocale(const QString& name) : previous_(SystemEnvironment::systemLocaleName()) {
  SystemEnvironment::setSystemLocaleNameForTesting(name);
}

ScopedSystemLocale::~ScopedSystemLocale() { SystemEnvironment::setSystemLocaleNameForTesting(previous_); }

QString buildDir() { return QStringLiteral(ORVALIN_BUILD_DIR); }

bool showActive(QWidget* window) {
  window->show();
  // Activation is requested only after exposure, since an X server honours it only for a mapped
  // window.
  if (!QTest::qWaitForWindowExposed(window)) return false;
  window->raise();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

void letModalLoopsRun() {
  QEventLoop probe;
  bool ran = false;
  // If a pending quit made probe.exec() return at once, this never fires and `ran` stays false;
  // the pending timer dies with `probe`, so the lambda never touches the dead locals.
  QTimer::singleShot(0, &probe, [&] {
    ran = true;
    probe.quit();
  });
  probe.exec();
  if (ran) return;
  // The application's own loop starts afresh; it ends at once.
  QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  QCoreApplication::exec();
}

void whenModalShown(const char* className, const std::function<void(QWidget*)>& act) {
  letModalLoopsRun();
  // Both live on the heap because this function returns long before the dialog appears; the
  // timeout lambda frees them, and the timer uses deleteLater since the lambda runs inside its own
  // signal.
  auto* poll = new QTimer;
  auto* clock = new QElapsedTimer;
  clock->start();
  const QByteArray name(className);
  QObject::connect(poll, &QTimer::timeout, [poll, clock, act, name] {
    QWidget* modal = QApplication::activeModalWidget();
    // inherits() also matches subclasses of the named class.
    if (modal != nullptr && modal->isVisible() && modal->inherits(name.constData())) {
      poll->stop();
      poll->deleteLater();
      delete clock;
      act(modal);
    } else if (clock->elapsed() > 5000) {
      poll->stop();
      poll->deleteLater();
      delete clock;
      for (QWidget* top : QApplication::topLevelWidgets()) {
        // Closing leftover dialogs of that class makes the caller's exec return, so the test does
        // not hang.
        if (auto* dialog = qobject_cast<QDialog*>(top); dialog != nullptr && top->inherits(name.constData()))
          dialog->done(0);
      }
      ADD_FAILURE() << "no " << name.constData() << " was shown";
    }
  });
  poll->start(10);
}

void clickHeading(MyDesktopListBox& box, int column) {
  QHeaderView* header = box.header();
  // The middle of the section: a section at viewport x 80 and 100 wide is clicked at x 130,
  // halfway down the header.
  const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

void clickRow(MyDesktopListBox& box, int row) {
  const QModelIndex at = box.model()->index(row, 0);
  // Scrolling first keeps visualRect inside the viewport, so the click lands on the row.
  box.scrollTo(at);
  QTest::mouseClick(box.viewport(), Qt::LeftButton, Qt::NoModifier, box.visualRect(at).center());
}

void sendKeyToFocus(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat,
                    quint64 timestamp) {
  QWidget* to = QApplication::focusWidget();
  if (to == nullptr) return;
  QString text;
  // Only Return, Enter and Space carry text; every other key is sent with an empty text.
  if (key == Qt::Key_Return || key == Qt::Key_Enter) text = QStringLiteral("\r");
  if (key == Qt::Key_Space) text = QStringLiteral(" ");
  QKeyEvent event(type, key, modifiers, text, autoRepeat);
  event.setTimestamp(timestamp);
  // sendEvent delivers at once, without passing through the event queue.
  QApplication::sendEvent(to, &event);
}

void holdDownKey(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats, Repeats as) {
  // The server's clock, in milliseconds: each repeat a little later.
  static quint64 serverTime = 100000;
  const bool marked = as == Repeats::Marked;
  for (int i = 0; i < repeats && QApplication::focusWidget() != nullptr; ++i) {
    serverTime += 33;
    // Release, override, press: all three carry the same timestamp.
    sendKeyToFocus(QEvent::KeyRelease, key, modifiers, marked, serverTime);
    sendKeyToFocus(QEvent::ShortcutOverride, key, modifiers, marked, serverTime);
    sendKeyToFocus(QEvent::KeyPress, key, modifiers, marked, serverTime);
  }
}

bool RunDays::contain(const QString& date) const {
  const QDate written = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
  // An unparsable string gives an invalid date and so false; both ends of the range count.
  return written.isValid() && written >= mFirst && written <= QDate::currentDate();
}

bool RunDays::containSuggestedName(const QString& name) const {
  // 16 is the 10 characters of the date plus the 6 of " - ...".
  return name.size() == 16 && name.endsWith(QStringLiteral(" - ...")) && contain(name.left(10));
}

QString shownToolTip() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

void hideToolTip() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // Matched by class name, since QToolTip gives no handle to its widget.
    if (top->inherits("QTipLabel")) top->hide();
  }
}

QByteArray readBytes(const QString& path) {
  QFile file(path);
  // A file that cannot be opened reads as empty, just like an empty file.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // WriteOnly replaces whatever the file held before.
  if (!file.open(QIODevice::WriteOnly)) {
    ADD_FAILURE() << "cannot write " << path.toStdString();
    return;
  }
  file.write(bytes);
}

}  // namespace TestSupport
