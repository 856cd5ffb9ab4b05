/*
 * Shows the open and save file dialogs: show passes a request to the function set by setForTesting
 * when one is set, else to showWithQFileDialog, which builds a non-native QFileDialog through
 * configure, runs it modally and returns the first chosen path or nothing.
 */
#include "common/FileDialogBackend.h"

#include <QFileDialog>
#include <QStringList>

namespace {
// One function for the whole program; it is empty until setForTesting stores one, and storing an
// empty one brings back the real dialog.
FileDialogBackend::ShowFunction& replacement() {
  static FileDialogBackend::ShowFunction function;
  return function;
}

// Strips one leading dot, so ".txt" gives "txt", the form setDefaultSuffix takes.
QString suffixOf(const FileType& type) {
  QString suffix = type.Extension;
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  return suffix;
}
}  // namespace

namespace FileDialogBackend {

std::optional<QString> show(const FileDialogRequest& request) {
  if (replacement()) return replacement()(request);
  return showWithQFileDialog(request);
}

void setForTesting(ShowFunction function) { replacement() = std::move(function); }

void configure(QFileDialog& dialog, const FileDialogRequest& request) {
  const bool save = request.mode == FileDialogRequest::Mode::Save;
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setWindowTitle(request.title);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // Saving accepts a name that does not exist yet; opening accepts only an existing file.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setLabelText(QFileDialog::Accept, request.acceptCaption);
  dialog.setLabelText(QFileDialog::Reject, request.cancelCaption);
  QStringList filters;
  for (const FileType& type : request.fileTypes) filters.append(type.nameFilter());
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.first());
  }
  if (save && !request.fileTypes.isEmpty()) {
    // A typed name without extension gets the one of the selected type.
    dialog.setDefaultSuffix(suffixOf(request.fileTypes.first()));
    const QList<FileType> types = request.fileTypes;
    // The lambda keeps its own copy of the types, and the dialog is its context, so the connection
    // ends with the dialog.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, types](const QString& filter) {
      for (const FileType& type : types) {
        if (type.nameFilter() == filter) dialog.setDefaultSuffix(suffixOf(type));
      }
    });
  }
  dialog.selectFile(request.suggestedName);
  dialog.move(request.position);
}

std::optional<QString> showWithQFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog(nullptr);
  configure(dialog, request);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
  return chosen.first();
}

}  // namespace FileDialogBackend
