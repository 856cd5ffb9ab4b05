#include "widgets/ResultTextField.h"

#include <QKeyEvent>
#include <QKeySequence>

#include "model/ResultDisplay.h"

ResultTextField::ResultTextField(QWidget* parent) : QLineEdit(parent) {
  // Read-only shuts out typing, paste (also the middle button's), drops,
  // input methods and the edit commands of the context menu, while the text
  // can still be selected and copied. Under the program's style a read-only
  // field looks like any other.
  setReadOnly(true);
  setAcceptDrops(false);
  // Reachable by a click (to select and copy), never by Tab.
  setFocusPolicy(Qt::ClickFocus);
}

bool ResultTextField::Event_KeyDown(const QString&) { return true; }

void ResultTextField::ShowResult(double value) {
  MetricSIvalue = value;
  setText(GetResultNiceFomat());
}

double ResultTextField::ExponentOf(double x) const { return ResultDisplay::ExponentOf(x); }

QString ResultTextField::GetResultNiceFomat() { return QString(); }

ResultDisplay::Display ResultTextField::DisplayAs(ResultDisplay::Kind kind) {
  ResultDisplay::Display d = ResultDisplay::Format(kind, MetricSIvalue, Unit, isUnitSystemSI);
  Exponent = d.exponent;
  ResultFormat = d.pattern;
  return d;
}

void ResultTextField::keyPressEvent(QKeyEvent* event) {
  // Return, Enter and Escape go on to the window's default and cancel buttons.
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  // Copying the shown text changes nothing.
  if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (Event_KeyDown(event->text())) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
