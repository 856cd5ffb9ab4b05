#pragma once

#include <QString>

#include "core/MessageDialogBackend.h"

class QWidget;

// The one service that shows messages and asks questions. Every call shows a
// new modal dialog without a parent; the object only keeps its language and
// the "Don't show again" state of its don't-show-again form.
class MyMessageBox {
 public:
  // Language of the box's own captions (Cancel, Don't show again); "" is the
  // system language.
  QString Language;

  virtual ~MyMessageBox() = default;

  // Don't-show-again form: after the user pressed "Don't show again", this
  // object shows no more messages of this form. The window is not used.
  virtual void ShowMsg(const QString& message, const QString& iconName, const QString& caption, QWidget* window);

  // Two-button form: "Yes" when the action button closed the dialog, else the
  // localised Cancel text ("" after an error was reported).
  virtual QString ShowMsg(const QString& message, const QString& iconName, const QString& caption, bool secondVisible,
                          const QString& secondCaption);

  // The two-button form for a question whose careful answer is the second
  // button: Return presses that one.
  QString ShowMsgSecondDefault(const QString& message, const QString& iconName, const QString& caption,
                               const QString& secondCaption);

  // One-button form.
  virtual void ShowMsg(const QString& message, const QString& iconName, const QString& caption);

  static int mIcon(const QString& iconName);

  static QString kDontShowAgain(const QString& language);
  static QString kCancel(const QString& language);
  // The captions of a question answered yes or no, for the caller to give
  // (the answer is "Yes" for the first button whatever its caption).
  static QString kYes(const QString& language);
  static QString kNo(const QString& language);
  // The caption of a box's button that closes a message: the language's own
  // word where the desktop's dialogs use one (Spanish "Aceptar"), else "OK".
  static QString kOK(const QString& language);

  bool showAgain() const { return ShowAgain; }

 private:
  QString ShowTwoButtons(const QString& message, const QString& iconName, const QString& caption, bool secondVisible,
                         const QString& secondCaption, bool secondIsDefault);

  bool ShowAgain = true;
};
