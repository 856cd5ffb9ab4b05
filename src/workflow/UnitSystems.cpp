// The two unit systems of the main window: the unit texts of its labels and
// value fields, and the menu actions that switch between metric and imperial.
// A switch converts no typed number; only a selected material row brings its
// values in the new units back into the material fields.

#include <QAction>
#include <QLabel>

#include "common/Globals.h"
#include "common/MyDesktopListBox.h"
#include "common/MySettings.h"
#include "mainwindow/OrvalinMain.h"
#include "model/NumTextFieldDimension.h"
#include "model/NumTextFieldYieldStress.h"
#include "model/NumTextFieldYoungsMod.h"
#include "model/ResultTextFieldForce.h"
#include "model/ResultTextFieldRotation.h"
#include "model/ResultTextFieldStiffness.h"
#include "model/ResultTextFieldStress.h"

void OrvalinMain::ApplyUnitLabels() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.ApplyUnitLabels"), [&](int&) {
    ApplyResultUnits();
    for (QLabel* label : lblMM) label->setText(UnitDimension);
    ApplyInputFieldUnits();
    ApplyResultFieldUnits();
  });
}

void OrvalinMain::ApplyResultUnits() {
  if (isMetric) {
    UnitDimension = QStringLiteral("mm");
    UnitLinearStiffness = QStringLiteral("N/m");
    UnitRotationStiffness = QStringLiteral("Nm/rad");
    UnitStress = QStringLiteral("MPa");
    UnitForce = QStringLiteral("N");
    UnitYoungsMod = QStringLiteral("GPa");
  } else {
    UnitDimension = QStringLiteral("mil");
    UnitLinearStiffness = QStringLiteral("Lbf/ft");
    UnitRotationStiffness = QStringLiteral("Lbf.ft/rad");
    UnitStress = QStringLiteral("psi");
    UnitForce = QStringLiteral("Lbf");
    UnitYoungsMod = QStringLiteral("ksi");
  }
}

void OrvalinMain::ApplyInputFieldUnits() {
  for (NumTextFieldDimension* field : {txtD1, txtD2, txtH, txtL, txtT, txtDZ}) field->Unit = UnitDimension;
  txtEmod->Unit = UnitYoungsMod;
  txtMaxS->Unit = UnitStress;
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
  for (ResultTextFieldStiffness* field : {ResultCx, ResultCy, ResultCz, ResultCs}) field->Unit = UnitLinearStiffness;
  for (ResultTextFieldStiffness* field : {ResultCxx, ResultCyy, ResultCzz}) field->Unit = UnitRotationStiffness;
  ResultForce->Unit = UnitForce;
  ResultStress->Unit = UnitStress;
  ResultRotation->Unit = QStringLiteral("mrad");
  if (AllPrefs == nullptr) throw Globals::NilObjectException("The main window has no settings");
  ResultForce->isUnitSystemSI = AllPrefs->Metric;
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
        AllPrefs->Metric = metric;
        isMetric = metric;
        ApplyUnitLabels();

        const int row = lstMat->ListIndex();
        const qint64 material = row > -1 ? lstMat->RowTag(row) : -1;
        FillMatlist(lstMat);  // from the list text held; the file is not read again
        if (lstMat->SortingColumn() >= 0) lstMat->Sort();  // in the order the user chose
        // The same material, whose values in the new units replace the
        // material fields.
        if (material > -1) lstMat->setListIndex(lstMat->RowWithTag(material));

        // Results computed in the old units must not stand beside the new
        // unit labels.
        ShowNilResult();
        return true;
      },
      false);
}
