/*
 * Tests the numeric text field and its dimension, yield-stress and Young's-modulus variants in two
 * parts. The first part checks the key filter, by sending real key events under a chosen locale
 * and by calling Event_KeyDown directly, and checks that swallowed keys still report their
 * release, that Return and Escape reach dialog buttons, and that paste goes around the filter. The
 * second part converts entered text to SI values. It swaps the message dialog backend for a
 * recorder, so each caution a read raises is counted instead of shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <limits>
#include <vector>

#include "TestSupport.h"
#include "common/MessageDialogBackend.h"
#include "model/NumTextField.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"

namespace {

// ---- The key filter, driven by real key events ----------------------------

struct KeyCase {
  const char* name;
  const char* locale;
  const char* start;  // text set before typing, cursor at its end
  std::vector<Qt::Key> keys;
  const char* expected;
};

class KeyFilterTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyFilterTest, TakesOnlyNumberKeys) {
  const KeyCase& c = GetParam();
  // The locale picks the one decimal separator the filter accepts: in these cases a point under
  // en_US and a comma under de_DE.
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  NumTextField field;
  field.setText(QString::fromUtf8(c.start));
  // keyClick sends a press and a release through the widget's own event handling, so the filter
  // sees what a user's typing would give it.
  for (Qt::Key key : c.keys) QTest::keyClick(&field, key);
  EXPECT_EQ(field.text(), QString::fromUtf8(c.expected));
}

// Each case expects the text after all its keys. A refused key leaves the text as it was, and
// navigation keys only move the cursor, e.g. "123" with Home, Right, Delete removes the 2 and
// gives "13".
const KeyCase kKeyCases[] = {
    {"DigitsAndPoint", "en_US", "", {Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5}, "12.5"},
    {"PointIntoEmptyField", "en_US", "", {Qt::Key_Period}, "."},
    {"SecondPointRefused", "en_US", "1.5", {Qt::Key_Period, Qt::Key_7}, "1.57"},
    {"CommaRefusedWherePointIsTheSeparator", "en_US", "1", {Qt::Key_Comma}, "1"},
    {"SignsLettersAndBlankRefused", "en_US", "1",
     {Qt::Key_Minus, Qt::Key_Plus, Qt::Key_E, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_F2},
     "1"},
    {"Backspace", "en_US", "12", {Qt::Key_Backspace}, "1"},
    {"HomeThenDelete", "en_US", "12", {Qt::Key_Home, Qt::Key_Delete}, "2"},
    {"LeftThenBackspace", "en_US", "12", {Qt::Key_Left, Qt::Key_Backspace}, "2"},
    {"RightMovesTheCursor", "en_US", "123", {Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete}, "13"},
    {"EndMovesTheCursor", "en_US", "12", {Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace}, "1"},
    {"ReturnEnterEscapeNotInserted", "en_US", "1", {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}, "1"},
    {"CommaIsTheSeparatorInGerman", "de_DE", "", {Qt::Key_2, Qt::Key_Comma, Qt::Key_5}, "2,5"},
    {"SecondCommaRefused", "de_DE", "2,5", {Qt::Key_Comma}, "2,5"},
    {"PointAlwaysRefusedInGerman", "de_DE", "2", {Qt::Key_Period}, "2"},
    {"PointRefusedInGermanEvenWithoutComma", "de_DE", "", {Qt::Key_Period, Qt::Key_1}, "1"},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyFilterTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Even though typing would replace the whole selection, the point already in "1.5" still counts,
// so a second one is refused.
TEST(NumTextField, SeparatorRefusedWhileTheFirstOneIsSelected) {
  NumTextField field;
  field.setText("1.5");
  field.selectAll();
  QTest::keyClick(&field, Qt::Key_Period);
  EXPECT_EQ(field.text(), "1.5");
}

TEST(NumTextField, FilterOfKeyTexts) {
  NumTextField field;
  // The editing keys arrive as control characters and pass.
  for (char16_t code : {u'\x01', u'\x04', u'\x08', u'\x09', u'\x1c', u'\x1d', u'\x7f'}) {
    // Event_KeyDown returns true for a key text it refuses and false for one that passes. These
    // codes include backspace (0x08), tab (0x09) and delete (0x7f).
    EXPECT_FALSE(field.Event_KeyDown(QString(QChar(code)))) << int(code);
  }
  // A key without text, or with more than one character, is no key the field
  // takes; neither is any other control character.
  EXPECT_TRUE(field.Event_KeyDown(QString()));
  // Two characters at once, such as "12", are refused even though both are digits.
  EXPECT_TRUE(field.Event_KeyDown("12"));
  EXPECT_TRUE(field.Event_KeyDown(QString(QChar(u'\r'))));
  EXPECT_TRUE(field.Event_KeyDown(QString(QChar(u'\x1b'))));
  EXPECT_FALSE(field.Event_KeyDown("7"));
}

// The owner sees the release of a swallowed key (the main window calculates
// on a released space bar), and the blank never reaches the text.
class ReleaseRecorder : public QWidget {
 public:
  // Key codes of every release that reaches the owner widget, in order.
  std::vector<int> released;

 protected:
  void keyReleaseEvent(QKeyEvent* event) override { released.push_back(event->key()); }
};

TEST(NumTextField, SwallowedSpaceStillRaisesKeyRelease) {
  ReleaseRecorder owner;
  // Parented to the owner, so Qt deletes it with the owner and key releases the field passes on
  // reach the owner's keyReleaseEvent.
  auto* field = new NumTextFieldDimension(&owner);
  field->setText("5");
  // Counts keyReleased emissions; argument 0 of each is the key code.
  QSignalSpy spy(field, &NumTextField::keyReleased);
  QTest::keyClick(field, Qt::Key_Space);
  EXPECT_EQ(field->text(), "5");
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), int(Qt::Key_Space));
  EXPECT_EQ(owner.released, std::vector<int>{Qt::Key_Space});
}

TEST(NumTextField, ReturnAndEscapeReachTheDialogButtons) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new NumTextField(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    layout->addWidget(field);
    layout->addWidget(ok);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // The dialog must be shown for the default button to act, and for isVisible to turn false
    // after accept or reject.
    dialog.show();
    field->setText("3");
    QTest::keyClick(field, key);
    EXPECT_EQ(field->text(), "3");
    // Return and Enter trigger the default OK button (Accepted) and Escape rejects, so the dialog
    // closes in every case.
    EXPECT_FALSE(dialog.isVisible()) << key;
    EXPECT_EQ(dialog.result(), key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted) << key;
  }
}

TEST(NumTextField, PasteIsNotFilteredAndUnreadableTextReadsAsZero) {
  NumTextFieldDimension field;
  field.Unit = "mm";
  QApplication::clipboard()->setText("12abc");
  QTest::keySequence(&field, QKeySequence::Paste);
  // Paste goes around the key filter, so letters reach the text.
  EXPECT_EQ(field.text(), "12abc");
  // The whole text must be a number: "12abc" reads as 0, not as its leading 12.
  EXPECT_EQ(field.MetricSIvalue(), 0.0);
}

// ---- Conversion to SI -----------------------------------------------------

enum class Field { Dimension, YieldStress, YoungsMod };

struct ValueCase {
  const char* name;
  Field field;
  const char* locale;
  const char* unit;
  const char* text;
  bool typed;  // typed key by key, else set as by the program or a file
  double expected;
  // How many "too big" caution dialogs reading the value is expected to raise.
  int cautions;
};

// Expected when a huge negative modulus is converted to the field's qint64 result.
constexpr double kMin64 = double(std::numeric_limits<qint64>::min());

// Worked values: 5 mil is 5 × 0.0000254 m = 0.000127 m, and 1000 psi is 6894757.29 Pa. The modulus
// limit is on the entered number: 5000 GPa or 725200 ksi gives 0 and one caution. Yet 725199 ksi
// converts to just over 5e12 Pa and passes. 30000 ksi is 206842718795.05 Pa, cut to a whole
// 206842718795.
const ValueCase kValueCases[] = {
    {"FiveMillimetres", Field::Dimension, "en_US", "mm", "5", true, 0.005, 0},
    {"FiveMil", Field::Dimension, "en_US", "mil", "5", true, 0.000127, 0},
    {"EmptyUnitIsMil", Field::Dimension, "en_US", "", "5", true, 0.000127, 0},
    {"GermanDecimalComma", Field::Dimension, "de_DE", "mm", "2,5", true, 0.0025, 0},
    {"GermanGroupingIsNoNumber", Field::Dimension, "de_DE", "mm", "0.500", false, 0, 0},
    {"EnglishGroupingIsNoNumber", Field::Dimension, "en_US", "mm", "1,000", false, 0, 0},
    {"EmptyTextIsZero", Field::Dimension, "en_US", "mm", "", false, 0, 0},
    {"GarbageIsZero", Field::Dimension, "en_US", "mm", "abc", false, 0, 0},
    {"LonePointIsZero", Field::Dimension, "en_US", "mm", ".", true, 0, 0},
    {"Megapascals", Field::YieldStress, "en_US", "MPa", "275", true, 275e6, 0},
    {"Psi", Field::YieldStress, "en_US", "psi", "1000", true, 6894757.293168359, 0},
    {"GigapascalsBelowLimit", Field::YoungsMod, "en_US", "GPa", "4999.9", true, 4999900000000.0, 0},
    {"GigapascalsAtLimit", Field::YoungsMod, "en_US", "GPa", "5000", true, 0, 1},
    {"GermanGigapascals", Field::YoungsMod, "de_DE", "GPa", "210", true, 210e9, 0},
    {"KsiBelowLimit", Field::YoungsMod, "en_US", "ksi", "725199", true, 5000071094248.0, 0},
    {"KsiAtLimit", Field::YoungsMod, "en_US", "ksi", "725200", true, 0, 1},
    {"KsiFractionCutOff", Field::YoungsMod, "en_US", "ksi", "30000", true, 206842718795.0, 0},
    {"UnknownUnitIsKsi", Field::YoungsMod, "en_US", "", "725200", true, 0, 1},
    {"UnreadableModulusIsZeroWithoutCaution", Field::YoungsMod, "en_US", "GPa", "abc", false, 0, 0},
    {"HugeNegativeModulusIsSmallestInteger", Field::YoungsMod, "en_US", "GPa", "-1e300", false, kMin64, 0},
};

class ValueTest : public testing::TestWithParam<ValueCase> {
 protected:
  void SetUp() override {
    // Records each request and answers with the action button, so no real dialog blocks the test.
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& r) {
      requests_.push_back(r);
      return MessageDialogAnswer::ActionButton;
    });
  }
  // Clears the hook so the next test starts without this recorder.
  void TearDown() override { MessageDialogBackend::setForTesting({}); }

  template <typename F>
  static void enter(F& field, const ValueCase& c) {
    field.Unit = QString::fromUtf8(c.unit);
    // Typed text goes through the key filter, and set text bypasses it.
    if (c.typed) {
      QTest::keyClicks(&field, QString::fromUtf8(c.text));
    } else {
      field.setText(QString::fromUtf8(c.text));
    }
    // Checks that the filter let every typed character through, so a refused key cannot quietly
    // change what the case converts.
    ASSERT_EQ(field.text(), QString::fromUtf8(c.text));
  }

  std::vector<MessageDialogRequest> requests_;
};

TEST_P(ValueTest, ConvertsToSI) {
  const ValueCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  double value = -1;
  switch (c.field) {
    case Field::Dimension: {
      NumTextFieldDimension f;
      enter(f, c);
      value = f.MetricSIvalue();
      break;
    }
    case Field::YieldStress: {
      NumTextFieldYieldStress f;
      enter(f, c);
      value = f.MetricSIvalue();
      break;
    }
    case Field::YoungsMod: {
      NumTextFieldYoungsMod f;
      enter(f, c);
      // The Young's-modulus field returns a whole qint64, widened to double for the shared
      // comparison.
      const qint64 whole = f.MetricSIvalue();
      value = double(whole);
      EXPECT_EQ(f.text(), QString::fromUtf8(c.text)) << "the text stays as typed";
      break;
    }
  }
  EXPECT_DOUBLE_EQ(value, c.expected);
  // Each caution must be the English message with icon kind 1 and only an OK button.
  ASSERT_EQ(int(requests_.size()), c.cautions);
  for (const MessageDialogRequest& r : requests_) {
    EXPECT_EQ(r.message, "Young's modulus is too big!");
    EXPECT_EQ(r.iconKind, 1);
    EXPECT_EQ(r.actionCaption, "OK");
    EXPECT_FALSE(r.secondVisible);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, ValueTest, testing::ValuesIn(kValueCases),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST(NumTextFieldYoungsMod, EveryReadOfATooBigValueCautionsAgainInTheSystemLanguage) {
  // The caution follows the system locale, here German, not the field's number locale.
  TestSupport::ScopedSystemLocale system("de_DE");
  int calls = 0;
  QString message;
  MessageDialogBackend::setForTesting([&](const MessageDialogRequest& r) {
    ++calls;
    message = r.message;
    // A dismissed caution does not change the result: the too-big value still reads as 0.
    return MessageDialogAnswer::Dismissed;
  });
  NumTextFieldYoungsMod field;
  field.Unit = "GPa";
  field.setText("6000");
  EXPECT_EQ(field.MetricSIvalue(), 0);
  EXPECT_EQ(field.MetricSIvalue(), 0);
  MessageDialogBackend::setForTesting({});
  // Each read of the too-big value cautions again, so two reads give two dialogs.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(message, QString::fromUtf8("Elastizitätsmodul ist zu groß!"));
}

}  // namespace
