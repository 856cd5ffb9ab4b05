/*
 * Tests NumTextField and its Dimension, YieldStress and YoungsMod fields through real key, mouse,
 * clipboard, drag and input-method events, and checks the SI values they give. The rule behind all
 * the input tests is that only text the keys could have typed may enter. A refused decimal
 * separator raises a tooltip naming the locale's separator, while any other refused input is
 * silent. Each test first sets the locale the field reads numbers in, through
 * TestSupport::ScopedLocale. Tooltips are hidden before and after each case, so a tip left by one
 * case is never counted in the next. The cautions for a too-big modulus are caught through
 * MessageDialogBackend::setForTesting, so no dialog waits for a click.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "TestSupport.h"
#include "common/DesktopServices.h"
#include "core/MessageDialogBackend.h"
#include "widgets/InterfaceLanguage.h"
#include "widgets/NumTextField.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

namespace {

// ---- The key filter, driven by real key events ----------------------------

using TestSupport::hideToolTip;
using TestSupport::shownToolTip;

// One typing case. The start text is set by the program, so it is never judged by the key filter.
// selectLength is read only when selectFrom is 0 or more. tip is the text shownToolTip() must give
// after the last key: a tip raised by an early key still counts after later keys are accepted.
struct KeyCase {
  const char* name;
  const char* locale;
  const char* start;  // text set before typing, cursor at its end
  int selectFrom;     // selection start, -1: none
  int selectLength;
  std::vector<Qt::Key> keys;
  const char* expected;
  const char* tip;  // the tooltip a refused separator brings up, "" none
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeyFilterTest : public testing::TestWithParam<KeyCase> {};

// Each key goes through QTest::keyClick, so it takes the field's own key handling. Take
// "SecondPointRefused": "1.5" plus "." is refused and shows the point tip, then "7" is accepted,
// giving "1.57" with the tip still up.
TEST_P(KeyFilterTest, TakesOnlyNumberKeys) {
  const KeyCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  hideToolTip();
  NumTextField field;
  field.setText(QString::fromUtf8(c.start));
  // QLineEdit::setSelection leaves the cursor at the end of the selection, so the first typed key
  // replaces the selected text.
  if (c.selectFrom >= 0) field.setSelection(c.selectFrom, c.selectLength);
  for (Qt::Key key : c.keys) QTest::keyClick(&field, key);
  EXPECT_EQ(field.text(), QString::fromUtf8(c.expected));
  EXPECT_EQ(shownToolTip(), QString::fromUtf8(c.tip));
  hideToolTip();
}

// The tooltips as the default interface language words them, with the separator between curly
// quotes.
const char* const kPointTip = "Decimal separator: \u201c.\u201d";
const char* const kCommaTip = "Decimal separator: \u201c,\u201d";

// The selection cases show that a separator is judged by the text it would leave. Selecting the
// "." of "1.5" and typing "." leaves a single point, so it is accepted without a tip. Selecting
// the "5" keeps the first point, so the new one is refused. A letter, sign or blank is refused
// without a tip in every locale.
const KeyCase kKeyCases[] = {
    {"DigitsAndPoint", "en_US", "", -1, 0, {Qt::Key_1, Qt::Key_2, Qt::Key_Period, Qt::Key_5}, "12.5", ""},
    {"PointIntoEmptyField", "en_US", "", -1, 0, {Qt::Key_Period}, ".", ""},
    {"SecondPointRefused", "en_US", "1.5", -1, 0, {Qt::Key_Period, Qt::Key_7}, "1.57", kPointTip},
    {"CommaRefusedWherePointIsTheSeparator", "en_US", "1", -1, 0, {Qt::Key_Comma}, "1", kPointTip},
    {"CommaInAnEnglishNumber", "en_US", "", -1, 0, {Qt::Key_1, Qt::Key_Comma, Qt::Key_5}, "15", kPointTip},
    {"SignsLettersAndBlankRefusedSilently",
     "en_US",
     "1",
     -1,
     0,
     {Qt::Key_Minus, Qt::Key_Plus, Qt::Key_E, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_F2},
     "1",
     ""},
    {"LettersRefusedSilentlyInGerman", "de_DE", "1", -1, 0, {Qt::Key_A, Qt::Key_Space, Qt::Key_Minus}, "1", ""},
    {"Backspace", "en_US", "12", -1, 0, {Qt::Key_Backspace}, "1", ""},
    {"HomeThenDelete", "en_US", "12", -1, 0, {Qt::Key_Home, Qt::Key_Delete}, "2", ""},
    {"LeftThenBackspace", "en_US", "12", -1, 0, {Qt::Key_Left, Qt::Key_Backspace}, "2", ""},
    {"RightMovesTheCursor", "en_US", "123", -1, 0, {Qt::Key_Home, Qt::Key_Right, Qt::Key_Delete}, "13", ""},
    {"EndMovesTheCursor", "en_US", "12", -1, 0, {Qt::Key_Home, Qt::Key_End, Qt::Key_Backspace}, "1", ""},
    {"ReturnEnterEscapeNotInserted", "en_US", "1", -1, 0, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}, "1", ""},
    {"CommaIsTheSeparatorInGerman", "de_DE", "", -1, 0, {Qt::Key_2, Qt::Key_Comma, Qt::Key_5}, "2,5", ""},
    {"SecondCommaRefused", "de_DE", "2,5", -1, 0, {Qt::Key_Comma}, "2,5", kCommaTip},
    {"PointAlwaysRefusedInGerman", "de_DE", "2", -1, 0, {Qt::Key_Period}, "2", kCommaTip},
    {"PointInAGermanNumber", "de_DE", "", -1, 0, {Qt::Key_0, Qt::Key_Period, Qt::Key_5}, "05", kCommaTip},
    {"PointInAFrenchNumber", "fr_FR", "", -1, 0, {Qt::Key_0, Qt::Key_Period, Qt::Key_5}, "05", kCommaTip},
    // A separator typed over a selection is judged by the text it leaves.
    {"SeparatorReplacesAWholeSelectedNumber", "en_US", "0.25", 0, 4, {Qt::Key_Period, Qt::Key_5}, ".5", ""},
    {"SeparatorReplacesTheSelectedSeparator", "en_US", "1.5", 1, 1, {Qt::Key_Period}, "1.5", ""},
    {"SeparatorOverASelectionThatKeepsTheFirst", "en_US", "1.5", 2, 1, {Qt::Key_Period}, "1.5", kPointTip},
    {"CommaReplacesAWholeSelectedGermanNumber", "de_DE", "0,25", 0, 4, {Qt::Key_Comma, Qt::Key_5}, ",5", ""},
    {"TheOtherSeparatorOverASelection", "de_DE", "0,25", 0, 4, {Qt::Key_Period}, "0,25", kCommaTip},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyFilterTest, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Event_KeyDown returns true for a key text it refuses and false for one it lets through. The
// listed control characters pass; an empty text, a two-character text, '\r' and '\x1b' are
// refused; the digit "7" passes.
TEST(NumTextField, FilterOfKeyTexts) {
  NumTextField field;
  // The editing keys arrive as control characters and pass.
  for (char16_t code : {u'\x01', u'\x04', u'\x08', u'\x09', u'\x1c', u'\x1d', u'\x7f'}) {
    EXPECT_FALSE(field.Event_KeyDown(QString(QChar(code)))) << int(code);
  }
  // A key without text, or with more than one character, is no key the field
  // takes; neither is any other control character.
  EXPECT_TRUE(field.Event_KeyDown(QString()));
  EXPECT_TRUE(field.Event_KeyDown("12"));
  EXPECT_TRUE(field.Event_KeyDown(QString(QChar(u'\r'))));
  EXPECT_TRUE(field.Event_KeyDown(QString(QChar(u'\x1b'))));
  EXPECT_FALSE(field.Event_KeyDown("7"));
}

// The owner sees the release of a swallowed key (the main window calculates
// on a released space bar), and the blank never reaches the text.
class ReleaseRecorder : public QWidget {
 public:
  // Key codes of every release the owner receives, in order of arrival.
  std::vector<int> released;

 protected:
  // Records the release and does nothing else, so the vector shows exactly what reached the
  // parent.
  void keyReleaseEvent(QKeyEvent* event) override { released.push_back(event->key()); }
};

// The field is a child of the owner, so a release the field leaves unhandled goes on to the owner.
// The test checks three things: the blank stays out of the text, keyReleased fires once with
// Qt::Key_Space, and the owner still sees the release.
TEST(NumTextField, SwallowedSpaceStillRaisesKeyRelease) {
  ReleaseRecorder owner;
  // Owned by its Qt parent, which deletes it at the end of the test.
  auto* field = new NumTextFieldDimension(&owner);
  field->setText("5");
  QSignalSpy spy(field, &NumTextField::keyReleased);
  QTest::keyClick(field, Qt::Key_Space);
  EXPECT_EQ(field->text(), "5");
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toInt(), int(Qt::Key_Space));
  EXPECT_EQ(owner.released, std::vector<int>{Qt::Key_Space});
}

// A fresh dialog for each key, because accept or reject hides the dialog. Return and Enter must
// click the default button, so the result is Accepted; Escape must reject. None of the three may
// go into the text.
TEST(NumTextField, ReturnAndEscapeReachTheDialogButtons) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new NumTextField(&dialog);
    auto* ok = new QPushButton("OK", &dialog);
    layout->addWidget(field);
    layout->addWidget(ok);
    // Makes OK the button that Return and Enter press; without it an Accepted result could not
    // come from the button.
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    field->setText("3");
    QTest::keyClick(field, key);
    EXPECT_EQ(field->text(), "3");
    EXPECT_FALSE(dialog.isVisible()) << key;
    EXPECT_EQ(dialog.result(), key == Qt::Key_Escape ? QDialog::Rejected : QDialog::Accepted) << key;
  }
}

// ---- Text that comes in past the keys ------------------------------------

struct PasteCase {
  // One case for any road that brings text in at once, such as a paste, drop, middle click or
  // input method. tip defaults to empty, so silent cases leave it out.
  const char* name;
  const char* locale;
  const char* start;  // the field's text, set as by the program
  int selectFrom;     // selection start, -1: none (cursor at the end)
  int selectLength;
  QString pasted;
  const char* expected;
  const char* tip = "";  // the tooltip a paste (by shortcut or menu) brings up
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

// Digits of another script: they are digits, but no key of the filter types them, so a paste of
// them is refused.
const QString kArabicIndicDigits = QStringLiteral("\u0661\u0662\u0663");

// A paste is judged by the whole text it would make, not by its own characters. "IntoAProgramText"
// appends "1" to "-70", giving "-701", which still carries the minus and is refused.
// "ProgramTextReplacedWhole" replaces all of "-70" with "70", which is accepted. "1e-320" and "-5"
// are refused silently, while "1,000" in en_US shows the point tip.
const PasteCase kPasteCases[] = {
    {"Digits", "en_US", "", -1, 0, "12.5", "12.5"},
    {"AppendedToTheText", "en_US", "1", -1, 0, "5", "15"},
    {"ReplacesTheSelection", "en_US", "1.5", 0, 3, "2.25", "2.25"},
    {"SelectedSeparatorReplaced", "en_US", "1.5", 1, 1, ".2", "1.25"},
    {"MinusSign", "en_US", "7", -1, 0, "-5", "7"},
    {"MinusReplacingAll", "en_US", "7", 0, 1, "-5", "7"},
    {"Letters", "en_US", "7", 0, 1, "abc", "7"},
    {"Exponent", "en_US", "", -1, 0, "1e-320", ""},
    {"ArabicIndicDigits", "en_US", "7", 0, 1, kArabicIndicDigits, "7"},
    {"Blank", "en_US", "7", -1, 0, " ", "7"},
    {"LineBreak", "en_US", "7", -1, 0, "1\n2", "7"},
    {"SecondSeparator", "en_US", "1.5", -1, 0, ".2", "1.5", kPointTip},
    {"CommaWherePointIsTheSeparator", "en_US", "", -1, 0, "2,5", "", kPointTip},
    {"GroupedNumber", "en_US", "", -1, 0, "1,000", "", kPointTip},
    {"GermanSeparator", "de_DE", "", -1, 0, "2,5", "2,5"},
    {"PointInGerman", "de_DE", "", -1, 0, "2.5", "", kCommaTip},
    {"PointInGermanOverTheWholeText", "de_DE", "7", 0, 1, "0.25", "7", kCommaTip},
    {"PointInFrench", "fr_FR", "", -1, 0, "0.25", "", kCommaTip},
    // A text the program set that no key could type is kept, and a paste
    // into it is judged by the whole text it would make.
    {"IntoAProgramText", "en_US", "-70", -1, 0, "1", "-70"},
    {"ProgramTextReplacedWhole", "en_US", "-70", 0, 3, "70", "70"},
};

// A cell copied from a spreadsheet brings a line end, at times a tab or
// blanks: they go, and what is left is judged as any paste.
const PasteCase kSpreadsheetCases[] = {
    {"LineEnd", "en_US", "", -1, 0, "12\n", "12"},
    {"WindowsLineEnd", "en_US", "", -1, 0, "12\r\n", "12"},
    {"LeadingTab", "en_US", "", -1, 0, "\t12", "12"},
    {"TrailingBlank", "en_US", "", -1, 0, "12 ", "12"},
    {"AllAroundInGerman", "de_DE", "", -1, 0, " \t12,5\r\n", "12,5"},
    {"OverTheSelection", "en_US", "7", 0, 1, "8.5\n", "8.5"},
    {"AtTheCursor", "en_US", "1", -1, 0, "5\r\n", "15"},
    {"BlankInsideStillRefused", "en_US", "7", 0, 1, "1 2\n", "7"},
    {"NothingButBlanksChangesNothing", "en_US", "7", 0, 1, " \t\r\n", "7"},
    {"PointFromACellInGerman", "de_DE", "7", 0, 1, "0.25\n", "7", kCommaTip},
    {"MinusFromACellRefusedSilently", "en_US", "7", 0, 1, "-5\n", "7"},
};

// Shared by the paste, input-method, middle-click and drop tests through their subclasses, which
// all prepare the field the same way.
class PasteTest : public testing::TestWithParam<PasteCase> {
 protected:
  void prepare(NumTextFieldDimension& field) {
    const PasteCase& c = GetParam();
    field.Unit = "mm";
    // setText is the program's road, so a start such as "-70" is taken even though no key could
    // type it.
    field.setText(QString::fromUtf8(c.start));
    if (c.selectFrom >= 0) field.setSelection(c.selectFrom, c.selectLength);
  }
};

TEST_P(PasteTest, ByShortcutOnlyWhatTheKeysCouldHaveTyped) {
  const PasteCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  hideToolTip();
  NumTextFieldDimension field;
  prepare(field);
  // One accepted paste gives exactly one textChanged. For example, "1.5" with its "." selected and
  // ".2" pasted gives "1.25" and one change; a refused paste gives none.
  QSignalSpy changes(&field, &QLineEdit::textChanged);
  QApplication::clipboard()->setText(c.pasted);
  QTest::keySequence(&field, QKeySequence::Paste);
  EXPECT_EQ(field.text(), QString::fromUtf8(c.expected));
  // A refused paste changes nothing, so the window sees no change either.
  EXPECT_EQ(changes.size(), field.text() == QString::fromUtf8(c.start) ? 0 : 1);
  EXPECT_EQ(shownToolTip(), QString::fromUtf8(c.tip));
  hideToolTip();
}

// The standard context menu, opened with the right button and its Paste
// clicked, as the window system hands the clicks to the program. The menu
// has closed by the time Paste runs; the tooltip must come after that and
// stay as it does on the other roads.
TEST_P(PasteTest, ByTheContextMenu) {
  // The right click goes to the field's window handle, so it takes the same route as a click from
  // the window system and opens the standard context menu.
  const PasteCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  hideToolTip();
  NumTextFieldDimension field;
  ASSERT_TRUE(TestSupport::showActive(&field));
  prepare(field);
  QApplication::clipboard()->setText(c.pasted);
  QTest::mouseClick(field.windowHandle(), Qt::RightButton, {}, QPoint(5, 5));
  // QPointer becomes null if the menu deletes itself after closing. That is why the wait below
  // tests isNull before it reads isVisible.
  const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  QAction* paste = nullptr;
  for (QAction* action : menu->actions()) {
    // Action texts can carry the shortcut after a tab; only the part before the tab is compared
    // with QLineEdit's translated "&Paste".
    if (action->text().section('\t', 0, 0) == QLineEdit::tr("&Paste")) paste = action;
  }
  ASSERT_NE(paste, nullptr);
  const QPoint onPaste = menu->actionGeometry(paste).center();
  // The pointer moves onto the action first so the menu makes it active before the click, as a
  // real pointer would.
  QTest::mouseMove(menu->windowHandle(), onPaste);
  QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, onPaste);
  ASSERT_TRUE(QTest::qWaitFor([&menu] { return menu.isNull() || !menu->isVisible(); }));
  EXPECT_EQ(field.text(), QString::fromUtf8(c.expected));
  // For a silent case, a short wait lets a tooltip that came late show itself before the test
  // checks that none appeared.
  if (*c.tip == '\0') {
    QTest::qWait(20);
    EXPECT_EQ(shownToolTip(), QString()) << "a silent refusal";
    return;
  }
  // Waits up to one second for the tip after the menu has closed, then checks again 300 ms later
  // that closing the menu did not hide it.
  EXPECT_TRUE(QTest::qWaitFor([] { return !shownToolTip().isEmpty(); }, 1000));
  EXPECT_EQ(shownToolTip(), QString::fromUtf8(c.tip)) << "after the menu closed";
  QTest::qWait(300);
  EXPECT_EQ(shownToolTip(), QString::fromUtf8(c.tip)) << "a moment later";
  hideToolTip();
}

// An input method commits what the user typed in it: it is judged as it
// comes.
class InputMethodTest : public PasteTest {};

TEST_P(InputMethodTest, ByAnInputMethod) {
  const PasteCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  NumTextFieldDimension field;
  prepare(field);
  // Only a commit string with no preedit text, so the field receives the finished text in one
  // event; no tooltip is checked on this road.
  QInputMethodEvent commit;
  commit.setCommitString(c.pasted);
  QApplication::sendEvent(&field, &commit);
  EXPECT_EQ(field.text(), QString::fromUtf8(c.expected));
}

// The same paste table feeds both the shortcut test and the context-menu test; the spreadsheet
// table adds cells with blanks and line ends around the number.
INSTANTIATE_TEST_SUITE_P(Texts, PasteTest, testing::ValuesIn(kPasteCases),
                         [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(SpreadsheetCells, PasteTest, testing::ValuesIn(kSpreadsheetCases),
                         [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Texts, InputMethodTest, testing::ValuesIn(kPasteCases),
                         [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// A drop goes in where the mouse is and replaces no selection, and so does
// a middle click: the cases without one.
template <size_t n>
std::vector<PasteCase> withoutSelection(const PasteCase (&table)[n]) {
  // Keeps only the cases with no selection, because a drop or a middle click inserts at a point
  // and replaces nothing. The array size is a template parameter, so both tables work.
  std::vector<PasteCase> cases;
  for (const PasteCase& c : table) {
    if (c.selectFrom < 0) cases.push_back(c);
  }
  return cases;
}
// Drops use only the plain paste table; the spreadsheet cells are not dropped.
std::vector<PasteCase> dropCases() { return withoutSelection(kPasteCases); }

// A middle click pastes the X11 selection where it puts the cursor: at the
// end of the text here.
class MiddleClickTest : public PasteTest {};

TEST_P(MiddleClickTest, PastesTheSelectionAsAPaste) {
  // Only platforms whose clipboard has a selection mode can paste by middle click.
  if (!QApplication::clipboard()->supportsSelection()) GTEST_SKIP() << "no selection clipboard on this platform";
  const PasteCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  hideToolTip();
  NumTextFieldDimension field;
  prepare(field);
  QApplication::clipboard()->setText(c.pasted, QClipboard::Selection);
  // A click near the right edge puts the cursor at the end of the text, where the expected texts
  // assume the paste lands.
  QTest::mouseClick(&field, Qt::MiddleButton, {}, QPoint(field.width() - 2, field.height() / 2));
  EXPECT_EQ(field.text(), QString::fromUtf8(c.expected));
  EXPECT_EQ(shownToolTip(), QString::fromUtf8(c.tip));
  hideToolTip();
}

INSTANTIATE_TEST_SUITE_P(Texts, MiddleClickTest, testing::ValuesIn(withoutSelection(kPasteCases)),
                         [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(SpreadsheetCells, MiddleClickTest, testing::ValuesIn(withoutSelection(kSpreadsheetCases)),
                         [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

class DropTest : public PasteTest {};

TEST_P(DropTest, ByDragAndDrop) {
  const PasteCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  NumTextFieldDimension field;
  prepare(field);
  QMimeData data;
  data.setText(c.pasted);
  // The drag-enter and drop acceptances must both match whether the text changes. For example,
  // "-5" dropped on "7" leaves "7", so both are refused, and a move drag then removes nothing from
  // its source.
  const QPointF at(field.width() - 2, field.height() / 2);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&field, &enter);
  const bool accepted = QString::fromUtf8(c.expected) != QString::fromUtf8(c.start);
  EXPECT_EQ(enter.isAccepted(), accepted) << "the drag shows whether it may drop";
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&field, &drop);
  EXPECT_EQ(drop.isAccepted(), accepted) << "a refused drop takes nothing from its source";
  EXPECT_EQ(field.text(), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Texts, DropTest, testing::ValuesIn(dropCases()),
                         [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

// Typing "5" after the program's "-70" gives "-705" because keys are judged alone, not as a whole
// text. Undo then takes back only that key.
TEST(NumTextField, TextSetByTheProgramAndTypedKeysAreNotJudgedAsAPaste) {
  NumTextFieldDimension field;
  field.setText("-70");  // a material list value
  QTest::keyClick(&field, Qt::Key_5);
  EXPECT_EQ(field.text(), "-705") << "typing stays the key filter's business";
  QTest::keySequence(&field, QKeySequence::Undo);
  EXPECT_EQ(field.text(), "-70");
  // Ten thousand digits are a text the keys could have typed.
  const QString digits(10000, QLatin1Char('9'));
  // Cleared first, because pasting after "-70" would make a text with a minus, and the paste would
  // be refused.
  field.clear();
  QApplication::clipboard()->setText(digits);
  // Ten thousand digits are accepted, so the judgement sets no limit on length.
  QTest::keySequence(&field, QKeySequence::Paste);
  EXPECT_EQ(field.text(), digits);
}

// "2\n" loses its line end and goes in as "2". One Undo removes exactly that paste and leaves "1",
// so the stripping and the insert form a single undo step.
TEST(NumTextField, APasteIsUndoneByItself) {
  NumTextFieldDimension field;
  QTest::keyClicks(&field, "1");
  QApplication::clipboard()->setText("2\n");
  QTest::keySequence(&field, QKeySequence::Paste);
  ASSERT_EQ(field.text(), "12");
  QTest::keySequence(&field, QKeySequence::Undo);
  EXPECT_EQ(field.text(), "1");
}

// The tooltip names the separator of the locale the field reads numbers in
// (the current one), in the program's interface language.
TEST(NumTextField, TheSeparatorTooltipSpeaksTheInterfaceLanguage) {
  // The separator in the tip comes from the locale and the wording from the interface language, so
  // the two are set apart. With language "de" and locale "en_US", a refused comma shows "." in
  // German quotes.
  const struct {
    const char* language;
    const char* locale;
    Qt::Key key;
    const char* tip;
  } cases[] = {
      {"en", "de_DE", Qt::Key_Period, "Decimal separator: \u201c,\u201d"},
      {"de", "de_DE", Qt::Key_Period, "Dezimaltrennzeichen: \u00bb,\u00ab"},
      {"de", "en_US", Qt::Key_Comma, "Dezimaltrennzeichen: \u00bb.\u00ab"},
      {"nl", "nl_NL", Qt::Key_Period, "Decimaalteken: \u201c,\u201d"},
      {"fr", "fr_FR", Qt::Key_Period, "S\u00e9parateur d\u00e9cimal : \u00ab\u00a0,\u00a0\u00bb"},
      {"es", "es_ES", Qt::Key_Period, "Separador decimal: \u00ab,\u00bb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    TestSupport::ScopedLocale locale(QString::fromLatin1(c.locale));
    InterfaceLanguage::setSource([&c] { return QString::fromLatin1(c.language); });
    hideToolTip();
    NumTextField field;
    // The field is empty, so only the separator the locale doesn't use can raise the tip: the
    // period where the comma is the separator, and the comma in en_US.
    QTest::keyClick(&field, c.key);
    EXPECT_EQ(field.text(), QString());
    EXPECT_EQ(shownToolTip(), QString::fromUtf8(c.tip));
    hideToolTip();
  }
  DesktopServices::install();  // the windows' language again
}

// After ReplaceTextOnTyping the next edit replaces the whole text, though
// nothing shows selected; anything else the user does first ends that.
TEST(NumTextField, ATextToBeReplacedGoesWithTheNextEditOnly) {
  // Each case starts from "0.5" after ReplaceTextOnTyping. The first edit replaces the whole text:
  // "8" gives "8", and Backspace or Delete leave "". ".5" gives ".5" because the point is judged
  // against the empty text it leaves. Refused keys and a refused paste keep the replace pending.
  // Home, End, a click, a focus-out or a program setText end it: End then "8" gives "0.58".
  // Shift+Left selects the "5", so "8" gives "0.8".
  const struct {
    const char* name;
    std::function<void(NumTextField&)> act;
    const char* expected;
  } cases[] = {
      {"Digit", [](NumTextField& f) { QTest::keyClick(&f, Qt::Key_8); }, "8"},
      {"Separator", [](NumTextField& f) { QTest::keyClicks(&f, ".5"); }, ".5"},
      {"Backspace", [](NumTextField& f) { QTest::keyClick(&f, Qt::Key_Backspace); }, ""},
      {"Delete", [](NumTextField& f) { QTest::keyClick(&f, Qt::Key_Delete); }, ""},
      {"Paste",
       [](NumTextField& f) {
         QApplication::clipboard()->setText("9\n");
         QTest::keySequence(&f, QKeySequence::Paste);
       },
       "9"},
      {"RefusedPasteKeepsIt",
       [](NumTextField& f) {
         QApplication::clipboard()->setText("abc");
         QTest::keySequence(&f, QKeySequence::Paste);
         QTest::keyClick(&f, Qt::Key_8);
       },
       "8"},
      {"RefusedKeysKeepIt",
       [](NumTextField& f) {
         QTest::keyClick(&f, Qt::Key_A);
         QTest::keyClick(&f, Qt::Key_Space);
         QTest::keyClick(&f, Qt::Key_Shift);
         QTest::keyClick(&f, Qt::Key_8);
       },
       "8"},
      {"EndFirst",
       [](NumTextField& f) {
         QTest::keyClick(&f, Qt::Key_End);
         QTest::keyClick(&f, Qt::Key_8);
       },
       "0.58"},
      {"HomeFirst",
       [](NumTextField& f) {
         QTest::keyClick(&f, Qt::Key_Home);
         QTest::keyClick(&f, Qt::Key_8);
       },
       "80.5"},
      {"ShiftLeftFirst",
       [](NumTextField& f) {
         QTest::keyClick(&f, Qt::Key_Left, Qt::ShiftModifier);
         QTest::keyClick(&f, Qt::Key_8);
       },
       "0.8"},
      {"ClickFirst",
       [](NumTextField& f) {
         QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(f.width() - 2, f.height() / 2));
         QTest::keyClick(&f, Qt::Key_8);
       },
       "0.58"},
      {"LeavingFirst",
       [](NumTextField& f) {
         QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
         QApplication::sendEvent(&f, &out);
         QTest::keyClick(&f, Qt::Key_8);
       },
       "0.58"},
      {"TextSetByTheProgramFirst",
       [](NumTextField& f) {
         f.setText("3");
         QTest::keyClick(&f, Qt::Key_8);
       },
       "38"},
      {"OnlyTheFirstEdit",
       [](NumTextField& f) {
         QTest::keyClick(&f, Qt::Key_8);
         QTest::keyClick(&f, Qt::Key_9);
       },
       "89"},
  };
  // A new field for each case, so a replace left pending by one case cannot carry into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NumTextField field;
    field.setText("0.5");
    field.ReplaceTextOnTyping();
    EXPECT_FALSE(field.hasSelectedText());
    c.act(field);
    EXPECT_EQ(field.text(), QString::fromLatin1(c.expected));
  }
  hideToolTip();
}

// ---- Conversion to SI -----------------------------------------------------

enum class Field { Dimension, YieldStress, YoungsMod };

// typed cases go in key by key, so only key-typable texts appear with true. Texts like "1e303" or
// "-1e300" use setText. cautions is the number of "too big" dialogs expected.
struct ValueCase {
  const char* name;
  Field field;
  const char* locale;
  const char* unit;
  const char* text;
  bool typed;  // typed key by key, else set as by the program or a file
  double expected;
  int cautions;
};

// The smallest qint64, stored as a double; the modulus field gives it for "-1e300" GPa.
constexpr double kMin64 = double(std::numeric_limits<qint64>::min());

// Worked values: 5 mm gives 0.005 m, and 5 mil gives 5 × 0.0000254 = 0.000127 m. 1000 psi gives
// 6894757.293168359 Pa, and 30000 ksi gives 206842718795.05…, cut to whole pascals. 1e303 MPa is
// 1e309 Pa, past a double, so it gives 0; 1e304 psi still fits. In GPa the caution starts at 5000;
// in ksi it starts at 725200, while 725199 passes.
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
    {"MegapascalsBeyondADoubleAreZero", Field::YieldStress, "en_US", "MPa", "1e303", false, 0, 0},
    {"PsiBeyondADoubleAreZero", Field::YieldStress, "en_US", "psi", "-1e305", false, 0, 0},
    {"LargestPsiThatFits", Field::YieldStress, "en_US", "psi", "1e304", false, 6.89475729316836e307, 0},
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
  // Records each dialog request and answers at once with ActionButton, so a caution never blocks
  // the test; TearDown removes the hook.
  void SetUp() override {
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& r) {
      requests_.push_back(r);
      return MessageDialogAnswer::ActionButton;
    });
  }
  void TearDown() override { MessageDialogBackend::setForTesting({}); }

  // The unit is set before the text. The ASSERT makes sure the key filter let every typed key
  // through, so the value checked belongs to the text in the table.
  template <typename F>
  static void enter(F& field, const ValueCase& c) {
    field.Unit = QString::fromUtf8(c.unit);
    if (c.typed) {
      QTest::keyClicks(&field, QString::fromUtf8(c.text));
    } else {
      field.setText(QString::fromUtf8(c.text));
    }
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
      // The modulus field gives whole pascals as a qint64; the test widens it to double to compare
      // it with the table.
      const qint64 whole = f.MetricSIvalue();
      value = double(whole);
      EXPECT_EQ(f.text(), QString::fromUtf8(c.text)) << "the text stays as typed";
      break;
    }
  }
  EXPECT_DOUBLE_EQ(value, c.expected);
  // Every caution must have this wording, icon kind 1 and a single OK button.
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

// The caution speaks the interface language (the windows' language), not
// the system's.
TEST(NumTextFieldYoungsMod, EveryReadOfATooBigValueCautionsAgainInTheInterfaceLanguage) {
  // The system locale stays en_US while the interface language changes, so the caution's language
  // must follow the interface, not the system.
  TestSupport::ScopedSystemLocale system("en_US");
  const struct {
    const char* language;
    const char* caution;
  } cases[] = {
      {"de", "Der Elastizit\u00e4tsmodul ist zu gro\u00df!"},
      {"es", "\u00a1El m\u00f3dulo de Young es demasiado grande!"},
      {"en", "Young's modulus is too big!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    InterfaceLanguage::setSource([&c] { return QString::fromLatin1(c.language); });
    std::vector<QString> shown;
    // Answers every dialog with Dismissed and collects its message; the hook is removed before the
    // comparison.
    MessageDialogBackend::setForTesting([&](const MessageDialogRequest& r) {
      shown.push_back(r.message);
      return MessageDialogAnswer::Dismissed;
    });
    NumTextFieldYoungsMod field;
    field.Unit = "GPa";
    field.setText("6000");
    // Two reads of 6000 GPa each give 0 and each show the caution, so a second read gives no value
    // and shows the caution again.
    EXPECT_EQ(field.MetricSIvalue(), 0);
    EXPECT_EQ(field.MetricSIvalue(), 0);
    MessageDialogBackend::setForTesting({});
    EXPECT_EQ(shown, std::vector<QString>(2, QString::fromUtf8(c.caution)));
  }
  DesktopServices::install();  // the windows' language again
}

}  // namespace
