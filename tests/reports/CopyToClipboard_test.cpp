/*
 * Checks, with simulated keys and mouse clicks, when Ctrl+C copies the whole design report and
 * when it copies a field's selected text instead. Before each copy the clipboard is seeded with a
 * marker such as "before", and afterwards it is compared with joined(workedExampleLines()) or with
 * the expected selection, so a copy that does nothing fails. Calculate is pressed in several ways,
 * since the focus it gives up decides where Ctrl+C lands. A selection the Tab key makes counts as
 * Qt's; one made by hand counts as the user's. Further cases cover the report's language, a
 * changed maximum stress and a report whose build throws.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QToolButton>
#include <functional>

#include "ReportFixture.h"
#include "TestSupport.h"

namespace reports {
namespace {

TEST_F(ReportTest, CtrlCOutsideASelectionPutsTheReportOnTheClipboard) {
  calculateWorkedExample();
  showActive();
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  // With focus in lstMat there is no field selection, so Ctrl+C falls through to the report copy.
  w->lstMat->setFocus();
  QTest::keyClick(w.get(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), joined(workedExampleLines()));

  // A selection in a field is copied as such.
  w->txtL->setFocus();
  // The expected "30" is the whole field text, which shows the field's own copy won over the
  // report.
  w->txtL->selectAll();
  QTest::keyClick(w->txtL, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("30"));
}

// The report's first line speaks the language the user chose, as every other
// heading of it does, also where the system speaks another: on the
// clipboard (Ctrl+C) and in the document window (Ctrl+D).
TEST_F(ReportTest, TheFirstLineSpeaksTheInterfaceLanguageWhateverTheSystemSpeaks) {
  calculateWorkedExample();
  showActive();
  const struct {
    const char* system;
    const char* item;  // the language menu item
    const char* first;
    const char* material;
  } cases[] = {
      {"en_US", "SettingsGerman", "Entwurf: 2024-07-23 - ...", "   Material:"},
      {"en_US", "SettingsFrench", "Conception : 2024-07-23 - ...", "   Mat\u00e9riau :"},
      {"nl_NL", "SettingsSpanish", "Dise\u00f1o: 2024-07-23 - ...", "   Material:"},
      {"de_DE", "SettingsEnglish", "Design: 2024-07-23 - ...", "   Material:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.item);
    // The object lives only for one pass of the loop, so each case runs under its own system
    // locale.
    TestSupport::ScopedSystemLocale system(QString::fromLatin1(c.system));
    w->menuItem(QString::fromLatin1(c.item))->trigger();
    // Only the first three lines are compared: the heading with its date, a blank line, and the
    // material line, whose French form keeps the space before the colon.
    const QStringList expected = {QString::fromUtf8(c.first), QString(), QString::fromUtf8(c.material)};

    w->lstMat->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(w->lstMat, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).mid(0, 3), expected);

    QString document;
    // The driver runs in place of the modal document window, capturing its plain text so that
    // Ctrl+D returns at once.
    RtfTextWindow::setDriverForTesting(
        [&document](RtfTextWindow& window) { document = window.txaRtf()->toPlainText(); });
    QTest::keyClick(w->lstMat, Qt::Key_D, Qt::ControlModifier);
    // The driver is cleared after each use so that no later document window calls into a lambda
    // holding a reference to this local string.
    RtfTextWindow::setDriverForTesting({});
    EXPECT_EQ(document.split(QLatin1Char('\n')).mid(0, 3), expected);
  }
}

// Right after Calculate, however it was pressed, Ctrl+C copies the report:
// the focus that the disabled button gives up selects no field's text. A
// selection the user then makes in a field is copied as such.
TEST_F(ReportTest, CtrlCRightAfterCalculateCopiesTheReportAndAUsersSelectionStaysHis) {
  w->fillMaterials();
  w->lstMat->setListIndex(0);
  showActive();
  const struct {
    const char* name;
    std::function<void(QToolButton*)> press;
  } ways[] = {
      {"Mouse", [](QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }},
      {"SpaceBar",
       [](QToolButton* b) {
         b->setFocus(Qt::TabFocusReason);
         QTest::keyClick(b, Qt::Key_Space);
       }},
      {"Return",
       [](QToolButton* b) {
         b->setFocus(Qt::TabFocusReason);
         QTest::keyClick(b, Qt::Key_Return);
       }},
      {"Enter",
       [](QToolButton* b) {
         b->setFocus(Qt::TabFocusReason);
         QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
       }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    // The previous pass left Calculate disabled. The assertion below requires this clear and
    // refill to enable it again.
    setDimensions({});
    setDimensions({"7", "7", "0.25", "0.5", "30", "20"});
    ASSERT_TRUE(w->cmdCalculate->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    way.press(w->cmdCalculate);
    // A disabled button cannot keep focus, so the widget that receives it next is the one Ctrl+C
    // is sent to.
    ASSERT_FALSE(w->cmdCalculate->isEnabled());
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), joined(workedExampleLines()));
  }

  const struct {
    const char* name;
    std::function<void(QLineEdit*)> select;
    const char* selected;
  } selections[] = {
      {"MouseDrag",
       [](QLineEdit* f) {
         // Dragging from x = 2 to width - 2 at mid-height covers the whole of "30".
         const int y = f->height() / 2;
         QTest::mousePress(f, Qt::LeftButton, {}, QPoint(2, y));
         QTest::mouseMove(f, QPoint(f->width() - 2, y));
         QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(f->width() - 2, y));
       },
       "30"},
      {"ShiftArrows",
       [](QLineEdit* f) {
         // A click near the right edge puts the cursor after "30"; Shift+Left then selects one
         // character to its left, "0".
         QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(f->width() - 2, f->height() / 2));
         QTest::keyClick(f, Qt::Key_Left, Qt::ShiftModifier);
       },
       "0"},
      {"DoubleClick", [](QLineEdit* f) { QTest::mouseDClick(f, Qt::LeftButton, {}, f->rect().center()); }, "30"},
      {"CtrlA",
       [](QLineEdit* f) {
         QTest::mouseClick(f, Qt::LeftButton, {}, f->rect().center());
         QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
       },
       "30"},
  };
  for (const auto& selection : selections) {
    SCOPED_TRACE(selection.name);
    w->lstMat->setFocus();
    selection.select(w->txtL);
    // Each selection must leave focus in txtL, or the Ctrl+C below would not reach the field
    // holding the text.
    ASSERT_EQ(QApplication::focusWidget(), w->txtL);
    QTest::keyClick(w->txtL, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(selection.selected));
  }
}

// The Tab key selects the whole text of the field it reaches; that is Qt's
// selection, not the user's. A calculation started from there, by the space
// bar or by the mouse, leaves no such selection: Ctrl+C copies the report. A
// selection the user makes by hand, before the calculation or after it, is
// copied as such.
TEST_F(ReportTest, CtrlCAfterACalculationFromAFieldTheTabKeyReachedCopiesTheReport) {
  w->fillMaterials();
  w->lstMat->setListIndex(0);
  showActive();
  const auto space = [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Space); };
  const struct {
    const char* name;
    QLineEdit* typedIn;
    const char* text;
    Qt::KeyboardModifiers tabModifiers;
    QLineEdit* reached;
    std::function<void(QLineEdit*)> calculate;
  } ways[] = {
      {"TabThenSpace", w->txtD1, "7", Qt::NoModifier, w->txtD2, space},
      {"ShiftTabThenSpace", w->txtD2, "7", Qt::ShiftModifier, w->txtD1, space},
      {"TabThenSpaceInTheModulus", w->txtEmod, "70.3", Qt::NoModifier, w->txtMaxS,
       [this, space](QLineEdit* f) {
         // The maximum stress calculates nothing; back in the modulus the
         // space bar does.
         space(f);
         // Zero calculations here proves the space bar in the maximum stress field does nothing.
         // The one calculation asserted later must therefore come from the modulus.
         ASSERT_EQ(w->calculations, 0);
         QTest::keyClick(f, Qt::Key_Tab, Qt::ShiftModifier);
         ASSERT_EQ(QApplication::focusWidget(), w->txtEmod);
         ASSERT_TRUE(w->txtEmod->hasSelectedText());
         space(w->txtEmod);
       }},
      {"TabThenMouseOnCalculate", w->txtD1, "7", Qt::NoModifier, w->txtD2,
       [this](QLineEdit*) { QTest::mouseClick(w->cmdCalculate, Qt::LeftButton); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    setDimensions({"7", "7", "0.25", "0.5", "30", "20"});
    way.typedIn->clear();
    way.typedIn->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(way.typedIn, QString::fromLatin1(way.text));
    ASSERT_TRUE(w->cmdCalculate->isEnabled());
    // The counter is reset after typing, so the Tab below must not calculate and exactly one
    // calculation must come from way.calculate.
    w->calculations = 0;
    QTest::keyClick(way.typedIn, Qt::Key_Tab, way.tabModifiers);
    ASSERT_EQ(QApplication::focusWidget(), way.reached);
    // This precondition makes each case start from the Tab key's whole-text selection, the
    // selection the calculation has to drop.
    ASSERT_TRUE(way.reached->hasSelectedText());

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    way.calculate(way.reached);
    ASSERT_EQ(w->calculations, 1);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), joined(workedExampleLines()));
  }

  // Reached by Tab, then selected by hand (the same whole text): the user's.
  const struct {
    const char* name;
    std::function<void(QLineEdit*)> select;
    const char* selected;
  } selections[] = {
      {"CtrlA", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier); }, "7"},
      {"ShiftHomeShiftEnd",
       [](QLineEdit* f) {
         QTest::keyClick(f, Qt::Key_Home, Qt::ShiftModifier);
         QTest::keyClick(f, Qt::Key_End, Qt::ShiftModifier);
       },
       "7"},
      {"DoubleClick", [](QLineEdit* f) { QTest::mouseDClick(f, Qt::LeftButton, {}, f->rect().center()); }, "7"},
  };
  for (const auto& selection : selections) {
    SCOPED_TRACE(selection.name);
    // Both diameters are reset because passes of the earlier loop cleared and retyped them.
    w->txtD1->setText(QStringLiteral("7"));
    w->txtD2->setText(QStringLiteral("7"));
    w->txtD1->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(w->txtD1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->txtD2);
    selection.select(w->txtD2);
    w->calculations = 0;
    // Here the hand-made selection must survive the calculation: the expected clipboard is "7",
    // not the report.
    QTest::keyClick(w->txtD2, Qt::Key_Space);
    ASSERT_EQ(w->calculations, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(w->txtD2, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(selection.selected));
  }

  // Tab into an empty field selects nothing, so the first selection made
  // there afterwards is the user's.
  SCOPED_TRACE("EmptyFieldTypedThenCtrlA");
  // An empty txtD2 gives the Tab nothing to select, so the Ctrl+A after typing is the first and
  // only selection.
  w->txtD2->clear();
  w->txtD1->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(w->txtD1, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), w->txtD2);
  QTest::keyClicks(w->txtD2, QStringLiteral("7"));
  QTest::keyClick(w->txtD2, Qt::Key_A, Qt::ControlModifier);
  w->calculations = 0;
  QTest::keyClick(w->txtD2, Qt::Key_Space);
  ASSERT_EQ(w->calculations, 1);
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  QTest::keyClick(w->txtD2, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("7"));
}

// The space bar's calculation drops the selection the Tab key made, so that
// Ctrl+C copies the report; typing there afterwards still replaces the
// value, as it would have before the space bar.
TEST_F(ReportTest, AfterACalculationFromAFieldTheTabKeyReachedTypingReplacesTheValue) {
  w->fillMaterials();
  w->lstMat->setListIndex(0);
  showActive();
  const struct {
    const char* name;
    QLineEdit* typedIn;
    Qt::KeyboardModifiers tabModifiers;
    QLineEdit* reached;
  } ways[] = {
      {"TabThenSpace", w->txtD1, Qt::NoModifier, w->txtD2},
      {"ShiftTabThenSpace", w->txtD2, Qt::ShiftModifier, w->txtD1},
  };
  const struct {
    const char* name;
    std::function<void(QLineEdit*)> edit;
    const char* expected;
  } edits[] = {
      {"Digit", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_8); }, "8"},
      {"Backspace", [](QLineEdit* f) { QTest::keyClick(f, Qt::Key_Backspace); }, ""},
      {"Paste",
       [](QLineEdit* f) {
         QGuiApplication::clipboard()->setText(QStringLiteral("9\n"));
         QTest::keySequence(f, QKeySequence::Paste);
       },
       "9"},
      {"EndThenDigit",
       [](QLineEdit* f) {
         QTest::keyClick(f, Qt::Key_End);
         QTest::keyClick(f, Qt::Key_8);
       },
       "78"},
  };
  for (const auto& way : ways) {
    for (const auto& edit : edits) {
      SCOPED_TRACE(std::string(way.name) + " " + edit.name);
      setDimensions({"7", "7", "0.25", "0.5", "30", "20"});
      way.typedIn->clear();
      way.typedIn->setFocus(Qt::MouseFocusReason);
      QTest::keyClicks(way.typedIn, QStringLiteral("7"));
      ASSERT_TRUE(w->cmdCalculate->isEnabled());
      QTest::keyClick(way.typedIn, Qt::Key_Tab, way.tabModifiers);
      ASSERT_EQ(QApplication::focusWidget(), way.reached);
      ASSERT_TRUE(way.reached->hasSelectedText());
      // The space bar calculates and disables Calculate, yet focus stays in the reached field, so
      // the following keys still go there.
      QTest::keyClick(way.reached, Qt::Key_Space);
      ASSERT_FALSE(w->cmdCalculate->isEnabled());
      ASSERT_EQ(QApplication::focusWidget(), way.reached);

      QGuiApplication::clipboard()->setText(QStringLiteral("before"));
      QTest::keyClick(way.reached, Qt::Key_C, Qt::ControlModifier);
      EXPECT_EQ(QGuiApplication::clipboard()->text(), joined(workedExampleLines()));

      // Each expected value traces the selection's fate. "8" and "" show typing and Backspace
      // still replace the whole "7". "78" shows End leaves the cursor after "7". "9" shows only
      // the text before the pasted line break arrives.
      edit.edit(way.reached);
      EXPECT_EQ(way.reached->text(), QString::fromLatin1(edit.expected));
      // Every edit, clearing the field included, counts as a change that enables Calculate again.
      EXPECT_TRUE(w->cmdCalculate->isEnabled());
    }
  }
}

// A changed maximum stress recolours at once; the report copies what the
// window shows, as it would after a calculation of the same inputs (it marks
// no limit, in either case).
TEST_F(ReportTest, CtrlCAfterAChangedMaximumStressCopiesWhatACalculationWouldShow) {
  calculateWorkedExample();  // 90.81 MPa below 193 MPa
  showActive();
  // Black is the colour for a stress under the limit, 90.81 against 193 MPa.
  ASSERT_EQ(calculation::textColour(w->txtMaxS), calculation::rgb(0x000000));
  const struct {
    const char* limit;
    QColor colour;
  } changes[] = {{"50", calculation::rgb(0xCC0000)}, {"500", calculation::rgb(0x000000)}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.limit);
    w->txtMaxS->setFocus(Qt::MouseFocusReason);
    w->txtMaxS->selectAll();
    QTest::keyClicks(w->txtMaxS, QString::fromLatin1(change.limit));
    EXPECT_EQ(calculation::textColour(w->txtMaxS), change.colour);
    w->lstMat->setFocus();
    QTest::keyClick(w->lstMat, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QStringList expected = workedExampleLines();
    // Entry five of the worked example is the maximum stress line; for "50" it becomes "Max.
    // Stress =\t50 MPa".
    expected[5] = QStringLiteral("Max. Stress =\t") + QString::fromLatin1(change.limit) + QStringLiteral(" MPa");
    EXPECT_EQ(copied, joined(expected));

    // A fresh ShowResults must give the same colour and the same copied text as the live
    // recolouring did.
    w->ShowResults();
    EXPECT_EQ(calculation::textColour(w->txtMaxS), change.colour);
    QTest::keyClick(w->lstMat, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
  }
}

TEST_F(ReportTest, AReportThatFailsToBuildIsReportedAndLeavesTheClipboardAsItWas) {
  calculateWorkedExample();
  QGuiApplication::clipboard()->setText(QStringLiteral("the user's own text"));
  // The clock throws while the report is built, so the copy fails after the clipboard was seeded
  // with the user's text.
  DesignReport::setClockForTesting([]() -> QDateTime { throw std::runtime_error("clock unreadable"); });
  trigger("MyEditCopy");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("the user's own text"));
  ASSERT_EQ(errorReports.size(), 1);
  // Exactly one error report is expected, naming the method that caught the exception and
  // "Position: 0".
  EXPECT_TRUE(errorReports.first().contains(QStringLiteral("'OrvalinMain.CreateDocumentText' was caught.")));
  EXPECT_TRUE(errorReports.first().contains(QStringLiteral("Position: 0")));
  // No partial report may remain after the failure.
  EXPECT_TRUE(report().isEmpty());
}

}  // namespace
}  // namespace reports
