#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QFocusEvent;
class QInputMethodEvent;
class QKeyEvent;
class QMouseEvent;

// Single-line numeric input field. It only filters typed keys: digits, the
// current locale's decimal separator (at most one in the text as the key
// leaves it: a selection the key replaces does not count) and the editing
// keys Home, End, Backspace, Tab, Left, Right and Delete pass; every other key
// is swallowed. Text that the user puts in past the keys (pasted by shortcut,
// context menu or middle click, dropped, or committed by an input method) is
// taken only when the field's text then is one the keys could have typed;
// otherwise the field keeps its text. A paste drops the blanks, tabs and line
// ends around its text first, as a spreadsheet cell brings them. Text set by
// the program is taken as it is.
//
// A separator the field refuses (the other one of "." and ",", or a second
// one), typed or pasted (the context menu's Paste too), is answered at once
// by a tooltip at the field that names the separator it takes, kept in view
// through the focus changes of a closing menu (FieldTip). Every other
// refusal is silent.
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

  // The unit the field's text is in: the metric label of its quantity (mm,
  // GPa, MPa), else the imperial one.
  QString Unit;

  // The key filter for one typed key, given as its text (the editing keys as
  // the control characters 1 Home, 4 End, 8 Backspace, 9 Tab, 28 Left,
  // 29 Right, 127 Delete). True means the key is swallowed.
  bool Event_KeyDown(const QString& key);

  // The key text the filter sees for a key event; empty for a key that has
  // none (arrows up and down, function keys, ...).
  static QString keyText(const QKeyEvent* event);

  // Whether the keys could have typed this whole text in the current locale:
  // digits 0 to 9 and the decimal separator, at most one of it when it is
  // "." or ",". The empty text counts.
  static bool CouldBeTyped(const QString& text);

  // The next edit replaces the whole text, as if it were selected, while
  // nothing is shown selected: a typed character or a paste replaces it,
  // Backspace and Delete remove it. Anything else the user does in the field
  // first (moving the cursor, selecting, clicking, leaving it), or a change
  // of the text, ends this.
  void ReplaceTextOnTyping();

  // The tooltip that answers a refused separator, in `lang` (the field shows
  // it in the interface language, InterfaceLanguage); %1 is the separator.
  static QString kDecimalSeparator(const QString& lang);

 Q_SIGNALS:
  void keyReleased(int key);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  bool IsInvalidKey(const QString& key) const;
  bool isSecondDecimalSeperator(const QString& key) const;
  QString AllowedKeys() const;
  QString DecimalSep() const;
  // The text that stays when the next typed key or paste goes in: all of
  // it but a selection (or a text to be replaced) that the key replaces.
  QString KeptText() const;

  // Shows the tooltip that names the separator the field takes.
  void ShowSeparatorTip();
  // The context menu's Paste.
  void pasteChecked() { PasteFrom(QClipboard::Clipboard); }
  // Pastes the clipboard or the X11 selection: its text without the blanks
  // and line ends around it, only when the field's text then is one the
  // keys could have typed, as an undo step of its own; a refused separator
  // is answered by the tooltip.
  void PasteFrom(QClipboard::Mode mode);
  // Ends the undo step that typing makes, as Qt's own paste does.
  void EndUndoStep();
  bool acceptsDrop(const QDropEvent* event) const;

  // True while text comes in past the key filter; the field's validator
  // then refuses a text the keys could not have typed.
  bool mCheckingInsertion = false;
  // See ReplaceTextOnTyping.
  bool mReplaceOnTyping = false;
};
