#pragma once

#include <QString>
#include <optional>

#include "core/FileDialogBackend.h"
#include "core/MessageDialogBackend.h"

class QFileDialog;

// The real message and file dialogs behind the seams of the core layer.
namespace MessageDialogBackend {

// A QMessageBox built from the request. Exposed so a test can drive one
// real box.
MessageDialogAnswer showWithQMessageBox(const MessageDialogRequest& request);

}  // namespace MessageDialogBackend

namespace FileDialogBackend {

// Where a file dialog opens: the folder of the file last chosen in this run,
// else the user's home folder.
QString startFolder();

// Prepares a QFileDialog from the request without showing it.
void configure(QFileDialog& dialog, const FileDialogRequest& request);

// The real dialog.
std::optional<QString> showWithQFileDialog(const FileDialogRequest& request);

}  // namespace FileDialogBackend
