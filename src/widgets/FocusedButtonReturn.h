#pragma once

#include <QObject>

class QKeyEvent;
class QPushButton;

// Return and Enter press the push button that has the focus, as the space
// bar does, in every window. Qt does so only for a dialog's auto-default
// buttons, and turning that on would let Return in a text field press the
// first of them; buttons outside dialogs would not take Return at all. Keys
// in text fields and lists are left to them and to the window's own default
// button, as before.
class FocusedButtonReturn : public QObject {
  Q_OBJECT

 public:
  // Watches the whole application; called once, after the application
  // object exists. Later calls change nothing.
  static void install();

  // The focused push button that this key press should press, or nullptr.
  static QPushButton* buttonPressedBy(QObject* receiver, const QKeyEvent& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};
