#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "LifecycleFixture.h"
#include "TestSupport.h"
#include "editor/EditMaterial.h"
#include "editor/MaterialTextField.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextField.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/ResultTextFieldStress.h"

namespace lifecycle {
namespace {

const QByteArray kList =
    "Name,Code,E,S,Eksi,Spsi\n"
    "Steel,S235,210,235,30460,34100\n"
    "Brass,CW614N,97,250,14070,36260\n"
    "Titanium,Gr5,114,880,16530,127630";

class MaterialButtonTest : public LifecycleTest {
 protected:
  void SetUp() override {
    LifecycleTest::SetUp();
    // Every question of the editor is answered "Yes", every note "OK".
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      messages.push_back(request.message);
      return MessageDialogAnswer::ActionButton;
    });
  }
  void TearDown() override {
    EditMaterial::setDriverForTesting({});
    LifecycleTest::TearDown();
  }

  QString listPath() const { return settingsFolder() + QStringLiteral("/MatList.csv"); }
  void writeList(const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(settingsFolder()));
    TestSupport::writeBytes(listPath(), bytes);
  }

  // Opens the editor from the Material button; `work` does what the user
  // does in it.
  void editMaterials(LifeWindow& w, const std::function<void(EditMaterial&)>& work) {
    bool ran = false;
    EditMaterial::setDriverForTesting([&](EditMaterial& e) {
      ran = true;
      EXPECT_FALSE(w.bDoCalculations);
      // Centred on the main window as far as the screen allows: the
      // fixture's main window sits near the left edge, where a centred
      // editor would start off the screen.
      const QRect area = w.screen()->availableGeometry();
      const int centred = w.geometry().center().x() - e.width() / 2;
      EXPECT_NEAR(e.x(), std::clamp(centred, area.left(), area.right() + 1 - e.width()), 2);
      EXPECT_TRUE(area.contains(e.geometry().topLeft()));
      work(e);
    });
    w.cmdMaterial->click();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(w.bDoCalculations);
  }

  static int rowNamed(const MyDesktopListBox* box, const QString& name) {
    for (int row = 0; row < box->RowCount(); ++row) {
      if (box->CellText(row, 0) == name) return row;
    }
    return -1;
  }
};

TEST_F(MaterialButtonTest, AnAppliedNewMaterialIsInTheListAtOnceAndAfterARestart) {
  writeIni(storedSettings());
  writeList(kList);
  LifeWindow& w = open();
  w.lstMat->setListIndex(2);  // Titanium
  editMaterials(w, [](EditMaterial& e) {
    addInEditor(e, "Aluminium", "6082", "70", "260", "10153", "37710");
    e.cmdApply->click();
  });
  ASSERT_EQ(w.lstMat->RowCount(), 4);
  EXPECT_EQ(w.lstMat->CellText(0, 0), QStringLiteral("Aluminium"));  // the file is sorted by name
  // The material selected before is selected again, wherever it is now.
  ASSERT_EQ(w.lstMat->ListIndex(), rowNamed(w.lstMat, QStringLiteral("Titanium")));
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("114"));

  w.lstMat->setListIndex(0);
  w.close();
  LifeWindow& again = restart();
  EXPECT_EQ(again.lstMat->CellText(0, 0), QStringLiteral("Aluminium"));
  EXPECT_EQ(again.lstMat->ListIndex(), 0);
  EXPECT_EQ(again.txtEmod->text(), QStringLiteral("70"));
  EXPECT_TRUE(errorReports.empty());
}

TEST_F(MaterialButtonTest, CancelAfterEditsChangesNeitherFileNorListNorTheValuesBeingWorkedWith) {
  writeIni(storedSettings());
  writeList(kList);
  LifeWindow& w = open();
  // An earlier opening applied changes; a later Cancel must still not reload.
  editMaterials(w, [](EditMaterial& e) {
    e.cmdApply->setEnabled(true);
    e.cmdApply->click();
  });
  const QByteArray applied = TestSupport::readBytes(listPath());
  ASSERT_NE(applied, kList);  // written sorted, under its own header
  w.lstMat->setListIndex(1);
  w.txtEmod->setText(QStringLiteral("99"));  // the user's own value for this design
  editMaterials(w, [](EditMaterial& e) {
    e.cmdDefaultList->click();
    e.lstMat->setListIndex(0);
    e.cmdRemove->click();
    e.cmdCancel->click();
  });
  EXPECT_EQ(TestSupport::readBytes(listPath()), applied);
  EXPECT_EQ(w.lstMat->RowCount(), 3);
  EXPECT_EQ(w.lstMat->ListIndex(), 1);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("99"));
  // The close box and Escape are Cancel too.
  editMaterials(w, [](EditMaterial& e) { e.close(); });
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("99"));
}

// Of two materials alike, the one chosen stays chosen when the editor closes
// after an Apply that moved both and the list is read again: its values, not
// its twin's, stay in the fields.
TEST_F(MaterialButtonTest, TheChosenOfTwoMaterialsAlikeStaysChosenAfterTheEditor) {
  writeIni(storedSettings());
  writeList(kListWithTwins);  // Brass CW614N at places 1 (97/250) and 3 (98/251)
  LifeWindow& w = open();
  const auto chooseSecondBrass = [&] {
    for (int row = 0; row < w.lstMat->RowCount(); ++row) {
      if (w.lstMat->CellText(row, 0) == QStringLiteral("Brass") && w.lstMat->CellText(row, 2) == QStringLiteral("98")) {
        w.lstMat->setListIndex(row);
      }
    }
    ASSERT_EQ(w.txtEmod->text(), QStringLiteral("98"));
  };
  chooseSecondBrass();
  editMaterials(w, [](EditMaterial& e) {
    addInEditor(e, "Aluminium", "6082", "70", "260", "10153", "37710");
    e.cmdApply->click();
  });
  ASSERT_EQ(w.lstMat->RowCount(), 5);
  ASSERT_GE(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.lstMat->CellText(w.lstMat->ListIndex(), 2), QStringLiteral("98"));
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("98"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("251"));

  // A later Cancel reads nothing again and keeps the choice too.
  chooseSecondBrass();
  editMaterials(w, [](EditMaterial& e) { e.cmdCancel->click(); });
  ASSERT_GE(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.lstMat->CellText(w.lstMat->ListIndex(), 2), QStringLiteral("98"));
  EXPECT_EQ(w.txtMaxS->text(), QStringLiteral("251"));
  EXPECT_TRUE(errorReports.empty());
}

TEST_F(MaterialButtonTest, AfterApplyARemovedMaterialLeavesNothingSelected) {
  writeIni(storedSettings());
  writeList(kList);
  LifeWindow& w = open();
  w.lstMat->setListIndex(1);  // Brass
  editMaterials(w, [](EditMaterial& e) {
    e.lstMat->setListIndex(1);  // Brass in the editor too
    e.cmdRemove->click();
    e.cmdApply->click();
  });
  EXPECT_EQ(w.lstMat->RowCount(), 2);
  EXPECT_EQ(w.lstMat->ListIndex(), -1);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("97"));
}

TEST_F(MaterialButtonTest, TheStoredMaterialIsItsPlaceInTheFileWhateverOrderTheListShows) {
  writeIni(storedSettings());
  writeList(kList);
  LifeWindow& w = open();
  w.lstMat->setColumnSortDirection(0, Qt::DescendingOrder);
  w.lstMat->setSortingColumn(0);
  w.lstMat->Sort();  // Titanium, Steel, Brass
  ASSERT_EQ(w.lstMat->CellText(0, 0), QStringLiteral("Titanium"));
  w.lstMat->setListIndex(0);
  // A unit switch refills the list and keeps both the order and the material.
  ASSERT_TRUE(w.menuItem(QStringLiteral("SettingsImperial")));
  w.menuItem(QStringLiteral("SettingsImperial"))->trigger();
  EXPECT_EQ(w.lstMat->CellText(0, 0), QStringLiteral("Titanium"));
  EXPECT_EQ(w.lstMat->ListIndex(), 0);
  EXPECT_EQ(w.txtEmod->text(), QStringLiteral("16530"));
  w.close();
  EXPECT_EQ(readIni()["SelectedMaterial"], 2);
  LifeWindow& again = restart();
  EXPECT_EQ(again.lstMat->CellText(again.lstMat->ListIndex(), 0), QStringLiteral("Titanium"));
}

// However the editor closes, the focus goes where a calculation leaves it:
// the material list. The space bar then calculates while Calculate is on and
// does nothing otherwise; it never opens the editor again.
TEST_F(MaterialButtonTest, SpaceAfterTheEditorClosesCalculatesOrDoesNothing) {
  writeIni(storedSettings());
  writeList(kList);
  LifeWindow& w = open();
  ASSERT_TRUE(TestSupport::showActive(&w));
  const struct {
    const char* name;
    std::function<void(EditMaterial&)> close;
  } closings[] = {
      {"Apply",
       [](EditMaterial& e) {
         e.cmdApply->setEnabled(true);
         e.cmdApply->click();
       }},
      {"Cancel", [](EditMaterial& e) { e.cmdCancel->click(); }},
      {"Escape", [](EditMaterial& e) { QTest::keyClick(e.lstMat, Qt::Key_Escape); }},
      {"CloseBox", [](EditMaterial& e) { e.close(); }},
  };
  int openings = 0;
  for (const auto& closing : closings) {
    for (const bool calculateOn : {true, false}) {
      SCOPED_TRACE(std::string(closing.name) + (calculateOn ? ", Calculate on" : ", Calculate off"));
      w.txtD1->setText(w.txtD1->text() == QStringLiteral("7") ? QStringLiteral("8") : QStringLiteral("7"));
      if (!calculateOn) w.cmdCalculate->click();
      ASSERT_EQ(w.cmdCalculate->isEnabled(), calculateOn);
      const QString stress = w.ResultStress->text();
      const int row = w.lstMat->ListIndex();

      // The Material button, reached by the keyboard and pressed by the
      // space bar.
      w.cmdMaterial->setFocus(Qt::TabFocusReason);
      openings = 0;
      EditMaterial::setDriverForTesting([&](EditMaterial& e) {
        ++openings;
        closing.close(e);
      });
      QTest::keyClick(w.cmdMaterial, Qt::Key_Space);
      ASSERT_EQ(openings, 1);
      EXPECT_EQ(w.focusWidget(), w.lstMat);
      ASSERT_TRUE(TestSupport::showActive(&w));
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      EXPECT_EQ(focus, w.lstMat);

      QTest::keyClick(focus, Qt::Key_Space);
      EXPECT_EQ(openings, 1) << "the editor opened again";
      EXPECT_FALSE(w.cmdCalculate->isEnabled());
      if (calculateOn) {
        EXPECT_EQ(stress, QStringLiteral("-"));
        EXPECT_NE(w.ResultStress->text(), QStringLiteral("-"));
      } else {
        EXPECT_EQ(w.ResultStress->text(), stress);
      }
      EXPECT_EQ(w.lstMat->ListIndex(), row);
    }
  }
  EXPECT_TRUE(errorReports.empty());
}

// ---- what a click in the editor loads ----

TEST_F(MaterialButtonTest, EveryClickedRowLoadsAndChangeKeepsEveryOtherMaterial) {
  writeIni(storedSettings());  // the built-in list: no list file yet
  LifeWindow& w = open();
  const auto fields = [](const EditMaterial& e) {
    return QStringList{e.txtName->text(), e.txtCode->text(),    e.txtEmod->text(),
                       e.txtMaxS->text(), e.txtEmodImp->text(), e.txtMaxSImp->text()};
  };
  editMaterials(w, [&](EditMaterial& e) {
    MyDesktopListBox& list = *e.lstMat;
    TestSupport::clickRow(list, 0);
    ASSERT_EQ(fields(e), (QStringList{"Aluminum", "5052-H32 HV=68", "70.3", "193", "10200", "28000"}));
    e.txtName->setText(QStringLiteral("AAA Test"));
    e.txtCode->setText(QStringLiteral("X1"));
    e.cmdAdd->click();
    ASSERT_EQ(list.CellText(0, 0), QStringLiteral("AAA Test"));
    // The fields are empty and so is the highlight: any row, the one
    // selected before included, loads on a click.
    EXPECT_EQ(list.ListIndex(), -1);
    TestSupport::clickRow(list, 1);
    EXPECT_EQ(fields(e), (QStringList{"Aluminum", "5052-H32 HV=68", "70.3", "193", "10200", "28000"}));
    TestSupport::clickRow(list, 0);
    EXPECT_EQ(fields(e), (QStringList{"AAA Test", "X1", "70.3", "193", "10200", "28000"}));

    // "Yield S." twice: the strongest first, then a click on it.
    TestSupport::clickHeading(list, 3);
    TestSupport::clickHeading(list, 3);
    TestSupport::clickRow(list, 0);
    EXPECT_EQ(fields(e), (QStringList{"Tool Steel", "AISI 440C HV=620", "200", "1900", "29000", "275570"}));
    e.txtCode->setText(QStringLiteral("AISI 440C HV=640"));
    e.cmdChange->click();
    e.cmdApply->click();
  });
  const QByteArray written = TestSupport::readBytes(listPath());
  EXPECT_EQ(written.count('\n'), 17) << written.toStdString();  // the header and 17 materials
  EXPECT_TRUE(written.contains("\nTool Steel,AISI 440C HV=640,200,1900,29000,275570")) << written.toStdString();
  EXPECT_TRUE(written.contains("\nAAA Test,X1,70.3,193,10200,28000\n")) << written.toStdString();
  EXPECT_TRUE(written.contains("\nAluminum,5052-H32 HV=68,70.3,193,10200,28000\n")) << written.toStdString();
  EXPECT_TRUE(errorReports.empty());
}

// ---- Load Example ----

struct ExampleCase {
  const char* name;
  bool metric;
  const char* locale;
  bool emptyList;
  std::vector<const char*> shown;  // D1, D2, H, T, L, dZ, Emod, MaxStress
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.name; }

class LoadExampleTest : public LifecycleTest, public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(LoadExampleTest, TheExampleOfTheUnitSystemWithTheFirstMaterialOfTheList) {
  const ExampleCase& c = GetParam();
  TestSupport::ScopedLocale locale(QString::fromLatin1(c.locale));
  MySettings::Document stored = storedSettings();
  stored["Metric"] = c.metric;
  stored["SelectedMaterial"] = 0;  // the first row is selected already
  writeIni(stored);
  if (c.emptyList) {
    ASSERT_TRUE(QDir().mkpath(settingsFolder()));
    TestSupport::writeBytes(settingsFolder() + QStringLiteral("/MatList.csv"), "Name,Code,E,S,Eksi,Spsi\n");
  }
  LifeWindow& w = open();
  w.txtEmod->setText(QStringLiteral("1"));
  w.txtMaxS->setText(QStringLiteral("2"));
  w.cmdCalculate->click();
  w.cmdLoadExample->click();
  const QList<QLineEdit*> fields = {w.txtD1, w.txtD2, w.txtH, w.txtT, w.txtL, w.txtDZ, w.txtEmod, w.txtMaxS};
  for (int i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i]->text(), QString::fromLatin1(c.shown[size_t(i)])) << fields[i]->objectName().toStdString();
  }
  EXPECT_EQ(w.lstMat->ListIndex(), c.emptyList ? -1 : 0);
  EXPECT_TRUE(w.cmdCalculate->isEnabled());
  EXPECT_TRUE(errorReports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadExampleTest,
    ::testing::Values(
        ExampleCase{"Metric", true, "en_US", false, {"7", "7", "0.5", "20", "30", "0.25", "70.3", "193"}},
        ExampleCase{"Imperial", false, "en_US", false, {"275", "275", "20", "900", "1200", "10", "10200", "28000"}},
        ExampleCase{"MetricEmptyList", true, "en_US", true, {"7", "7", "0.5", "20", "30", "0.25", "210", "315"}},
        ExampleCase{
            "ImperialEmptyList", false, "en_US", true, {"275", "275", "20", "900", "1200", "10", "30400", "43500"}},
        ExampleCase{"MetricGerman", true, "de_DE", false, {"7", "7", "0,5", "20", "30", "0,25", "70,3", "193"}}),
    [](const ::testing::TestParamInfo<ExampleCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lifecycle
