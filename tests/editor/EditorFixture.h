#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "EditorFields.h"
#include "TestSupport.h"
#include "common/DesktopServices.h"
#include "common/MyBaseWindow.h"
#include "core/Globals.h"
#include "core/MessageDialogBackend.h"
#include "core/MySettings.h"
#include "core/RWfiles.h"
#include "editor/EditMaterial.h"
#include "editor/MaterialTextField.h"
#include "platform/LocalFileOpener.h"
#include "platform/SystemLog.h"
#include "widgets/MyDesktopListBox.h"
#include "widgets/NumTextField.h"

namespace editor {

// Opens up the shared changes flag for inspection.
struct Shared : MyBaseWindow {
  static bool& changesAreMade() { return ChangesAreMade; }
};

// Each test has a settings folder of its own, fresh settings and shared
// state, recorded error reports and message boxes answered by the test
// (by default: the action button, so every question is answered "Yes").
class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    MySettings::resetForTesting();
    MyBaseWindow::resetSharedStateForTesting();
    RWfiles::sFilePath = folder.path();
    MyBaseWindow::setDarkModeQueryForTesting([] { return false; });
    SystemLog::setSinkForTesting(
        [this](int, const char*, const QByteArray& text) { errorReports.push_back(QString::fromUtf8(text)); });
    // An error report answered "mail it" must not start a mail program.
    LocalFileOpener::setStarterForTesting([](const QString&, const QStringList&, const std::function<void()>&) {});
    MessageDialogBackend::setForTesting([this](const MessageDialogRequest& request) {
      messages.push_back(request);
      return answer ? answer(request) : MessageDialogAnswer::ActionButton;
    });
  }

  void TearDown() override {
    delete editor.data();
    MyBaseWindow::setDarkModeQueryForTesting({});
    SystemLog::setSinkForTesting({});
    MessageDialogBackend::setForTesting({});
    LocalFileOpener::setStarterForTesting({});
    MySettings::resetForTesting();
    MyBaseWindow::resetSharedStateForTesting();
    RWfiles::sFilePath.clear();
  }

  QString listPath() const { return QDir(folder.path()).filePath(QStringLiteral("MatList.csv")); }
  void writeList(const QByteArray& bytes) { TestSupport::writeBytes(listPath(), bytes); }
  QByteArray listBytes() const { return TestSupport::readBytes(listPath()); }

  // A new editor, opened as the Material button opens it (without the
  // modal loop).
  EditMaterial& open(bool metric = true) {
    MySettings::getInstance().Metric = metric;
    editor = EditMaterial::instance();
    editor->show();
    QApplication::processEvents();
    return *editor;
  }

  // The texts of the last message box, "" when none was shown.
  QString lastMessage() const { return messages.empty() ? QString() : messages.back().message; }

  void select(int row) { editor->lstMat->setListIndex(row); }

  void type(QWidget* field, const QString& keys) { QTest::keyClicks(field, keys); }

  // The row of the list with that name, -1 when none.
  int rowNamed(const QString& name) const {
    for (int row = 0; row < editor->lstMat->RowCount(); ++row) {
      if (editor->lstMat->CellText(row, 0) == name) return row;
    }
    return -1;
  }

  void fill(const QString& name, const QString& code, const QString& gpa, const QString& mpa, const QString& ksi,
            const QString& psi) {
    fillEditorFields(*editor, name, code, gpa, mpa, ksi, psi);
  }

  QTemporaryDir folder;
  QPointer<EditMaterial> editor;
  std::vector<QString> errorReports;
  std::vector<MessageDialogRequest> messages;
  std::function<MessageDialogAnswer(const MessageDialogRequest&)> answer;
};

}  // namespace editor
