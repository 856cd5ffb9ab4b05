// The two unit systems of the main window: the unit texts of its labels and
// value fields, and the menu actions that switch between metric and imperial.
// A switch converts no typed number; only a selected material row brings its
// values in the new units back into the material fields. The modulus and
// stress the settings hold follow into the new units with the stored
// material they belong to.

#include <QAction>
#include <QLabel>

#include "common/MaterialSelection.h"
#include "core/Globals.h"
#include "core/MySettings.h"
#include "mainwindow/OrvalinMain.h"
#include "model/Units.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/ResultTextFieldForce.h"
#include "widgets/ResultTextFieldRotation.h"
#include "widgets/ResultTextFieldStiffness.h"
#include "widgets/ResultTextFieldStress.h"

void OrvalinMain::ApplyUnitLabels() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.ApplyUnitLabels"), [&](int&) {
    ApplyResultUnits();
    for (QLabel* label : lblMM) label->setText(UnitDimension);
    ApplyInputFieldUnits();
    ApplyResultFieldUnits();
  });
}

void OrvalinMain::ApplyResultUnits() {
  using Units::Quantity;
  UnitDimension = Units::Label(Quantity::Length, isMetric);
  UnitLinearStiffness = Units::Label(Quantity::LinearStiffness, isMetric);
  UnitRotationStiffness = Units::Label(Quantity::RotationalStiffness, isMetric);
  UnitStress = Units::Label(Quantity::Stress, isMetric);
  UnitForce = Units::Label(Quantity::Force, isMetric);
  UnitYoungsMod = Units::Label(Quantity::YoungsModulus, isMetric);
}

void OrvalinMain::ApplyInputFieldUnits() {
  for (const InputRow& row : mInputRows) row.field->Unit = Units::Label(row.quantity, isMetric);
  lblMpa[0]->setText(UnitStress);
  lblMpa[1]->setText(UnitStress);
  lblGpa->setText(UnitYoungsMod);
  // Also drops the "k" that a calculation in thousands put there.
  lblN->setText(UnitForce);
}

void OrvalinMain::ApplyResultFieldUnits() {
  for (std::size_t i = 0; i < lblNm_rad.size(); ++i) {
    lblN_m[i]->setText(UnitLinearStiffness);
    lblNm_rad[i]->setText(UnitRotationStiffness);
  }
  lblN_m[3]->setText(UnitLinearStiffness);
  for (const ResultRow& row : mResultRows) row.field->Unit = Units::Label(row.quantity, isMetric);
  if (AllPrefs == nullptr) throw Globals::NilObjectException("The main window has no settings");
  ResultForce->isUnitSystemSI = AllPrefs->Metric;
}

void OrvalinMain::StoreValuesOfRow(int row, bool modulus, bool stress) {
  if (AllPrefs == nullptr || row < 0) return;
  if (modulus) MySettings::SetInputFromFieldText(AllPrefs->Emod, lstMat->CellText(row, 2));
  if (stress) MySettings::SetInputFromFieldText(AllPrefs->MaxStress, lstMat->CellText(row, 3));
}

bool OrvalinMain::_SettingsMetric_Action() {
  return ChooseUnitSystem(true, QStringLiteral("OrvalinMain.SettingsMetric"));
}

bool OrvalinMain::_SettingsImperial_Action() {
  return ChooseUnitSystem(false, QStringLiteral("OrvalinMain.SettingsImperial"));
}

bool OrvalinMain::ChooseUnitSystem(bool metric, const QString& location) {
  return Globals::Handled<bool>(
      location,
      [&](int&) {
        // The two items are one choice: the chosen one carries the mark,
        // also when it carried it already.
        menuItem(QStringLiteral("SettingsMetric"))->setChecked(metric);
        menuItem(QStringLiteral("SettingsImperial"))->setChecked(!metric);
        if (AllPrefs == nullptr) throw Globals::NilObjectException("The main window has no settings");
        if (AllPrefs->Metric == metric && isMetric == metric) return true;  // nothing to switch
        const bool storedMetric = AllPrefs->Metric;
        AllPrefs->Metric = metric;
        isMetric = metric;
        ApplyUnitLabels();

        const qint64 material = mMaterials.Place();
        FillMatlist(lstMat);  // from the list text held, in the order the user chose; the file is not read again
        // The same material, whose values in the new units replace the
        // material fields.
        if (material > -1) mMaterials.SelectPlace(material);
        // The modulus and stress the settings hold, brought into the units
        // just chosen: the next start shows them in the units the settings
        // then hold, also when this run does not store its own inputs (Save
        // on Exit off). Where the list holds the stored material, they become
        // its values in the new units, as the switch shows them for it.
        // Without it they keep their digits, as the fields do that show them
        // without a row: the next start shows what the switch showed.
        // Nothing typed in this run enters the settings.
        if (storedMetric != metric) StoreValuesOfRow(StoredMaterialRow(), true, true);

        // Results computed in the old units must not stand beside the new
        // unit labels.
        ShowNilResult();
        return true;
      },
      false);
}
