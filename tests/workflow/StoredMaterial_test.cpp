// The material a document stores, and its modulus and stress, as the next
// start or a loaded hinge file gives them back: which row is selected, what
// the fields show, and what the report names.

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

}  // namespace
}  // namespace lifecycle
