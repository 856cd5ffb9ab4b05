#pragma once

#include <QLineEdit>
#include <QString>

class QKeyEvent;

// The name and code fields of the material editor. The material list file
// separates its fields with commas and knows no quoting, so a small set of
// characters (the comma among them) may never enter a name or a code: typed
// keys are refused, and pasted or dropped text loses them, with its line
// breaks and tabs turned into blanks. Text the program sets (a selected row)
// is never filtered, and neither is what the user typed before. A refused
// character, typed or pasted, is answered at once by a tooltip that names
// the characters a name or code cannot hold.
class MaterialTextField : public QLineEdit {
  Q_OBJECT
 public:
  MaterialTextField(const QString& forbidden, QWidget* parent = nullptr);

  // The key filter for one typed key, given as its text: true refuses it.
  bool Event_KeyDown(const QString& key) const;

  // `inserted` as it may enter a name or a code.
  static QString Clean(const QString& inserted, const QString& forbidden);

  // The tooltip that answers a refused character, in `lang` (the field
  // shows it in the interface language); %1 is the list of the characters.
  static QString kCannotHold(const QString& lang);
  // The tooltip's text as the field shows it.
  QString CannotHoldTip() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CleanEdit();
  void ShowCannotHoldTip();
  QString mForbidden;
  QString mLastText;
};
