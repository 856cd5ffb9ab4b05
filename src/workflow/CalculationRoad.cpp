// The calculation road of the main window: an input change makes the shown
// results stale, the Calculate button or the space bar calculates, and the
// results are shown with the colours that mark a design outside the formulas'
// range, a deflection too large for the lever and a stress above the limit.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include "core/Globals.h"
#include "mainwindow/OrvalinMain.h"
#include "model/theHinge.h"
#include "widgets/FormColours.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextFieldDimension.h"
#include "widgets/NumTextFieldYieldStress.h"
#include "widgets/NumTextFieldYoungsMod.h"
#include "widgets/ResultTextField.h"
#include "widgets/ResultTextFieldForce.h"
#include "widgets/ResultTextFieldRotation.h"
#include "widgets/ResultTextFieldStiffness.h"
#include "widgets/ResultTextFieldStress.h"

namespace {

const QColor& kValidBackground = FormColours::kResultBackground;
const QColor& kInvalidBackground = FormColours::kInvalidBackground;
const QColor& kLimitText = FormColours::kWarningRed;
const QColor& kNormalText = FormColours::kBlack;

}  // namespace

// ---- Input changes: the results shown no longer belong to the inputs ----

void OrvalinMain::txtEmod_TextChanged() { ShowNilResult(); }
void OrvalinMain::txtD1_TextChanged() { ShowNilResult(); }
void OrvalinMain::txtD2_TextChanged() { ShowNilResult(); }
void OrvalinMain::txtH_TextChanged() { ShowNilResult(); }
void OrvalinMain::txtT_TextChanged() { ShowNilResult(); }
void OrvalinMain::txtL_TextChanged() { ShowNilResult(); }
void OrvalinMain::txtDZ_TextChanged() { ShowNilResult(); }

void OrvalinMain::ShowNilResult() {
  // The text only: the field keeps the SI value of its last display.
  for (const ResultRow& row : mResultRows) row.field->setText(QStringLiteral("-"));
  cmdCalculate->setEnabled(true);
  bDoCalculations = true;
  lblNonValidFlexure->setVisible(false);
}

// ---- The three ways to calculate ----

void OrvalinMain::cmdCalculate_Pressed() {
  ShowResults();
  DisableCalculate();
}

void OrvalinMain::DisableCalculate() {
  // A disabled button gives up the focus, and Qt hands it to the next
  // control in the tab order as if by Tab: a text field reached that way
  // selects its whole text, and Ctrl+C would copy that text instead of the
  // report. The material list, which has the focus at opening, takes it.
  if (focusWidget() == cmdCalculate) lstMat->setFocus(Qt::OtherFocusReason);
  cmdCalculate->setEnabled(false);
}

void OrvalinMain::txtEmod_KeyUp(int key) { CalculateIfShortcutSpacebar(key); }
void OrvalinMain::txtD1_KeyUp(int key) { CalculateIfShortcutSpacebar(key); }
void OrvalinMain::txtD2_KeyUp(int key) { CalculateIfShortcutSpacebar(key); }
void OrvalinMain::txtH_KeyUp(int key) { CalculateIfShortcutSpacebar(key); }
void OrvalinMain::txtT_KeyUp(int key) { CalculateIfShortcutSpacebar(key); }
void OrvalinMain::txtL_KeyUp(int key) { CalculateIfShortcutSpacebar(key); }
void OrvalinMain::txtDZ_KeyUp(int key) { CalculateIfShortcutSpacebar(key); }

void OrvalinMain::CalculateIfShortcutSpacebar(int key) {
  if (key == Qt::Key_Space && bDoCalculations) ShowResults();
}

bool OrvalinMain::Event_KeyDown(const QString& keyText) {
  if (keyText != QLatin1String(" ")) return false;
  if (!cmdCalculate->isEnabled()) return false;
  bDoCalculations = true;
  ShowResults();
  DisableCalculate();
  return false;
}

// How one press of the space bar becomes exactly one calculation:
// - In one of the seven input fields the field refuses the blank on key-down
//   and accepts the press, so it never travels on to the window; only its
//   release calculates (txt..._KeyUp). The release then travels on to the
//   window, which does nothing with releases.
// - A control that takes the space bar as its own key (a push button clicks,
//   the result fields and the maximum-stress field swallow it) keeps the
//   press from the window too; a focused Calculate button therefore
//   calculates once, through its click.
// - Every other press travels up to the window's keyPressEvent, except in
//   the material list, which would use it to select its current row and to
//   search; the window's filter takes it from the list first.
void OrvalinMain::keyPressEvent(QKeyEvent* event) {
  Event_KeyDown(event->text());
  // Never reported as handled: the press goes on as Qt would pass it.
  QMainWindow::keyPressEvent(event);
}

bool OrvalinMain::SpaceBarFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Space) return false;

  if (event->type() == QEvent::KeyPress && watched == lstMat) {
    const bool calculates = cmdCalculate->isEnabled();
    Event_KeyDown(key->text());
    // After a calculation the list must not go on to select its current row:
    // that could load a material and clear the results just shown. Without
    // a calculation the list keeps its own use of the key.
    return calculates;
  }

  // A held space bar repeats its release; one press calculates once.
  const QObject* inputs[] = {txtEmod, txtD1, txtD2, txtH, txtT, txtL, txtDZ};
  if (event->type() == QEvent::KeyRelease && key->isAutoRepeat() &&
      std::find(std::begin(inputs), std::end(inputs), watched) != std::end(inputs)) {
    return true;
  }
  return false;
}

// ---- Calculation and display ----

theHinge& OrvalinMain::Hinge() {
  if (!GatSchar) {
    GatSchar = std::make_unique<theHinge>();
    GatSchar->Constructor();
  }
  return *GatSchar;
}

void OrvalinMain::ShowResults() {
  Globals::HandledVoid(QStringLiteral("OrvalinMain.ShowResults"), [&](int&) {
    theHinge& hinge = Hinge();
    hinge.GetDimensionsAndMaterial(*this);
    for (const ResultRow& row : mResultRows) row.field->ShowResult((hinge.*row.value)());
    lblN->setText(ResultForce->UnitLabel());
    SetResultColors();
    SetMaxRotationColors();
    SetMaxStressColor();
    DisableCalculate();
  });
}

bool OrvalinMain::isValidResults() const {
  if (!GatSchar) return true;
  if (GatSchar->WebTooThick()) return false;
  // Inputs such as a negative diameter give results that are no finite
  // number (NaN or infinity); such a design is outside the formulas' range
  // as much as a thick web is, whatever its ratio says.
  const theHinge& hinge = *GatSchar;
  for (const double result : {hinge.Cx(), hinge.Cy(), hinge.Cz(), hinge.Cs(), hinge.Cxx(), hinge.Cyy(), hinge.Czz(),
                              hinge.Force(), hinge.Stress()}) {
    if (!std::isfinite(result)) return false;
  }
  return true;
}

void OrvalinMain::SetResultColors() {
  const bool valid = isValidResults();
  if (!valid) lblNonValidFlexure->setVisible(true);
  for (const ResultRow& row : mResultRows) {
    // A result that is no number ("NaN", "Inf") is never shown as valid,
    // whatever the design's ratio says. Otherwise the rotation field keeps
    // its own background: the range of the formulas is about the nine
    // others.
    const bool number = std::isfinite(row.field->MetricSIvalue);
    const bool shownValid = number && (valid || row.field == ResultRotation);
    SetColour(row.field, QPalette::Base, shownValid ? kValidBackground : kInvalidBackground);
  }
}

void OrvalinMain::SetMaxRotationColors() {
  const QColor colour = Hinge().DeflectionTooLarge() ? kLimitText : kNormalText;
  SetColour(txtL, QPalette::Text, colour);
  SetColour(txtDZ, QPalette::Text, colour);
}

void OrvalinMain::SetMaxStressColor() {
  const double maxStress = txtMaxS->MetricSIvalue();
  const QColor colour = Hinge().StressAboveMaximum(maxStress) ? kLimitText : kNormalText;
  SetColour(txtMaxS, QPalette::Text, colour);
}

// ---- Clear Input ----

void OrvalinMain::cmdClearAllInput_Pressed() {
  for (const InputRow& row : mInputRows) row.field->setText(QString());
  mMaterials.Select(-1);
  DisableCalculate();
}
