/*
 * Routes a file dialog request to a test replacement when set, else to the function registered by
 * setReal, else answers nothing, as if cancelled.
 */
#include "core/FileDialogBackend.h"

namespace {
FileDialogBackend::ShowFunction& replacement() {
  static FileDialogBackend::ShowFunction function;
  return function;
}

FileDialogBackend::ShowFunction& real() {
  static FileDialogBackend::ShowFunction function;
  return function;
}

}  // namespace

namespace FileDialogBackend {

std::optional<QString> show(const FileDialogRequest& request) {
  if (replacement()) return replacement()(request);
  if (real()) return real()(request);
  return std::nullopt;  // no desktop: as if cancelled
}

// An empty function removes the replacement, so show falls back to the real dialog.
void setForTesting(ShowFunction function) { replacement() = std::move(function); }

void setReal(ShowFunction function) { real() = std::move(function); }

}  // namespace FileDialogBackend
