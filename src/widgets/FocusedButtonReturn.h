#pragma once

#include <QEvent>
#include <QObject>

class QKeyEvent;

// Return and Enter press the push or tool button that has the focus, as the
// space bar does, in every window. Qt does so only for a dialog's
// auto-default buttons, and turning that on would let Return in a text field
// press the first of them; buttons outside dialogs would not take Return at
// all. Keys in text fields, lists, check boxes and radio buttons are left to
// them and to the window's own default button, as before; so is Return with
// Ctrl, Alt or Shift.
//
// A held key acts once. Return, Enter or the space bar that presses a
// focused button (Return and Enter on their press, the space bar on its
// release), or that chooses a menu item or opens a menu, counts as held from
// then on: its repeats reach no control at all, neither the button nor the
// window or box its action opened, which a repeated key would accept,
// dismiss or type into before the user has seen it. Shift, Ctrl or Alt
// pressed meanwhile changes nothing. The hold ends with a press of another
// key, or with a press of the same key after it was let go.
//
// Qt marks a repeat only when the X server's press is already queued behind
// its release; on a busy machine it often is not, and both come unmarked.
// The server gives the two one timestamp, which no key let go and pressed
// again by a hand has, so that tells a repeat too. A release cannot be told
// from a repeat's until the next press comes, so no release of the held key
// reaches a control either: none of them took its press.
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

  // Whether `key`, of the held key, is one of its repeats (or a release);
  // notes what the next press needs to be told apart.
  bool isRepeatOfHeldKey(QEvent::Type type, const QKeyEvent& key);

  // The key that acted and has not been pressed again since; 0 for none.
  int mHeldKey = 0;
  // The timestamp of the held key's release that no press has followed
  // yet; 0 for none, or where the events carry no timestamp.
  quint64 mReleasedAt = 0;
};
