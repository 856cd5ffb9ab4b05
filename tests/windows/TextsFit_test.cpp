// Every window of the program, opened in each of the five languages and both
// unit systems as a user opens it: no label, button, check box, group title,
// popup row, column heading or menu needs more room than its control has.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "OpenWindows.h"
#include "TestSupport.h"
#include "TextFit.h"
#include "core/FileDialogBackend.h"
#include "core/Globals.h"
#include "core/HingeFile.h"
#include "core/MessageDialogBackend.h"
#include "core/MyMessageBox.h"
#include "editor/EditMaterial.h"
#include "editor/MaterialTextField.h"
#include "help/ShowHelp.h"
#include "mainwindow/FirstTimeWindow.h"
#include "reports/QuickHelp.h"
#include "reports/RtfTextWindow.h"
#include "widgets/ProjectPictures.h"
#include "workflow/LifecycleFixture.h"

namespace lifecycle {
namespace {

const char* const kLanguages[] = {"en", "nl", "de", "fr", "es"};

// Hands an open window to the check while it is open.
using windows::Check;

class TextsFitTest : public LifecycleTest {
 public:
  // The program started anew with this language and unit system saved.
  LifeWindow& start(const QString& lang, bool metric) {
    MySettings::Document stored = storedSettings();
    stored["Language"] = lang.toStdString();
    stored["Metric"] = metric;
    return startShown(stored);
  }

  // Shows the real dialog of the message box that `show` brings up and
  // checks it while its modal loop runs.
  void withMessageBox(const std::function<void()>& show, const Check& check) {
    windows::withRealMessageBox(show, check, messages);
  }

  // Every control of the window lies within it: none is cut off by the
  // window's edge.
  static void expectChildrenWithin(const QWidget& window) {
    for (const QWidget* child : window.findChildren<QWidget*>()) {
      if (!child->isVisible() || child->isWindow()) continue;
      const QRect inWindow(child->mapTo(&window, QPoint(0, 0)), child->size());
      EXPECT_TRUE(window.rect().contains(inWindow))
          << MyBaseWindow::Language.toStdString() << ": " << child->objectName().toStdString() << " reaches beyond "
          << window.width() << " x " << window.height();
    }
  }

  // A file larger than a hinge file may be, where a user keeps documents;
  // made once for all the languages.
  QString largeHingeFile() {
    const QString file =
        QDir(mFiles.path()).filePath(QStringLiteral("Documents/Flexure hinges/2024-05-01 - hinge.json"));
    if (!QFileInfo::exists(file)) {
      EXPECT_TRUE(QDir().mkpath(QFileInfo(file).path()));
      QFile out(file);
      EXPECT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(QByteArray(HingeFile::kMaxFileSize + 1, ' '));
    }
    return file;
  }

  // The tooltip shown now holds its text on one line, whole, and lies
  // within the screen.
  static void expectShownTipFits(const QScreen& screen) {
    const QLabel* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->inherits("QTipLabel") && top->isVisible()) tip = qobject_cast<QLabel*>(top);
    }
    ASSERT_NE(tip, nullptr) << MyBaseWindow::Language.toStdString() << ": no tooltip";
    const QFontMetrics fm(tip->font());
    const int room = tip->contentsRect().width() - 2 * tip->margin();
    EXPECT_LE(fm.horizontalAdvance(tip->text()), room)
        << MyBaseWindow::Language.toStdString() << ": \"" << tip->text().toStdString() << "\" is cut off";
    EXPECT_TRUE(screen.geometry().contains(tip->geometry()))
        << MyBaseWindow::Language.toStdString() << ": the tooltip reaches beyond the screen";
  }

  // No line of the tip a message box shows is wider than the widest line of
  // the English tips, measured in the box's font.
  static void expectNoWiderThanTheEnglishTip(const QWidget& box) {
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    const QFontMetrics fm(label->font());
    const auto widest = [&](const QString& text) {
      int width = 0;
      for (const QString& line : Globals::LineBreaksForDisplay(text).split(QLatin1Char('\n'))) {
        width = std::max(width, fm.horizontalAdvance(line));
      }
      return width;
    };
    const QString en = QStringLiteral("en");
    const int room = std::max(widest(EditMaterial::kTiptextSI(en)), widest(EditMaterial::kTiptextImp(en)));
    for (const QString& line : label->text().split(QLatin1Char('\n'))) {
      EXPECT_LE(fm.horizontalAdvance(line), room)
          << MyBaseWindow::Language.toStdString() << ": \"" << line.toStdString() << "\" is wider than the English tip";
    }
  }

 private:
  QTemporaryDir mFiles;
};

// The windows, each opened the way the user opens it from the started
// program. A new window is one more line here.
const struct {
  const char* name;
  void (*open)(TextsFitTest& test, LifeWindow& main, const Check& check);
} kWindows[] = {
    {"main window", [](TextsFitTest&, LifeWindow& main, const Check& check) { check(main); }},
    {"quick help", [](TextsFitTest&, LifeWindow& main, const Check& check) { windows::withQuickHelp(main, check); }},
    {"document window",
     [](TextsFitTest&, LifeWindow& main, const Check& check) { windows::withDocumentWindow(main, check); }},
    {"material editor",
     [](TextsFitTest&, LifeWindow& main, const Check& check) {
       windows::withEditor(main, [&](EditMaterial& editor) { check(editor); });
     }},
    // The tip of the unit system the editor opens in: its lines break where
    // the text says, none wraps again, on any screen it fits on (Qt on its
    // own wraps a message wider than half the screen); no line of a tip may
    // be wider than the widest line of the English tips either.
    {"material editor's tip",
     [](TextsFitTest& test, LifeWindow& main, const Check& check) {
       windows::withEditor(main, [&](EditMaterial& editor) {
         test.withMessageBox([&] { editor.cmdTip->click(); },
                             [&](QWidget& box) {
                               check(box);
                               TextsFitTest::expectNoWiderThanTheEnglishTip(box);
                             });
       });
     }},
    // The tooltip that answers a character a name cannot hold, in the
    // window's language.
    {"material editor's refused-character tip",
     [](TextsFitTest&, LifeWindow& main, const Check&) {
       windows::withEditor(main, [&](EditMaterial& editor) {
         TestSupport::hideToolTip();
         editor.txtName->setFocus();
         QTest::keyClick(editor.txtName, ',');
         TextsFitTest::expectShownTipFits(*editor.screen());
         TestSupport::hideToolTip();
       });
     }},
    {"message box",
     [](TextsFitTest& test, LifeWindow&, const Check& check) {
       test.withMessageBox(
           [] {
             MyMessageBox box;
             box.Language = MyBaseWindow::Language;
             // The don't-show-again form: the longest caption of the box's own.
             box.ShowMsg(MyBaseWindow::kNothingSaved(MyBaseWindow::Language), QStringLiteral("NoteIcon"),
                         QStringLiteral("OK"), nullptr);
           },
           check);
     }},
    // A hinge file refused with the longest reason of the program's own, its
    // path as a user's documents give one.
    {"refused hinge file",
     [](TextsFitTest& test, LifeWindow& main, const Check& check) {
       const QString file = test.largeHingeFile();
       FileDialogBackend::setForTesting([file](const FileDialogRequest&) { return std::optional<QString>(file); });
       test.withMessageBox([&] { main.menuItem(QStringLiteral("FileLoadConfig"))->trigger(); }, check);
       FileDialogBackend::setForTesting({});
     }},
    // The note of a settings file kept aside, with the longest fault.
    {"kept settings file",
     [](TextsFitTest& test, LifeWindow&, const Check& check) {
       const QString lang = MyBaseWindow::Language;
       using Fault = MySettings::JSONException::Fault;
       QString fault;
       for (const Fault f :
            {Fault::NotADocument, Fault::NestedTooDeeply, Fault::NumberOutOfRange, Fault::NulCharacter}) {
         if (MySettings::FaultText(f, lang).size() > fault.size()) fault = MySettings::FaultText(f, lang);
       }
       test.withMessageBox(
           [&] {
             MyMessageBox box;
             box.ShowMsg(MySettings::kSettingsFileKept(lang).arg(
                             fault, QStringLiteral("/home/user/.config/Orvalin/Orvalin.ini.bad")),
                         QStringLiteral("CautionIcon"), QStringLiteral("OK"));
           },
           check);
     }},
    // The question of Full Help, with its two buttons in the language.
    {"viewer question",
     [](TextsFitTest& test, LifeWindow&, const Check& check) {
       const QString lang = MyBaseWindow::Language;
       test.withMessageBox(
           [&] {
             MyMessageBox box;
             box.ShowMsg(ShowHelp::kCHMViewerLikeKchmviewerInstalled(lang), QStringLiteral("NoteIcon"),
                         MyMessageBox::kYes(lang), true, MyMessageBox::kNo(lang));
           },
           check);
     }},
    // A picture file that cannot be read, with the longest reason, its path
    // as an installation gives one.
    {"unreadable picture",
     [](TextsFitTest& test, LifeWindow&, const Check& check) {
       const QString lang = MyBaseWindow::Language;
       QString reason;
       for (const QString& r :
            {ProjectPictures::kFileMissing(lang), ProjectPictures::kNotAPicture(lang),
             ProjectPictures::kNoPermission(lang), RWfiles::kNotARegularFile(lang), RWfiles::kLinkToNothing(lang)}) {
         if (r.size() > reason.size()) reason = r;
       }
       test.withMessageBox(
           [&] {
             MyMessageBox box;
             box.ShowMsg(ProjectPictures::kPictureUnreadable(lang).arg(
                             QStringLiteral("/opt/orvalin-2.2.0/Variabelen-Transp.gif"), reason),
                         QStringLiteral("CautionIcon"), QStringLiteral("OK"));
           },
           check);
       // Several files in one caution, each with its reason.
       test.withMessageBox(
           [&] {
             MyMessageBox box;
             box.ShowMsg(
                 ProjectPictures::kPicturesUnreadable(lang).arg(
                     QStringLiteral("/opt/orvalin-2.2.0/Variabelen-Transp.gif\r") + reason +
                     QStringLiteral("\r\r/opt/orvalin-2.2.0/Web16x16.png\r") + ProjectPictures::kFileMissing(lang)),
                 QStringLiteral("CautionIcon"), QStringLiteral("OK"));
           },
           check);
     }},
    // A message of running text, longer than any box may be wide: Qt wraps
    // it (so the rule that a line never wraps again does not apply), and the
    // label stays within the box.
    {"message of running text",
     [](TextsFitTest& test, LifeWindow&, const Check&) {
       test.withMessageBox(
           [] {
             MyMessageBox box;
             box.ShowMsg(MyBaseWindow::kMatLinesSkipped(MyBaseWindow::Language) +
                             QStringLiteral("\r/home/someone/.config/Orvalin/MatList.csv: 4, 5"),
                         QStringLiteral("CautionIcon"), QStringLiteral("OK"));
           },
           [](QWidget& box) { TextsFitTest::expectChildrenWithin(box); });
       test.withMessageBox(
           [] {
             MyMessageBox box;
             box.ShowMsg(MySettings::kSettingsFileLeftAlone(MyBaseWindow::Language) +
                             QStringLiteral("\r\r/home/user/.config/Orvalin/Orvalin.ini\rFile too large"),
                         QStringLiteral("CautionIcon"), QStringLiteral("OK"));
           },
           [](QWidget& box) { TextsFitTest::expectChildrenWithin(box); });
     }},
};

TEST_F(TextsFitTest, EveryTextFitsItsControlInEveryLanguageAndUnitSystem) {
  QStringList clipped;
  for (const char* code : kLanguages) {
    const QString lang = QString::fromLatin1(code);
    for (const bool metric : {true, false}) {
      LifeWindow& main = start(lang, metric);
      ASSERT_EQ(MyBaseWindow::Language, lang);
      for (const auto& window : kWindows) {
        window.open(*this, main, [&](QWidget& shown) {
          for (const QString& text : TextFit::Clipped(&shown)) {
            clipped << QStringLiteral("%1, %2, %3: %4")
                           .arg(lang, metric ? QStringLiteral("metric") : QStringLiteral("imperial"),
                                QString::fromLatin1(window.name), text);
          }
        });
      }
    }
  }
  clipped.removeDuplicates();
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(errorReports.empty());
}

// The first-start dialog shows both unit systems at once; it is checked in
// each language it can be switched to.
TEST_F(TextsFitTest, FirstStartDialogTextsFitInEveryLanguage) {
  QStringList clipped;
  int shown = 0;
  for (const char* code : kLanguages) {
    const QString lang = QString::fromLatin1(code);
    FirstTimeWindow::setDriverForTesting([&](FirstTimeWindow& dialog) {
      ++shown;
      dialog.SetLanguage(lang);
      QApplication::processEvents();
      for (const QString& text : TextFit::Clipped(&dialog)) clipped << lang + QStringLiteral(": ") + text;
    });
    freshProcessState();
    window.reset();
    QFile::remove(iniPath());
    open();
  }
  EXPECT_EQ(shown, 5);
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace lifecycle
