/*
 * Drives the material editor through the EditorTest fixture as a user would: typing, pasting,
 * clicking rows, headings and buttons. It then checks the fields, the list box, the messages shown
 * and the bytes of the list file. open() gives the editor in metric or imperial. writeList() and
 * listBytes() put the list file in place and read it back. answer decides how each message dialog
 * is answered, and messages collects every request. Edits live in the editor's copy of the list
 * until Apply writes the file, so Cancel or a failed write leaves the bytes writeList put there.
 * Tests that open the editor twice delete it first so the second opening is a new window.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "EditorFixture.h"

namespace editor {
namespace {

// Three rows not in name order (Steel before Brass); the last two columns carry the same E and S
// in ksi and psi, 210 GPa being about 30460 ksi.
const QByteArray kSmallList =
    "Name,Code,E,S,Eksi,Spsi\n"
    "Steel,S235,210,235,30460,34100\n"
    "Brass,CW614N,97,250,14070,36260\n"
    "Stainless,316/316L,193,205,28000,29700";

// ---- live conversion ----

TEST_F(EditorTest, MetricValuesConvertKeyByKeyIntoWholeImperialValuesAndNeverBack) {
  // In metric each keystroke updates the imperial partner: 2 GPa is 290.08 ksi shown as 290, 20 is
  // 2900.75 shown as 2901 (rounded, not cut), 200 is 29007.5 shown as 29008.
  EditMaterial& e = open(true);
  e.txtEmod->setFocus();
  QStringList seen;
  for (const QChar key : QStringLiteral("200")) {
    type(e.txtEmod, QString(key));
    seen.append(e.txtEmodImp->text());
  }
  EXPECT_EQ(seen, (QStringList{QStringLiteral("290"), QStringLiteral("2901"), QStringLiteral("29008")}));
  type(e.txtMaxS, QStringLiteral("235"));
  // 235 MPa is 34083.9 psi, rounded to the whole 34084.
  EXPECT_EQ(e.txtMaxSImp->text(), QStringLiteral("34084"));
  // The other system's fields stand as typed.
  type(e.txtEmodImp, QStringLiteral("1"));
  // Typing in the imperial field of a metric editor converts nothing back, so the metric 200
  // survives.
  EXPECT_EQ(e.txtEmod->text(), QStringLiteral("200"));
  // Emptying a field writes a zero into its partner.
  e.txtMaxS->selectAll();
  QTest::keyClick(e.txtMaxS, Qt::Key_Backspace);
  // An emptied field converts as zero and writes "0", not an empty text.
  EXPECT_EQ(e.txtMaxSImp->text(), QStringLiteral("0"));
}

// One imperial case: the locale to run in, the ksi and psi typed, and the GPa and MPa texts
// expected back.
struct ImperialCase {
  const char* locale;
  const char* ksi;
  const char* gpa;
  const char* psi;
  const char* mpa;
};

class ImperialConversionTest : public EditorTest, public ::testing::WithParamInterface<ImperialCase> {};

TEST_P(ImperialConversionTest, KsiGivesGpaWithTwoDecimalsAndPsiGivesWholeMpa) {
  const ImperialCase& c = GetParam();
  // The locale decides the decimal separator of the converted text: 206.84 in en_US, 206,84 in
  // de_DE.
  TestSupport::ScopedLocale locale(QString::fromLatin1(c.locale));
  EditMaterial& e = open(false);
  // 30000 ksi over about 145.04 ksi per GPa is 206.84; 72 ksi is 0.496, which at two decimals is
  // 0.50 and shows as 0.5.
  type(e.txtEmodImp, QString::fromLatin1(c.ksi));
  EXPECT_EQ(e.txtEmod->text(), QString::fromLatin1(c.gpa));
  // MPa comes out whole: 100000 psi is 689.5 shown as 689, 36260 psi is 250.0, and 1 psi is 0.007,
  // shown as 0.
  type(e.txtMaxSImp, QString::fromLatin1(c.psi));
  EXPECT_EQ(e.txtMaxS->text(), QString::fromLatin1(c.mpa));
  type(e.txtEmod, QStringLiteral("5"));  // converts nothing back
  EXPECT_EQ(e.txtEmodImp->text(), QString::fromLatin1(c.ksi));
}

// The first and last cases are the same numbers in two locales; the middle two check two-decimal
// rounding and a tiny psi value rounding to 0.
INSTANTIATE_TEST_SUITE_P(Cases, ImperialConversionTest,
                         ::testing::Values(ImperialCase{"en_US", "30000", "206.84", "100000", "689"},
                                           ImperialCase{"en_US", "72", "0.5", "1", "0"},
                                           ImperialCase{"de_DE", "72", "0,5", "36260", "250"},
                                           ImperialCase{"de_DE", "30000", "206,84", "100000", "689"}));

// ---- names and codes ----

TEST_F(EditorTest, NamesAndCodesRefuseTheForbiddenCharactersTypedOrPasted) {
  EditMaterial& e = open();
  const QString forbidden = EditMaterial::ForbiddenKeys();
  // The tooltip below lists 14 characters; the size check fails first if the set changes, before
  // the loop can pass over a shorter set.
  ASSERT_EQ(forbidden.size(), 14);
  for (MaterialTextField* field : {e.txtName, e.txtCode}) {
    for (const QChar c : forbidden) {
      field->setText(QStringLiteral("ab"));
      // Each forbidden character typed after "ab" must leave the text unchanged; the streamed
      // character names the one that failed.
      type(field, QString(c));
      EXPECT_EQ(field->text(), QStringLiteral("ab")) << QString(c).toStdString();
    }
    field->clear();
    // Blanks, brackets and the punctuation shown here are allowed and kept as typed.
    type(field, QStringLiteral("Ti Gr 5 (annealed) -=+.'!@^"));
    EXPECT_EQ(field->text(), QStringLiteral("Ti Gr 5 (annealed) -=+.'!@^"));

    // Pasted text loses them too; line breaks and tabs become blanks, and
    // what was in the field before stays as it was.
    field->setText(QStringLiteral("316/316L"));
    field->setCursorPosition(0);
    // With , < > " and : removed and \r, \n and \t each turned into one blank, this pastes as
    // "ABCD  E F" at the cursor before 316/316L.
    QGuiApplication::clipboard()->setText(QStringLiteral("A,B<C>\"D\r\nE\tF:"));
    field->paste();
    EXPECT_EQ(field->text(), QStringLiteral("ABCD  E F316/316L"));
    // insert() is filtered like a paste: the comma drops and "xy" lands at the cursor the paste
    // left.
    field->insert(QStringLiteral("x,y"));
    EXPECT_EQ(field->text(), QStringLiteral("ABCD  E Fxy316/316L"));
  }
}

// A refused character, typed or pasted by any road, is answered at once by a
// tooltip that names every character a name or code cannot hold, in the
// interface language; what the field takes silently (a blank, a line break
// turned into one) brings none.
TEST_F(EditorTest, ARefusedCharacterInANameOrCodeIsAnsweredByATooltipThatNamesThem) {
  EditMaterial& e = open();
  ASSERT_TRUE(TestSupport::showActive(&e));
  const QString tip = QStringLiteral("A name or code cannot hold these characters: , < > : / \\ | ? * % & $ # \"");
  // Opens the field's own context menu and picks its Paste entry, matched against the translated
  // label with any shortcut after the tab cut off.
  const auto pasteByMenu = [&](MaterialTextField* field) {
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(field, &menuEvent);
    QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_FALSE(menu.isNull());
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste")) paste = action;
    }
    ASSERT_NE(paste, nullptr);
    // Chosen as the user chooses it: the menu closes, then the paste acts.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    // The wait lets the menu close and the paste run before the caller looks at the field.
    QTest::qWait(50);
    EXPECT_TRUE(menu.isNull() || !menu->isVisible());
  };
  // Each entry types or pastes into a field holding "Steel", then gives the text expected and
  // whether the tooltip must show.
  const struct {
    const char* name;
    std::function<void(MaterialTextField*)> enter;
    const char* expected;  // the field's text after "Steel" and the entry
    bool told;
  } entries[] = {
      {"typed comma", [&](MaterialTextField* f) { type(f, QStringLiteral(", hard")); }, "Steel hard", true},
      {"typed quote", [&](MaterialTextField* f) { type(f, QStringLiteral("\"")); }, "Steel", true},
      {"typed blank and letters", [&](MaterialTextField* f) { type(f, QStringLiteral(" hard")); }, "Steel hard", false},
      {"Ctrl+V",
       [&](MaterialTextField* f) {
         QGuiApplication::clipboard()->setText(QStringLiteral(", hard"));
         QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
       },
       "Steel hard", true},
      {"context menu",
       [&](MaterialTextField* f) {
         // The slash is refused, so only "hard" arrives, straight after Steel.
         QGuiApplication::clipboard()->setText(QStringLiteral("/hard"));
         pasteByMenu(f);
       },
       "Steelhard", true},
      {"pasted line break",
       [&](MaterialTextField* f) {
         // The line break turns into a blank, which the field takes without a tooltip.
         QGuiApplication::clipboard()->setText(QStringLiteral("\nhard"));
         QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
       },
       "Steel hard", false},
  };
  for (const auto& language : {"en", "de"}) {
    MyBaseWindow::Language = QString::fromLatin1(language);
    // The German tooltip carries the same character list after its own wording.
    const QString expectedTip = MyBaseWindow::Language == QLatin1String("de")
                                    ? QStringLiteral(
                                          "Ein Name oder Code darf diese Zeichen nicht enthalten: "
                                          ", < > : / \\ | ? * % & $ # \"")
                                    : tip;
    for (const auto& entry : entries) {
      for (MaterialTextField* field : {e.txtName, e.txtCode}) {
        SCOPED_TRACE(std::string(language) + ", " + entry.name + ", " + field->objectName().toStdString());
        field->setText(QStringLiteral("Steel"));
        field->setFocus(Qt::MouseFocusReason);
        // end(false) puts the cursor after "Steel" without selecting, so each entry appends rather
        // than replaces.
        field->end(false);
        // Hiding an earlier tooltip makes an empty shownToolTip mean that this entry brought none.
        TestSupport::hideToolTip();
        entry.enter(field);
        EXPECT_EQ(field->text().toStdString(), entry.expected);
        EXPECT_EQ(TestSupport::shownToolTip().toStdString(), (entry.told ? expectedTip : QString()).toStdString());
      }
    }
  }
  // Leaves no tooltip open for the next test.
  TestSupport::hideToolTip();
}

// ---- selecting ----

TEST_F(EditorTest, SelectingARowShowsItsOwnTextsWithoutConversion) {
  EditMaterial& e = open(false);                             // imperial: a conversion would show 69 for 68.9
  const int row = rowNamed(QStringLiteral("Aluminum")) + 2;  // 6061-T6: 68.9 GPa, 10000 ksi
  // Guards the row arithmetic: if the default list gains a row near Aluminum, this fails before
  // the value checks mislead.
  ASSERT_EQ(e.lstMat->CellText(row, 1), QStringLiteral("6061-T6 HV=107"));
  select(row);
  EXPECT_EQ(e.txtName->text(), QStringLiteral("Aluminum"));
  EXPECT_EQ(e.txtEmod->text(), QStringLiteral("68.9"));
  EXPECT_EQ(e.txtMaxS->text(), QStringLiteral("255"));
  EXPECT_EQ(e.txtEmodImp->text(), QStringLiteral("10000"));
  EXPECT_EQ(e.txtMaxSImp->text(), QStringLiteral("37000"));
  // A selected row enables Remove.
  EXPECT_TRUE(e.cmdRemove->isEnabled());
}

TEST_F(EditorTest, ChangingOnlyTheCodeOfASelectedRowKeepsItsNumbersAndItsName) {
  writeList(kSmallList);
  EditMaterial& e = open(false);
  select(rowNamed(QStringLiteral("Stainless")));
  e.txtCode->setFocus();
  e.txtCode->end(false);
  // The x goes at the end of the code, so the code is the only text that differs from the row.
  type(e.txtCode, QStringLiteral("x"));
  e.cmdChange->click();
  const int row = rowNamed(QStringLiteral("Stainless"));
  ASSERT_GE(row, 0);
  EXPECT_EQ(e.lstMat->CellText(row, 1), QStringLiteral("316/316Lx"));
  EXPECT_EQ(e.lstMat->CellText(row, 2), QStringLiteral("193"));
  EXPECT_EQ(e.lstMat->CellText(row, 5), QStringLiteral("29700"));
  // Three rows still: the row was replaced, not added beside the old one.
  EXPECT_EQ(e.lstMat->RowCount(), 3);
  EXPECT_EQ(lastMessage(), EditMaterial::kChangesWereMade(QString()));
  // The changed row stays selected, its texts in the fields.
  EXPECT_EQ(e.lstMat->ListIndex(), row);
  EXPECT_EQ(e.txtCode->text(), QStringLiteral("316/316Lx"));
}

// After a Change the changed row stays selected wherever its new name put it
// in a list too long to show at once, scrolled into view and shown in the
// fields, so that a second Change and Remove act on it.
TEST_F(EditorTest, AfterChangeTheChangedRowStaysSelectedAndInView) {
  // Sixty rows named M00 to M59 with equal numbers, more than the list box shows at once.
  QByteArray list = "Name,Code,E,S,Eksi,Spsi";
  for (int i = 0; i < 60; ++i)
    list += QStringLiteral("\nM%1,C%1,100,200,14504,29008").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
  // Each unit system gets a fresh file and a fresh editor, deleted at the end of the pass.
  for (const bool metric : {true, false}) {
    SCOPED_TRACE(metric ? "metric" : "imperial");
    writeList(list);
    EditMaterial& e = open(metric);
    MyDesktopListBox& box = *e.lstMat;
    const auto expectSelectedInView = [&](const QString& name, const QString& code) {
      const int row = box.ListIndex();
      ASSERT_GE(row, 0);
      EXPECT_EQ(box.CellText(row, 0), name);
      EXPECT_EQ(box.CellText(row, 1), code);
      // The row's rectangle must lie wholly inside the viewport, so a row scrolled half out of
      // view fails.
      const QRect shown = box.visualRect(box.model()->index(row, 0));
      EXPECT_TRUE(box.viewport()->rect().contains(shown)) << "row " << row << " is out of view";
      EXPECT_EQ(e.txtName->text(), name);
      EXPECT_EQ(e.txtCode->text(), code);
      EXPECT_TRUE(e.cmdRemove->isEnabled());
    };
    // From the top to the end of the list.
    TestSupport::clickRow(box, 1);
    e.txtName->setText(QStringLiteral("Zinc"));
    e.cmdChange->click();
    EXPECT_EQ(box.CellText(box.RowCount() - 1, 0), QStringLiteral("Zinc"));
    expectSelectedInView(QStringLiteral("Zinc"), QStringLiteral("C01"));
    // Changed again, and back to the top.
    e.txtName->setText(QStringLiteral("Aluminium"));
    e.cmdChange->click();
    EXPECT_EQ(box.CellText(0, 0), QStringLiteral("Aluminium"));
    expectSelectedInView(QStringLiteral("Aluminium"), QStringLiteral("C01"));
    EXPECT_EQ(box.RowCount(), 60);
    // Remove acts on the row still selected after two Changes, leaving 59.
    e.cmdRemove->click();
    EXPECT_EQ(box.RowCount(), 59);
    EXPECT_EQ(rowNamed(QStringLiteral("Aluminium")), -1);
    delete editor.data();
  }
}

// ---- Add ----

TEST_F(EditorTest, AddPutsACompleteNewMaterialInNameOrderAndEnablesApply) {
  writeList(kSmallList);
  EditMaterial& e = open();
  // The padded name is trimmed, so Copper sorts between Brass and Stainless at row 1.
  fill(QStringLiteral("  Copper "), QStringLiteral("C101"), QStringLiteral("117"), QStringLiteral("200"),
       QStringLiteral("16970"), QStringLiteral("29008"));
  e.cmdAdd->click();
  ASSERT_EQ(e.lstMat->RowCount(), 4);
  EXPECT_EQ(e.lstMat->CellText(1, 0), QStringLiteral("Copper"));  // Brass, Copper, Stainless, Steel
  EXPECT_EQ(*e.lstMat->CellNumber(1, 2), 117.0);
  EXPECT_TRUE(e.cmdApply->isEnabled());
  EXPECT_EQ(lastMessage(), EditMaterial::kMatAddedToListbox(QString()));
  EXPECT_EQ(messages.back().iconKind, 0);
  for (QLineEdit* f :
       std::initializer_list<QLineEdit*>{e.txtName, e.txtCode, e.txtEmod, e.txtMaxS, e.txtEmodImp, e.txtMaxSImp}) {
    EXPECT_TRUE(f->text().isEmpty());
  }
  EXPECT_FALSE(listBytes().contains("Copper")) << "nothing is written before Apply";
}

// A list the editor wrote stands in name order: Add and Change put their row
// in place without sorting the list (a list of thousands took as long to
// sort as to read); a list in another order is sorted at its first Add.
TEST_F(EditorTest, AddAndChangeIntoAListInNameOrderNeverSortIt) {
  struct Case {
    const char* name;
    QByteArray list;
    bool sorted;  // the first Add sorts the list
  };
  const QByteArray header = "Name,Code,E,S,Eksi,Spsi\n";
  // The lower-case steel between Brass and Titanium must count as name order, since this case
  // expects no sort.
  for (const Case& c :
       {Case{"name order",
             header + "Brass,B1,100,200,14504,29008\nsteel,S1,210,235,30457,34083\n"
                      "Titanium,T1,110,800,15954,116030",
             false},
        Case{"another order", header + "Titanium,T1,110,800,15954,116030\nBrass,B1,100,200,14504,29008", true}}) {
    SCOPED_TRACE(c.name);
    writeList(c.list);
    EditMaterial& e = open();
    // layoutChanged on the list model is what this test counts as a sort.
    QSignalSpy sorted(e.lstMat->model(), &QAbstractItemModel::layoutChanged);
    fill(QStringLiteral("Copper"), QStringLiteral("C101"), QStringLiteral("117"), QStringLiteral("200"),
         QStringLiteral("16970"), QStringLiteral("29008"));
    e.cmdAdd->click();
    EXPECT_EQ(sorted.count(), c.sorted ? 1 : 0);
    EXPECT_EQ(e.lstMat->CellText(1, 0), QStringLiteral("Copper"));
    sorted.clear();
    // Row 0 is Brass in both cases; renamed Zinc it is moved to the end without a further
    // layoutChanged.
    select(0);
    e.txtName->setText(QStringLiteral("Zinc"));
    e.cmdChange->click();
    EXPECT_EQ(sorted.count(), 0) << "a Change after an Add";
    EXPECT_EQ(e.lstMat->CellText(e.lstMat->RowCount() - 1, 0), QStringLiteral("Zinc"));
    delete editor.data();  // the next opening is a new window, as after Cancel
  }
}

// One refused entry: the name, code, GPa and ksi typed over Steel's row, whether Change (else Add)
// is pressed, and the message function expected.
struct Refusal {
  const char* name;
  const char* code;
  const char* gpa;
  const char* ksi;
  bool change;
  QString (*message)(const QString&);
};

class RefusalTest : public EditorTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, IncompleteDuplicateOrNonNumericEntriesChangeNothingAndAlwaysSaySo) {
  const Refusal& r = GetParam();
  writeList(kSmallList);
  EditMaterial& e = open();
  // "Don't show again" on a success note first: refusals still show.
  answer = [](const MessageDialogRequest& m) {
    // A success note showing its second button is answered with that button, the Don't show again
    // choice; every other request gets the action button.
    return m.secondVisible && m.iconKind == 0 ? MessageDialogAnswer::SecondButton : MessageDialogAnswer::ActionButton;
  };
  fill(QStringLiteral("Zinc"), QStringLiteral("Z1"), QStringLiteral("108"), QStringLiteral("100"),
       QStringLiteral("15664"), QStringLiteral("14504"));
  e.cmdAdd->click();
  ASSERT_EQ(e.lstMat->RowCount(), 4);
  // The list text after the Zinc Add is the baseline every refused entry must leave untouched.
  const QString before = e.lstMat->Text();
  // Cleared so that messages holds only what the refused entry brings.
  messages.clear();

  // Steel is selected so Change has a row, and Steel's own values make an Add a duplicate.
  select(rowNamed(QStringLiteral("Steel")));
  fill(QString::fromUtf8(r.name), QString::fromUtf8(r.code), QString::fromUtf8(r.gpa), QStringLiteral("235"),
       QString::fromUtf8(r.ksi), QStringLiteral("34100"));
  (r.change ? e.cmdChange : e.cmdAdd)->click();
  EXPECT_EQ(e.lstMat->Text(), before);
  // Exactly one message, with icon kind 1 and no second button, so the Don't show again chosen
  // above never silences a refusal.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages.back().message, r.message(QString()));
  EXPECT_EQ(messages.back().iconKind, 1);
  EXPECT_FALSE(messages.back().secondVisible);
}

// Change with Steel's own values or with an empty GPa field changes nothing; a blank-only name is
// too little input; letters, a lone point, two points, a group comma and a minus sign are refused
// as not numbers.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(Refusal{"Steel", "S235", "210", "30460", false, &EditMaterial::kLineExists},
                      Refusal{"Steel", "S235", "210", "30460", true, &EditMaterial::kNoChangesMade},
                      Refusal{"  ", "S235", "210", "30460", false, &EditMaterial::kNotEnoughInput},
                      Refusal{"Steel", "S235", "", "30460", true, &EditMaterial::kNoChangesMade},
                      Refusal{"Steel", "S9", "abc", "30460", false, &EditMaterial::kNumbersRequired},
                      Refusal{"Steel", "S9", ".", "30460", true, &EditMaterial::kNumbersRequired},
                      Refusal{"Steel", "S9", "1.2.3", "30460", false, &EditMaterial::kNumbersRequired},
                      Refusal{"Steel", "S9", "210", "1,000", false, &EditMaterial::kNumbersRequired},
                      Refusal{"Steel", "S9", "-5", "30460", false, &EditMaterial::kNumbersRequired}));

// ---- Change and Remove need a selected row ----

TEST_F(EditorTest, ChangeAndRemoveActOnTheRowSelectedAtThePressAndCautionWithoutOne) {
  writeList(kSmallList);
  EditMaterial& e = open();
  select(rowNamed(QStringLiteral("Brass")));
  e.lstMat->setListIndex(-1);  // deselected: the fields keep Brass's texts
  e.txtName->setText(QStringLiteral("Bronze"));
  // With no row selected, Change cautions instead of acting on the Brass texts still in the
  // fields.
  e.cmdChange->click();
  EXPECT_EQ(lastMessage(), EditMaterial::kNothingSelectedToChange(QString()));
  e.cmdRemove->click();
  EXPECT_EQ(lastMessage(), EditMaterial::kNothingSelected(QString()));
  EXPECT_EQ(e.lstMat->RowCount(), 3);
  EXPECT_GE(rowNamed(QStringLiteral("Brass")), 0);

  // Selected again, but Steel now: Steel is the row that changes.
  select(rowNamed(QStringLiteral("Steel")));
  e.txtName->setText(QStringLiteral("Steel S355"));
  e.cmdChange->click();
  EXPECT_EQ(rowNamed(QStringLiteral("Steel")), -1);
  EXPECT_GE(rowNamed(QStringLiteral("Steel S355")), 0);
  EXPECT_GE(rowNamed(QStringLiteral("Brass")), 0);

  select(rowNamed(QStringLiteral("Brass")));
  e.cmdRemove->click();
  EXPECT_EQ(rowNamed(QStringLiteral("Brass")), -1);
  EXPECT_EQ(e.lstMat->RowCount(), 2);
  EXPECT_EQ(lastMessage(), EditMaterial::kMatRemoved(QString()));
  EXPECT_TRUE(e.cmdApply->isEnabled());
}

TEST_F(EditorTest, AfterRemoveNoRowIsHighlightedAndTheRowInItsPlaceLoadsOnAClick) {
  writeList(kSmallList);
  EditMaterial& e = open();
  TestSupport::clickRow(*e.lstMat, 1);  // Brass
  // Remove clears the selection and the fields instead of moving the selection to the row that
  // takes Brass's place.
  e.cmdRemove->click();
  EXPECT_EQ(e.lstMat->ListIndex(), -1);
  EXPECT_TRUE(e.txtName->text().isEmpty());
  // Row 1 is now Stainless, which a click loads in full.
  TestSupport::clickRow(*e.lstMat, 1);
  EXPECT_EQ(e.txtName->text(), QStringLiteral("Stainless"));
  EXPECT_EQ(e.txtMaxSImp->text(), QStringLiteral("29700"));
}

// ---- Default List, Clear List, Tip ----

TEST_F(EditorTest, DefaultAndClearListWorkOnTheEditorsOwnCopyAndAskFirst) {
  writeList(kSmallList);
  EditMaterial& e = open();
  // Declining both questions must keep the three rows and leave Apply disabled.
  answer = [](const MessageDialogRequest&) { return MessageDialogAnswer::SecondButton; };
  e.cmdDefaultList->click();
  e.cmdClearList->click();
  EXPECT_EQ(e.lstMat->RowCount(), 3);
  EXPECT_FALSE(e.cmdApply->isEnabled());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].message, EditMaterial::kDefaultList(QString()));
  EXPECT_EQ(messages[1].message, EditMaterial::kEmptyTheList(QString()));
  EXPECT_EQ(messages[1].iconKind, 3);

  // With no answer set the questions go through: the Dutch default list loads 16 rows, RVS at row
  // 8, and Clear List then empties it.
  answer = {};
  MyBaseWindow::Language = QStringLiteral("nl");
  e.cmdDefaultList->click();
  ASSERT_EQ(e.lstMat->RowCount(), 16);
  EXPECT_EQ(e.lstMat->CellText(8, 0), QStringLiteral("RVS"));
  EXPECT_TRUE(e.cmdApply->isEnabled());
  e.cmdClearList->click();
  EXPECT_EQ(e.lstMat->RowCount(), 0);

  // Cancel throws away the default list and the clearing: the file keeps kSmallList and no change
  // is reported as made.
  e.cmdCancel->click();
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(listBytes(), kSmallList);
  EXPECT_FALSE(Shared::changesAreMade());
}

TEST_F(EditorTest, TheDefaultListStandsInTheOrderTheHeadingShows) {
  writeList(kSmallList);
  EditMaterial& e = open();
  TestSupport::clickHeading(*e.lstMat, 3);
  TestSupport::clickHeading(*e.lstMat, 3);  // maximum stress, highest first
  ASSERT_EQ(e.lstMat->SortingColumn(), 3);
  // Loading the default list keeps the chosen column and direction, so its first row has the
  // highest stress.
  e.cmdDefaultList->click();
  ASSERT_EQ(e.lstMat->RowCount(), 16);
  EXPECT_EQ(e.lstMat->SortingColumn(), 3);
  EXPECT_EQ(e.lstMat->CellText(0, 1), QStringLiteral("AISI 440C HV=620"));
  std::vector<double> stresses;
  for (int row = 0; row < e.lstMat->RowCount(); ++row) stresses.push_back(e.lstMat->CellNumber(row, 3).value());
  EXPECT_TRUE(std::is_sorted(stresses.rbegin(), stresses.rend()));
  // The row shown first is the one a click loads.
  TestSupport::clickRow(*e.lstMat, 0);
  EXPECT_EQ(e.txtCode->text(), QStringLiteral("AISI 440C HV=620"));
}

TEST_F(EditorTest, TheTipFollowsTheUnitSystem) {
  open(true).cmdTip->click();
  EXPECT_EQ(lastMessage(), EditMaterial::kTiptextSI(QString()));
  // The lengths catch a change to a tip text even when the compared constant changes along with
  // it: 166 characters in SI, 165 in imperial.
  EXPECT_EQ(lastMessage().size(), 166);
  // Deleting the editor makes the next open a new window, this time imperial.
  delete editor.data();
  open(false).cmdTip->click();
  EXPECT_EQ(lastMessage(), EditMaterial::kTiptextImp(QString()));
  EXPECT_EQ(lastMessage().size(), 165);
}

// ---- Don't show again ----

TEST_F(EditorTest, DontShowAgainSilencesOnlyTheSuccessNotesOfThisOpening) {
  writeList(kSmallList);
  EditMaterial& e = open();
  answer = [](const MessageDialogRequest& m) {
    return m.secondVisible && m.iconKind == 0 ? MessageDialogAnswer::SecondButton : MessageDialogAnswer::ActionButton;
  };
  select(0);
  // The first Remove brings its success note, answered with Don't show again.
  e.cmdRemove->click();
  ASSERT_EQ(messages.size(), 1u);
  select(0);
  // The second Remove brings no note, so the count stays at one.
  e.cmdRemove->click();
  EXPECT_EQ(messages.size(), 1u);
  e.cmdAdd->click();  // nothing filled in
  // A refusal still shows in the same opening.
  EXPECT_EQ(lastMessage(), EditMaterial::kNotEnoughInput(QString()));
}

// ---- Apply ----

TEST_F(EditorTest, ApplyWritesTheSortedListUnderTheLocalisedHeaderWithPointDecimals) {
  // German locale and language, so 71,7 and 205,5 below are typed with a decimal comma.
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  MyBaseWindow::Language = QStringLiteral("de");
  writeList(kSmallList);
  EditMaterial& e = open();
  fill(QStringLiteral("Aluminium"), QStringLiteral("7075"), QStringLiteral("71,7"), QStringLiteral("503"),
       QStringLiteral("10400"), QStringLiteral("72950"));
  e.cmdAdd->click();
  select(rowNamed(QStringLiteral("Stainless")));
  e.txtMaxS->setText(QStringLiteral("205,5"));
  e.cmdChange->click();

  // Only icon-kind-3 requests get the second button; the Apply question is one of them and is
  // cancelled, so the file must stay as written.
  answer = [](const MessageDialogRequest& m) {
    return m.iconKind == 3 ? MessageDialogAnswer::SecondButton : MessageDialogAnswer::ActionButton;
  };
  e.cmdApply->click();  // the question is cancelled
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(listBytes(), kSmallList);

  answer = {};
  messages.clear();
  e.cmdApply->click();
  EXPECT_FALSE(e.isVisible());
  EXPECT_TRUE(e.changesApplied());
  EXPECT_TRUE(Shared::changesAreMade());
  // Two messages: the question, then the applied note in German.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].message, EditMaterial::kChangesWereApplied(QStringLiteral("de")));
  const QString written = QString::fromUtf8(listBytes());
  // The file holds the German header and the rows sorted by name, with points in place of the
  // typed commas.
  EXPECT_EQ(written.toStdString(), (EditMaterial::kFirstMaterialLine(QStringLiteral("de")) +
                                    QStringLiteral("\nAluminium,7075,71.7,503,10400,72950"
                                                   "\nBrass,CW614N,97,250,14070,36260"
                                                   "\nStainless,316/316L,193,205.5,28000,29700"
                                                   "\nSteel,S235,210,235,30460,34100"))
                                       .toStdString());
  EXPECT_TRUE(errorReports.empty());
}

TEST_F(EditorTest, ApplyKeepsTheLinesTheEditorCouldNotRead) {
  // Two lines the editor cannot load: one that is not UTF-8 and short of columns, and one whose
  // values lie beyond double range.
  writeList(
      "Name,Code,E,S,Eksi,Spsi\n"
      "Steel,S235,210,235,30460,34100\n"
      "Gr\xfc\xdf"
      "e,Y,80\n"
      "Huge,C,1e400,1e400\n"
      "Brass,CW614N,97,250,14070,36260");
  EditMaterial& e = open();
  // Only Steel and Brass load.
  ASSERT_EQ(e.lstMat->RowCount(), 2);
  messages.clear();
  // Nothing was edited, so Apply is enabled by hand.
  e.cmdApply->setEnabled(true);
  e.cmdApply->click();
  // Each as the file held it: the Windows-1252 line in Windows-1252.
  EXPECT_EQ(listBytes(), EditMaterial::kFirstMaterialLine(QString()).toUtf8() +
                             "\nBrass,CW614N,97,250,14070,36260"
                             "\nSteel,S235,210,235,30460,34100"
                             "\nGr\xfc\xdf"
                             "e,Y,80"
                             "\nHuge,C,1e400,1e400");
}

TEST_F(EditorTest, AClearedListAppliesAsTheHeaderLineAlone) {
  writeList(kSmallList);
  EditMaterial& e = open();
  e.cmdClearList->click();
  e.cmdApply->click();
  // A cleared list still writes the header, ended by a newline.
  EXPECT_EQ(listBytes(), EditMaterial::kFirstMaterialLine(QString()).toUtf8() + "\n");
}

TEST_F(EditorTest, AFailedWriteKeepsTheEditorOpenWithItsEditsAndAppliesNothing) {
  writeList(kSmallList);
  EditMaterial& e = open();
  select(0);
  e.cmdRemove->click();
  const QString edited = e.lstMat->Text();
  // The settings folder has gone (a removed drive, say).
  RWfiles::sFilePath = folder.path() + QStringLiteral("/gone");
  messages.clear();
  e.cmdApply->click();
  // The path is restored right after the click so that later file reads in this test use the real
  // folder.
  RWfiles::sFilePath = folder.path();
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(e.lstMat->Text(), edited);
  EXPECT_FALSE(e.changesApplied());
  EXPECT_FALSE(Shared::changesAreMade());
  EXPECT_EQ(listBytes(), kSmallList);
  // The user is told which file and why, in the editor's language; no
  // error report: the program did nothing wrong.
  EXPECT_TRUE(errorReports.empty());
  // The caution fills in the full path of the file and the system's reason.
  const QString caution = RWfiles::kCouldNotSave(MyBaseWindow::Language)
                              .arg(folder.path() + QStringLiteral("/gone/MatList.csv"),
                                   QStringLiteral("No such file or directory"));
  // Exactly one such caution, shown with icon kind 1.
  ASSERT_EQ(std::count_if(messages.begin(), messages.end(),
                          [&](const MessageDialogRequest& m) { return m.message == caution && m.iconKind == 1; }),
            1);
  // No applied note may follow the failed write.
  for (const MessageDialogRequest& m : messages) EXPECT_NE(m.message, EditMaterial::kChangesWereApplied(QString()));
}

}  // namespace
}  // namespace editor
