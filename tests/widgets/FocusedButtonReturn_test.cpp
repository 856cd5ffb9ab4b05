#include "widgets/FocusedButtonReturn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <string>

#include "TestSupport.h"

namespace {

using TestSupport::holdDownKey;
using TestSupport::Repeats;

// A press or release of the focused control's key, not a repeat.
void sendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  TestSupport::sendKeyToFocus(type, key, modifiers, false);
}

struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
const KeyCase kReturnAndEnter[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                                   {"Enter", Qt::Key_Enter, Qt::KeypadModifier}};

// The repeats as an idle machine gives them, and as a busy one often does.
const struct {
  const char* name;
  Repeats as;
} kRepeats[] = {{"marked repeats", Repeats::Marked}, {"unmarked repeats", Repeats::Unmarked}};

constexpr const char* kSuggestedName = "2026-12-13 - ...";

// A modal dialog as a save dialog is: a name field with the focus and a
// default OK. With `okFocused`, OK has the focus instead, as in a question
// box, where a focused button takes Return with any modifier.
class SaveLikeDialog : public QDialog {
 public:
  SaveLikeDialog(QWidget* parent, bool okFocused) : QDialog(parent), mOkFocused(okFocused) {
    name = new QLineEdit(QString::fromLatin1(kSuggestedName), this);
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }
  // Shows it active, with the focus where it belongs.
  bool showReady() {
    if (!TestSupport::showActive(this)) return false;
    if (mOkFocused) {
      ok->setFocus(Qt::OtherFocusReason);
    } else {
      name->setFocus(Qt::OtherFocusReason);
    }
    return true;
  }
  QLineEdit* name = nullptr;
  QPushButton* ok = nullptr;

 private:
  bool mOkFocused;
};

// What a dialog looked like after the repeats of a held key, and how it
// closed: a press after the key was let go accepts it.
struct AfterRepeats {
  bool open = false;
  QString name;
  int result = -1;
};

// The dialog stayed open through the repeats with its suggested name, and
// the press after the key was let go accepted it.
void expectUntouchedUntilANewPress(const AfterRepeats& after) {
  EXPECT_TRUE(after.open);
  EXPECT_EQ(after.name, QString::fromLatin1(kSuggestedName));
  EXPECT_EQ(after.result, QDialog::Accepted);
}

// Runs a SaveLikeDialog; once it is shown, `repeats` sends what the held key
// sends into it. Then the key is let go and pressed once more.
AfterRepeats runDialog(QWidget* parent, bool okFocused, Qt::Key key, Qt::KeyboardModifiers modifiers,
                       const std::function<void()>& repeats) {
  AfterRepeats after;
  SaveLikeDialog dialog(parent, okFocused);
  TestSupport::whenModalShown<QDialog>([&](QDialog*) {
    ASSERT_TRUE(dialog.showReady());
    repeats();
    after.open = dialog.isVisible();
    after.name = dialog.name->text();
    sendKey(QEvent::KeyRelease, key, modifiers);
    sendKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // And let go, wherever the focus went when the dialog closed.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : parent, &release);
    if (dialog.isVisible()) dialog.reject();
  });
  after.result = dialog.exec();
  return after;
}

// A window with a text field and a button, as the program's windows have
// them; the button's click runs `onClick`.
class FocusedButtonReturnTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window);
    field = new QLineEdit(&window);
    button = new QPushButton(QStringLiteral("Save"), &window);
    layout->addWidget(field);
    layout->addWidget(button);
    QObject::connect(button, &QPushButton::clicked, &window, [this] {
      ++clicks;
      if (onClick) onClick();
    });
    ASSERT_TRUE(TestSupport::showActive(&window));
  }

  QWidget window;
  QLineEdit* field = nullptr;
  QPushButton* button = nullptr;
  int clicks = 0;
  std::function<void()> onClick;
};

// A held key presses the focused button once, and its repeats reach nothing:
// not the dialog the click opened, whose name field has the focus and whose
// OK is the default button, as a save dialog's. Once the key is let go, the
// next press works as usual. Whether Qt marked the repeats or not.
TEST_F(FocusedButtonReturnTest, AHeldKeyPressesOnceAndTheWindowItOpenedStaysOpen) {
  for (const KeyCase& c : kReturnAndEnter) {
    for (const auto& r : kRepeats) {
      SCOPED_TRACE(std::string(c.name) + ", " + r.name);
      ASSERT_TRUE(TestSupport::showActive(&window));
      clicks = 0;
      AfterRepeats after;
      onClick = [&] {
        after = runDialog(&window, false, c.key, c.modifiers, [&] { holdDownKey(c.key, c.modifiers, 20, r.as); });
      };
      button->setFocus(Qt::OtherFocusReason);
      sendKey(QEvent::KeyPress, c.key, c.modifiers);
      onClick = nullptr;
      EXPECT_EQ(clicks, 1);
      expectUntouchedUntilANewPress(after);
    }
  }
}

// Where the click opens nothing, the repeats reach the button and press it
// no more; after the key is let go, it presses again.
TEST_F(FocusedButtonReturnTest, RepeatsOnTheButtonItselfPressNothing) {
  for (const KeyCase& c : kReturnAndEnter) {
    for (const auto& r : kRepeats) {
      SCOPED_TRACE(std::string(c.name) + ", " + r.name);
      clicks = 0;
      button->setFocus(Qt::OtherFocusReason);
      sendKey(QEvent::KeyPress, c.key, c.modifiers);
      holdDownKey(c.key, c.modifiers, 20, r.as);
      sendKey(QEvent::KeyRelease, c.key, c.modifiers);
      EXPECT_EQ(clicks, 1);
      QTest::keyClick(button, c.key, c.modifiers);
      EXPECT_EQ(clicks, 2);
    }
  }
}

// The release of a key whose press closed a window may reach no window of
// the program: the next press, at a later time, is a press again, not a
// repeat.
TEST_F(FocusedButtonReturnTest, APressAfterALostReleaseIsAPressAgain) {
  clicks = 0;
  button->setFocus(Qt::OtherFocusReason);
  TestSupport::sendKeyToFocus(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, false, 7000);
  TestSupport::sendKeyToFocus(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, false, 9000);
  TestSupport::sendKeyToFocus(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, false, 9100);
  EXPECT_EQ(clicks, 2);
}

// Shift, Ctrl or Alt pressed while the key is held does not end the hold:
// the repeats, with the modifier and without it once it is let go, do not
// press the focused OK of the question the click opened, which takes
// Return with any modifier.
TEST_F(FocusedButtonReturnTest, AModifierPressedDuringTheHoldLetsNoRepeatThrough) {
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifier modifier;
  } modifiers[] = {{"Shift", Qt::Key_Shift, Qt::ShiftModifier},
                   {"Ctrl", Qt::Key_Control, Qt::ControlModifier},
                   {"Alt", Qt::Key_Alt, Qt::AltModifier}};
  for (const auto& m : modifiers) {
    for (const auto& r : kRepeats) {
      SCOPED_TRACE(std::string(m.name) + ", " + r.name);
      ASSERT_TRUE(TestSupport::showActive(&window));
      clicks = 0;
      AfterRepeats after;
      onClick = [&] {
        after = runDialog(&window, true, Qt::Key_Return, Qt::NoModifier, [&] {
          holdDownKey(Qt::Key_Return, Qt::NoModifier, 5, r.as);
          sendKey(QEvent::KeyPress, m.key, m.modifier);
          holdDownKey(Qt::Key_Return, m.modifier, 10, r.as);
          sendKey(QEvent::KeyRelease, m.key, Qt::NoModifier);
          holdDownKey(Qt::Key_Return, Qt::NoModifier, 5, r.as);
        });
      };
      button->setFocus(Qt::OtherFocusReason);
      sendKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      onClick = nullptr;
      EXPECT_EQ(clicks, 1);
      EXPECT_TRUE(after.open);
      EXPECT_EQ(after.result, QDialog::Accepted);
    }
  }
}

// The space bar clicks a button on its release. On a busy machine the
// first repeat's release comes unmarked and clicks in the middle of the
// hold; the press that comes with it, with its timestamp, and the repeats
// after it type no space into the name field of the dialog the click
// opened.
TEST_F(FocusedButtonReturnTest, AHeldSpaceBarClicksOnceAndTypesNothingIntoTheWindowItOpened) {
  for (const auto& r : kRepeats) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(TestSupport::showActive(&window));
    clicks = 0;
    constexpr quint64 kFirstRepeat = 5000;  // the server's time of the first repeat
    const bool unmarked = r.as == Repeats::Unmarked;
    AfterRepeats after;
    onClick = [&] {
      after = runDialog(&window, false, Qt::Key_Space, Qt::NoModifier, [&] {
        if (unmarked) {
          TestSupport::sendKeyToFocus(QEvent::ShortcutOverride, Qt::Key_Space, Qt::NoModifier, false, kFirstRepeat);
          TestSupport::sendKeyToFocus(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, false, kFirstRepeat);
          holdDownKey(Qt::Key_Space, Qt::NoModifier, 20, r.as);
        }
      });
    };
    button->setFocus(Qt::OtherFocusReason);
    sendKey(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    if (unmarked) {
      // The first repeat's release, which Qt could not tell from the key
      // let go.
      TestSupport::sendKeyToFocus(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, false, kFirstRepeat);
    } else {
      holdDownKey(Qt::Key_Space, Qt::NoModifier, 20, r.as);
      EXPECT_EQ(clicks, 0);
      sendKey(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    }
    onClick = nullptr;
    EXPECT_EQ(clicks, 1);
    expectUntouchedUntilANewPress(after);
    // Let go, it clicks again.
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
  }
}

// A menu item chosen with a held key acts once: the repeats do not reach
// the dialog it opened (File > Save... and its save dialog).
TEST_F(FocusedButtonReturnTest, AHeldKeyOnAMenuItemChoosesItOnceAndTheWindowItOpenedStaysOpen) {
  for (const KeyCase& c : kReturnAndEnter) {
    for (const auto& r : kRepeats) {
      SCOPED_TRACE(std::string(c.name) + ", " + r.name);
      ASSERT_TRUE(TestSupport::showActive(&window));
      QMenu menu(&window);
      QAction* save = menu.addAction(QStringLiteral("Save..."));
      int chosen = 0;
      AfterRepeats after;
      QObject::connect(save, &QAction::triggered, &window, [&] {
        ++chosen;
        after = runDialog(&window, false, c.key, c.modifiers, [&] { holdDownKey(c.key, c.modifiers, 20, r.as); });
      });
      menu.popup(window.mapToGlobal(QPoint(10, 10)));
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
      menu.setActiveAction(save);
      QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, QStringLiteral("\r"));
      QApplication::sendEvent(&menu, &press);
      EXPECT_EQ(chosen, 1);
      expectUntouchedUntilANewPress(after);
    }
  }
}

// Return with Ctrl, Alt or Shift is another key, and Return in a text field
// presses no button beside it.
TEST_F(FocusedButtonReturnTest, ModifiersAndATextFieldPressNothing) {
  const struct {
    const char* name;
    bool onButton;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int clicks;
  } cases[] = {
      {"Return on the button", true, Qt::Key_Return, Qt::NoModifier, 1},
      {"Enter on the button", true, Qt::Key_Enter, Qt::KeypadModifier, 1},
      {"Ctrl+Return", true, Qt::Key_Return, Qt::ControlModifier, 0},
      {"Alt+Return", true, Qt::Key_Return, Qt::AltModifier, 0},
      {"Shift+Return", true, Qt::Key_Return, Qt::ShiftModifier, 0},
      {"Ctrl+Enter", true, Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier, 0},
      {"Return in the field", false, Qt::Key_Return, Qt::NoModifier, 0},
      {"Enter in the field", false, Qt::Key_Enter, Qt::KeypadModifier, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    field->setText(QStringLiteral("12"));
    QWidget* target = c.onButton ? static_cast<QWidget*>(button) : field;
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, c.key, c.modifiers);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(field->text(), QStringLiteral("12"));
    EXPECT_EQ(QApplication::focusWidget(), target);
  }
}

}  // namespace
