#pragma once

#include <QString>

#include "editor/EditMaterial.h"
#include "editor/MaterialTextField.h"
#include "widgets/NumTextField.h"

// The user types a material into the material editor's fields: its name,
// code, and values in GPa, MPa, ksi and psi.
inline void fillEditorFields(EditMaterial& e, const QString& name, const QString& code, const QString& gpa,
                             const QString& mpa, const QString& ksi, const QString& psi) {
  e.txtName->setText(name);
  e.txtCode->setText(code);
  e.txtEmod->setText(gpa);
  e.txtMaxS->setText(mpa);
  e.txtEmodImp->setText(ksi);
  e.txtMaxSImp->setText(psi);
}
