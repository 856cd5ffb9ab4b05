#pragma once

#include <QString>
#include <functional>

// What one message dialog shows. The message box service describes each
// dialog with this and hands it to the backend, which shows it and says how
// it was closed. The real backend is a QMessageBox; tests put a double in
// its place and answer without a modal loop.
struct MessageDialogRequest {
  QString message;
  int iconKind = 0;  // 0 note, 1 caution, 2 stop, 3 question, -1 none
  QString actionCaption;
  bool secondVisible = false;
  QString secondCaption;
  // Return presses the second button rather than the action button.
  bool secondIsDefault = false;
};

enum class MessageDialogAnswer {
  ActionButton,  // the first button, whatever its caption
  SecondButton,  // the alternate button
  Dismissed      // closed any other way (Escape, close box)
};

namespace MessageDialogBackend {

using ShowFunction = std::function<MessageDialogAnswer(const MessageDialogRequest&)>;

// Shows the request modally, without a parent window.
MessageDialogAnswer show(const MessageDialogRequest& request);

// Replaces the real dialogs (an empty function puts them back).
void setForTesting(ShowFunction function);

// The real dialogs, installed by the window layer (widgets/DialogBackends.h);
// until then every dialog answers as dismissed.
void setReal(ShowFunction function);

}  // namespace MessageDialogBackend
