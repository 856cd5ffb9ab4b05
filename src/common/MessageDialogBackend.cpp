#include "common/MessageDialogBackend.h"

#include <QMessageBox>
#include <QPushButton>

namespace {
MessageDialogBackend::ShowFunction& replacement() {
  static MessageDialogBackend::ShowFunction function;
  return function;
}

QMessageBox::Icon qtIcon(int kind) {
  switch (kind) {
    case 1: return QMessageBox::Warning;
    case 2: return QMessageBox::Critical;
    case 3: return QMessageBox::Question;
    case -1: return QMessageBox::NoIcon;
    default: return QMessageBox::Information;
  }
}
}  // namespace

namespace MessageDialogBackend {

MessageDialogAnswer show(const MessageDialogRequest& request) {
  if (replacement()) return replacement()(request);
  return showWithQMessageBox(request);
}

void setForTesting(ShowFunction function) { replacement() = std::move(function); }

MessageDialogAnswer showWithQMessageBox(const MessageDialogRequest& request) {
  QMessageBox box;
  box.setWindowTitle(QStringLiteral("Orvalin"));
  box.setText(request.message);
  box.setIcon(qtIcon(request.iconKind));
  QPushButton* action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
  QPushButton* second = nullptr;
  if (request.secondVisible) {
    second = box.addButton(request.secondCaption, QMessageBox::RejectRole);
  }
  box.setDefaultButton(action);
  // With a second button Escape answers it; with one button Escape only
  // dismisses the box and never counts as the action button.
  if (second) box.setEscapeButton(second);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == action) return MessageDialogAnswer::ActionButton;
  if (second && clicked == second) return MessageDialogAnswer::SecondButton;
  return MessageDialogAnswer::Dismissed;
}

}  // namespace MessageDialogBackend
