/*
 * Routes each message dialog to one of two process-wide show functions, the test replacement first
 * and then the real dialogs; with neither set, the dialog counts as dismissed.
 */
#include "core/MessageDialogBackend.h"

namespace {
MessageDialogBackend::ShowFunction& replacement() {
  static MessageDialogBackend::ShowFunction function;
  return function;
}

MessageDialogBackend::ShowFunction& real() {
  static MessageDialogBackend::ShowFunction function;
  return function;
}

}  // namespace

namespace MessageDialogBackend {

MessageDialogAnswer show(const MessageDialogRequest& request) {
  // The replacement is checked first, so a test still gets its double after the window layer has
  // installed the real dialogs.
  if (replacement()) return replacement()(request);
  if (real()) return real()(request);
  return MessageDialogAnswer::Dismissed;  // no desktop to show it on
}

void setForTesting(ShowFunction function) { replacement() = std::move(function); }

void setReal(ShowFunction function) { real() = std::move(function); }

}  // namespace MessageDialogBackend
