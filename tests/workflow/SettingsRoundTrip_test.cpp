// Stored inputs survive every locale: a settings file read, opened in the
// main window and written again holds the very numbers it held, on every
// road that writes it.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>

#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

namespace lifecycle {
namespace {

// Whole numbers, fractions, and one with more decimals than a field shows.
struct StoredInputs : LifecycleTest {
  static MySettings::Document make() {
    MySettings::Document doc = storedSettings();
    doc["D1"] = 7;
    doc["D2"] = 8.125;
    doc["Height"] = 0.5;
    doc["dZ"] = 0.25;
    doc["Emod"] = 70.3;
    doc["MaxStress"] = 0.123456789;
    return doc;
  }
};
MySettings::Document storedInputs() { return StoredInputs::make(); }

const char* const kInputKeys[] = {"D1", "D2", "Height", "Length", "Thickness", "dZ", "Emod", "MaxStress"};

void expectSameInputs(const MySettings::Document& written, const QByteArray& bytes) {
  const MySettings::Document stored = storedInputs();
  for (const char* key : kInputKeys) {
    ASSERT_TRUE(written.contains(key) && written[key].is_number()) << key;
    EXPECT_EQ(written[key].get<double>(), stored[key].get<double>()) << key;
  }
  for (const char* text : {"\"D1\": 7,", "\"D2\": 8.125,", "\"Height\": 0.5,", "\"Length\": 30,", "\"dZ\": 0.25,",
                           "\"Emod\": 70.3,", "\"MaxStress\": 0.123456789,"}) {
    EXPECT_TRUE(bytes.contains(text)) << text << "\n" << bytes.toStdString();
  }
}

struct RoundTrip {
  const char* locale;
  bool saveOnExit;
};

void PrintTo(const RoundTrip& r, std::ostream* os) { *os << r.locale << (r.saveOnExit ? " SaveOnExit" : ""); }

class SettingsRoundTripTest : public LifecycleTest, public ::testing::WithParamInterface<RoundTrip> {};

// read -> open -> close -> read: every number as it was, whatever the locale
// and whether the inputs are copied back at the closing.
TEST_P(SettingsRoundTripTest, ClosingKeepsEveryStoredNumber) {
  TestSupport::ScopedLocale locale(QString::fromLatin1(GetParam().locale));
  MySettings::Document stored = storedInputs();
  stored["SettingsSaveAtExit"] = GetParam().saveOnExit;
  writeIni(stored);
  LifeWindow& w = open();
  ASSERT_TRUE(w.isVisible());
  w.close();
  ASSERT_EQ(w.settingsWrites, 1);
  expectSameInputs(readIni(), iniBytes());

  // And once more: the second start reads what the first wrote.
  LifeWindow& again = restart();
  again.close();
  expectSameInputs(readIni(), iniBytes());
  EXPECT_TRUE(errorReports.empty());
}

// The first-start dialog writes the settings it has just read; the main
// window's closing then writes them again.
TEST_P(SettingsRoundTripTest, FirstStartDialogKeepsEveryStoredNumber) {
  TestSupport::ScopedLocale locale(QString::fromLatin1(GetParam().locale));
  MySettings::Document stored = storedInputs();
  stored.erase("FirstStart");
  writeIni(stored);
  int dialogRuns = 0;
  FirstTimeWindow::setDriverForTesting([&](FirstTimeWindow& dialog) {
    ++dialogRuns;
    dialog.chkSaveSettingsAtExit()->setChecked(GetParam().saveOnExit);
    QTest::mouseClick(dialog.cmdOKClose(), Qt::LeftButton);
    SCOPED_TRACE("written by the first-start dialog");
    expectSameInputs(readIni(), iniBytes());
  });
  LifeWindow& w = open();
  ASSERT_EQ(dialogRuns, 1);
  w.close();
  expectSameInputs(readIni(), iniBytes());
  EXPECT_EQ(readIni().value("SettingsSaveAtExit", !GetParam().saveOnExit), GetParam().saveOnExit);
  EXPECT_TRUE(errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(Locales, SettingsRoundTripTest,
                         ::testing::Values(RoundTrip{"en_US", false}, RoundTrip{"en_US", true},
                                           RoundTrip{"de_DE", false}, RoundTrip{"de_DE", true},
                                           RoundTrip{"nl_NL", false}, RoundTrip{"nl_NL", true},
                                           RoundTrip{"fr_FR", false}, RoundTrip{"fr_FR", true},
                                           RoundTrip{"es_ES", false}, RoundTrip{"es_ES", true}),
                         [](const ::testing::TestParamInfo<RoundTrip>& info) {
                           return std::string(info.param.locale) + (info.param.saveOnExit ? "_SaveOnExit" : "");
                         });

// What the user types in the locale is what the file gets; an input the user
// left alone keeps the stored number, also beyond the decimals shown.
TEST_F(LifecycleTest, TypedInputsAreStoredAsTheLocaleReadsThem) {
  TestSupport::ScopedLocale german(QStringLiteral("de_DE"));
  writeIni(storedInputs());
  LifeWindow& w = open();
  ASSERT_EQ(w.txtMaxS->text(), QStringLiteral("0,1234568"));
  w.txtH->setText(QStringLiteral("0,75"));
  w.txtL->setText(QStringLiteral("1.000"));     // grouping: no number for the fields
  w.txtEmod->setText(QStringLiteral("70,30"));  // the same number, typed anew
  w.close();
  const MySettings::Document doc = readIni();
  EXPECT_EQ(doc["Height"], 0.75);
  EXPECT_EQ(doc["Length"], 0);
  EXPECT_EQ(doc["Emod"], 70.3);
  EXPECT_EQ(doc["MaxStress"], 0.123456789);
  EXPECT_EQ(doc["D1"], 7);
}

// The settings name the selected material, so a list that changed between
// two runs (here a material added before it) still gives it back with its
// values. A settings file of an older version, which names none, gets the
// two keys at its end and keeps its own order.
TEST_F(LifecycleTest, TheSelectedMaterialIsFoundByNameWhenTheListChangedBetweenRuns) {
  const QString listPath = settingsFolder() + QStringLiteral("/MatList.csv");
  MySettings::Document older = storedInputs();
  older.erase("SelectedMaterialName");
  older.erase("SelectedMaterialCode");
  older.erase("Emod");  // the row's modulus is shown, and stored at the closing
  older["SelectedMaterial"] = 2;
  writeIni(older);
  TestSupport::writeBytes(listPath,
                          "Name,Code,E,S,Eksi,Spsi\n"
                          "Steel,S235,210,235,30460,34100\n"
                          "Brass,CW614N,97,250,14070,36260\n"
                          "Titanium,Gr5,114,880,16530,127630");
  LifeWindow& w = open();
  ASSERT_EQ(w.lstMat->ListIndex(), 2);  // by its place
  w.txtMaxS->setText(QStringLiteral("850"));  // typed over the row's
  w.close();
  MySettings::Document written = readIni();
  EXPECT_EQ(written["SelectedMaterial"], 2);
  EXPECT_EQ(written["Emod"], 114);
  EXPECT_EQ(written["SelectedMaterialName"], "Titanium");
  EXPECT_EQ(written["SelectedMaterialCode"], "Gr5");
  std::vector<std::string> order = keysOf(older);
  order.push_back("Emod");
  order.push_back("SelectedMaterialName");
  order.push_back("SelectedMaterialCode");
  EXPECT_EQ(keysOf(written), order);

  TestSupport::writeBytes(listPath,
                          "Name,Code,E,S,Eksi,Spsi\n"
                          "Aluminium,6082,70,260,10153,37710\n"
                          "Brass,CW614N,97,250,14070,36260\n"
                          "Steel,S235,210,235,30460,34100\n"
                          "Titanium,Gr5,114,880,16530,127630");
  LifeWindow& again = restart();
  ASSERT_GE(again.lstMat->ListIndex(), 0);
  EXPECT_EQ(again.lstMat->CellText(again.lstMat->ListIndex(), 0), QStringLiteral("Titanium"));
  EXPECT_EQ(again.txtEmod->text(), QStringLiteral("114"));
  EXPECT_EQ(again.txtMaxS->text(), QStringLiteral("850"));
  again.close();
  written = readIni();
  EXPECT_EQ(written["SelectedMaterial"], 3);
  EXPECT_EQ(written["SelectedMaterialName"], "Titanium");
  EXPECT_EQ(keysOf(written), order);
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace lifecycle
