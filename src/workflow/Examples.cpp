// The example hinge of the Load Example button: the six dimensions of the
// current unit system and the first material of the list.

#include "core/MySettings.h"
#include "mainwindow/OrvalinMain.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"

OrvalinMain::ExampleValues OrvalinMain::MetricExample() {
  return {{QStringLiteral("D1"), 7},     {QStringLiteral("D2"), 7},         {QStringLiteral("H"), 0.5},
          {QStringLiteral("L"), 30},     {QStringLiteral("T"), 20},         {QStringLiteral("dZ"), 0.25},
          {QStringLiteral("Emod"), 210}, {QStringLiteral("MaxStress"), 315}};
}

OrvalinMain::ExampleValues OrvalinMain::ImperialExample() {
  return {{QStringLiteral("D1"), 275},     {QStringLiteral("D2"), 275},         {QStringLiteral("H"), 20},
          {QStringLiteral("L"), 1200},     {QStringLiteral("T"), 900},          {QStringLiteral("dZ"), 10},
          {QStringLiteral("Emod"), 30400}, {QStringLiteral("MaxStress"), 43500}};
}

void OrvalinMain::cmdLoadExample_Pressed() { LoadFlexureExample(); }

void OrvalinMain::LoadFlexureExample() {
  const bool metric = AllPrefs != nullptr ? AllPrefs->Metric : isMetric;
  const ExampleValues example = metric ? MetricExample() : ImperialExample();
  const auto shown = [&](const char* key) {
    return USnum2LocaleNumString(QString::number(example.at(QString::fromLatin1(key)), 'g', 17));
  };
  txtD1->setText(shown("D1"));
  txtD2->setText(shown("D2"));
  txtH->setText(shown("H"));
  txtT->setText(shown("T"));
  txtL->setText(shown("L"));
  txtDZ->setText(shown("dZ"));
  if (lstMat->RowCount() > 0) {
    // The first row as the list shows it gives the material values, also
    // when it is selected already.
    mMaterials.Select(0);
  } else {
    txtEmod->setText(shown("Emod"));
    txtMaxS->setText(shown("MaxStress"));
  }
}
