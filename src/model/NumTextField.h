#pragma once

#include <QLineEdit>
#include <QString>

class QKeyEvent;

// Single-line numeric input field. It only filters typed keys: digits, the
// current locale's decimal separator (at most one in the text) and the editing
// keys Home, End, Backspace, Tab, Left, Right and Delete pass; every other key
// is swallowed. Text that reaches the field any other way (set by the program,
// pasted, dropped) is not filtered.
//
// Return, Enter and Escape are never inserted but are passed on, so a
// dialog's default and cancel buttons still work. The standard clipboard,
// select-all and undo shortcuts keep working. Every key release, also of a
// swallowed key, is announced by keyReleased() and then passed on to the
// owner as usual.
class NumTextField : public QLineEdit {
  Q_OBJECT
 public:
  explicit NumTextField(QWidget* parent = nullptr);

  // The key filter for one typed key, given as its text (the editing keys as
  // the control characters 1 Home, 4 End, 8 Backspace, 9 Tab, 28 Left,
  // 29 Right, 127 Delete). True means the key is swallowed.
  bool Event_KeyDown(const QString& key);

  // The key text the filter sees for a key event; empty for a key that has
  // none (arrows up and down, function keys, ...).
  static QString keyText(const QKeyEvent* event);

 Q_SIGNALS:
  void keyReleased(int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  bool IsInvalidKey(const QString& key) const;
  bool isSecondDecimalSeperator(const QString& key) const;
  QString AllowedKeys() const;
  QString DecimalSep() const;
};
