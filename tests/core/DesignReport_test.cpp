/*
 * Tests for the text of the design report, built from the fixture's window after a calculation.
 * They cover the line count, the material line, dash results after an edit, imperial units,
 * locale-shaped numbers, the report language, the clock readings and where the block headings lie.
 * Most tests run the worked example, split report() into lines and compare lines by index. They
 * therefore rely on a fixed layout: material heading at 2, input heading at 7, results heading at
 * 15, and force, stress and rotation at 24 to 26.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "TestSupport.h"
#include "reports/ReportFixture.h"

// Makes gtest print a QString as quoted text when a comparison fails, rather than as an object's
// raw bytes.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace reports {
namespace {

TEST_F(ReportTest, WorkedExampleGivesTheThirtyFourLinesExactly) {
  calculateWorkedExample();
  const QString text = report();
  EXPECT_EQ(text, joined(workedExampleLines()));
  // Splitting on line feeds gives 34 pieces; the last piece is a single space, because the text
  // ends with a line feed and a space.
  EXPECT_EQ(text.split(QLatin1Char('\n')).size(), 34);
  EXPECT_TRUE(text.endsWith(QStringLiteral("\n ")));
  EXPECT_TRUE(errorReports.isEmpty());
}

TEST_F(ReportTest, WithoutASelectedMaterialTheMaterialLineIsLeftOut) {
  calculateWorkedExample();
  w->lstMat->setListIndex(-1);
  QStringList expected = workedExampleLines();
  // Index 3 is the material's own line under the heading; without a selected material only that
  // line is dropped, and the heading stays.
  expected.removeAt(3);
  const QString text = report();
  EXPECT_EQ(text, joined(expected));
  EXPECT_EQ(text.split(QLatin1Char('\n')).size(), 33);
}

TEST_F(ReportTest, AfterAnInputChangeEveryResultIsADashWithItsUnit) {
  calculateWorkedExample();
  // Changing the length after calculating makes the results stale, so each one prints as a dash
  // with its unit, while the input lines already show the new value.
  w->txtL->setText(QStringLiteral("31"));
  const QStringList lines = report().split(QLatin1Char('\n'));
  const QStringList expectedResults = {"Cx =\t- N/m",     "Cy =\t- N/m",     "Cz =\t- N/m",       "Cs =\t- N/m",
                                       "Cxx =\t- Nm/rad", "Cyy =\t- Nm/rad", "Czz =\t- Nm/rad",   "",
                                       "Force =\t- N",    "Stress =\t- MPa", "Rotation =\t- mrad"};
  EXPECT_EQ(lines.mid(16, 11), expectedResults);
  EXPECT_EQ(lines.at(12), QStringLiteral("Length L =\t31 mm"));
}

TEST_F(ReportTest, ImperialUnitsGiveTheImperialLabelsAndTheRotationStaysInMrad) {
  w->prepare(false);
  w->fillMaterials();
  w->lstMat->setListIndex(0);
  setDimensions({"280", "280", "10", "20", "1200", "800"});
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  const QStringList lines = report().split(QLatin1Char('\n'));
  ASSERT_EQ(lines.size(), 34);
  // The unit is the last space-separated word of a line.
  const auto unitOf = [&](int line) { return lines.at(line).section(QLatin1Char(' '), -1); };
  EXPECT_EQ(unitOf(4), QStringLiteral("ksi"));
  EXPECT_EQ(unitOf(5), QStringLiteral("psi"));
  for (int line = 8; line <= 13; ++line) EXPECT_EQ(unitOf(line), QStringLiteral("mil")) << line;
  for (int line = 16; line <= 19; ++line) EXPECT_EQ(unitOf(line), QStringLiteral("Lbf/ft")) << line;
  for (int line = 20; line <= 22; ++line) EXPECT_EQ(unitOf(line), QStringLiteral("Lbf.ft/rad")) << line;
  // The force unit is taken from the window's own label, so the test compares with that label and
  // only checks that it mentions Lbf.
  EXPECT_EQ(unitOf(24), w->lblN->text());
  EXPECT_TRUE(unitOf(24).contains(QStringLiteral("Lbf")));
  EXPECT_EQ(unitOf(25), QStringLiteral("psi"));
  EXPECT_EQ(unitOf(26), QStringLiteral("mrad"));
  EXPECT_EQ(lines.at(10), QStringLiteral("Height H =\t20 mil"));
}

TEST_F(ReportTest, ACommaLocaleKeepsTheTextsAsTheFieldsShowThem) {
  TestSupport::ScopedLocale locale(QStringLiteral("de_DE"));
  w->fillMaterials();
  w->lstMat->setListIndex(0);
  // The inputs are given as a German user types them; the report repeats the input texts as
  // written and formats the results with a decimal comma.
  setDimensions({"7", "7", "0,25", "0,5", "30", "20"});
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  const QStringList lines = report().split(QLatin1Char('\n'));
  EXPECT_EQ(lines.at(4), QStringLiteral("Young's Modulus =\t70,3 GPa"));
  EXPECT_EQ(lines.at(10), QStringLiteral("Height H =\t0,5 mm"));
  EXPECT_EQ(lines.at(13), QStringLiteral("Deflection dZ =\t0,25 mm"));
  EXPECT_EQ(lines.at(24), QStringLiteral("Force =\t2,427 N"));
  EXPECT_EQ(lines.at(26), QStringLiteral("Rotation =\t8,333 mrad"));
}

TEST_F(ReportTest, AChosenLanguageNamesTheQuantitiesAndTheFirstWordWhateverTheSystemSpeaks) {
  calculateWorkedExample();
  MyBaseWindow::Language = QStringLiteral("de");
  const QStringList lines = report().split(QLatin1Char('\n'));
  EXPECT_EQ(lines.at(0), QStringLiteral("Entwurf: 2024-07-23 - ..."));
  EXPECT_EQ(lines.at(2), QStringLiteral("   ") + MyBaseWindow::kMaterial("de") + QStringLiteral(":"));
  EXPECT_EQ(lines.at(4), MyBaseWindow::kYoungsMod("de") + QStringLiteral(" =\t70.3 GPa"));
  EXPECT_EQ(lines.at(10), OrvalinMain::kHeight("de") + QStringLiteral(" H =\t0.5 mm"));
  EXPECT_EQ(lines.at(26), OrvalinMain::kRotation("de") + QStringLiteral(" =\t8.333 mrad"));
  EXPECT_NE(MyBaseWindow::kYoungsMod("de"), MyBaseWindow::kYoungsMod("en"));

  // The system locale is now Dutch, but a chosen language still decides the first word.
  TestSupport::ScopedSystemLocale dutchSystem(QStringLiteral("nl_NL"));
  EXPECT_TRUE(report().startsWith(QStringLiteral("Entwurf: 2024-07-23 - ...\n")));
  // Without a chosen language the whole report follows the system.
  MyBaseWindow::Language.clear();
  EXPECT_TRUE(report().startsWith(QStringLiteral("Ontwerp: 2024-07-23 - ...\n\n   Materiaal:\n")));
}

// The colon of a block heading follows the caption directly, except in
// French, which puts a space before it.
TEST_F(ReportTest, BlockHeadingsTakeTheColonAsTheLanguageWritesIt) {
  calculateWorkedExample();
  const struct {
    const char* lang;
    const char* material;
    const char* input;
    const char* results;
  } headings[] = {
      {"en", "   Material:", "   Input:", "   Results:"},
      {"nl", "   Materiaal:", "   Invoer:", "   Resultaten:"},
      {"de", "   Material:", "   Eingabe:", "   Ergebnisse:"},
      {"fr", "   Matériau :", "   Données :", "   Résultats :"},
      {"es", "   Material:", "   Entrada:", "   Resultados:"},
  };
  // Each language's captions must still leave exactly 34 lines, so a caption that added or removed
  // a line would fail here.
  for (const auto& h : headings) {
    MyBaseWindow::Language = QString::fromLatin1(h.lang);
    const QStringList lines = report().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 34) << h.lang;
    EXPECT_EQ(lines.at(2), QString::fromUtf8(h.material)) << h.lang;
    EXPECT_EQ(lines.at(7), QString::fromUtf8(h.input)) << h.lang;
    EXPECT_EQ(lines.at(15), QString::fromUtf8(h.results)) << h.lang;
  }
}

TEST_F(ReportTest, HeaderDateAndFooterYearAreTwoReadingsOfTheClock) {
  calculateWorkedExample();
  // The two readings fall either side of a change of year; if the report read the clock only once,
  // the header date and the footer year would agree.
  QList<QDateTime> readings = {QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999)),
                               QDateTime(QDate(2025, 1, 1), QTime(0, 0))};
  DesignReport::setClockForTesting([&readings] { return readings.takeFirst(); });
  const QStringList lines = report().split(QLatin1Char('\n'));
  // Both readings were used: the earlier one for the header date and the later one for the footer
  // year.
  EXPECT_TRUE(readings.isEmpty());
  EXPECT_EQ(lines.at(0), QStringLiteral("Design: 2024-12-31 - ..."));
  EXPECT_EQ(lines.at(31), QStringLiteral("\u00A9 2020-2025 Orvalin Engineering"));
}

// ---- The headings' places ----

struct HeadingCase {
  const char* name;
  QString report;
  // Each range is a start offset and a length in characters, such as 9 for Material:, in the order
  // the captions are passed.
  QList<TextRange> expected;
};

void PrintTo(const HeadingCase& c, std::ostream* os) { *os << c.name; }

class HeadingRanges : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingRanges, AreFoundByTheirPlaceNotByTheirText) {
  const HeadingCase& c = GetParam();
  const QList<TextRange> found = DesignReport::HeadingRanges(
      c.report, {QStringLiteral("Material:"), QStringLiteral("Input:"), QStringLiteral("Results:")});
  // An empty report, or one whose Material: caption has lost its indent, gives an empty list, even
  // when Input: and Results: are still indented.
  EXPECT_EQ(found, c.expected);
}

const QString kHeader = QStringLiteral("Design: 2024-07-23 - ...\n\n");  // 26 characters

// First case: the 26-character header and three spaces put Material: at 29. Its line (13), a line
// of 28 that mentions Input: and Results: only in passing, "x" (2) and an empty line move the next
// indented caption to 73. Then the Input: line, the D1 line (10 each) and an empty line put
// Results: at 94.
INSTANTIATE_TEST_SUITE_P(
    Report, HeadingRanges,
    ::testing::Values(
        HeadingCase{"MaterialCalledLikeAHeading",
                    kHeader + "   Material:\nInput: steel, Results: fine\nx\n\n   Input:\nD1 =\t7 mm\n\n   Results:\n ",
                    {{29, 9}, {73, 6}, {94, 8}}},
        HeadingCase{"WithoutMaterialLine",
                    kHeader + "   Material:\n\n   Input:\n\n   Results:\n ",
                    {{29, 9}, {43, 6}, {54, 8}}},
        HeadingCase{"EditedSoTheMaterialHeadingIsGone", kHeader + "Material:\n   Input:\n   Results:\n ", {}},
        HeadingCase{"Empty", QString(), {}}),
    [](const ::testing::TestParamInfo<HeadingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reports
