#include "common/MessageDialogBackend.h"

#include <QMessageBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>

#include "common/Globals.h"

namespace {
MessageDialogBackend::ShowFunction& replacement() {
  static MessageDialogBackend::ShowFunction function;
  return function;
}

// Escape and the close box only dismiss the box. QMessageBox on its own would
// make its single button, or the rejecting button, answer them: a one-button
// box would then report its action button, and Escape on a don't-show-again
// message would press "Don't show again".
class DismissableMessageBox : public QMessageBox {
 public:
  bool dismissed() const { return dismissed_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Cancel)) {
      dismiss();
      return;
    }
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    event->accept();
    dismiss();
  }

 private:
  void dismiss() {
    dismissed_ = true;
    QDialog::done(QDialog::Rejected);
  }
  bool dismissed_ = false;
};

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
  DismissableMessageBox box;
  box.setWindowTitle(QStringLiteral("Orvalin"));
  // The messages break their lines with CR, which a label does not.
  box.setText(Globals::LineBreaksForDisplay(request.message));
  box.setIcon(qtIcon(request.iconKind));
  QPushButton* action = box.addButton(request.actionCaption, QMessageBox::AcceptRole);
  QPushButton* second = nullptr;
  if (request.secondVisible) {
    second = box.addButton(request.secondCaption, QMessageBox::RejectRole);
  }
  box.setDefaultButton(action);
  box.exec();
  if (box.dismissed()) return MessageDialogAnswer::Dismissed;
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == action) return MessageDialogAnswer::ActionButton;
  if (second && clicked == second) return MessageDialogAnswer::SecondButton;
  return MessageDialogAnswer::Dismissed;
}

}  // namespace MessageDialogBackend
