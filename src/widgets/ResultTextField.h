#pragma once

#include <QLineEdit>
#include <QString>
#include <QtGlobal>

#include "model/ResultDisplay.h"

class QKeyEvent;

// Single-line field that shows one result. It keeps the SI value it was last
// given and shows it in its unit. The user cannot change its text: typed keys,
// paste, drops and the context menu's edit commands do nothing (text can still
// be selected and copied). It looks like an ordinary text field and is not in
// the tab order.
class ResultTextField : public QLineEdit {
  Q_OBJECT
 public:
  explicit ResultTextField(QWidget* parent = nullptr);

  QString Unit;                // display unit
  bool isUnitSystemSI = true;  // force labels "N"/"kN" or "Lbf"/"kLbf"
  double MetricSIvalue = 0;    // the SI value last given to ShowResult

  // Swallows every key.
  virtual bool Event_KeyDown(const QString& key);

  // Stores the value, then shows it.
  virtual void ShowResult(double value);

 protected:
  // floor(ln x / ln 10), as every display computes it.
  double ExponentOf(double x) const;
  // The text to show; the base class has none.
  virtual QString GetResultNiceFomat();
  // MetricSIvalue displayed as a result of that kind in this field's unit;
  // remembers the exponent and pattern chosen.
  ResultDisplay::Display DisplayAs(ResultDisplay::Kind kind);

  void keyPressEvent(QKeyEvent* event) override;

  qint64 Exponent = 0;   // exponent of the last display
  QString ResultFormat;  // pattern of the last display
};
