#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

#include "core/MyFileTypes.h"

// What one file dialog shows. RWfiles describes each save or open dialog with
// this and hands it to the backend, which shows it modally and returns the
// chosen path (none when the user cancels). The real backend is Qt's own
// (non-native) QFileDialog, so captions and filters always apply; tests put a
// function in its place and never open a modal dialog.
struct FileDialogRequest {
  enum class Mode { Save, Open };
  Mode mode = Mode::Save;
  QString title;
  QString acceptCaption;
  QString cancelCaption;
  QString suggestedName;
  QList<FileType> fileTypes;  // offered as filters, in this order; empty: no filter
  QPoint position{50, 50};
};

namespace FileDialogBackend {

using ShowFunction = std::function<std::optional<QString>(const FileDialogRequest&)>;

std::optional<QString> show(const FileDialogRequest& request);

// Replaces the real dialogs (an empty function puts them back).
void setForTesting(ShowFunction function);

// The real dialogs, installed by the window layer (widgets/DialogBackends.h);
// until then every dialog answers as if cancelled.
void setReal(ShowFunction function);

}  // namespace FileDialogBackend
