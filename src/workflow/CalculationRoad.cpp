// The calculation road of the main window: an input change makes the shown
// results stale, the Calculate button or the space bar calculates, and the
// results are shown with the colours that mark a design outside the formulas'
// range, a deflection too large for the lever and a stress above the limit.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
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
  mResultsCurrent = false;
  cmdCalculate->setEnabled(true);
  bDoCalculations = true;
  lblNonValidFlexure->setVisible(false);
}

// The maximum stress is no input of the calculation, so a change of it
// leaves the results shown. Their stress is compared with the new limit at
// once, as a calculation would: no colour says the opposite of the limit
// beside it.
void OrvalinMain::txtMaxS_TextChanged() {
  if (mResultsCurrent) SetMaxStressColor();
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
// - In the material list the window's filter takes every press first: the
//   list would use it to select its current row and to search.
// - Every other press travels up to the window's keyPressEvent.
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
    // In the list the space bar is Calculate's key and nothing else, also
    // while Calculate is off. The list would select its current row, which
    // Qt sets to the first row when the list gets the focus (as it does
    // from Calculate after every calculation): that loads a material the
    // user never chose over the modulus and stress they typed, and clears
    // the results. Rows are chosen with the arrow keys, Home, End, Page Up
    // and Down, a typed letter, and the mouse.
    Event_KeyDown(key->text());
    return true;
  }

  // A held space bar repeats its release; one press calculates once.
  const QObject* inputs[] = {txtEmod, txtD1, txtD2, txtH, txtT, txtL, txtDZ};
  if (event->type() == QEvent::KeyRelease && key->isAutoRepeat() &&
      std::find(std::begin(inputs), std::end(inputs), watched) != std::end(inputs)) {
    return true;
  }
  return false;
}

// ---- Selections Qt makes by itself ----

// QLineEdit selects its whole text when the Tab key, Shift+Tab or a shortcut
// brings the focus to it, so that typing replaces the text. Pressing the
// space bar there next calculates, and Ctrl+C would then copy that selected
// text instead of the report. The selection is noted here as Qt's until
// anything changes it (a drag, a double click, Shift with a move, Ctrl+A,
// typing over it, leaving the field); a calculation drops a selection still
// noted as Qt's, and leaves the user's own. Typing after the calculation
// still replaces the whole value, as it would have over the selection.
void OrvalinMain::NoteSelectionByFocus(QObject* watched, const QFocusEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (field == nullptr) return;
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason) return;
  // The same test as the field's own: it selects only when nothing is
  // selected yet, and it does so right after this filter, on this event.
  // An empty text gives no selection to note.
  if (field->text().isEmpty() || field->hasSelectedText() || !field->inputMask().isEmpty()) return;
  mSelectionByFocus = field;
  mSelectingByFocus = true;
}

void OrvalinMain::FieldSelectionChanged(QLineEdit* field) {
  if (field != mSelectionByFocus) return;
  // The first change after the focus came is Qt selecting the text; every
  // later one makes the selection (or its absence) the user's.
  if (std::exchange(mSelectingByFocus, false)) return;
  mSelectionByFocus = nullptr;
}

void OrvalinMain::DropSelectionByFocus() {
  QLineEdit* const field = mSelectionByFocus;
  mSelectionByFocus = nullptr;
  mSelectingByFocus = false;
  if (field == nullptr || !field->hasSelectedText()) return;
  field->deselect();
  // Typing there goes on as it would have over the selection: it replaces
  // the value instead of adding to it.
  if (auto* input = qobject_cast<NumTextField*>(field)) input->ReplaceTextOnTyping();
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
  // Whichever way the calculation came, Ctrl+C after it copies the report,
  // not a text Qt selected by itself.
  DropSelectionByFocus();
  mResultsCurrent = false;
  Globals::HandledVoid(QStringLiteral("OrvalinMain.ShowResults"), [&](int&) {
    theHinge& hinge = Hinge();
    hinge.GetDimensionsAndMaterial(*this);
    for (const ResultRow& row : mResultRows) row.field->ShowResult((hinge.*row.value)());
    lblN->setText(ResultForce->UnitLabel());
    SetResultColors();
    SetMaxRotationColors();
    SetMaxStressColor();
    mResultsCurrent = true;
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
