#include "widgets/FocusedButtonReturn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "TestSupport.h"

namespace {

using TestSupport::holdDownKey;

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
// next press works as usual.
TEST_F(FocusedButtonReturnTest, AHeldKeyPressesOnceAndTheWindowItOpenedStaysOpen) {
  for (const KeyCase& c : kReturnAndEnter) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(TestSupport::showActive(&window));
    clicks = 0;
    bool openDuringRepeats = false;
    QString nameDuringRepeats;
    int result = -1;
    onClick = [&] {
      QDialog dialog(&window);
      auto* name = new QLineEdit(QStringLiteral("2026-12-13 - ..."), &dialog);
      auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
      ok->setDefault(true);
      auto* layout = new QVBoxLayout(&dialog);
      layout->addWidget(name);
      layout->addWidget(ok);
      QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
      TestSupport::whenModalShown<QDialog>([&](QDialog* shown) {
        ASSERT_TRUE(TestSupport::showActive(shown));
        name->setFocus(Qt::OtherFocusReason);
        holdDownKey(c.key, c.modifiers, 20);
        openDuringRepeats = shown->isVisible();
        nameDuringRepeats = name->text();
        sendKey(QEvent::KeyRelease, c.key, c.modifiers);
        // A new press, after the key was let go, accepts the dialog.
        sendKey(QEvent::KeyPress, c.key, c.modifiers);
        if (shown->isVisible()) shown->reject();
      });
      result = dialog.exec();
    };
    button->setFocus(Qt::OtherFocusReason);
    sendKey(QEvent::KeyPress, c.key, c.modifiers);
    onClick = nullptr;
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(openDuringRepeats);
    EXPECT_EQ(nameDuringRepeats, QStringLiteral("2026-12-13 - ..."));
    EXPECT_EQ(result, QDialog::Accepted);
  }
}

// Where the click opens nothing, the repeats reach the button and press it
// no more; after the key is let go, it presses again.
TEST_F(FocusedButtonReturnTest, RepeatsOnTheButtonItselfPressNothing) {
  for (const KeyCase& c : kReturnAndEnter) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    button->setFocus(Qt::OtherFocusReason);
    sendKey(QEvent::KeyPress, c.key, c.modifiers);
    holdDownKey(c.key, c.modifiers, 20);
    sendKey(QEvent::KeyRelease, c.key, c.modifiers);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(button, c.key, c.modifiers);
    EXPECT_EQ(clicks, 2);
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
