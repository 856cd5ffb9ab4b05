#pragma once

// The program's other windows, each opened from the started main window the
// way a user opens it, handed to a check while it is open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/MessageDialogBackend.h"
#include "editor/EditMaterial.h"
#include "reports/QuickHelp.h"
#include "reports/RtfTextWindow.h"
#include "workflow/LifecycleFixture.h"

namespace lifecycle::windows {

using Check = std::function<void(QWidget&)>;

// Help › Quick Help; the window is closed and deleted afterwards.
inline void withQuickHelp(LifeWindow& main, const Check& check) {
  main.menuItem(QStringLiteral("hlpQuickHelp"))->trigger();
  QPointer<QuickHelp> help = QuickHelp::instance();
  QApplication::processEvents();
  check(*help);
  help->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Edit › Make Document.
inline void withDocumentWindow(LifeWindow& main, const Check& check) {
  bool opened = false;
  RtfTextWindow::setDriverForTesting([&](RtfTextWindow& document) {
    opened = true;
    QApplication::processEvents();
    check(document);
  });
  main.menuItem(QStringLiteral("MakeDocument"))->trigger();
  RtfTextWindow::setDriverForTesting({});
  EXPECT_TRUE(opened) << "the document window did not open";
}

// The Material button.
inline void withEditor(LifeWindow& main, const std::function<void(EditMaterial&)>& body) {
  bool opened = false;
  EditMaterial::setDriverForTesting([&](EditMaterial& editor) {
    opened = true;
    QApplication::processEvents();
    body(editor);
  });
  main.cmdMaterial->click();
  EditMaterial::setDriverForTesting({});
  EXPECT_TRUE(opened) << "the material editor did not open";
}

// Shows the real dialog of the message box that `show` brings up and checks
// it while its modal loop runs; then the test's own backend, which records
// each message in `messages`, answers again.
inline void withRealMessageBox(const std::function<void()>& show, const Check& check, std::vector<QString>& messages) {
  MessageDialogBackend::setForTesting({});
  bool checked = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) {
        check(*box);
        checked = true;
        box->reject();
      }
    }
  });
  show();
  MessageDialogBackend::setForTesting([&messages](const MessageDialogRequest& request) {
    messages.push_back(request.message);
    return MessageDialogAnswer::Dismissed;
  });
  EXPECT_TRUE(checked) << "no message box was shown";
}

}  // namespace lifecycle::windows
