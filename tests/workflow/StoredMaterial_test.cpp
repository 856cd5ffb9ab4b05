// The material a document stores, and its modulus and stress, as the next
// start or a loaded hinge file gives them back: which row is selected, what
// the fields show, in which units, and what the report names.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <ostream>
#include <vector>

#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "widgets/MyDesktopListBox.h"

namespace lifecycle {
namespace {

// The report as Ctrl+C copies it.
QString copiedReport(LifeWindow& w) {
  QGuiApplication::clipboard()->setText(QString());
  w.lstMat->setFocus();
  w.menuItem(QStringLiteral("MyEditCopy"))->trigger();
  return QGuiApplication::clipboard()->text();
}

// The report's material block: its heading, the material's name and code
// when one is selected, and the two values in metric units.
QString materialBlock(const QString& material, const QString& emod, const QString& maxS) {
  QString block = QStringLiteral("   Material:\n");
  if (!material.isEmpty()) block += material + QLatin1Char('\n');
  return block + QStringLiteral("Young's Modulus =\t") + emod + QStringLiteral(" GPa\nMax. Stress =\t") + maxS +
         QStringLiteral(" MPa\n");
}

// ---- which material a document selects ----

// The two roads by which a stored material comes back.
enum class Road { SettingsAtStart, HingeFile };

// A document over the list with twins (kListWithTwins: Brass CW614N at
// places 1 and 3), with the modulus and stress it was saved with.
struct StoredMaterial {
  const char* name;
  const char* keys;  // the document's material keys, as JSON
  const char* emod;
  const char* maxS;
  qint64 place;  // of the material selected, -1 for none
  std::vector<Road> roads = {Road::SettingsAtStart, Road::HingeFile};
};

// What each place of kListWithTwins holds, as the report names it.
const char* const kTwinListMaterials[] = {"Steel, S235", "Brass, CW614N", "Titanium, Gr5", "Brass, CW614N"};

const StoredMaterial kStoredMaterials[] = {
    // Of twins, the one that was chosen.
    {"TwinChosenFirst", R"({"SelectedMaterial": 1, "SelectedMaterialName": "Brass", "SelectedMaterialCode": "CW614N"})",
     "97", "250", 1},
    {"TwinChosenSecond",
     R"({"SelectedMaterial": 3, "SelectedMaterialName": "Brass", "SelectedMaterialCode": "CW614N"})", "98", "251", 3},
    // A list written in another order since: the first of that name and code.
    {"TwinAtAnotherPlaceIsTheFirstInFileOrder",
     R"({"SelectedMaterial": 2, "SelectedMaterialName": "Brass", "SelectedMaterialCode": "CW614N"})", "97", "250", 1},
    {"MaterialAtAnotherPlace",
     R"({"SelectedMaterial": 0, "SelectedMaterialName": "Titanium", "SelectedMaterialCode": "Gr5"})", "114", "880", 2},
    {"MaterialWithoutAPlace", R"({"SelectedMaterialName": "Titanium", "SelectedMaterialCode": "Gr5"})", "114", "880",
     2},
    // A material the list no longer holds: none, beside the document's values.
    {"RemovedMaterialSelectsNone",
     R"({"SelectedMaterial": 3, "SelectedMaterialName": "Aluminum", "SelectedMaterialCode": "6061-T6 HV=107"})", "68.9",
     "255", -1},
    {"ChangedCodeSelectsNone",
     R"({"SelectedMaterial": 2, "SelectedMaterialName": "Titanium", "SelectedMaterialCode": "Gr2"})", "105", "275", -1},
    // Documents that name no material: by the place, as before.
    {"OlderFileSelectsByPlace", R"({"SelectedMaterial": 3})", "98", "251", 3},
    {"NoMaterialSelectsNone", R"({"SelectedMaterial": -1, "SelectedMaterialName": "", "SelectedMaterialCode": ""})",
     "200", "300", -1},
    // A name of another type, written by hand, names no material in the
    // settings (a hinge file holding one is refused).
    {"NameOfAnotherTypeIsTakenByPlace",
     R"({"SelectedMaterial": 3, "SelectedMaterialName": 5, "SelectedMaterialCode": ["CW614N"]})",
     "98",
     "251",
     3,
     {Road::SettingsAtStart}},
    // A hinge file without a material keeps the row selected before (Steel).
    {"HingeFileWithoutAMaterialKeepsTheSelection", "{}", "210", "235", 0, {Road::HingeFile}},
};

using StoredMaterialOnRoad = std::pair<StoredMaterial, Road>;

void PrintTo(const StoredMaterialOnRoad& c, std::ostream* os) {
  *os << c.first.name << (c.second == Road::HingeFile ? " (hinge file)" : " (settings)");
}

std::vector<StoredMaterialOnRoad> storedMaterialsOnTheirRoads() {
  std::vector<StoredMaterialOnRoad> cases;
  for (const StoredMaterial& m : kStoredMaterials) {
    for (Road road : m.roads) cases.emplace_back(m, road);
  }
  return cases;
}

class StoredMaterialTest : public HingeFilesTest, public ::testing::WithParamInterface<StoredMaterialOnRoad> {};

// The settings at start and a loaded hinge file select alike: the row at
// the stored place when it has the stored name and code, else the first of
// that name and code, and none when the list does not hold it. The fields
// show the document's values, the report names the selected material or
// none, and a unit switch and back gives the same values again.
TEST_P(StoredMaterialTest, SelectsTheChosenMaterialOrNoneAndShowsTheDocumentsValues) {
  const auto& [m, road] = GetParam();
  MySettings::Document document = MySettings::Document::parse(m.keys);
  document["Emod"] = MySettings::Document::parse(m.emod);
  document["MaxStress"] = MySettings::Document::parse(m.maxS);
  MySettings::Document stored = storedSettings();
  if (road == Road::SettingsAtStart) {
    for (const char* key : {"SelectedMaterial", "SelectedMaterialName", "SelectedMaterialCode"}) stored.erase(key);
    stored.update(document);
  }
  writeIni(stored);
  TestSupport::writeBytes(settingsFolder() + QStringLiteral("/MatList.csv"), kListWithTwins);
  LifeWindow& w = open();
  if (road == Road::HingeFile) {
    // Shown in another order than the file's, strongest first, with Steel
    // selected before the load.
    w.lstMat->setColumnSortDirection(2, Qt::DescendingOrder);
    w.lstMat->setSortingColumn(2);
    w.lstMat->Sort();
    ASSERT_EQ(w.lstMat->CellText(2, 2), QStringLiteral("98"));
    w.lstMat->setListIndex(0);
    loadText(w, QByteArray::fromStdString(document.dump()));
  }

  const QString emod = QString::fromLatin1(m.emod);
  const QString maxS = QString::fromLatin1(m.maxS);
  const auto expectShown = [&] {
    const int row = w.lstMat->ListIndex();
    EXPECT_EQ(row < 0 ? -1 : w.lstMat->RowTag(row), m.place);
    EXPECT_EQ(w.txtEmod->text(), emod);
    EXPECT_EQ(w.txtMaxS->text(), maxS);
  };
  expectShown();
  const QString material = m.place < 0 ? QString() : QString::fromLatin1(kTwinListMaterials[m.place]);
  const QString report = copiedReport(w);
  EXPECT_TRUE(report.contains(materialBlock(material, emod, maxS))) << report.toStdString();

  w.menuItem(QStringLiteral("SettingsImperial"))->trigger();
  if (m.place >= 0) {
    EXPECT_EQ(w.txtEmod->text(), w.lstMat->CellText(w.lstMat->ListIndex(), 2));
  } else {
    EXPECT_EQ(w.txtEmod->text(), emod);  // no row: the digits stay
  }
  w.menuItem(QStringLiteral("SettingsMetric"))->trigger();
  expectShown();

  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(Documents, StoredMaterialTest, ::testing::ValuesIn(storedMaterialsOnTheirRoads()),
                         [](const ::testing::TestParamInfo<StoredMaterialOnRoad>& info) {
                           return std::string(info.param.first.name) +
                                  (info.param.second == Road::HingeFile ? "_HingeFile" : "_Settings");
                         });

// ---- the stored modulus and stress across a unit switch and a restart ----

// What the user does between the start and the closing.
enum class Step {
  SwitchUnits,     // Settings > Imperial Units or SI Units, whichever is not checked
  SaveHingeFile,   // File > Save Flexure Hinge
  ClickAluminum,   // the first row of the built-in list
  TypeOverTheRow,  // 150 and 250 typed into the modulus and stress
};

const char* const kAluminum =
    R"({"SelectedMaterial": 0, "SelectedMaterialName": "Aluminum", "SelectedMaterialCode": "5052-H32 HV=68"})";
const char* const kSteel =
    R"({"SelectedMaterial": 11, "SelectedMaterialName": "Steel S235", "SelectedMaterialCode": "S235"})";
const char* const kNoMaterial = R"({"SelectedMaterial": -1, "SelectedMaterialName": "", "SelectedMaterialCode": ""})";
const char* const kRemovedMaterial =
    R"({"SelectedMaterial": 0, "SelectedMaterialName": "Aluminum", "SelectedMaterialCode": "1100-O"})";

struct UnitsAcrossRuns {
  const char* name;
  bool metric;      // stored, and so at the start
  bool saveOnExit;  // stored
  const char* material;
  const char* emod;  // stored
  const char* maxS;
  std::vector<Step> steps;
  qint64 place;  // selected at the next start, -1 for none
  const char* nextEmod;
  const char* nextMaxS;
  const char* locale = "en_US";
};

void PrintTo(const UnitsAcrossRuns& c, std::ostream* os) { *os << c.name; }

class UnitsAcrossRunsTest : public HingeFilesTest, public ::testing::WithParamInterface<UnitsAcrossRuns> {};

// After a start the modulus and stress are shown in the units they were
// stored in: with Save on Exit off, a switch brings the stored values into
// the new units (the stored material's own values; the same digits when the
// list holds no stored material, so that a start shows what the switch
// showed); what the user typed in that run stays out of the settings, also
// through a hinge-file save.
TEST_P(UnitsAcrossRunsTest, TheNextStartShowsTheStoredValuesInTheirUnits) {
  const UnitsAcrossRuns& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromLatin1(c.locale));
  MySettings::Document stored = storedSettings();
  stored["Metric"] = c.metric;
  stored["SettingsSaveAtExit"] = c.saveOnExit;
  stored["Emod"] = MySettings::Document::parse(c.emod);
  stored["MaxStress"] = MySettings::Document::parse(c.maxS);
  stored.update(MySettings::Document::parse(c.material));
  LifeWindow& w = startShown(stored);
  bool metric = c.metric;
  for (const Step step : c.steps) {
    switch (step) {
      case Step::SwitchUnits:
        w.menuItem(metric ? QStringLiteral("SettingsImperial") : QStringLiteral("SettingsMetric"))->trigger();
        metric = !metric;
        break;
      case Step::SaveHingeFile:
        save(w, "hinge.json");
        break;
      case Step::ClickAluminum:
        TestSupport::clickRow(*w.lstMat, 0);
        ASSERT_EQ(w.lstMat->CellText(0, 0), QStringLiteral("Aluminum"));
        break;
      case Step::TypeOverTheRow:
        for (auto [field, text] : {std::pair<QLineEdit*, const char*>{w.txtEmod, "150"}, {w.txtMaxS, "250"}}) {
          field->selectAll();
          QTest::keyClicks(field, QString::fromLatin1(text));
          ASSERT_EQ(field->text(), QString::fromLatin1(text));
        }
        break;
    }
  }
  // Without a row the fields show what the next start shows.
  const bool noRow = w.lstMat->ListIndex() < 0;
  const QString closingEmod = w.txtEmod->text();
  const QString closingMaxS = w.txtMaxS->text();
  w.close();

  LifeWindow& next = restart();
  EXPECT_EQ(next.metric(), metric);
  EXPECT_EQ(next.lblGpa->text(), metric ? QStringLiteral("GPa") : QStringLiteral("ksi"));
  const int row = next.lstMat->ListIndex();
  EXPECT_EQ(row < 0 ? -1 : next.lstMat->RowTag(row), c.place);
  EXPECT_EQ(next.txtEmod->text(), QString::fromLatin1(c.nextEmod));
  EXPECT_EQ(next.txtMaxS->text(), QString::fromLatin1(c.nextMaxS));
  if (noRow) {
    EXPECT_EQ(next.txtEmod->text(), closingEmod);
    EXPECT_EQ(next.txtMaxS->text(), closingMaxS);
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(errorReports.empty());
}

using S = Step;

INSTANTIATE_TEST_SUITE_P(
    Runs, UnitsAcrossRunsTest,
    ::testing::Values(
        // Save on Exit off, a switch: the next start shows what the switch showed.
        UnitsAcrossRuns{
            "OffMetricToImperial", true, false, kAluminum, "70.3", "193", {S::SwitchUnits}, 0, "10200", "28000"},
        UnitsAcrossRuns{
            "OffImperialToMetric", false, false, kAluminum, "10200", "28000", {S::SwitchUnits}, 0, "70.3", "193"},
        UnitsAcrossRuns{"OffImperialToMetricGermanLocale",
                        false,
                        false,
                        kAluminum,
                        "10200",
                        "28000",
                        {S::SwitchUnits},
                        0,
                        "70,3",
                        "193",
                        "de_DE"},
        UnitsAcrossRuns{"OffStoredValuesTypedOverTheRowThenASwitch",
                        true,
                        false,
                        kAluminum,
                        "75",
                        "200",
                        {S::SwitchUnits},
                        0,
                        "10200",
                        "28000"},
        UnitsAcrossRuns{"OffHingeFileSavedBeforeTheSwitch",
                        true,
                        false,
                        kAluminum,
                        "70.3",
                        "193",
                        {S::SaveHingeFile, S::SwitchUnits},
                        0,
                        "10200",
                        "28000"},
        UnitsAcrossRuns{"OffHingeFileSavedAfterTheSwitch",
                        false,
                        false,
                        kAluminum,
                        "10200",
                        "28000",
                        {S::SwitchUnits, S::SaveHingeFile},
                        0,
                        "70.3",
                        "193"},
        UnitsAcrossRuns{"OffTypedAndSavedAfterTheSwitch",
                        true,
                        false,
                        kAluminum,
                        "70.3",
                        "193",
                        {S::SwitchUnits, S::TypeOverTheRow, S::SaveHingeFile},
                        0,
                        "10200",
                        "28000"},
        // The stored material, not the one selected in this run, is what
        // the next start selects: its own values in the new units.
        UnitsAcrossRuns{"OffAnotherRowSelectedThanTheStored",
                        true,
                        false,
                        kSteel,
                        "210",
                        "235",
                        {S::ClickAluminum, S::SwitchUnits},
                        11,
                        "30460",
                        "34100"},
        // No stored material in the list: the stored numbers keep their
        // digits, as the fields without a row do.
        UnitsAcrossRuns{
            "OffNoMaterialDigitsStay", true, false, kNoMaterial, "75.5", "200", {S::SwitchUnits}, -1, "75.5", "200"},
        UnitsAcrossRuns{"OffNoMaterialDigitsStayImperialToMetric",
                        false,
                        false,
                        kNoMaterial,
                        "29000",
                        "197250.5",
                        {S::SwitchUnits},
                        -1,
                        "29000",
                        "197250.5"},
        UnitsAcrossRuns{"OffNoMaterialDigitsStayGermanLocale",
                        true,
                        false,
                        kNoMaterial,
                        "75.5",
                        "200.25",
                        {S::SwitchUnits},
                        -1,
                        "75,5",
                        "200,25",
                        "de_DE"},
        UnitsAcrossRuns{"OffNoMaterialSwitchAndBack",
                        true,
                        false,
                        kNoMaterial,
                        "75",
                        "200",
                        {S::SwitchUnits, S::SwitchUnits},
                        -1,
                        "75",
                        "200"},
        UnitsAcrossRuns{"OffRemovedMaterialDigitsStay",
                        false,
                        false,
                        kRemovedMaterial,
                        "10000",
                        "37000",
                        {S::ClickAluminum, S::SwitchUnits},
                        -1,
                        "10000",
                        "37000"},
        // Save on Exit off, no switch: the values stored before come back.
        UnitsAcrossRuns{"OffNoSwitchStoredValuesComeBack",
                        true,
                        false,
                        kAluminum,
                        "75",
                        "200",
                        {S::TypeOverTheRow, S::SaveHingeFile},
                        0,
                        "75",
                        "200"},
        UnitsAcrossRuns{"OffNoSwitchImperialStoredValuesComeBack",
                        false,
                        false,
                        kAluminum,
                        "10500",
                        "29000",
                        {S::TypeOverTheRow},
                        0,
                        "10500",
                        "29000"},
        // Save on Exit on: what was typed over the row comes back.
        UnitsAcrossRuns{"OnTypedAfterTheSwitchComeBack",
                        true,
                        true,
                        kAluminum,
                        "70.3",
                        "193",
                        {S::SwitchUnits, S::TypeOverTheRow},
                        0,
                        "150",
                        "250"},
        UnitsAcrossRuns{"OnTypedAfterHingeFileSavesComeBack",
                        false,
                        true,
                        kAluminum,
                        "10200",
                        "28000",
                        {S::SaveHingeFile, S::SwitchUnits, S::TypeOverTheRow, S::SaveHingeFile},
                        0,
                        "150",
                        "250"}),
    [](const ::testing::TestParamInfo<UnitsAcrossRuns>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lifecycle
