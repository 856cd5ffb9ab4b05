#include "widgets/DialogBackends.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <algorithm>

#include "core/Globals.h"

namespace {

// Escape and the close box only dismiss the box. QMessageBox on its own would
// make its single button, or the rejecting button, answer them: a one-button
// box would then report its action button, and Escape on a don't-show-again
// message would press "Don't show again".
class DismissableMessageBox : public QMessageBox {
 public:
  bool dismissed() const { return mDismissed; }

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
    mDismissed = true;
    QDialog::done(QDialog::Rejected);
  }
  bool mDismissed = false;
};

QMessageBox::Icon qtIcon(int kind) {
  switch (kind) {
    case 1:
      return QMessageBox::Warning;
    case 2:
      return QMessageBox::Critical;
    case 3:
      return QMessageBox::Question;
    case -1:
      return QMessageBox::NoIcon;
    default:
      return QMessageBox::Information;
  }
}
// The messages break their own lines. Qt wraps a label wider than half the
// screen (at most 500 pixels) once more, which leaves a lone word on a line
// of its own (a wider font, as the GTK theme gives, is enough): the label
// gets the room of its longest line instead, where the box can grow that
// wide. Qt never makes a box wider than its limit for the screen (a label
// wider than that is cut off), so a message with a longer line (running
// text) is left to Qt's wrapping.
void giveLinesTheirRoom(QMessageBox& box) {
  auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QScreen* screen = box.screen();
  if (label == nullptr || screen == nullptr || box.layout() == nullptr) return;
  box.ensurePolished();
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString& line : label->text().split(QLatin1Char('\n'))) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  // Qt's own limit for a message box on this screen.
  const int screenWidth = screen->availableGeometry().width();
  const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
  // The icon, the margins and the spacing beside the label.
  const int besideLabel = std::max(0, box.layout()->minimumSize().width() - label->minimumSizeHint().width());
  // One pixel more: a label measured to the pixel may still break.
  if (widest + 1 + besideLabel <= boxLimit) label->setMinimumWidth(widest + 1);
}

// The captions of a file dialog's buttons are the program's. When the
// application's catalogue changes, Qt relabels the dialog, and its button
// box would put Qt's own captions back on its buttons: that relabelling is
// kept from the box. The labels, views and menus of the dialog are Qt's and
// take the new language.
class KeepButtonCaptions : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::LanguageChange; }
};

QString suffixOf(const FileType& type) {
  QString suffix = type.Extension;
  if (suffix.startsWith(QLatin1Char('.'))) suffix.remove(0, 1);
  return suffix;
}
}  // namespace

namespace MessageDialogBackend {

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
  box.setDefaultButton(second != nullptr && request.secondIsDefault ? second : action);
  giveLinesTheirRoom(box);
  box.exec();
  if (box.dismissed()) return MessageDialogAnswer::Dismissed;
  QAbstractButton* clicked = box.clickedButton();
  if (clicked == action) return MessageDialogAnswer::ActionButton;
  if (second && clicked == second) return MessageDialogAnswer::SecondButton;
  return MessageDialogAnswer::Dismissed;
}

}  // namespace MessageDialogBackend

namespace FileDialogBackend {

namespace {

// The folder of the file last chosen in this run. A new dialog would
// otherwise open in the program's working directory, which from a desktop
// launcher or a terminal says nothing about where the user keeps files.
QString& lastFolder() {
  static QString folder;
  return folder;
}

}  // namespace

QString startFolder() { return lastFolder().isEmpty() ? QDir::homePath() : lastFolder(); }

void configure(QFileDialog& dialog, const FileDialogRequest& request) {
  const bool save = request.mode == FileDialogRequest::Mode::Save;
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setWindowTitle(request.title);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setLabelText(QFileDialog::Accept, request.acceptCaption);
  dialog.setLabelText(QFileDialog::Reject, request.cancelCaption);
  for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
    buttons->installEventFilter(new KeepButtonCaptions(&dialog));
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
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, types](const QString& filter) {
      for (const FileType& type : types) {
        if (type.nameFilter() == filter) dialog.setDefaultSuffix(suffixOf(type));
      }
    });
  }
  dialog.setDirectory(startFolder());
  dialog.selectFile(request.suggestedName);
  dialog.move(request.position);
}

Dialog::Dialog(const FileDialogRequest& request) : QFileDialog(nullptr), mTypes(request.fileTypes) {
  configure(*this, request);
}

std::optional<::FileType> Dialog::selectedType() const {
  const QString filter = selectedNameFilter();
  for (const ::FileType& type : mTypes) {
    if (type.nameFilter() == filter) return type;
  }
  return std::nullopt;
}

void Dialog::completeTypedName() {
  auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const std::optional<::FileType> type = selectedType();
  if (field == nullptr || !type) return;
  const QString typed = field->text();
  // Several names in quotes are Qt's own matter; "~" and "~user" lead to a
  // home folder, and a folder's name enters the folder.
  if (typed.isEmpty() || typed.contains(QLatin1Char('"'))) return;
  if (typed.startsWith(QLatin1Char('~')) && !typed.contains(QLatin1Char('/'))) return;
  if (QFileInfo(QDir(directory()).absoluteFilePath(typed)).isDir()) return;
  const QString completed = type->withExtension(typed, mTypes);
  if (completed != typed) field->setText(completed);
}

void Dialog::accept() {
  if (acceptMode() == QFileDialog::AcceptSave) completeTypedName();
  QFileDialog::accept();
}

void Dialog::showEvent(QShowEvent* event) {
  QFileDialog::showEvent(event);
  if (acceptMode() != QFileDialog::AcceptSave) return;
  auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QString placeholder = QStringLiteral("...");
  if (field != nullptr && field->text().endsWith(placeholder)) {
    field->setSelection(field->text().size() - placeholder.size(), placeholder.size());
  }
}

std::optional<QString> showWithQFileDialog(const FileDialogRequest& request) {
  Dialog dialog(request);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
  lastFolder() = QFileInfo(chosen.first()).absolutePath();
  return chosen.first();
}

}  // namespace FileDialogBackend
