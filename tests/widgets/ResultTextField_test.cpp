/*
 * Tests the result fields, which show a value given in SI units as text in the chosen unit and
 * locale, and never let the user edit it. The table-driven display test builds each field with
 * makeField from a DisplayCase row. It checks the field's text and stored value against the
 * widget-free ResultDisplay::Format, which also reports the decimal exponent that picked the
 * pattern. Further tests sweep each kind's exponent-to-pattern table across locales. Parameterised
 * tests show that typing, paste, drops and context-menu edits leave the text alone, and single
 * tests cover the field's look and tab order.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

#include "TestSupport.h"
#include "model/ResultDisplay.h"
#include "platform/NumberFormat.h"
#include "widgets/NumTextField.h"
#include "widgets/ResultTextFieldForce.h"
#include "widgets/ResultTextFieldRotation.h"
#include "widgets/ResultTextFieldStiffness.h"
#include "widgets/ResultTextFieldStress.h"

namespace {

using Kind = ResultDisplay::Kind;
// NaN never equals itself, so the NaN row is checked with std::isnan rather than EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Expected exponent for the rows that show "-", "Inf", "NaN" or a negative value.
constexpr qint64 kNoExponent = std::numeric_limits<qint64>::min();

// Returns nullptr only for a Kind outside the four enumerators; callers dereference the result
// without checking.
std::unique_ptr<ResultTextField> makeField(Kind kind) {
  switch (kind) {
    case Kind::Stiffness:
      return std::make_unique<ResultTextFieldStiffness>();
    case Kind::Force:
      return std::make_unique<ResultTextFieldForce>();
    case Kind::Stress:
      return std::make_unique<ResultTextFieldStress>();
    case Kind::Rotation:
      return std::make_unique<ResultTextFieldRotation>();
  }
  return nullptr;
}

// One display check; name becomes the gtest case name, so it must be unique and contain only
// letters, digits and underscores.
struct DisplayCase {
  const char* name;
  Kind kind;
  const char* unit;
  bool si;
  const char* locale;
  double value;
  const char* text;
  qint64 exponent;
  // Compared with UnitLabel only when kind is Force; the other rows leave it empty.
  const char* label;  // force only
};

// Worked example: 26.098 Nm/rad has exponent 1, where the stiffness pattern is "#.00", giving
// "26.10". 5.388e8 N/m has exponent 8, beyond the stiffness range -2 to 3, so it falls back to
// "5.39E08". 1e10 N becomes 1e7 kN, exponent 7, outside the force range -4 to 5, so it shows
// "1.00E07".
const DisplayCase kDisplayCases[] = {
    {"ZeroStiffness", Kind::Stiffness, "N/m", true, "en_US", 0, "-", kNoExponent, ""},
    {"ZeroForce", Kind::Force, "N", true, "en_US", 0, "-", kNoExponent, "N"},
    {"ZeroStress", Kind::Stress, "MPa", true, "en_US", 0, "-", kNoExponent, ""},
    {"ZeroRotation", Kind::Rotation, "mrad", true, "en_US", 0, "-", kNoExponent, ""},
    {"RotationalStiffness", Kind::Stiffness, "Nm/rad", true, "en_US", 26.098, "26.10", 1, ""},
    // ln 1000 / ln 10 is just below 3.
    {"ThousandGetsExponentTwo", Kind::Stiffness, "Nm/rad", true, "en_US", 1000, "1000.0", 2, ""},
    {"ThreeDigitExponent", Kind::Stiffness, "Nm/rad", true, "en_US", 1378.6, "1379", 3, ""},
    {"HundredGetsItsOwnExponent", Kind::Stiffness, "N/m", true, "en_US", 100, "100.0", 2, ""},
    {"SmallStiffness", Kind::Stiffness, "Nm/rad", true, "en_US", 0.05, "0.0500", -2, ""},
    {"StiffnessBeyondTable", Kind::Stiffness, "N/m", true, "en_US", 5.388e8, "5.39E08", 8, ""},
    {"ImperialStiffness", Kind::Stiffness, "Lbf/ft", false, "en_US", 5.388e8, "3.69E07", 7, ""},
    {"ImperialRotationalStiffness", Kind::Stiffness, "Lbf.ft/rad", false, "en_US", 26.098, "19.25", 1, ""},
    {"UnknownStiffnessUnitDividesByZero", Kind::Stiffness, "", true, "en_US", 5, "Inf", kNoExponent, ""},
    {"NegativeIsScientific", Kind::Stiffness, "N/m", true, "en_US", -26.098, "-2.61E01", kNoExponent, ""},
    {"Newtons", Kind::Force, "N", true, "en_US", 7.2494, "7.249", 0, "N"},
    {"KiloNewtons", Kind::Force, "N", true, "en_US", 2.5e4, "25.00", 1, "kN"},
    {"TenThousandKiloNewtons", Kind::Force, "N", true, "en_US", 1e7, "10000", 4, "kN"},
    {"ScientificKiloNewtons", Kind::Force, "N", true, "en_US", 1e10, "1.00E07", 7, "kN"},
    {"SmallForce", Kind::Force, "N", true, "en_US", 0.00025, "0.000250", -4, "N"},
    {"PoundsForce", Kind::Force, "Lbf", false, "en_US", 2.5e4, "5620", 3, "Lbf"},
    {"KiloPoundsForce", Kind::Force, "Lbf", false, "en_US", 1e5, "22.48", 1, "kLbf"},
    {"Megapascals", Kind::Stress, "MPa", true, "en_US", 2.7127e8, "271.3", 2, ""},
    {"Psi", Kind::Stress, "psi", false, "en_US", 2.7127e8, "39344", 4, ""},
    {"Milliradians", Kind::Rotation, "mrad", true, "en_US", 0.0083334, "8.333", 0, ""},
    {"MilliradiansGerman", Kind::Rotation, "mrad", true, "de_DE", 0.0083334, "8,333", 0, ""},
    {"Microradians", Kind::Rotation, "urad", true, "en_US", 0.0083334, "8333", 3, ""},
    {"Radians", Kind::Rotation, "", true, "en_US", 0.0083334, "0.008333", -3, ""},
    {"RotationNaN", Kind::Rotation, "mrad", true, "en_US", kNaN, "NaN", kNoExponent, ""},
};

class ResultDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(ResultDisplayTest, ShowsTheValueInItsUnit) {
  const DisplayCase& c = GetParam();
  // The field formats under this default locale, which is how the de_DE row gets "8,333".
  TestSupport::ScopedLocale locale(QString::fromUtf8(c.locale));
  std::unique_ptr<ResultTextField> field = makeField(c.kind);
  // Unit and the SI flag are set before ShowResult, which reads both.
  field->Unit = QString::fromUtf8(c.unit);
  field->isUnitSystemSI = c.si;
  field->ShowResult(c.value);
  EXPECT_EQ(field->text(), QString::fromUtf8(c.text));
  if (std::isnan(c.value)) {
    EXPECT_TRUE(std::isnan(field->MetricSIvalue));
  } else {
    // MetricSIvalue holds the value as passed in, not the converted number that is shown.
    EXPECT_EQ(field->MetricSIvalue, c.value);
  }
  if (c.kind == Kind::Force) {
    // The static_cast holds because makeField built a ResultTextFieldForce for this kind.
    EXPECT_EQ(static_cast<ResultTextFieldForce*>(field.get())->UnitLabel(), QString::fromUtf8(c.label));
  }
  // The widget-free display gives the same text, and tells the exponent.
  const ResultDisplay::Display d = ResultDisplay::Format(c.kind, c.value, field->Unit, c.si);
  // Format gets no locale here, so for the de_DE row it must take the scoped default to match the
  // field's comma.
  EXPECT_EQ(d.text, field->text());
  EXPECT_EQ(d.exponent, c.exponent);
}

INSTANTIATE_TEST_SUITE_P(Values, ResultDisplayTest, testing::ValuesIn(kDisplayCases),
                         [](const testing::TestParamInfo<DisplayCase>& info) { return std::string(info.param.name); });

// Exponents -6 to 7 go past every table, so both edges of each range and the values just outside
// them are checked.
TEST(ResultTextField, ExponentTablesPerKind) {
  // Exponents each kind's table covers; all others fall back to scientific.
  const struct {
    Kind kind;
    qint64 first, last;
  } ranges[] = {{Kind::Stiffness, -2, 3}, {Kind::Force, -4, 5}, {Kind::Stress, -3, 4}, {Kind::Rotation, -3, 4}};
  for (const auto& r : ranges) {
    for (qint64 e = -6; e <= 7; ++e) {
      const bool inTable = e >= r.first && e <= r.last;
      // Outside its range a kind must return exactly kDefaultPattern; inside, any other pattern.
      EXPECT_EQ(ResultDisplay::PatternFor(r.kind, e) == ResultDisplay::kDefaultPattern, !inTable)
          << int(r.kind) << " " << e;
    }
  }
}

// Every pattern of the tables, kind by kind and exponent by exponent, and
// the text it gives for a value of that exponent in one locale after
// another: the patterns are kept from one display to the next, the locale's
// decimal separator is not.
TEST(ResultTextField, EachExponentsPatternAndItsTextInEachLocale) {
  // The third section of each pattern is what turns zero into the "-" the zero rows expect.
  const char* const six = "0.000000;-0.000000;\\-";
  const char* const five = "0.00000;-0.00000;\\-";
  const char* const four = "0.0000;-0.0000;\\-";
  const char* const three = "#.000;-#.000;\\-";
  const char* const two = "#.00;-#.00;\\-";
  const char* const one = "#.0;-#.0;\\-";
  const char* const whole = "#;-#;\\-";
  const char* const none = ResultDisplay::kDefaultPattern;
  // Exponents -4 to 5: stiffness, force, stress, rotation.
  const char* const table[10][4] = {{none, six, none, none},  {none, six, six, six},        {four, five, five, five},
                                    {four, four, four, four}, {three, three, three, three}, {two, two, two, two},
                                    {one, one, one, one},     {whole, whole, whole, whole}, {none, whole, whole, whole},
                                    {none, whole, none, none}};
  const Kind kinds[] = {Kind::Stiffness, Kind::Force, Kind::Stress, Kind::Rotation};
  const char* const units[] = {"N/m", "N", "MPa", "mrad"};
  for (int k = 0; k < 4; ++k) {
    const QString unit = QString::fromUtf8(units[k]);
    const double factor = ResultDisplay::UnitConversionFactor(kinds[k], unit);
    for (qint64 e = -6; e <= 7; ++e) {
      SCOPED_TRACE(testing::Message() << "kind " << k << " exponent " << e);
      // Exponents outside -4 to 5 have no row and expect the default pattern.
      const QString expected = QString::fromLatin1(e >= -4 && e <= 5 ? table[e + 4][k] : none);
      EXPECT_EQ(ResultDisplay::PatternFor(kinds[k], e), expected);
      // Force above exponent 3 is shown in kN. 1.23456e4 N would display as 12.35 kN with exponent
      // 1, so only divided values such as 1e7 N, shown as 10000 kN, reach exponents 4 and 5.
      if (kinds[k] == Kind::Force && e > 3) continue;  // reached after the kilo step
      // Multiplying by the factor gives an SI value that Format divides back to 1.23456 × 10^e in
      // the unit, so its exponent is e.
      const double si = 1.23456 * std::pow(10.0, double(e)) * factor;
      const QString english = NumberFormat::format(si / factor, expected, QLocale(QStringLiteral("en_US")));
      QString comma = english;
      // The patterns have no grouping, so swapping '.' for ',' gives the text of the comma
      // locales.
      comma.replace(QLatin1Char('.'), QLatin1Char(','));
      // en_US comes again after de_DE, so a separator left over from the previous call would show
      // up.
      for (const char* locale : {"en_US", "de_DE", "en_US", "fr_FR"}) {
        const ResultDisplay::Display d = ResultDisplay::Format(kinds[k], si, unit, true, QLocale(locale));
        EXPECT_EQ(d.exponent, e);
        EXPECT_EQ(d.pattern, expected);
        EXPECT_EQ(d.text, QLatin1String(locale) == QLatin1String("en_US") ? english : comma) << locale;
      }
    }
  }
}

TEST(ResultTextField, DashSetByTheWindowKeepsTheValue) {
  ResultTextFieldStiffness field;
  field.Unit = "N/m";
  field.ShowResult(42);
  // Setting the dash by hand changes only the text; the stored SI value stays 42.
  field.setText("-");
  EXPECT_EQ(field.MetricSIvalue, 42.0);
  // A unit change shows nothing until the next display.
  field.Unit = "Lbf/ft";
  EXPECT_EQ(field.text(), "-");
  // ResultNiceFomat formats the stored SI value in the current Unit, here 42 N/m as Lbf/ft,
  // without touching the shown text.
  EXPECT_EQ(field.ResultNiceFomat(), "2.878");
}

TEST(ResultTextField, ForceLabelFollowsTheUnitSystemFlag) {
  ResultTextFieldForce field;
  // Before any result is shown the label is "N".
  EXPECT_EQ(field.UnitLabel(), "N");
  field.Unit = "N";
  // Unit stays "N" while the flag is cleared, so the number is still scaled to kN, as "25.00", but
  // the label follows the flag to "kLbf".
  field.isUnitSystemSI = false;
  field.ShowResult(2.5e4);
  EXPECT_EQ(field.UnitLabel(), "kLbf");
  EXPECT_EQ(field.text(), "25.00");
}

// ---- The user cannot change a result --------------------------------------

std::string kindName(const testing::TestParamInfo<Kind>& info) {
  switch (info.param) {
    case Kind::Stiffness:
      return "Stiffness";
    case Kind::Force:
      return "Force";
    case Kind::Stress:
      return "Stress";
    case Kind::Rotation:
      return "Rotation";
  }
  // Reached only for a Kind outside the four enumerators.
  return "Unknown";
}

class ResultFieldEditTest : public testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    field_ = makeField(GetParam());
    // Every kind gets the same unit string; the checks need only some non-empty text.
    field_->Unit = "N/m";
    field_->ShowResult(26.098);
    before_ = field_->text();
    // Every edit test compares against before_, so it must hold text that an edit could change or
    // delete.
    ASSERT_FALSE(before_.isEmpty());
  }
  std::unique_ptr<ResultTextField> field_;
  QString before_;
};

TEST_P(ResultFieldEditTest, IgnoresTyping) {
  // Digits, sign, point, exponent letter and space are what a number field would accept.
  QTest::keyClicks(field_.get(), "123-.e ");
  // Home then Delete targets the first character after Backspace and Delete have tried the cursor
  // end.
  for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_Delete})
    QTest::keyClick(field_.get(), key);
  QTest::keySequence(field_.get(), QKeySequence::SelectAll);
  QTest::keyClick(field_.get(), Qt::Key_Backspace);
  QTest::keySequence(field_.get(), QKeySequence::Cut);
  EXPECT_EQ(field_->text(), before_);
  EXPECT_TRUE(field_->Event_KeyDown("1"));
}

TEST_P(ResultFieldEditTest, IgnoresPaste) {
  QApplication::clipboard()->setText("999");
  QTest::keySequence(field_.get(), QKeySequence::Paste);
  // Selecting all first means any paste would replace the whole text; a middle click pastes the
  // selection clipboard on platforms that have one.
  field_->selectAll();
  QTest::mouseClick(field_.get(), Qt::MiddleButton);
  EXPECT_EQ(field_->text(), before_);
}

TEST_P(ResultFieldEditTest, IgnoresDrops) {
  QMimeData mime;
  mime.setText("999");
  const QPointF at(5, 5);
  // The enter event goes first because a widget gets a drop only after accepting the drag enter.
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field_.get(), &enter);
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field_.get(), &drop);
  EXPECT_EQ(field_->text(), before_);
  EXPECT_FALSE(field_->acceptDrops());
}

TEST_P(ResultFieldEditTest, ContextMenuOffersNoEdits) {
  std::unique_ptr<QMenu> menu(field_->createStandardContextMenu());
  for (QAction* action : menu->actions()) {
    // Mnemonic ampersands are removed and the match is on the start, since texts may carry a
    // shortcut after the name.
    const QString text = action->text().remove(QLatin1Char('&'));
    for (const char* edit : {"Undo", "Redo", "Cut", "Paste", "Delete"}) {
      // Copy and Select All may stay; only enabled edit actions fail.
      EXPECT_FALSE(text.startsWith(QLatin1String(edit)) && action->isEnabled()) << text.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ResultFieldEditTest,
                         testing::Values(Kind::Stiffness, Kind::Force, Kind::Stress, Kind::Rotation), kindName);

TEST(ResultTextField, LooksLikeAnOrdinaryField) {
  ResultTextFieldStress result;
  QLineEdit plain;
  // Same size, text and cursor position on both, so any pixel difference comes from the result
  // field's own styling.
  for (QLineEdit* f : {static_cast<QLineEdit*>(&result), &plain}) {
    f->resize(120, 28);
    f->setText("271.3");
    f->setCursorPosition(0);
  }
  const QImage a = result.grab().toImage();
  const QImage b = plain.grab().toImage();
  EXPECT_EQ(a, b);
}

TEST(ResultTextField, NotInTheTabOrder) {
  QWidget window;
  auto* layout = new QHBoxLayout(&window);
  // The layout and all three fields are children of window and are deleted with it.
  auto* first = new NumTextField(&window);
  auto* result = new ResultTextFieldStiffness(&window);
  auto* second = new NumTextField(&window);
  layout->addWidget(first);
  layout->addWidget(result);
  layout->addWidget(second);
  // Focus and Tab need a shown, active window; the test stops if it cannot get one.
  ASSERT_TRUE(TestSupport::showActive(&window));
  first->setFocus();
  QTest::keyClick(first, Qt::Key_Tab);
  EXPECT_TRUE(second->hasFocus());
  // ClickFocus keeps the field out of Tab order while still letting a click focus it.
  EXPECT_EQ(result->focusPolicy(), Qt::ClickFocus);
}

}  // namespace
