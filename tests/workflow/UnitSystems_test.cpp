#include <QAction>
#include <QFileInfo>
#include <cmath>
#include <ostream>

#include "CalculationFixture.h"

// Readable failure messages for texts.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace calculation {
namespace {

// What one unit system shows and sets.
struct UnitsCase {
  const char* name;
  bool metric;
  const char* dimension;
  const char* youngsMod;
  const char* stress;
  const char* force;
  const char* linearStiffness;
  const char* rotationStiffness;
};

const UnitsCase kMetric{"Metric", true, "mm", "GPa", "MPa", "N", "N/m", "Nm/rad"};
const UnitsCase kImperial{"Imperial", false, "mil", "ksi", "psi", "Lbf", "Lbf/ft", "Lbf.ft/rad"};

void PrintTo(const UnitsCase& c, std::ostream* os) { *os << c.name; }

class UnitSystemTest : public CalculationTest {
 protected:
  QAction* item(const char* name) const { return w->menuItem(QString::fromLatin1(name)); }

  void choose(const char* name) { item(name)->trigger(); }

  // Every unit label and every field unit of the window in the given system.
  void expectUnits(const UnitsCase& u) {
    SCOPED_TRACE(u.name);
    const QString dimension = QString::fromLatin1(u.dimension);
    for (std::size_t i = 0; i < w->lblMM.size(); ++i) EXPECT_EQ(w->lblMM[i]->text(), dimension) << "lblMM " << i;
    for (NumTextFieldDimension* f : {w->txtD1, w->txtD2, w->txtH, w->txtT, w->txtL, w->txtDZ}) {
      EXPECT_EQ(f->Unit, dimension) << f->objectName().toStdString();
    }
    EXPECT_EQ(w->txtEmod->Unit, QString::fromLatin1(u.youngsMod));
    EXPECT_EQ(w->lblGpa->text(), QString::fromLatin1(u.youngsMod));
    EXPECT_EQ(w->txtMaxS->Unit, QString::fromLatin1(u.stress));
    EXPECT_EQ(w->lblMpa[0]->text(), QString::fromLatin1(u.stress));
    EXPECT_EQ(w->lblMpa[1]->text(), QString::fromLatin1(u.stress));
    EXPECT_EQ(w->ResultStress->Unit, QString::fromLatin1(u.stress));
    EXPECT_EQ(w->lblN->text(), QString::fromLatin1(u.force));
    EXPECT_EQ(w->ResultForce->Unit, QString::fromLatin1(u.force));
    EXPECT_EQ(w->ResultForce->isUnitSystemSI, u.metric);
    for (QLabel* l : w->lblN_m) EXPECT_EQ(l->text(), QString::fromLatin1(u.linearStiffness));
    for (ResultTextFieldStiffness* f : {w->ResultCx, w->ResultCy, w->ResultCz, w->ResultCs}) {
      EXPECT_EQ(f->Unit, QString::fromLatin1(u.linearStiffness)) << f->objectName().toStdString();
    }
    for (QLabel* l : w->lblNm_rad) EXPECT_EQ(l->text(), QString::fromLatin1(u.rotationStiffness));
    for (ResultTextFieldStiffness* f : {w->ResultCxx, w->ResultCyy, w->ResultCzz}) {
      EXPECT_EQ(f->Unit, QString::fromLatin1(u.rotationStiffness)) << f->objectName().toStdString();
    }
    // The rotation keeps its unit in both systems.
    EXPECT_EQ(w->ResultRotation->Unit, QStringLiteral("mrad"));
    EXPECT_EQ(w->lblmrad->text(), QStringLiteral("mrad"));
    // The system itself: menu marks, setting and window agree.
    EXPECT_EQ(item("SettingsMetric")->isChecked(), u.metric);
    EXPECT_EQ(item("SettingsImperial")->isChecked(), !u.metric);
    EXPECT_EQ(MySettings::getInstance().Metric, u.metric);
    EXPECT_EQ(w->metric(), u.metric);
  }
};

class ApplyUnitLabels : public UnitSystemTest, public ::testing::WithParamInterface<UnitsCase> {};

TEST_P(ApplyUnitLabels, LabelsEveryUnitAndSetsEveryFieldUnit) {
  w->prepare(GetParam().metric);
  expectUnits(GetParam());
  EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Systems, ApplyUnitLabels, ::testing::Values(kMetric, kImperial),
                         [](const auto& info) { return std::string(info.param.name); });

// A switch with a material selected: the row is selected again and brings
// its values in the new units; typed digits stay; results are cleared.
TEST_F(UnitSystemTest, SwitchingReselectsTheMaterialInTheNewUnits) {
  w->fillMaterials();
  const int row = 9;  // Stainless steel AISI 304: 193 GPa, 215 MPa; 28000 ksi, 31200 psi
  w->lstMat->setListIndex(row);
  ASSERT_EQ(w->txtEmod->text(), QStringLiteral("193"));
  ASSERT_EQ(w->txtMaxS->text(), QStringLiteral("215"));
  setInputs({"7", "7", "0.25", "0.5", "30", "20", "193", "215"});
  QTest::keyClicks(w->txtL, QStringLiteral("5"));  // 305
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  ASSERT_FALSE(w->cmdCalculate->isEnabled());

  const struct {
    const char* item;
    const UnitsCase& units;
    const char* youngsMod;
    const char* maxStress;
  } steps[] = {{"SettingsImperial", kImperial, "28000", "31200"}, {"SettingsMetric", kMetric, "193", "215"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.item);
    choose(s.item);
    expectUnits(s.units);
    EXPECT_EQ(w->lstMat->RowCount(), 16);
    EXPECT_EQ(w->lstMat->ListIndex(), row);
    EXPECT_EQ(w->lstMat->CellText(row, 2), QString::fromLatin1(s.youngsMod));
    EXPECT_EQ(w->txtEmod->text(), QString::fromLatin1(s.youngsMod));
    EXPECT_EQ(w->txtMaxS->text(), QString::fromLatin1(s.maxStress));
    EXPECT_EQ(w->txtL->text(), QStringLiteral("305"));
    EXPECT_EQ(w->txtD1->text(), QStringLiteral("7"));
    EXPECT_EQ(resultTexts(), dashes());
    EXPECT_TRUE(w->cmdCalculate->isEnabled());
    // Calculate again so the next switch has results to clear.
    QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  }
  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Without a selected material nothing typed changes, the results are
// cleared all the same, and the next calculation reads the digits in the new
// units.
TEST_F(UnitSystemTest, SwitchingWithoutAMaterialKeepsTheTypedDigits) {
  setInputs({"7", "7", "5", "3", "30", "200", "210", "20000"});
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  ASSERT_EQ(w->lblN->text(), QStringLiteral("kN"));

  choose("SettingsImperial");
  expectUnits(kImperial);  // lblN "Lbf": the "k" of the last force is gone
  EXPECT_EQ(w->txtD1->text(), QStringLiteral("7"));
  EXPECT_EQ(w->txtEmod->text(), QStringLiteral("210"));
  EXPECT_EQ(w->txtMaxS->text(), QStringLiteral("20000"));
  EXPECT_EQ(resultTexts(), dashes());
  EXPECT_TRUE(w->cmdCalculate->isEnabled());

  // 7 mil is 0.1778 mm: every length and the modulus are read anew.
  setInputs(workedExample());
  QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
  EXPECT_EQ(w->lblN->text(), QStringLiteral("Lbf"));
  EXPECT_DOUBLE_EQ(w->UserInputD1(), 7 * 2.54e-05);
  EXPECT_DOUBLE_EQ(w->UserInputEmod(), std::trunc(210 * 6894757.29316836));
  EXPECT_DOUBLE_EQ(w->UserInputYieldStress(), 300 * 6894.75729316836);
}

// The two items are one choice: choosing the checked one keeps the system
// and leaves everything shown as it was.
TEST_F(UnitSystemTest, ChoosingTheCheckedSystemAgainKeepsIt) {
  for (const UnitsCase* u : {&kMetric, &kImperial}) {
    SCOPED_TRACE(u->name);
    w->prepare(u->metric);
    setInputs(workedExample());
    QTest::mouseClick(w->cmdCalculate, Qt::LeftButton);
    const QStringList shown = resultTexts();
    const QString force = w->lblN->text();

    choose(u->metric ? "SettingsMetric" : "SettingsImperial");
    expectUnits(*u);
    EXPECT_EQ(resultTexts(), shown);
    EXPECT_EQ(w->lblN->text(), force);
    EXPECT_FALSE(w->cmdCalculate->isEnabled());
  }
}

TEST_F(UnitSystemTest, TheSwitchWritesNoSettingsFile) {
  choose("SettingsImperial");
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(MySettings::kSettingsFileName())));
}

TEST_F(UnitSystemTest, ErrorsAreReportedUnderTheirOwnLocation) {
  w->forgetSettings();

  w->applyUnitLabels();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("'OrvalinMain.ApplyUnitLabels' was caught.")))
      << messages[0].toStdString();

  const struct {
    bool (CalcWindow::*action)();
    const char* location;
    bool metric;
  } actions[] = {{&CalcWindow::chooseImperial, "'OrvalinMain.SettingsImperial' was caught.", false},
                 {&CalcWindow::chooseMetric, "'OrvalinMain.SettingsMetric' was caught.", true}};
  for (const auto& a : actions) {
    messages.clear();
    EXPECT_FALSE((w.get()->*a.action)());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromLatin1(a.location))) << messages[0].toStdString();
    // The marks were set before the error.
    EXPECT_EQ(item("SettingsMetric")->isChecked(), a.metric);
  }
}

}  // namespace
}  // namespace calculation
