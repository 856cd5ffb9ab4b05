#pragma once

#include <QObject>

// Return and Enter press the push or tool button that has the focus, as the
// space bar does, in every window. Qt does so only for a dialog's
// auto-default buttons, and turning that on would let Return in a text field
// press the first of them; buttons outside dialogs would not take Return at
// all. Keys in text fields, lists, check boxes and radio buttons are left to
// them and to the window's own default button, as before.
//
// A held key presses once, on its first press: its repeats reach no control
// at all until it is let go, so they cannot accept or dismiss a window the
// click opened before the user has seen it.
class FocusedButtonReturn : public QObject {
  Q_OBJECT

 public:
  // Watches the whole application; called once, after the application
  // object exists. Later calls change nothing.
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;

  // The key (Return or Enter) whose press clicked a button and that has not
  // been let go since; 0 for none.
  int mHeldKey = 0;
};
