// Every window of the program, opened as a user opens it on a light and on a
// dark desktop: each text stands out from what is painted behind it by at
// least the 4.5:1 contrast that the accessibility guidelines ask of ordinary
// text, and the letters and dimension lines of the hinge sketch do too.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <ostream>

#include "OpenWindows.h"
#include "TestSupport.h"
#include "TextContrast.h"
#include "core/MessageDialogBackend.h"
#include "core/MyMessageBox.h"
#include "editor/EditMaterial.h"
#include "mainwindow/FirstTimeWindow.h"
#include "reports/QuickHelp.h"
#include "reports/RtfTextWindow.h"
#include "widgets/OrvalinMainCanvas.h"
#include "workflow/LifecycleFixture.h"

// Readable failure messages for colours.
static void PrintTo(const QColor& c, std::ostream* os) {
  *os << "rgb(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}

namespace lifecycle {
namespace {

constexpr double kReadable = 4.5;

// The palette that Qt's GTK platform theme gives the application under the
// dark Adwaita theme (active, inactive, disabled).
QPalette adwaitaDark() {
  QPalette p;
  const auto set = [&p](QPalette::ColorRole role, QColor active, QColor disabled) {
    p.setColor(QPalette::Active, role, active);
    p.setColor(QPalette::Inactive, role, active);
    p.setColor(QPalette::Disabled, role, disabled);
  };
  set(QPalette::Window, QColor(50, 50, 50), QColor(50, 50, 50));
  set(QPalette::WindowText, QColor(240, 240, 240), QColor(130, 130, 130));
  set(QPalette::Base, QColor(36, 36, 36), QColor(50, 50, 50));
  set(QPalette::AlternateBase, QColor(43, 43, 43), QColor(43, 43, 43));
  set(QPalette::Text, QColor(240, 240, 240), QColor(130, 130, 130));
  set(QPalette::Button, QColor(50, 50, 50), QColor(50, 50, 50));
  set(QPalette::ButtonText, QColor(240, 240, 240), QColor(130, 130, 130));
  set(QPalette::BrightText, QColor(75, 75, 75), QColor(75, 75, 75));
  set(QPalette::Light, QColor(75, 75, 75), QColor(75, 75, 75));
  set(QPalette::Midlight, QColor(42, 42, 42), QColor(42, 42, 42));
  set(QPalette::Mid, QColor(38, 38, 38), QColor(38, 38, 38));
  set(QPalette::Dark, QColor(33, 33, 33), QColor(190, 190, 190));
  set(QPalette::Shadow, QColor(25, 25, 25), QColor(37, 37, 37));
  set(QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145));
  set(QPalette::HighlightedText, QColor(240, 240, 240), QColor(240, 240, 240));
  set(QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220));
  set(QPalette::ToolTipText, QColor(0, 0, 0), QColor(0, 0, 0));
  return p;
}

// The desktop's palette for the life of the object; the program asks it
// whether the desktop is dark, as it does outside the tests.
class ScopedDesktop {
 public:
  explicit ScopedDesktop(bool dark) : mPrevious(QApplication::palette()) {
    if (dark) QApplication::setPalette(adwaitaDark());
    MyBaseWindow::setDarkModeQueryForTesting({});
  }
  ~ScopedDesktop() { QApplication::setPalette(mPrevious); }
  ScopedDesktop(const ScopedDesktop&) = delete;
  ScopedDesktop& operator=(const ScopedDesktop&) = delete;

 private:
  QPalette mPrevious;
};

using windows::Check;

class TextsReadableTest : public LifecycleTest {
 public:
  // The program started anew with a hinge outside every limit: h/D above
  // 0.5 (the validity warning and light-red results), dZ/L above 0.5 (L and
  // dZ in the limit colour) and a stress far above the maximum stress.
  LifeWindow& start() {
    MySettings::Document stored = storedSettings();
    stored["D1"] = 2;
    stored["D2"] = 2;
    stored["Height"] = 1.5;
    stored["Length"] = 1;
    stored["dZ"] = 1;
    stored["MaxStress"] = 1;
    return startShown(stored);
  }

  void withMessageBox(const Check& check) {
    windows::withRealMessageBox(
        [] {
          MyMessageBox box;
          box.Language = MyBaseWindow::Language;
          // The don't-show-again form: a text, a check box and two buttons.
          box.ShowMsg(MyBaseWindow::kNothingSaved(MyBaseWindow::Language), QStringLiteral("NoteIcon"),
                      QStringLiteral("OK"), nullptr);
        },
        check, messages);
  }

  // Adds what does not read in `window` to `unreadable`, each line headed by
  // the mode and the window's name.
  static void collect(QStringList& unreadable, const QString& heading, QWidget& window,
                      const QStringList& alsoDisabled = {}) {
    for (const QString& line : TextContrast::Below(&window, kReadable, alsoDisabled)) {
      unreadable << heading + QStringLiteral(": ") + line;
    }
  }
};

const struct {
  const char* name;
  void (*open)(TextsReadableTest& test, LifeWindow& main, const Check& check);
} kOtherWindows[] = {
    {"quick help",
     [](TextsReadableTest&, LifeWindow& main, const Check& check) { windows::withQuickHelp(main, check); }},
    {"document window",
     [](TextsReadableTest&, LifeWindow& main, const Check& check) { windows::withDocumentWindow(main, check); }},
    {"material editor",
     [](TextsReadableTest&, LifeWindow& main, const Check& check) {
       windows::withEditor(main, [&](EditMaterial& editor) { check(editor); });
     }},
    {"message box", [](TextsReadableTest& test, LifeWindow&, const Check& check) { test.withMessageBox(check); }},
};

TEST_F(TextsReadableTest, EveryTextOfEveryWindowReadsOnALightAndOnADarkDesktop) {
  QStringList unreadable;
  for (const bool dark : {false, true}) {
    const QString mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
    ScopedDesktop desktop(dark);
    ASSERT_EQ(MyBaseWindow::IsDarkMode(), dark);
    LifeWindow& main = start();

    // Calculate enabled, the results not yet shown.
    collect(unreadable, mode + QStringLiteral(", main window before Calculate"), main);
    main.cmdCalculate->click();
    QApplication::processEvents();
    ASSERT_TRUE(main.lblNonValidFlexure->isVisible());
    ASSERT_FALSE(main.cmdCalculate->isEnabled());
    // Disabled, Calculate tells that the results shown are current: it must
    // still read.
    collect(unreadable, mode + QStringLiteral(", main window after Calculate"), main, {QStringLiteral("cmdCalculate")});

    const double sketch = TextContrast::InkContrast(main.form(), main.cnvVariables);
    if (sketch < kReadable) {
      unreadable << QStringLiteral("%1, main window: the sketch's letters and dimension lines are %2:1")
                        .arg(mode)
                        .arg(sketch, 0, 'f', 2);
    }

    for (const auto& other : kOtherWindows) {
      other.open(*this, main, [&](QWidget& shown) {
        collect(unreadable, mode + QStringLiteral(", ") + QString::fromLatin1(other.name), shown);
      });
    }
    window.reset();
  }
  EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(errorReports.empty());
}

// The most frequent colour of a control as drawn in its window.
QColor mostFrequentColour(QWidget* w) {
  const QImage image = w->window()->grab(QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size())).toImage();
  QHash<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  }
  QRgb best = 0;
  int most = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > most) {
      most = it.value();
      best = it.key();
    }
  }
  return QColor::fromRgb(best);
}

// The face of Calculate shows its own orange, not a shade of it, enabled
// (also with the focus) and disabled, on a light and on a dark desktop.
TEST_F(TextsReadableTest, CalculateShowsItsOwnColourInBothModes) {
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    ScopedDesktop desktop(dark);
    LifeWindow& main = start();
    ASSERT_TRUE(main.cmdCalculate->isEnabled());
    EXPECT_EQ(mostFrequentColour(main.cmdCalculate), QColor(0xFF, 0xB2, 0x7D));
    ASSERT_TRUE(TestSupport::showActive(&main));
    // Reached by the keyboard, so that a focus frame shows.
    main.cmdMaterial->setFocus();
    QTest::keyClick(main.cmdMaterial, Qt::Key_Tab);
    ASSERT_TRUE(main.cmdCalculate->hasFocus());
    EXPECT_EQ(mostFrequentColour(main.cmdCalculate), QColor(0xFF, 0xB2, 0x7D)) << "with the focus";
    main.cmdCalculate->click();
    ASSERT_FALSE(main.cmdCalculate->isEnabled());
    EXPECT_EQ(mostFrequentColour(main.cmdCalculate), QColor(0xFF, 0xB2, 0x7D));
    window.reset();
  }
}

TEST_F(TextsReadableTest, FirstStartDialogReadsOnALightAndOnADarkDesktop) {
  QStringList unreadable;
  for (const bool dark : {false, true}) {
    ScopedDesktop desktop(dark);
    int shown = 0;
    FirstTimeWindow::setDriverForTesting([&](FirstTimeWindow& dialog) {
      ++shown;
      QApplication::processEvents();
      collect(unreadable, dark ? QStringLiteral("dark") : QStringLiteral("light"), dialog);
    });
    freshProcessState();
    window.reset();
    QFile::remove(iniPath());
    open();
    EXPECT_EQ(shown, 1);
    window.reset();
  }
  EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace lifecycle
