// Of two materials alike in name and code, the one the user chose stays
// chosen through the material editor's Change, Add and Remove and its Apply:
// the row it was changed into, none when it was removed, else the same row
// wherever the written list put it. Checked in the main window (the fields,
// the selected row, the report Ctrl+C copies) and in the settings the
// closing writes, with Save on Exit on and off.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "editor/EditMaterial.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextField.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

namespace lifecycle {
namespace {

// Twin T1 at places 0 (110 GPa, 300 MPa) and 2 (120 GPa, 333 MPa), in a
// file not in name order.
const QByteArray kTwinList =
    "Name,Code,E,S,Eksi,Spsi\n"
    "Twin,T1,110,300,15954,43511\n"
    "Alpha,A1,70,200,10153,29008\n"
    "Twin,T1,120,333,17405,48298\n"
    "Beta,B1,100,250,14504,36259";

// A material as the main window shows it: modulus and stress in each unit
// system.
struct Shown {
  const char* gpa;
  const char* mpa;
  const char* ksi;
  const char* psi;
};
const Shown kFirstTwin{"110", "300", "15954", "43511"};
const Shown kSecondTwin{"120", "333", "17405", "48298"};
const Shown kChangedModulus{"115", "", "16679", ""};  // typed into a twin
const Shown kThirdTwin{"130", "350", "18855", "50763"};

enum class Edit {
  ChangeChosen,  // its modulus becomes 115 GPa (16679 ksi typed in imperial units)
  ChangeOther,   // the other twin's modulus becomes 115 GPa
  AddBefore,     // a material whose name comes first
  AddThirdTwin,  // one more Twin T1
  RemoveChosen,
  RemoveOther,
};

struct TwinCase {
  const char* name;
  Edit edit;
  bool chooseSecond;
  bool metric;
  bool saveOnExit;
};

void PrintTo(const TwinCase& c, std::ostream* os) { *os << c.name; }

std::vector<TwinCase> twinCases() {
  const struct {
    const char* name;
    Edit edit;
  } edits[] = {{"ChangeChosen", Edit::ChangeChosen}, {"ChangeOther", Edit::ChangeOther},
               {"AddBefore", Edit::AddBefore},       {"AddThirdTwin", Edit::AddThirdTwin},
               {"RemoveChosen", Edit::RemoveChosen}, {"RemoveOther", Edit::RemoveOther}};
  std::vector<TwinCase> cases;
  for (const auto& e : edits) {
    for (const bool second : {false, true}) {
      for (const bool metric : {true, false}) {
        for (const bool saveOnExit : {true, false}) {
          static std::vector<std::string> names;  // alive as long as the cases
          names.push_back(std::string(e.name) + (second ? "_SecondChosen" : "_FirstChosen") +
                          (metric ? "_Metric" : "_Imperial") + (saveOnExit ? "_SaveOnExit" : "_NoSaveOnExit"));
          cases.push_back({names.back().c_str(), e.edit, second, metric, saveOnExit});
        }
      }
    }
  }
  return cases;
}

class ChosenMaterialTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    // Every question of the editor is answered "Yes", every note "OK".
    MessageDialogBackend::setForTesting([](const MessageDialogRequest&) { return MessageDialogAnswer::ActionButton; });
  }
  void TearDown() override {
    EditMaterial::setDriverForTesting({});
    LifecycleTest::TearDown();
  }

  // A program started before, whose settings store a material (its place in
  // the file, name and code) with its modulus and stress, beside a list file.
  struct StoredMaterial {
    bool metric;
    bool saveOnExit;
    qint64 place;
    const char* name;
    const char* code;
    const char* emod;
    const char* maxS;
  };
  void plantSettingsAndList(const StoredMaterial& m, const QByteArray& list) {
    MySettings::Document stored = storedSettings();
    stored["Metric"] = m.metric;
    stored["SettingsSaveAtExit"] = m.saveOnExit;
    stored["SelectedMaterial"] = m.place;
    stored["SelectedMaterialName"] = m.name;
    stored["SelectedMaterialCode"] = m.code;
    stored["Emod"] = std::stod(m.emod);
    stored["MaxStress"] = std::stod(m.maxS);
    writeIni(stored);
    ASSERT_TRUE(QDir().mkpath(settingsFolder()));
    TestSupport::writeBytes(settingsFolder() + QStringLiteral("/MatList.csv"), list);
  }

  // The row of `list` that shows `m` (modulus in `column`), -1 when none.
  static int rowShowing(const MyDesktopListBox& list, const Shown& m, bool metric, int column) {
    for (int row = 0; row < list.RowCount(); ++row) {
      if (list.CellText(row, 0) == QStringLiteral("Twin") &&
          list.CellText(row, column) == QString::fromLatin1(metric ? m.gpa : m.ksi)) {
        return row;
      }
    }
    return -1;
  }

  // Ctrl+C in the material list of the active window.
  static QString copiedReport(LifeWindow& w) {
    QGuiApplication::clipboard()->setText(QString());
    EXPECT_TRUE(TestSupport::showActive(&w));
    w.lstMat->setFocus();
    QTest::keyClick(w.lstMat, Qt::Key_C, Qt::ControlModifier);
    return QGuiApplication::clipboard()->text();
  }

  static void press(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // The selected row shows `m` (nullptr: no row is selected); the fields
  // and the report show `values`, and the report names the row.
  void expectShown(LifeWindow& w, const Shown* m, const Shown& values, bool metric) {
    const QString emod = QString::fromLatin1(metric ? values.gpa : values.ksi);
    const QString maxS = QString::fromLatin1(metric ? values.mpa : values.psi);
    const int row = w.lstMat->ListIndex();
    if (m == nullptr) {
      EXPECT_EQ(row, -1);
    } else {
      ASSERT_GE(row, 0);
      EXPECT_EQ(w.lstMat->CellText(row, 0), QStringLiteral("Twin"));
      EXPECT_EQ(w.lstMat->CellText(row, 2), QString::fromLatin1(metric ? m->gpa : m->ksi));
      EXPECT_EQ(w.lstMat->CellText(row, 3), QString::fromLatin1(metric ? m->mpa : m->psi));
    }
    EXPECT_EQ(w.txtEmod->text(), emod);
    EXPECT_EQ(w.txtMaxS->text(), maxS);
    QString block = QStringLiteral("   Material:\n");
    if (m != nullptr) block += QStringLiteral("Twin, T1\n");
    block += QStringLiteral("Young's Modulus =\t%1 %2\nMax. Stress =\t%3 %4\n")
                 .arg(emod, metric ? QStringLiteral("GPa") : QStringLiteral("ksi"), maxS,
                      metric ? QStringLiteral("MPa") : QStringLiteral("psi"));
    const QString report = copiedReport(w);
    EXPECT_TRUE(report.contains(block)) << report.toStdString();
  }
};

class ChosenTwinTest : public ChosenMaterialTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(ChosenTwinTest, TheChosenTwinIsFollowedThroughTheEditorsEdits) {
  const TwinCase& c = GetParam();
  const Shown& chosen = c.chooseSecond ? kSecondTwin : kFirstTwin;
  const Shown& other = c.chooseSecond ? kFirstTwin : kSecondTwin;
  // The chosen twin with the modulus typed into it.
  const Shown changed{kChangedModulus.gpa, chosen.mpa, kChangedModulus.ksi, chosen.psi};

  // The chosen twin is the stored material too: with Save on Exit off the
  // settings must still name it in the list as the editor writes it.
  plantSettingsAndList({c.metric, c.saveOnExit, c.chooseSecond ? 2 : 0, "Twin", "T1",
                        c.metric ? chosen.gpa : chosen.ksi, c.metric ? chosen.mpa : chosen.psi},
                       kTwinList);
  LifeWindow& w = open();
  ASSERT_TRUE(TestSupport::showActive(&w));

  // The user clicks the twin in the main window.
  const int chosenRow = rowShowing(*w.lstMat, chosen, c.metric, 2);
  ASSERT_GE(chosenRow, 0);
  TestSupport::clickRow(*w.lstMat, chosenRow);
  expectShown(w, &chosen, chosen, c.metric);

  bool ran = false;
  EditMaterial::setDriverForTesting([&](EditMaterial& e) {
    ran = true;
    // The editor's list is in GPa and ksi whatever the unit system.
    const auto click = [&](const Shown& m) {
      const int row = rowShowing(*e.lstMat, m, true, 2);
      ASSERT_GE(row, 0);
      TestSupport::clickRow(*e.lstMat, row);
    };
    const auto typeModulus = [&](NumTextField* field, const char* value) {
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, QString::fromLatin1(value));
    };
    switch (c.edit) {
      case Edit::ChangeChosen:
      case Edit::ChangeOther:
        click(c.edit == Edit::ChangeChosen ? chosen : other);
        if (c.metric) {
          typeModulus(e.txtEmod, kChangedModulus.gpa);
        } else {
          typeModulus(e.txtEmodImp, kChangedModulus.ksi);
        }
        ASSERT_EQ(e.txtEmod->text(), QStringLiteral("115"));
        ASSERT_EQ(e.txtEmodImp->text(), QStringLiteral("16679"));
        press(e.cmdChange);
        break;
      case Edit::AddBefore:
        fillEditorFields(e, QStringLiteral("Aardvark"), QStringLiteral("X1"), QStringLiteral("50"),
                         QStringLiteral("100"), QStringLiteral("7252"), QStringLiteral("14504"));
        press(e.cmdAdd);
        break;
      case Edit::AddThirdTwin:
        fillEditorFields(e, QStringLiteral("Twin"), QStringLiteral("T1"), QString::fromLatin1(kThirdTwin.gpa),
                         QString::fromLatin1(kThirdTwin.mpa), QString::fromLatin1(kThirdTwin.ksi),
                         QString::fromLatin1(kThirdTwin.psi));
        press(e.cmdAdd);
        break;
      case Edit::RemoveChosen:
      case Edit::RemoveOther:
        click(c.edit == Edit::RemoveChosen ? chosen : other);
        press(e.cmdRemove);
        break;
    }
    ASSERT_TRUE(e.cmdApply->isEnabled());
    press(e.cmdApply);
  });
  press(w.cmdMaterial);
  ASSERT_TRUE(ran);

  const Shown* expected = &chosen;
  if (c.edit == Edit::ChangeChosen) expected = &changed;
  if (c.edit == Edit::RemoveChosen) expected = nullptr;
  // A removed material leaves the values the fields showed.
  expectShown(w, expected, expected ? *expected : chosen, c.metric);

  // The next start selects it again and shows its values: the settings
  // name its place in the file as written.
  w.close();
  const MySettings::Document ini = readIni();
  if (expected == nullptr) {
    EXPECT_EQ(ini["SelectedMaterial"], -1);
  } else {
    EXPECT_EQ(ini["SelectedMaterialName"], "Twin");
    EXPECT_EQ(ini["SelectedMaterialCode"], "T1");
  }
  LifeWindow& again = restart();
  if (expected != nullptr) {
    EXPECT_EQ(again.lstMat->RowTag(again.lstMat->ListIndex()), ini["SelectedMaterial"]);
  }
  // The stored design comes back with the material's values as the editor
  // left them: the row's own values, stored with Save on Exit off too,
  // followed its change. A removed material leaves those stored before.
  expectShown(again, expected, expected ? *expected : chosen, c.metric);
  EXPECT_TRUE(errorReports.empty());
}

// With Save on Exit off, the modulus and stress stored with a material
// follow its row through the editor's Change when they were the row's own
// values, so the next start shows the row as the editor left it; a value the
// user typed over the row's and stored stays, as the design was left.
TEST_F(ChosenMaterialTest, StoredValuesFollowTheirRowsChangeUnlessTypedOver) {
  const struct {
    const char* name;
    bool metric;
    const char* storedEmod;  // the row's own: 120 GPa, 17405 ksi
    const char* storedMaxS;  // the row's own: 333 MPa, 48298 psi
    const char* typedModulus;
    const char* shownEmod;  // at the next start
    const char* shownMaxS;
  } cases[] = {
      {"RowsOwnMetric", true, "120", "333", "125", "125", "333"},
      {"RowsOwnImperial", false, "17405", "48298", "18130", "18130", "48298"},
      {"ModulusTypedOverMetric", true, "121", "333", "125", "121", "333"},
      {"StressTypedOverMetric", true, "120", "340", "125", "125", "340"},
      {"BothTypedOverImperial", false, "17550", "49300", "18130", "17550", "49300"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The second twin.
    plantSettingsAndList({c.metric, false, 2, "Twin", "T1", c.storedEmod, c.storedMaxS}, kTwinList);
    LifeWindow& w = restart();
    ASSERT_TRUE(TestSupport::showActive(&w));
    ASSERT_EQ(w.txtEmod->text(), QString::fromLatin1(c.storedEmod));

    EditMaterial::setDriverForTesting([&](EditMaterial& e) {
      const int row = rowShowing(*e.lstMat, kSecondTwin, true, 2);
      ASSERT_GE(row, 0);
      TestSupport::clickRow(*e.lstMat, row);
      NumTextField* field = c.metric ? e.txtEmod : e.txtEmodImp;
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, QString::fromLatin1(c.typedModulus));
      press(e.cmdChange);
      press(e.cmdApply);
    });
    press(w.cmdMaterial);
    EditMaterial::setDriverForTesting({});
    w.close();

    LifeWindow& again = restart();
    const int row = again.lstMat->ListIndex();
    ASSERT_GE(row, 0);
    EXPECT_EQ(again.lstMat->CellText(row, 0), QStringLiteral("Twin"));
    EXPECT_EQ(again.lstMat->CellText(row, 2), QString::fromLatin1(c.typedModulus));
    EXPECT_EQ(again.txtEmod->text(), QString::fromLatin1(c.shownEmod));
    EXPECT_EQ(again.txtMaxS->text(), QString::fromLatin1(c.shownMaxS));
    again.close();
  }
  EXPECT_TRUE(errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(Edits, ChosenTwinTest, ::testing::ValuesIn(twinCases()),
                         [](const ::testing::TestParamInfo<TwinCase>& info) { return std::string(info.param.name); });

// Default List replaces every row, so nothing can be followed: the chosen
// material is found again by its name and code, as before.
TEST_F(ChosenMaterialTest, AfterDefaultListTheChosenMaterialIsFoundByItsNameAndCode) {
  writeIni(storedSettings());
  ASSERT_TRUE(QDir().mkpath(settingsFolder()));
  // A material of the built-in list, at another place than there.
  TestSupport::writeBytes(settingsFolder() + QStringLiteral("/MatList.csv"),
                          "Name,Code,E,S,Eksi,Spsi\n"
                          "Steel,S235,210,235,30460,34100\n"
                          "Aluminum,6061-T6 HV=107,68.9,255,10000,37000");
  LifeWindow& w = open();
  ASSERT_TRUE(TestSupport::showActive(&w));
  TestSupport::clickRow(*w.lstMat, 1);
  EditMaterial::setDriverForTesting([](EditMaterial& e) {
    press(e.cmdDefaultList);
    press(e.cmdApply);
  });
  press(w.cmdMaterial);
  ASSERT_EQ(w.lstMat->RowCount(), 16);
  ASSERT_GE(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.lstMat->CellText(w.lstMat->ListIndex(), 1), QStringLiteral("6061-T6 HV=107"));
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("68.9"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("255"));
  EXPECT_TRUE(errorReports.empty());
}

// With Save on Exit off, Default List replaces every row, so the editor
// cannot follow the stored material: it is found again in the new list by its
// name and code, as the chosen one is. The settings then name its place in
// the file as written, and the stored modulus and stress that were the old
// row's own become the new row's, also after a Change of that row in the same
// opening; one the user typed over the row's stays. A material the new list
// lacks leaves no row selected and the stored values as they were.
TEST_F(ChosenMaterialTest, AfterDefaultListTheStoredMaterialIsFoundByItsNameAndCode) {
  // The user's own values of a built-in material, at place 4, and one of
  // his own at place 3.
  const QByteArray list =
      "Name,Code,E,S,Eksi,Spsi\n"
      "Steel,S235,210,235,30458,34084\n"
      "Brass,CW614N,97,250,14069,36259\n"
      "Titanium,Gr5,114,880,16534,127633\n"
      "Unobtainium,U1,500,900,72519,130534\n"
      "Aluminum,5052-H32 HV=68,71,200,10298,29008";
  const struct {
    const char* name;
    StoredMaterial stored;  // with Save on Exit off
    struct {
      const char* modulus;  // typed into the built-in row after Default List, or nullptr
      bool later;           // in the editor's next opening, not the one of Default List
    } change;
    struct {
      const char* material;  // the report's material line; nullptr: none
      const char* emod;
      const char* maxS;
    } next;  // at the next start
  } cases[] = {
      {"RowsOwnMetric",
       {true, false, 4, "Aluminum", "5052-H32 HV=68", "71", "200"},
       {nullptr, false},
       {"Aluminum, 5052-H32 HV=68", "70.3", "193"}},
      {"RowsOwnImperial",
       {false, false, 4, "Aluminum", "5052-H32 HV=68", "10298", "29008"},
       {nullptr, false},
       {"Aluminum, 5052-H32 HV=68", "10200", "28000"}},
      {"ModulusTypedOverMetric",
       {true, false, 4, "Aluminum", "5052-H32 HV=68", "75", "200"},
       {nullptr, false},
       {"Aluminum, 5052-H32 HV=68", "75", "193"}},
      {"ChangedAfterDefaultListMetric",
       {true, false, 4, "Aluminum", "5052-H32 HV=68", "71", "200"},
       {"72", false},
       {"Aluminum, 5052-H32 HV=68", "72", "193"}},
      {"ChangedAfterDefaultListImperial",
       {false, false, 4, "Aluminum", "5052-H32 HV=68", "10298", "29008"},
       {"10500", false},
       {"Aluminum, 5052-H32 HV=68", "10500", "28000"}},
      {"ChangedInALaterOpeningMetric",
       {true, false, 4, "Aluminum", "5052-H32 HV=68", "71", "200"},
       {"72", true},
       {"Aluminum, 5052-H32 HV=68", "72", "193"}},
      {"NotInTheNewListMetric",
       {true, false, 3, "Unobtainium", "U1", "500", "900"},
       {nullptr, false},
       {nullptr, "500", "900"}},
      {"NotInTheNewListImperial",
       {false, false, 3, "Unobtainium", "U1", "72519", "130534"},
       {nullptr, false},
       {nullptr, "72519", "130534"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plantSettingsAndList(c.stored, list);
    LifeWindow& w = restart();
    ASSERT_TRUE(TestSupport::showActive(&w));
    ASSERT_EQ(w.txtEmod->text(), QString::fromLatin1(c.stored.emod));

    const auto changeTheRow = [&](EditMaterial& e) {
      int row = 0;
      while (row < e.lstMat->RowCount() && e.lstMat->CellText(row, 1) != QStringLiteral("5052-H32 HV=68")) ++row;
      ASSERT_LT(row, e.lstMat->RowCount());
      TestSupport::clickRow(*e.lstMat, row);
      NumTextField* field = c.stored.metric ? e.txtEmod : e.txtEmodImp;
      field->setFocus();
      field->selectAll();
      QTest::keyClicks(field, QString::fromLatin1(c.change.modulus));
      press(e.cmdChange);
    };
    int openings = 0;
    EditMaterial::setDriverForTesting([&](EditMaterial& e) {
      ++openings;
      press(e.cmdDefaultList);
      ASSERT_EQ(e.lstMat->RowCount(), 16);
      if (c.change.modulus != nullptr && !c.change.later) changeTheRow(e);
      press(e.cmdApply);
    });
    press(w.cmdMaterial);
    if (c.change.later) {
      EditMaterial::setDriverForTesting([&](EditMaterial& e) {
        ++openings;
        changeTheRow(e);
        press(e.cmdApply);
      });
      press(w.cmdMaterial);
    }
    EditMaterial::setDriverForTesting({});
    ASSERT_EQ(openings, c.change.later ? 2 : 1);
    w.close();

    const MySettings::Document ini = readIni();
    LifeWindow& again = restart();
    const int row = again.lstMat->ListIndex();
    QString block = QStringLiteral("   Material:\n");
    if (c.next.material == nullptr) {
      EXPECT_EQ(row, -1);
      EXPECT_EQ(ini["SelectedMaterial"], -1);
    } else {
      ASSERT_GE(row, 0);
      EXPECT_EQ(again.lstMat->RowTag(row), ini["SelectedMaterial"]);
      EXPECT_EQ(ini["SelectedMaterialCode"], "5052-H32 HV=68");
      EXPECT_EQ(again.lstMat->CellText(row, 1), QStringLiteral("5052-H32 HV=68"));
      block += QString::fromLatin1(c.next.material) + QLatin1Char('\n');
    }
    EXPECT_EQ(again.txtEmod->text(), QString::fromLatin1(c.next.emod));
    EXPECT_EQ(again.txtMaxS->text(), QString::fromLatin1(c.next.maxS));
    block += QStringLiteral("Young's Modulus =\t%1 %2\nMax. Stress =\t%3 %4\n")
                 .arg(QString::fromLatin1(c.next.emod), c.stored.metric ? QStringLiteral("GPa") : QStringLiteral("ksi"),
                      QString::fromLatin1(c.next.maxS),
                      c.stored.metric ? QStringLiteral("MPa") : QStringLiteral("psi"));
    const QString report = copiedReport(again);
    EXPECT_TRUE(report.contains(block)) << report.toStdString();
    again.close();
  }
  EXPECT_TRUE(errorReports.empty());
}

// Clear List empties the list, so, as after Default List, nothing can be
// followed: a material added again under the stored one's name and code is
// found by them (of two alike, by their order), with Save on Exit on and off,
// in the open window and at the next start. A list left empty selects no row
// and keeps the stored values.
TEST_F(ChosenMaterialTest, AfterClearListTheStoredMaterialAddedAgainIsFoundByItsNameAndCode) {
  const QByteArray list =
      "Name,Code,E,S,Eksi,Spsi\n"
      "Steel,S235,210,235,30458,34084\n"
      "Aluminum,5052-H32 HV=68,71,200,10298,29008";
  struct Added {
    const char* name;
    const char* code;
    Shown values;
  };
  const Added kAluminum{"Aluminum", "5052-H32 HV=68", {"72", "210", "10443", "30458"}};
  const Added kTwin130{"Twin", "T1", kThirdTwin};
  const Added kTwin140{"Twin", "T1", {"140", "360", "20305", "52214"}};
  const struct {
    const char* name;
    StoredMaterial stored;
    const QByteArray* list;
    bool defaultListFirst;
    std::vector<Added> added;
    const Added* found;  // the row selected afterwards; nullptr: none
  } cases[] = {
      {"NoSaveOnExitMetric", {true, false, 1, "Aluminum", "5052-H32 HV=68", "71", "200"}, &list, false,
       {kAluminum}, &kAluminum},
      {"NoSaveOnExitImperial", {false, false, 1, "Aluminum", "5052-H32 HV=68", "10298", "29008"}, &list, false,
       {kAluminum}, &kAluminum},
      {"SaveOnExitMetric", {true, true, 1, "Aluminum", "5052-H32 HV=68", "71", "200"}, &list, false,
       {kAluminum}, &kAluminum},
      {"SaveOnExitImperial", {false, true, 1, "Aluminum", "5052-H32 HV=68", "10298", "29008"}, &list, false,
       {kAluminum}, &kAluminum},
      {"AfterDefaultList", {true, false, 1, "Aluminum", "5052-H32 HV=68", "71", "200"}, &list, true,
       {kAluminum}, &kAluminum},
      {"SecondOfTwoTwins", {true, false, 2, "Twin", "T1", "120", "333"}, &kTwinList, false,
       {kTwin130, kTwin140}, &kTwin140},
      {"FirstOfTwoTwins", {false, true, 0, "Twin", "T1", "15954", "43511"}, &kTwinList, false,
       {kTwin130, kTwin140}, &kTwin130},
      {"LeftEmptyNoSaveOnExit", {true, false, 1, "Aluminum", "5052-H32 HV=68", "71", "200"}, &list, false, {},
       nullptr},
      {"LeftEmptySaveOnExitImperial", {false, true, 1, "Aluminum", "5052-H32 HV=68", "10298", "29008"}, &list,
       false, {}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plantSettingsAndList(c.stored, *c.list);
    LifeWindow& w = restart();
    ASSERT_TRUE(TestSupport::showActive(&w));
    ASSERT_GE(w.lstMat->ListIndex(), 0);
    ASSERT_EQ(w.txtEmod->text(), QString::fromLatin1(c.stored.emod));

    bool ran = false;
    EditMaterial::setDriverForTesting([&](EditMaterial& e) {
      ran = true;
      if (c.defaultListFirst) press(e.cmdDefaultList);
      press(e.cmdClearList);
      ASSERT_EQ(e.lstMat->RowCount(), 0);
      for (const Added& a : c.added) {
        fillEditorFields(e, QString::fromLatin1(a.name), QString::fromLatin1(a.code),
                         QString::fromLatin1(a.values.gpa), QString::fromLatin1(a.values.mpa),
                         QString::fromLatin1(a.values.ksi), QString::fromLatin1(a.values.psi));
        press(e.cmdAdd);
      }
      ASSERT_EQ(e.lstMat->RowCount(), int(c.added.size()));
      press(e.cmdApply);
    });
    press(w.cmdMaterial);
    EditMaterial::setDriverForTesting({});
    ASSERT_TRUE(ran);

    // The shown values: the found row's, else those stored before.
    const QString emod = c.found == nullptr ? QString::fromLatin1(c.stored.emod)
                                            : QString::fromLatin1(c.stored.metric ? c.found->values.gpa
                                                                                  : c.found->values.ksi);
    const QString maxS = c.found == nullptr ? QString::fromLatin1(c.stored.maxS)
                                            : QString::fromLatin1(c.stored.metric ? c.found->values.mpa
                                                                                  : c.found->values.psi);
    const auto expectFound = [&](LifeWindow& in) {
      const int row = in.lstMat->ListIndex();
      if (c.found == nullptr) {
        EXPECT_EQ(row, -1);
      } else {
        ASSERT_GE(row, 0);
        EXPECT_EQ(in.lstMat->CellText(row, 1), QString::fromLatin1(c.found->code));
        EXPECT_EQ(in.lstMat->CellText(row, 2), QString::fromLatin1(c.stored.metric ? c.found->values.gpa
                                                                                   : c.found->values.ksi));
      }
      EXPECT_EQ(in.txtEmod->text(), emod);
      EXPECT_EQ(in.txtMaxS->text(), maxS);
    };
    expectFound(w);
    w.close();

    const MySettings::Document ini = readIni();
    if (c.found == nullptr) {
      EXPECT_EQ(ini["SelectedMaterial"], -1);
    } else {
      EXPECT_EQ(ini["SelectedMaterialName"], c.found->name);
      EXPECT_EQ(ini["SelectedMaterialCode"], c.found->code);
    }
    LifeWindow& again = restart();
    expectFound(again);
    if (c.found != nullptr && again.lstMat->ListIndex() >= 0) {
      EXPECT_EQ(again.lstMat->RowTag(again.lstMat->ListIndex()), ini["SelectedMaterial"]);
    }
    again.close();
  }
  EXPECT_TRUE(errorReports.empty());
}

// The list file changed behind the main window's back (another program
// wrote it): the editor reads another material at the chosen one's place
// and follows nothing, and the chosen one is found by its name and code.
TEST_F(ChosenMaterialTest, AListFileChangedSinceTheMainWindowReadItFollowsNoOtherMaterial) {
  writeIni(storedSettings());
  const QString list = settingsFolder() + QStringLiteral("/MatList.csv");
  TestSupport::writeBytes(list, kTwinList);
  LifeWindow& w = open();
  ASSERT_TRUE(TestSupport::showActive(&w));
  TestSupport::clickRow(*w.lstMat, 0);  // the first twin, at place 0
  TestSupport::writeBytes(list,
                          "Name,Code,E,S,Eksi,Spsi\n"
                          "Alpha,A1,70,200,10153,29008\n"
                          "Twin,T1,110,300,15954,43511\n"
                          "Twin,T1,120,333,17405,48298");
  EditMaterial::setDriverForTesting([](EditMaterial& e) {
    fillEditorFields(e, QStringLiteral("Zinc"), QStringLiteral("Z1"), QStringLiteral("108"), QStringLiteral("100"),
                     QStringLiteral("15664"), QStringLiteral("14504"));
    press(e.cmdAdd);
    press(e.cmdApply);
  });
  press(w.cmdMaterial);
  ASSERT_GE(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.lstMat->CellText(w.lstMat->ListIndex(), 0), QStringLiteral("Twin"));
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("110"));
  EXPECT_TRUE(errorReports.empty());
}

}  // namespace
}  // namespace lifecycle
