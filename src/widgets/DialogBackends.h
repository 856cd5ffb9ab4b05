#pragma once

#include <QFileDialog>
#include <QList>
#include <QString>
#include <optional>

#include "core/FileDialogBackend.h"
#include "core/MessageDialogBackend.h"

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

// Qt's own (non-native) dialog as the request describes it. A save dialog
// completes the chosen name with the extension of the selected type
// (FileType::withExtension) before it takes it, so Qt's question before a
// file is replaced, in Qt's words of the interface language, asks about the
// file that will be written. Qt adds its default suffix only to a name
// without any dot, which the suggested "2026-12-13 - ..." is not. When it
// opens on the suggested name, the "..." is selected, so typing replaces it.
class Dialog : public QFileDialog {
 public:
  explicit Dialog(const FileDialogRequest& request);

  // The type of the filter selected now; none without filters.
  // (::FileType: QFileDialog names one of its labels FileType.)
  std::optional<::FileType> selectedType() const;

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Puts the completed name into the name field.
  void completeTypedName();

  QList<::FileType> mTypes;
};

// The real dialog.
std::optional<QString> showWithQFileDialog(const FileDialogRequest& request);

}  // namespace FileDialogBackend
