#include <map>

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "EditorFixture.h"

namespace editor {
namespace {

TEST_F(EditorTest, EveryOpeningIsANewWindowWithTheListNoSelectionNoFocusAndApplyDisabled) {
  EditMaterial& first = open();
  EXPECT_EQ(first.size(), QSize(EditMaterial::kWidth, EditMaterial::kHeight));
  EXPECT_EQ(first.minimumSize(), QSize(740, 370));
  EXPECT_FALSE(first.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(first.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(first.windowTitle(), QStringLiteral("Edit Material List"));
  ASSERT_EQ(first.lstMat->ColumnCount(), 6);
  ASSERT_EQ(first.lstMat->RowCount(), 16);  // the built-in list, as no file exists
  EXPECT_EQ(first.lstMat->CellText(0, 4), QStringLiteral("10200"));
  EXPECT_EQ(first.lstMat->HeaderText(), QStringLiteral("Name\tCode\tYoung's M.\tYield S.\tYoung's M.\tYield S."));
  for (int column : {2, 3, 4, 5}) {
    EXPECT_EQ(first.lstMat->ColumnAlignment(column) & Qt::AlignHorizontal_Mask, Qt::AlignRight) << column;
  }
  EXPECT_EQ(first.lstMat->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(first.lstMat->ListIndex(), -1);
  EXPECT_FALSE(first.cmdApply->isEnabled());
  EXPECT_TRUE(first.txtName->text().isEmpty());
  EXPECT_FALSE(listBytes().size()) << "opening alone writes no list file";
  const QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == nullptr || focus == &first) << focus->objectName().toStdString();

  // Typed and selected things die with the window.
  first.lstMat->setListIndex(3);
  first.txtName->setText(QStringLiteral("typed"));
  Shared::changesAreMade() = true;
  EditMaterial::setDriverForTesting([](EditMaterial&) {});
  EditMaterial::Run(&first);
  EXPECT_TRUE(editor.isNull());

  EditMaterial& second = open();
  EXPECT_NE(&second, nullptr);
  EXPECT_EQ(second.lstMat->ListIndex(), -1);
  EXPECT_TRUE(second.txtName->text().isEmpty());
  EXPECT_FALSE(second.cmdApply->isEnabled());
}

TEST_F(EditorTest, TheFlagOfAppliedChangesIsClearedAtEveryOpening) {
  Shared::changesAreMade() = true;
  open();
  EXPECT_FALSE(Shared::changesAreMade());
}

TEST_F(EditorTest, TheTabOrderPutsTheImperialStressBeforeItsModulus) {
  EditMaterial& e = open();
  e.cmdApply->setEnabled(true);
  const QList<QWidget*> expected = {e.lstMat,    e.cmdCancel,  e.txtName,        e.txtCode, e.txtEmod,
                                    e.txtMaxS,   e.txtMaxSImp, e.txtEmodImp,     e.cmdAdd,  e.cmdChange,
                                    e.cmdRemove, e.cmdApply,   e.cmdDefaultList, e.cmdTip,  e.cmdClearList};
  QList<QWidget*> chain;
  for (QWidget* w = e.lstMat; chain.size() < expected.size(); w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled()) chain.append(w);
  }
  EXPECT_EQ(chain, expected);
}

// Window coordinates of a control.
QRect inWindow(const QWidget* w, const QWidget* window) { return QRect(w->mapTo(window, QPoint(0, 0)), w->size()); }

TEST_F(EditorTest, ControlsKeepTheirEdgesAndNeverOverlapAtAnySize) {
  EditMaterial& e = open();
  EXPECT_EQ(inWindow(e.txtEmodImp, &e), QRect(640, 255, 70, 22));
  EXPECT_EQ(inWindow(e.lstMat, &e), QRect(18, 35, 730, 141));
  const QList<QWidget*> topLevel = {e.grpMaterial, e.cmdCancel,  e.lblName,        e.lblCode, e.txtName,
                                    e.txtCode,     e.grpSIunits, e.grpImp,         e.cmdAdd,  e.cmdChange,
                                    e.cmdRemove,   e.cmdApply,   e.cmdDefaultList, e.cmdTip,  e.cmdClearList};
  for (const QSize size : {QSize(740, 370), QSize(766, 376), QSize(1200, 376), QSize(766, 700), QSize(1500, 900)}) {
    e.resize(size);
    ASSERT_EQ(e.size(), size);
    for (int i = 0; i < topLevel.size(); ++i) {
      const QRect a = inWindow(topLevel[i], &e);
      EXPECT_TRUE(e.rect().contains(a)) << topLevel[i]->objectName().toStdString() << " at " << size.width();
      for (int j = i + 1; j < topLevel.size(); ++j) {
        EXPECT_FALSE(a.intersects(inWindow(topLevel[j], &e)))
            << topLevel[i]->objectName().toStdString() << " / " << topLevel[j]->objectName().toStdString() << " at "
            << size.width() << "x" << size.height();
      }
    }
  }
  // Wider: the list, the material group and the five list buttons stretch;
  // Cancel, Apply, the code and the imperial group follow the right edge.
  e.resize(866, 476);
  EXPECT_EQ(inWindow(e.lstMat, &e), QRect(18, 35, 830, 141));
  EXPECT_EQ(inWindow(e.cmdAdd, &e), QRect(308, 196, 250, 26));
  EXPECT_EQ(inWindow(e.cmdCancel, &e), QRect(727, 340, 130, 26));
  EXPECT_EQ(inWindow(e.txtCode, &e), QRect(679, 196, 177, 22));
  EXPECT_EQ(inWindow(e.txtEmodImp, &e), QRect(740, 255, 70, 22));
  EXPECT_EQ(inWindow(e.txtEmod, &e), QRect(149, 255, 60, 22));
  // Smaller than the minimum is refused.
  e.resize(500, 200);
  EXPECT_EQ(e.size(), QSize(740, 370));
}

TEST_F(EditorTest, DarkModeDarkensTheBackgroundAndLightensTheLabels) {
  MyBaseWindow::setDarkModeQueryForTesting([] { return true; });
  EditMaterial& e = open();
  EXPECT_EQ(e.palette().color(QPalette::Window), MyBaseWindow::DarkBackground());
  // The test desktop's black text does not read on the dark blue.
  EXPECT_EQ(e.lblName->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(e.txtEmodImp->palette().color(QPalette::Base), QColor(Qt::white));
  EXPECT_EQ(e.txtEmodImp->palette().color(QPalette::Text), QColor(Qt::black));
}

struct LanguageCase {
  const char* code;
  const char* title;
  const char* add;
  const char* header0;
  const char* ok;  // the button of its boxes
};

class EditorLanguageTest : public EditorTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(EditorLanguageTest, EveryTextFollowsTheLanguageAndFitsItsControl) {
  const LanguageCase& c = GetParam();
  MyBaseWindow::Language = QString::fromLatin1(c.code);
  EditMaterial& e = open();
  EXPECT_EQ(e.windowTitle(), QString::fromUtf8(c.title));
  EXPECT_EQ(e.cmdAdd->text(), QString::fromUtf8(c.add));
  EXPECT_EQ(e.lstMat->HeaderText().split(QLatin1Char('\t')).value(0), QString::fromUtf8(c.header0));
  EXPECT_FALSE(e.cmdApply->toolTip().isEmpty());
  // Captions and labels fit: a text wider than its control is cut off.
  for (QPushButton* b : e.findChildren<QPushButton*>()) {
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 12, b->width()) << b->text().toStdString();
  }
  for (QLabel* l : e.findChildren<QLabel*>()) {
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width()) << l->text().toStdString();
  }
  for (QGroupBox* g : e.findChildren<QGroupBox*>()) {
    EXPECT_LE(QFontMetrics(g->font()).horizontalAdvance(g->title()) + 20, g->width()) << g->title().toStdString();
  }
  // Every message of the editor has its text in this language.
  if (QString::fromLatin1(c.code) != QLatin1String("en")) {
    EXPECT_NE(EditMaterial::kNothingSelectedToChange(MyBaseWindow::Language),
              EditMaterial::kNothingSelectedToChange(QStringLiteral("en")));
    EXPECT_NE(EditMaterial::kNumbersRequired(MyBaseWindow::Language),
              EditMaterial::kNumbersRequired(QStringLiteral("en")));
    EXPECT_NE(EditMaterial::kFirstMaterialLine(MyBaseWindow::Language),
              EditMaterial::kFirstMaterialLine(QStringLiteral("en")));
  }
  EXPECT_EQ(EditMaterial::kFirstMaterialLine(MyBaseWindow::Language).count(QLatin1Char(',')), 6);
  // Its boxes' button is the language's own word for OK, as in Qt's dialogs.
  messages.clear();
  e.cmdRemove->click();  // no row selected
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, EditMaterial::kNothingSelected(MyBaseWindow::Language));
  EXPECT_EQ(messages[0].actionCaption, QString::fromUtf8(c.ok));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EditorLanguageTest,
    ::testing::Values(LanguageCase{"en", "Edit Material List", "Add", "Name", "OK"},
                      LanguageCase{"nl", "Materiaallijst bewerken", "Toevoegen", "Naam", "OK"},
                      LanguageCase{"de", "Materialliste bearbeiten", "Hinzufügen", "Name", "OK"},
                      LanguageCase{"fr", "Modifier la liste des matériaux", "Ajouter", "Nom", "OK"},
                      LanguageCase{"es", "Editar la lista de materiales", "Añadir", "Nombre", "Aceptar"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return std::string(info.param.code); });

TEST_F(EditorTest, ReturnInAFieldKeepsTheEditorOpenAndEscapeCancels) {
  EditMaterial& e = open();
  e.activateWindow();
  e.txtName->setFocus();
  e.txtName->setText(QStringLiteral("Brass"));
  QTest::keyClick(e.txtName, Qt::Key_Return);
  QTest::keyClick(e.txtEmod, Qt::Key_Enter);
  QTest::keyClick(e.lstMat, Qt::Key_Return);
  EXPECT_TRUE(e.isVisible());
  EXPECT_EQ(e.txtName->text(), QStringLiteral("Brass"));
  QTest::keyClick(e.txtName, Qt::Key_Escape);
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(e.result(), QDialog::Rejected);
  EXPECT_TRUE(messages.empty());
}

// A button reached with the Tab key takes Return and Enter as it takes the
// space bar; Return in a field or the list presses no button, also after the
// focus went over the buttons (Qt would make a focused auto-default button
// the dialog's default for good).
TEST_F(EditorTest, ReturnPressesTheFocusedButtonAndInAFieldNone) {
  EditMaterial& e = open();
  ASSERT_TRUE(TestSupport::showActive(&e));
  std::map<QString, int> presses;
  for (QPushButton* b : e.findChildren<QPushButton*>()) {
    QObject::connect(b, &QPushButton::clicked, &e, [&presses, b] { ++presses[b->objectName()]; });
  }
  const auto pressed = [&presses] {
    QStringList names;
    for (const auto& [name, count] : presses) names << QStringLiteral("%1x%2").arg(name).arg(count);
    presses.clear();
    return names.join(' ').toStdString();
  };

  // Tab from the last field over the buttons, in their order; Apply is off
  // until the list changed, and Default List and Clear List change it.
  e.txtEmodImp->setFocus(Qt::OtherFocusReason);
  for (const char* name : {"cmdAdd", "cmdChange", "cmdRemove", "cmdDefaultList", "cmdTip", "cmdClearList"}) {
    SCOPED_TRACE(name);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* button = QApplication::focusWidget();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->objectName(), QString::fromLatin1(name));
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(pressed(), std::string(name) + "x1");
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pressed(), std::string(name) + "x1");
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(pressed(), std::string(name) + "x1");
    EXPECT_EQ(QApplication::focusWidget(), button);
    ASSERT_TRUE(e.isVisible());
  }

  for (QWidget* field : std::initializer_list<QWidget*>{e.txtName, e.txtCode, e.txtEmod, e.txtMaxS, e.txtMaxSImp,
                                                        e.txtEmodImp, e.lstMat}) {
    SCOPED_TRACE(field->objectName().toStdString());
    field->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
      line->clear();
      QTest::keyClicks(line, QStringLiteral("12"));
    }
    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pressed(), "");
    EXPECT_TRUE(e.isVisible());
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
      EXPECT_EQ(line->text(), QStringLiteral("12"));
    }
  }

  // Cancel follows the list in the tab order, and closes on Return.
  e.lstMat->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(e.lstMat, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), e.cmdCancel);
  QTest::keyClick(e.cmdCancel, Qt::Key_Return);
  EXPECT_EQ(pressed(), "cmdCancelx1");
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(e.result(), QDialog::Rejected);
  EXPECT_TRUE(errorReports.empty());
}

// A held Return on a button presses it once, and its repeats do not reach
// the note the press showed: it stays open until a press of its own, so it
// can be read, and the editor stays open behind it.
TEST_F(EditorTest, AHeldReturnOnAButtonLeavesTheNoteItShowedOpen) {
  EditMaterial& e = open();
  ASSERT_TRUE(TestSupport::showActive(&e));
  MessageDialogBackend::setForTesting({});  // the real message boxes
  const struct {
    QPushButton* button;
    QString note;
  } cases[] = {{e.cmdAdd, EditMaterial::kNotEnoughInput(QString())},  // the fields are empty
               {e.cmdRemove, EditMaterial::kNothingSelected(QString())},
               {e.cmdTip, EditMaterial::kTiptextSI(QString())}};
  // As Qt marks the repeats, and as they often come on a busy machine.
  for (const TestSupport::Repeats as : {TestSupport::Repeats::Marked, TestSupport::Repeats::Unmarked}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.button->objectName().toStdString() +
                   (as == TestSupport::Repeats::Marked ? ", marked" : ", unmarked"));
      ASSERT_TRUE(TestSupport::showActive(&e));
      int presses = 0;
      const QMetaObject::Connection counting = QObject::connect(c.button, &QPushButton::clicked, &e,
                                                                [&presses] { ++presses; });
      bool openDuringRepeats = false;
      QString shown;
      TestSupport::whenModalShown<QMessageBox>([&](QMessageBox* box) {
        ASSERT_TRUE(TestSupport::showActive(box));
        TestSupport::holdDownKey(Qt::Key_Return, Qt::NoModifier, 20, as);
        openDuringRepeats = box->isVisible();
        shown = box->text();
        TestSupport::sendKeyToFocus(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, false);
        if (box->isVisible()) box->done(0);
      });
      c.button->setFocus(Qt::OtherFocusReason);
      TestSupport::sendKeyToFocus(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, false);
      QObject::disconnect(counting);
      EXPECT_EQ(presses, 1);
      EXPECT_TRUE(openDuringRepeats);
      // The box breaks its lines where the text has a carriage return.
      EXPECT_EQ(shown.toStdString(), QString(c.note).replace(QLatin1Char('\r'), QLatin1Char('\n')).toStdString());
      EXPECT_TRUE(e.isVisible());
    }
  }
  EXPECT_TRUE(errorReports.empty());
}

// A Return held on Clear List, then Shift while it is still held: the
// repeats, with Shift or without, do not answer the question, and the list
// keeps its rows until the user answers it with a press of his own.
TEST_F(EditorTest, AHeldReturnOnClearListAndThenShiftLeavesTheQuestionOpen) {
  EditMaterial& e = open();
  ASSERT_TRUE(TestSupport::showActive(&e));
  MessageDialogBackend::setForTesting({});  // the real message boxes
  const int rows = e.lstMat->RowCount();
  ASSERT_GT(rows, 0);
  for (const TestSupport::Repeats as : {TestSupport::Repeats::Marked, TestSupport::Repeats::Unmarked}) {
    SCOPED_TRACE(as == TestSupport::Repeats::Marked ? "marked" : "unmarked");
    ASSERT_TRUE(TestSupport::showActive(&e));
    bool openDuringRepeats = false;
    TestSupport::whenModalShown<QMessageBox>([&](QMessageBox* box) {
      ASSERT_TRUE(TestSupport::showActive(box));
      // Whichever answer has the focus.
      for (QAbstractButton* answer : box->buttons()) {
        answer->setFocus(Qt::OtherFocusReason);
        TestSupport::holdDownKey(Qt::Key_Return, Qt::NoModifier, 3, as);
        TestSupport::sendKeyToFocus(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, false);
        TestSupport::holdDownKey(Qt::Key_Return, Qt::ShiftModifier, 10, as);
        TestSupport::sendKeyToFocus(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, false);
        TestSupport::holdDownKey(Qt::Key_Return, Qt::NoModifier, 3, as);
      }
      openDuringRepeats = box->isVisible();
      TestSupport::sendKeyToFocus(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, false);
      if (box->isVisible()) box->done(0);
    });
    e.cmdClearList->setFocus(Qt::OtherFocusReason);
    TestSupport::sendKeyToFocus(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, false);
    EXPECT_TRUE(openDuringRepeats);
    EXPECT_EQ(e.lstMat->RowCount(), rows);
    EXPECT_TRUE(e.isVisible());
  }
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace editor
