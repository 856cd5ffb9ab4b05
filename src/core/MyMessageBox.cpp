/*
 * Implements the message service: localised captions from the text catalogue, the mapping from
 * icon names to icon kinds, and the three dialog forms. Each form runs inside Globals::Handled or
 * HandledVoid under one location name. It builds its request with newRequest and raises the
 * progress value the handler is given (10, 20, 30) as it goes. It then hands the request to
 * MessageDialogBackend::show.
 */
#include "core/MyMessageBox.h"

#include "core/Globals.h"
#include "platform/TextCatalogue.h"

namespace {
// Every form reports under this one name, ShowTwoButtons and ShowMsgSecondDefault included.
const QString kLocation = QStringLiteral("MyMessageBox.ShowMsg");

// The first steps of every form: a new dialog with its icon (progress 0),
// then its message and action button (progress 10).
MessageDialogRequest newRequest(const QString& message, const QString& iconName, const QString& caption,
                                int& progress) {
  MessageDialogRequest request;
  request.iconKind = MyMessageBox::mIcon(iconName);
  // Progress moves to 10 only after the icon lookup, which cannot fail, so a fault from here on
  // shows 10 or later.
  progress = 10;
  request.message = message;
  request.actionCaption = caption;
  return request;
}
}  // namespace

QString MyMessageBox::kDontShowAgain(const QString& language) {
  return TextCatalogue::text(ORVALIN_TEXT("MyMessageBox", "Don't show again", "kDontShowAgain"), language);
}

QString MyMessageBox::kCancel(const QString& language) {
  return TextCatalogue::text(ORVALIN_TEXT("MyMessageBox", "Cancel", "kCancel"), language);
}

QString MyMessageBox::kYes(const QString& language) {
  return TextCatalogue::text(ORVALIN_TEXT("MyMessageBox", "Yes", "kYes"), language);
}

QString MyMessageBox::kNo(const QString& language) {
  return TextCatalogue::text(ORVALIN_TEXT("MyMessageBox", "No", "kNo"), language);
}

QString MyMessageBox::kOK(const QString& language) {
  return TextCatalogue::text(ORVALIN_TEXT("MyMessageBox", "OK", "kOK"), language);
}

// Unknown names, the empty name included, give 0; "None" gives -1. For example, "StopIcon" gives
// 2.
int MyMessageBox::mIcon(const QString& iconName) {
  if (iconName == QLatin1String("CautionIcon")) return 1;
  if (iconName == QLatin1String("StopIcon")) return 2;
  if (iconName == QLatin1String("QuestionIcon")) return 3;
  if (iconName == QLatin1String("None")) return -1;
  return 0;
}

void MyMessageBox::ShowMsg(const QString& message, const QString& iconName, const QString& caption, QWidget*) {
  Globals::HandledVoid(kLocation, [&](int& progress) {
    MessageDialogRequest request = newRequest(message, iconName, caption, progress);
    progress = 20;
    // This only matters when ShowAgain is true, because the request is shown only then.
    request.secondVisible = ShowAgain;
    request.secondCaption = kDontShowAgain(Language);
    progress = 30;
    // Once the second button ("Don't show again") is pressed, ShowAgain stays false for this
    // object's lifetime, and later calls build a request but show nothing.
    if (ShowAgain && MessageDialogBackend::show(request) == MessageDialogAnswer::SecondButton) {
      ShowAgain = false;
    }
  });
}

QString MyMessageBox::ShowMsg(const QString& message, const QString& iconName, const QString& caption,
                              bool secondVisible, const QString& secondCaption) {
  return ShowTwoButtons(message, iconName, caption, secondVisible, secondCaption, false);
}

QString MyMessageBox::ShowMsgSecondDefault(const QString& message, const QString& iconName, const QString& caption,
                                           const QString& secondCaption) {
  return ShowTwoButtons(message, iconName, caption, true, secondCaption, true);
}

QString MyMessageBox::ShowTwoButtons(const QString& message, const QString& iconName, const QString& caption,
                                     bool secondVisible, const QString& secondCaption, bool secondIsDefault) {
  return Globals::Handled<QString>(kLocation, [&](int& progress) {
    MessageDialogRequest request = newRequest(message, iconName, caption, progress);
    progress = 20;
    request.secondVisible = secondVisible;
    // An empty secondCaption falls back to the localised Cancel text in the box's Language.
    request.secondCaption = secondCaption.isEmpty() ? kCancel(Language) : secondCaption;
    request.secondIsDefault = secondIsDefault;
    progress = 30;
    // The literal "Yes" is returned whatever the caption or language; the second button and any
    // other way of closing both give the Cancel text.
    if (MessageDialogBackend::show(request) == MessageDialogAnswer::ActionButton) return QStringLiteral("Yes");
    return kCancel(Language);
  });
}

void MyMessageBox::ShowMsg(const QString& message, const QString& iconName, const QString& caption) {
  Globals::HandledVoid(kLocation, [&](int& progress) {
    MessageDialogRequest request = newRequest(message, iconName, caption, progress);
    progress = 20;
    // The dialog's answer is not used; this form has no result.
    MessageDialogBackend::show(request);
  });
}
