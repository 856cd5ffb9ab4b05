#include <QClipboard>
#include <QKeyEvent>

#include <functional>
#include <ostream>

#include "CalculationFixture.h"
#include "editor/EditMaterial.h"

// Readable failure messages for texts.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace calculation {
namespace {

// A value beyond its limit: a red that reads on the white input fields.
constexpr unsigned kLimitRed = 0xCC0000;

// ---- What a calculation shows ----

struct ShownCase {
  const char* name;
  QStringList inputs;   // D1, D2, dZ, H, L, T, Emod, MaxS (mm, GPa, MPa)
  QStringList results;  // the ten result texts
  bool valid;           // light-yellow backgrounds, no warning
  bool deflectionRed;   // txtL and txtDZ red
  bool stressRed;       // txtMaxS red
  const char* forceUnit;
  int messages;  // message boxes shown during the calculation
};

const ShownCase kShownCases[] = {
    {"WorkedExample", workedExample(), workedExampleResults(), true, false, false, "N", 0},
    {"WebTooThickForTheNotches",
     {"7", "7", "0.25", "3.6", "30", "20", "210", "800"},
     {"1.45E09", "5.35E07", "4.03E06", "5.36E08", "1.79E04", "3630", "4.82E04", "1008", "727.9", "8.333"},
     false,
     false,
     false,
     "N",
     0},
    {"DeflectionAboveHalfTheLever",
     {"7", "7", "16", "0.5", "30", "20", "210", "300"},
     {"5.39E08", "2.00E07", "2.90E04", "4.14E07", "1379", "26.10", "1.80E04", "464.0", "17361", "NaN"},
     true,
     true,
     true,
     "N",
     0},
    {"DeflectionExactlyHalfTheLever",
     {"7", "7", "20", "0.5", "40", "20", "210", "30000"},
     {"5.39E08", "1.12E07", "1.63E04", "4.14E07", "1379", "26.10", "1.80E04", "326.2", "16276", "523.6"},
     true,
     false,
     false,
     "N",
     0},
    {"StressJustAboveTheLimit",
     {"7", "7", "0.25", "0.5", "30", "20", "210", "271.2"},
     workedExampleResults(),
     true,
     false,
     true,
     "N",
     0},
    {"StressJustBelowTheLimit",
     {"7", "7", "0.25", "0.5", "30", "20", "210", "271.3"},
     workedExampleResults(),
     true,
     false,
     false,
     "N",
     0},
    {"ForceInThousands",
     {"7", "7", "5", "3", "30", "200", "210", "20000"},
     {"1.32E10", "4.89E10", "2.56E07", "4.36E09", "1.45E07", "2.30E04", "4.40E07", "127.9", "13289", "167.4"},
     true,
     false,
     false,
     "kN",
     0},
    // Text that cannot be read counts as 0: the calculation runs on zeros.
    {"EmptyInputs",
     {"", "", "", "", "", "", "", ""},
     {"-", "-", "-", "-", "-", "-", "-", "-", "-", "NaN"},
     true,
     false,
     false,
     "N",
     0},
    // Inputs as a hinge file or the settings may hold them: results that
    // are no finite number are never shown as a valid design.
    {"NegativeDiameter",
     {"-5", "7", "0.25", "0.5", "30", "20", "210", "300"},
     {"NaN", "NaN", "NaN", "NaN", "NaN", "NaN", "NaN", "NaN", "NaN", "8.333"},
     false,
     false,
     false,
     "N",
     0},
    {"DiameterBeyondAnyDouble",
     {QString(10000, QLatin1Char('9')), "7", "0.25", "0.5", "30", "20", "210", "300"},
     {"-", "-", "-", "-", "-", "-", "-", "-", "-", "8.333"},
     false,
     false,
     false,
     "N",
     0},
    // The field refuses the modulus with its message and gives 0.
    {"ModulusTooBig",
     {"7", "7", "0.25", "0.5", "30", "20", "5000", "300"},
     {"-", "-", "-", "-", "-", "-", "-", "-", "-", "8.333"},
     true,
     false,
     false,
     "N",
     1},
};

void PrintTo(const ShownCase& c, std::ostream* os) { *os << c.name; }

class CalculateShows : public CalculationTest, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(CalculateShows, ResultsColoursAndWarning) {
  const ShownCase& c = GetParam();
  setInputs(c.inputs);
  ASSERT_TRUE(w->cmdCalculate->isEnabled());
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);

  EXPECT_EQ(w->calculations, 1);
  EXPECT_EQ(resultTexts(), c.results);
  EXPECT_FALSE(w->cmdCalculate->isEnabled());
  EXPECT_EQ(w->lblNonValidFlexure->isVisibleTo(w.get()), !c.valid);
  // A result that is no number takes the out-of-range colour, the rotation
  // field's too; otherwise the rotation field keeps its own light yellow.
  for (const QLineEdit* f : resultFields()) {
    const bool number = !f->text().contains(QStringLiteral("NaN")) && !f->text().contains(QStringLiteral("Inf"));
    const bool shownValid = number && (c.valid || f == w->ResultRotation);
    EXPECT_EQ(background(f), rgb(shownValid ? 0xFFFFE1 : 0xFFCCCC)) << f->objectName().toStdString();
  }
  EXPECT_EQ(textColour(w->txtL), rgb(c.deflectionRed ? kLimitRed : 0x000000));
  EXPECT_EQ(textColour(w->txtDZ), rgb(c.deflectionRed ? kLimitRed : 0x000000));
  EXPECT_EQ(textColour(w->txtMaxS), rgb(c.stressRed ? kLimitRed : 0x000000));
  for (const QLineEdit* other :
       {static_cast<QLineEdit*>(w->txtD1), static_cast<QLineEdit*>(w->txtH), static_cast<QLineEdit*>(w->txtEmod)}) {
    EXPECT_EQ(textColour(other), rgb(0x000000)) << other->objectName().toStdString();
  }
  EXPECT_EQ(w->lblN->text(), QString::fromLatin1(c.forceUnit));
  EXPECT_EQ(messages.size(), c.messages) << messages.join('\n').toStdString();
  EXPECT_TRUE(errorReports.isEmpty()) << errorReports.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CalculateShows, ::testing::ValuesIn(kShownCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Stale results ----

TEST_F(CalculationTest, TypingInAnyOfTheSevenInputsClearsTheResults) {
  // An invalid design leaves the warning and the red backgrounds to look at.
  QStringList invalid = workedExample();
  invalid[3] = QStringLiteral("3.6");
  for (QLineEdit* field : staleningInputs()) {
    SCOPED_TRACE(field->objectName().toStdString());
    setInputs(invalid);
    QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
    ASSERT_EQ(w->ResultForce->text(), QStringLiteral("1008"));
    ASSERT_TRUE(w->lblNonValidFlexure->isVisibleTo(w.get()));
    ASSERT_FALSE(w->cmdCalculate->isEnabled());
    w->bDoCalculations = false;
    const double force = w->ResultForce->MetricSIvalue;

    QTest::keyClicks(field, QStringLiteral("1"));
    EXPECT_EQ(resultTexts(), dashes());
    EXPECT_TRUE(w->cmdCalculate->isEnabled());
    EXPECT_TRUE(w->bDoCalculations);
    EXPECT_FALSE(w->lblNonValidFlexure->isVisibleTo(w.get()));
    // Only the texts go: the fields keep their values and colours.
    EXPECT_EQ(w->ResultForce->MetricSIvalue, force);
    EXPECT_EQ(background(w->ResultCx), rgb(0xFFCCCC));
  }
}

TEST_F(CalculationTest, APasteNoKeyCouldTypeLeavesTheInputsAndTheResultsShown) {
  setInputs(workedExample());
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  ASSERT_EQ(resultTexts(), workedExampleResults());
  QLineEdit* const inputs[] = {w->txtD1, w->txtD2, w->txtDZ, w->txtH, w->txtL, w->txtT, w->txtEmod, w->txtMaxS};
  for (const QString& pasted : {QStringLiteral("-5"), QStringLiteral("1e-320"), QStringLiteral("\u0665")}) {
    QApplication::clipboard()->setText(pasted);
    for (QLineEdit* field : inputs) {
      field->selectAll();
      QTest::keySequence(field, QKeySequence::Paste);
    }
  }
  QStringList texts;
  for (const QLineEdit* input : inputs) texts << input->text();
  EXPECT_EQ(texts, workedExample());
  EXPECT_EQ(resultTexts(), workedExampleResults());
  EXPECT_FALSE(w->cmdCalculate->isEnabled());

  // A paste the keys could have typed is an input change like any other.
  QApplication::clipboard()->setText(QStringLiteral("8"));
  w->txtD1->selectAll();
  QTest::keySequence(w->txtD1, QKeySequence::Paste);
  EXPECT_EQ(w->txtD1->text(), QStringLiteral("8"));
  EXPECT_EQ(resultTexts(), dashes());
  EXPECT_TRUE(w->cmdCalculate->isEnabled());
}

// The maximum stress is no input of the calculation: a change of it leaves
// the results and Calculate as they are, and the stress shown is compared
// with the new limit at once, as a calculation would. A change back turns
// the colour back.
TEST_F(CalculationTest, AChangedMaximumStressIsComparedWithTheStressShownAtOnce) {
  const struct {
    const char* name;
    std::function<void(QLineEdit*, const QString&)> change;
  } ways[] = {
      {"Typed",
       [](QLineEdit* f, const QString& text) {
         f->selectAll();
         QTest::keyClicks(f, text);
       }},
      {"Pasted",
       [](QLineEdit* f, const QString& text) {
         f->selectAll();
         QApplication::clipboard()->setText(text);
         QTest::keySequence(f, QKeySequence::Paste);
       }},
      {"SetByTheProgram", [](QLineEdit* f, const QString& text) { f->setText(text); }},
  };
  // The stress shown is 271.3 MPa.
  const struct {
    const char* calculatedWith;
    bool redBefore;
    const char* changedTo;
    bool red;
  } limits[] = {
      {"1000", false, "100", true},   {"1", true, "1000", false},   {"1000", false, "271.3", false},
      {"1000", false, "271.2", true}, {"100", true, "271.2", true}, {"271.2", true, "271.3", false},
  };
  for (const auto& way : ways) {
    for (const auto& limit : limits) {
      SCOPED_TRACE(std::string(way.name) + " " + limit.calculatedWith + " -> " + limit.changedTo);
      QStringList inputs = workedExample();
      inputs[7] = QString::fromLatin1(limit.calculatedWith);
      setInputs(inputs);
      QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
      ASSERT_EQ(resultTexts(), workedExampleResults());
      const QColor calculatedColour = textColour(w->txtMaxS);
      ASSERT_EQ(calculatedColour, rgb(limit.redBefore ? kLimitRed : 0x000000));
      w->calculations = 0;

      way.change(w->txtMaxS, QString::fromLatin1(limit.changedTo));
      ASSERT_EQ(w->txtMaxS->text(), QString::fromLatin1(limit.changedTo));
      EXPECT_EQ(textColour(w->txtMaxS), rgb(limit.red ? kLimitRed : 0x000000));
      EXPECT_EQ(resultTexts(), workedExampleResults());
      EXPECT_FALSE(w->cmdCalculate->isEnabled());
      EXPECT_EQ(background(w->ResultStress), rgb(0xFFFFE1));
      EXPECT_EQ(w->calculations, 0);
      // A calculation of the same inputs shows the same.
      const QColor shown = textColour(w->txtMaxS);
      w->ShowResults();
      EXPECT_EQ(textColour(w->txtMaxS), shown);

      way.change(w->txtMaxS, QString::fromLatin1(limit.calculatedWith));
      EXPECT_EQ(textColour(w->txtMaxS), calculatedColour);
      EXPECT_EQ(resultTexts(), workedExampleResults());
    }
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Results made stale by an input change show no stress to compare with: the
// limit's colour waits for the next calculation.
TEST_F(CalculationTest, AChangedMaximumStressBesideStaleResultsWaitsForTheCalculation) {
  const struct {
    const char* name;
    std::function<void()> makeStale;
  } ways[] = {
      {"InputTyped", [this] { QTest::keyClicks(w->txtT, QStringLiteral("0")); }},
      {"ClearInput",
       [this] {
         QTest::mouseClick(w->cmdClearAllInput, Qt::LeftButton);
         setInputs(workedExample());
       }},
      {"UnitSwitch", [this] { w->chooseImperial(); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    w->chooseMetric();
    setInputs(workedExample());  // 300 MPa, above the stress
    QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
    ASSERT_EQ(textColour(w->txtMaxS), rgb(0x000000));
    way.makeStale();
    ASSERT_EQ(w->ResultStress->text(), QStringLiteral("-"));
    w->txtMaxS->setText(QStringLiteral("100"));
    EXPECT_EQ(textColour(w->txtMaxS), rgb(0x000000));
    EXPECT_EQ(w->ResultStress->text(), QStringLiteral("-"));
  }
  w->chooseMetric();
  setInputs(workedExample());
  w->txtMaxS->setText(QStringLiteral("100"));
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  EXPECT_EQ(textColour(w->txtMaxS), rgb(kLimitRed));
}

TEST_F(CalculationTest, ColoursComeBackWhenTheLimitsAreMetAgain) {
  setInputs({"7", "7", "16", "3.6", "30", "20", "210", "100"});
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  ASSERT_EQ(textColour(w->txtDZ), rgb(kLimitRed));
  ASSERT_EQ(background(w->ResultStress), rgb(0xFFCCCC));

  setInputs(workedExample());
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  EXPECT_EQ(textColour(w->txtL), rgb(0x000000));
  EXPECT_EQ(textColour(w->txtDZ), rgb(0x000000));
  EXPECT_EQ(textColour(w->txtMaxS), rgb(0x000000));
  EXPECT_EQ(background(w->ResultStress), rgb(0xFFFFE1));
  EXPECT_FALSE(w->lblNonValidFlexure->isVisibleTo(w.get()));
}

// dZ/L above 0.5 has no rotation: the field shows "NaN", which is never a
// valid result, in any language and unit system; the next rotation that is
// a number has the field's own light yellow again.
TEST_F(CalculationTest, ARotationThatIsNoNumberIsNeverShownAsValid) {
  const QStringList tooFar[] = {{"7", "7", "16", "0.5", "30", "20", "210", "300"},
                                {"276", "276", "630", "20", "1181", "787", "30000", "43000"}};
  const QStringList fine[] = {workedExample(), {"276", "276", "10", "20", "1181", "787", "30000", "43000"}};
  for (const char* language :
       {"SettingsEnglish", "SettingsDutch", "SettingsGerman", "SettingsFrench", "SettingsSpanish"}) {
    w->menuItem(QString::fromLatin1(language))->trigger();
    for (const bool metric : {true, false}) {
      SCOPED_TRACE(std::string(language) + (metric ? " metric" : " imperial"));
      if (metric)
        w->chooseMetric();
      else
        w->chooseImperial();
      setInputs(tooFar[metric ? 0 : 1]);
      QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
      EXPECT_EQ(w->ResultRotation->text(), QStringLiteral("NaN"));
      EXPECT_EQ(background(w->ResultRotation), rgb(0xFFCCCC));
      EXPECT_EQ(textColour(w->txtDZ), rgb(kLimitRed));
      EXPECT_EQ(background(w->ResultCx), rgb(0xFFFFE1));  // the design itself is in range
      EXPECT_FALSE(w->lblNonValidFlexure->isVisibleTo(w.get()));

      setInputs(fine[metric ? 0 : 1]);
      QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
      EXPECT_NE(w->ResultRotation->text(), QStringLiteral("NaN"));
      EXPECT_EQ(background(w->ResultRotation), rgb(0xFFFFE1));
    }
  }
}

TEST_F(CalculationTest, ASmallerForceAfterOneInThousandsIsShownInNewtons) {
  setInputs({"7", "7", "5", "3", "30", "200", "210", "3000"});
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  ASSERT_EQ(w->lblN->text(), QStringLiteral("kN"));
  QTest::keyClicks(w->txtEmod, QStringLiteral("\b"));  // 21 GPa: still a change
  setInputs(workedExample());
  QTest::keyClick(w->txtD1, Qt::Key_Space);
  EXPECT_EQ(w->lblN->text(), QStringLiteral("N"));
  EXPECT_EQ(w->ResultForce->text(), QStringLiteral("7.249"));
}

// ---- Typing numbers ----

// The other decimal separator is refused as a key, and a tooltip at the field
// says at once which one it takes: the separator of the locale the fields
// read numbers in, named in the interface language. Other refused keys stay
// silent.
TEST_F(CalculationTest, AWrongSeparatorIsAnsweredByATooltipInTheInterfaceLanguage) {
  showActive();
  const struct {
    const char* language;  // the menu item
    const char* locale;
    const char* typed;
    const char* shown;
    const char* tip;
  } cases[] = {
      {"SettingsEnglish", "en_US", "1,5", "15", "Decimal separator: \u201c.\u201d"},
      {"SettingsGerman", "de_DE", "0.5", "05", "Dezimaltrennzeichen: \u00bb,\u00ab"},
      {"SettingsFrench", "fr_FR", "0.5", "05", "S\u00e9parateur d\u00e9cimal : \u00ab\u00a0,\u00a0\u00bb"},
      {"SettingsDutch", "nl_NL", "0.5", "05", "Decimaalteken: \u201c,\u201d"},
      {"SettingsSpanish", "es_ES", "0.5", "05", "Separador decimal: \u00ab,\u00bb"},
      {"SettingsGerman", "en_US", "1,5", "15", "Dezimaltrennzeichen: \u00bb.\u00ab"},
      {"SettingsEnglish", "de_DE", "2,5,", "2,5", "Decimal separator: \u201c,\u201d"},
      {"SettingsGerman", "de_DE", "2,5a-+", "2,5", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.locale + " " + c.typed);
    w->menuItem(QString::fromLatin1(c.language))->trigger();
    TestSupport::ScopedLocale locale(QString::fromLatin1(c.locale));
    for (QLineEdit* field : {static_cast<QLineEdit*>(w->txtD1), static_cast<QLineEdit*>(w->txtMaxS)}) {
      field->clear();
      field->setFocus(Qt::MouseFocusReason);
      TestSupport::hideToolTip();
      QTest::keyClicks(field, QString::fromLatin1(c.typed));
      EXPECT_EQ(field->text(), QString::fromLatin1(c.shown)) << field->objectName().toStdString();
      EXPECT_EQ(TestSupport::shownToolTip(), QString::fromUtf8(c.tip)) << field->objectName().toStdString();
    }
  }
  TestSupport::hideToolTip();
}

// The caution about a Young's modulus beyond the limit speaks the language
// the user chose, like the window it stands over, whatever the system's.
TEST_F(CalculationTest, ATooBigModulusIsCautionedInTheInterfaceLanguage) {
  showActive();
  const struct {
    const char* system;
    const char* item;  // the language menu item
    const char* caution;
  } cases[] = {
      {"en_US", "SettingsGerman", "Der Elastizit\u00e4tsmodul ist zu gro\u00df!"},
      {"en_US", "SettingsFrench", "Le module de Young est trop \u00e9lev\u00e9 !"},
      {"en_US", "SettingsDutch", "De E-modulus is te groot!"},
      {"de_DE", "SettingsEnglish", "Young's modulus is too big!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.item);
    TestSupport::ScopedSystemLocale system(QString::fromLatin1(c.system));
    w->menuItem(QString::fromLatin1(c.item))->trigger();
    setInputs(workedExample());
    w->txtEmod->clear();
    QTest::keyClicks(w->txtEmod, QStringLiteral("5000"));
    messages.clear();
    QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.caution)});
  }
}

// ---- Clear Input ----

TEST_F(CalculationTest, ClearInputEmptiesTheInputsAndLeavesCalculateOff) {
  w->fillMaterials();
  w->lstMat->setListIndex(2);
  setInputs(workedExample());
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  ASSERT_EQ(w->calculations, 1);

  QTest::mouseClick(w->cmdClearAllInput, Qt::LeftButton);
  for (const QLineEdit* f :
       {static_cast<QLineEdit*>(w->txtD1), static_cast<QLineEdit*>(w->txtD2), static_cast<QLineEdit*>(w->txtH),
        static_cast<QLineEdit*>(w->txtT), static_cast<QLineEdit*>(w->txtL), static_cast<QLineEdit*>(w->txtDZ),
        static_cast<QLineEdit*>(w->txtEmod), static_cast<QLineEdit*>(w->txtMaxS)}) {
    EXPECT_EQ(f->text(), QString()) << f->objectName().toStdString();
  }
  EXPECT_EQ(w->lstMat->ListIndex(), -1);
  EXPECT_EQ(resultTexts(), dashes());
  EXPECT_FALSE(w->cmdCalculate->isEnabled());
  EXPECT_TRUE(w->bDoCalculations);
  EXPECT_EQ(w->calculations, 1);

  // The window's space bar is off; released in a field it still calculates,
  // with the empty inputs read as 0.
  EXPECT_FALSE(w->Event_KeyDown(QStringLiteral(" ")));
  EXPECT_EQ(w->calculations, 1);
  QTest::keyClick(w->txtL, Qt::Key_Space);
  EXPECT_EQ(w->calculations, 2);
  EXPECT_EQ(w->ResultRotation->text(), QStringLiteral("NaN"));
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Clear Input and Load Example follow Close in the tab order, and Return,
// Enter and the space bar press them as a click does; a click leaves the
// focus where it was, so the space bar there still calculates. Return on the
// Material button opens the editor.
TEST_F(CalculationTest, ClearInputAndLoadExampleAreReachedByTabAndPressedByTheKeys) {
  w->fillMaterials();
  showActive();
  const auto example = [this] { return w->txtD1->text() == QStringLiteral("7") && w->lstMat->ListIndex() == 0; };
  const auto cleared = [this] { return w->txtD1->text().isEmpty() && w->lstMat->ListIndex() == -1; };
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
              {"Enter", Qt::Key_Enter, Qt::KeypadModifier},
              {"Space", Qt::Key_Space, Qt::NoModifier}};
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    w->txtDZ->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(w->txtDZ, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->cmdExit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->cmdClearAllInput);
    w->cmdLoadExample->click();
    ASSERT_TRUE(example());
    w->calculations = 0;
    QTest::keyClick(w->cmdClearAllInput, k.key, k.modifiers);
    EXPECT_TRUE(cleared());
    EXPECT_EQ(QApplication::focusWidget(), w->cmdClearAllInput);

    QTest::keyClick(w->cmdClearAllInput, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->cmdLoadExample);
    QTest::keyClick(w->cmdLoadExample, k.key, k.modifiers);
    EXPECT_TRUE(example());
    EXPECT_EQ(w->calculations, 0);  // the key pressed the button, nothing more
    EXPECT_TRUE(w->isVisible());

    QTest::keyClick(w->cmdLoadExample, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->txtEmod);
  }

  // Clicked, they leave the focus in the field: the space bar calculates.
  w->txtD1->setFocus(Qt::OtherFocusReason);
  QTest::mouseClick(w->cmdClearAllInput, Qt::LeftButton);
  QTest::mouseClick(w->cmdLoadExample, Qt::LeftButton);
  ASSERT_TRUE(example());
  EXPECT_EQ(QApplication::focusWidget(), w->txtD1);
  w->calculations = 0;
  QTest::keyClick(w->txtD1, Qt::Key_Space);
  EXPECT_EQ(w->calculations, 1);

  bool editorOpened = false;
  EditMaterial::setDriverForTesting([&](EditMaterial& editor) {
    editorOpened = true;
    editor.cmdCancel->click();
  });
  w->cmdMaterial->setFocus(Qt::TabFocusReason);
  QTest::keyClick(w->cmdMaterial, Qt::Key_Return);
  EditMaterial::setDriverForTesting({});
  EXPECT_TRUE(editorOpened);
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  EXPECT_TRUE(errorReports.isEmpty()) << errorReports.join('\n').toStdString();
}

// ---- The space bar ----

TEST_F(CalculationTest, SpaceInTheMaterialListCalculatesOnceWhileCalculateIsOn) {
  showActive();
  w->fillMaterials();
  setInputs(workedExample());
  w->lstMat->setFocus();
  ASSERT_EQ(w->lstMat->ListIndex(), -1);

  QTest::keyClick(w->lstMat, Qt::Key_Space);
  EXPECT_EQ(w->calculations, 1);
  EXPECT_EQ(resultTexts(), workedExampleResults());
  EXPECT_FALSE(w->cmdCalculate->isEnabled());
  // The list did not go on to select a row (which would load a material).
  EXPECT_EQ(w->lstMat->ListIndex(), -1);
  EXPECT_EQ(w->txtEmod->text(), QStringLiteral("210"));

  // Calculate is off now: the window does nothing, and the list does not
  // take the key for itself either.
  QTest::keyClick(w->lstMat, Qt::Key_Space);
  EXPECT_EQ(w->calculations, 1);
  EXPECT_EQ(w->lstMat->ListIndex(), -1);
  EXPECT_EQ(w->txtEmod->text(), QStringLiteral("210"));
  EXPECT_EQ(resultTexts(), workedExampleResults());
}

// However Calculate was reached, the space bar pressed after it never
// chooses a row of the material list, which holds the focus then: with no row
// selected (a first start, Clear Input, a material typed by hand) the list
// would make its current row selected and load that material over the typed
// modulus and stress, clearing the results just shown.
TEST_F(CalculationTest, SpaceAfterCalculateKeepsTheMaterialTheUserTyped) {
  showActive();
  w->fillMaterials();
  w->lstMat->setListIndex(2);
  const struct {
    const char* name;
    std::function<void()> calculate;
    int calculations;  // after the two further presses of the space bar
  } roads[] = {
      {"MouseOnCalculate", [this] { QTest::mouseClick(w->cmdCalculate, Qt::LeftButton); }, 1},
      {"SpaceOnCalculate",
       [this] {
         w->cmdCalculate->setFocus(Qt::TabFocusReason);
         QTest::keyClick(w->cmdCalculate, Qt::Key_Space);
       },
       1},
      {"ReturnOnCalculate",
       [this] {
         w->cmdCalculate->setFocus(Qt::TabFocusReason);
         QTest::keyClick(w->cmdCalculate, Qt::Key_Return);
       },
       1},
      {"SpaceInTheListReachedByTab",
       [this] {
         w->txtMaxS->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w->txtMaxS, Qt::Key_Tab);
         ASSERT_EQ(QApplication::focusWidget(), w->lstMat);
         QTest::keyClick(w->lstMat, Qt::Key_Space);
       },
       1},
      // In an input field each release of the space bar calculates again.
      {"SpaceInAField",
       [this] {
         w->txtDZ->setFocus(Qt::OtherFocusReason);
         QTest::keyClick(w->txtDZ, Qt::Key_Space);
       },
       3},
  };
  QLineEdit* const fields[] = {w->txtD1, w->txtD2, w->txtDZ, w->txtH, w->txtL, w->txtT, w->txtEmod, w->txtMaxS};
  const QStringList typed = {"7", "7", "0.25", "0.5", "30", "20", "205", "300"};
  for (const auto& road : roads) {
    SCOPED_TRACE(road.name);
    QTest::mouseClick(w->cmdClearAllInput, Qt::LeftButton);
    ASSERT_EQ(w->lstMat->ListIndex(), -1);
    for (int i = 0; i < 8; ++i) QTest::keyClicks(fields[i], typed[i]);
    ASSERT_TRUE(w->cmdCalculate->isEnabled());
    w->calculations = 0;

    road.calculate();
    ASSERT_EQ(w->calculations, 1);
    ASSERT_FALSE(w->cmdCalculate->isEnabled());
    const QStringList shown = resultTexts();
    ASSERT_NE(shown, dashes());

    for (int press = 0; press < 2; ++press) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      QTest::keyClick(focus, Qt::Key_Space);
    }
    EXPECT_EQ(w->lstMat->ListIndex(), -1);
    EXPECT_EQ(w->txtEmod->text(), QStringLiteral("205"));
    EXPECT_EQ(w->txtMaxS->text(), QStringLiteral("300"));
    EXPECT_EQ(resultTexts(), shown);
    EXPECT_EQ(w->calculations, road.calculations);
    EXPECT_FALSE(w->cmdCalculate->isEnabled());
  }
}

// The space bar is kept from the list; the keys that move in it and the
// mouse still choose and load its rows.
TEST_F(CalculationTest, ArrowsHomeEndAndTheMouseStillChooseMaterialsAfterCalculate) {
  showActive();
  w->fillMaterials();
  setInputs({"7", "7", "0.25", "0.5", "30", "20", "205", "300"});
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), w->lstMat);
  ASSERT_EQ(w->lstMat->ListIndex(), -1);
  const int last = w->lstMat->RowCount() - 1;
  ASSERT_GE(last, 4);

  const struct {
    const char* name;
    std::function<void()> choose;
    int row;  // -2: whichever row the list starts from
  } choices[] = {
      {"Down", [this] { QTest::keyClick(w->lstMat, Qt::Key_Down); }, -2},
      {"End", [this] { QTest::keyClick(w->lstMat, Qt::Key_End); }, last},
      {"Up", [this] { QTest::keyClick(w->lstMat, Qt::Key_Up); }, last - 1},
      {"Home", [this] { QTest::keyClick(w->lstMat, Qt::Key_Home); }, 0},
      {"Down", [this] { QTest::keyClick(w->lstMat, Qt::Key_Down); }, 1},
      {"Mouse", [this] { TestSupport::clickRow(*w->lstMat, 4); }, 4},
  };
  for (const auto& choice : choices) {
    SCOPED_TRACE(choice.name);
    // Typed by hand again, so each choice has something to replace.
    w->txtEmod->setText(QStringLiteral("205"));
    w->txtMaxS->setText(QStringLiteral("300"));
    choice.choose();
    const int row = w->lstMat->ListIndex();
    if (choice.row == -2) {
      EXPECT_GE(row, 0);
    } else {
      EXPECT_EQ(row, choice.row);
    }
    if (row < 0) continue;
    EXPECT_EQ(w->txtEmod->text(), w->lstMat->CellText(row, 2));
    EXPECT_EQ(w->txtMaxS->text(), w->lstMat->CellText(row, 3));
  }
}

TEST_F(CalculationTest, SpaceReleasedInAnInputFieldCalculatesOnce) {
  showActive();
  for (QLineEdit* field : staleningInputs()) {
    SCOPED_TRACE(field->objectName().toStdString());
    w->txtD1->setText(QStringLiteral("8"));  // a change: results stale
    setInputs(workedExample());
    w->calculations = 0;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Space);
    EXPECT_EQ(w->calculations, 1);
    EXPECT_EQ(resultTexts(), workedExampleResults());
    EXPECT_FALSE(w->cmdCalculate->isEnabled());
    // With the results current it calculates the same again.
    QTest::keyClick(field, Qt::Key_Space);
    EXPECT_EQ(w->calculations, 2);
    EXPECT_EQ(resultTexts(), workedExampleResults());
  }
}

TEST_F(CalculationTest, SpaceNeverEntersAnInputField) {
  showActive();
  setInputs(workedExample());
  for (QLineEdit* field : staleningInputs()) {
    const QString before = field->text();
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Space);
    EXPECT_EQ(field->text(), before) << field->objectName().toStdString();
  }
  EXPECT_EQ(w->calculations, 7);
}

TEST_F(CalculationTest, HeldSpaceInAnInputFieldCalculatesOnce) {
  showActive();
  setInputs(workedExample());
  w->txtH->setFocus();
  QTest::keyPress(w->txtH, Qt::Key_Space);
  // The keyboard repeats a held key as release and press pairs.
  for (int i = 0; i < 3; ++i) {
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(w->txtH, &release);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(w->txtH, &press);
  }
  EXPECT_EQ(w->calculations, 0);
  QTest::keyRelease(w->txtH, Qt::Key_Space);
  EXPECT_EQ(w->calculations, 1);
}

TEST_F(CalculationTest, SpaceElsewhereFollowsTheFocusedControl) {
  showActive();
  struct Case {
    const char* name;
    QWidget* focus;
    int calculations;
  };
  const Case cases[] = {
      {"CalculateButton", w->cmdCalculate, 1},  // its own click, once
      {"Window", w.get(), 1},                   // no control takes it
      {"MaximumStress", w->txtMaxS, 0},         // refused, and it has no key-up handler
      {"ResultField", w->ResultCx, 0},          // swallowed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setInputs(workedExample());
    QTest::keyClicks(w->txtD1, QStringLiteral("\b7"));
    ASSERT_TRUE(w->cmdCalculate->isEnabled());
    w->calculations = 0;
    c.focus->setFocus();
    QTest::keyClick(c.focus, Qt::Key_Space);
    EXPECT_EQ(w->calculations, c.calculations);
    EXPECT_EQ(w->cmdCalculate->isEnabled(), c.calculations == 0);
    if (c.focus != w.get()) c.focus->clearFocus();
  }
}

TEST_F(CalculationTest, ReleasedSpaceCalculatesOnlyWhileAllowed) {
  setInputs(workedExample());
  w->bDoCalculations = false;  // as while the material editor is open
  QTest::keyClick(w->txtT, Qt::Key_Space);
  EXPECT_EQ(w->calculations, 0);
  EXPECT_EQ(resultTexts(), dashes());

  w->bDoCalculations = true;
  QTest::keyClick(w->txtT, Qt::Key_A);  // another key calculates nothing
  EXPECT_EQ(w->calculations, 0);
}

TEST_F(CalculationTest, TheWindowsSpaceBarCalculatesOnlyWithCalculateOn) {
  setInputs(workedExample());
  w->bDoCalculations = false;
  EXPECT_FALSE(w->Event_KeyDown(QStringLiteral("a")));
  EXPECT_EQ(w->calculations, 0);
  EXPECT_FALSE(w->Event_KeyDown(QStringLiteral(" ")));
  EXPECT_EQ(w->calculations, 1);
  EXPECT_TRUE(w->bDoCalculations);
  EXPECT_FALSE(w->cmdCalculate->isEnabled());
  EXPECT_FALSE(w->Event_KeyDown(QStringLiteral(" ")));
  EXPECT_EQ(w->calculations, 1);
}

// ---- Errors ----

TEST_F(CalculationTest, AnErrorDuringTheCalculationIsReportedAndShowsNothing) {
  setInputs(workedExample());
  w->failHeight = true;

  // Released space bar: Calculate stays on.
  QTest::keyClick(w->txtD2, Qt::Key_Space);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("'OrvalinMain.ShowResults' was caught.")))
      << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(QStringLiteral("Position: 0")));
  EXPECT_EQ(resultTexts(), dashes());
  EXPECT_TRUE(w->cmdCalculate->isEnabled());
  EXPECT_EQ(background(w->ResultCx), rgb(0xFFFFE1));

  // The button turns itself off after the report.
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  EXPECT_EQ(messages.size(), 2);
  EXPECT_EQ(resultTexts(), dashes());
  EXPECT_FALSE(w->cmdCalculate->isEnabled());
  EXPECT_EQ(errorReports.size(), 2);

  w->failHeight = false;
  QTest::keyClick(w->txtD2, Qt::Key_Space);
  EXPECT_EQ(resultTexts(), workedExampleResults());
}

}  // namespace
}  // namespace calculation
